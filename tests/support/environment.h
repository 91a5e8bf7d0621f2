#pragma once

#include <cstdlib>

namespace tribulo::testing {

// A whole number from the environment, or the fallback when it is unset or empty.
inline long EnvOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

}  // namespace tribulo::testing
