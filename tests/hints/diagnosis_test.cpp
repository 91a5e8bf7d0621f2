// A wrong entry for each fault a diagnosis names: the try is refused by the
// reasoning, and the first hint asked after it points at the box, names the
// fault and quotes the entry as typed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hint_pupil.h"
#include "hints/hint_texts.h"
#include "reasoning/nature_row.h"
#include "support/scripted_random.h"
#include "screen/layout.h"

namespace tribulo {
namespace {

using C = Control;
using testing::HintPupil;

// How the pupil comes to the step before following the hints.
enum class Prelude { None, AngleSum, SideRowOpen, SideRowDone };

// One wrong try to be diagnosed: the exercise is drawn from kind, drawn and drawn2, prelude and
// step bring the pupil to the step, and typed, zones and pick make the try. The first finding must
// carry box and fault, and the first hint asked after the try must contain mention.
struct Wrong {
    // Used as the test's name by the INSTANTIATE_TEST_SUITE_P lambda and by PrintTo. It must
    // therefore be unique in the table and hold only letters, digits and underscores.
    const char* name;
    Kind kind;
    // Passed as it stands to NewExercise. For the apex kind it is the asked base angle: with 30,
    // the apex is 180 - 2 × 30 = 120, and with 46 it is 88, the number
    // givenApexMissingFromTheMeasures expects.
    int drawn;
    // Rows whose kind draws a single measure put 0 here, and the equilateral rows put 0 in both
    // measures.
    int drawn2;
    // Read only at the start of the test body, before AdvanceTo. SideRowOpen and SideRowDone both
    // pick the isosceles sentence, and SideRowDone then also follows the third-level hint.
    Prelude prelude;
    // The step AdvanceTo must reach, whose button is pressed when pick is empty, and at which the
    // tutor must still stand after the refused try.
    Step step;
    // Typed box by box in this order. An empty text types into an empty box, as in
    // equalityWithAnEmptyBox. Any quote in the finding must be a substring of one of these texts,
    // so rows with no typing must get an empty quote.
    std::vector<std::pair<Control, std::string>> typed;
    std::vector<Control> zones;  // clicked after typing: each draws its hat
    std::string_view pick;       // a choice in the list instead of the step's button
    // Compared with the box of the first finding only; any later findings are not checked.
    Box box;
    Fault fault;
    std::string mention;         // in the text: the quote, or what it must say
    // Left empty, it skips the absence check. It keeps a hint from naming a box or a wording that
    // belongs to another fault; for example, the swapped-measures row must not quote « 70 ».
    std::string absent = {};     // never in the text
};

// Google Test finds this overload by argument-dependent lookup when it prints a parameter.
// Printing only the name keeps the 1 << 20-character paste out of the failure log.
void PrintTo(const Wrong& w, std::ostream* os) { *os << w.name; }

// Triangle RST throughout: the asked angle is STR.
// Kind 1: SRT 50°, RST 70°, STR 60°. Kind 2: SRT 35°, right angle at S.
// Kind 3: isosceles at T, SRT 40°. Kind 4: isosceles at R, SRT 120°, STR 30°.
const std::vector<Wrong>& Table() {
    using K = Kind;
    using S = Step;
    using F = Fault;
    using B = Box;
    // Built once, on the first call, and kept for the whole run; ValuesIn reads the rows from it.
    // In every TwoAnglesGiven row with 50 and 70, the asked STR is 180 - (50 + 70) = 60. Rows that
    // quote an entry with a wrong form, such as 94 and 60 giving « 2 6° » or 80 and 79 giving «
    // 21°° », type the right measure (26, 21). That way only the form of the entry is at fault.
    // The last two rows expect a cut after 29 characters, counted as characters even for « é ».
    static const std::vector<Wrong> table = {
        {"rightTrianglePropertyForAnyTriangle", K::TwoAnglesGiven, 50, 70, Prelude::None, S::ChooseProperty,
         {}, {}, kRightTriangleSentence, B::List, F::PropertyDoesNotFit, "ne dit pas que RST est rectangle"},
        {"rightTrianglePropertyForAnIsoscelesOne", K::IsoscelesBaseGiven, 40, 0, Prelude::None,
         S::ChooseProperty, {}, {}, kRightTriangleSentence, B::List, F::PropertyDoesNotFit,
         "isocèle en T, pas rectangle"},
        {"isoscelesPropertyForARightTriangle", K::RightOneAcuteGiven, 35, 0, Prelude::None, S::ChooseProperty,
         {}, {}, kIsoscelesSentence, B::List, F::PropertyDoesNotFit, "rectangle en S, pas isocèle"},
        {"isoscelesPropertyCitedTwice", K::IsoscelesBaseGiven, 40, 0, Prelude::SideRowDone, S::ChooseProperty,
         {}, {}, kIsoscelesSentence, B::List, F::PropertyAlreadyUsed, "déjà utilisé"},
        {"angleSumToJustifyTwoEqualValues", K::IsoscelesBaseGiven, 40, 0, Prelude::None, S::EqualityReason,
         {}, {}, kAngleSumSentence, B::List, F::PropertyDoesNotFit, "« Dans un triangle, la somme de… »"},
        {"halvingPressedWithoutJustification", K::IsoscelesApexGiven, 30, 0, Prelude::None,
         S::HalvingReason, {}, {}, {}, B::List, F::PropertyDoesNotFit, "ne parle pas d'angles de même mesure"},

        {"sideRowNamesTheApex", K::IsoscelesBaseGiven, 40, 0, Prelude::SideRowOpen, S::SideRow,
         {{C::Edit14, "SRT"}, {C::Edit15, "STR"}, {C::Edit16, "40"}}, {}, {}, B::Side2, F::NotBaseAngle,
         "« STR » désigne l'angle en T"},
        {"sideRowNamesOneBaseAngleTwice", K::IsoscelesBaseGiven, 40, 0, Prelude::SideRowOpen, S::SideRow,
         {{C::Edit14, "SRT"}, {C::Edit15, "TRS"}, {C::Edit16, "40"}}, {}, {}, B::Side2, F::NameTwice, "« TRS »"},
        {"sideRowWithAnotherMeasure", K::IsoscelesBaseGiven, 40, 0, Prelude::SideRowOpen, S::SideRow,
         {{C::Edit14, "SRT"}, {C::Edit15, "RST"}, {C::Edit16, "50"}}, {}, {}, B::SideCommon, F::WrongMeasure,
         "« 50 »"},
        {"sideRowOfTheApexKindNamesTheApex", K::IsoscelesApexGiven, 30, 0, Prelude::SideRowOpen, S::SideRow,
         {{C::Edit14, "SRT"}, {C::Edit15, "STR"}}, {}, {}, B::Side1, F::NotBaseAngle, "« SRT » désigne l'angle en R"},

        {"equalityWithAnEmptyBox", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Equality,
         {{C::Edit1, "SRT"}, {C::Edit2, ""}, {C::Edit3, "STR"}, {C::Edit4, "180"}}, {}, {}, B::Equality2,
         F::EmptyBox, "La 2e case de l'égalité est vide"},
        {"equalityNameNotOfThisTriangle", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Equality,
         {{C::Edit1, "SRU"}, {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "180"}}, {}, {}, B::Equality1,
         F::NotAnAngle, "« SRU » n'est pas un angle du triangle RST"},
        {"equalityTriangleNameForAnAngle", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Equality,
         {{C::Edit1, "SRT"}, {C::Edit2, "RRS"}, {C::Edit3, "STR"}, {C::Edit4, "180"}}, {}, {}, B::Equality2,
         F::NotAnAngle, "« RRS »"},
        {"equalityNameWrittenTwice", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Equality,
         {{C::Edit1, "SRT"}, {C::Edit2, "TRS"}, {C::Edit3, "STR"}, {C::Edit4, "180"}}, {}, {}, B::Equality2,
         F::NameTwice, "« TRS »"},
        {"equalityInSmallLetters", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Equality,
         {{C::Edit1, "SRT"}, {C::Edit2, "rst"}, {C::Edit3, "STR"}, {C::Edit4, "180"}}, {}, {}, B::Equality2,
         F::NotCapitals, "« rst »"},
        {"equalityWithAMeasure", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Equality,
         {{C::Edit1, "50"}, {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "180"}}, {}, {}, B::Equality1,
         F::MeasureInsteadOfName, "« 50 »"},
        {"equalityWrongTotal", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Equality,
         {{C::Edit1, "SRT"}, {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "360"}}, {}, {},
         B::EqualityTotal, F::WrongTotal, "« 360 »"},
        {"equalityNameWithASpace", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Equality,
         {{C::Edit1, "S RT"}, {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "180"}}, {}, {}, B::Equality1,
         F::SpaceInEntry, "« S RT »"},
        {"rightEqualityNamesTheRightAngle", K::RightOneAcuteGiven, 35, 0, Prelude::None, S::Equality,
         {{C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "90"}}, {}, {}, B::Equality1, F::RightAngleNamed,
         "« RST » désigne l'angle droit"},
        {"rightEqualityTotalOfTheThreeAngles", K::RightOneAcuteGiven, 35, 0, Prelude::None, S::Equality,
         {{C::Edit2, "SRT"}, {C::Edit3, "STR"}, {C::Edit4, "180°"}}, {}, {}, B::EqualityTotal, F::WrongTotal,
         "« 180° »"},

        {"substitutionMeasureOfTheAskedAngle", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Substitution,
         {{C::Edit5, "50"}, {C::Edit6, "70"}, {C::Edit7, "60"}, {C::Edit8, "180"}}, {}, {}, B::Substitution3,
         F::MeasureOfUnknownAngle, "« 60 »"},
        {"substitutionMeasureOfABaseAngleNotGiven", K::IsoscelesApexGiven, 30, 0, Prelude::None,
         S::Substitution, {{C::Edit5, "120"}, {C::Edit6, "30"}, {C::Edit7, "STR"}, {C::Edit8, "180"}},
         {C::zone3}, {}, B::Substitution2, F::MeasureOfUnknownAngle, "« 30 »"},
        {"substitutionDegreeOnOneMeasureOnly", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Substitution,
         {{C::Edit5, "50°"}, {C::Edit6, "70"}, {C::Edit7, "STR"}, {C::Edit8, "180°"}}, {C::zone3}, {},
         B::Substitution2, F::DegreeMix, "« 70 » n'a pas le symbole °"},
        {"substitutionDegreeButNotOnTheTotal", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Substitution,
         {{C::Edit5, "50°"}, {C::Edit6, "70"}, {C::Edit7, "STR"}, {C::Edit8, "180"}}, {C::zone3}, {},
         B::Substitution1, F::DegreeMix, "« 50° » a le symbole °"},
        {"substitutionHatOverAMeasure", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Substitution,
         {{C::Edit5, "50"}, {C::Edit6, "70"}, {C::Edit7, "STR"}, {C::Edit8, "180"}}, {C::zone1, C::zone3}, {},
         B::Substitution1, F::HatOverMeasure, "« 50 » porte un chapeau"},
        {"substitutionNameWithoutItsHat", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Substitution,
         {{C::Edit5, "50"}, {C::Edit6, "70"}, {C::Edit7, "STR"}, {C::Edit8, "180"}}, {}, {}, B::Substitution3,
         F::NameWithoutHat, "« STR » est un nom d'angle"},
        {"substitutionKnownAngleLeftAsAName", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Substitution,
         {{C::Edit5, "SRT"}, {C::Edit6, "70"}, {C::Edit7, "STR"}, {C::Edit8, "180"}}, {C::zone1, C::zone3},
         {}, B::Substitution1, F::KnownAngleNotReplaced, "« SRT »"},
        {"substitutionAnotherMeasure", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Substitution,
         {{C::Edit5, "50"}, {C::Edit6, "80"}, {C::Edit7, "STR"}, {C::Edit8, "180"}}, {C::zone3}, {},
         B::Substitution2, F::WrongMeasure, "« 80 »"},
        {"substitutionWrongTotal", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Substitution,
         {{C::Edit5, "50"}, {C::Edit6, "70"}, {C::Edit7, "STR"}, {C::Edit8, "90"}}, {C::zone3}, {},
         B::SubstitutionTotal, F::WrongTotal, "« 90 »"},
        // The measures row takes its terms in any order: a box that some
        // order keeps is never blamed.
        {"substitutionMeasuresSwappedAndTheAskedOneComputed", K::TwoAnglesGiven, 50, 70, Prelude::None,
         S::Substitution, {{C::Edit5, "70"}, {C::Edit6, "50"}, {C::Edit7, "61"}, {C::Edit8, "180"}}, {}, {},
         B::Substitution3, F::MeasureOfUnknownAngle, "« 61 » : l'énoncé ne donne pas la mesure de STR, qui est à cette place",
         "« 70 »"},
        {"substitutionNameFirstThenAWrongMeasure", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Substitution,
         {{C::Edit5, "STR"}, {C::Edit6, "50"}, {C::Edit7, "61"}, {C::Edit8, "180"}}, {C::zone1}, {},
         B::Substitution3, F::WrongMeasure, "« 61 » ne convient pas : il manque sur cette ligne la mesure de RST",
         "à cette place"},
        {"substitutionNameFirstThenAnotherName", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Substitution,
         {{C::Edit5, "STR"}, {C::Edit6, "50"}, {C::Edit7, "SRT"}, {C::Edit8, "180"}}, {C::zone1, C::zone3}, {},
         B::Substitution3, F::MissingMeasure, "il manque sur cette ligne la mesure de RST, que donne l'énoncé. Écrivez 70",
         "à cette place"},
        {"substitutionComputedMeasureWhereANameStandsAbove", K::TwoAnglesGiven, 50, 70, Prelude::None,
         S::Substitution, {{C::Edit5, "60"}, {C::Edit6, "50"}, {C::Edit7, "70"}, {C::Edit8, "180"}}, {}, {},
         B::Substitution1, F::MeasureOfUnknownAngle, "Il manque sur cette ligne le nom STR", "à cette place"},
        {"substitutionLosesTheAskedAngle", K::IsoscelesApexGiven, 30, 0, Prelude::None, S::Substitution,
         {{C::Edit5, "120"}, {C::Edit6, "RST"}, {C::Edit7, "TSR"}, {C::Edit8, "180"}}, {C::zone2, C::zone3},
         {}, B::Substitution3, F::NameTwice, "« TSR »"},
        {"rightSubstitutionKeepsTheRightAngle", K::RightOneAcuteGiven, 35, 0, Prelude::None, S::Substitution,
         {{C::Edit6, "RST"}, {C::Edit7, "STR"}, {C::Edit8, "90"}}, {C::zone2, C::zone3}, {}, B::Substitution1,
         F::RightAngleNamed, "« RST »"},

        {"calculationVertexFirst", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Calculation,
         {{C::Edit9, "TRS"}, {C::Edit10, "180-(50+70)"}}, {}, {}, B::CalculationName, F::VertexNotInMiddle,
         "« TRS » désigne l'angle en R"},
        {"calculationNamesTheOtherAngle", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Calculation,
         {{C::Edit9, "RST"}, {C::Edit10, "180-(50+70)"}}, {}, {}, B::CalculationName, F::OtherAngle,
         "« RST » désigne l'angle en S"},
        {"calculationWithASpace", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "180 - (50+70)"}}, {}, {}, B::Calculation, F::SpaceInEntry,
         "« 180 - (50+70) »"},
        {"calculationReplacedByItsResult", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "60"}}, {}, {}, B::Calculation, F::ResultInsteadOfCalculation,
         "« 60 » est un résultat"},
        {"calculationResultWithItsUnit", K::IsoscelesApexGiven, 30, 0, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "30°"}}, {}, {}, B::Calculation, F::ResultInsteadOfCalculation,
         "« 30° »"},
        {"calculationDegreeOnSomeNumbers", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "180°-(50+70)"}}, {}, {}, B::Calculation, F::DegreeMix,
         "« 180°-(50+70) »"},
        {"calculationFromAnotherTotal", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "360-(50+70)"}}, {}, {}, B::Calculation, F::WrongTotal,
         "ne part pas de 180"},
        {"rightCalculationFrom180", K::RightOneAcuteGiven, 35, 0, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "180-35"}}, {}, {}, B::Calculation, F::WrongTotal, "ne part pas de 90"},
        {"calculationWithAnotherMeasure", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "180-(50+80)"}}, {}, {}, B::Calculation, F::WrongMeasure, "« 80 »"},
        {"calculationWithNames", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "180-SRT-RST"}}, {}, {}, B::Calculation, F::NameInCalculation,
         "« 180-SRT-RST »"},
        // x, X, × and * between numbers are times, never letters.
        {"timesAsACapitalX", K::IsoscelesBaseGiven, 40, 0, Prelude::SideRowDone, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "180°-40°X2"}}, {}, {}, B::Calculation, F::OperatorSign, "le signe « X »",
         "nom d'angle"},
        {"productTheOtherWayRoundWithAStar", K::IsoscelesBaseGiven, 40, 0, Prelude::SideRowDone, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "180°-40°*2"}}, {}, {}, B::Calculation, F::ProductOrder,
         "avec le signe « * », le 2 s'écrit devant la mesure. Écrivez 180°-2*40°", "nom d'angle"},
        {"multipliedWhereItHalves", K::IsoscelesApexGiven, 30, 0, Prelude::SideRowDone, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "(180-120)x2"}}, {}, {}, B::Calculation, F::OtherOperation,
         "le signe « x » n'est pas la bonne opération", "nom d'angle"},
        {"calculationStartingWithEquals", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "=180-(50+70)"}}, {}, {}, B::Calculation, F::StartsWithEquals,
         "« =180-(50+70) » commence par « = »"},
        {"calculationOfAnotherShape", K::IsoscelesApexGiven, 30, 0, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "180-120/2"}}, {}, {}, B::Calculation, F::SomethingMissing,
         "presque le bon calcul"},

        {"conclusionNamesTheOtherAngle", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Conclusion,
         {{C::Edit11, "SRT"}, {C::Edit12, "60°"}}, {}, {}, B::ConclusionName, F::OtherAngle,
         "« SRT » désigne l'angle en R"},
        {"conclusionWithoutUnit", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Conclusion,
         {{C::Edit11, "STR"}, {C::Edit12, "60"}}, {}, {}, B::ConclusionMeasure, F::MissingUnit, "« 60 »"},
        {"conclusionWrongMeasureSaysWhichCalculation", K::TwoAnglesGiven, 50, 70, Prelude::None,
         S::Conclusion, {{C::Edit11, "STR"}, {C::Edit12, "61°"}}, {}, {}, B::ConclusionMeasure,
         F::WrongConclusionMeasure, "refaites le calcul « 180-(50+70) »", "60"},
        {"conclusionUnitInWords", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Conclusion,
         {{C::Edit11, "STR"}, {C::Edit12, "60 degrés"}}, {}, {}, B::ConclusionMeasure, F::WrongUnit,
         "« 60 degrés »"},

        // Habits of pupils, each named for what it is.
        {"resultWrittenAfterTheCalculation", K::IsoscelesBaseGiven, 57, 0, Prelude::SideRowDone,
         S::Calculation, {{C::Edit9, "STR"}, {C::Edit10, "180-(57+57)=66"}}, {}, {}, B::Calculation,
         F::ResultAfterCalculation, "seulement le calcul", "n'est pas une mesure donnée"},
        {"degreeOnTheTwoThatDoubles", K::IsoscelesBaseGiven, 57, 0, Prelude::SideRowDone, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "180°-57°x2°"}}, {}, {}, B::Calculation, F::DegreeOnFactor,
         "ce 2 compte des angles"},
        {"degreeOnTheTwoThatHalves", K::IsoscelesApexGiven, 18, 0, Prelude::SideRowDone, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "(180°-144°)/2°"}}, {}, {}, B::Calculation, F::DegreeOnFactor,
         "« (180°-144°)/2° »"},
        {"degreeOnTheTwoAfterASpace", K::IsoscelesApexGiven, 18, 0, Prelude::SideRowDone, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "(180°-144°)/2 °"}}, {}, {}, B::Calculation, F::DegreeOnFactor,
         "« (180°-144°)/2 ° » met le symbole ° après le 2"},
        {"divisionSignOfTheCalculator", K::IsoscelesApexGiven, 18, 0, Prelude::SideRowDone, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "(180°-144°)÷2"}}, {}, {}, B::Calculation, F::OperatorSign,
         "le signe « ÷ »", "symbole °"},
        {"spaceInsideTheConclusion", K::TwoAnglesGiven, 94, 60, Prelude::None, S::Conclusion,
         {{C::Edit11, "STR"}, {C::Edit12, "2 6°"}}, {}, {}, B::ConclusionMeasure, F::SpaceInEntry,
         "« 2 6° » contient un espace", "refaites le calcul"},
        {"spaceAfterTheConclusion", K::TwoAnglesGiven, 55, 70, Prelude::None, S::Conclusion,
         {{C::Edit11, "STR"}, {C::Edit12, "55° "}}, {}, {}, B::ConclusionMeasure, F::SpaceInEntry,
         "contient un espace", "juste après le nombre"},
        {"givenApexMissingFromTheMeasures", K::IsoscelesApexGiven, 46, 0, Prelude::SideRowDone,
         S::Substitution, {{C::Edit5, "STR"}, {C::Edit6, "STR"}, {C::Edit7, "STR"}, {C::Edit8, "180"}},
         {C::zone1, C::zone2, C::zone3}, {}, B::Substitution1, F::MissingMeasure, "Écrivez 88"},
        {"degreeOnTheMeasuresButNotTheTotal", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Substitution,
         {{C::Edit5, "50°"}, {C::Edit6, "70°"}, {C::Edit7, "STR"}, {C::Edit8, "180"}}, {C::zone3}, {},
         B::SubstitutionTotal, F::TotalDegreeMix, "« 180 » n'a pas le symbole °, mais les mesures l'ont"},
        {"unitInLetters", K::TwoAnglesGiven, 50, 94, Prelude::None, S::Conclusion,
         {{C::Edit11, "STR"}, {C::Edit12, "36 deg"}}, {}, {}, B::ConclusionMeasure, F::WrongUnit,
         "l'unité s'écrit avec le symbole °"},
        {"degreeSignTwice", K::TwoAnglesGiven, 80, 79, Prelude::None, S::Conclusion,
         {{C::Edit11, "STR"}, {C::Edit12, "21°°"}}, {}, {}, B::ConclusionMeasure, F::DoubledDegree,
         "deux fois le symbole °"},
        {"ordinalSignForDegree", K::TwoAnglesGiven, 62, 70, Prelude::None, S::Conclusion,
         {{C::Edit11, "STR"}, {C::Edit12, "48º"}}, {}, {}, B::ConclusionMeasure, F::LookalikeDegree,
         "n'est pas le symbole °"},

        // The equilateral chain (RST, each angle 60°, nothing given).
        {"isoscelesSentenceForThreeEqualAngles", K::Equilateral, 0, 0, Prelude::None, S::EqualityReason, {}, {},
         kIsoscelesSentence, B::List, F::PropertyDoesNotFit, "parle de deux angles de même mesure",
         "ne parle pas"},
        {"degreeOnTheThreeThatShares", K::Equilateral, 0, 0, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "180°/3°"}}, {}, {}, B::Calculation, F::DegreeOnFactor,
         "ce 3 compte des angles", "certains nombres"},
        {"degreeOnTheThreeThatSharesByColon", K::Equilateral, 0, 0, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "180°:3°"}}, {}, {}, B::Calculation, F::DegreeOnFactor,
         "« 180°:3° » met le symbole ° après le 3", "certains nombres"},
        {"doublingAMeasureNoOneGave", K::Equilateral, 0, 0, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, "180-2x60"}}, {}, {}, B::Calculation, F::WrongMeasure,
         "« 60 » n'est pas une mesure donnée", "« 2 »"},
        {"measuresOfAnEquilateralTriangle", K::Equilateral, 0, 0, Prelude::None, S::Substitution,
         {{C::Edit5, "60°"}, {C::Edit6, "60°"}, {C::Edit7, "60°"}, {C::Edit8, "180°"}}, {}, {},
         B::Substitution1, F::MeasureOfUnknownAngle, "le nom de l'angle cherché, STR"},
        // A question of nature: the statement does not say what it is.
        {"equilateralSentenceForAQuestionOfNature", K::Nature, 60, 60, Prelude::None, S::ChooseProperty, {}, {},
         kEquilateralSentence, B::List, F::PropertyDoesNotFit, "ne dit pas que RST est équilatéral",
         "ne s'applique pas"},

        {"pasteFarTooLongIsCutInTheQuote", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Calculation,
         {{C::Edit9, "STR"}, {C::Edit10, std::string(1 << 20, '1')}}, {}, {}, B::Calculation, F::TooLong,
         "« " + std::string(29, '1') + "… »"},
        {"longAccentedEntryIsCutBetweenCharacters", K::TwoAnglesGiven, 50, 70, Prelude::None, S::Equality,
         {{C::Edit1, [] { std::string s; for (int i = 0; i < 40; ++i) s += "é"; return s; }()},
          {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "180"}},
         {}, {}, B::Equality1, F::TooLong,
         [] { std::string s = "« "; for (int i = 0; i < 29; ++i) s += "é"; return s + "… »"; }()},
    };
    // Callers hold a reference to the static vector, so the rows are never copied per call.
    return table;
}

