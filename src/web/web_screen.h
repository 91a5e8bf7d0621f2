#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "screen/screen.h"

namespace tribulo {

// The page's controls as the reasoning sees them: their state kept here,
// and what each action changed kept for the page to draw. The 57 and the
// added controls share one numbering: the 57 first, then the added ones.
class WebScreen : public Screen {
public:
    static constexpr std::size_t kAll = kControlCount + kExtraControlCount;
    static constexpr std::size_t Index(Control c) { return IndexOf(c); }
    static constexpr std::size_t Index(ExtraControl c) { return kControlCount + static_cast<std::size_t>(c); }

    struct State {
        bool shown = false;
        std::string text;
        bool readOnly = false;
        bool operator==(const State&) const = default;
    };

    WebScreen();

    void SetShown(Control c, bool shown) override { Set(Index(c)).shown = shown; }
    bool IsShown(Control c) const override { return state_[Index(c)].shown; }
    std::string Text(Control c) const override { return state_[Index(c)].text; }
    void SetText(Control c, const std::string& text) override { Set(Index(c)).text = text; }
    void SetReadOnly(Control c, bool readOnly) override { Set(Index(c)).readOnly = readOnly; }
    bool IsReadOnly(Control c) const override { return state_[Index(c)].readOnly; }
    void Focus(Control c) override { focus_ = Index(c); }
    void SetListEnabled(bool enabled) override { listEnabled_ = enabled; }
    void SetListItems(const std::vector<std::string>& items) override;
    // The page cannot wait for the pupil: the message is queued, and shown
    // once the action has returned, over the screen as it then stands.
    void ShowMessage(const std::string& text) override { messages_.push_back(text); }
    void Close() override { closed_ = true; }

    void SetShown(ExtraControl c, bool shown) override { Set(Index(c)).shown = shown; }
    bool IsShown(ExtraControl c) const override { return state_[Index(c)].shown; }
    std::string Text(ExtraControl c) const override { return state_[Index(c)].text; }
    void SetText(ExtraControl c, const std::string& text) override { Set(Index(c)).text = text; }
    void SetReadOnly(ExtraControl c, bool readOnly) override { Set(Index(c)).readOnly = readOnly; }
    void Focus(ExtraControl c) override { focus_ = Index(c); }

    // What the pupil typed or picked in the page: already on the page, so
    // not a change to hand back.
    void Typed(std::size_t index, const std::string& text);

    const State& at(std::size_t index) const { return state_[index]; }
    bool listEnabled() const { return listEnabled_; }
    const std::vector<std::string>& listItems() const { return listItems_; }

    // What changed since the last call, then forgotten: the controls whose
    // state differs from what the page last drew, the focus given, the
    // list's items when replaced, the messages queued, a request to close.
    struct Changes {
        std::vector<std::size_t> controls;
        std::optional<std::size_t> focus;
        std::optional<std::vector<std::string>> listItems;
        std::vector<std::string> messages;
        bool closed = false;
    };
    Changes TakeChanges();

private:
    State& Set(std::size_t index) { return state_[index]; }

    std::array<State, kAll> state_;
    std::array<State, kAll> drawn_;  // as the page last drew them
    std::optional<std::size_t> focus_;
    bool listEnabled_ = true;
    std::vector<std::string> listItems_;
    bool itemsChanged_ = false;
    std::vector<std::string> messages_;
    bool closed_ = false;
};

}  // namespace tribulo
