#include "checking/angle_names.h"

#include "exercise/facts.h"

#include <string>

#include "exercise/exercise.h"

namespace tribulo {
namespace {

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

bool MatchTriple(std::string_view e1, std::string_view e2, std::string_view e3,
                 std::string_view t1, std::string_view t2, std::string_view t3) {
    auto rest = [&](std::string_view a, std::string_view b) {
        return (SameAngle(e2, a) && SameAngle(e3, b)) || (SameAngle(e2, b) && SameAngle(e3, a));
    };
    if (SameAngle(e1, t1)) return rest(t2, t3);
    if (SameAngle(e1, t2)) return rest(t1, t3);
    if (SameAngle(e1, t3)) return rest(t1, t2);
    return false;
}

bool MatchPair(std::string_view e1, std::string_view e2, std::string_view t1, std::string_view t2) {
    return (SameAngle(e1, t1) && SameAngle(e2, t2)) || (SameAngle(e1, t2) && SameAngle(e2, t1));
}

bool HatIsRight(std::string_view entry, bool hatShown, const Exercise& exercise) {
    // A vertex letter is ASCII, so the first byte decides even in UTF-8.
    const bool beginsWithVertex =
        !entry.empty() && (entry[0] == exercise.vertex1 || entry[0] == exercise.vertex2 ||
                           entry[0] == exercise.vertex3);
    return beginsWithVertex == hatShown;
}

bool MatchBaseAngles(const Exercise& exercise, std::string_view e1, std::string_view e2) {
    const auto base = BaseAngleVertices(exercise.kind);
    if (!base) return false;  // no isosceles triangle, no base angles
    return MatchPair(e1, e2, AngleNameAt(exercise, (*base)[0]), AngleNameAt(exercise, (*base)[1]));
}

}  // namespace tribulo
