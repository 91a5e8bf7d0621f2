#pragma once

#include <string_view>

namespace tribulo {

struct Exercise;

// The written forms of a calculation that the calculation row accepts, for
// the current exercise's measures; uncomputed, exactly as listed, no spaces.

// 180 minus the two given angles (measureText1, measureText2).
bool IsThirdAngleExpression(const Exercise& exercise, std::string_view text);
// 180 minus twice the base angle measureText1.
bool IsApexExpression(const Exercise& exercise, std::string_view text);
// Half of 180 minus the apex measureText1.
bool IsBaseAngleExpression(const Exercise& exercise, std::string_view text);

}  // namespace tribulo
