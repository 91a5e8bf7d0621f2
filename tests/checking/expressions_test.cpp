/*
 * Checks three recognisers of written calculations (third angle of a triangle, apex from a base
 * angle, base angle from an apex) against hand-written tables of the texts each must accept. Each
 * Case fixes an exercise's measure texts, a recogniser and its accepted forms. Accepts builds an
 * Exercise from a Case and calls the chosen recogniser. The parameterised suite checks that every
 * listed form is accepted, and that the empty text, every one-keystroke variant not itself listed
 * and the other cases' forms are refused. A second suite lists single look-alike texts, each tied
 * to a Case, that must be refused.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "checking/expressions.h"
#include "exercise/exercise.h"
#include "support/utf8.h"

namespace tribulo {
namespace {

// Selects which recognition function Accepts calls for a Case.
enum class Recogniser { ThirdAngle, Apex, BaseAngle };

// One exercise's measure texts, one recogniser, and every text it must accept,
// written out by hand.
struct Case {
    // Used as the gtest parameter name and printed by PrintTo, so each must be unique and made
    // only of letters, digits and underscores.
    const char* name;
    Recogniser recogniser;
    std::string measureText1;
    // Left empty for the Apex and BaseAngle cases, which take a single measure.
    std::string measureText2;
    // Written out in full, including both orders of the measures and the forms with a degree sign
    // after every number; the one-keystroke test treats this list as the complete set of accepted
    // texts near each form.
    std::vector<std::string> accepted;
};
// gtest calls this to print a parameter, so failure reports show the case name.
void PrintTo(const Case& row, std::ostream* os) { *os << row.name; }

// Builds a fresh Exercise on each call, so no state carries from one text to the next, and returns
// the chosen recogniser's verdict on text.
bool Accepts(const Case& c, const std::string& text) {
    Exercise e;
    e.measureText1 = c.measureText1;
    e.measureText2 = c.measureText2;
    // Texts the recognisers must not look at.
    e.measureText3 = "1";
    // The chained assignment gives all three degree texts the same filler, matching measureText3
    // above but with the sign.
    e.degreeText1 = e.degreeText2 = e.degreeText3 = "1°";
    switch (c.recogniser) {
        case Recogniser::ThirdAngle: return IsThirdAngleExpression(e, text);
        case Recogniser::Apex: return IsApexExpression(e, text);
        case Recogniser::BaseAngle: return IsBaseAngleExpression(e, text);
    }
    // Reached only when the recogniser holds a value outside the three enumerators; such a case
    // accepts nothing.
    return false;
}

// Third-angle forms come in eight: the two orders of the measures, with or without a degree sign
// after every number, and the sum either bracketed or written as two subtractions (2 × 2 × 2 = 8).
const Case kThird47and68{"thirdAngle47and68", Recogniser::ThirdAngle, "47", "68",
                         {"180-(47+68)", "180-(68+47)", "180°-(47°+68°)", "180°-(68°+47°)",
                          "180-47-68", "180-68-47", "180°-47°-68°", "180°-68°-47°"}};
const Case kThirdRightAngle{"thirdAngleWithTheRightAngle", Recogniser::ThirdAngle, "35", "90",
                            {"180-(35+90)", "180-(90+35)", "180°-(35°+90°)", "180°-(90°+35°)",
                             "180-35-90", "180-90-35", "180°-35°-90°", "180°-90°-35°"}};
// With equal measures, swapping them yields the same text, so the eight forms collapse to four.
const Case kThirdEqualMeasures{"thirdAngleWithEqualMeasures", Recogniser::ThirdAngle, "35", "35",
                               {"180-(35+35)", "180°-(35°+35°)", "180-35-35", "180°-35°-35°"}};
// Mixes a one-digit and a three-digit measure, so the measures differ in length.
const Case kThirdOneAndThreeDigits{"thirdAngle7and123", Recogniser::ThirdAngle, "7", "123",
                                   {"180-(7+123)", "180-(123+7)", "180°-(7°+123°)",
                                    "180°-(123°+7°)", "180-7-123", "180-123-7", "180°-7°-123°",
                                    "180°-123°-7°"}};
// Doubling forms: the measure times 2 with x, 2 times the measure with x or *, and 2 written
// straight before the measure with no sign, each with or without degree signs; * appears only
// before the measure.
const Case kApex35{"apexFromBase35", Recogniser::Apex, "35", "",
                   {"180-35x2", "180-2x35", "180-235", "180-2*35", "180°-35°x2", "180°-2x35°",
                    "180°-235°", "180°-2*35°"}};
// With a one-digit measure the unsigned doubling reads 180-27 and the signed ones 180-7x2 and
// 180-2x7.
const Case kApex7{"apexFromBase7", Recogniser::Apex, "7", "",
                  {"180-7x2", "180-2x7", "180-27", "180-2*7", "180°-7°x2", "180°-2x7°", "180°-27°",
                   "180°-2*7°"}};
// Halving forms: the bracketed difference over 2 with / or :, with degree signs on 180 and the
// apex together or on neither; the 2 never takes one.
const Case kBase110{"baseFromApex110", Recogniser::BaseAngle, "110", "",
                    {"(180-110)/2", "(180-110):2", "(180°-110°)/2", "(180°-110°):2"}};
const Case kBase40{"baseFromApex40", Recogniser::BaseAngle, "40", "",
                   {"(180-40)/2", "(180-40):2", "(180°-40°)/2", "(180°-40°):2"}};
// A one-digit apex, paired below with the refusal of 180-08 written with a leading zero.
const Case kBase8{"baseFromApex8", Recogniser::BaseAngle, "8", "",
                  {"(180-8)/2", "(180-8):2", "(180°-8°)/2", "(180°-8°):2"}};

// Names each instantiated test after its Case.
std::string CaseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

// Rebuilds a text from the characters Utf8Characters split it into.
std::string Join(const std::vector<std::string>& chars) {
    std::string text;
    for (const std::string& c : chars) text += c;
    return text;
}

// Every text one keystroke away from the given one: a character dropped,
// inserted, replaced, or two neighbours swapped. The inserted characters are
// the signs a pupil might type, and their look-alikes.
std::set<std::string> OneEditAway(const std::string& text) {
    // The 28 entries include look-alikes such as capital X, ×, *, ÷, the ordinal indicator º
    // beside °, the minus sign − beside the hyphen, and the space; each is inserted or substituted
    // as one whole character.
    static const std::vector<std::string> kTyped = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "+", "(", ")", "x", "X", "×",
        "*", "/", ":", "÷", "°", "º", " ", "=", "−", ".", ","};
    // Editing whole characters rather than bytes keeps multi-byte signs such as ° and × intact, so
    // no variant holds a broken character.
    const std::vector<std::string> chars = testing::Utf8Characters(text);
    // The set drops duplicates: replacing a character by itself or swapping two equal neighbours
    // gives the text back unchanged, so the original, whose characters are all in kTyped, is
    // itself among the variants.
    std::set<std::string> variants;
    // i runs to chars.size() inclusive so insertion can append at the end, while replacement,
    // deletion and swapping need i inside the text. For the nine characters of 180-47-68 this
    // makes 10×28 insertions, 9×28 replacements, 9 deletions and 8 swaps, 549 texts before
    // duplicates drop.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        for (const std::string& t : kTyped) {
            std::vector<std::string> v = chars;
            v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), t);
            variants.insert(Join(v));
            if (i < chars.size()) {
                // Starts again from the unedited characters, since v still holds the insertion.
                v = chars;
                v[i] = t;
                variants.insert(Join(v));
            }
        }
        if (i < chars.size()) {
            std::vector<std::string> v = chars;
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            variants.insert(Join(v));
        }
        if (i + 1 < chars.size()) {
            std::vector<std::string> v = chars;
            std::swap(v[i], v[i + 1]);
            variants.insert(Join(v));
        }
    }
    return variants;
}

// Runs each test below once per Case listed in the instantiation.
class ExpressionTest : public ::testing::TestWithParam<Case> {};

TEST_P(ExpressionTest, acceptsEveryListedForm) {
    const Case& c = GetParam();
    // EXPECT keeps going after a failure, so every refused form is reported by its text.
    for (const std::string& text : c.accepted) EXPECT_TRUE(Accepts(c, text)) << text;
}

// Holds for every recogniser, whatever the exercise's measures.
TEST_P(ExpressionTest, refusesTheEmptyText) { EXPECT_FALSE(Accepts(GetParam(), "")); }

// Around each accepted form, a text is accepted exactly when it is itself one
// of the listed forms (dropping the "x" of 180-2x35 gives 180-235, which is).
TEST_P(ExpressionTest, acceptsNoTextOneKeystrokeAwayUnlessListed) {
    const Case& c = GetParam();
    // A set turns each variant's membership check into a lookup.
    const std::set<std::string> listed(c.accepted.begin(), c.accepted.end());
    for (const std::string& text : c.accepted) {
        for (const std::string& variant : OneEditAway(text)) {
            // The equality checks both directions: a listed variant must be accepted and an
            // unlisted one refused. ASSERT stops at the first mismatch, since one faulty rule can
            // misjudge many variants.
            ASSERT_EQ(Accepts(c, variant), listed.count(variant) == 1)
                << "\"" << variant << "\" (from \"" << text << "\")";
        }
    }
}

// The forms of the other computations are not this one's.
TEST_P(ExpressionTest, refusesTheFormsOfTheOtherRecognisers) {
    const Case& c = GetParam();
    const std::set<std::string> listed(c.accepted.begin(), c.accepted.end());
    // Kept by hand in step with the instantiation below. It includes the case itself, whose own
    // forms the listed check skips, and same-recogniser cases with other measures, so 180-2x7 must
    // be refused for the apex from 35.
    for (const Case* other : {&kThird47and68, &kThirdRightAngle, &kThirdEqualMeasures,
                              &kThirdOneAndThreeDigits, &kApex35, &kApex7, &kBase110, &kBase40,
                              &kBase8}) {
        for (const std::string& text : other->accepted) {
            // A text listed for this case too must be accepted, so it is left out of the refusal
            // check.
            if (listed.count(text) == 0) {
                EXPECT_FALSE(Accepts(c, text)) << text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Recognisers, ExpressionTest,
                         ::testing::Values(kThird47and68, kThirdRightAngle, kThirdEqualMeasures,
                                           kThirdOneAndThreeDigits, kApex35, kApex7, kBase110,
                                           kBase40, kBase8),
                         CaseName);

// Look-alikes a pupil is likely to type, each refused.
struct Refusal {
    const char* name;
    // Points at one of the namespace-scope Case constants, which outlive every test; besides its
    // name, only its measure texts and recogniser are used, not its accepted list.
    const Case* exercise;
    std::string text;
};
void PrintTo(const Refusal& row, std::ostream* os) { *os << row.name; }

class ExpressionRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ExpressionRefusal, refuses) {
    // Each row checks a single text, so a failure names exactly the look-alike that was accepted.
    EXPECT_FALSE(Accepts(*GetParam().exercise, GetParam().text)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Recognisers, ExpressionRefusal,
    ::testing::Values(
        // 180 minus the two given angles, 47 and 68.
        Refusal{"spacesAroundTheSigns", &kThird47and68, "180 - (47 + 68)"},
        Refusal{"spaceBeforeADegreeSign", &kThird47and68, "180 °-(47 °+68 °)"},
        Refusal{"trailingSpace", &kThird47and68, "180-47-68 "},
        Refusal{"degreeSignsInsideOnly", &kThird47and68, "180-(47°+68°)"},
        Refusal{"degreeSignOn180Only", &kThird47and68, "180°-(47+68)"},
        Refusal{"degreeSignAfterTheBracket", &kThird47and68, "180-(47+68)°"},
        Refusal{"degreeSignMissingOnTheLast", &kThird47and68, "180°-47°-68"},
        Refusal{"ordinalIndicatorForDegreeSign", &kThird47and68, "180º-47º-68º"},
        Refusal{"oneOrdinalIndicator", &kThird47and68, "180°-(47º+68°)"},
        Refusal{"withItsValue", &kThird47and68, "180-(47+68)=65"},
        Refusal{"sumComputed", &kThird47and68, "180-115"},
        Refusal{"sumComputedWithDegrees", &kThird47and68, "180°-115°"},
        Refusal{"finalValue", &kThird47and68, "65"},
        Refusal{"finalValueWithDegree", &kThird47and68, "65°"},
        Refusal{"closingBracketMissing", &kThird47and68, "180-(47+68"},
        Refusal{"bracketsDoubled", &kThird47and68, "180-((47+68))"},
        Refusal{"bracketAroundTheFirstSubtraction", &kThird47and68, "(180-47)-68"},
        Refusal{"bracketsMissing", &kThird47and68, "180-47+68"},
        Refusal{"minusSignCharacter", &kThird47and68, "180−47−68"},
        Refusal{"sumWrittenFirst", &kThird47and68, "(47+68)-180"},
        Refusal{"otherMeasure", &kThird47and68, "180-(47+67)"},
        Refusal{"rightTriangleForm", &kThirdRightAngle, "90-35"},
        Refusal{"rightAngleComputed", &kThirdRightAngle, "180-125"},
        Refusal{"rightAngleWithDegreeOnce", &kThirdRightAngle, "180-90-35°"},
        Refusal{"equalMeasuresAsADoubling", &kThirdEqualMeasures, "180-35x2"},
        Refusal{"leadingZero", &kThirdOneAndThreeDigits, "180-07-123"},
        // 180 minus twice the base angle 35.
        Refusal{"starAfterTheMeasure", &kApex35, "180-35*2"},
        Refusal{"capitalXAfter", &kApex35, "180-35X2"},
        Refusal{"capitalXBefore", &kApex35, "180-2X35"},
        Refusal{"multiplicationSign", &kApex35, "180-2×35"},
        Refusal{"spacedMultiplication", &kApex35, "180-2 x 35"},
        Refusal{"spaceBeforeX2", &kApex35, "180-35 x2"},
        Refusal{"doublingInBrackets", &kApex35, "180-(35x2)"},
        Refusal{"measureInBrackets", &kApex35, "180-2x(35)"},
        Refusal{"doublingComputed", &kApex35, "180-70"},
        Refusal{"doublingComputedWithDegrees", &kApex35, "180°-70°"},
        Refusal{"apexValue", &kApex35, "110"},
        Refusal{"apexValueWithDegree", &kApex35, "110°"},
        Refusal{"degreeSignOnTheMultiplier", &kApex35, "180°-35°x2°"},
        Refusal{"degreeSignOnBothFactors", &kApex35, "180°-2°x35°"},
        Refusal{"degreeSignOnTheMeasureOnly", &kApex35, "180-35°x2"},
        Refusal{"degreeSignOn180Only", &kApex35, "180°-35x2"},
        Refusal{"degreeSignMissingAfterTheMeasure", &kApex35, "180°-2x35"},
        Refusal{"ordinalIndicator", &kApex35, "180º-2x35º"},
        Refusal{"twoSubtractions", &kApex35, "180-35-35"},
        Refusal{"doublingWrittenTwice", &kApex35, "180-2x35x2"},
        Refusal{"oneDigitDoublingComputed", &kApex7, "180-14"},
        Refusal{"oneDigitFinalValue", &kApex7, "166"},
        Refusal{"oneDigitLeadingZero", &kApex7, "180-2x07"},
        // Half of 180 minus the apex 110.
        Refusal{"bracketsMissing", &kBase110, "180-110/2"},
        Refusal{"divisionSign", &kBase110, "(180-110)÷2"},
        Refusal{"degreeSignOnTheHalf", &kBase110, "(180-110)/2°"},
        Refusal{"degreeSignOn180Only", &kBase110, "(180°-110)/2"},
        Refusal{"degreeSignOnTheApexOnly", &kBase110, "(180-110°)/2"},
        Refusal{"degreeSignOnTheDivisorToo", &kBase110, "(180°-110°)/2°"},
        Refusal{"ordinalIndicator", &kBase110, "(180º-110º)/2"},
        Refusal{"spaces", &kBase110, "(180 - 110) / 2"},
        Refusal{"colonWithoutBrackets", &kBase110, "180-110:2"},
        Refusal{"bracketsDoubled", &kBase110, "((180-110))/2"},
        Refusal{"bracketClosedTwice", &kBase110, "(180-110)/2)"},
        Refusal{"differenceComputed", &kBase110, "70/2"},
        Refusal{"differenceComputedInBrackets", &kBase110, "(70)/2"},
        Refusal{"finalValue", &kBase110, "35"},
        Refusal{"finalValueWithDegree", &kBase110, "35°"},
        Refusal{"halfWrittenAsAProduct", &kBase110, "(180-110)x0.5"},
        Refusal{"xInsteadOfDivision", &kBase110, "(180-110)x2"},
        Refusal{"oneDigitApexLeadingZero", &kBase8, "(180-08)/2"},
        Refusal{"oneDigitFinalValue", &kBase8, "86"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        // Refusal names repeat across exercises (bracketsMissing, finalValue, ordinalIndicator,
        // degreeSignOn180Only), so the exercise name is prefixed to keep every gtest name unique,
        // e.g. baseFromApex110_bracketsMissing.
        return std::string(info.param.exercise->name) + "_" + info.param.name;
    });

}  // namespace
}  // namespace tribulo
