/*
 * Builds, for the current exercise, the exact strings a calculation row accepts, and tests an
 * entry by byte equality against them. Each list puts the exercise's measure texts into fixed
 * patterns, with and without degree signs. Each Is… function rebuilds its list on every call and
 * scans it.
 */
#include "checking/expressions.h"

#include <string>

#include "exercise/exercise.h"

namespace tribulo {
namespace {

// Exact comparison with no trimming or case folding: one extra space or another multiplication
// sign makes an entry miss. An empty list matches nothing.
bool AnyEquals(std::string_view text, const std::vector<std::string>& candidates) {
    for (const std::string& c : candidates) {
        if (text == c) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> ThirdAngleExpressions(const Exercise& e) {
    const std::string& a = e.measureText1;
    const std::string& b = e.measureText2;
    // The degree sign is the multi-byte UTF-8 "°", so only that character matches; any other
    // degree symbol fails.
    const std::string d(kDegreeSign);
    // Eight forms: both orders of the two measures, each written as a bracketed sum or as two
    // subtractions, with and without degrees. For a=62, b=48 this gives "180-(62+48)" and
    // "180°-62°-48°", among others.
    return {
                               "180-(" + a + "+" + b + ")",
                               "180-(" + b + "+" + a + ")",
                               "180" + d + "-(" + a + d + "+" + b + d + ")",
                               "180" + d + "-(" + b + d + "+" + a + d + ")",
                               "180-" + a + "-" + b,
                               "180-" + b + "-" + a,
                               "180" + d + "-" + a + d + "-" + b + d,
                               "180" + d + "-" + b + d + "-" + a + d,
                           };
}

std::vector<std::string> ApexExpressions(const Exercise& e) {
    const std::string& a = e.measureText1;
    const std::string d(kDegreeSign);
    // The multiplication may be written with "x" or "*", with the factor 2 before or after the
    // measure: for a=35, "180-35x2" and "180-2*35".
    return {
                               "180-" + a + "x2",
                               "180-2x" + a,
                               "180-2" + a,
                               "180-2*" + a,
                               "180" + d + "-" + a + d + "x2",
                               "180" + d + "-2x" + a + d,
                               "180" + d + "-2" + a + d,
                               "180" + d + "-2*" + a + d,
                           };
}

std::vector<std::string> BaseAngleExpressions(const Exercise& e) {
    const std::string& a = e.measureText1;
    const std::string d(kDegreeSign);
    // The brackets are required, and the division may be written "/" or ":": for a=40,
    // "(180-40)/2" and "(180-40):2".
    return {
                               "(180-" + a + ")/2",
                               "(180-" + a + "):2",
                               "(180" + d + "-" + a + d + ")/2",
                               "(180" + d + "-" + a + d + "):2",
                           };
}

std::vector<std::string> AcuteAngleExpressions(const Exercise& e) {
    const std::string d(kDegreeSign);
    return {"90-" + e.measureText1, "90" + d + "-" + e.measureText1 + d};
}

std::vector<std::string> EquilateralExpressions() {
    const std::string d(kDegreeSign);
    // Uses no measure, since every angle is a third of 180.
    return {"180/3", "180:3", "180" + d + "/3", "180" + d + ":3"};
}

bool IsThirdAngleExpression(const Exercise& e, std::string_view text) {
    return AnyEquals(text, ThirdAngleExpressions(e));
}
bool IsApexExpression(const Exercise& e, std::string_view text) { return AnyEquals(text, ApexExpressions(e)); }
bool IsBaseAngleExpression(const Exercise& e, std::string_view text) {
    return AnyEquals(text, BaseAngleExpressions(e));
}

}  // namespace tribulo
