#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tribulo::testing {

// A text cut into characters as the pupil sees and types them: each UTF-8
// sequence is one character. A stray continuation byte at the start stands
// alone, so that a broken text still comes apart and joins up again.
inline std::vector<std::string> Utf8Characters(std::string_view text) {
    std::vector<std::string> chars;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80 && !chars.empty()) {
            chars.back() += static_cast<char>(c);
        } else {
            chars.emplace_back(1, static_cast<char>(c));
        }
    }
    return chars;
}

}  // namespace tribulo::testing