// Each row of Table() becomes one instance, named after the row's name field.
class Diagnosed : public ::testing::TestWithParam<Wrong> {};

TEST_P(Diagnosed, namesTheBoxAndTheFaultQuotingTheEntry) {
    const Wrong& w = GetParam();
    // A scripted pupil that drives the tutor through screen controls; each row starts from a fresh
    // one.
    HintPupil p;
    // Every row uses the letters RST, so the angle names in the table and in mention are fixed.
    // SRT is at R, RST is at S and STR, the asked angle, is at T.
    p.NewExercise("RST", w.kind, w.drawn, w.drawn2);
    // Picks the angle-sum sentence before advancing, for a row whose prelude asks for it.
    if (w.prelude == Prelude::AngleSum) p.Pick(kAngleSumSentence);
    // Both side-row preludes need the isosceles sentence picked first, so that the side row
    // exists. SideRowOpen leaves it open for the row to type into.
    if (w.prelude == Prelude::SideRowOpen || w.prelude == Prelude::SideRowDone) p.Pick(kIsoscelesSentence);
    if (w.prelude == Prelude::SideRowDone) {
        // Following the third-level hint fills the side row, and it must return an empty string
        // before going on. The calculation rows on 57 then start from a finished row, where
        // 180-(57+57) gives 66.
        ASSERT_EQ(p.FollowLevel3(), "");
    }
    // AdvanceTo must also return an empty string; otherwise the row would be typing into a step
    // that was never reached.
    ASSERT_EQ(p.AdvanceTo(w.step), "");

    // Typing comes before the zone clicks, so each hat is drawn over the text that is already in
    // its box.
    for (const auto& [box, text] : w.typed) p.Type(box, text);
    // In substitutionHatOverAMeasure, zone1 draws a hat over « 50 », which gives HatOverMeasure.
    // In substitutionNameWithoutItsHat, no zone is clicked, so « STR » in the third box stays
    // bare.
    for (Control zone : w.zones) p.Click(zone);
    // Rows that choose a property name the sentence in pick. All other rows press the button of
    // their step, halvingPressedWithoutJustification included, which presses the halving button
    // with nothing chosen.
    if (w.pick.empty()) {
        p.Press(testing::ButtonOf(w.step));
    } else {
        p.Pick(w.pick);
    }
    // A try the reasoning accepts would make every later check meaningless, so this is an ASSERT
    // and not an EXPECT.
    ASSERT_TRUE(p.tutor.lastTryRefused()) << "the reasoning accepted the wrong try";
    // The refused try must leave the tutor on the same step, so that the hint asked next speaks of
    // that step.
    ASSERT_EQ(p.tutor.step(), w.step);

    // The findings come from the verdict of the last try, and only front() is held to the row.
    const std::vector<Finding>& found = p.pupil.jouer.verdict().findings;
    ASSERT_FALSE(found.empty()) << "the check named no fault";
    EXPECT_EQ(found.front().box, w.box);
    EXPECT_EQ(found.front().fault, w.fault);
    // What the finding quotes is a part of what was typed, as typed.
    EXPECT_TRUE(found.front().quoted.empty() || std::any_of(w.typed.begin(), w.typed.end(), [&](const auto& typed) {
        return typed.second.find(found.front().quoted) != std::string::npos;
    })) << found.front().quoted;

    // The first hint asked after the refused try must be a diagnosis line and not a general hint
    // for the step.
    const std::optional<PanelLine> line = p.Ask();
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->kind, PanelLine::Kind::Diagnosis);
    const std::string& text = line->text;
    // Mention is a substring match, so a row can check a whole sentence, as the substitution rows
    // do, or a short quote.
    EXPECT_NE(text.find(w.mention), std::string::npos) << text;
    if (!w.absent.empty()) {
        EXPECT_EQ(text.find(w.absent), std::string::npos) << text;
    }
    // CharacterCount is used instead of size(), so that accented letters and « » count once each.
    // With the 1 << 20-character paste, this limit holds only because the quote is cut.
    EXPECT_LE(testing::CharacterCount(text), 220u) << text;
}

