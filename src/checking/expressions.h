#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tribulo {

struct Exercise;

// The written forms of a calculation that the calculation row accepts, for
// the current exercise's measures; uncomputed, exactly as listed, no spaces.

// Each list holds every accepted form, the first the one to show.
std::vector<std::string> ThirdAngleExpressions(const Exercise& exercise);
std::vector<std::string> ApexExpressions(const Exercise& exercise);
std::vector<std::string> BaseAngleExpressions(const Exercise& exercise);
std::vector<std::string> AcuteAngleExpressions(const Exercise& exercise);
// An angle of an equilateral triangle: 180 shared in three, "/3" or ":3".
std::vector<std::string> EquilateralExpressions();

// 180 minus the two given angles (measureText1, measureText2).
bool IsThirdAngleExpression(const Exercise& exercise, std::string_view text);
// 180 minus twice the base angle measureText1.
bool IsApexExpression(const Exercise& exercise, std::string_view text);
// Half of 180 minus the apex measureText1.
bool IsBaseAngleExpression(const Exercise& exercise, std::string_view text);

}  // namespace tribulo
