/*
 * Reads a class's pasted bilans, one pupil a line, and lays them out as a text table.
 * ReadClassBilans checks each line in turn (length, blankness, readable text, code, name,
 * repeats), keeps the good ones as pupils and writes a reason for each refused one. It then drops
 * pupils of another series than the class's, sorts the reasons by line and counts, step by step,
 * the pupils who needed the last help line. ClassBilansText turns that result into legends, a
 * padded table, a sentence on the step that held the class back and the refused lines, with
 * KindsCell and HelpCell giving the cells.
 */
#include "sheet/class_bilans.h"

#include <algorithm>
#include <map>

#include "texts/bilans.h"
#include "texts/fill.h"

namespace tribulo {
namespace {

// The newline is absent because ReadClassBilans has already cut the text into lines on it.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Valid UTF-8 with no control or direction character, which would garble
// the table or reverse it.
bool Readable(std::string_view line) {
    // Walks one UTF-8 sequence at a time; an ASCII control other than those IsSpace knows, or DEL,
    // refuses the line.
    for (std::size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\r' && c != '\v' && c != '\f') || c == 0x7f) return false;
            ++i;
            continue;
        }
        // The sequence's length from its lead byte: 0xf0–0xf4 four, 0xe0 and up three, 0xc2–0xdf
        // two; continuation bytes, 0xc0 and 0xc1 give 0, and leads from 0xf5 on are refused on the
        // next line.
        const std::size_t n = c >= 0xf0 && c < 0xf5 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
        if (n == 0 || c >= 0xf5 || i + n > line.size()) return false;
        // The lead byte keeps its low 7−n bits: for n = 2, 0xff >> 3 = 0x1f keeps five.
        char32_t cp = c & (0xff >> (n + 1));
        for (std::size_t k = 1; k < n; ++k) {
            const auto d = static_cast<unsigned char>(line[i + k]);
            if ((d & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3f);
        }
        // Overlong forms are refused: 0xe0 0x80 0x80 decodes to 0, under the 0x800 a three-byte
        // form needs; so are code points past U+10FFFF and surrogates.
        const char32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
        if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp < 0xe000)) return false;
        // C1 controls up to U+009F, U+200B–U+200F, the embeddings and overrides U+202A–U+202E, the
        // isolates U+2066–U+2069 and U+FEFF.
        if (cp < 0xa0 || (cp >= 0x200b && cp <= 0x200f) || (cp >= 0x202a && cp <= 0x202e) ||
            (cp >= 0x2066 && cp <= 0x2069) || cp == 0xfeff) {
            return false;
        }
        i += n;
    }
    return true;
}

// Counts code points by skipping continuation bytes, so "é" (two bytes) is one column; each code
// point is counted as one column.
std::size_t Width(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// Text already as wide as width, or wider, comes back unchanged.
std::string Padded(std::string_view text, std::size_t width) {
    std::string out(text);
    for (std::size_t w = Width(text); w < width; ++w) out += ' ';
    return out;
}

// What may be a code: the alphabet's characters, those that read alike,
// hyphens.
bool LooksLikeCode(std::string_view token) {
    // Letters and digits are counted and hyphens are allowed; the count must be within 3 of
    // kBilanCodeLength, written as characters + 3 so that the unsigned sum cannot wrap below zero.
    std::size_t characters = 0;
    for (char c : token) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!alnum && c != '-') return false;
        if (alnum) ++characters;
    }
    return characters + 3 >= kBilanCodeLength && characters <= kBilanCodeLength + 3;
}

// Runs of spaces part the words, so leading, trailing or repeated spaces give no empty word.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Fills a reason's {line} and {first}; first stays 0 for a reason that cites no earlier line.
std::string Reason(std::string_view text, int line, int first = 0) {
    return Fill(text, {{"line", std::to_string(line)}, {"first", std::to_string(first)}});
}

}  // namespace