// The nature row's findings in words, each true of the triangle and the row
// as typed: RST, with SRT at R, RST at S, STR at T.
TEST(Diagnosis, theNatureRowSaysWhatIsTrueOfThisTriangle) {
    // One row of the nature box: a and b are the drawn measures, row is what was typed, and
    // mention and absent play the same roles as in Wrong.
    struct Case {
        const char* name;
        // With 35 and 55 the third angle is 90, at T; with 70 and 40 the equal angles SRT and STR
        // measure 70; with 45 and 90 the right angle is RST and both others measure 45.
        int a, b;
        // Filled as the nature, the vertex letter, then the three justification boxes in order.
        // The empty strings stand for boxes left blank.
        NatureEntries row;
        std::string mention;
        std::string absent = {};
    };
    // The « an example no other box holds » case types STR in the first box. The example must then
    // be the other equal angle, SRT, and never STR again.
    const Case cases[] = {
        {"nothing picked", 35, 55, {"", "", {"", "", ""}}, "Aucune nature n'est choisie", "remplissez"},
        {"half of right and isosceles", 45, 90, {"rectangle", "S", {"RST", "90°", ""}},
         "« rectangle » est vrai du triangle RST, mais ce n'est pas tout", "ne convient pas"},
        {"the other half", 45, 90, {"isocèle", "S", {"SRT", "STR", ""}}, "il a aussi un angle droit"},
        {"isosceles for equilateral", 60, 60, {"isocèle", "R", {"SRT", "RST", ""}}, "ses trois angles"},
        {"vertex in small letters", 35, 55, {"rectangle", "t", {"STR", "90°", ""}}, "s'écrit en majuscule",
         "pas le bon sommet"},
        {"vertex with a space", 35, 55, {"rectangle", "T ", {"STR", "90°", ""}}, "contient un espace",
         "pas le bon sommet"},
        {"an angle's name for the vertex", 35, 55, {"rectangle", "STR", {"STR", "90°", ""}},
         "est un nom d'angle : tapez seulement une lettre"},
        {"the right angle's vertex is another", 35, 55, {"rectangle", "R", {"STR", "90°", ""}},
         "au sommet de son angle droit", "isocèle"},
        // The example is an equal angle that no box holds (item of the second box).
        {"an example no other box holds", 70, 40, {"isocèle", "S", {"STR", "", ""}}, "par exemple SRT",
         "par exemple STR"},
        {"a box skipped", 70, 40, {"isocèle", "S", {"STR", "", "SRT"}}, "dans l'ordre", "par exemple"},
        {"one angle twice", 60, 60, {"équilatéral", "", {"SRT", "RST", "TRS"}},
         "Dans la 3e case de la justification, « TRS » désigne un angle déjà écrit", "ne prouve pas"},
        {"the measure first", 35, 55, {"rectangle", "T", {"90°", "STR", ""}}, "écrivez d'abord les noms"},
        {"the right angle and 90° for a right isosceles one", 45, 90,
         {"rectangle et isocèle", "S", {"RST", "90°", ""}}, "qui mesure 90° : ce n'est pas un des angles de même mesure",
         "45°"},
        {"a reason for a scalene triangle", 30, 50, {"quelconque", "", {"STR", "", ""}},
         "il n'y a rien à justifier", "l'angle droit et 90°"},
        {"a bare measure", 35, 55, {"rectangle", "T", {"STR", "90", ""}}, "n'a pas d'unité"},
        {"an isosceles measure where there is no right angle", 70, 40, {"isocèle", "S", {"SRT", "STR", "90°"}},
         "ils mesurent 70°", "l'angle droit"},
    };
    // Each case is judged on its own exercise, so one case's findings cannot leak into the next.
    for (const Case& c : cases) {
        // Puts the case's name on any failure raised inside the loop.
        SCOPED_TRACE(c.name);
        // Drawn directly, with no pupil and no screen: only the judgement and the text are under
        // test here.
        const Exercise e = testing::DrawnExercise("RST", Kind::Nature, c.a, c.b);
        // Every case types a wrong row, so an accepted judgement fails at once and front() below
        // is never taken on an empty list.
        const NatureJudgement j = JudgeNature(e, c.row);
        ASSERT_FALSE(j.Accepted());
        // Only the first finding is put into words. The facts use angle-sum reasoning, a false
        // flag and no calculation, the same order of fields as TextFacts below.
        const std::string text = DiagnosisText(j.findings.front(), {e, Reasoning::AngleSum, false, ""});
        EXPECT_NE(text.find(c.mention), std::string::npos) << text;
        if (!c.absent.empty()) {
            EXPECT_EQ(text.find(c.absent), std::string::npos) << text;
        }
    }
}

