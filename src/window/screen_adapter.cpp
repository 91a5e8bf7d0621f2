#include "window/screen_adapter.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <utility>

#include "screen/layout.h"

namespace tribulo {

void ShowModalMessage(QWidget* window, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

namespace {

// A line the focus only passes through: a property's echo, a locked box.
// Qt selects its whole text when the focus comes on its own, and a screen
// reader then reads it as selected, on the way to somewhere else.
bool LineToPassOver(const QWidget* w) {
    const auto* line = qobject_cast<const QLineEdit*>(w);
    return line && line->isReadOnly();
}

// Before `leaving` is hidden or disabled with the focus in it, the focus
// goes where Qt would take it, the next control in the tab order, but never
// to a line to pass over; with none left, nowhere until a row takes it.
void HandFocusOn(QWidget* leaving) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || (focused != leaving && !leaving->isAncestorOf(focused))) return;
    for (QWidget* next = leaving->nextInFocusChain(); next && next != leaving; next = next->nextInFocusChain()) {
        if (next->window() != leaving->window() || leaving->isAncestorOf(next)) continue;
        if (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled()) continue;
        if (next->focusProxy() || LineToPassOver(next)) continue;
        next->setFocus(Qt::OtherFocusReason);
        return;
    }
    focused->clearFocus();
}

}  // namespace

ScreenAdapter::ScreenAdapter(QWidget& window, const ControlWidgets& widgets,
                             MessagePresenter presenter, const ExtraWidgets* extras)
    : window_(window), widgets_(widgets), presenter_(std::move(presenter)), extras_(extras) {}

void ScreenAdapter::SetShown(Control c, bool shown) {
    QWidget* w = widgets_[c];
    if (!w) return;
    if (!shown) HandFocusOn(w);
    w->setVisible(shown);
}

bool ScreenAdapter::IsShown(Control c) const {
    const QWidget* w = widgets_[c];
    return w && !w->isHidden();
}

std::string ScreenAdapter::Text(Control c) const {
    QWidget* w = widgets_[c];
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText().toStdString();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
    if (auto* button = qobject_cast<QPushButton*>(w)) return button->text().toStdString();
    return {};
}

void ScreenAdapter::SetText(Control c, const std::string& text) {
    QWidget* w = widgets_[c];
    const QString value = QString::fromStdString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // The same text again changes nothing a pupil could see, and tells
        // assistive technology nothing: a new exercise clears many empty boxes.
        if (edit->text() != value) edit->setText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // The current item follows the text, none for the prompt, so that the
        // arrow keys step on from what the field shows.
        combo->setCurrentIndex(combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
        combo->setEditText(value);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(value);
        if (LayoutOf(c).width == 0) label->adjustSize();
    }
}

void ScreenAdapter::SetReadOnly(Control edit, bool readOnly) {
    if (auto* box = ControlAs<QLineEdit>(widgets_, edit)) box->setReadOnly(readOnly);
}

bool ScreenAdapter::IsReadOnly(Control edit) const {
    const auto* box = ControlAs<QLineEdit>(widgets_, edit);
    return box && box->isReadOnly();
}

void ScreenAdapter::Focus(Control c) {
    if (QWidget* w = widgets_[c]) w->setFocus(Qt::OtherFocusReason);
}

void ScreenAdapter::SetListEnabled(bool enabled) {
    auto* list = ControlAs<QComboBox>(widgets_, Control::pptes);
    if (!list) return;
    // A disabled list hands its focus to the next control that takes it,
    // which a screen reader reads before the row that opens (an earlier
    // property's echo, selected as Tab selects it). Every pick that disables
    // the list then gives the focus to the row it opens: until then, none.
    QWidget* focused = QApplication::focusWidget();
    if (!enabled && focused && (focused == list || list->isAncestorOf(focused))) focused->clearFocus();
    list->setEnabled(enabled);
}

void ScreenAdapter::SetListItems(const std::vector<std::string>& items) {
    auto* list = ControlAs<QComboBox>(widgets_, Control::pptes);
    if (!list) return;
    // Not the pupil's change: the list's handler hears nothing of it.
    const QSignalBlocker quiet(list);
    const QString field = list->currentText();
    list->clear();
    for (const std::string& item : items) list->addItem(QString::fromStdString(item));
    list->setCurrentIndex(list->findText(field, Qt::MatchExactly | Qt::MatchCaseSensitive));
    list->setEditText(field);
}

void ScreenAdapter::ShowMessage(const std::string& text) {
    if (presenter_) presenter_(&window_, QString::fromStdString(text));
}

void ScreenAdapter::Close() { window_.close(); }

void ScreenAdapter::SetShown(ExtraControl c, bool shown) {
    QWidget* w = Extra(c);
    if (!w) return;
    if (!shown) HandFocusOn(w);
    w->setVisible(shown);
}

bool ScreenAdapter::IsShown(ExtraControl c) const {
    const QWidget* w = Extra(c);
    return w && !w->isHidden();
}

std::string ScreenAdapter::Text(ExtraControl c) const {
    QWidget* w = Extra(c);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText().toStdString();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
    return {};
}

void ScreenAdapter::SetText(ExtraControl c, const std::string& text) {
    QWidget* w = Extra(c);
    const QString value = QString::fromStdString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // A choice's text is one of its items, or none; not the pupil's pick.
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(value);
        if (LayoutOf(c).width == 0) label->adjustSize();
    }
}

void ScreenAdapter::SetReadOnly(ExtraControl c, bool readOnly) {
    QWidget* w = Extra(c);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setReadOnly(readOnly);
    // A locked choice cannot be changed: the row is done.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (readOnly) HandFocusOn(combo);
        combo->setEnabled(!readOnly);
    }
}

void ScreenAdapter::Focus(ExtraControl c) {
    if (QWidget* w = Extra(c)) w->setFocus(Qt::OtherFocusReason);
}

}  // namespace tribulo
