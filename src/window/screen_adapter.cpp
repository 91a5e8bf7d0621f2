#include "window/screen_adapter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "screen/layout.h"

namespace tribulo {

void ShowModalMessage(QWidget* window, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

ScreenAdapter::ScreenAdapter(QWidget& window, const ControlWidgets& widgets,
                             MessagePresenter presenter)
    : window_(window), widgets_(widgets), presenter_(std::move(presenter)) {}

void ScreenAdapter::SetShown(Control c, bool shown) {
    if (QWidget* w = widgets_[c]) w->setVisible(shown);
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
        edit->setText(value);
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
    if (auto* list = ControlAs<QComboBox>(widgets_, Control::pptes)) list->setEnabled(enabled);
}

void ScreenAdapter::ShowMessage(const std::string& text) {
    if (presenter_) presenter_(&window_, QString::fromStdString(text));
}

void ScreenAdapter::Close() { window_.close(); }

}  // namespace tribulo