// The nature row's second hint speaks of this triangle, and names every
// nature, "rectangle et isocèle" included.
TEST(Diagnosis, theNatureRowsSecondHintNamesThisTrianglesAngles) {
    // 45 and 90 make RST a right isosceles triangle, the one case where two natures hold at once.
    const Exercise e = testing::DrawnExercise("RST", Kind::Nature, 45, 90);
    // Index 1 is the second hint. The texts are read without a try, for the nature step alone.
    const std::string level2 = LevelTexts(Step::NatureRow, {e, Reasoning::AngleSum, false, ""})[1];
    // The measures must be given as they are in this triangle, and all four natures must be named,
    // so no answer is hinted by leaving one out.
    for (const char* words : {"RST = 90°", "SRT = STR = 45°", "rectangle et isocèle", "équilatéral", "quelconque"}) {
        EXPECT_NE(level2.find(words), std::string::npos) << words << " in " << level2;
    }
}

// A right triangle whose equality was written in the pupil's own order: each
// box of the measures row is held to the name above it, so a measure put in
// the first box, above which stands the asked angle, is the fault, and the
// third box, right, is left alone.
TEST(Diagnosis, measuresFollowTheNamesTheEqualityWroteAboveThem) {
    // Letters DEJ, with one acute angle of 63°. The equality typed below puts the asked angle EJD
    // first and the right angle DEJ second.
    HintPupil p;
    p.NewExercise("DEJ", Kind::RightOneAcuteGiven, 63);
    // The angle-sum sentence is picked although the triangle is right, so the equality uses 180°
    // and not 90°.
    p.Pick(kAngleSumSentence);
    for (const auto& [box, text] : {std::pair{C::Edit1, "EJD"}, {C::Edit2, "DEJ"}, {C::Edit3, "EDJ"}, {C::Edit4, "180°"}}) {
        p.Type(box, text);
    }
    // The equality is correct, so the valid2 press moves on to the measures row. Its result is not
    // checked.
    p.Press(C::valid2);
    // Box 3 holds 63°, the measure of EDJ above it. Box 2 holds 90° for DEJ. Box 1 holds the same
    // 63° under the asked EJD, which is the fault.
    for (const auto& [box, text] : {std::pair{C::Edit5, "63°"}, {C::Edit6, "90°"}, {C::Edit7, "63°"}, {C::Edit8, "180°"}}) {
        p.Type(box, text);
    }
    // Draws the hat over box 1, the box that holds the wrong measure.
    p.Click(C::zone1);
    // The refused try must say exactly the wrong-substitution error and nothing more.
    EXPECT_EQ(p.Press(C::valid3), (testing::Said{std::string(ErrorText(ErrorCode::WrongSubstitution))}));
    const std::vector<Finding>& found = p.pupil.jouer.verdict().findings;
    // Exactly one finding: box 3's 63° is not blamed just because it repeats box 1's value.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().box, Box::Substitution1);
    EXPECT_EQ(found.front().fault, Fault::MeasureOfUnknownAngle);
    const std::optional<PanelLine> line = p.Ask();
    ASSERT_TRUE(line.has_value());
    // The hint quotes the entry as typed, degree sign included, and names the box by its rank.
    EXPECT_NE(line->text.find("la 1re case de la ligne des mesures, « 63° »"), std::string::npos) << line->text;
    // The hint names EJD, the angle above box 1, taken from the pupil's equality and not from a
    // default order.
    EXPECT_NE(line->text.find("EJD"), std::string::npos) << line->text;
}

