#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/exercise.h"

namespace tribulo {

// The kinds a teacher lets "Nouvelle consigne" draw: one bit per kind (bit 0
// kind 1 ... bit 5 kind 6), never empty once chosen.
class KindSet {
public:
    constexpr KindSet() = default;
    // The four kinds the pupil's window draws when no teacher chose.
    static constexpr KindSet All() { return KindSet(0b1111); }
    // Every kind, the two a teacher chooses included.
    static constexpr KindSet Every() { return KindSet(kEveryBits); }
    static constexpr KindSet FromBits(unsigned bits) { return KindSet(bits & kEveryBits); }
    static constexpr unsigned kEveryBits = 0b111111;

    constexpr KindSet With(Kind k) const { return KindSet(bits_ | Bit(k)); }
    constexpr bool Has(Kind k) const { return (bits_ & Bit(k)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool IsAll() const { return bits_ == 0b1111; }
    constexpr unsigned Bits() const { return bits_; }
    // The kinds in the order of Kind.
    std::vector<Kind> Kinds() const;

    constexpr bool operator==(const KindSet&) const = default;

private:
    constexpr explicit KindSet(unsigned bits) : bits_(bits) {}
    static constexpr unsigned Bit(Kind k) {
        return k == Kind::None ? 0u : 1u << (static_cast<unsigned>(k) - 1);
    }
    unsigned bits_ = 0;
};

// Draws the kind among the set, then its measures. The whole set draws the
// kind with Draw(4) as DrawMeasures does; a smaller one with Draw(its size).
void DrawMeasures(Exercise& e, RandomSource& random, KindSet kinds);

// Which triangles a series draws: any the generator can draw, or only easy
// ones, whose angles are all at least kEasyNarrowest degrees (wide enough
// for the figure to be drawn true, and for a protractor).
enum class Measures : std::uint8_t { Any, Easy };
inline constexpr int kEasyNarrowest = 15;
bool HasEasyMeasures(const Exercise& e);

// The letters, then the kind among the set and its measures. Easy measures
// draw the measures of that kind again until they are easy: the generator's
// own draw, kept to its easy triangles, and the kind's odds unchanged.
void DrawExercise(Exercise& e, RandomSource& random, KindSet kinds, Measures measures);

// Whole numbers that are the same on every machine and with every standard
// library: SplitMix64, and a bounded draw of our own that rejects the top
// values rather than bend the odds (std's distributions differ between
// libraries).
class PortableRandom : public RandomSource {
public:
    explicit PortableRandom(std::uint64_t seed) : seed_(seed), state_(seed) {}

    // A series starts from its code, not from the clock: seeding again only
    // starts it over.
    void SeedFromClock() override { state_ = seed_; }
    int Draw(int bound) override;
    std::uint64_t Next();

private:
    std::uint64_t seed_;
    std::uint64_t state_;
};

// A series: the kinds and a number, written as a short code a teacher can
// read aloud or copy on the board. The same code gives the same exercises in
// the same order everywhere.
struct Series {
    KindSet kinds = KindSet::All();
    std::uint32_t number = 0;  // below kSeriesNumbers
    // Only easy triangles, or any. A series of easy measures has a
    // seven-character code, where it is option bit 0.
    Measures measures = Measures::Any;

    bool operator==(const Series&) const = default;
};

// The code's characters: no 0, O, 1, I or L, which read alike.
inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
// Every code is data characters then one check character (weights 1, 2, 3
// ... modulo the prime 31), which catches any one character changed and any
// two neighbours swapped. The lengths in use are never one apart (six and
// eight for series, ten for bilans), so a character dropped or added never
// gives a code either.
// Five characters carry the kinds and the number, the sixth is the check.
// Those six characters are full (15 sets of the four kinds times the
// numbers is 31^5 - 1): a series with another kind or easy measures has
// eight, seven that carry number x 256 + options x 64 + kind bits, spread
// over every character, and a check. Option bit 0 says easy measures; bit 1
// is kept for later, and a code with it set is not one.
inline constexpr std::size_t kCodeLength = 6;
inline constexpr std::size_t kLongCodeLength = 8;
inline constexpr std::uint32_t kSeriesNumbers = 1908610;  // 31^5 / 15
inline constexpr unsigned kSeriesOptionBits = 2;

// A code of N data characters and its check for a value below 31^N; and the
// value back, in capitals or not, nothing when a character is not of the
// alphabet or the check fails.
std::string CheckedCode(std::uint64_t value, std::size_t dataLength);
std::optional<std::uint64_t> ValueOfCheckedCode(std::string_view code);

std::string CodeOf(const Series& series);
// Reads a code in capitals or not; nothing when it is not one. The
// seven-character codes of earlier versions are read where no slip of a
// code, one character dropped or added, reaches them.
std::optional<Series> SeriesOfCode(std::string_view code);

// A series of the kinds from a free number (the clock's, say).
Series FreshSeries(KindSet kinds, std::uint64_t anyNumber);
// Copy k (0 first) of a sheet started on the series: copy 0 is the series
// itself, the others follow from it, of the same kinds.
Series CopySeries(const Series& first, int copy);

// The number a series' random source starts from, its own among all series.
std::uint64_t SeriesKey(const Series& series);

// The random source that plays the series, and its first exercises.
PortableRandom RandomOf(const Series& series);
std::vector<Exercise> ExercisesOf(const Series& series, int count);

// Folds a teacher's word for comparison: capitals to small letters, é, è
// and à to e and a.
std::string FoldedWord(std::string_view word);

// The teacher's words for the kinds, in --types: "quelconque", "rectangle",
// "isocele-base", "isocele-sommet", "equilateral", "nature" (accents
// optional, any case).
std::string_view KindWord(Kind kind);
std::optional<Kind> KindOfWord(std::string_view word);
// A comma-separated list of words; nothing when a word is unknown or the
// list is empty. `wrong` receives the first unknown word.
std::optional<KindSet> KindsOfList(std::string_view list, std::string* wrong = nullptr);

// The teacher's words for the measures, in --mesures: "toutes", "faciles"
// (any case).
std::string_view MeasuresWord(Measures measures);
std::optional<Measures> MeasuresOfWord(std::string_view word);

}  // namespace tribulo
