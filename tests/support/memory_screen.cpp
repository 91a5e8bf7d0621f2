/*
 * Builds the in-memory window's starting state from the layout tables, then records each message
 * with a snapshot of which controls were shown and where the focus was.
 */
#include "support/memory_screen.h"

#include "screen/layout.h"

namespace tribulo::testing {

MemoryScreen::MemoryScreen() {
    for (const ControlLayout& row : Layout()) {
        ControlState& s = at(row.control);
        s.shown = row.shownAtStart;
        s.text = std::string(row.text);
        // Only echo controls start read-only; extra controls keep the default of false.
        s.readOnly = row.kind == ControlKind::Echo;
    }
    for (const ExtraControlLayout& row : ExtraLayout()) {
        ControlState& s = at(row.control);
        s.shown = row.shownAtStart;
        s.text = std::string(row.text);
    }
}

void MemoryScreen::ShowMessage(const std::string& text) {
    Message m{text, {}, focus};
    // Only the main controls are snapshotted; extra controls are not recorded with the message.
    for (std::size_t i = 0; i < kControlCount; ++i) m.shown[i] = controls[i].shown;
    messages.push_back(m);
    // The hook gets the stored copy, not the argument.
    if (onMessage) onMessage(messages.back());
}

bool MemoryScreen::Editable(Control c) const {
    // The list's state comes from listEnabled, not from its read-only flag.
    if (c == Control::pptes) return at(c).shown && listEnabled;
    return at(c).shown && !at(c).readOnly;
}

std::vector<std::string> MemoryScreen::MessageTexts() const {
    std::vector<std::string> texts;
    for (const Message& m : messages) texts.push_back(m.text);
    return texts;
}

}  // namespace tribulo::testing
