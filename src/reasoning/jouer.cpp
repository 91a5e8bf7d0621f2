#include "reasoning/jouer.h"

#include <algorithm>

#include "checking/angle_names.h"
#include "checking/expressions.h"
#include "exercise/facts.h"
#include "reasoning/faults.h"
#include "reasoning/nature_row.h"
#include "reasoning/nature_shape.h"
#include "reasoning/rows.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "texts/controls.h"
#include "texts/fill.h"

namespace tribulo {
namespace {

using C = Control;

// The steps whose try each handler is.
bool IsTryOf(Step step, Control handled) {
    switch (step) {
        case Step::ChooseProperty: return handled == C::pptes;
        case Step::EqualityReason: return handled == C::pptes || handled == C::valid3;
        case Step::HalvingReason: return handled == C::pptes || handled == C::valid4;
        case Step::SideRow: return handled == C::valid0;
        case Step::Equality: return handled == C::valid2;
        case Step::Substitution: return handled == C::valid3;
        case Step::Calculation: return handled == C::valid4;
        case Step::Conclusion: return handled == C::valid5;
        case Step::NatureRow: return false;  // its button is not one of the 57: validNatureClick judges
        case Step::None:
        case Step::Solved: return false;
    }
    return false;
}

// The totals each sum row accepts, bare first then with its sign: 90° is
// as good a total of the acute angles as 180° of the three.
std::vector<std::string> EqualityTotals(Reasoning mode) {
    const int total = mode == Reasoning::RightTriangle ? kAcuteAnglesTotal : kAngleSumTotal;
    return {std::to_string(total), DegreeText(total)};
}
std::vector<std::string> SubstitutionTotals(Reasoning mode) {
    const int total = mode == Reasoning::RightTriangle ? kAcuteAnglesTotal : kAngleSumTotal;
    return {std::to_string(total), DegreeText(total)};
}

bool OneOf(const std::string& text, const std::vector<std::string>& accepted) {
    return std::find(accepted.begin(), accepted.end(), text) != accepted.end();
}

Finding ChoiceFault(Fault fault, std::string_view chosen, bool justification = false) {
    Finding f;
    f.fault = fault;
    f.box = Box::List;
    f.entry = std::string(chosen.substr(0, kKeptOfEntry));
    f.justification = justification;
    return f;
}

}  // namespace

// A handler's verdict: opened with the step it judges, closed with the step
// it leaves, whatever path the handler returns by. A try that moves the
// pupil on is accepted; one that leaves the step where it was is refused.
struct Jouer::Judging {
    Jouer& jouer;
    Judging(Jouer& j, Control handled, bool tried = true) : jouer(j) {
        jouer.verdict_ = {};
        jouer.verdict_.step = jouer.step_;
        jouer.verdict_.tried = tried && IsTryOf(jouer.step_, handled);
    }
    ~Judging() {
        Verdict& v = jouer.verdict_;
        v.now = jouer.step_;
        v.accepted = v.tried && v.now != v.step;
        if (!v.Refused()) v.findings.clear();
    }
    Judging(const Judging&) = delete;
    Judging& operator=(const Judging&) = delete;
};

void Jouer::Refuse(std::vector<Finding> findings) { verdict_.findings = std::move(findings); }

void Jouer::RefuseWith(ErrorCode code, std::vector<Finding> findings) {
    ShowError(screen_, code);
    Refuse(std::move(findings));
}

void ShowError(Screen& screen, ErrorCode code) { screen.ShowMessage(std::string(ErrorText(code))); }

void ShowStatement(Screen& screen, const ControlTables& tables, const Statement& statement) {
    screen.SetShown(C::consigne2, statement.firstGiven.has_value());
    screen.SetText(C::consigne1, statement.opening);
    if (statement.firstGiven) screen.SetText(C::consigne2, *statement.firstGiven);
    screen.SetText(C::consigne3, statement.secondGiven);
    screen.SetText(C::consigne4, statement.question);
    // The statement's hats are shown here and nowhere else; the reset before
    // has hidden every hat.
    for (std::size_t i = 0; i < kStatementHats.size(); ++i) {
        if (statement.hats[i]) ShowHat(screen, tables, kStatementHats[i], true);
    }
}

Jouer::Jouer(Screen& screen, RandomSource& random)
    : screen_(screen), random_(random), tables_(BindControlTables()) {}

std::string Jouer::Cell(Control c) const { return screen_.Text(c); }

std::string Jouer::Cell(SlotIndex slot) const { return screen_.Text(tables_.EditSlot(slot)); }

void Jouer::Say(std::string_view text) { screen_.ShowMessage(std::string(text)); }

// The substitution row's terms whose hats must be right.
bool Jouer::HatsRight(std::initializer_list<int> terms) const {
    const SumRow& row = kSubstitutionRow;
    return std::all_of(terms.begin(), terms.end(), [&](int term) {
        return HatIsRight(Cell(TermSlot(row, term)), screen_.IsShown(tables_.Hat(row.hats[term])),
                          exercise_);
    });
}

void Jouer::FormCreate() { random_.SeedFromClock(); }

void Jouer::Button1Click() {
    Judging judging(*this, C::Button1, false);
    verdict_.newExercise = true;
    // The equilateral sentence is in the list wherever an equilateral
    // triangle may come; the four kinds' list keeps its three sentences.
    const bool withEquilateral = kinds_.Has(Kind::Equilateral);
    if (withEquilateral != listHasEquilateral_) {
        std::vector<std::string> items(kPropertySentences.begin(), kPropertySentences.end());
        if (withEquilateral) items.emplace_back(kEquilateralSentence);
        screen_.SetListItems(items);
        listHasEquilateral_ = withEquilateral;
    }
    ResetExercise();
    DrawExercise(exercise_, random_, kinds_, measures_);
    ShowStatement(screen_, tables_, StatementOf(exercise_));
    screen_.SetShown(C::pptes, true);
    step_ = Step::ChooseProperty;
}

void Jouer::Button2Click() {
    Judging judging(*this, C::Button2, false);
    screen_.Close();
}

void Jouer::ResetExercise() {
    state_ = kNewExerciseState;
    solved_ = false;

    ShowCell(screen_, tables_, false, kEqualityRow.first);
    ShowCell(screen_, tables_, false, kSubstitutionRow.first);
    ShowSumRow(screen_, tables_, false, kEqualityRow);
    ShowSumRow(screen_, tables_, false, kSubstitutionRow);
    ShowResultRow(screen_, tables_, false, kCalculationRow);
    ShowResultRow(screen_, tables_, false, kConclusionRow);
    ShowIsoscelesRow(screen_, false);
    for (Control c : {C::Label8, C::Label9, C::Label12, C::Edit16}) screen_.SetShown(c, false);

    screen_.SetText(C::pptes, std::string(message::kListPrompt));
    screen_.SetListEnabled(true);
    screen_.SetText(C::ppte1, "");
    screen_.SetShown(C::ppte1, false);
    for (Control c : {C::Edit14, C::Edit15, C::Edit16}) screen_.SetText(c, "");
    for (SlotIndex slot = kEqualityRow.first.slot; slot <= kConclusionRow.right; ++slot) {
        screen_.SetText(tables_.EditSlot(slot), "");
    }
    // Hats 1 to 9: the statement's, the equality row's and those the pupil drew
    // over the substitution row. Hiding a sum row leaves its hats alone, so
    // this loop is what clears them; the result rows took their hats with them.
    for (HatIndex hat = kStatementHats.front(); hat <= kSubstitutionRow.hats.back(); ++hat) {
        ShowHat(screen_, tables_, hat, false);
    }
    SetEditsReadOnly(screen_, tables_, kEqualityRow.first.slot, kSideRowLast, false);
    ShowNatureRow(false);
    screen_.SetText(ExtraControl::natureList, "");
    for (ExtraControl box : kNatureBoxes) screen_.SetText(box, "");
    screen_.SetReadOnly(ExtraControl::natureList, false);
    for (ExtraControl box : kNatureBoxes) screen_.SetReadOnly(box, false);
}

// The row opens on its text, its list and its "valider"; the boxes come
// with the nature picked.
void Jouer::ShowNatureRow(bool shown) {
    if (shown) {
        screen_.SetText(ExtraControl::natureText,
                        Fill(control_text::kNatureTextCaption, {{"triangle", exercise_.triangleName}}));
    }
    for (ExtraControl c : {ExtraControl::natureText, ExtraControl::natureList, ExtraControl::validNature}) {
        screen_.SetShown(c, shown);
    }
    ShowNatureShape(false);
}

NatureShape Jouer::NatureShapeNow() const {
    if (exercise_.kind != Kind::Nature || !screen_.IsShown(ExtraControl::natureText)) return {};
    std::array<std::string, 3> reason;
    for (std::size_t i = 0; i < reason.size(); ++i) reason[i] = screen_.Text(kNatureReasonBoxes[i]);
    return NatureShapeOf(screen_.Text(ExtraControl::natureList), reason, solved_);
}

// Shows the boxes the nature picked needs and hides the others; on the
// pupil's change, a box that goes holds nothing when it comes back.
void Jouer::ShowNatureShape(bool emptyHidden) {
    const NatureShape shape = NatureShapeNow();
    const bool open = step_ == Step::NatureRow && emptyHidden;
    if (open && !shape.vertex) screen_.SetText(ExtraControl::natureVertex, "");
    for (std::size_t i = shape.reasons; open && i < kNatureReasonBoxes.size(); ++i) {
        screen_.SetText(kNatureReasonBoxes[i], "");
    }
    screen_.SetShown(ExtraControl::natureEn, shape.vertex);
    screen_.SetShown(ExtraControl::natureVertex, shape.vertex);
    screen_.SetShown(ExtraControl::natureCar, shape.reasons > 0);
    for (std::size_t i = 0; i < kNatureReasonBoxes.size(); ++i) {
        const bool box = i < shape.reasons;
        screen_.SetShown(kNatureReasonBoxes[i], box);
        if (i > 0) screen_.SetShown(i == 1 ? ExtraControl::natureEquals1 : ExtraControl::natureEquals2, box);
        const std::string text = box ? screen_.Text(kNatureReasonBoxes[i]) : std::string();
        screen_.SetShown(kNatureHats[i], box && VertexNamedBy(exercise_, text).has_value());
    }
}

void Jouer::natureListChange() { ShowNatureShape(true); }

void Jouer::natureReasonChange() { ShowNatureShape(true); }

// "Bravo !": the exercise is over, on to the next one.
void Jouer::Finish() {
    solved_ = true;
    Say(message::kBravo);
    step_ = Step::Solved;
    screen_.Focus(C::Button1);
}

void Jouer::pptesChange() {
    const std::string chosen = screen_.Text(C::pptes);
    // Half-typed or stray text in the field is no choice: only a whole sentence counts.
    const std::optional<Property> property = PropertyOfSentence(chosen);
    Judging judging(*this, C::pptes, property.has_value());
    if (!property) return;

    if (property == Property::Equilateral) return ChooseEquilateral(chosen);
    if (property == Property::Isosceles) {
        // The teacher's kinds may be isosceles (an equilateral triangle is,
        // a nature question's may be): the property only does not serve.
        const bool teachers = exercise_.kind == Kind::Equilateral || exercise_.kind == Kind::Nature;
        if (teachers && JustificationPending()) {
            JudgeJustification();
        } else if (teachers) {
            RefuseWith(ErrorCode::WrongProperty, {ChoiceFault(Fault::PropertyDoesNotFit, chosen)});
        } else if (!PropertyFits(Property::Isosceles, exercise_.kind)) {
            Say(message::kNotIsosceles);
            Refuse({ChoiceFault(Fault::PropertyDoesNotFit, chosen)});
        } else if (state_.isoscelesUsed) {
            Say(message::kPropertyAlreadyUsed);
            Refuse({ChoiceFault(Fault::PropertyAlreadyUsed, chosen)});
        } else if (JustificationPending()) {
            JudgeJustification();
            screen_.SetListEnabled(false);
        } else {
            OpenSideRow(chosen);
        }
        return;
    }

    // A step waiting for its justification judges every other choice itself.
    if (JustificationPending()) {
        JudgeJustification();
    } else if (property == Property::RightTriangle) {
        if (RightRoadOpen(exercise_)) {
            BeginReasoning(Reasoning::RightTriangle, chosen);
        } else {
            RefuseWith(ErrorCode::WrongProperty, {ChoiceFault(Fault::PropertyDoesNotFit, chosen)});
        }
    } else {
        BeginReasoning(Reasoning::AngleSum, chosen);
    }
}

// The equilateral sentence: the answer to the measures row's request, and
// nothing before it.
void Jouer::ChooseEquilateral(const std::string& chosen) {
    if (JustificationPending()) {
        JudgeJustification();
        if (!JustificationPending()) screen_.SetListEnabled(false);
    } else if (exercise_.kind != Kind::Equilateral) {
        // The triangle may well be equilateral (a question of nature finds
        // it): what is certain is that the statement does not say so.
        const Exercise& e = exercise_;
        const bool allSixty = e.measure1 == 60 && e.measure2 == 60 && e.measure3 == 60;
        Say(e.kind == Kind::Nature || allSixty ? message::kEquilateralNotStated : message::kNotEquilateral);
        Refuse({ChoiceFault(Fault::PropertyDoesNotFit, chosen)});
    } else {
        Say(message::kPropertyLater);
        Refuse({ChoiceFault(Fault::PropertyTooEarly, chosen)});
    }
}

void Jouer::OpenSideRow(const std::string& chosen) {
    state_.isoscelesUsed = true;
    ShowIsoscelesRow(screen_, true);
    if (exercise_.kind == Kind::IsoscelesBaseGiven) {
        screen_.SetShown(C::Label12, true);
        screen_.SetShown(C::Edit16, true);
    }
    screen_.SetText(C::ppte0, chosen + std::string(message::kSo));
    screen_.SetListEnabled(false);
    // The disabled list held the focus: the pupil goes on in the side row.
    screen_.Focus(C::Edit14);
    if (state_.reasoningMode == Reasoning::None) step_ = Step::SideRow;
}

void Jouer::BeginReasoning(Reasoning reasoning, const std::string& chosen) {
    state_.reasoningMode = reasoning;
    screen_.SetListEnabled(false);
    screen_.SetText(C::ppte1, chosen + std::string(message::kSo));
    screen_.SetShown(C::ppte1, true);
    ShowSumRow(screen_, tables_, true, kEqualityRow);
    // The right-triangle equality has two terms: the acute angles.
    const bool allTerms = reasoning == Reasoning::AngleSum;
    if (allTerms) ShowCell(screen_, tables_, true, kEqualityRow.first);
    for (int term = allTerms ? 0 : 1; term < 3; ++term) {
        ShowHat(screen_, tables_, kEqualityRow.hats[term], true);
    }
    step_ = Step::Equality;
}

void Jouer::zone1Click(Control sender) {
    Judging judging(*this, sender, false);
    const auto area = std::find_if(kHatAreas.begin(), kHatAreas.end(), [&](const HatArea& a) {
        return tables_.Zone(a.area) == sender;
    });
    if (area == kHatAreas.end()) return;
    // Once the cell below is locked, its hat is frozen with it.
    if (screen_.IsReadOnly(tables_.EditSlot(TermSlot(kSubstitutionRow, area->term)))) return;

    bool& next = state_.hatNext[static_cast<std::size_t>(area->term)];
    ShowHat(screen_, tables_, kSubstitutionRow.hats[area->term], next);
    next = !next;
}

void Jouer::CloseRow(Control button, SlotIndex first, SlotIndex last) {
    screen_.SetShown(button, false);
    SetEditsReadOnly(screen_, tables_, first, last, true);
}

// The terms of a sum row that the road shows, left to right, with the box
// each is to the pupil: the right-triangle rows start at their second cell.
std::vector<Jouer::Shown> Jouer::ShownTerms(const SumRow& row, Box firstBox) const {
    std::vector<Shown> shown;
    const int first = state_.reasoningMode == Reasoning::RightTriangle ? 1 : 0;
    for (int term = first; term < 3; ++term) {
        shown.push_back({term, static_cast<Box>(static_cast<int>(firstBox) + term - first),
                         Cell(TermSlot(row, term))});
    }
    return shown;
}

// The shown terms as boxes, then the total if one is given.
std::vector<Boxed> Jouer::Boxes(const std::vector<Shown>& terms, std::optional<Boxed> total) {
    std::vector<Boxed> boxes;
    for (const Shown& t : terms) boxes.push_back({t.box, t.text});
    if (total) boxes.push_back(*total);
    return boxes;
}

void Jouer::valid2Click() {
    Judging judging(*this, C::valid2);
    const SumRow& row = kEqualityRow;
    const std::vector<Shown> terms = ShownTerms(row, Box::Equality1);
    const std::string total = Cell(row.total.slot);
    const Boxed totalBox{Box::EqualityTotal, total};
    const std::vector<Boxed> boxes = Boxes(terms);
    auto withTotal = [&] { return Boxes(terms, totalBox); };

    if (Cell(row.second).empty() || Cell(row.third.slot).empty() || total.empty()) {
        return RefuseWith(ErrorCode::EmptyCell, EmptyBoxFaults(withTotal()));
    }
    const std::vector<std::string> totals = EqualityTotals(state_.reasoningMode);
    if (state_.reasoningMode == Reasoning::AngleSum) {
        if (Cell(row.first.slot).empty()) return RefuseWith(ErrorCode::EmptyCell, EmptyBoxFaults(withTotal()));
        if (!OneOf(total, totals)) return RefuseWith(ErrorCode::WrongTotal, TotalFaults(exercise_, totalBox, totals));
        if (!MatchTriple(Cell(row.first.slot), Cell(row.second), Cell(row.third.slot),
                         exercise_.angleName1, exercise_.angleName2, exercise_.angleName3)) {
            return RefuseWith(ErrorCode::WrongEqualityNames, EqualityNameFaults(exercise_, boxes, {0, 1, 2}));
        }
    } else {
        // The right-triangle equality: its two acute angles make 90.
        if (!OneOf(total, totals)) return RefuseWith(ErrorCode::WrongTotal, TotalFaults(exercise_, totalBox, totals));
        const Exercise road = RightRoadView(exercise_);
        if (!MatchPair(Cell(row.second), Cell(row.third.slot), road.angleName1, road.angleName3)) {
            return RefuseWith(ErrorCode::WrongEqualityNames, EqualityNameFaults(road, boxes, {0, kAskedVertex}));
        }
    }
    // No measure is known on an equilateral triangle: its prompt says what goes in the boxes.
    SumRow next = kSubstitutionRow;
    if (exercise_.kind == Kind::Equilateral) next.prompt = message::kContinueSubstitutionEquilateral;
    ShowSumRow(screen_, tables_, true, next);
    if (state_.reasoningMode != Reasoning::RightTriangle) {
        ShowCell(screen_, tables_, true, kSubstitutionRow.first);
    }
    CloseRow(row.button, row.first.slot, row.total.slot);
    step_ = Step::Substitution;
}

bool Jouer::JustificationPending() const {
    return state_.equalityReasonPending || state_.halvingReasonPending;
}

// A row waits, locked, for the isosceles property: the choice in the list
// decides, whether it comes from the list itself or from the row's button.
void Jouer::JudgeJustification() {
    const bool equality = state_.equalityReasonPending;
    const std::string chosen = screen_.Text(C::pptes);
    const Property wanted = exercise_.kind == Kind::Equilateral ? Property::Equilateral : Property::Isosceles;
    if (PropertyOfSentence(chosen) != wanted) {
        RefuseWith(ErrorCode::WrongProperty, {ChoiceFault(Fault::PropertyDoesNotFit, chosen, true)});
        if (equality) screen_.SetListEnabled(true);
        return;
    }
    if (equality) {
        ShowResultRow(screen_, tables_, true, kCalculationRow);
        // The line under the row says the property cited.
        screen_.SetText(C::Label8, std::string(wanted == Property::Equilateral ? control_text::kBecauseEquilateral
                                                                                : control_text::kBecause));
        screen_.SetShown(C::Label8, true);
        screen_.SetShown(kSubstitutionRow.button, false);
        state_.equalityReasonPending = false;
        step_ = Step::Calculation;
    } else {
        ShowResultRow(screen_, tables_, true, kConclusionRow);
        screen_.SetShown(C::Label9, true);
        screen_.SetShown(kCalculationRow.button, false);
        state_.halvingReasonPending = false;
        step_ = Step::Conclusion;
    }
}

void Jouer::AskForJustification(std::string_view request, SlotIndex first, SlotIndex last) {
    Say(request);
    screen_.SetListEnabled(true);
    SetEditsReadOnly(screen_, tables_, first, last, true);
    screen_.Focus(C::pptes);  // where the pupil must answer
    step_ = state_.equalityReasonPending ? Step::EqualityReason : Step::HalvingReason;
}

void Jouer::valid3Click() {
    Judging judging(*this, C::valid3);
    if (state_.equalityReasonPending) {
        // "valider" again, the list not chosen in: the row still waits for
        // the property of its three equal angles.
        const std::string chosen = screen_.Text(C::pptes);
        if (exercise_.kind == Kind::Equilateral && PropertyOfSentence(chosen) != Property::Equilateral) {
            Say(message::kThreeEqualAngles);
            return Refuse({ChoiceFault(Fault::PropertyDoesNotFit, chosen, true)});
        }
        return JudgeJustification();
    }

    const SumRow& row = kSubstitutionRow;
    const std::vector<Shown> shown = ShownTerms(row, Box::Substitution1);
    const std::string total = Cell(row.total.slot);
    std::vector<Term> terms;
    const std::string above[3] = {Cell(TermSlot(kEqualityRow, 0)), Cell(TermSlot(kEqualityRow, 1)),
                                  Cell(TermSlot(kEqualityRow, 2))};
    for (const Shown& t : shown) {
        terms.push_back({{t.box, t.text},
                         above[t.term],
                         screen_.IsShown(tables_.Hat(row.hats[static_cast<std::size_t>(t.term)]))});
    }
    const Boxed totalBox{Box::SubstitutionTotal, total};
    auto empty = [&] { return EmptyBoxFaults(Boxes(shown, totalBox)); };
    // The right-triangle rows read a question of nature as a right triangle.
    const Exercise road = RightRoadView(exercise_);
    auto termFaults = [&] {
        return SubstitutionTermFaults(state_.reasoningMode == Reasoning::RightTriangle ? road : exercise_,
                                      state_.reasoningMode, terms, total);
    };

    if (Cell(row.second).empty() || Cell(row.third.slot).empty() || total.empty()) {
        return RefuseWith(ErrorCode::EmptyCell, empty());
    }
    const Exercise& e = exercise_;

    const std::vector<std::string> totals = SubstitutionTotals(state_.reasoningMode);
    if (state_.reasoningMode == Reasoning::AngleSum) {
        if (Cell(row.first.slot).empty()) return RefuseWith(ErrorCode::EmptyCell, empty());
        std::string m1, m2;
        if (TextEquals(total, totals[0])) {
            m1 = e.measureText1;
            m2 = e.measureText2;
        } else if (TextEquals(total, totals[1])) {
            m1 = e.degreeText1;
            m2 = e.degreeText2;
        } else {
            return RefuseWith(ErrorCode::WrongTotal, TotalFaults(e, totalBox, totals));
        }
        const std::string e1 = Cell(row.first.slot), e2 = Cell(row.second), e3 = Cell(row.third.slot);
        auto triple = [&](const std::string& t1, const std::string& t2, const std::string& t3) {
            return MatchTriple(e1, e2, e3, t1, t2, t3);
        };
        // Equal base angles written as such need the isosceles property behind them.
        auto acceptOrWait = [&] {
            if (!state_.isoscelesUsed) state_.equalityReasonPending = true;
        };
        auto hatsRight = [&] {
            if (HatsRight({0, 1, 2})) return true;
            RefuseWith(ErrorCode::WrongHats, HatFaults(e, terms));
            return false;
        };

        if (e.kind == Kind::Equilateral) {
            // No measure is given: the asked angle three times, which its
            // three equal angles justify. A measure there may be true, but
            // comes later; names there may be true, but are not the asked one.
            if (!triple(e.angleName3, e.angleName3, e.angleName3)) {
                const bool measure = std::any_of(terms.begin(), terms.end(), [](const Term& t) {
                    return !t.boxed.text.empty() && t.boxed.text.front() >= '0' && t.boxed.text.front() <= '9';
                });
                Say(measure ? message::kEquilateralNoMeasure : message::kEquilateralAskedAngle);
                return Refuse(EquilateralTermFaults(e, terms));
            }
            if (!hatsRight()) return;
            state_.equalityReasonPending = true;
        } else if (e.kind != Kind::IsoscelesApexGiven) {
            if (!triple(m1, m2, e.angleName3)) return RefuseWith(ErrorCode::WrongSubstitution, termFaults());
            if (!hatsRight()) return;
            if (e.kind == Kind::IsoscelesBaseGiven) acceptOrWait();
        } else if (triple(e.angleName2, e.angleName3, m1)) {
            if (!hatsRight()) return;
        } else if (triple(e.angleName3, e.angleName3, m1)) {
            if (!hatsRight()) return;
            acceptOrWait();
        } else if (triple(e.angleName2, e.angleName2, m1)) {
            Say(message::kAskedAngleLost);
            return Refuse(termFaults());
        } else {
            return RefuseWith(ErrorCode::WrongSubstitution, termFaults());
        }

        if (state_.equalityReasonPending) {
            return AskForJustification(e.kind == Kind::Equilateral          ? message::kThreeEqualAngles
                                       : e.kind == Kind::IsoscelesBaseGiven ? message::kTwoEqualValues
                                                                            : message::kTwoEqualAngles,
                                       row.first.slot, row.total.slot);
        }
    } else {
        std::string m1;
        if (TextEquals(total, totals[0])) {
            m1 = road.measureText1;
        } else if (TextEquals(total, totals[1])) {
            m1 = road.degreeText1;
        } else {
            return RefuseWith(ErrorCode::WrongTotal, TotalFaults(road, totalBox, totals));
        }
        if (!MatchPair(Cell(row.second), Cell(row.third.slot), m1, road.angleName3)) {
            return RefuseWith(ErrorCode::WrongSubstitution, termFaults());
        }
        if (!HatsRight({1, 2})) return RefuseWith(ErrorCode::WrongHats, HatFaults(road, terms));
    }

    ShowResultRow(screen_, tables_, true, kCalculationRow);
    CloseRow(row.button, row.first.slot, row.total.slot);
    step_ = Step::Calculation;
}

std::vector<std::string> Jouer::AcceptedCalculations() const {
    const Exercise& e = exercise_;
    if (state_.reasoningMode != Reasoning::AngleSum) return AcuteAngleExpressions(RightRoadView(e));
    switch (e.kind) {
        case Kind::TwoAnglesGiven:
        case Kind::RightOneAcuteGiven:
        case Kind::Nature: return ThirdAngleExpressions(e);
        case Kind::Equilateral: return EquilateralExpressions();
        case Kind::IsoscelesBaseGiven: {
            std::vector<std::string> forms = ApexExpressions(e);
            for (std::string& f : ThirdAngleExpressions(e)) forms.push_back(std::move(f));
            return forms;
        }
        case Kind::IsoscelesApexGiven: return BaseAngleExpressions(e);
        case Kind::None: break;
    }
    return {};
}

void Jouer::valid4Click() {
    Judging judging(*this, C::valid4);
    if (state_.halvingReasonPending) return JudgeJustification();

    const ResultRow& row = kCalculationRow;
    const std::string name = Cell(row.left.slot), expression = Cell(row.right);
    const Boxed nameBox{Box::CalculationName, name}, expressionBox{Box::Calculation, expression};
    if (name.empty() || expression.empty()) {
        return RefuseWith(ErrorCode::EmptyCell, EmptyBoxFaults({nameBox, expressionBox}));
    }
    if (!SameAngle(name, exercise_.angleName3)) {
        Say(message::kNotThisAngle);
        return Refuse(AskedNameFaults(exercise_, nameBox));
    }
    auto wrongExpression = [&] {
        RefuseWith(ErrorCode::WrongExpression,
                   CalculationFaults(state_.reasoningMode == Reasoning::RightTriangle ? RightRoadView(exercise_)
                                                                                     : exercise_,
                                     state_.reasoningMode, expressionBox, AcceptedCalculations()));
    };

    const Exercise& e = exercise_;
    if (e.kind == Kind::None) return;  // no exercise: no row is open to check
    if (!OneOf(expression, AcceptedCalculations())) return wrongExpression();
    // Label8, the justification line under the substitution row, is on screen
    // exactly when the property was cited for the substitution: it counts like
    // the side row, and no field of the state repeats it. Every isosceles
    // calculation on the angle-sum road doubles or halves.
    const bool needsJustification = state_.reasoningMode == Reasoning::AngleSum && IsIsosceles(e.kind);
    if (needsJustification && !screen_.IsShown(C::Label8) && !state_.isoscelesUsed) {
        state_.halvingReasonPending = true;
        return AskForJustification(e.kind == Kind::IsoscelesBaseGiven ? message::kMultiplication
                                                                      : message::kDivision,
                                   row.left.slot, row.right);
    }

    ShowResultRow(screen_, tables_, true, kConclusionRow);
    CloseRow(row.button, row.left.slot, row.right);
    step_ = Step::Conclusion;
}

void Jouer::valid5Click() {
    Judging judging(*this, C::valid5);
    const ResultRow& row = kConclusionRow;
    const std::string name = Cell(row.left.slot), measure = Cell(row.right);
    const Boxed nameBox{Box::ConclusionName, name}, measureBox{Box::ConclusionMeasure, measure};
    if (name.empty() || measure.empty()) {
        return RefuseWith(ErrorCode::EmptyCell, EmptyBoxFaults({nameBox, measureBox}));
    }
    if (!SameAngle(name, exercise_.angleName3)) {
        return RefuseWith(ErrorCode::WrongConclusionName, AskedNameFaults(exercise_, nameBox));
    }
    // Glued or spaced, as the statement writes its measures.
    if (measure == exercise_.degreeText3 ||
        measure == exercise_.measureText3 + " " + std::string(kDegreeSign)) {
        CloseRow(row.button, row.left.slot, row.right);
        if (exercise_.kind != Kind::Nature) return Finish();
        // The third angle found, the question is still to answer.
        Say(message::kContinueNature);
        ShowNatureRow(true);
        screen_.Focus(ExtraControl::natureList);
        step_ = Step::NatureRow;
    } else {
        Say(measure == exercise_.measureText3 ? message::kForgotUnit : message::kCalculationError);
        Refuse(ConclusionMeasureFaults(exercise_, measureBox));
    }
}

void Jouer::validNatureClick() {
    // Its button is not one of the 57: the step alone says whether this is a try.
    Judging judging(*this, C::Button1, false);
    verdict_.tried = step_ == Step::NatureRow;
    if (!verdict_.tried) return;
    // What is judged is what shows: a box the nature picked does not need
    // counts as empty.
    ShowNatureShape(false);
    const NatureShape shape = NatureShapeNow();
    NatureEntries row;
    row.nature = screen_.Text(ExtraControl::natureList);
    if (shape.vertex) row.vertex = screen_.Text(ExtraControl::natureVertex);
    for (std::size_t i = 0; i < shape.reasons; ++i) row.reason[i] = screen_.Text(kNatureReasonBoxes[i]);
    NatureJudgement judged = JudgeNature(exercise_, row);
    if (!judged.Accepted()) {
        Say(judged.message);
        return Refuse(std::move(judged.findings));
    }
    screen_.SetShown(ExtraControl::validNature, false);
    screen_.SetReadOnly(ExtraControl::natureList, true);
    for (ExtraControl box : kNatureBoxes) screen_.SetReadOnly(box, true);
    Finish();
    ShowNatureShape(false);  // an isosceles reason without its measure closes up
}

void Jouer::valid0Click() {
    Judging judging(*this, C::valid0);
    const Exercise& e = exercise_;
    const std::string first = Cell(C::Edit14), second = Cell(C::Edit15), common = Cell(C::Edit16);
    const Boxed firstBox{Box::Side1, first}, secondBox{Box::Side2, second}, commonBox{Box::SideCommon, common};
    const bool withCommon = e.kind == Kind::IsoscelesBaseGiven;
    bool accepted = false;
    if (first.empty() || second.empty() || (withCommon && common.empty()) || !IsIsosceles(e.kind)) {
        std::vector<Boxed> boxes = {firstBox, secondBox};
        if (withCommon) boxes.push_back(commonBox);
        RefuseWith(ErrorCode::EmptyCell, EmptyBoxFaults(boxes));
    } else if (!MatchBaseAngles(e, first, second)) {
        RefuseWith(ErrorCode::WrongBaseAngles, BaseAngleFaults(e, firstBox, secondBox));
    } else if (withCommon && common != e.degreeText1 && common != e.measureText1) {
        // In kind IsoscelesApexGiven the common measure is hidden and plays no part.
        RefuseWith(ErrorCode::WrongCommonValue, CommonValueFaults(e, commonBox));
    } else {
        Say(message::kSideRowDone);
        CloseRow(C::valid0, kSideRowFirst, kSideRowLast);
        accepted = true;
        if (step_ == Step::SideRow) step_ = Step::ChooseProperty;
    }
    // Pressed at any time, refused or not, the side row hands the list back;
    // once it is done, the pupil goes on there.
    screen_.SetListEnabled(true);
    if (accepted) screen_.Focus(C::pptes);
}

}  // namespace tribulo
