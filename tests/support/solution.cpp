/*
 * Plays fixed right answers through Jouer's handlers on a MemoryScreen, as the window would call
 * them. Solutions() holds one table, built once, of triangle RST exercises. Solve scripts the
 * draws, presses "Nouvelle consigne", then fills and validates each row in order. PlayCorrection
 * does the same for a printed sheet's correction once its exercise is drawn. Both write a row's
 * boxes before calling that row's validate handler. After the substitution and calculation rows
 * they read the Jouer's state to cite the property a waiting row asks for.
 */
#include "support/solution.h"

#include <array>

#include "exercise/series.h"
#include "reasoning/jouer.h"
#include "screen/layout.h"
#include "sheet/correction.h"
#include "support/memory_screen.h"
#include "support/scripted_random.h"

namespace tribulo::testing {
namespace {

using C = Control;

// Writes the texts into consecutive controls from `first` on, by layout index, so Edit1 with four
// texts fills Edit1..Edit4; an empty list writes nothing.
void Type(MemoryScreen& screen, C first, const std::vector<std::string>& texts) {
    auto i = IndexOf(first);
    for (const std::string& t : texts) screen.SetText(static_cast<C>(i++), t);
}

// The handler is called by hand, as the window would on a change of the list; setting the screen's
// text alone calls no handler.
void Choose(MemoryScreen& screen, Jouer& jouer, std::string_view sentence) {
    screen.SetText(C::pptes, std::string(sentence));
    jouer.pptesChange();
}

}  // namespace

// Built on the first call and kept for the program's life, so references into the table stay
// valid.
const std::vector<Solution>& Solutions() {
    static const std::vector<Solution> solutions = {
        {"kind1", "RST", Kind::TwoAnglesGiven, 50, 70, kAngleSumSentence,
         {"SRT", "RST", "STR", "180"}, {"50", "70", "STR", "180"}, {C::zone3}, "180-(50+70)", "60°"},
        {"kind2", "RST", Kind::RightOneAcuteGiven, 35, 0, kAngleSumSentence,
         {"SRT", "RST", "STR", "180°"}, {"35°", "90°", "STR", "180°"}, {C::zone3}, "180°-(35°+90°)",
         "55 °"},
        {"kind2RightAngle", "RST", Kind::RightOneAcuteGiven, 35, 0, kRightTriangleSentence,
         {"", "SRT", "STR", "90"}, {"", "35", "STR", "90"}, {C::zone3}, "90-35", "55°"},
        // Two equal values, then a doubling: the property is asked for once.
        {"kind3", "RST", Kind::IsoscelesBaseGiven, 40, 0, kAngleSumSentence,
         {"TRS", "RST", "STR", "180"}, {"40", "40", "STR", "180"}, {C::zone3}, "180-2x40", "100°"},
        // The isosceles property cited first, on its side row: nothing is asked later.
        {"kind3SideRow", "RST", Kind::IsoscelesBaseGiven, 40, 0, kAngleSumSentence,
         {"TRS", "RST", "STR", "180"}, {"40", "40", "STR", "180"}, {C::zone3}, "180-2x40", "100°",
         {"SRT", "RST", "40°"}},
        // Both base angles by name, then a halving that asks for the property.
        {"kind4", "RST", Kind::IsoscelesApexGiven, 30, 0, kAngleSumSentence,
         {"SRT", "RST", "STR", "180"}, {"120", "RST", "STR", "180"}, {C::zone2, C::zone3},
         "(180-120)/2", "30°"},
        // The asked angle three times, which the equilateral property justifies.
        {"equilateral", "RST", Kind::Equilateral, 0, 0, kAngleSumSentence,
         {"SRT", "RST", "STR", "180"}, {"STR", "RTS", "STR", "180°"}, {C::zone1, C::zone2, C::zone3},
         "180:3", "60°"},
        {"nature", "RST", Kind::Nature, 35, 55, kAngleSumSentence,
         {"SRT", "RST", "STR", "180"}, {"35", "55", "STR", "180"}, {C::zone3}, "180-(35+55)", "90°", {},
         {"rectangle", "T", "RTS", "90°", ""}},
    };
    return solutions;
}

// The property a waiting row asks for.
std::string_view Justification(const Jouer& jouer) {
    // An equilateral exercise cites the equilateral property; every other kind cites the isosceles
    // one.
    return jouer.exercise().kind == Kind::Equilateral ? kEquilateralSentence : kIsoscelesSentence;
}

void Solve(const Solution& s, MemoryScreen& screen, ScriptedRandom& random, Jouer& jouer) {
    // The teacher's kinds come from a Jouer that draws among all six.
    if (static_cast<int>(s.kind) > 4) jouer.SetKinds(KindSet::Every());
    // The script is queued before Button1Click, which takes these draws to build the exercise.
    ScriptExercise(random, s.letters, s.kind, s.drawn, s.drawn2);
    jouer.Button1Click();
    // The side row, when given, cites the isosceles property first on Edit14..Edit16 and validates
    // it through valid0, so no later step asks for it.
    if (!s.sideRow.empty()) {
        Choose(screen, jouer, kIsoscelesSentence);
        screen.SetText(C::Edit14, s.sideRow[0]);
        screen.SetText(C::Edit15, s.sideRow[1]);
        screen.SetText(C::Edit16, s.sideRow[2]);
        jouer.valid0Click();
    }
    Choose(screen, jouer, s.property);

    Type(screen, C::Edit1, s.equality);
    jouer.valid2Click();

    // Each listed zone is clicked once, putting a hat over that term before the substitution is
    // validated.
    for (Control area : s.hatAreas) jouer.zone1Click(area);
    Type(screen, C::Edit5, s.substitution);
    jouer.valid3Click();
    // Only when the Jouer marks the reason as waiting: in kind3, "40" twice asks once for the
    // isosceles property.
    if (jouer.state().equalityReasonPending) Choose(screen, jouer, Justification(jouer));

    // "STR" is the asked angle in every solution of this table, since all use triangle RST.
    screen.SetText(C::Edit9, "STR");
    screen.SetText(C::Edit10, s.expression);
    jouer.valid4Click();
    if (jouer.state().halvingReasonPending) Choose(screen, jouer, kIsoscelesSentence);

    screen.SetText(C::Edit11, "STR");
    screen.SetText(C::Edit12, s.conclusion);
    jouer.valid5Click();
    // natureRow[0] goes to the list and the rest to kNatureBoxes in order, so the row must hold
    // one entry more than kNatureBoxes.
    if (!s.natureRow.empty()) {
        screen.SetText(ExtraControl::natureList, s.natureRow[0]);
        for (std::size_t i = 0; i < kNatureBoxes.size(); ++i) screen.SetText(kNatureBoxes[i], s.natureRow[i + 1]);
        jouer.validNatureClick();
    }
}

void PlayCorrection(const Correction& c, MemoryScreen& screen, Jouer& jouer) {
    // The asked angle comes from the drawn exercise, since a sheet's correction need not use
    // triangle RST.
    const std::string asked = jouer.exercise().angleName3;
    Choose(screen, jouer, c.property);
    Type(screen, C::Edit1, {c.equality.begin(), c.equality.end()});
    jouer.valid2Click();

    // No hat is drawn over the row at first; a click draws one.
    const std::array<C, 3> areas = {C::zone1, C::zone2, C::zone3};
    // A true substitutionHats[i] clicks the zone of term i, in order zone1, zone2, zone3.
    for (std::size_t i = 0; i < 3; ++i) {
        if (c.substitutionHats[i]) jouer.zone1Click(areas[i]);
    }
    Type(screen, C::Edit5, {c.substitution.begin(), c.substitution.end()});
    jouer.valid3Click();
    // The same justifyWith sentence serves both the substitution's and the calculation's citation.
    if (c.justifySubstitution) Choose(screen, jouer, c.justifyWith);

    screen.SetText(C::Edit9, asked);
    screen.SetText(C::Edit10, c.calculation);
    jouer.valid4Click();
    if (c.justifyCalculation) Choose(screen, jouer, c.justifyWith);

    screen.SetText(C::Edit11, asked);
    screen.SetText(C::Edit12, c.conclusion);
    jouer.valid5Click();
    if (!c.nature.empty()) {
        screen.SetText(ExtraControl::natureList, c.nature);
        screen.SetText(ExtraControl::natureVertex, c.natureVertex);
        // The three reasons go to kNatureBoxes[1..3]; the vertex goes in through natureVertex
        // above.
        for (std::size_t i = 0; i < 3; ++i) screen.SetText(kNatureBoxes[i + 1], c.natureReason[i]);
        jouer.validNatureClick();
    }
}

}  // namespace tribulo::testing
