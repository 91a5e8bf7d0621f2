#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/exercise.h"
#include "exercise/series.h"

namespace tribulo {

// What a printed sheet holds, before any painting: copies, each with its own
// series and the first exercises of that series, in the order the pupil's
// window gives them for the same code.
inline constexpr int kMinExercises = 1, kMaxExercises = 20, kDefaultExercises = 6;
inline constexpr int kMinCopies = 1, kMaxCopies = 40, kDefaultCopies = 1;

// Where the corrections go: all together after every pupil's pages, in an
// answer key the teacher keeps; each after its own copy; or nowhere.
enum class Corrections : std::uint8_t { AtEnd, AfterEachCopy, None };
// The teacher's words, in --corrige: "a-la-fin", "apres-chaque-copie",
// "sans" (accents optional, any case).
std::string_view CorrectionsWord(Corrections corrections);
std::optional<Corrections> CorrectionsOfWord(std::string_view word);

// The teacher's title, in the header of each copy and of the answer key:
// one line of at most kMaxTitleLength characters of UTF-8, none of them a
// control or a mark that turns the writing's direction.
inline constexpr std::size_t kMaxTitleLength = 60;
enum class TitleFault : std::uint8_t {
    None,
    TooLong,
    NotOneLine,    // a line break, a tab or another control of the keyboard
    NotPlainText,  // bytes that are not UTF-8, a direction mark or override, a C1 control
};
TitleFault TitleFaultOf(std::string_view title);
bool IsSheetTitle(std::string_view title);

struct SheetOptions {
    Corrections corrections = Corrections::AtEnd;
    std::string title;  // empty: the program's own

    bool operator==(const SheetOptions&) const = default;
};

struct SheetCopy {
    Series series;
    std::string code;
    std::vector<Exercise> exercises;
};

struct Sheet {
    std::vector<SheetCopy> copies;
    SheetOptions options;
};

// Copy 0 plays `first`; the others follow from it (CopySeries).
Sheet SheetOf(const Series& first, int exercises, int copies, SheetOptions options = {});

// The pages, in print order. A pupil's page holds three exercises; a copy's
// correction page four, with their figures; an answer key page a number of
// lines, each of its entries a whole number of them. Every copy, and every
// copy's own correction, starts on an odd page (a blank page before it
// where needed), so that printed on both sides no pupil's sheet carries
// another pupil's page or a correction on its back.
inline constexpr int kExercisesPerPage = 3;
inline constexpr int kCorrectionsPerPage = 4;
inline constexpr int kKeyLinesPerPage = 56;
// The list of codes in the answer key: so many to a line.
inline constexpr int kCodesPerKeyLine = 4;

struct KeyEntry {
    enum class Kind : std::uint8_t {
        Title,     // the key's heading
        Codes,     // which code goes with which copy
        Copy,      // a copy's heading, kept with its first exercise
        Exercise,  // an exercise's statement and each row of its correction
    };
    Kind kind = Kind::Title;
    int copy = 0, exercise = 0;

    bool operator==(const KeyEntry&) const = default;
};
// The lines an entry takes in the key, the space after it included.
int KeyLines(const Sheet& sheet, const KeyEntry& entry);

struct SheetPage {
    enum class Kind : std::uint8_t { Exercises, Correction, AnswerKey, Blank };
    Kind kind = Kind::Blank;
    int copy = 0;
    int first = 0, count = 0;       // Exercises and Correction: the copy's exercises
    std::vector<KeyEntry> entries;  // AnswerKey
    int keyPage = 0;                // AnswerKey: 1 for its first page

    bool operator==(const SheetPage&) const = default;
};
std::vector<SheetPage> PagesOf(const Sheet& sheet);

}  // namespace tribulo
