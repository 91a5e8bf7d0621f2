#pragma once

#include <string>
#include <string_view>

namespace tribulo::json {

// A JSON string, quoted: the page parses what C++ hands it, so every text
// a pupil typed goes through here. Bytes that are not UTF-8 pass as they
// are; the page's decoder replaces them.
inline void Quote(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

inline std::string Quoted(std::string_view text) {
    std::string out;
    Quote(out, text);
    return out;
}

}  // namespace tribulo::json
