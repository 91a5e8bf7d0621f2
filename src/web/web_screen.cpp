/*
 * Remembers, for each control, what the session set (state_) and what the page is taken to show
 * (drawn_). TakeChanges reports the indices where the two differ and copies state_ into drawn_. It
 * also hands over and clears the pending focus, list items, messages and closed flag. Each change
 * therefore goes out once.
 */
#include "web/web_screen.h"

#include <utility>

#include "screen/layout.h"
#include "texts/messages.h"

namespace tribulo {

WebScreen::WebScreen() {
    for (const ControlLayout& row : Layout()) {
        // Echo controls start read-only. Extra controls start editable.
        state_[Index(row.control)] = {row.shownAtStart, std::string(row.text), row.kind == ControlKind::Echo};
    }
    for (const ExtraControlLayout& row : ExtraLayout()) {
        state_[Index(row.control)] = {row.shownAtStart, std::string(row.text), false};
    }
    // The starting layout reaches the page through Describe, so it is not sent again as changes.
    drawn_ = state_;
    for (std::string_view item : kPropertySentences) listItems_.emplace_back(item);
}

void WebScreen::SetListItems(const std::vector<std::string>& items) {
    // Setting an equal list raises no flag and sends nothing.
    if (items == listItems_) return;
    listItems_ = items;
    itemsChanged_ = true;
}

void WebScreen::Typed(std::size_t index, const std::string& text) {
    // An index outside the table is ignored.
    if (index >= kAll) return;
    state_[index].text = text;
    // Both copies are set, so the pupil's own typing never comes back as a change.
    drawn_[index].text = text;
}

WebScreen::Changes WebScreen::TakeChanges() {
    Changes changes;
    for (std::size_t i = 0; i < kAll; ++i) {
        if (state_[i] != drawn_[i]) changes.controls.push_back(i);
    }
    drawn_ = state_;
    changes.focus = std::exchange(focus_, std::nullopt);
    if (std::exchange(itemsChanged_, false)) changes.listItems = listItems_;
    changes.messages = std::exchange(messages_, {});
    changes.closed = std::exchange(closed_, false);
    return changes;
}

}  // namespace tribulo
