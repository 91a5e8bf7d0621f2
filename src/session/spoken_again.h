#pragma once

#include <string>
#include <string_view>

#include "exercise/exercise.h"

namespace tribulo {

// A code one character at a time, for a screen reader; its groups apart.
std::string Spelt(std::string_view code);

// What F2 says, on the desktop and on the page alike: the statement again,
// then the series' code spelt out and the exercise's number (once an
// exercise is drawn), then the bilan's code once there is one. Empty before
// the first statement.
std::string SpokenAgain(const Exercise& e, std::string_view seriesCode, int exercise, std::string_view bilanCode);

}  // namespace tribulo
