/*
 * Turns either a hint step or a diagnosed fault into text for the pupil, by choosing a template
 * and filling it through Words, which works out every fill-in about the exercise once. LevelTexts
 * gives three texts for a step: a pointer, a teaching and the row to write. DiagnosisText gives
 * one text for a finding, chosen by its fault and box, and falls back to GeneralText for the box.
 * Both first build their own TextFacts. In right-triangle reasoning they swap the exercise for
 * RightRoadView, except for the nature row and boxes. Quote shortens a pupil's entry before it is
 * shown.
 */
#include "hints/hint_texts.h"

#include <vector>

#include "checking/expressions.h"
#include "exercise/facts.h"
#include "screen/layout.h"
#include "texts/fill.h"

namespace tribulo {
namespace {

// Builds a one-character string, used for vertex letters so that they can be filled into
// templates.
std::string Letter(char c) { return std::string(1, c); }

// Only an ASCII lower-case first byte is raised, so "la case" becomes "La case". An empty text or
// a text starting with a non-ASCII character comes back unchanged.
std::string Capitalised(std::string_view text) {
    std::string out(text);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

// Every fill-in a text of the exercise may ask for, worked out once.
class Words {
public:
    // The apex and base letters are set only when the kind has an apex or base angles. Otherwise
    // they stay empty, so templates naming them get blanks. The calculation is stored already
    // quoted, so a long pasted calculation is shortened like any entry.
    explicit Words(const TextFacts& f)
        : e_(f.exercise), s1_(Letter(e_.vertex1)), s2_(Letter(e_.vertex2)), s3_(Letter(e_.vertex3)),
          calcul_(Quote(f.calculation)) {
        const std::optional<Vertex> apex = ApexVertex(e_.kind);
        const std::optional<std::array<Vertex, 2>> base = BaseAngleVertices(e_.kind);
        if (apex) apex_ = Letter(LetterAt(e_, *apex));
        if (base) {
            base1_ = Letter(LetterAt(e_, (*base)[0]));
            base2_ = Letter(LetterAt(e_, (*base)[1]));
        }
    }

    // The caller's fill-ins go before the shared ones in the list handed to Fill, so a template
    // can add keys such as "phrase" or "forme" next to the exercise's own.
    std::string operator()(std::string_view templ, std::initializer_list<FillIn> more = {}) const {
        std::vector<FillIn> all(more.begin(), more.end());
        all.insert(all.end(), {{"triangle", e_.triangleName},
                               {"s1", s1_}, {"s2", s2_}, {"s3", s3_},
                               {"a1", e_.angleName1}, {"a2", e_.angleName2}, {"a3", e_.angleName3},
                               {"m1", e_.measureText1}, {"m2", e_.measureText2},
                               {"d1", e_.degreeText1}, {"d2", e_.degreeText2}, {"d3", e_.degreeText3},
                               {"apex", apex_}, {"base1", base1_}, {"base2", base2_},
                               {"calcul", calcul_}});
        return Fill(templ, all);
    }

private:
    // A reference to the exercise of the TextFacts given, so that TextFacts must outlive this
    // object, as the locals in LevelTexts and DiagnosisText do.
    const Exercise& e_;
    std::string s1_, s2_, s3_, apex_, base1_, base2_, calcul_;
};

// The calculation level 3 shows: the first form the row accepts, which is
// also the one its teaching describes.
std::string ShownCalculation(const TextFacts& f) {
    const Exercise& e = f.exercise;
    // Right-triangle reasoning is checked before the kind, so an exercise reasoned that way shows
    // the acute-angle form whatever its kind.
    if (f.mode == Reasoning::RightTriangle) return AcuteAngleExpressions(e).front();
    switch (e.kind) {
        case Kind::IsoscelesBaseGiven: return ApexExpressions(e)[1];  // 180-2x35, the doubling in front
        case Kind::IsoscelesApexGiven: return BaseAngleExpressions(e).front();
        case Kind::Equilateral: return EquilateralExpressions().front();
        default: return ThirdAngleExpressions(e).front();
    }
}

// Each group of boxes shares one general text. The side boxes, and Count, leave the switch and get
// the side text: base-given exercises get the base version, every other kind gets the apex one.
std::string GeneralText(Box box, const Words& w, Kind kind) {
    switch (box) {
        case Box::List: return w(hint::kGeneralList);
        case Box::Equality1:
        case Box::Equality2:
        case Box::Equality3:
        case Box::EqualityTotal: return w(hint::kGeneralEquality);
        case Box::Substitution1:
        case Box::Substitution2:
        case Box::Substitution3:
        case Box::SubstitutionTotal: return w(hint::kGeneralSubstitution);
        case Box::CalculationName:
        case Box::Calculation: return w(hint::kGeneralCalculation);
        case Box::ConclusionName:
        case Box::ConclusionMeasure: return w(hint::kGeneralConclusion);
        case Box::Nature:
        case Box::NatureVertex:
        case Box::NatureReason1:
        case Box::NatureReason2:
        case Box::NatureReason3: return w(hint::kNatureTeach);
        case Box::Side1:
        case Box::Side2:
        case Box::SideCommon:
        case Box::Count: break;
    }
    return w(kind == Kind::IsoscelesBaseGiven ? hint::kGeneralSideBase : hint::kGeneralSideApex);
}

// These range checks rely on the order of Box's enumerators. A box added outside its group, or a
// group reordered, makes them answer wrongly.
bool IsEqualityBox(Box b) { return b >= Box::Equality1 && b <= Box::EqualityTotal; }
bool IsNatureBox(Box b) { return b >= Box::Nature && b <= Box::NatureReason3; }
bool IsSubstitutionBox(Box b) { return b >= Box::Substitution1 && b <= Box::SubstitutionTotal; }

// What this triangle's angles show, for the nature row's second hint.
std::string NatureFacts(const Exercise& e, const Words& w) {
    // The two equal-angle names are filled only when at least two equal vertices exist. The
    // measure comes from the first equal vertex whenever there is one. The right angle is found by
    // its measure, so an exercise without one leaves "droit" empty.
    const std::vector<Vertex> equal = EqualAngleVertices(e);
    const std::optional<Vertex> right = RightAngleByMeasure(e);
    const std::string droit = right ? AngleNameAt(e, *right) : std::string();
    const std::string egal1 = equal.size() >= 2 ? AngleNameAt(e, equal[0]) : std::string();
    const std::string egal2 = equal.size() >= 2 ? AngleNameAt(e, equal[1]) : std::string();
    const std::string mesure = equal.empty() ? std::string() : DegreeText(MeasureAt(e, equal[0]));
    const std::initializer_list<FillIn> more = {{"droit", droit}, {"egal1", egal1}, {"egal2", egal2}, {"mesure", mesure}};
    switch (NatureOf(e)) {
        case Nature::Right: return w(hint::kNatureFactsRight, more);
        case Nature::Isosceles: return w(hint::kNatureFactsIsosceles, more);
        case Nature::RightIsosceles: return w(hint::kNatureFactsRightIsosceles, more);
        case Nature::Equilateral: return w(hint::kNatureFactsEquilateral, more);
        case Nature::Scalene: break;
    }
    return w(hint::kNatureFactsScalene, more);
}

}  // namespace

// The table is indexed by the enum value, so its order must match Box's enumerator order entry for
// entry, and it must hold kBoxCount names.
std::string_view BoxName(Box box) {
    static constexpr std::array<std::string_view, kBoxCount> kNames = {
        hint::kBoxList,
        hint::kBoxEquality1, hint::kBoxEquality2, hint::kBoxEquality3, hint::kBoxEqualityTotal,
        hint::kBoxSubstitution1, hint::kBoxSubstitution2, hint::kBoxSubstitution3, hint::kBoxSubstitutionTotal,
        hint::kBoxCalculationName, hint::kBoxCalculation,
        hint::kBoxConclusionName, hint::kBoxConclusionMeasure,
        hint::kBoxSide1, hint::kBoxSide2, hint::kBoxSideCommon,
        hint::kBoxNature, hint::kBoxNatureVertex,
        hint::kBoxNatureReason1, hint::kBoxNatureReason2, hint::kBoxNatureReason3,
    };
    return kNames[static_cast<std::size_t>(box)];
}

// Only lead bytes are counted as characters. Once the count reaches kQuoteLength - 1, the cut is
// set before the next character. The loop stops as soon as one character more than kQuoteLength
// has been seen, so long pastes are not read to the end. If kQuoteLength were 5, "abcdefg" is cut
// after "abcd" and filled into kQuoteCut, while "abcde" is quoted whole.
std::string Quote(std::string_view entry) {
    // Counts UTF-8 characters by their lead bytes; never cuts inside one.
    std::size_t chars = 0, cut = entry.size();
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if ((static_cast<unsigned char>(entry[i]) & 0xC0) == 0x80) continue;
        if (chars == hint::kQuoteLength - 1) cut = i;
        if (++chars > hint::kQuoteLength) break;
    }
    // The cut set at the last allowed character must be undone when the entry fits, otherwise an
    // entry of exactly kQuoteLength characters would be cut.
    if (chars <= hint::kQuoteLength) cut = entry.size();
    if (cut < entry.size()) return Fill(hint::kQuoteCut, {{"texte", entry.substr(0, cut)}});
    return Fill(hint::kQuote, {{"texte", entry}});
}

// Fills the tally template with the count of exercises solved and the count of those solved
// without a hint, as decimal text.
std::string TallyText(int solved, int solvedWithoutHint) {
    return Fill(hint::kTally, {{"resolus", std::to_string(solved)}, {"sans", std::to_string(solvedWithoutHint)}});
}

// Returns the pointer, teaching and row texts for the step, in that order. None and Solved fall
// out of the switch and return three empty strings.
std::array<std::string, 3> LevelTexts(Step step, const TextFacts& given) {
    // The right-triangle rows of a question of nature speak of it as they read it.
    const Exercise road = RightRoadView(given.exercise);
    // The nature row is left out, so its texts speak of the triangle as given, not as the
    // right-triangle view.
    const bool onRoad = given.mode == Reasoning::RightTriangle && step != Step::NatureRow;
    // Only the exercise is swapped. Mode, isosceles use and calculation are copied from the given
    // facts.
    const TextFacts f{onRoad ? road : given.exercise, given.mode, given.isoscelesUsed, given.calculation};
    const Exercise& e = f.exercise;
    const Words w(f);
    const bool right = f.mode == Reasoning::RightTriangle;
    const bool base = e.kind == Kind::IsoscelesBaseGiven;

    switch (step) {
        case Step::ChooseProperty: {
            // The default covers the isosceles kinds. Their teaching changes once the isosceles
            // property has already been used in the exercise.
            std::string_view teach;
            switch (e.kind) {
                case Kind::TwoAnglesGiven: teach = hint::kChooseTeachAny; break;
                case Kind::RightOneAcuteGiven: teach = hint::kChooseTeachRight; break;
                case Kind::Equilateral: teach = hint::kChooseTeachEquilateral; break;
                case Kind::Nature: teach = hint::kChooseTeachNature; break;
                default: teach = f.isoscelesUsed ? hint::kChooseTeachIsoscelesUsed : hint::kChooseTeachIsosceles;
            }
            // The sentence depends on the kind alone, not on the reasoning mode: only
            // RightOneAcuteGiven offers the right-triangle sentence.
            const std::string_view sentence =
                e.kind == Kind::RightOneAcuteGiven ? kRightTriangleSentence : kAngleSumSentence;
            return {w(hint::kChoosePoint), w(teach), w(hint::kChoose, {{"phrase", sentence}})};
        }
        case Step::SideRow:
            return {w(hint::kSidePoint), w(base ? hint::kSideTeachBase : hint::kSideTeachApex),
                    w(base ? hint::kSideRowBase : hint::kSideRowApex)};
        case Step::Equality:
            return {w(hint::kEqualityPoint), w(right ? hint::kEqualityTeachRight : hint::kEqualityTeachSum),
                    w(right ? hint::kEqualityRowRight : hint::kEqualityRowSum)};
        case Step::Substitution: {
            // Right-triangle mode takes precedence over every kind. So the RightOneAcuteGiven case
            // below is reached only when that exercise is solved by the angle sum.
            if (right) return {w(hint::kSubstitutionPoint), w(hint::kSubstitutionTeachRight), w(hint::kSubstitutionRowRight)};
            switch (e.kind) {
                case Kind::TwoAnglesGiven:
                case Kind::Nature:
                    return {w(hint::kSubstitutionPoint), w(hint::kSubstitutionTeachAny), w(hint::kSubstitutionRowAny)};
                case Kind::Equilateral:
                    return {w(hint::kSubstitutionPointEquilateral), w(hint::kSubstitutionTeachEquilateral),
                            w(hint::kSubstitutionRowEquilateral)};
                case Kind::RightOneAcuteGiven:
                    return {w(hint::kSubstitutionPoint), w(hint::kSubstitutionTeachRightBySum),
                            w(hint::kSubstitutionRowRightBySum)};
                case Kind::IsoscelesBaseGiven:
                    return {w(hint::kSubstitutionPoint), w(hint::kSubstitutionTeachBase), w(hint::kSubstitutionRowBase)};
                default:
                    return {w(hint::kSubstitutionPoint), w(hint::kSubstitutionTeachApex), w(hint::kSubstitutionRowApex)};
            }
        }
        // Equilateral exercises justify the equality with the equilateral sentence. Every other
        // kind uses the isosceles sentence, with texts split between base-given and the rest.
        case Step::EqualityReason:
            if (e.kind == Kind::Equilateral) {
                return {w(hint::kEqualityReasonPointEquilateral), w(hint::kEqualityReasonTeachEquilateral),
                        w(hint::kChoose, {{"phrase", kEquilateralSentence}})};
            }
            return {w(base ? hint::kEqualityReasonPointBase : hint::kEqualityReasonPointApex),
                    w(base ? hint::kEqualityReasonTeachBase : hint::kEqualityReasonTeachApex),
                    w(hint::kChoose, {{"phrase", kIsoscelesSentence}})};
        case Step::HalvingReason:
            return {w(base ? hint::kHalvingReasonPointBase : hint::kHalvingReasonPointApex),
                    w(base ? hint::kHalvingReasonTeachBase : hint::kHalvingReasonTeachApex),
                    w(hint::kChoose, {{"phrase", kIsoscelesSentence}})};
        // Precedence is the right-triangle mode first, then the kind. Kinds not named here keep
        // the general teaching.
        case Step::Calculation: {
            std::string_view teach = hint::kCalculationTeachAny;
            if (right) {
                teach = hint::kCalculationTeachRight;
            } else if (e.kind == Kind::IsoscelesBaseGiven) {
                teach = hint::kCalculationTeachBase;
            } else if (e.kind == Kind::IsoscelesApexGiven) {
                teach = hint::kCalculationTeachApex;
            } else if (e.kind == Kind::Equilateral) {
                teach = hint::kCalculationTeachEquilateral;
            }
            return {w(hint::kCalculationPoint), w(teach),
                    w(hint::kCalculationRow, {{"forme", ShownCalculation(f)}})};
        }
        case Step::Conclusion:
            return {w(hint::kConclusionPoint), w(hint::kConclusionTeach), w(hint::kConclusionRow)};
        // Non-empty reasons are joined with " = ", so {"x", "", "y"} gives "x = y". An empty
        // vertex leaves the "en" part empty.
        case Step::NatureRow: {
            const NatureAnswer answer = NatureAnswerOf(e);
            std::string because;
            for (const std::string& r : answer.reason) {
                if (r.empty()) continue;
                because += (because.empty() ? "" : " = ") + r;
            }
            const std::string en =
                answer.vertex.empty() ? "" : w(hint::kNatureRowVertex, {{"sommet", answer.vertex}});
            // With no reason at all, the no-reason text is used as it stands, without filling.
            const std::string why = because.empty() ? std::string(hint::kNatureRowNoReason)
                                                    : w(hint::kNatureRowReason, {{"raison", because}});
            return {w(hint::kNaturePoint), w(hint::kNatureTeachThis, {{"faits", NatureFacts(e, w)}}),
                    w(hint::kNatureRow, {{"nature", answer.nature}, {"en", en}, {"raison", why}})};
        }
        case Step::None:
        case Step::Solved: break;
    }
    return {};
}

// Builds one text for a finding. Nature boxes keep the exercise as given; every other box uses the
// right-triangle view when reasoning that way.
std::string DiagnosisText(const Finding& d, const TextFacts& given) {
    const Exercise road = RightRoadView(given.exercise);
    const bool onRoad = given.mode == Reasoning::RightTriangle && !IsNatureBox(d.box);
    const TextFacts f{onRoad ? road : given.exercise, given.mode, given.isoscelesUsed, given.calculation};
    const Exercise& e = f.exercise;
    const Words w(f);
    const std::string box(BoxName(d.box));
    const std::string capitalised = Capitalised(box);
    // The entry and the quoted number are both shortened by Quote. The same quoted number fills
    // both "nombre" and "signe".
    const std::string q = Quote(d.entry);
    // A negative vertex means the finding names none: the letter and measure then stay empty.
    const std::string named = d.vertex >= 0 ? Letter(LetterAt(e, d.vertex)) : std::string();
    const std::string about = d.wantedVertex >= 0 ? AngleNameAt(e, d.wantedVertex) : std::string();
    const std::string wanted = d.wanted;
    const std::string number = Quote(d.quoted);
    const std::string measure = d.vertex >= 0 ? DegreeText(MeasureAt(e, d.vertex)) : std::string();
    // Fills the diagnosis-specific keys first, ahead of the exercise's shared ones from Words.
    auto say = [&](std::string_view templ) {
        return w(templ, {{"case", box}, {"Case", capitalised}, {"saisie", q}, {"sommet", named},
                         {"attendu", wanted}, {"angle", about}, {"nombre", number}, {"signe", number},
                         {"mesure", measure}});
    };
    const bool rightNature = e.kind == Kind::Nature && NatureOf(e) == Nature::Right;
    const bool equilateral = e.kind == Kind::Equilateral;
    // Some faults in nature boxes get texts of their own. Those not matched here, such as EmptyBox
    // outside the nature choice or NotCapitals outside the vertex box, fall through to the general
    // switch below.
    if (IsNatureBox(d.box)) {
        switch (d.fault) {
            case Fault::EmptyBox:
                if (d.box == Box::Nature) return say(hint::kNatureNotChosen);
                break;
            case Fault::NotCapitals:
                if (d.box == Box::NatureVertex) return say(hint::kVertexNotCapital);
                break;
            case Fault::MeasureInsteadOfName: return say(hint::kMeasureForNameInReason);
            case Fault::MissingMeasure: return say(rightNature ? hint::kNameForRightMeasure : hint::kNameForEqualMeasure);
            default: break;
        }
    }
    // In an equilateral exercise, a measure for an unknown angle in the substitution row gets its
    // own text, taking precedence over the general switch.
    if (equilateral && d.fault == Fault::MeasureOfUnknownAngle && IsSubstitutionBox(d.box)) {
        return say(hint::kMeasureInEquilateralRow);
    }

    switch (d.fault) {
        case Fault::General: return GeneralText(d.box, w, e.kind);
        case Fault::EmptyBox: return say(hint::kEmptyBox);
        case Fault::TooLong: return say(hint::kTooLong);
        // An empty wanted value means the entry was a name, so the name variant is chosen.
        case Fault::SpaceInEntry: return say(wanted.empty() ? hint::kSpaceInName : hint::kSpaceInEntry);
        case Fault::NotCapitals: return say(hint::kNotCapitals);
        case Fault::NotAnAngle: return say(hint::kNotAnAngle);
        case Fault::VertexNotInMiddle: return say(hint::kVertexNotInMiddle);
        case Fault::OtherAngle:
            return say(IsEqualityBox(d.box) ? hint::kOtherAngleInEquality : hint::kOtherAngle);
        case Fault::RightAngleNamed: return say(hint::kRightAngleNamed);
        case Fault::NameTwice: return say(hint::kNameTwice);
        case Fault::MeasureInsteadOfName: return say(hint::kMeasureInsteadOfName);
        case Fault::MeasureOfUnknownAngle:
            return say(d.aboveIsAnother ? hint::kMeasureOfUnknownAngleInRow : hint::kMeasureOfUnknownAngle);
        case Fault::KnownAngleNotReplaced: return say(hint::kKnownAngleNotReplaced);
        case Fault::MissingMeasure: return say(d.aboveIsAnother ? hint::kMissingMeasureInRow : hint::kMissingMeasure);
        // The box is checked before aboveIsAnother, so calculation, common side and conclusion
        // boxes never get the row variants.
        case Fault::WrongMeasure:
            if (d.box == Box::Calculation) {
                return say(equilateral ? hint::kNoMeasureGiven : hint::kWrongMeasureInCalculation);
            }
            if (d.box == Box::SideCommon) return say(hint::kWrongCommonMeasure);
            if (d.box == Box::ConclusionMeasure) return say(hint::kWrongConclusionMeasure);
            return say(d.aboveIsAnother ? hint::kWrongMeasureInRow : hint::kWrongMeasure);
        case Fault::DegreeMix:
            if (d.box == Box::Calculation) return say(hint::kDegreeMixInCalculation);
            return say(d.entryHasDegree ? hint::kDegreeExtra : hint::kDegreeMissing);
        case Fault::TotalDegreeMix:
            return say(d.entryHasDegree ? hint::kTotalDegreeExtra : hint::kTotalDegreeMissing);
        case Fault::HatOverMeasure: return say(hint::kHatOverMeasure);
        case Fault::NameWithoutHat: return say(hint::kNameWithoutHat);
        case Fault::ResultInsteadOfCalculation: return say(hint::kResultInsteadOfCalculation);
        case Fault::ResultAfterCalculation: return say(hint::kResultAfterCalculation);
        case Fault::DegreeOnFactor: return say(equilateral ? hint::kDegreeOnDivisor : hint::kDegreeOnFactor);
        case Fault::OperatorSign: return say(hint::kOperatorSign);
        case Fault::ProductOrder: return say(hint::kProductOrder);
        case Fault::OtherOperation: return say(hint::kOtherOperation);
        case Fault::StartsWithEquals: return say(hint::kStartsWithEquals);
        case Fault::NameInCalculation: return say(hint::kNameInCalculation);
        case Fault::Parentheses: return say(hint::kParentheses);
        case Fault::SomethingMissing: return say(hint::kSomethingMissing);
        case Fault::WrongTotal:
            if (d.box == Box::Calculation) {
                return say(f.mode == Reasoning::RightTriangle ? hint::kCalculationStartRight
                                                              : hint::kCalculationStartSum);
            }
            return say(f.mode == Reasoning::RightTriangle ? hint::kWrongTotalRight : hint::kWrongTotalSum);
        case Fault::MissingUnit: return say(hint::kMissingUnit);
        case Fault::WrongUnit: return say(hint::kWrongUnit);
        case Fault::DoubledDegree: return say(hint::kDoubledDegree);
        case Fault::LookalikeDegree: return say(hint::kLookalikeDegree);
        case Fault::NotANumber: return say(hint::kNotANumber);
        case Fault::WrongConclusionMeasure: return say(hint::kWrongConclusionMeasure);
        // With a justification, only the isosceles-versus-equilateral mix-ups have texts of their
        // own. Otherwise choosing the equilateral property is told apart by whether the angles
        // could show it. Then the teacher's kinds are handled, and last the right and isosceles
        // choices. For example, the isosceles property chosen for RightOneAcuteGiven gives
        // kIsoscelesPropertyForRight.
        case Fault::PropertyDoesNotFit: {
            const std::optional<Property> chosen = PropertyOfSentence(d.entry);
            if (d.justification) {
                if (chosen == Property::Isosceles && equilateral) return say(hint::kJustificationTwoNotThree);
                if (chosen == Property::Equilateral) return say(hint::kJustificationThreeNotTwo);
                return say(hint::kJustificationDoesNotFit);
            }
            if (chosen == Property::Equilateral) {
                // All three measures at 60, or a question of nature, means the triangle may be
                // equilateral but this is not what was stated.
                const bool allSixty = e.measure1 == 60 && e.measure2 == 60 && e.measure3 == 60;
                return say(e.kind == Kind::Nature || allSixty ? hint::kEquilateralPropertyNotStated
                                                              : hint::kEquilateralPropertyNotEquilateral);
            }
            // The teacher's kinds: the property may hold, it only does not serve.
            if (e.kind == Kind::Equilateral || e.kind == Kind::Nature) return say(hint::kPropertyDoesNotServe);
            // Parses the entry again, giving the same result as chosen above.
            if (PropertyOfSentence(d.entry) == Property::RightTriangle) {
                return say(IsIsosceles(e.kind) ? hint::kRightPropertyForIsosceles : hint::kRightPropertyNotRight);
            }
            return say(e.kind == Kind::RightOneAcuteGiven ? hint::kIsoscelesPropertyForRight
                                                          : hint::kIsoscelesPropertyNotIsosceles);
        }
        case Fault::PropertyAlreadyUsed: return say(hint::kPropertyAlreadyUsed);
        case Fault::NotBaseAngle: return say(hint::kNotBaseAngle);
        case Fault::PropertyTooEarly: return say(hint::kPropertyTooEarly);
        case Fault::WrongNature: return say(hint::kWrongNature);
        // An equilateral triangle needs all three named. Otherwise, an entry equal to the word for
        // a right triangle lacks isosceles, and any other entry lacks right.
        case Fault::IncompleteNature:
            if (NatureOf(e) == Nature::Equilateral) return say(hint::kNatureAllThree);
            return say(d.entry == kNatureWords[static_cast<std::size_t>(Nature::Right)] ? hint::kNatureAlsoIsosceles
                                                                                       : hint::kNatureAlsoRight);
        // Isosceles triangles expect the apex vertex; every other nature gets the right-angle
        // vertex text.
        case Fault::WrongVertex: return say(NatureOf(e) == Nature::Isosceles ? hint::kWrongVertexApex : hint::kWrongVertexRight);
        case Fault::NotAVertex: return say(hint::kNotAVertex);
        case Fault::NameForVertex: return say(hint::kNameForVertex);
        case Fault::NoVertex: return say(hint::kNoVertex);
        // An empty wanted value marks a gap between reasons, not a missing one at the end.
        case Fault::MissingReason: return say(wanted.empty() ? hint::kReasonGap : hint::kMissingReason);
        case Fault::WrongReason: return say(rightNature ? hint::kReasonNotRightAngle : hint::kReasonNotEqualAngle);
        case Fault::WrongReasonMeasure: return say(rightNature ? hint::kReasonNot90 : hint::kReasonWrongMeasure);
        case Fault::MeasureFirst: return say(hint::kMeasureFirst);
        case Fault::ExtraReason: return say(hint::kExtraReason);
        case Fault::ScaleneReason: return say(hint::kScaleneReason);
        case Fault::Count: break;
    }
    // Count, and any fault the switch leaves without a return, gets the general text for the box.
    return GeneralText(d.box, w, e.kind);
}

}  // namespace tribulo
