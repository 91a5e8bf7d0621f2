#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace tribulo {

struct Exercise;

// In every predicate the pupil's entry comes first and the expected text second.

// The entry is the target, or the target read backwards when the target is an
// angle name (three capital letters): SRT and TRS name the same angle.
bool SameAngle(std::string_view entry, std::string_view target);

bool TextEquals(std::string_view a, std::string_view b);

// A place in a row whose terms may come in any order: the text it wants,
// or either of two (the apex-given triangle's measures row may write the
// asked base angle in place of the other one).
struct Target {
    std::string_view text;
    std::string_view alternative = {};
};

// The entry fills the target: it is its text or its alternative, a name
// read either way.
bool Fills(std::string_view entry, const Target& target);

// Such a row places its entries on its targets one to one: entry i goes on
// target placement[i]. Placements(n) gives every placement of n entries, the
// one that keeps the written order first. The check accepts a row that some
// placement fills whole, and the findings of a refused row read it by the
// same placements: what the best one leaves unfilled is at fault.
using Placement = std::vector<std::size_t>;
std::vector<Placement> Placements(std::size_t n);
// The entries the placement puts on a target they fill.
std::size_t Filled(std::span<const std::string_view> entries, std::span<const Target> targets,
                   const Placement& placement);
bool FillsAll(std::span<const std::string_view> entries, std::span<const Target> targets);

// The three entries are the three targets in some order.
bool MatchTriple(std::string_view e1, std::string_view e2, std::string_view e3,
                 std::string_view t1, std::string_view t2, std::string_view t3);

// The two entries are the two targets in either order.
bool MatchPair(std::string_view e1, std::string_view e2, std::string_view t1, std::string_view t2);

// A cell's hat is shown exactly when its entry begins with a vertex letter
// of the triangle; an empty entry begins with none, so it wants no hat.
bool HatIsRight(std::string_view entry, bool hatShown, const Exercise& exercise);

// The two entries name the two base angles of the isosceles triangle.
bool MatchBaseAngles(const Exercise& exercise, std::string_view e1, std::string_view e2);

}  // namespace tribulo
