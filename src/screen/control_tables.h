#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string_view>

#include "screen/controls.h"

namespace tribulo {

class Screen;

// A place in one of the numbered tables through which the reasoning reaches
// answer boxes, sign labels, hats and click areas. They count from 1, as the
// steps count cells. Each table has its own type, so that a place of one
// cannot be handed to another: Cell{sign, slot} does not compile.
template <class Table>
struct TableIndex {
    std::uint8_t value;

    constexpr explicit TableIndex(int i) : value(static_cast<std::uint8_t>(i)) {}
    constexpr TableIndex& operator++() {
        ++value;
        return *this;
    }
    friend constexpr auto operator<=>(TableIndex, TableIndex) = default;
};
using SlotIndex = TableIndex<struct EditSlotTable>;  // editSlots: 1..15
using SignIndex = TableIndex<struct SignTable>;      // signLabels: 1..8
using HatIndex = TableIndex<struct HatTable>;        // hats: 1..11
using ZoneIndex = TableIndex<struct ZoneTable>;      // zones: 1..3

struct ControlTables {
    std::array<Control, 16> editSlots{};  // 1..15
    std::array<Control, 9> signLabels{};  // 1..8
    std::array<Control, 12> hats{};       // 1..11
    std::array<Control, 4> zones{};       // 1..3

    Control EditSlot(SlotIndex i) const { return editSlots[i.value]; }
    Control SignLabel(SignIndex i) const { return signLabels[i.value]; }
    Control Hat(HatIndex i) const { return hats[i.value]; }
    Control Zone(ZoneIndex i) const { return zones[i.value]; }
};

ControlTables BindControlTables();

// A box of a row and the sign label that comes and goes with it.
struct Cell {
    SlotIndex slot;
    SignIndex sign;
};
template <class First, class Second>
concept MakesCell = requires(First first, Second second) { Cell{first, second}; };
static_assert(MakesCell<SlotIndex, SignIndex>);
static_assert(!MakesCell<SignIndex, SlotIndex>, "a sign's place is no box's place");
static_assert(!MakesCell<int, int>, "a bare number names no table");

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
// control of the row, and the focus goes to the second term, the first box of
// the two-term row; the caller who shows the first term after moves it there.
void ShowSumRow(Screen& screen, const ControlTables& t, bool visible, const SumRow& row);

// When showing, the prompt comes first and the focus ends on the left box.
void ShowResultRow(Screen& screen, const ControlTables& t, bool visible, const ResultRow& row);

// The isosceles side row, without Label12 and Edit16, which belong to the caller.
void ShowIsoscelesRow(Screen& screen, bool visible);

void ShowHat(Screen& screen, const ControlTables& t, HatIndex hat, bool visible);

}  // namespace tribulo