ClassBilans ReadClassBilans(std::string_view text) {
    ClassBilans out;
    std::vector<std::pair<int, std::string>> refused;  // line, reason
    // lines keys a pupil with their code, names the pupil alone; each keeps the first line that
    // had it.
    std::map<std::string, int> lines, names;            // first line of each
    std::size_t at = 0;
    // Numbered from 1; at steps past each newline, so a final newline adds no line, while an empty
    // line between two others is numbered and refused as blank.
    for (int number = 1; at < text.size(); ++number) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Checked on bytes, before any splitting.
        if (line.size() > kMaxBilanLine) {
            refused.emplace_back(number, Reason(bilans::kTooLong, number));
            continue;
        }
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) {
            refused.emplace_back(number, Reason(bilans::kBlankLine, number));
            continue;
        }
        if (!Readable(line)) {
            refused.emplace_back(number, Reason(bilans::kUnreadable, number));
            continue;
        }
        // A code copied with a space for its hyphen is one code.
        std::string code(words.back());
        words.pop_back();
        // The word before is glued on only when the last word alone is no code but the two
        // together are one.
        if (!BilanOfCode(code) && !words.empty() && BilanOfCode(std::string(words.back()) + code)) {
            code = std::string(words.back()) + code;
            words.pop_back();
        }
        std::string pupil;
        // The words left, rejoined by single spaces, so extra spaces inside a name do not make
        // another pupil.
        for (std::string_view w : words) pupil += (pupil.empty() ? "" : " ") + std::string(w);
        const std::optional<Bilan> bilan = BilanOfCode(code);
        if (!bilan) {
            // A token shaped like a code that does not decode is reported as mistyped, anything
            // else as no code.
            refused.emplace_back(number, Reason(LooksLikeCode(code) ? bilans::kMistyped : bilans::kNoCode, number));
            continue;
        }
        if (pupil.empty()) {
            refused.emplace_back(number, Reason(bilans::kNoName, number));
            continue;
        }
        // The code in BilanCode's form, so two spellings that decode to the same bilan compare
        // equal.
        std::string whole = pupil + " " + BilanCode(*bilan);
        // The same line is reported before the same pupil with another code; both cite the first
        // line, which is kept.
        if (const auto same = lines.find(whole); same != lines.end()) {
            refused.emplace_back(number, Reason(bilans::kSameLine, number, same->second));
            continue;
        }
        if (const auto same = names.find(pupil); same != names.end()) {
            refused.emplace_back(number, Reason(bilans::kSamePupil, number, same->second));
            continue;
        }
        lines.emplace(std::move(whole), number);
        names.emplace(pupil, number);
        out.pupils.push_back({number, std::move(pupil), *bilan});
    }

    // The class's series: the one most lines say, the earliest on a tie. A
    // code of another is the pupil's slip or another class's, once two
    // lines agree on one.
    std::map<std::uint32_t, int> tags;
    for (const PupilBilan& p : out.pupils) ++tags[p.bilan.seriesTag];
    std::uint32_t classTag = 0;
    int most = 0;
    // A tag is taken only on a strictly greater count, in line order, so on a tie the tag whose
    // first pupil came earliest wins.
    for (const PupilBilan& p : out.pupils) {
        if (tags[p.bilan.seriesTag] > most) {
            most = tags[p.bilan.seriesTag];
            classTag = p.bilan.seriesTag;
        }
    }
    // When no two lines share a tag (most is 1), or no pupil was read (most is 0), nothing is
    // dropped.
    if (most >= 2) {
        std::erase_if(out.pupils, [&](const PupilBilan& p) {
            if (p.bilan.seriesTag == classTag) return false;
            // These reasons come after those of later lines, hence the sort below.
            refused.emplace_back(p.line, Reason(bilans::kOtherSeries, p.line));
            return true;
        });
    }
    // Sorted by line only; stable, so the order within one line is kept.
    std::stable_sort(refused.begin(), refused.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& r : refused) out.refused.push_back(std::move(r.second));

    for (const PupilBilan& p : out.pupils) {
        // The bool adds 0 or 1: per step, the kept pupils at Help::LastLine.
        for (std::size_t s = 0; s < kBilanSteps; ++s) out.lastLine[s] += p.bilan.steps[s] == Help::LastLine;
    }
    // max_element returns the first maximum, so a tie picks the earliest step; a maximum of 0
    // leaves heldBack empty.
    const auto most3 = std::max_element(out.lastLine.begin(), out.lastLine.end());
    if (*most3 > 0) out.heldBack = static_cast<BilanStep>(most3 - out.lastLine.begin());
    return out;
}

