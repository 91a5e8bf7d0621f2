#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checking/messages.h"

namespace tribulo::testing {

// The messages an action brought, in order.
using Said = std::vector<std::string>;

inline Said One(std::string_view text) { return {std::string(text)}; }

// The one message of a refusal with this code.
inline Said Refused(ErrorCode code) { return One(ErrorText(code)); }

}  // namespace tribulo::testing