// A measures row in another order than its equality, one measure wrong:
// the two measures the statement gives stay, whatever their places, and the
// box the hint speaks of is the third, which no order of the row keeps.
TEST(Diagnosis, aMeasuresRowInAnyOrderBlamesOnlyWhatNoOrderKeeps) {
    HintPupil p;
    // 180 - (13 + 139) = 28, the measure of KRM, which the pupil writes in the third box.
    p.NewExercise("MKR", Kind::TwoAnglesGiven, 13, 139);  // KMR = 13°, MKR = 139°, asked KRM
    p.Pick(kAngleSumSentence);
    // The equality is typed in the order KMR, MKR, MRK, so the asked angle stands third, written
    // MRK.
    for (const auto& [box, text] : {std::pair{C::Edit1, "KMR"}, {C::Edit2, "MKR"}, {C::Edit3, "MRK"}, {C::Edit4, "180"}}) {
        p.Type(box, text);
    }
    p.Press(C::valid2);
    // 139 and 13 are swapped with respect to KMR and MKR above them. Some order of the row still
    // keeps both, so neither may be blamed.
    for (const auto& [box, text] : {std::pair{C::Edit5, "139"}, {C::Edit6, "13"}, {C::Edit7, "28"}, {C::Edit8, "180"}}) {
        p.Type(box, text);
    }
    EXPECT_EQ(p.Press(C::valid3), (testing::Said{std::string(ErrorText(ErrorCode::WrongSubstitution))}));
    const std::vector<Finding>& found = p.pupil.jouer.verdict().findings;
    ASSERT_EQ(found.size(), 1u);
    // Only the third box has no order in which 28 belongs, since the statement does not give the
    // measure of MRK.
    EXPECT_EQ(found.front().box, Box::Substitution3);
    EXPECT_EQ(found.front().fault, Fault::MeasureOfUnknownAngle);
    const std::string line = p.Ask().value().text;
    EXPECT_NE(line.find("« 28 » : l'énoncé ne donne pas la mesure de MRK"), std::string::npos) << line;
    // Even a mention of 139 would point the pupil at a box that is right.
    EXPECT_EQ(line.find("139"), std::string::npos) << line;
}

