#include "checking/expressions.h"

#include <initializer_list>
#include <string>

#include "exercise/exercise.h"

namespace tribulo {
namespace {

bool AnyEquals(std::string_view text, std::initializer_list<std::string> candidates) {
    for (const std::string& c : candidates) {
        if (text == c) return true;
    }
    return false;
}

}  // namespace

bool IsThirdAngleExpression(const Exercise& e, std::string_view text) {
    const std::string& a = e.measureText1;
    const std::string& b = e.measureText2;
    const std::string d(kDegreeSign);
    return AnyEquals(text, {
                               "180-(" + a + "+" + b + ")",
                               "180-(" + b + "+" + a + ")",
                               "180" + d + "-(" + a + d + "+" + b + d + ")",
                               "180" + d + "-(" + b + d + "+" + a + d + ")",
                               "180-" + a + "-" + b,
                               "180-" + b + "-" + a,
                               "180" + d + "-" + a + d + "-" + b + d,
                               "180" + d + "-" + b + d + "-" + a + d,
                           });
}

bool IsApexExpression(const Exercise& e, std::string_view text) {
    const std::string& a = e.measureText1;
    const std::string d(kDegreeSign);
    return AnyEquals(text, {
                               "180-" + a + "x2",
                               "180-2x" + a,
                               "180-2" + a,
                               "180-2*" + a,
                               "180" + d + "-" + a + d + "x2",
                               "180" + d + "-2x" + a + d,
                               "180" + d + "-2" + a + d,
                               "180" + d + "-2*" + a + d,
                           });
}

bool IsBaseAngleExpression(const Exercise& e, std::string_view text) {
    const std::string& a = e.measureText1;
    const std::string d(kDegreeSign);
    return AnyEquals(text, {
                               "(180-" + a + ")/2",
                               "(180-" + a + "):2",
                               "(180" + d + "-" + a + d + ")/2",
                               "(180" + d + "-" + a + d + "):2",
                           });
}

}  // namespace tribulo
