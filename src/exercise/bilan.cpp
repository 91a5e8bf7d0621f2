/*
 * Packs a Bilan into one number by mixed radix and writes it as a checked code; BilanOfCode reads
 * it back. From most to least significant, the parts are: the series tag, the solved and
 * without-hint pair as one triangular index, the six kind results in base 3, and the eight help
 * levels in base 5. CheckedCode and ValueOfCheckedCode turn the number into characters and back,
 * and decoding takes the parts off in the reverse order.
 */
#include "exercise/bilan.h"

#include <algorithm>

namespace tribulo {
namespace {

constexpr std::uint64_t kKindResults = 3;
constexpr std::uint64_t kKindFigures = 729;  // 3^6
constexpr std::uint64_t kStepFigures = 390625;  // 5^8
// Solved s and without a hint h (h <= s <= 63), one number: s(s+1)/2 + h.
constexpr std::uint64_t kCountFigures = (kBilanMostSolved + 1) * (kBilanMostSolved + 2) / 2;
constexpr std::uint64_t kTenDigits = 819628286980801ULL;  // 31^10
// Even the largest packed value must fit in ten base-31 characters.
static_assert(kSeriesTags * kCountFigures * kKindFigures * kStepFigures <= kTenDigits, "ten characters hold a bilan");

}  // namespace

std::uint32_t SeriesTagOf(const Series& series) { return static_cast<std::uint32_t>(SeriesKey(series) % kSeriesTags); }

std::string BilanCode(Bilan b) {
    // Clamping keeps the pair inside the triangular index: 70 solved is written as 63, and the
    // without-hint count is never above solved.
    const auto solved = static_cast<std::uint64_t>(std::clamp(b.solved, 0, kBilanMostSolved));
    const auto without = static_cast<std::uint64_t>(std::clamp(b.solvedWithoutHint, 0, static_cast<int>(solved)));
    std::uint64_t kinds = 0, steps = 0;
    // The first kind is the most significant digit: Solved, Met, then NotMet… gives 2·3^5 + 1·3^4
    // + ….
    for (KindResult k : b.kinds) kinds = kinds * kKindResults + static_cast<std::uint64_t>(k);
    for (Help h : b.steps) steps = steps * kHelpLevels + static_cast<std::uint64_t>(h);
    const std::uint64_t value =
        ((b.seriesTag % kSeriesTags * kCountFigures + solved * (solved + 1) / 2 + without) * kKindFigures + kinds) *
            kStepFigures + steps;
    std::string code = CheckedCode(value, kBilanCodeLength - 1);
    // The hyphen goes after six characters: "K7P3QX-M2RD7".
    return code.insert(kBilanFirstGroup, 1, '-');
}

std::optional<Bilan> BilanOfCode(std::string_view code) {
    std::string plain;
    for (char c : code) {
        if (c != '-') plain += c;
        // Stops as soon as the text is too long, so an overlong input is never copied whole.
        if (plain.size() > kBilanCodeLength) return std::nullopt;
    }
    if (plain.size() != kBilanCodeLength) return std::nullopt;
    const std::optional<std::uint64_t> checked = ValueOfCheckedCode(plain);
    if (!checked) return std::nullopt;
    std::uint64_t value = *checked;
    Bilan b;
    // The last step is the least significant digit, so the loop fills the steps from index 7 down
    // to 0.
    for (std::size_t i = kBilanSteps; i-- > 0; value /= kHelpLevels) b.steps[i] = static_cast<Help>(value % kHelpLevels);
    for (std::size_t i = b.kinds.size(); i-- > 0; value /= kKindResults) {
        b.kinds[i] = static_cast<KindResult>(value % kKindResults);
    }
    const std::uint64_t counts = value % kCountFigures;
    value /= kCountFigures;
    // BilanCode can never produce a tag of 1383 or more, so such a value is refused.
    if (value >= kSeriesTags) return std::nullopt;
    b.seriesTag = static_cast<std::uint32_t>(value);
    std::uint64_t solved = 0;
    while ((solved + 1) * (solved + 2) / 2 <= counts) ++solved;
    b.solved = static_cast<int>(solved);
    b.solvedWithoutHint = static_cast<int>(counts - solved * (solved + 1) / 2);
    return b;
}

}  // namespace tribulo
