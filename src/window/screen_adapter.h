#pragma once

#include <QString>
#include <functional>

#include "screen/screen.h"
#include "window/control_factory.h"

namespace tribulo {

// Shows a modal message with one OK button over the window.
using MessagePresenter = std::function<void(QWidget* window, const QString& text)>;

void ShowModalMessage(QWidget* window, const QString& text);

// The reasoning's view of the Qt window: each call reaches the control's
// widget. A call that does not fit the widget (a text asked of a picture, a
// box locked that is no box) does nothing and reads as empty or unlocked.
class ScreenAdapter final : public Screen {
public:
    // The widgets are read at each call, so they may be built after this.
    ScreenAdapter(QWidget& window, const ControlWidgets& widgets, MessagePresenter presenter,
                  const ExtraWidgets* extras = nullptr);

    void SetShown(Control c, bool shown) override;
    bool IsShown(Control c) const override;
    std::string Text(Control c) const override;
    void SetText(Control c, const std::string& text) override;
    void SetReadOnly(Control edit, bool readOnly) override;
    bool IsReadOnly(Control edit) const override;
    void Focus(Control c) override;
    void SetListEnabled(bool enabled) override;
    void SetListItems(const std::vector<std::string>& items) override;
    void ShowMessage(const std::string& text) override;
    void Close() override;
    void SetShown(ExtraControl c, bool shown) override;
    bool IsShown(ExtraControl c) const override;
    std::string Text(ExtraControl c) const override;
    void SetText(ExtraControl c, const std::string& text) override;
    void SetReadOnly(ExtraControl c, bool readOnly) override;
    void Focus(ExtraControl c) override;

private:
    QWidget& window_;
    const ControlWidgets& widgets_;
    MessagePresenter presenter_;
    const ExtraWidgets* extras_;  // read at each call too; none in a window without them
    QWidget* Extra(ExtraControl c) const { return extras_ ? (*extras_)[c] : nullptr; }
};

}  // namespace tribulo
