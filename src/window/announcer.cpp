#include "window/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tribulo {
namespace {

constexpr char kRoleProperty[] = "tribuloSpeechRole";

QAccessibleInterface* SpeechFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid()) return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void SetRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = (QAccessible::installFactory(SpeechFactory), true);
    (void)installed;
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(new QWidget(window)) {
    QWidget* bar = parentWidget();
    bar->setObjectName("speech");
    SetRole(bar, QAccessible::StatusBar);
    bar->hide();
    setObjectName("announcer");
    SetRole(this, QAccessible::Notification);
    setFocusPolicy(Qt::NoFocus);
}

void Announcer::Say(const QString& sentence) {
    // The name is set before the event, and kept: the screen reader reads
    // it after the event, whenever it gets there.
    setAccessibleName(sentence);
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
    emit said(sentence);
}

}  // namespace tribulo
