#include "exercise/series.h"

#include <algorithm>
#include <array>

namespace tribulo {
namespace {

constexpr std::uint32_t kBase = static_cast<std::uint32_t>(kCodeAlphabet.size());  // 31
constexpr std::size_t kDataLength = kCodeLength - 1;
constexpr std::size_t kLongDataLength = kLongCodeLength - 1;
constexpr std::uint32_t kKindSets = 15;
// A long code's value: the number times kLongField, the options above the kind bits.
constexpr unsigned kKindBits = 6;
constexpr std::uint32_t kLongField = 1u << (kKindBits + kSeriesOptionBits);
constexpr std::uint64_t kLongValues = 27512614111ULL;  // 31^7
static_assert(std::uint64_t{kSeriesNumbers} * kLongField <= kLongValues, "seven characters hold every long code");
// Past every six-character value, so a long code's seed is never a short one's.
constexpr std::uint64_t kLongSeedOffset = 28629151;  // 31^5
// Steps between the numbers of a sheet's copies; prime to kSeriesNumbers, so
// no two copies of a sheet share a series.
constexpr std::uint32_t kCopyStep = 1000003;
// Keeps the generator's seed apart from the small code values.
constexpr std::uint64_t kSeedSalt = 0x54726962756c6f31ULL;

// A long code's value times kSpread modulo 31^7 is what its characters
// carry: the values in use fill every character, not only the last six,
// and a code mistyped twice with its check still right says no series in
// most cases (one value in 56 is one). kSpread is prime to 31.
constexpr std::uint64_t kSpread = 387420489;  // 3^18
constexpr std::uint64_t InverseModulo(std::uint64_t a, std::uint64_t m) {
    std::int64_t r0 = static_cast<std::int64_t>(m), r1 = static_cast<std::int64_t>(a);
    std::int64_t t0 = 0, t1 = 1;
    while (r1 != 0) {
        const std::int64_t q = r0 / r1;
        std::int64_t next = r0 - q * r1;
        r0 = r1;
        r1 = next;
        next = t0 - q * t1;
        t0 = t1;
        t1 = next;
    }
    return static_cast<std::uint64_t>(t0 < 0 ? t0 + static_cast<std::int64_t>(m) : t0);
}
constexpr std::uint64_t kUnspread = InverseModulo(kSpread, kLongValues);
std::uint64_t TimesModulo(std::uint64_t a, std::uint64_t b) {
    return static_cast<std::uint64_t>(static_cast<unsigned __int128>(a) * b % kLongValues);
}
static_assert(static_cast<unsigned __int128>(kSpread) * kUnspread % kLongValues == 1);

// Option bit 0 of a long code: easy measures.
constexpr std::uint32_t kEasyOption = 1;
std::uint32_t OptionsOf(const Series& s) { return s.measures == Measures::Easy ? kEasyOption : 0; }

// The series a six-character code says: kinds among the four, any measures.
bool HasShortCode(const Series& s) { return (s.kinds.Bits() & ~0b1111u) == 0 && OptionsOf(s) == 0; }

std::uint32_t CodeValue(const Series& s) { return s.number * kKindSets + (s.kinds.Bits() - 1); }
std::uint32_t LongCodeValue(const Series& s) {
    return s.number * kLongField + (OptionsOf(s) << kKindBits) + s.kinds.Bits();
}

int DigitOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::size_t at = kCodeAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The series of a short code's value; nothing past the last number.
std::optional<Series> ShortSeries(std::uint64_t value) {
    const std::uint64_t number = value / kKindSets;
    if (number >= kSeriesNumbers) return std::nullopt;
    return Series{KindSet::FromBits(static_cast<unsigned>(value % kKindSets) + 1), static_cast<std::uint32_t>(number),
                  Measures::Any};
}

// The series of a long code's value (number x 256 + options x 64 + kinds);
// nothing when it says no series, or one that six characters say.
std::optional<Series> LongSeries(std::uint64_t value) {
    const std::uint64_t number = value / kLongField;
    const auto field = static_cast<std::uint32_t>(value % kLongField);
    const std::uint32_t options = field >> kKindBits;
    if (number >= kSeriesNumbers || (options & ~kEasyOption) != 0) return std::nullopt;
    const Series series{KindSet::FromBits(field & KindSet::kEveryBits), static_cast<std::uint32_t>(number),
                        (options & kEasyOption) != 0 ? Measures::Easy : Measures::Any};
    // One code for each series: what six characters say is never said in more.
    if (series.kinds.Empty() || HasShortCode(series)) return std::nullopt;
    return series;
}

// A series code of six or eight characters, as this version writes them.
std::optional<Series> SeriesOfCurrentCode(std::string_view code) {
    if (code.size() != kCodeLength && code.size() != kLongCodeLength) return std::nullopt;
    const std::optional<std::uint64_t> value = ValueOfCheckedCode(code);
    if (!value) return std::nullopt;
    if (code.size() == kCodeLength) return ShortSeries(*value);
    return LongSeries(TimesModulo(*value, kUnspread));
}

// Earlier versions wrote long codes in seven characters: the value's six
// digits, then the check. One is still read where no slip reaches it: none
// of its characters dropped gives a six-character code, and none added
// gives an eight-character one; then a slip of any code never lands on it,
// nor one of it on another code (its own check catches the rest).
std::optional<Series> SeriesOfEarlierCode(std::string_view code) {
    const std::optional<std::uint64_t> value = ValueOfCheckedCode(code);
    if (!value) return std::nullopt;
    const std::optional<Series> series = LongSeries(*value);
    if (!series) return std::nullopt;
    for (std::size_t i = 0; i < code.size(); ++i) {
        std::string dropped(code);
        dropped.erase(i, 1);
        if (SeriesOfCurrentCode(dropped)) return std::nullopt;
    }
    for (std::size_t i = 0; i <= code.size(); ++i) {
        for (char c : kCodeAlphabet) {
            std::string added(code);
            added.insert(i, 1, c);
            if (SeriesOfCurrentCode(added)) return std::nullopt;
        }
    }
    return series;
}

}  // namespace

std::string FoldedWord(std::string_view word) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c == '\xC3' && i + 1 < word.size()) {
            const char next = word[i + 1];
            // é, è, É, È
            if (next == '\xA9' || next == '\xA8' || next == '\x89' || next == '\x88') {
                out += 'e';
                ++i;
                continue;
            }
            // à, À
            if (next == '\xA0' || next == '\x80') {
                out += 'a';
                ++i;
                continue;
            }
        }
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

