/*
 * Builds a text from a template by replacing each "{name}" with the value paired with that name.
 * Everything else is copied byte for byte in one left-to-right pass, so an inserted value is never
 * scanned again.
 */
#include "texts/fill.h"

namespace tribulo {

std::string Fill(std::string_view templ, std::span<const FillIn> fillIns) {
    std::string out;
    out.reserve(templ.size() + 32);
    for (std::size_t i = 0; i < templ.size();) {
        if (templ[i] == '{') {
            const std::size_t close = templ.find('}', i);
            // A '{' with no later '}', or a name with no pair, is copied as a single character and
            // the scan goes on after it. Example: in "{a{b}" the name "a{b" matches nothing, so
            // '{' and 'a' are copied, then "{b}" is filled.
            if (close != std::string_view::npos) {
                const std::string_view name = templ.substr(i + 1, close - i - 1);
                bool filled = false;
                for (const FillIn& f : fillIns) {
                    // Names compare exactly and case-sensitively. When a name is given twice, the
                    // first pair wins.
                    if (f.first == name) {
                        out += f.second;
                        filled = true;
                        break;
                    }
                }
                if (filled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out += templ[i++];
    }
    return out;
}

}  // namespace tribulo
