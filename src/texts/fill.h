#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tribulo {

// A text of the catalogue with its fill-ins put in: each "{name}" of the
// template becomes its value. A name the call does not give stays as
// written, so a missing fill-in shows in the text instead of vanishing.
// One pass: a value put in is never read again, so a pupil's entry that
// looks like "{name}" stays as typed.
using FillIn = std::pair<std::string_view, std::string_view>;
std::string Fill(std::string_view templ, std::span<const FillIn> fillIns);
inline std::string Fill(std::string_view templ, std::initializer_list<FillIn> fillIns) {
    return Fill(templ, std::span<const FillIn>(fillIns.begin(), fillIns.size()));
}

}  // namespace tribulo
