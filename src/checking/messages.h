/*
 * Numbers each kind of refusal a row check can report; ErrorText maps a code to its text by using
 * the code as an index.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "texts/messages.h"

namespace tribulo {


// The values are explicit and run from 0 to 9 with no gaps, because ErrorText uses them directly
// as an index into its table.
enum class ErrorCode : std::uint8_t {
    EmptyCell = 0,
    WrongProperty = 1,
    WrongSubstitution = 2,
    WrongTotal = 3,
    WrongExpression = 4,
    WrongHats = 5,
    WrongBaseAngles = 6,
    WrongCommonValue = 7,
    WrongConclusionName = 8,
    WrongEqualityNames = 9,
};

inline constexpr int kErrorCodeCount = 10;
// Adding a code without raising kErrorCodeCount stops the build here.
static_assert(static_cast<int>(ErrorCode::WrongEqualityNames) + 1 == kErrorCodeCount);

std::string_view ErrorText(ErrorCode code);

}  // namespace tribulo
