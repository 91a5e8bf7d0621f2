/*
 * Checks a pupil's entries against expected texts, where an angle name of three capitals may also
 * be read backwards. Fills tests one entry against a target's text and its optional alternative.
 * Placements lists every order in which entries can go on targets, Filled counts the matches under
 * one order, and FillsAll accepts a row when some order matches every entry. MatchTriple and
 * MatchPair wrap plain targets, and MatchBaseAngles first looks up the isosceles base vertices.
 */
#include "checking/angle_names.h"

#include "exercise/facts.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "exercise/exercise.h"

namespace tribulo {
namespace {

// Exactly three bytes, each 'A' to 'Z'; lowercase or accented text never counts as a name, so it
// is never accepted reversed.
bool IsAngleName(std::string_view t) {
    if (t.size() != 3) return false;
    for (char c : t) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

}  // namespace

bool SameAngle(std::string_view entry, std::string_view target) {
    if (entry == target) return true;
    // Only names read backwards: a measure read backwards (321 for 123) is
    // another number, not another way of writing it.
    return IsAngleName(target) && ReadsEitherWay(entry, target);
}

bool TextEquals(std::string_view a, std::string_view b) { return a == b; }

bool Fills(std::string_view entry, const Target& target) {
    return SameAngle(entry, target.text) || (!target.alternative.empty() && SameAngle(entry, target.alternative));
}

std::vector<Placement> Placements(std::size_t n) {
    std::vector<Placement> all;
    Placement p(n);
    // Starting from the identity 0,1,…,n-1, the smallest order, lets next_permutation visit all n!
    // orders before it returns false; n=3 gives 6 placements. For n=0 the loop still pushes one
    // empty placement.
    std::iota(p.begin(), p.end(), std::size_t{0});
    do {
        all.push_back(p);
    } while (std::next_permutation(p.begin(), p.end()));
    return all;
}

std::size_t Filled(std::span<const std::string_view> entries, std::span<const Target> targets,
                   const Placement& placement) {
    std::size_t filled = 0;
    // Assumes the placement has entries.size() indices, each below targets.size(); FillsAll's size
    // check and Placements(entries.size()) keep this.
    for (std::size_t i = 0; i < entries.size(); ++i) filled += Fills(entries[i], targets[placement[i]]) ? 1 : 0;
    return filled;
}

bool FillsAll(std::span<const std::string_view> entries, std::span<const Target> targets) {
    // Unequal counts are refused before any placement is built, which also keeps every placement
    // index inside targets.
    if (entries.size() != targets.size()) return false;
    for (const Placement& p : Placements(entries.size())) {
        if (Filled(entries, targets, p) == entries.size()) return true;
    }
    return false;
}

bool MatchTriple(std::string_view e1, std::string_view e2, std::string_view e3,
                 std::string_view t1, std::string_view t2, std::string_view t3) {
    const std::string_view entries[] = {e1, e2, e3};
    // Brace-initialising a Target leaves its alternative empty, so Fills checks only the text.
    const Target targets[] = {{t1}, {t2}, {t3}};
    return FillsAll(entries, targets);
}

bool MatchPair(std::string_view e1, std::string_view e2, std::string_view t1, std::string_view t2) {
    const std::string_view entries[] = {e1, e2};
    const Target targets[] = {{t1}, {t2}};
    return FillsAll(entries, targets);
}

bool HatIsRight(std::string_view entry, bool hatShown, const Exercise& exercise) {
    // A vertex letter is ASCII, so the first byte decides even in UTF-8.
    const bool beginsWithVertex =
        !entry.empty() && (entry[0] == exercise.vertex1 || entry[0] == exercise.vertex2 ||
                           entry[0] == exercise.vertex3);
    // For triangle RST, "SRT" begins with S and needs the hat shown; "62" begins with no vertex
    // and needs it hidden.
    return beginsWithVertex == hatShown;
}

bool MatchBaseAngles(const Exercise& exercise, std::string_view e1, std::string_view e2) {
    const auto base = BaseAngleVertices(exercise.kind);
    if (!base) return false;  // no isosceles triangle, no base angles
    // Either base angle may come first, and each name may be written backwards.
    return MatchPair(e1, e2, AngleNameAt(exercise, (*base)[0]), AngleNameAt(exercise, (*base)[1]));
}

}  // namespace tribulo
