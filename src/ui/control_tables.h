#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/controls.h"

namespace tribulo {

class Screen;

// The numbered tables through which the reasoning reaches answer boxes, sign
// labels and hats. Indexes are 1-based, as the steps count cells.
struct ControlTables {
    std::array<Control, 16> editSlots{};   // 1..15
    std::array<Control, 12> signLabels{};  // 1..11
    std::array<Control, 12> hats{};        // 1..11

    Control EditSlot(std::uint8_t i) const { return editSlots[i]; }
    Control SignLabel(std::uint8_t i) const { return signLabels[i]; }
    Control Hat(std::uint8_t i) const { return hats[i]; }
};

ControlTables BindControlTables();

// Locks or unlocks editSlots[first..last]; nothing when last < first.
void SetEditsReadOnly(Screen& screen, const ControlTables& t, std::uint8_t first, std::uint8_t last,
                      bool readOnly);

// Shows or hides a box with its sign; when showing, the box takes the focus.
void ShowCell(Screen& screen, const ControlTables& t, bool visible, std::uint8_t slot,
              std::uint8_t sign);

// The equality row (rowKind 1) or the substitution row (rowKind 2), without
// its first term. When showing, the row's prompt comes before any control.
void ShowSumRow(Screen& screen, const ControlTables& t, bool visible, std::uint8_t secondSlot,
                std::uint8_t thirdSlot, std::uint8_t totalSlot, std::uint8_t thirdSign,
                std::uint8_t totalSign, std::uint8_t rowKind);

// The calculation row (rowKind 1) or the conclusion row (rowKind 2).
void ShowResultRow(Screen& screen, const ControlTables& t, bool visible, std::uint8_t leftSlot,
                   std::uint8_t rightSlot, std::uint8_t sign, std::uint8_t rowKind,
                   std::uint8_t hat);

// The isosceles side row, without Label12 and Edit16, which belong to the caller.
void ShowIsoscelesRow(Screen& screen, bool visible);

void ShowHat(Screen& screen, const ControlTables& t, std::uint8_t hat, bool visible);

}  // namespace tribulo