// One entry per kind not NotMet, numbered from 1: a solved kind plainly, any other result in
// parentheses, so Solved, NotMet, then another gives "1 (3)"; none at all gives "-".
std::string KindsCell(const Bilan& bilan) {
    std::string cell;
    for (std::size_t k = 0; k < bilan.kinds.size(); ++k) {
        if (bilan.kinds[k] == KindResult::NotMet) continue;
        if (!cell.empty()) cell += ' ';
        const std::string digit = std::to_string(k + 1);
        cell += bilan.kinds[k] == KindResult::Solved ? digit : "(" + digit + ")";
    }
    return cell.empty() ? "-" : cell;
}

// The help's value indexes both the shade and the word tables.
std::string HelpCell(Help help) {
    const auto h = static_cast<std::size_t>(help);
    return std::string(bilans::kHelpShades[h]) + " " + std::string(bilans::kHelpWords[h]);
}

std::vector<std::string> ClassBilansText(const ClassBilans& b) {
    std::vector<std::string> out;
    out.emplace_back(bilans::kTitle);
    const std::size_t n = b.pupils.size();
    out.push_back(n == 0   ? std::string(bilans::kNoPupilRead)
                  : n == 1 ? std::string(bilans::kOnePupilRead)
                           : Fill(bilans::kPupilsRead, {{"n", std::to_string(n)}}));
    if (n > 0) {
        out.emplace_back(bilans::kKindsLegend);
        std::string shades;
        // Levels from the highest down to 0; h-- > 0 stops before the unsigned h would wrap.
        for (std::size_t h = kHelpLevels; h-- > 0;) {
            if (!shades.empty()) shades += ", ";
            shades += HelpCell(static_cast<Help>(h));
        }
        out.push_back(Fill(bilans::kHelpLegend, {{"shades", shades}}));
        out.emplace_back(bilans::kClassRowLegend);
        out.emplace_back();

        // The header, a row per pupil, then the class row, whose first four cells hold its label
        // and blanks and whose step cells hold lastLine's counts.
        std::vector<std::vector<std::string>> rows;
        rows.push_back({std::string(bilans::kPupilHeader), std::string(bilans::kSolvedHeader),
                        std::string(bilans::kWithoutHintHeader), std::string(bilans::kKindsHeader)});
        for (std::string_view h : bilans::kStepHeaders) rows.back().emplace_back(h);
        for (const PupilBilan& p : b.pupils) {
            rows.push_back({p.pupil, std::to_string(p.bilan.solved), std::to_string(p.bilan.solvedWithoutHint),
                            KindsCell(p.bilan)});
            for (Help h : p.bilan.steps) rows.back().push_back(HelpCell(h));
        }
        rows.push_back({std::string(bilans::kClassRow), "", "", ""});
        for (int count : b.lastLine) rows.back().push_back(std::to_string(count));
        // Sized from the header row; each column as wide as its widest cell in code points.
        std::vector<std::size_t> widths(rows.front().size(), 0);
        for (const auto& row : rows) {
            for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
        }
        for (const auto& row : rows) {
            std::string line;
            for (std::size_t c = 0; c < row.size(); ++c) {
                // Every cell but the last is padded to its width plus a two-space gap; blank cells
                // at the end leave spaces, trimmed below.
                line += c + 1 < row.size() ? Padded(row[c], widths[c] + 2) : row[c];
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out.push_back(std::move(line));
        }
        out.emplace_back();
        if (b.heldBack) {
            // heldBack is set only for a count above 0; exactly 1 takes the singular sentence.
            const int count = b.lastLine[static_cast<std::size_t>(*b.heldBack)];
            out.push_back(Fill(count == 1 ? bilans::kHeldBackOne : bilans::kHeldBack,
                               {{"step", bilans::kStepsInSentence[static_cast<std::size_t>(*b.heldBack)]},
                                {"n", std::to_string(count)},
                                {"total", std::to_string(n)}}));
        } else {
            out.emplace_back(bilans::kNothingHeldBack);
        }
    }
    // Listed even when no pupil was read.
    if (!b.refused.empty()) {
        out.emplace_back();
        out.emplace_back(bilans::kRefusedLines);
        for (const std::string& r : b.refused) out.push_back(r);
    }
    return out;
}

}  // namespace tribulo
