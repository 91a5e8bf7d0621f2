#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "screen/controls.h"

namespace tribulo {

class Screen;

// Places in the numbered tables through which the reasoning reaches answer
// boxes, sign labels and hats. They count from 1, as the steps count cells.
using SlotIndex = std::uint8_t;   // editSlots: 1..15
using SignIndex = std::uint8_t;   // signLabels: 1..11
using HatIndex = std::uint8_t;    // hats: 1..11

struct ControlTables {
    std::array<Control, 16> editSlots{};   // 1..15
    std::array<Control, 12> signLabels{};  // 1..11
    std::array<Control, 12> hats{};        // 1..11

    Control EditSlot(SlotIndex i) const { return editSlots[i]; }
    Control SignLabel(SignIndex i) const { return signLabels[i]; }
    Control Hat(HatIndex i) const { return hats[i]; }
};

ControlTables BindControlTables();

// A box of a row and the sign label that comes and goes with it.
struct Cell {
    SlotIndex slot;
    SignIndex sign;
};

// The equality row and the substitution row: first + second + third = total.
struct SumRow {
    // With the "+" after it. The caller shows it, since the right-triangle
    // equality has two terms only.
    Cell first;
    SlotIndex second;  // shown alone: its "+" belongs to the third term
    Cell third;       // with the "+" before it
    Cell total;       // with the "="
    std::array<HatIndex, 3> hats;  // over first, second and third
    Control button;
    std::string_view prompt;  // shown, and dismissed, before the row appears
};

// The calculation row and the conclusion row: left = right, a hat over left.
struct ResultRow {
    Cell left;  // with the "="
    SlotIndex right;
    HatIndex hat;
    Control button;
    std::string_view prompt;
};

// Locks or unlocks editSlots[first..last]; nothing when last < first.
void SetEditsReadOnly(Screen& screen, const ControlTables& t, SlotIndex first, SlotIndex last,
                      bool readOnly);

// Shows or hides a box with its sign; when showing, the box takes the focus.
void ShowCell(Screen& screen, const ControlTables& t, bool visible, Cell cell);

// The row without its first term. When showing, the prompt comes before any
// control of the row, and the focus ends on the total.
void ShowSumRow(Screen& screen, const ControlTables& t, bool visible, const SumRow& row);

// When showing, the prompt comes first and the focus ends on the left box.
void ShowResultRow(Screen& screen, const ControlTables& t, bool visible, const ResultRow& row);

// The isosceles side row, without Label12 and Edit16, which belong to the caller.
void ShowIsoscelesRow(Screen& screen, bool visible);

void ShowHat(Screen& screen, const ControlTables& t, HatIndex hat, bool visible);

}  // namespace tribulo
