#include "window/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <map>
#include <utility>
#include <vector>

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

AccessibilityHold* current = nullptr;

// A copy of an event that can wait: the same kind, object, child and data.
// None for an event without an object, or one whose data is a model's.
std::unique_ptr<QAccessibleEvent> Copy(QAccessibleEvent* e) {
    QObject* o = e->object();
    if (!o || dynamic_cast<QAccessibleTableModelChangeEvent*>(e)) return nullptr;
    std::unique_ptr<QAccessibleEvent> copy;
    // The text events derive from the cursor's: the most derived first.
    if (auto* t = dynamic_cast<QAccessibleTextInsertEvent*>(e)) {
        copy = std::make_unique<QAccessibleTextInsertEvent>(o, t->changePosition(), t->textInserted());
    } else if (auto* t = dynamic_cast<QAccessibleTextRemoveEvent*>(e)) {
        copy = std::make_unique<QAccessibleTextRemoveEvent>(o, t->changePosition(), t->textRemoved());
    } else if (auto* t = dynamic_cast<QAccessibleTextUpdateEvent*>(e)) {
        copy = std::make_unique<QAccessibleTextUpdateEvent>(o, t->changePosition(), t->textRemoved(),
                                                            t->textInserted());
    } else if (auto* t = dynamic_cast<QAccessibleTextSelectionEvent*>(e)) {
        copy = std::make_unique<QAccessibleTextSelectionEvent>(o, t->selectionStart(), t->selectionEnd());
    } else if (auto* t = dynamic_cast<QAccessibleTextCursorEvent*>(e)) {
        copy = std::make_unique<QAccessibleTextCursorEvent>(o, t->cursorPosition());
    } else if (auto* s = dynamic_cast<QAccessibleStateChangeEvent*>(e)) {
        copy = std::make_unique<QAccessibleStateChangeEvent>(o, s->changedStates());
    } else if (auto* v = dynamic_cast<QAccessibleValueChangeEvent*>(e)) {
        copy = std::make_unique<QAccessibleValueChangeEvent>(o, v->value());
    } else {
        copy = std::make_unique<QAccessibleEvent>(o, e->type());
    }
    if (auto* from = dynamic_cast<QAccessibleTextCursorEvent*>(e)) {
        static_cast<QAccessibleTextCursorEvent*>(copy.get())->setCursorPosition(from->cursorPosition());
    }
    copy->setChild(e->child());
    return copy;
}

bool IsTextEvent(QAccessible::Event type) {
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
           type == QAccessible::TextUpdated || type == QAccessible::TextCaretMoved ||
           type == QAccessible::TextSelectionChanged;
}

// What a screen reader still needs of the held changes, in their order: a
// control shown or hidden only where it ends otherwise than it began, its
// last new name or description (it reads the name of the moment anyway),
// and no text change of a control that is hidden now (its text is read
// afresh when it shows). A new exercise clears and hides some fifty boxes,
// labels and hats, most of them already hidden.
template <class Held>
std::vector<Held> Needed(std::vector<Held> held) {
    std::map<QObject*, std::pair<std::size_t, std::size_t>> shown;  // first and last show or hide
    std::map<std::pair<QObject*, int>, std::size_t> lastNamed;
    for (std::size_t i = 0; i < held.size(); ++i) {
        QObject* o = held[i].event->object();
        const QAccessible::Event type = held[i].event->type();
        if (type == QAccessible::ObjectShow || type == QAccessible::ObjectHide) {
            shown.try_emplace(o, i, i).first->second.second = i;
        } else if (type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged) {
            lastNamed[{o, static_cast<int>(type)}] = i;
        }
    }
    std::vector<Held> needed;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (!held[i].object) continue;
        QObject* o = held[i].event->object();
        const QAccessible::Event type = held[i].event->type();
        if (type == QAccessible::ObjectShow || type == QAccessible::ObjectHide) {
            const auto [first, last] = shown[o];
            const bool shownBefore = held[first].event->type() == QAccessible::ObjectHide;
            if (i != last || shownBefore == (type == QAccessible::ObjectShow)) continue;
        } else if (type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged) {
            if (lastNamed[{o, static_cast<int>(type)}] != i) continue;
        } else if (IsTextEvent(type)) {
            auto* widget = qobject_cast<QWidget*>(o);
            if (widget && !widget->isVisible()) continue;
        }
        needed.push_back(std::move(held[i]));
    }
    return needed;
}

}  // namespace

namespace {

// Events held by a hold that has been released, until they are told: a
// moment after the release, or as soon as anything else is to be told, so
// that nothing overtakes them.
struct Pending {
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QAccessibleEvent>>> events;
    QAccessible::UpdateHandler previous = nullptr;
    bool waiting = false;
};
Pending pending;

// Long enough for a busy screen reader to take the sentence said first
// before the held changes reach it: it takes in every waiting change before
// it speaks.
constexpr int kHeldDelayMs = 500;

}  // namespace

void TellHeldEvents() {
    if (!pending.waiting) return;
    pending.waiting = false;
    QAccessible::installUpdateHandler(pending.previous);
    for (auto& [object, event] : std::exchange(pending.events, {})) {
        if (object) QAccessible::updateAccessibility(event.get());
    }
}

namespace {

void TellPendingFirst(QAccessibleEvent* event) {
    TellHeldEvents();
    QAccessible::updateAccessibility(event);
}

}  // namespace

AccessibilityHold::AccessibilityHold() {
    if (current) return;  // an outer hold holds it all
    TellHeldEvents();
    current = this;
    holding_ = true;
    previous_ = QAccessible::installUpdateHandler(&AccessibilityHold::Hold);
}

AccessibilityHold::~AccessibilityHold() { Release(); }

void AccessibilityHold::Hold(QAccessibleEvent* event) {
    if (std::unique_ptr<QAccessibleEvent> copy = Copy(event)) {
        current->held_.push_back({event->object(), std::move(copy)});
        return;
    }
    // Told at once, as it would have been.
    QAccessible::installUpdateHandler(current->previous_);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&AccessibilityHold::Hold);
}

void AccessibilityHold::Release(const std::function<void()>& first) {
    if (!holding_) {
        if (first) first();
        return;
    }
    holding_ = false;
    current = nullptr;
    QAccessible::installUpdateHandler(previous_);
    if (first) first();
    if (held_.empty()) return;
    for (Held& h : Needed(std::exchange(held_, {}))) pending.events.emplace_back(h.object, std::move(h.event));
    if (pending.events.empty()) return;
    pending.previous = QAccessible::installUpdateHandler(&TellPendingFirst);
    pending.waiting = true;
    QTimer::singleShot(kHeldDelayMs, qApp, &TellHeldEvents);
}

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