std::vector<Kind> KindSet::Kinds() const {
    std::vector<Kind> kinds;
    for (Kind k : kAllKinds) {
        if (Has(k)) kinds.push_back(k);
    }
    return kinds;
}

namespace {

// The whole set draws the kind with Draw(4), as DrawMeasures does.
Kind DrawKind(RandomSource& random, KindSet kinds) {
    if (kinds.IsAll() || kinds.Empty()) return static_cast<Kind>(random.Draw(4) + 1);
    const std::vector<Kind> allowed = kinds.Kinds();
    return allowed[static_cast<std::size_t>(random.Draw(static_cast<int>(allowed.size())))];
}

}  // namespace

void DrawMeasures(Exercise& e, RandomSource& random, KindSet kinds) {
    DrawMeasuresOfKind(e, random, DrawKind(random, kinds));
}

bool HasEasyMeasures(const Exercise& e) {
    return std::min({e.measure1, e.measure2, e.measure3}) >= kEasyNarrowest;
}

void DrawExercise(Exercise& e, RandomSource& random, KindSet kinds, Measures measures) {
    DrawLetters(e, random);
    const Kind kind = DrawKind(random, kinds);
    // Every kind has easy triangles, most of its draws (61 in 80 at
    // least), so this ends after a few draws.
    do {
        DrawMeasuresOfKind(e, random, kind);
    } while (measures == Measures::Easy && !HasEasyMeasures(e));
}

std::uint64_t PortableRandom::Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int PortableRandom::Draw(int bound) {
    if (bound <= 1) return 0;
    const auto n = static_cast<std::uint64_t>(bound);
    // The largest multiple of n that 64 bits hold: values above it would
    // favour the small results, so they are drawn again.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % n + 1) % n;
    std::uint64_t x;
    do {
        x = Next();
    } while (x > limit);
    return static_cast<int>(x % n);
}

