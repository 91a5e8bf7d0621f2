/*
 * Decodes UTF-8 one sequence at a time and sorts the code points it yields into two tests: those
 * that move, colour or turn a terminal's text, and those that show nothing where they stand. The
 * two tests overlap: U+061C, U+200E, U+200F, U+202A to U+202E and U+2066 to U+2069 pass both, so a
 * caller may apply either or both.
 */
#include "texts/characters.h"

namespace tribulo {

// Returns 0 for an empty view and for every invalid sequence, and writes *point only when it
// returns a length. Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9 and length 2.
std::size_t Utf8Sequence(std::string_view bytes, char32_t* point) {
    if (bytes.empty()) return 0;
    const auto c = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t min = 0, value = 0;
    if (c < 0x80) {
        *point = c;
        return 1;
    }
    // Lead bytes C0, C1 and F5 to FF are refused here, as are continuation bytes 80 to BF, which
    // cannot start a sequence.
    if (c >= 0xC2 && c <= 0xDF) length = 2, min = 0x80, value = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, min = 0x800, value = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) length = 4, min = 0x10000, value = c & 0x07;
    else return 0;
    // A sequence cut short by the end of the view is refused, never read past.
    if (length > bytes.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // The minimum per length refuses overlong forms (E0 80 80 decodes to 0, below 0x800). The
    // ceiling refuses F4 90 80 80, which decodes to 0x110000.
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    *point = value;
    return length;
}

bool MovesText(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

bool Invisible(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    // Seventeen ranges, both ends included, scanned in order. The first one that holds c returns
    // true.
    static constexpr Range kIgnorable[] = {
        {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
        {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
        {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const Range& r : kIgnorable) {
        if (c >= r.first && c <= r.last) return true;
    }
    return false;
}

}  // namespace tribulo
