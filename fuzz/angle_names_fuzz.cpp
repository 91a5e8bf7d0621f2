// Differential fuzzing of the angle-name predicates against a second,
// independently written reading of their rules: a brute-force search over the
// placements of the entries instead of the predicates' ordered tests.
//
// Input: a few bytes draw a triangle (letters, measures) and what to test;
// the entries are either fuzzed texts or texts derived from the targets
// (plain, reversed, cut, extended), so that matches are frequent.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "checking/angle_names.h"
#include "exercise/exercise.h"

namespace {

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Names are read both ways; any other text (measures included) only as it is.
bool Names(const std::string& entry, const std::string& target) {
    if (entry == target) return true;
    if (target.size() != 3 || !std::all_of(target.begin(), target.end(), IsCapital)) return false;
    return entry == std::string(target.rbegin(), target.rend());
}

// Some placement of the entries on the targets works, and it puts e1 on the
// first target that e1 names: the first match of e1 is never reconsidered.
bool OracleTriple(const std::array<std::string, 3>& e, const std::array<std::string, 3>& t) {
    int first = -1;
    for (int j = 0; j < 3 && first < 0; ++j) {
        if (Names(e[0], t[j])) first = j;
    }
    if (first < 0) return false;
    std::array<int, 3> p = {0, 1, 2};
    do {
        if (p[0] == first && Names(e[0], t[p[0]]) && Names(e[1], t[p[1]]) &&
            Names(e[2], t[p[2]])) {
            return true;
        }
    } while (std::next_permutation(p.begin(), p.end()));
    return false;
}

bool OraclePair(const std::string& e1, const std::string& e2, const std::string& t1,
                const std::string& t2) {
    return (Names(e1, t1) && Names(e2, t2)) || (Names(e1, t2) && Names(e2, t1));
}

[[noreturn]] void Disagree(const char* what, bool program) {
    std::fprintf(stderr, "%s disagrees with the oracle (program says %d)\n", what, program);
    std::abort();
}

std::string Reversed(const std::string& s) { return std::string(s.rbegin(), s.rend()); }

std::string Entry(FuzzedDataProvider& in, const std::vector<std::string>& targets) {
    const std::string& t = targets[in.ConsumeIntegralInRange<std::size_t>(0, targets.size() - 1)];
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: return t;
        case 1: return Reversed(t);
        case 2: return t.substr(0, t.size() / 2);
        case 3: return t + in.ConsumeRandomLengthString(4);
        case 4: return Reversed(t).substr(0, 3);
        default: return in.ConsumeRandomLengthString(8);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);

    tribulo::Exercise e;
    e.vertex1 = static_cast<char>('A' + in.ConsumeIntegralInRange(0, 25));
    e.vertex2 = static_cast<char>('A' + in.ConsumeIntegralInRange(0, 25));
    e.vertex3 = static_cast<char>('A' + in.ConsumeIntegralInRange(0, 25));
    e.angleName1 = {e.vertex2, e.vertex1, e.vertex3};
    e.angleName2 = {e.vertex1, e.vertex2, e.vertex3};
    e.angleName3 = {e.vertex2, e.vertex3, e.vertex1};
    e.kind = static_cast<tribulo::Kind>(in.ConsumeIntegralInRange(3, 4));
    e.measureText1 = std::to_string(in.ConsumeIntegralInRange(1, 179));
    e.measureText2 = std::to_string(in.ConsumeIntegralInRange(1, 179));
    e.degreeText1 = e.measureText1 + "°";
    e.degreeText2 = e.measureText2 + "°";

    // Targets as the program passes them, plus fuzzed ones of any shape.
    std::vector<std::string> targets = {e.angleName1, e.angleName2,  e.angleName3, e.measureText1,
                                        e.measureText2, e.degreeText1, e.degreeText2};
    targets.push_back(in.ConsumeRandomLengthString(6));

    const auto target = [&] {
        return targets[in.ConsumeIntegralInRange<std::size_t>(0, targets.size() - 1)];
    };
    const std::array<std::string, 3> t = {target(), target(), target()};
    const std::array<std::string, 3> en = {Entry(in, targets), Entry(in, targets),
                                           Entry(in, targets)};

    for (int i = 0; i < 3; ++i) {
        const bool same = tribulo::SameAngle(en[i], t[i]);
        if (same != Names(en[i], t[i])) Disagree("SameAngle", same);
        const bool equal = tribulo::TextEquals(en[i], t[i]);
        if (equal != (en[i] == t[i])) Disagree("TextEquals", equal);
    }
    const bool triple = tribulo::MatchTriple(en[0], en[1], en[2], t[0], t[1], t[2]);
    if (triple != OracleTriple(en, t)) Disagree("MatchTriple", triple);
    const bool pair = tribulo::MatchPair(en[0], en[1], t[0], t[1]);
    if (pair != OraclePair(en[0], en[1], t[0], t[1])) Disagree("MatchPair", pair);

    const bool base = tribulo::MatchBaseAngles(e, en[0], en[1]);
    const bool baseExpected = e.kind == tribulo::Kind::IsoscelesBaseGiven
                                  ? OraclePair(en[0], en[1], e.angleName1, e.angleName2)
                                  : OraclePair(en[0], en[1], e.angleName2, e.angleName3);
    if (base != baseExpected) Disagree("MatchBaseAngles", base);

    // HatIsRight: the hat over the cell is shown exactly when the cell begins
    // with one of the triangle's letters.
    const bool hatShown = in.ConsumeBool();
    const bool beginsWithLetter = !en[2].empty() && (en[2][0] == e.vertex1 ||
                                                     en[2][0] == e.vertex2 || en[2][0] == e.vertex3);
    const bool hat = tribulo::HatIsRight(en[2], hatShown, e);
    if (hat != (beginsWithLetter == hatShown)) Disagree("HatIsRight", hat);
    return 0;
}