// Each instance is named from the row's name field; Google Test refuses duplicate names and names
// that are not identifiers.
INSTANTIATE_TEST_SUITE_P(WrongEntries, Diagnosed, ::testing::ValuesIn(Table()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every fault, in every box it can point at, with the longest quote: the
// texts stay short whatever the triangle's letters, and every fill-in is filled.
TEST(DiagnosisTexts, stayShortWithTheLongestQuote) {
    // Forty « é » make an entry past the quoting limit, which pushes every text that quotes the
    // entry to its longest.
    std::string longest;
    for (int i = 0; i < 40; ++i) longest += "é";
    // A second set of letters checks that the length does not depend on RST.
    for (const char* letters : {"RST", "WMQ"}) {
        for (Kind kind : kKinds) {
            // TwoAnglesGiven draws 100 and 50, whose sum of 150 matches the calculation in the
            // facts. The other kinds draw 45 with 50.
            const Exercise e = testing::DrawnExercise(letters, kind, kind == Kind::TwoAnglesGiven ? 100 : 45, 50);
            // Each fault is put into words under both reasonings, since the totals and the
            // wordings differ between them.
            for (Reasoning mode : {Reasoning::AngleSum, Reasoning::RightTriangle}) {
                const TextFacts facts{e, mode, false, "180°-(100°+50°)"};
                // Casting each index from 0 to kFaultCount - 1, and likewise for boxes, relies on
                // Fault and Box being numbered without gaps from 0.
                for (std::size_t f = 0; f < kFaultCount; ++f) {
                    for (std::size_t b = 0; b < kBoxCount; ++b) {
                        // One flag sets four fields together, so only the all-false and all-true
                        // combinations of them are tried.
                        for (bool flag : {false, true}) {
                            // The finding is built by hand, including fault and box pairs that no
                            // check may produce, so every text template is reached.
                            Finding fault;
                            fault.fault = static_cast<Fault>(f);
                            fault.box = static_cast<Box>(b);
                            fault.entry = longest;
                            // A short quote sits beside the long entry, so that templates quoting
                            // either field are filled.
                            fault.quoted = "2°";
                            fault.wanted = "180°-(100°+50°)";
                            fault.vertex = 1;
                            fault.wantedVertex = 2;
                            fault.entryHasDegree = flag;
                            fault.justification = flag;
                            fault.aboveIsAnother = flag;
                            // Called without judging anything, so the texts are checked apart from
                            // the checks that make the findings.
                            const std::string text = DiagnosisText(fault, facts);
                            EXPECT_FALSE(text.empty());
                            // A '{' left in the text would mean a fill-in that was never replaced.
                            EXPECT_EQ(text.find('{'), std::string::npos) << text;
                            // This loop allows 260 characters, where each row of the table above
                            // is held to 220.
                            EXPECT_LE(testing::CharacterCount(text), 260u) << text;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tribulo
