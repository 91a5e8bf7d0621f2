// The pages of a sheet, in print order, worked out without Qt: which copy
// and which exercises each holds, where the blank pages fall, and how the
// answer key is cut into pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/correction.h"
#include "sheet/sheet.h"

namespace tribulo {
namespace {

using K = SheetPage::Kind;

// A page in a few characters: "E1:1-3" copy 1's exercises 1 to 3, "C1:1-4"
// its correction, "K" an answer key page, "_" a blank page.
std::string Brief(const std::vector<SheetPage>& pages) {
    std::string out;
    for (const SheetPage& p : pages) {
        if (!out.empty()) out += ' ';
        const std::string range = std::to_string(p.copy + 1) + ":" + std::to_string(p.first + 1) + "-" +
                                  std::to_string(p.first + p.count);
        switch (p.kind) {
            case K::Exercises: out += "E" + range; break;
            case K::Correction: out += "C" + range; break;
            case K::AnswerKey: out += "K"; break;
            case K::Blank: out += "_"; break;
        }
    }
    return out;
}

Sheet SheetWith(int exercises, int copies, Corrections corrections) {
    return SheetOf({KindSet::All(), 4242}, exercises, copies, {corrections, ""});
}

TEST(SheetPages, followThePrintOrderOfEachChoice) {
    struct Case {
        const char* name;
        int exercises, copies;
        Corrections corrections;
        std::string pages;
    };
    const Case cases[] = {
        {"one page a copy: a blank back before the next one and the key", 3, 2, Corrections::AtEnd,
         "E1:1-3 _ E2:1-3 _ K"},
        {"two pages a copy: no blank needed", 6, 2, Corrections::AtEnd, "E1:1-3 E1:4-6 E2:1-3 E2:4-6 K K"},
        {"three pages a copy", 8, 2, Corrections::AtEnd, "E1:1-3 E1:4-6 E1:7-8 _ E2:1-3 E2:4-6 E2:7-8 _ K K K"},
        {"no correction: no blank page at the end", 5, 2, Corrections::None, "E1:1-3 E1:4-5 E2:1-3 E2:4-5"},
        {"no correction, one copy of one page", 1, 1, Corrections::None, "E1:1-1"},
        {"each correction after its copy, on a sheet of its own", 4, 2, Corrections::AfterEachCopy,
         "E1:1-3 E1:4-4 C1:1-4 _ E2:1-3 E2:4-4 C2:1-4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Brief(PagesOf(SheetWith(c.exercises, c.copies, c.corrections))), c.pages);
    }
}

// Every count of exercises and copies, every choice: each copy and each
// correction starts on an odd page (a recto), each exercise is printed once
// for the pupil and corrected once, in order, and no key page overflows.
TEST(SheetPages, everyCopyStartsOnARectoAndEveryExerciseIsPrintedOnce) {
    for (Corrections corrections : {Corrections::AtEnd, Corrections::AfterEachCopy, Corrections::None}) {
        for (int copies : {1, 2, 3, 7}) {
            for (int exercises = kMinExercises; exercises <= kMaxExercises; ++exercises) {
                const Sheet sheet = SheetWith(exercises, copies, corrections);
                const std::vector<SheetPage> pages = PagesOf(sheet);
                SCOPED_TRACE(Brief(pages));
                std::vector<int> printed(static_cast<std::size_t>(copies)), corrected(printed);
                std::vector<KeyEntry> key;
                for (std::size_t i = 0; i < pages.size(); ++i) {
                    const SheetPage& p = pages[i];
                    const bool recto = i % 2 == 0;
                    const auto copy = static_cast<std::size_t>(p.copy);
                    if (p.kind == K::Exercises) {
                        if (p.first == 0) {
                            EXPECT_TRUE(recto) << "copy " << p.copy + 1 << " on page " << i + 1;
                        }
                        EXPECT_EQ(p.first, printed[copy]);
                        EXPECT_LE(p.count, kExercisesPerPage);
                        printed[copy] += p.count;
                    } else if (p.kind == K::Correction) {
                        if (p.first == 0) {
                            EXPECT_TRUE(recto) << "correction " << p.copy + 1 << " on page " << i + 1;
                        }
                        EXPECT_EQ(printed[copy], exercises) << "a correction before its copy's last page";
                        EXPECT_EQ(p.first, corrected[copy]);
                        EXPECT_LE(p.count, kCorrectionsPerPage);
                        corrected[copy] += p.count;
                    } else if (p.kind == K::AnswerKey) {
                        if (key.empty()) {
                            EXPECT_TRUE(recto);
                        }
                        int lines = 0;
                        for (const KeyEntry& entry : p.entries) lines += KeyLines(sheet, entry);
                        EXPECT_LE(lines, kKeyLinesPerPage);
                        ASSERT_FALSE(p.entries.empty());
                        // A copy's heading goes with its first exercise.
                        EXPECT_NE(p.entries.back().kind, KeyEntry::Kind::Copy);
                        key.insert(key.end(), p.entries.begin(), p.entries.end());
                    } else {
                        EXPECT_FALSE(recto) << "a blank recto";
                        EXPECT_LT(i + 1, pages.size()) << "a blank page at the end";
                    }
                }
                for (int c = 0; c < copies; ++c) {
                    EXPECT_EQ(printed[static_cast<std::size_t>(c)], exercises);
                    EXPECT_EQ(corrected[static_cast<std::size_t>(c)],
                              corrections == Corrections::AfterEachCopy ? exercises : 0);
                }
                if (corrections != Corrections::AtEnd) {
                    EXPECT_TRUE(key.empty());
                    continue;
                }
                // The key: its title, the codes, then each copy and its exercises.
                std::vector<KeyEntry> expected = {{KeyEntry::Kind::Title, 0, 0}, {KeyEntry::Kind::Codes, 0, 0}};
                for (int c = 0; c < copies; ++c) {
                    expected.push_back({KeyEntry::Kind::Copy, c, 0});
                    for (int e = 0; e < exercises; ++e) expected.push_back({KeyEntry::Kind::Exercise, c, e});
                }
                EXPECT_EQ(key, expected);
            }
        }
    }
}

TEST(SheetPages, theKeysLinesAreItsRowsAndItsCodes) {
    const Sheet sheet = SheetWith(2, kMaxCopies, Corrections::AtEnd);
    // The heading, ten lines of four codes, a blank line.
    EXPECT_EQ(KeyLines(sheet, {KeyEntry::Kind::Codes, 0, 0}), 1 + 10 + 1);
    for (int e = 0; e < 2; ++e) {
        const Exercise& exercise = sheet.copies[3].exercises[static_cast<std::size_t>(e)];
        // The statement, each row of the correction, a blank line.
        EXPECT_EQ(KeyLines(sheet, {KeyEntry::Kind::Exercise, 3, e}),
                  static_cast<int>(CorrectionLines(exercise, CorrectionOf(exercise)).size()) + 2);
    }
}

}  // namespace
}  // namespace tribulo
