/*
 * Builds a printable sheet of copies, each with its own derived series, code and exercises, and
 * lays it out as pages. PagesOf walks the copies, adding exercise pages and, when corrections
 * follow each copy, correction pages, with a blank page where needed so each group starts on an
 * odd page. With corrections at the end it adds an answer key, whose entries fill pages by the
 * line counts KeyLines gives. The file also maps the corrections setting to and from its words and
 * checks a sheet's title.
 */
#include "sheet/sheet.h"

#include <algorithm>
#include <utility>

#include "sheet/correction.h"
#include "texts/characters.h"

namespace tribulo {
namespace {

// The order CorrectionsOfWord tries them in.
constexpr Corrections kAllCorrections[] = {Corrections::AtEnd, Corrections::AfterEachCopy,
                                           Corrections::None};

// Pages of a copy's exercises, or of its correction, then a blank one if
// needed for what follows to start on an odd page.
void AddPages(std::vector<SheetPage>& pages, SheetPage::Kind kind, int copy, int exercises, int perPage) {
    // 7 exercises at 3 a page give pages from 0, 3 and 6 holding 3, 3 and 1; no exercise adds no
    // page.
    for (int first = 0; first < exercises; first += perPage) {
        SheetPage page;
        page.kind = kind;
        page.copy = copy;
        page.first = first;
        page.count = std::min(perPage, exercises - first);
        pages.push_back(page);
    }
    // The parity is of all pages so far: an odd total gets a default page, which PagesOf takes as
    // blank, so the next group starts on an odd page.
    if (pages.size() % 2 == 1) pages.push_back({});
}

void AddAnswerKey(std::vector<SheetPage>& pages, const Sheet& sheet) {
    using K = KeyEntry::Kind;
    // The key in print order: title, codes, then each copy's heading and its exercises.
    std::vector<KeyEntry> entries = {{K::Title, 0, 0}, {K::Codes, 0, 0}};
    for (int c = 0; c < static_cast<int>(sheet.copies.size()); ++c) {
        entries.push_back({K::Copy, c, 0});
        const int count = static_cast<int>(sheet.copies[static_cast<std::size_t>(c)].exercises.size());
        for (int i = 0; i < count; ++i) entries.push_back({K::Exercise, c, i});
    }
    SheetPage page;
    page.kind = SheetPage::Kind::AnswerKey;
    page.keyPage = 1;
    int used = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        int needed = KeyLines(sheet, entries[i]);
        // A copy's heading never ends a page: it goes with its first exercise.
        if (entries[i].kind == K::Copy && i + 1 < entries.size()) needed += KeyLines(sheet, entries[i + 1]);
        // A page breaks only once it holds an entry, so an entry taller than kKeyLinesPerPage
        // still gets a page of its own.
        if (!page.entries.empty() && used + needed > kKeyLinesPerPage) {
            pages.push_back(page);
            page.entries.clear();
            ++page.keyPage;
            used = 0;
        }
        page.entries.push_back(entries[i]);
        // Only the entry's own lines count here; the next exercise's, added above, count when it
        // is placed.
        used += KeyLines(sheet, entries[i]);
    }
    pages.push_back(page);
}

}  // namespace

std::string_view CorrectionsWord(Corrections corrections) {
    switch (corrections) {
        case Corrections::AtEnd: return "a-la-fin";
        case Corrections::AfterEachCopy: return "apres-chaque-copie";
        case Corrections::None: return "sans";
    }
    // Reached only for a value outside the enum: an empty word.
    return {};
}

std::optional<Corrections> CorrectionsOfWord(std::string_view word) {
    // Compared in FoldedWord's form against the words CorrectionsWord gives.
    const std::string folded = FoldedWord(word);
    for (Corrections c : kAllCorrections) {
        if (folded == CorrectionsWord(c)) return c;
    }
    return std::nullopt;
}

TitleFault TitleFaultOf(std::string_view title) {
    std::size_t characters = 0;
    // Counts code points; an unreadable sequence or one MovesText flags is not plain text, and any
    // code point below 0x20, tab and newline included, or DEL breaks the single line.
    for (std::size_t i = 0; i < title.size(); ++characters) {
        char32_t c = 0;
        const std::size_t length = Utf8Sequence(title.substr(i), &c);
        if (length == 0) return TitleFault::NotPlainText;
        if (c < 0x20 || c == 0x7F) return TitleFault::NotOneLine;
        if (MovesText(c)) return TitleFault::NotPlainText;
        i += length;
    }
    // The length is checked last, so a title both too long and with a bad character reports the
    // character.
    return characters <= kMaxTitleLength ? TitleFault::None : TitleFault::TooLong;
}

bool IsSheetTitle(std::string_view title) { return TitleFaultOf(title) == TitleFault::None; }

Sheet SheetOf(const Series& first, int exercises, int copies, SheetOptions options) {
    Sheet sheet;
    sheet.options = std::move(options);
    for (int k = 0; k < copies; ++k) {
        // Copy k takes CopySeries's k-th series from first; copies of 0 or less give no copy.
        const Series series = CopySeries(first, k);
        sheet.copies.push_back({series, CodeOf(series), ExercisesOf(series, exercises)});
    }
    return sheet;
}

int KeyLines(const Sheet& sheet, const KeyEntry& entry) {
    switch (entry.kind) {
        case KeyEntry::Kind::Title: return 2;
        case KeyEntry::Kind::Codes: {
            const int copies = static_cast<int>(sheet.copies.size());
            // Its heading, the codes, a blank line.
            return 1 + (copies + kCodesPerKeyLine - 1) / kCodesPerKeyLine + 1;
        }
        case KeyEntry::Kind::Copy: return 2;  // a blank line, then the heading
        case KeyEntry::Kind::Exercise: {
            const Exercise& e = sheet.copies[static_cast<std::size_t>(entry.copy)]
                                    .exercises[static_cast<std::size_t>(entry.exercise)];
            // The statement, the rows, a blank line.
            return 1 + static_cast<int>(CorrectionLines(e, CorrectionOf(e)).size()) + 1;
        }
    }
    return 0;
}

std::vector<SheetPage> PagesOf(const Sheet& sheet) {
    using K = SheetPage::Kind;
    std::vector<SheetPage> pages;
    const Corrections corrections = sheet.options.corrections;
    for (int c = 0; c < static_cast<int>(sheet.copies.size()); ++c) {
        const int count = static_cast<int>(sheet.copies[static_cast<std::size_t>(c)].exercises.size());
        AddPages(pages, K::Exercises, c, count, kExercisesPerPage);
        if (corrections == Corrections::AfterEachCopy) AddPages(pages, K::Correction, c, count, kCorrectionsPerPage);
    }
    // A key only when there is a copy to key.
    if (corrections == Corrections::AtEnd && !sheet.copies.empty()) AddAnswerKey(pages, sheet);
    // Nothing follows the last copy: no blank page to end with.
    if (!pages.empty() && pages.back().kind == K::Blank) pages.pop_back();
    return pages;
}

}  // namespace tribulo
