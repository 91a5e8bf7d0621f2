#pragma once

#include <cstddef>
#include <string_view>

namespace tribulo {

// What a line of the terminal or of a printed sheet can show of a text
// typed by someone else, character by character.

// The length of the valid UTF-8 sequence at the start of `bytes` (1 to 4),
// or 0: no overlong form, no surrogate, nothing past U+10FFFF, nothing cut.
// `point` receives the character.
std::size_t Utf8Sequence(std::string_view bytes, char32_t* point);

// Characters that would move or colour a terminal's text, or turn it
// around: the controls (C0, DEL, C1), the marks and overrides that set the
// writing's direction, and the line and paragraph separators.
bool MovesText(char32_t c);

// Characters that show nothing where they stand, so that two texts that
// look the same may differ: those Unicode says a renderer may ignore (the
// zero-width space and joiners, the byte-order mark, the soft hyphen, the
// variation selectors, the tags, the invisible fillers, ...).
bool Invisible(char32_t c);

}  // namespace tribulo
