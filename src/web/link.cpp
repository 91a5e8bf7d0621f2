/*
 * Turns the text after a link's "#" into a Link. It splits the text on "&", percent-decodes each
 * key and value, and handles "serie", "types" and "zoom". Any other part is reported as
 * unreadable. Only the first unreadable part becomes problem, with its value shortened by the
 * local Quoted. After the loop, a types list that differs from the series' own kinds is reported,
 * but only if nothing was reported before. Kinds are kept only when no series was read, so a
 * series always overrides types.
 */
#include "web/link.h"

#include <cstdlib>

#include "texts/fill.h"
#include "texts/web.h"

namespace tribulo {
namespace {

// Returns -1 for any character that is not a hex digit, which is how PercentDecoded knows to keep
// a "%" as written.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%C3%A9" to its bytes; a "%" without two hex digits stays as it is.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The test i + 2 < size requires two characters after the "%". For "%4" at the end there
        // is only one, so the "%" stays as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                // For example, "%C3" gives 12 * 16 + 3 = 195, the byte 0xC3. Adding 2 to i, plus
                // the loop's ++i, skips the two hex digits.
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A value quoted on one line: control characters dropped, bytes that are not
// UTF-8 left to the page's decoder, cut at a character's start with "…".
std::string Quoted(std::string_view value) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        // Control bytes and DEL are dropped and are not counted, so the shortened value stays on
        // one line.
        if (byte < 0x20 || byte == 0x7F) continue;
        // Continuation bytes (10xxxxxx) do not count as a new character. The cut therefore happens
        // just before the 41st character's first byte, never inside a character.
        const bool starts = (byte & 0xC0) != 0x80;
        if (starts && ++characters > kQuotedCharacters) {
            out += "…";
            break;
        }
        out += value[i];
    }
    return out;
}

std::optional<double> ZoomOf(std::string_view text) {
    // Digits and one point only: no sign, exponent, "inf" or "nan", which
    // strtod would read.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The filter above still lets through "1.2.3" and ".". strtod stops early on both, so end
    // falls short of the string's end and the value is rejected.
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    // Both limits are inclusive: "1" and "3" are read, while "0.5" and "3.5" are rejected.
    if (!(value >= kLinkMinZoom && value <= kLinkMaxZoom)) return std::nullopt;
    return value;
}

}  // namespace

Link ReadLink(std::string_view fragment) {
    Link link;
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    auto problem = [&](std::string_view line, std::string_view value) {
        if (link.problem.empty()) link.problem = Fill(line, {{"value", Quoted(value)}});
    };
    std::optional<KindSet> kinds;
    while (!fragment.empty()) {
        const std::size_t end = fragment.find('&');
        const std::string_view part = fragment.substr(0, end);
        // The last part has no "&", so fragment becomes empty and the loop stops after that part.
        fragment = end == std::string_view::npos ? std::string_view() : fragment.substr(end + 1);
        // Empty parts, from "&&" or a trailing "&", are skipped silently.
        if (part.empty()) continue;
        const std::size_t equals = part.find('=');
        const std::string key = PercentDecoded(part.substr(0, equals));
        const std::string value = equals == std::string_view::npos ? std::string() : PercentDecoded(part.substr(equals + 1));
        // A key with no "=" (for example a bare "serie") fails the equals test and falls through
        // to the unreadable-part branch.
        if (key == "serie" && equals != std::string_view::npos) {
            link.series = SeriesOfCode(value);
            if (!link.series) problem(web_text::kBadSeries, value);
        } else if (key == "types" && equals != std::string_view::npos) {
            // Spaces after the commas are a way of writing a list, as on the command line.
            std::string list;
            for (std::size_t i = 0; i < value.size(); ++i) {
                // A space is dropped only right after a comma, so "quelconque, rectangle" becomes
                // "quelconque,rectangle". Spaces anywhere else are kept and judged by KindsOfList.
                if (value[i] == ' ' && !list.empty() && list.back() == ',') continue;
                list += value[i];
            }
            std::string wrong;
            kinds = KindsOfList(list, &wrong);
            // The message names the item KindsOfList reported through wrong, or the whole value
            // when it reported none.
            if (!kinds) problem(web_text::kBadTypes, wrong.empty() ? value : wrong);
        } else if (key == "zoom" && equals != std::string_view::npos) {
            // "auto" leaves zoom empty, which the page reads as fitting the window.
            if (value != "auto") {
                link.zoom = ZoomOf(value);
                if (!link.zoom) problem(web_text::kBadZoom, value);
            }
        } else {
            problem(web_text::kBadPart, PercentDecoded(part));
        }
    }
    // Example: "serie=CODE&types=rectangle" gives this line when the series' kinds are not exactly
    // {rectangle}. Types are then ignored, because of the next line.
    if (link.series && kinds && *kinds != link.series->kinds && link.problem.empty()) {
        link.problem = Fill(web_text::kTypesAgainstSeries, {{"code", CodeOf(*link.series)}});
    }
    if (!link.series) link.kinds = kinds;
    return link;
}

}  // namespace tribulo
