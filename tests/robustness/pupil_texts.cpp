/*
 * Builds test input for a pupil's answer boxes. RightTexts gathers correct answers from an
 * Exercise's names, measures and degree texts, adds every calculation that Calculations writes out
 * for both reasoning modes, and appends the property sentences. NearMiss applies one randomly
 * chosen slip to such a text. OddText and BigText build strings from a shared table of unusual
 * UTF-8 pieces. All randomness comes from the caller's mt19937_64, so a fixed seed gives the same
 * texts again.
 */
#include "robustness/pupil_texts.h"

#include "screen/layout.h"
#include "support/utf8.h"

namespace tribulo::testing {
namespace {

// In UTF-8 the degree sign takes two bytes, so the find, replace and erase calls below use
// kDeg.size() and never 1.
const std::string kDeg = "°";

// Both bounds are inclusive, and lo must not exceed hi.
int Uniform(std::mt19937_64& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

template <class T>
const T& Pick(const std::vector<T>& v, std::mt19937_64& rng) {
    return v[static_cast<std::size_t>(Uniform(rng, 0, static_cast<int>(v.size()) - 1))];
}

// Characters and pieces a pupil's keyboard, clipboard or input method can bring.
const std::vector<std::string>& OddPieces() {
    // Built once on the first call and then shared by NearMiss, OddText and BigText.
    static const std::vector<std::string> pieces = {
        "°", "º", "˚", "ᵒ", "o", "0", " ", "\u00a0", "\u202f", "\t", "\n", "\r", "\x01", "\x7f",
        "\x1b", "é", "è", "à", "ç", "É", "œ", "ß", "×", "÷", "−", "–", "＋", "（", "）", "１８０",
        "e\u0301", "\u200b", "\u200d", "\ufeff", "\u202e", "\u2066", "😀", "🙂", "👍🏽", "🇫🇷",
        "𝔸𝔹ℂ", "שלום", "مرحبا", "中文", "ａｂｃ", "\U0010FFFD", "\uE000", "\\", "%s", "%n",
        "'", "\"", "<b>x</b>", "&amp;", "ABC", "abc", "180", "(", ")", "x2", "/2", ":2", "*", "=",
    };
    return pieces;
}

}  // namespace

std::vector<std::string> PupilTexts::Calculations(const Exercise& e, Reasoning reasoningMode) {
    const std::string& a = e.measureText1;
    const std::string& b = e.measureText2;
    // The right-triangle mode ignores the kind and complements a to 90. For a = "35" it returns
    // "90-35" and "90°-35°".
    if (reasoningMode == Reasoning::RightTriangle) return {"90-" + a, "90°-" + a + kDeg};
    switch (e.kind) {
        case Kind::Equilateral:
            return {"180/3", "180:3", "180°/3", "180°:3"};
        // The apex measure is taken from 180 and the rest halved. For a = "40" the first text is
        // "(180-40)/2".
        case Kind::IsoscelesApexGiven:
            return {"(180-" + a + ")/2", "(180-" + a + "):2", "(180°-" + a + "°)/2",
                    "(180°-" + a + "°):2"};
        // The known base angle counts twice, so a appears twice or as a doubling. The forms are
        // "x2", "2x", "2*" and the bare "2", which gives "180-235" for a = "35".
        case Kind::IsoscelesBaseGiven:
            return {"180-(" + a + "+" + a + ")", "180°-(" + a + "°+" + a + "°)", "180-" + a + "-" + a,
                    "180°-" + a + "°-" + a + "°", "180-" + a + "x2", "180-2x" + a, "180-2" + a,
                    "180-2*" + a, "180°-" + a + "°x2", "180°-2x" + a + "°", "180°-2" + a + "°",
                    "180°-2*" + a + "°"};
        // Any other kind has two known measures, and each form is written in both orders.
        default:
            return {"180-(" + a + "+" + b + ")", "180-(" + b + "+" + a + ")",
                    "180°-(" + a + "°+" + b + "°)", "180°-(" + b + "°+" + a + "°)",
                    "180-" + a + "-" + b, "180-" + b + "-" + a, "180°-" + a + "°-" + b + "°",
                    "180°-" + b + "°-" + a + "°"};
    }
}

std::vector<std::string> PupilTexts::RightTexts(const Exercise& e) const {
    std::vector<std::string> texts = {"180", "180°", "90", "90°"};
    // An exercise of kind None gets only the four constants.
    if (e.kind == Kind::None) return texts;
    for (const std::string* name : {&e.angleName1, &e.angleName2, &e.angleName3}) {
        texts.push_back(*name);
        // Each name is also added reversed byte by byte, so "ABC" also gives "CBA".
        texts.emplace_back(name->rbegin(), name->rend());
    }
    for (const std::string* m : {&e.measureText1, &e.measureText2, &e.measureText3, &e.degreeText1,
                                 &e.degreeText2, &e.degreeText3}) {
        texts.push_back(*m);
    }
    // The third measure with a space before the degree sign.
    texts.push_back(e.measureText3 + " °");
    // Calculations for both modes are added, whichever mode the exercise uses.
    for (Reasoning mode : {Reasoning::AngleSum, Reasoning::RightTriangle}) {
        for (std::string& c : Calculations(e, mode)) texts.push_back(std::move(c));
    }
    for (std::string_view sentence : kPropertySentences) texts.emplace_back(sentence);
    return texts;
}

std::string PupilTexts::NearMiss(const std::string& right, std::mt19937_64& rng) const {
    std::string t = right;
    // Positions run from 0 to size inclusive, so an insertion can also append.
    const auto at = [&] { return static_cast<std::size_t>(Uniform(rng, 0, static_cast<int>(t.size()))); };
    // Draws eleven slips, 0 to 10, and value 10 falls to the default.
    switch (Uniform(rng, 0, 10)) {
        case 0: return t + " ";
        case 1: return " " + t;
        case 2:
            for (char& c : t) {
                // Only ASCII capitals are lowered; "É" and other non-ASCII capitals stay as they
                // are.
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            }
            return t;
        case 3: {  // a look-alike of the degree sign
            const std::size_t p = t.find(kDeg);
            const std::string like = Pick(std::vector<std::string>{"º", "˚", "o", " °", "ᵒ", "0"}, rng);
            // Only the first degree sign is replaced. With none present, the look-alike is
            // appended.
            return p == std::string::npos ? t + like : t.replace(p, kDeg.size(), like);
        }
        case 4: {
            const std::size_t p = t.find('x');
            // The first 'x' becomes "×" or "X"; with no 'x', "x2" is appended.
            return p == std::string::npos ? t + "x2" : t.replace(p, 1, Uniform(rng, 0, 1) ? "×" : "X");
        }
        case 5: {  // the last character, not just its last byte
            std::vector<std::string> chars = Utf8Characters(t);
            // On empty text nothing is removed, and an empty string is returned.
            if (!chars.empty()) chars.pop_back();
            t.clear();
            for (const std::string& c : chars) t += c;
            return t;
        }
        case 6: {
            const std::size_t p = at();
            return t.insert(p, Pick(OddPieces(), rng));
        }
        case 7:
            if (t.size() >= 2) {
                // p stays between 0 and size-2, so p + 1 is always a valid index.
                const std::size_t p = static_cast<std::size_t>(Uniform(rng, 0, static_cast<int>(t.size()) - 2));
                std::swap(t[p], t[p + 1]);  // may split a UTF-8 sequence: hostile too
            }
            return t;
        // Appends a made-up result from "=0" to "=180".
        case 8: return t + "=" + std::to_string(Uniform(rng, 0, 180));
        case 9:  // every degree sign forgotten
            // The search restarts from the start after each erase, until no degree sign is left.
            for (std::size_t p; (p = t.find(kDeg)) != std::string::npos;) t.erase(p, kDeg.size());
            return t;
        // Slip 10 throws the text away for a random number from 0 to 200, with or without a degree
        // sign.
        default: return std::to_string(Uniform(rng, 0, 200)) + (Uniform(rng, 0, 1) ? kDeg : "");
    }
}

std::string PupilTexts::OddText(std::mt19937_64& rng) const {
    std::string t;
    // Between one and six pieces, so the text is never empty.
    const int pieces = Uniform(rng, 1, 6);
    for (int i = 0; i < pieces; ++i) t += Pick(OddPieces(), rng);
    return t;
}

std::string PupilTexts::BigText(int bytes, std::mt19937_64& rng) const {
    std::string t;
    // The size is checked before each append, so the result can pass bytes by up to one piece less
    // a byte. A bytes value of zero or less gives an empty string.
    t.reserve(static_cast<std::size_t>(bytes) + 64);
    // Long runs of one piece, as a stuck key or a pasted document gives.
    while (static_cast<int>(t.size()) < bytes) {
        const std::string& piece = Pick(OddPieces(), rng);
        // Each run repeats one piece 1 to 4096 times, stopping early once bytes is reached.
        const int repeat = Uniform(rng, 1, 4096);
        for (int i = 0; i < repeat && static_cast<int>(t.size()) < bytes; ++i) t += piece;
    }
    return t;
}

}  // namespace tribulo::testing
