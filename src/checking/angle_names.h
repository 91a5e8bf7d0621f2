#pragma once

#include <string_view>

namespace tribulo {

struct Exercise;

// In every predicate the pupil's entry comes first and the expected text second.

// The entry is the target, or the target read backwards when the target is an
// angle name (three capital letters): SRT and TRS name the same angle.
bool SameAngle(std::string_view entry, std::string_view target);

bool TextEquals(std::string_view a, std::string_view b);

// Places the three entries on the three targets. The first target that e1
// matches, in the order t1, t2, t3, is final; since only a name has a second
// reading, and both readings name one angle, this never loses a placement.
bool MatchTriple(std::string_view e1, std::string_view e2, std::string_view e3,
                 std::string_view t1, std::string_view t2, std::string_view t3);

// Both pairings are tried.
bool MatchPair(std::string_view e1, std::string_view e2, std::string_view t1, std::string_view t2);

// A cell's hat is shown exactly when its entry begins with a vertex letter
// of the triangle; an empty entry begins with none, so it wants no hat.
bool HatIsRight(std::string_view entry, bool hatShown, const Exercise& exercise);

// The two entries name the two base angles of the isosceles triangle.
bool MatchBaseAngles(const Exercise& exercise, std::string_view e1, std::string_view e2);

}  // namespace tribulo
