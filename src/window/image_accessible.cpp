/*
 * Marks widgets so assistive technology meets them as images: ReportAsImage tags the widget with a
 * property, and a factory, installed once, gives each tagged widget an accessible interface with
 * the graphic role.
 */
#include "window/image_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tribulo {
namespace {

constexpr char kImageProperty[] = "tribuloImage";

QAccessibleInterface* ImageFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(kImageProperty).toBool()) return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Graphic);
}

}  // namespace

void ReportAsImage(QWidget* widget) {
    // A function-local static is initialised only at the first call, so the factory is installed
    // once however many widgets are reported.
    static const bool installed = (QAccessible::installFactory(ImageFactory), true);
    (void)installed;
    widget->setProperty(kImageProperty, true);
}

}  // namespace tribulo