std::string CheckedCode(std::uint64_t value, std::size_t dataLength) {
    std::string code(dataLength, kCodeAlphabet[0]);
    std::uint64_t check = 0;
    for (std::size_t i = dataLength; i-- > 0;) {
        const std::uint64_t digit = value % kBase;
        value /= kBase;
        code[i] = kCodeAlphabet[digit];
        check += (i + 1) * digit;
    }
    return code + kCodeAlphabet[check % kBase];
}

std::optional<std::uint64_t> ValueOfCheckedCode(std::string_view code) {
    // At most 12 data characters: 31^12 < 2^60.
    if (code.size() < 2 || code.size() > 13) return std::nullopt;
    std::uint64_t value = 0, check = 0;
    for (std::size_t i = 0; i + 1 < code.size(); ++i) {
        const int digit = DigitOf(code[i]);
        if (digit < 0) return std::nullopt;
        value = value * kBase + static_cast<std::uint64_t>(digit);
        check += (i + 1) * static_cast<std::uint64_t>(digit);
    }
    if (DigitOf(code.back()) != static_cast<int>(check % kBase)) return std::nullopt;
    return value;
}

std::string CodeOf(const Series& series) {
    if (HasShortCode(series)) return CheckedCode(CodeValue(series), kDataLength);
    return CheckedCode(TimesModulo(LongCodeValue(series), kSpread), kLongDataLength);
}

std::optional<Series> SeriesOfCode(std::string_view code) {
    if (code.size() == kCodeLength + 1) return SeriesOfEarlierCode(code);
    return SeriesOfCurrentCode(code);
}

Series FreshSeries(KindSet kinds, std::uint64_t anyNumber) {
    return {kinds.Empty() ? KindSet::All() : kinds,
            static_cast<std::uint32_t>(anyNumber % kSeriesNumbers)};
}

Series CopySeries(const Series& first, int copy) {
    const std::uint64_t step = static_cast<std::uint64_t>(copy) * kCopyStep;
    return {first.kinds, static_cast<std::uint32_t>((first.number + step) % kSeriesNumbers), first.measures};
}

std::uint64_t SeriesKey(const Series& series) {
    return HasShortCode(series) ? CodeValue(series) : kLongSeedOffset + LongCodeValue(series);
}

PortableRandom RandomOf(const Series& series) { return PortableRandom(SeriesKey(series) ^ kSeedSalt); }

std::vector<Exercise> ExercisesOf(const Series& series, int count) {
    PortableRandom random = RandomOf(series);
    std::vector<Exercise> exercises;
    for (int i = 0; i < count; ++i) {
        Exercise e;
        DrawExercise(e, random, series.kinds, series.measures);
        exercises.push_back(e);
    }
    return exercises;
}

std::string_view KindWord(Kind kind) {
    switch (kind) {
        case Kind::TwoAnglesGiven: return "quelconque";
        case Kind::RightOneAcuteGiven: return "rectangle";
        case Kind::IsoscelesBaseGiven: return "isocele-base";
        case Kind::IsoscelesApexGiven: return "isocele-sommet";
        case Kind::Equilateral: return "equilateral";
        case Kind::Nature: return "nature";
        case Kind::None: break;
    }
    return {};
}

std::optional<Kind> KindOfWord(std::string_view word) {
    const std::string folded = FoldedWord(word);
    for (Kind k : kAllKinds) {
        if (folded == KindWord(k)) return k;
    }
    return std::nullopt;
}

std::optional<KindSet> KindsOfList(std::string_view list, std::string* wrong) {
    KindSet kinds;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string_view word =
            list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const std::optional<Kind> kind = KindOfWord(word);
        if (!kind) {
            if (wrong) *wrong = std::string(word);
            return std::nullopt;
        }
        kinds = kinds.With(*kind);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return kinds;
}

std::string_view MeasuresWord(Measures measures) {
    return measures == Measures::Easy ? "faciles" : "toutes";
}

std::optional<Measures> MeasuresOfWord(std::string_view word) {
    const std::string folded = FoldedWord(word);
    for (Measures m : {Measures::Any, Measures::Easy}) {
        if (folded == MeasuresWord(m)) return m;
    }
    return std::nullopt;
}

}  // namespace tribulo
