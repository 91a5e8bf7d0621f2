#pragma once

#include <array>

#include "checking/messages.h"
#include "screen/control_tables.h"

namespace tribulo {

// The rows of the reasoning, as places in the control tables. Everything
// that opens, locks or checks a row reads its cells here.

inline constexpr SumRow kEqualityRow{
    .first = {SlotIndex{1}, SignIndex{1}}, .second = SlotIndex{2},
    .third = {SlotIndex{3}, SignIndex{2}}, .total = {SlotIndex{4}, SignIndex{3}},
    .hats = {HatIndex{4}, HatIndex{5}, HatIndex{6}}, .button = Control::valid2,
    .prompt = message::kContinueEquality};

inline constexpr SumRow kSubstitutionRow{
    .first = {SlotIndex{5}, SignIndex{4}}, .second = SlotIndex{6},
    .third = {SlotIndex{7}, SignIndex{5}}, .total = {SlotIndex{8}, SignIndex{6}},
    .hats = {HatIndex{7}, HatIndex{8}, HatIndex{9}}, .button = Control::valid3,
    .prompt = message::kContinueSubstitution};

inline constexpr ResultRow kCalculationRow{
    .left = {SlotIndex{9}, SignIndex{7}}, .right = SlotIndex{10}, .hat = HatIndex{10},
    .button = Control::valid4, .prompt = message::kContinueCalculation};

inline constexpr ResultRow kConclusionRow{
    .left = {SlotIndex{11}, SignIndex{8}}, .right = SlotIndex{12}, .hat = HatIndex{11},
    .button = Control::valid5, .prompt = message::kContinueConclusion};

// The isosceles side row's boxes, Edit14 to Edit16.
inline constexpr SlotIndex kSideRowFirst{13};
inline constexpr SlotIndex kSideRowLast{15};

// The statement's hats, over its three angle names.
inline constexpr std::array<HatIndex, 3> kStatementHats = {HatIndex{1}, HatIndex{2}, HatIndex{3}};

// A click area above each term of the substitution row: the area's place in
// the zones table, and the term whose hat it draws or erases.
struct HatArea {
    ZoneIndex area;
    int term;  // 0, 1, 2: first, second, third of kSubstitutionRow
};
inline constexpr std::array<HatArea, 3> kHatAreas = {
    {{ZoneIndex{1}, 0}, {ZoneIndex{2}, 1}, {ZoneIndex{3}, 2}}};

constexpr SlotIndex TermSlot(const SumRow& row, int term) {
    return term == 0 ? row.first.slot : term == 1 ? row.second : row.third.slot;
}

}  // namespace tribulo
