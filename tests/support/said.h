#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tribulo::testing {

// The messages an action brought, in order.
using Said = std::vector<std::string>;

inline Said One(std::string_view text) { return {std::string(text)}; }

}  // namespace tribulo::testing
