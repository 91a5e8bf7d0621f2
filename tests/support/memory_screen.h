#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screen/screen.h"

namespace tribulo::testing {

// An in-memory window: the controls' visibility, text and read-only state,
// starting as the layout says, and every message with the screen as it was
// when the message came.
class MemoryScreen : public Screen {
public:
    struct ControlState {
        bool shown = false;
        std::string text;
        bool readOnly = false;
    };
    struct Message {
        std::string text;
        std::array<bool, kControlCount> shown{};  // what was on screen meanwhile
        std::optional<Control> focus;
    };

    MemoryScreen();

    void SetShown(Control c, bool shown) override { at(c).shown = shown; }
    bool IsShown(Control c) const override { return at(c).shown; }
    std::string Text(Control c) const override { return at(c).text; }
    void SetText(Control c, const std::string& text) override { at(c).text = text; }
    void SetReadOnly(Control c, bool readOnly) override { at(c).readOnly = readOnly; }
    bool IsReadOnly(Control c) const override { return at(c).readOnly; }
    void Focus(Control c) override {
        focus = c;
        focusTrail.push_back(c);
    }
    void SetListEnabled(bool enabled) override { listEnabled = enabled; }
    void SetListItems(const std::vector<std::string>& items) override { listItems = items; }
    void ShowMessage(const std::string& text) override;
    void Close() override { closed = true; }

    void SetShown(ExtraControl c, bool shown) override { at(c).shown = shown; }
    bool IsShown(ExtraControl c) const override { return at(c).shown; }
    std::string Text(ExtraControl c) const override { return at(c).text; }
    void SetText(ExtraControl c, const std::string& text) override { at(c).text = text; }
    void SetReadOnly(ExtraControl c, bool readOnly) override { at(c).readOnly = readOnly; }
    void Focus(ExtraControl c) override { extraFocus = c; }
    ControlState& at(ExtraControl c) { return extras[static_cast<std::size_t>(c)]; }
    const ControlState& at(ExtraControl c) const { return extras[static_cast<std::size_t>(c)]; }
    std::array<ControlState, kExtraControlCount> extras;
    std::optional<ExtraControl> extraFocus;  // the last added control given the focus

    // What a pupil can type into: shown, not read-only, and for the list, enabled.
    bool Editable(Control c) const;
    std::vector<std::string> MessageTexts() const;

    ControlState& at(Control c) { return controls[IndexOf(c)]; }
    const ControlState& at(Control c) const { return controls[IndexOf(c)]; }

    std::array<ControlState, kControlCount> controls;
    std::optional<Control> focus;
    // Every control given the focus, in order: each one a screen reader speaks.
    std::vector<Control> focusTrail;
    bool listEnabled = true;
    std::vector<std::string> listItems;  // empty: the three sentences the window starts with
    bool closed = false;
    std::vector<Message> messages;
    // Runs while a message is "on screen", before it is dismissed.
    std::function<void(const Message&)> onMessage;
};

}  // namespace tribulo::testing
