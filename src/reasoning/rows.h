#pragma once

#include <array>

#include "checking/messages.h"
#include "screen/control_tables.h"

namespace tribulo {

// The rows of the reasoning, as places in the control tables. Everything
// that opens, locks or checks a row reads its cells here.

inline constexpr SumRow kEqualityRow{
    .first = {1, 1}, .second = 2, .third = {3, 2}, .total = {4, 3},
    .hats = {4, 5, 6}, .button = Control::valid2, .prompt = message::kContinueEquality};

inline constexpr SumRow kSubstitutionRow{
    .first = {5, 4}, .second = 6, .third = {7, 5}, .total = {8, 6},
    .hats = {7, 8, 9}, .button = Control::valid3, .prompt = message::kContinueSubstitution};

inline constexpr ResultRow kCalculationRow{
    .left = {9, 7}, .right = 10, .hat = 10, .button = Control::valid4,
    .prompt = message::kContinueCalculation};

inline constexpr ResultRow kConclusionRow{
    .left = {11, 8}, .right = 12, .hat = 11, .button = Control::valid5,
    .prompt = message::kContinueConclusion};

// The isosceles side row's boxes, Edit14 to Edit16.
inline constexpr SlotIndex kSideRowFirst = 13;
inline constexpr SlotIndex kSideRowLast = 15;

// The statement's hats, over its three angle names.
inline constexpr std::array<HatIndex, 3> kStatementHats = {1, 2, 3};

// A click area above each term of the substitution row: the sign-table place
// of the area, and the term whose hat it draws or erases.
struct HatArea {
    SignIndex area;
    int term;  // 0, 1, 2: first, second, third of kSubstitutionRow
};
inline constexpr std::array<HatArea, 3> kHatAreas = {{{9, 0}, {10, 1}, {11, 2}}};

constexpr SlotIndex TermSlot(const SumRow& row, int term) {
    return term == 0 ? row.first.slot : term == 1 ? row.second : row.third.slot;
}

}  // namespace tribulo
