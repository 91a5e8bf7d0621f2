/*
 * Builds the text said again on request: the statement, then the series' and bilan's codes spelt
 * one character at a time so that a screen reader reads each one.
 */
#include "session/spoken_again.h"

#include "texts/bilans.h"
#include "texts/fill.h"
#include "texts/speech.h"

namespace tribulo {

// Each hyphen becomes a comma, a pause between groups, and the other characters are parted by
// spaces: "AB-C" gives "A B, C".
std::string Spelt(std::string_view code) {
    std::string out;
    for (char c : code) {
        if (c == '-') {
            out += ',';
            continue;
        }
        if (!out.empty()) out += ' ';
        out += c;
    }
    return out;
}

std::string SpokenAgain(const Exercise& e, std::string_view seriesCode, int exercise, std::string_view bilanCode) {
    std::string said = SpokenStatement(e);
    if (said.empty()) return said;
    // The series part needs both a code and a non-zero exercise number.
    if (!seriesCode.empty() && exercise != 0) {
        said += " " + Fill(speech::kSpokenSeries, {{"code", Spelt(seriesCode)}, {"n", std::to_string(exercise)}});
    }
    if (!bilanCode.empty()) said += " " + Fill(bilans::kSpokenBilan, {{"code", Spelt(bilanCode)}});
    return said;
}

}  // namespace tribulo
