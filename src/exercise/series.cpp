#include "exercise/series.h"

#include <algorithm>
#include <array>

namespace tribulo {
namespace {

constexpr std::uint32_t kBase = static_cast<std::uint32_t>(kCodeAlphabet.size());  // 31
constexpr std::size_t kDataLength = kCodeLength - 1;
constexpr std::uint32_t kKindSets = 15;
// Steps between the numbers of a sheet's copies; prime to kSeriesNumbers, so
// no two copies of a sheet share a series.
constexpr std::uint32_t kCopyStep = 1000003;
// Keeps the generator's seed apart from the small code values.
constexpr std::uint64_t kSeedSalt = 0x54726962756c6f31ULL;

std::uint32_t CodeValue(const Series& s) { return s.number * kKindSets + (s.kinds.Bits() - 1); }

int DigitOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::size_t at = kCodeAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Weights 1 to 5 modulo the prime 31 catch any one wrong character and any
// two neighbours swapped.
int CheckDigit(const std::array<int, kDataLength>& digits) {
    int sum = 0;
    for (std::size_t i = 0; i < kDataLength; ++i) sum += static_cast<int>(i + 1) * digits[i];
    return sum % static_cast<int>(kBase);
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
    for (Kind k : kKinds) {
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

std::string CodeOf(const Series& series) {
    std::uint32_t value = CodeValue(series);
    std::array<int, kDataLength> digits{};
    for (std::size_t i = kDataLength; i-- > 0;) {
        digits[i] = static_cast<int>(value % kBase);
        value /= kBase;
    }
    std::string code;
    for (int d : digits) code += kCodeAlphabet[static_cast<std::size_t>(d)];
    code += kCodeAlphabet[static_cast<std::size_t>(CheckDigit(digits))];
    if (series.measures == Measures::Easy) code += kEasyMark;
    return code;
}

std::optional<Series> SeriesOfCode(std::string_view code) {
    Measures measures = Measures::Any;
    if (code.size() == kCodeLength + 1 && DigitOf(code.back()) == DigitOf(kEasyMark)) {
        measures = Measures::Easy;
        code.remove_suffix(1);
    }
    if (code.size() != kCodeLength) return std::nullopt;
    std::array<int, kDataLength> digits{};
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < kDataLength; ++i) {
        digits[i] = DigitOf(code[i]);
        if (digits[i] < 0) return std::nullopt;
        value = value * kBase + static_cast<std::uint32_t>(digits[i]);
    }
    if (DigitOf(code[kDataLength]) != CheckDigit(digits)) return std::nullopt;
    const std::uint32_t number = value / kKindSets;
    if (number >= kSeriesNumbers) return std::nullopt;
    return Series{KindSet::FromBits(value % kKindSets + 1), number, measures};
}

Series FreshSeries(KindSet kinds, std::uint64_t anyNumber) {
    return {kinds.Empty() ? KindSet::All() : kinds,
            static_cast<std::uint32_t>(anyNumber % kSeriesNumbers)};
}

Series CopySeries(const Series& first, int copy) {
    const std::uint64_t step = static_cast<std::uint64_t>(copy) * kCopyStep;
    return {first.kinds, static_cast<std::uint32_t>((first.number + step) % kSeriesNumbers), first.measures};
}

PortableRandom RandomOf(const Series& series) { return PortableRandom(CodeValue(series) ^ kSeedSalt); }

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
        case Kind::None: break;
    }
    return {};
}

std::optional<Kind> KindOfWord(std::string_view word) {
    const std::string folded = FoldedWord(word);
    for (Kind k : kKinds) {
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
