// Mutated rows against the checks: exercises from the program's own
// generator, played on every road, each correct row written in any order
// and spelling its check accepts, then one row spoiled at a time in one of
// the ways pupils spoil them. Each refusal must name a fault of its own (not
// the general pointer), only in boxes that some accepted row nearest to the
// try changes (never a box that every nearest accepted row keeps), quoting
// what the box holds; and its hint, worded, must not call times signs names,
// say of the entry what the triangle and the row as typed show untrue, nor
// give an example (« par exemple ») that the row refuses again once typed.
// The teacher's kinds are played too: the equilateral chain, and a question
// of nature down to its nature row, every accepted nature row in any order
// and spelling, spoiled as pupils spoil it.
//
// TRIBULO_DIFFERENTIAL_TRIES=n plays n tries (default 20,000, under a second);
// TRIBULO_DIFFERENTIAL_SEED=s starts from another seed. The rates per row are
// printed either way.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "checking/angle_names.h"
#include "exercise/clock_random.h"
#include "hints/hint_texts.h"
#include "exercise/facts.h"
#include "reasoning/jouer.h"
#include "reasoning/rows.h"
#include "screen/layout.h"
#include "support/environment.h"
#include "support/memory_screen.h"

namespace tribulo {
namespace {

using C = Control;

// How the pupil goes: the property, and whether the isosceles property is
// cited on its own row first.
struct Road {
    // Set by Once from a coin, then cleared there when RightRoadOpen refuses the drawn exercise,
    // so a Play only takes the right-triangle road where it is open.
    bool rightTriangle = false;
    // Cleared by Once for kinds that are not isosceles; while set, Correct picks the isosceles
    // sentence at ChooseProperty until the state records it as used.
    bool sideRowFirst = false;
};

// A row to type: each box with its text, the hats over the substitution's
// terms, or a sentence to pick; the nature row's boxes are extra controls.
struct Row {
    // Typed in this order by Try; Differences compares each of them with what the screen holds.
    std::vector<std::pair<Control, std::string>> boxes;
    // One per term of the substitution row, indexed as TermOf gives it: nullopt leaves the hat
    // alone, true wants it shown and false hidden; Accepted sets it true exactly where the term is
    // a name.
    std::array<std::optional<bool>, 3> hats{};
    // When not empty, Try selects this sentence and fires the list's change instead of pressing a
    // button.
    std::string pick;
    // Only the nature row fills these; their order (nature, vertex, three reasons) is relied on by
    // SpoilNature.
    std::vector<std::pair<ExtraControl, std::string>> extras;
};

// One key for a box of either kind of control.
using Key = int;
// Control keys are the enum's own value; both kinds of control can then go in one std::set<Key>.
Key KeyOf(Control c) { return static_cast<int>(c); }
// The 10000 offset keeps extra-control keys apart from Control keys, as long as no Control value
// reaches 10000.
Key KeyOf(ExtraControl x) { return 10000 + static_cast<int>(x); }

// The nature row's boxes, by the Box the findings name.
constexpr std::array<std::pair<Box, ExtraControl>, 5> kNatureBoxOf = {{
    {Box::Nature, ExtraControl::natureList},
    {Box::NatureVertex, ExtraControl::natureVertex},
    {Box::NatureReason1, ExtraControl::natureReason1},
    {Box::NatureReason2, ExtraControl::natureReason2},
    {Box::NatureReason3, ExtraControl::natureReason3},
}};

// A std::string copy so it can be concatenated and its size() taken; every offset around a degree
// sign uses this size rather than one byte.
const std::string kDeg(kDegreeSign);

// A name is three characters: an uppercase first letter and a second character at or above 'A', so
// "ABC" passes while a measure such as "60" (digit first) or "abc" fails; the third character is
// not looked at.
bool IsNameText(const std::string& t) { return t.size() == 3 && t[0] >= 'A' && t[0] <= 'Z' && t[1] >= 'A'; }

// One exercise in the in-memory window, played the right way step by step.
class Play {
public:
    // The seed is set before the kinds and the first click, so two Plays built with the same seed,
    // road and kinds draw the same exercise; Once builds a probe Play on that basis.
    Play(ClockRandom::Seed seed, Road road, KindSet kinds) : road_(road) {
        random_.SeedWith(seed);
        jouer_.SetKinds(kinds);
        jouer_.Button1Click();
    }

    const Exercise& exercise() const { return jouer_.exercise(); }
    Step step() const { return jouer_.step(); }
    const Verdict& verdict() const { return jouer_.verdict(); }
    testing::MemoryScreen& screen() { return screen_; }
    // Whether the hat over the given substitution term (0 to 2) is currently shown on the
    // in-memory screen.
    bool HatShown(int term) const {
        return screen_.IsShown(jouer_.tables().Hat(kSubstitutionRow.hats[static_cast<std::size_t>(term)]));
    }

    // A row the checks accept on this step, in any order and spelling they
    // accept: the terms of the sum rows and the side row shuffled, names in
    // either reading, "°" or not.
    Row Correct(std::mt19937& rng) const {
        // The right-triangle rows of a question of nature read it as a right triangle.
        const Exercise e = Right() ? RightRoadView(exercise()) : exercise();
        // One bit of the shared generator per call, so every choice in a row advances the same
        // sequence.
        auto coin = [&] { return rng() % 2 == 0; };
        // Either the name as given or reversed, for example "ABC" or "CBA"; both readings name the
        // same angle.
        auto reading = [&](const std::string& name) { return coin() ? name : std::string(name.rbegin(), name.rend()); };
        Row row;
        switch (step()) {
            case Step::ChooseProperty:
                // The isosceles sentence comes first only while the side row is wanted and not yet
                // used; after that the road's property sentence is chosen.
                row.pick = std::string(road_.sideRowFirst && !jouer_.state().isoscelesUsed ? kIsoscelesSentence
                                       : road_.rightTriangle                            ? kRightTriangleSentence
                                                                                        : kAngleSumSentence);
                break;
            case Step::EqualityReason:
            case Step::HalvingReason:
                // Both justification steps take the same sentence: the equilateral one for the
                // equilateral kind, the isosceles one otherwise.
                row.pick = std::string(e.kind == Kind::Equilateral ? kEquilateralSentence : kIsoscelesSentence);
                break;
            case Step::SideRow: {
                // The dereference requires BaseAngleVertices to give the two base vertices for
                // every kind that reaches the side row.
                const auto base = *BaseAngleVertices(e.kind);
                std::vector<std::string> names = {reading(AngleNameAt(e, base[0])), reading(AngleNameAt(e, base[1]))};
                std::shuffle(names.begin(), names.end(), rng);
                row.boxes = {{C::Edit14, names[0]}, {C::Edit15, names[1]}};
                // Only the base-given kind has a common-measure box, filled with either of its two
                // spellings.
                if (e.kind == Kind::IsoscelesBaseGiven) row.boxes.push_back({C::Edit16, coin() ? e.degreeText1 : e.measureText1});
                break;
            }
            case Step::Equality: {
                std::vector<std::string> names;
                // The right-triangle road writes two terms (vertex 0 and the asked vertex) where
                // the angle-sum road writes all three.
                for (Vertex v : Right() ? std::vector<Vertex>{0, kAskedVertex} : std::vector<Vertex>{0, 1, 2}) {
                    names.push_back(reading(AngleNameAt(e, v)));
                }
                std::shuffle(names.begin(), names.end(), rng);
                // On the right road the terms start from term slot 1, matching ControlOf's shift
                // for the equality boxes.
                const int first = Right() ? 1 : 0;
                for (std::size_t i = 0; i < names.size(); ++i) {
                    row.boxes.push_back({Slot(TermSlot(kEqualityRow, first + static_cast<int>(i))), names[i]});
                }
                // The total is 90 or 180 depending on the road, with or without the degree sign.
                row.boxes.push_back({C::Edit4, (Right() ? std::string("90") : std::string("180")) + (coin() ? kDeg : "")});
                break;
            }
            case Step::Substitution: {
                // Drawing from Accepted brings the hats along with the terms, which a hand-built
                // row would have to work out again.
                const std::vector<Row> all = Accepted();
                row = all[rng() % all.size()];
                // Names in either reading; a reversed name keeps its hat.
                for (auto& [box, text] : row.boxes) {
                    // Only three-letter names are reversed; measures keep their text, and each hat
                    // stays with its term.
                    if (IsNameText(text)) text = reading(text);
                }
                break;
            }
            case Step::Calculation: {
                const std::vector<std::string> forms = jouer_.AcceptedCalculations();
                // The calculation is one of the forms Jouer itself accepts, so this test does not
                // work out calculations on its own.
                row.boxes = {{C::Edit9, reading(e.angleName3)}, {C::Edit10, forms[rng() % forms.size()]}};
                break;
            }
            case Step::Conclusion:
                row.boxes = {{C::Edit11, reading(e.angleName3)},
                             {C::Edit12, coin() ? e.measureText3 + " " + kDeg : e.degreeText3}};
                break;
            case Step::NatureRow: {
                const std::vector<Row> all = Accepted();
                // The nature row comes from AcceptedNatures through Accepted; its vertex box is a
                // single letter and so is never reversed.
                row = all[rng() % all.size()];
                for (auto& [box, text] : row.extras) {
                    if (IsNameText(text)) text = reading(text);
                }
                break;
            }
            case Step::None:
            // Nothing is to be typed at these steps, so an empty row is returned.
            case Step::Solved: break;
        }
        return row;
    }

    // Every row the checks accept on this step (names in the statement's
    // reading: a box holding the other reading holds the same), worked out
    // from the exercise's facts alone, apart from the finders.
    std::vector<Row> Accepted() const {
        const Exercise e = Right() ? RightRoadView(exercise()) : exercise();
        std::vector<Row> rows;
        // Adds one row for each distinct order of the terms; sorting first lets
        // std::next_permutation visit every ordering once, so three distinct names give 6 rows and
        // three equal names give just 1.
        auto permuted = [&](std::vector<std::string> terms, const std::vector<Control>& boxes,
                            const std::vector<std::pair<Control, std::string>>& tail, bool hats) {
            std::sort(terms.begin(), terms.end());
            do {
                Row row;
                for (std::size_t i = 0; i < terms.size(); ++i) {
                    row.boxes.push_back({boxes[i], terms[i]});
                    // The hat of each substitution term is wanted exactly when the term is a name,
                    // and hidden when a measure replaces it.
                    if (hats) row.hats[static_cast<std::size_t>(TermOf(boxes[i]))] = IsNameText(terms[i]);
                }
                // The tail boxes (the total or the common measure) follow the permuted terms
                // unchanged in every row.
                for (const auto& box : tail) row.boxes.push_back(box);
                rows.push_back(row);
            } while (std::next_permutation(terms.begin(), terms.end()));
        };
        const int first = Right() ? 1 : 0;
        const std::vector<Vertex> vertices = Right() ? std::vector<Vertex>{0, kAskedVertex} : std::vector<Vertex>{0, 1, 2};
        auto termBoxes = [&](const SumRow& sum) {
            std::vector<Control> boxes;
            // Each term box is the slot of its position in the row, shifted by one on the right
            // road as in Correct.
            for (std::size_t i = 0; i < vertices.size(); ++i) boxes.push_back(Slot(TermSlot(sum, first + static_cast<int>(i))));
            return boxes;
        };
        switch (step()) {
            case Step::SideRow: {
                const auto base = *BaseAngleVertices(e.kind);
                const std::vector<std::string> names = {AngleNameAt(e, base[0]), AngleNameAt(e, base[1])};
                // Both spellings of the given measure are tried; kinds without the common box
                // produce the same name orders in both passes.
                for (const std::string& common : {e.measureText1, e.degreeText1}) {
                    std::vector<std::pair<Control, std::string>> tail;
                    if (e.kind == Kind::IsoscelesBaseGiven) tail.push_back({C::Edit16, common});
                    permuted(names, {C::Edit14, C::Edit15}, tail, false);
                }
                break;
            }
            case Step::Equality: {
                std::vector<std::string> names;
                for (Vertex v : vertices) names.push_back(AngleNameAt(e, v));
                const std::string sum = Right() ? "90" : "180";
                // Every order of the names with each spelling of the total: for three distinct
                // names on the angle-sum road, 12 rows.
                for (const std::string& total : {sum, sum + kDeg}) {
                    permuted(names, termBoxes(kEqualityRow), {{C::Edit4, total}}, false);
                }
                break;
            }
            case Step::Substitution: {
                const std::string total = Right() ? "90" : "180";
                // The degree sign goes on the measures and on the total together, so a row mixing
                // spellings is not in this list.
                for (const std::string& degree : {std::string(), kDeg}) {
                    // The apex-given triangle may write its asked base angle for the other one.
                    const bool either = !Right() && e.kind == Kind::IsoscelesApexGiven;
                    for (const std::string& second : either ? std::vector<std::string>{e.angleName2, e.angleName3}
                                                            : std::vector<std::string>{""}) {
                        std::vector<std::string> terms;
                        for (Vertex v : vertices) {
                            // No measure of an equilateral triangle is given: the asked angle stands for each.
                            terms.push_back(e.kind == Kind::Equilateral       ? e.angleName3
                                            : MeasureReplacesName(e.kind, v) ? MeasureTextAt(e, v) + degree
                                            : v == 1 && either               ? second
                                                                             : AngleNameAt(e, v));
                        }
                        // These rows carry hats, so Differences also counts a hat that does not
                        // match.
                        permuted(terms, termBoxes(kSubstitutionRow), {{C::Edit8, total + degree}}, true);
                    }
                }
                break;
            }
            case Step::Calculation:
                for (const std::string& form : jouer_.AcceptedCalculations()) {
                    // Aggregate order is boxes, hats, pick, extras; only the boxes are filled
                    // here.
                    rows.push_back(Row{{{C::Edit9, e.angleName3}, {C::Edit10, form}}, {}, {}, {}});
                }
                break;
            case Step::Conclusion:
                // The same two conclusion spellings that Correct types.
                for (const std::string& measure : {e.degreeText3, e.measureText3 + " " + kDeg}) {
                    rows.push_back(Row{{{C::Edit11, e.angleName3}, {C::Edit12, measure}}, {}, {}, {}});
                }
                break;
            case Step::NatureRow: {
                for (const auto& [vertex, reason] : AcceptedNatures()) {
                    Row row;
                    // The nature word is looked up in kNatureWords by the exercise's own nature,
                    // and stays the same across all accepted rows.
                    row.extras = {{ExtraControl::natureList, std::string(kNatureWords[static_cast<std::size_t>(NatureOf(e))])},
                                  {ExtraControl::natureVertex, vertex},
                                  {ExtraControl::natureReason1, reason[0]},
                                  {ExtraControl::natureReason2, reason[1]},
                                  {ExtraControl::natureReason3, reason[2]}};
                    rows.push_back(row);
                }
                break;
            }
            // Other steps (properties and justifications) have no boxes to compare, so no rows are
            // returned and BlamesAKeptBox then passes.
            default: break;
        }
        return rows;
    }

    // The nature row's accepted vertex and reasons, worked out from the
    // measures alone: the right angle and 90°; the two equal angles in either
    // order, then nothing or their measure (45° when the triangle is right
    // too); the three equal angles in any order, or two of them and 60°.
    std::vector<std::pair<std::string, std::array<std::string, 3>>> AcceptedNatures() const {
        const Exercise& e = exercise();
        std::vector<Vertex> right, equal;
        // A vertex goes into equal when some other vertex has the same measure; with 50, 50, 80
        // the first two are equal, and 60, 60, 60 puts in all three.
        for (Vertex v = 0; v < 3; ++v) {
            if (MeasureAt(e, v) == 90) right.push_back(v);
            int same = 0;
            // The bool from the comparison is added as 0 or 1, counting the other vertices with
            // this vertex's measure.
            for (Vertex w = 0; w < 3; ++w) same += w != v && MeasureAt(e, w) == MeasureAt(e, v);
            if (same > 0) equal.push_back(v);
        }
        // The two spellings of a measure in a reason box: the degree sign straight after the
        // number, or after a space.
        auto measures = [](int m) { return std::vector<std::string>{std::to_string(m) + kDeg, std::to_string(m) + " " + kDeg}; };
        auto letter = [&](Vertex v) { return std::string(1, LetterAt(e, v)); };
        std::vector<std::pair<std::string, std::array<std::string, 3>>> rows;
        // An equilateral triangle wants no vertex; each of the 6 orders gives one row of three
        // names and two rows of two names plus 60 with a degree sign, 18 rows in all.
        if (equal.size() == 3) {
            std::vector<Vertex> order = {0, 1, 2};
            do {
                rows.push_back({"", {AngleNameAt(e, order[0]), AngleNameAt(e, order[1]), AngleNameAt(e, order[2])}});
                for (const std::string& m : measures(60)) rows.push_back({"", {AngleNameAt(e, order[0]), AngleNameAt(e, order[1]), m}});
            } while (std::next_permutation(order.begin(), order.end()));
        } else if (equal.size() == 2) {
            // The vertices are 0, 1 and 2 and add up to 3, so the vertex outside the equal pair is
            // 3 minus the pair: equal {0, 2} gives apex 1.
            const Vertex apex = 3 - equal[0] - equal[1];
            // The third box takes the equal angles' measure, or 45 when the triangle is right too,
            // and may also be left empty only when it is not right.
            std::vector<std::string> thirds = measures(right.empty() ? MeasureAt(e, equal[0]) : 45);
            if (right.empty()) thirds.push_back("");
            // The two equal angles in either order, each paired with every accepted third box.
            for (int swap = 0; swap < 2; ++swap) {
                for (const std::string& third : thirds) {
                    rows.push_back({letter(apex), {AngleNameAt(e, equal[swap]), AngleNameAt(e, equal[1 - swap]), third}});
                }
            }
        } else if (!right.empty()) {
            // A right triangle with no equal angles: the right vertex's letter, its angle's name,
            // then 90 in either spelling, the last box empty.
            for (const std::string& m : measures(90)) rows.push_back({letter(right[0]), {AngleNameAt(e, right[0]), m, ""}});
        } else {
            // A triangle with no right and no equal angles wants every box of the row empty.
            rows.push_back({"", {"", "", ""}});
        }
        return rows;
    }

    // The boxes of an accepted row that the screen does not hold as it has them.
    std::set<Key> Differences(const Row& accepted) {
        std::set<Key> differ;
        auto same = [](const std::string& held, const std::string& text) {
            // A name also matches its other reading through SameAngle; any other text must match
            // exactly.
            return held == text || (IsNameText(text) && SameAngle(held, text));
        };
        for (const auto& [box, text] : accepted.boxes) {
            const int term = TermOf(box);
            // Only substitution terms have hats, and only rows that set a hat have it compared.
            const auto& hat = term >= 0 ? accepted.hats[static_cast<std::size_t>(term)] : std::nullopt;
            // A box counts as different when its text differs or its hat is not as the accepted
            // row wants; the size of the set is this row's distance from the screen.
            if (!same(screen_.Text(box), text) || (hat && *hat != HatShown(term))) differ.insert(KeyOf(box));
        }
        for (const auto& [box, text] : accepted.extras) {
            if (!same(screen_.Text(box), text)) differ.insert(KeyOf(box));
        }
        return differ;
    }

    // Types the row and presses the step's button, or picks its sentence.
    void Try(const Row& row) {
        // Boxes the row leaves out keep whatever they already held, which ExampleRefused relies on
        // when it passes an empty row.
        for (const auto& [box, text] : row.boxes) screen_.SetText(box, text);
        for (const auto& [box, text] : row.extras) screen_.SetText(box, text);
        for (int term = 0; term < 3; ++term) {
            const auto& want = row.hats[static_cast<std::size_t>(term)];
            // The zone is clicked only when the hat is not already as wanted, on the basis that a
            // click changes it to the other state.
            if (want && *want != HatShown(term)) jouer_.zone1Click(kZones[static_cast<std::size_t>(term)]);
        }
        if (!row.pick.empty()) {
            // Picking a sentence is done through the list's text and its change handler, and no
            // button is pressed after it.
            screen_.SetText(C::pptes, row.pick);
            jouer_.pptesChange();
            return;
        }
        // Each step's own button; the substitution and equality-reason steps share one, as do the
        // calculation and halving-reason steps.
        switch (step()) {
            case Step::SideRow: jouer_.valid0Click(); break;
            case Step::Equality: jouer_.valid2Click(); break;
            case Step::Substitution:
            case Step::EqualityReason: jouer_.valid3Click(); break;
            case Step::Calculation:
            case Step::HalvingReason: jouer_.valid4Click(); break;
            case Step::Conclusion: jouer_.valid5Click(); break;
            case Step::NatureRow: jouer_.validNatureClick(); break;
            default: break;
        }
    }

    // Read from Jouer's state, not from road_: the road only steers the choices, the state says
    // which road is actually in play.
    bool Right() const { return jouer_.state().reasoningMode == Reasoning::RightTriangle; }
    Reasoning Mode() const { return jouer_.state().reasoningMode; }
    bool IsoscelesUsed() const { return jouer_.state().isoscelesUsed; }

    // The box of the verdict, as the control that holds it.
    std::optional<Key> KeyOfBox(Box box) const {
        for (const auto& [b, x] : kNatureBoxOf) {
            if (b == box) return KeyOf(x);
        }
        const std::optional<Control> c = ControlOf(box);
        return c ? std::optional<Key>(KeyOf(*c)) : std::nullopt;
    }
    // The property sentence's box reads the list; any box without a control reads as empty.
    std::string TextOf(Box box) {
        for (const auto& [b, x] : kNatureBoxOf) {
            if (b == box) return screen_.Text(x);
        }
        if (box == Box::List) return screen_.Text(C::pptes);
        const std::optional<Control> c = ControlOf(box);
        return c ? screen_.Text(*c) : std::string();
    }
    std::optional<Control> ControlOf(Box box) const {
        // On the right road the first written term sits in slot 1, so each term box moves one
        // place: Equality2 there is term slot 2.
        const int shift = Right() ? 1 : 0;
        auto term = [&](Box first, const SumRow& row) {
            return Slot(TermSlot(row, static_cast<int>(box) - static_cast<int>(first) + shift));
        };
        switch (box) {
            case Box::Equality1:
            case Box::Equality2:
            // All three equality boxes share one computation; their offset from Equality1 gives
            // the term position.
            case Box::Equality3: return term(Box::Equality1, kEqualityRow);
            case Box::EqualityTotal: return C::Edit4;
            case Box::Substitution1:
            case Box::Substitution2:
            case Box::Substitution3: return term(Box::Substitution1, kSubstitutionRow);
            case Box::SubstitutionTotal: return C::Edit8;
            case Box::CalculationName: return C::Edit9;
            case Box::Calculation: return C::Edit10;
            case Box::ConclusionName: return C::Edit11;
            case Box::ConclusionMeasure: return C::Edit12;
            case Box::Side1: return C::Edit14;
            case Box::Side2: return C::Edit15;
            case Box::SideCommon: return C::Edit16;
            // Boxes with no control here, such as the nature boxes and the list, give nothing.
            default: return std::nullopt;
        }
    }
    Control Slot(SlotIndex s) const { return jouer_.tables().EditSlot(s); }
    // The substitution term (0 to 2) the control holds, or -1 for any other control.
    int TermOf(Control c) const {
        for (int term = 0; term < 3; ++term) {
            if (Slot(TermSlot(kSubstitutionRow, term)) == c) return term;
        }
        return -1;
    }

private:
    // The hat zones, indexed by substitution term.
    static constexpr std::array<Control, 3> kZones = {C::zone1, C::zone2, C::zone3};

    // Declared before jouer_, which is built with references to screen_ and random_, so those two
    // must be constructed first.
    Road road_;
    testing::MemoryScreen screen_;
    ClockRandom random_;
    Jouer jouer_{screen_, random_};
};

// The ways pupils spoil a right box. Each gives the spoiled text, or nothing
// where it does not apply to that text.
struct Mutation {
    // The label written into a failure message when this mutation spoiled the row.
    const char* name;
    // Given the right text, the exercise and the shared generator; returns nothing when the
    // mutation does not fit that text.
    std::function<std::optional<std::string>(const std::string& text, const Exercise& e, std::mt19937& rng)> apply;
};

bool IsMeasureText(const std::string& t) {
    // A measure starts with a digit and holds no operation sign: "50" and "60" with a degree sign
    // pass, "180-2x50" does not, since 'x' is among the signs.
    return !t.empty() && t[0] >= '0' && t[0] <= '9' && t.find_first_of("+-x*/:()") == std::string::npos;
}
// The spellings of times a pupil may type between two numbers.
const std::vector<std::string> kTimesSigns = {"x", "X", "×", "*"};

// The first product of two numbers in a calculation (a number is digits,
// then "°" or nothing): where it starts and ends, its factors and its sign;
// no sign when there is none.
struct Product {
    std::size_t at = 0, end = 0;
    std::string left, right, sign;
};
// Scans left to right for a times sign with a number on each side; a degree sign before the sign
// stays with the left factor. In "180-2x50" with a degree sign after 50, it finds "2", sign "x",
// and "50" with its degree sign, from the start of "2" to the end of the text.
Product ProductIn(const std::string& t) {
    auto digit = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    for (std::size_t i = 1; i < t.size(); ++i) {
        for (const std::string& sign : kTimesSigns) {
            if (t.compare(i, sign.size(), sign) != 0) continue;
            std::size_t from = i;
            if (from >= kDeg.size() && t.compare(from - kDeg.size(), kDeg.size(), kDeg) == 0) from -= kDeg.size();
            // Without a digit just before the sign (or before its degree sign), this is not a
            // product, and the scan goes on.
            if (!digit(from - 1)) continue;
            while (from > 0 && digit(from - 1)) --from;
            std::size_t to = i + sign.size();
            if (!digit(to)) continue;
            while (digit(to)) ++to;
            // A degree sign after the right factor belongs to the product, so the rewrite keeps it
            // with that factor.
            if (t.compare(to, kDeg.size(), kDeg) == 0) to += kDeg.size();
            return {from, to, t.substr(from, i - from), t.substr(i + sign.size(), to - i - sign.size()), sign};
        }
    }
    // The empty sign tells callers that the text has no product.
    return {};
}

std::string Replace(std::string t, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again.
    for (std::size_t at = 0; (at = t.find(from, at)) != std::string::npos; at += to.size()) t.replace(at, from.size(), to);
    return t;
}

const std::vector<Mutation>& Mutations() {
    using R = std::optional<std::string>;
    static const std::vector<Mutation> list = {
        {"anotherAngle", [](const std::string& t, const Exercise& e, std::mt19937& rng) -> R {
             if (!IsNameText(t) || !VertexNamedBy(e, t)) return std::nullopt;
             // Moving on by 1 or 2 places modulo 3 always reaches one of the other two vertices.
             const Vertex v = (*VertexNamedBy(e, t) + 1 + static_cast<int>(rng() % 2)) % 3;
             return AngleNameAt(e, v);
         }},
        {"lettersRotated", [](const std::string& t, const Exercise&, std::mt19937&) -> R {
             if (!IsNameText(t)) return std::nullopt;
             // Rotates the letters left: "ABC" becomes "BCA".
             return std::string{t[1], t[2], t[0]};
         }},
        {"vertexFirst", [](const std::string& t, const Exercise&, std::mt19937&) -> R {
             if (!IsNameText(t)) return std::nullopt;
             // Puts the vertex letter first: "ABC" becomes "BAC".
             return std::string{t[1], t[0], t[2]};
         }},
        {"smallLetters", [](const std::string& t, const Exercise&, std::mt19937&) -> R {
             if (!IsNameText(t)) return std::nullopt;
             std::string s = t;
             // Each character is moved by the fixed gap between 'A' and 'a'.
             for (char& c : s) c = static_cast<char>(c - 'A' + 'a');
             return s;
         }},
        {"degreeAdded", [](const std::string& t, const Exercise&, std::mt19937&) -> R {
             // Only for a measure that lacks the degree sign at its end.
             if (!IsMeasureText(t) || t.ends_with(kDeg)) return std::nullopt;
             return t + kDeg;
         }},
        {"degreeDropped", [](const std::string& t, const Exercise&, std::mt19937&) -> R {
             if (t.find(kDeg) == std::string::npos) return std::nullopt;
             // The last degree sign is the one removed, so in a calculation only the final number
             // loses it.
             const std::size_t at = t.rfind(kDeg);
             return t.substr(0, at) + t.substr(at + kDeg.size());
         }},
        {"spaceInside", [](const std::string& t, const Exercise&, std::mt19937& rng) -> R {
             if (t.size() < 2) return std::nullopt;
             std::size_t at = 1 + rng() % (t.size() - 1);
             while (at < t.size() && (static_cast<unsigned char>(t[at]) & 0xC0) == 0x80) ++at;
             if (at >= t.size()) return std::nullopt;
             return t.substr(0, at) + " " + t.substr(at);
         }},
        {"spaceAfter", [](const std::string& t, const Exercise&, std::mt19937&) -> R { return t + " "; }},
        {"spaceBefore", [](const std::string& t, const Exercise&, std::mt19937&) -> R { return " " + t; }},
        {"wrongNumber", [](const std::string& t, const Exercise&, std::mt19937& rng) -> R {
             std::size_t n = 0;
             while (n < t.size() && t[n] >= '0' && t[n] <= '9') ++n;
             if (n == 0 || !IsMeasureText(t)) return std::nullopt;
             // The leading number is raised by 1 to 9, so "50" becomes one of 51 to 59 and the
             // rest of the text is kept.
             const int value = std::stoi(t.substr(0, n)) + 1 + static_cast<int>(rng() % 9);
             return std::to_string(value) + t.substr(n);
         }},
        {"nameForMeasure", [](const std::string& t, const Exercise& e, std::mt19937& rng) -> R {
             if (!IsMeasureText(t)) return std::nullopt;
             return AngleNameAt(e, static_cast<Vertex>(rng() % 3));
         }},
        {"measureForName", [](const std::string& t, const Exercise& e, std::mt19937& rng) -> R {
             if (!IsNameText(t)) return std::nullopt;
             // Only the measures at vertices 0 and 1 are used.
             return MeasureTextAt(e, static_cast<Vertex>(rng() % 2));
         }},
        {"resultAppended", [](const std::string& t, const Exercise& e, std::mt19937&) -> R {
             // A minus sign marks a calculation; the result is written after it with an equals
             // sign.
             if (t.find('-') == std::string::npos) return std::nullopt;
             return t + "=" + e.measureText3;
         }},
        {"resultInstead", [](const std::string& t, const Exercise& e, std::mt19937&) -> R {
             if (t.find('-') == std::string::npos) return std::nullopt;
             return e.measureText3;
         }},
        {"degreeOnEveryNumber", [](const std::string& t, const Exercise&, std::mt19937&) -> R {
             if (t.find('-') == std::string::npos || t.find(kDeg) == std::string::npos) return std::nullopt;
             // All degree signs are removed first, then one is put after each run of digits:
             // "180-2x50" with a degree sign at the end becomes one with a degree sign after 180,
             // 2 and 50.
             const std::string bare = Replace(t, kDeg, "");
             std::string out;
             for (std::size_t i = 0; i < bare.size(); ++i) {
                 out += bare[i];
                 const bool digit = bare[i] >= '0' && bare[i] <= '9';
                 const bool last = i + 1 == bare.size() || !(bare[i + 1] >= '0' && bare[i + 1] <= '9');
                 if (digit && last) out += kDeg;
             }
             // A text that already had the sign after every number is unchanged, so the mutation
             // does not apply.
             return out == t ? std::nullopt : R(out);
         }},
        {"divisionSign", [](const std::string& t, const Exercise&, std::mt19937&) -> R {
             if (t.find('/') == std::string::npos && t.find("):") == std::string::npos) return std::nullopt;
             // Both the slash and a colon after a closing bracket become the division sign.
             return Replace(Replace(t, "/", "÷"), "):", ")÷");
         }},
        // A product's sign in each of the spellings pupils use, its
        // factors in either order.
        {"timesSpelled", [](const std::string& t, const Exercise&, std::mt19937& rng) -> R {
             const Product p = ProductIn(t);
             if (p.sign.empty()) return std::nullopt;
             // Only the sign changes, drawn from the four spellings; it may come out the same,
             // which Spoil rejects as unchanged.
             return t.substr(0, p.at) + p.left + kTimesSigns[rng() % kTimesSigns.size()] + p.right + t.substr(p.end);
         }},
        {"productSwapped", [](const std::string& t, const Exercise&, std::mt19937& rng) -> R {
             const Product p = ProductIn(t);
             if (p.sign.empty()) return std::nullopt;
             // The factors trade places, each keeping its own degree sign.
             return t.substr(0, p.at) + p.right + kTimesSigns[rng() % kTimesSigns.size()] + p.left + t.substr(p.end);
         }},
        {"otherOperation", [](const std::string& t, const Exercise&, std::mt19937& rng) -> R {
             static const std::vector<std::string> kSigns = {"+", "-", "x", "*", "/", ":"};
             std::vector<std::size_t> at;
             for (std::size_t i = 0; i < t.size(); ++i) {
                 if (std::string("+-x*/:").find(t[i]) != std::string::npos) at.push_back(i);
             }
             if (at.empty()) return std::nullopt;
             // One sign position is chosen, then one replacement sign; an unchanged result is
             // rejected by Spoil.
             const std::size_t i = at[rng() % at.size()];
             return t.substr(0, i) + kSigns[rng() % kSigns.size()] + t.substr(i + 1);
         }},
        {"equalsFirst", [](const std::string& t, const Exercise&, std::mt19937&) -> R {
             if (t.find('-') == std::string::npos) return std::nullopt;
             return "=" + t;
         }},
        {"degreeDoubled", [](const std::string& t, const Exercise&, std::mt19937&) -> R {
             if (!IsMeasureText(t) || !t.ends_with(kDeg)) return std::nullopt;
             // Only a measure already ending in the degree sign gets a second one.
             return t + kDeg;
         }},
        {"ordinalForDegree", [](const std::string& t, const Exercise&, std::mt19937&) -> R {
             if (!IsMeasureText(t) || !t.ends_with(kDeg)) return std::nullopt;
             // The degree sign is replaced by the masculine ordinal indicator, a different
             // character of similar look.
             return t.substr(0, t.size() - kDeg.size()) + "º";
         }},
        {"unitInLetters", [](const std::string& t, const Exercise&, std::mt19937&) -> R {
             if (!IsMeasureText(t) || !t.ends_with(kDeg)) return std::nullopt;
             return t.substr(0, t.size() - kDeg.size()) + " deg";
         }},
        {"characterDropped", [](const std::string& t, const Exercise&, std::mt19937& rng) -> R {
             // Texts holding the degree sign are skipped, so a single dropped byte never cuts a
             // multi-byte sign in half.
             if (t.size() < 2 || t.find(kDeg) != std::string::npos) return std::nullopt;
             const std::size_t at = rng() % t.size();
             return t.substr(0, at) + t.substr(at + 1);
         }},
        {"junk", [](const std::string&, const Exercise&, std::mt19937& rng) -> R {
             static const char* kJunk[] = {"?", "#@!", "abc", "x", "..."};
             // One of the five junk texts, whatever the box held.
             return std::string(kJunk[rng() % 5]);
         }},
        {"emptied", [](const std::string&, const Exercise&, std::mt19937&) -> R { return std::string(); }},
        {"otherTotal", [](const std::string& t, const Exercise&, std::mt19937&) -> R {
             if (t != "180" && t != "90" && t != "180" + kDeg && t != "90" + kDeg) return std::nullopt;
             // 180 in either spelling becomes 360, 90 becomes 180, both without the degree sign.
             return t.starts_with("180") ? "360" : "180";
         }},
    };
    return list;
}

// Kept per row name; the printed rates are shares of refusals, while tries counts every spoiled
// row the checks were given.
struct Counts {
    long tries = 0, refusals = 0, general = 0, rightBoxBlamed = 0, firstBlamesRightBox = 0, faultNotInEntry = 0,
         timesCalledName = 0, falseSentence = 0, exampleRefused = 0;
};

std::string RowName(Step step) {
    switch (step) {
        case Step::ChooseProperty: return "property";
        case Step::EqualityReason:
        // Both justification steps are counted under one row name.
        case Step::HalvingReason: return "justification";
        case Step::SideRow: return "side row";
        case Step::Equality: return "equality";
        case Step::Substitution: return "measures";
        case Step::Calculation: return "calculation";
        case Step::Conclusion: return "conclusion";
        case Step::NatureRow: return "nature";
        default: return "other";
    }
}

// The letters of a calculation are all times signs (x or X).
bool LettersAreTimesSigns(const std::string& t) {
    // True when no letter other than x or X appears, so a text of digits and signs alone passes
    // too.
    return std::none_of(t.begin(), t.end(), [](char c) {
        return ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'x' && c != 'X';
    });
}

class Differential {
public:
    // The seed drives the roads, depths, exercise seeds and mutations, so a run repeats exactly
    // for the same seed and kinds.
    explicit Differential(std::uint32_t seed, KindSet kinds = KindSet::All()) : rng_(seed), kinds_(kinds) {}

    // Plays one try: an exercise on a road, to a step, one mutation there.
    void Once() {
        // The exercise's own seed is drawn from the test's generator, so each try gets a different
        // exercise.
        const ClockRandom::Seed seed = static_cast<ClockRandom::Seed>(rng_());
        Road road;
        road.rightTriangle = rng_() % 2 == 0;
        road.sideRowFirst = rng_() % 2 == 0;
        // A first Play only to read the exercise, so that the road can be fitted to it before the
        // real Play is built with the same seed.
        Play probe(seed, road, kinds_);
        if (!RightRoadOpen(probe.exercise())) road.rightTriangle = false;
        if (!IsIsosceles(probe.exercise().kind)) road.sideRowFirst = false;

        // How far down the road the try is made.
        const int depth = static_cast<int>(rng_() % 8);
        Play play(seed, road, kinds_);
        for (int i = 0; i < depth && play.step() != Step::Solved; ++i) play.Try(play.Correct(rng_));
        // An exercise solved before the depth is reached leaves nothing to spoil, and the try is
        // not counted.
        if (play.step() == Step::Solved) return;

        const Row right = play.Correct(rng_);
        std::optional<Row> spoiled = Spoil(play, right);
        if (!spoiled) return;
        const Step step = play.step();
        // Taken before the try, since Try can move the step on and Accepted reads the current
        // step.
        const std::vector<Row> accepted = play.Accepted();
        play.Try(*spoiled);
        const Verdict& v = play.verdict();
        // Counted under the step the spoiled row was typed on, not the step after it.
        Counts& c = counts_[RowName(step)];
        ++c.tries;
        // A spoiled row the checks accept counts as a try but not a refusal, and is not examined
        // further.
        if (!v.Refused()) return;
        ++c.refusals;
        std::string why;
        // Only the first matching fault class is counted for a refusal, in this order: general
        // pointer, kept box blamed, fault not in the entry, times signs called a name, false
        // sentence, refused example.
        if (v.findings.empty() || v.findings.front().fault == Fault::General) {
            ++c.general;
            why = "the general pointer";
        } else {
            const Finding& f = v.findings.front();
            const std::string held = HeldIn(play, f.box);
            const std::string blamed = BlamesAKeptBox(play, accepted, v.findings);
            if (!blamed.empty()) {
                ++c.rightBoxBlamed;
                // Also counts whether the first finding alone already blames a kept box.
                if (!BlamesAKeptBox(play, accepted, {f}).empty()) ++c.firstBlamesRightBox;
                why = blamed;
            } else if (f.entry != held.substr(0, kKeptOfEntry) ||
                       (!f.quoted.empty() && held.find(f.quoted) == std::string::npos)) {
                ++c.faultNotInEntry;
                why = "a fault that is not in the entry";
            } else if (f.box == Box::Calculation && LettersAreTimesSigns(held) &&
                       Hint(play, f).find("nom d'angle") != std::string::npos) {
                ++c.timesCalledName;
                why = "times signs called an angle's name: " + Hint(play, f);
            } else if (const std::string wrong = FalseSentence(play, f, Hint(play, f)); !wrong.empty()) {
                ++c.falseSentence;
                why = wrong;
            } else if (const std::string refused = ExampleRefused(play, f, Hint(play, f)); !refused.empty()) {
                ++c.exampleRefused;
                why = refused;
            }
        }
        // At most 12 failure messages are kept; the counts still take every fault.
        if (!why.empty() && failures_.size() < 12) {
            std::string typed;
            for (const auto& [box, text] : spoiled->boxes) typed += "[" + text + "]";
            for (const auto& [box, text] : spoiled->extras) typed += "[" + text + "]";
            if (!spoiled->pick.empty()) typed += "{" + spoiled->pick + "}";
            failures_.push_back(RowName(step) + " of " + play.exercise().triangleName + " kind " +
                                std::to_string(static_cast<int>(play.exercise().kind)) + ", " + mutation_ +
                                " " + typed + ": " + why);
        }
    }

    std::map<std::string, Counts> counts_;
    std::vector<std::string> failures_;

private:
    std::optional<Row> Spoil(Play& play, const Row& right) {
        // The nature row has its own spoilings on its extra boxes.
        if (play.step() == Step::NatureRow) return SpoilNature(play, right);
        Row row = right;
        // A row that picks a sentence is spoiled by picking another of the property sentences.
        if (!right.pick.empty()) {
            std::vector<std::string_view> others;
            for (std::string_view s : kPropertySentences) {
                if (s != right.pick) others.push_back(s);
            }
            // The teacher's kinds have the equilateral sentence in their list too.
            const Kind kind = play.exercise().kind;
            // The equilateral sentence is added for the equilateral and nature kinds unless it is
            // the right pick.
            if ((kind == Kind::Equilateral || kind == Kind::Nature) && right.pick != kEquilateralSentence) {
                others.push_back(kEquilateralSentence);
            }
            row.pick = std::string(others[rng_() % others.size()]);
            mutation_ = "wrongSentence";
            return row;
        }
        // Three spoilings beyond the mutation list take the last three indices.
        const int kinds = static_cast<int>(Mutations().size()) + 3;
        // Up to 20 draws; a draw that does not apply is redrawn, and after 20 the try is given up
        // with nothing.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int which = static_cast<int>(rng_() % static_cast<unsigned>(kinds));
            // The right row must have at least one box here: the modulo needs a non-zero size.
            const std::size_t box = rng_() % row.boxes.size();
            if (which == kinds - 3) {  // "valider" pressed with every box emptied
                for (auto& entry : row.boxes) entry.second.clear();
                mutation_ = "emptyTry";
                return row;
            }
            if (which == kinds - 2) {  // a box copied into another
                const std::size_t to = rng_() % row.boxes.size();
                // Copying a box onto itself, or onto one already holding the same text, would
                // leave the row right, so it is redrawn.
                if (to == box || row.boxes[to].second == row.boxes[box].second) continue;
                row.boxes[to].second = row.boxes[box].second;
                mutation_ = "copiedIntoAnother";
                return row;
            }
            if (which == kinds - 1) {  // a hat toggled
                const int term = play.TermOf(row.boxes[box].first);
                // Only a substitution term whose hat the right row sets can be toggled.
                if (term < 0 || !row.hats[static_cast<std::size_t>(term)]) continue;
                row.hats[static_cast<std::size_t>(term)] = !*row.hats[static_cast<std::size_t>(term)];
                mutation_ = "hatToggled";
                return row;
            }
            const Mutation& m = Mutations()[static_cast<std::size_t>(which)];
            const auto spoilt = m.apply(row.boxes[box].second, play.exercise(), rng_);
            // A mutation that does not apply or leaves the text as it was is redrawn.
            if (!spoilt || *spoilt == row.boxes[box].second) continue;
            row.boxes[box].second = *spoilt;
            mutation_ = m.name;
            return row;
        }
        return std::nullopt;
    }

    // The nature row spoiled in one of the ways the pupils spoil it: another
    // nature (one that is true but not all of it among them), the vertex
    // left out, wrong, in small letters, spaced, given as the angle's name,
    // or given where none is wanted; a reason box in small letters, spaced,
    // holding an angle twice, the measure first, a name not of the triangle,
    // a measure without its °, a box left out; or any mutation of the rows.
    std::optional<Row> SpoilNature(Play& play, const Row& right) {
        const Exercise& e = play.exercise();
        Row row = right;
        // References into the copy's extras, in the order Accepted builds them: the nature, the
        // vertex, then the three reasons.
        std::string& nature = row.extras[0].second;
        std::string& vertex = row.extras[1].second;
        std::array<std::string*, 3> reason = {&row.extras[2].second, &row.extras[3].second, &row.extras[4].second};
        auto letter = [&](Vertex v) { return std::string(1, LetterAt(e, v)); };
        for (int attempt = 0; attempt < 20; ++attempt) {
            // Ten spoilings of the nature row take 0 to 9; the other 6 of the 16 values apply a
            // row mutation to a reason box.
            const unsigned which = rng_() % 16;
            // The reason box is drawn on each attempt, whether or not the spoiling uses it.
            std::string& box = *reason[rng_() % 3];
            switch (which) {
                case 0: {
                    const std::string other(kNatureWords[rng_() % kNatureWords.size()]);
                    // The same nature again would leave the row right.
                    if (other == nature) continue;
                    nature = other;
                    mutation_ = "wrongNature";
                    return row;
                }
                case 1:
                    // A row that wants no vertex has none to leave out.
                    if (vertex.empty()) continue;
                    vertex.clear();
                    mutation_ = "vertexLeftOut";
                    return row;
                case 2: {
                    const std::string other = letter(static_cast<Vertex>(rng_() % 3));
                    if (other == vertex) continue;
                    // The label depends on whether a vertex was wanted, so it is chosen before the
                    // box is overwritten.
                    mutation_ = vertex.empty() ? "vertexWhereNoneIsWanted" : "wrongVertex";
                    vertex = other;
                    return row;
                }
                case 3:
                    if (vertex.empty()) continue;
                    // The single letter is lowered by the same gap as in smallLetters.
                    vertex[0] = static_cast<char>(vertex[0] - 'A' + 'a');
                    mutation_ = "vertexInSmallLetters";
                    return row;
                case 4:
                    if (vertex.empty()) continue;
                    vertex = rng_() % 2 ? vertex + " " : " " + vertex;
                    mutation_ = "vertexSpaced";
                    return row;
                case 5: {
                    if (vertex.empty()) continue;
                    for (Vertex v = 0; v < 3; ++v) {
                        // The letter becomes the angle's three-letter name at that vertex.
                        if (letter(v) == vertex) vertex = AngleNameAt(e, v);
                    }
                    mutation_ = "vertexAsAngleName";
                    return row;
                }
                case 6: {
                    // An angle written twice: a name copied over another box.
                    std::vector<std::string*> names;
                    for (std::string* r : reason) {
                        if (IsNameText(*r)) names.push_back(r);
                    }
                    if (names.size() < 2) continue;
                    const std::size_t from = rng_() % names.size(), to = rng_() % names.size();
                    // The same box drawn twice would copy a name onto itself.
                    if (from == to) continue;
                    *names[to] = rng_() % 2 ? *names[from] : std::string(names[from]->rbegin(), names[from]->rend());
                    mutation_ = "nameTwice";
                    return row;
                }
                case 7: {
                    // The measure first: it swaps places with a name.
                    std::string* measure = nullptr;
                    for (std::string* r : reason) {
                        if (IsMeasureText(*r)) measure = r;
                    }
                    // Needs both a measure among the reasons and a name in the first box to swap
                    // with.
                    if (!measure || !IsNameText(*reason[0])) continue;
                    std::swap(*measure, *reason[0]);
                    mutation_ = "measureFirst";
                    return row;
                }
                case 8: {
                    if (!IsNameText(box)) continue;
                    std::string other = box;
                    // Each letter moves 7 places on in the alphabet, so "ABC" becomes "HIJ"; a
                    // result that still names an angle of the triangle is redrawn.
                    for (char& ch : other) ch = static_cast<char>('A' + (ch - 'A' + 7) % 26);
                    if (VertexNamedBy(e, other)) continue;
                    box = other;
                    mutation_ = "nameNotOfTheTriangle";
                    return row;
                }
                case 9:
                    // A reason given to a triangle that has none to give.
                    if (!reason[0]->empty()) continue;
                    *reason[0] = AngleNameAt(e, static_cast<Vertex>(rng_() % 3));
                    mutation_ = "reasonForScalene";
                    return row;
                default: {
                    const Mutation& m = Mutations()[rng_() % Mutations().size()];
                    // Row mutations apply to the chosen reason box as to any other box.
                    const auto spoilt = m.apply(box, e, rng_);
                    if (!spoilt || *spoilt == box) continue;
                    box = *spoilt;
                    mutation_ = m.name;
                    return row;
                }
            }
        }
        return std::nullopt;
    }

    static std::string HeldIn(Play& play, Box box) { return play.TextOf(box); }

    // A sentence of the hint that says of the entry what is not so, by the
    // facts of the triangle and the row as typed, worked out here alone.
    static std::string FalseSentence(Play& play, const Finding& f, const std::string& hint) {
        const Exercise& e = play.exercise();
        auto says = [&](std::string_view words) { return hint.find(words) != std::string::npos; };
        const std::string held = HeldIn(play, f.box);
        // From the measures: three sixties make the triangle equilateral, one ninety makes it
        // right.
        int sixties = 0, nineties = 0;
        for (Vertex v = 0; v < 3; ++v) {
            sixties += MeasureAt(e, v) == 60;
            nineties += MeasureAt(e, v) == 90;
        }
        const bool right = nineties > 0;
        const bool twoEqual = e.measure1 == e.measure2 || e.measure2 == e.measure3 || e.measure1 == e.measure3;
        // Whether a nature word holds for this triangle; any word not listed is taken as the
        // scalene one, true when there is neither a right angle nor two equal angles.
        auto trueOf = [&](std::string_view word) {
            if (word == "rectangle") return right;
            if (word == "isocèle") return twoEqual;
            if (word == "rectangle et isocèle") return right && twoEqual;
            if (word == "équilatéral") return sixties == 3;
            return !right && !twoEqual;
        };
        // A nature box called incomplete must hold a nature that is true of the triangle.
        if (f.box == Box::Nature && f.fault == Fault::IncompleteNature && !trueOf(held)) {
            return "a nature said true that is not: " + hint;
        }
        // A nature box called wrong must hold a nature that is not true of the triangle.
        if (f.box == Box::Nature && f.fault == Fault::WrongNature && trueOf(held)) {
            return "a true nature said wrong: " + hint;
        }
        // "already written in another box": the angle must appear in at least two nature boxes.
        if (says("déjà écrit dans une autre case")) {
            int same = 0;
            for (const auto& [b, x] : kNatureBoxOf) same += SameAngle(play.screen().Text(x), held) && !held.empty();
            if (f.box >= Box::Nature && same < 2) return "an angle said written twice: " + hint;
        }
        // The example given ("par exemple") must not be what another nature box already holds.
        if (says("par exemple")) {
            for (const auto& [b, x] : kNatureBoxOf) {
                if (b != f.box && !f.wanted.empty() && (play.screen().Text(x) == f.wanted || SameAngle(play.screen().Text(x), f.wanted))) {
                    return "an example that another box holds: " + hint;
                }
            }
        }
        // The equal angles' sentences do speak of angles of the same measure.
        if (says("ne parle pas d'angles de même mesure") &&
            (held == kIsoscelesSentence || held == kEquilateralSentence)) {
            return "a sentence of equal angles said to speak of none: " + hint;
        }
        // A hint saying the triangle is not equilateral is false for one with three sixties,
        // unless it says instead that the entry does not say so ("ne dit pas").
        if (says("n'est pas équilatéral") && sixties == 3 && !says("ne dit pas")) {
            return "an equilateral triangle said not to be: " + hint;
        }
        // "°" after some numbers only: some have it, some not.
        if (says("après certains nombres seulement")) {
            int with = 0, without = 0;
            for (std::size_t i = 0; i < held.size(); ++i) {
                const bool digit = held[i] >= '0' && held[i] <= '9';
                const bool last = i + 1 == held.size() || !(held[i + 1] >= '0' && held[i + 1] <= '9');
                if (digit && last) (held.compare(i + 1, kDeg.size(), kDeg) == 0 ? with : without)++;
            }
            if (with == 0 || without == 0) return "a mix of units that is none: " + hint;
        }
        // The one given measures of an equilateral triangle: there are none.
        if (e.kind == Kind::Equilateral && f.box == Box::Calculation && f.fault == Fault::WrongMeasure &&
            f.quoted == "2" && held.find_first_of("13456789") != std::string::npos && held.find("2x") != std::string::npos) {
            return "the doubling 2 quoted as a measure: " + hint;
        }
        return "";
    }

    // A hint's « par exemple », typed as shown in its box: the row keeps it.
    std::string ExampleRefused(Play& play, const Finding f, const std::string& hint) {
        // Only a hint with an example and a finding that wants a text can be tested this way.
        if (hint.find("par exemple") == std::string::npos || f.wanted.empty()) return "";
        const std::optional<Key> key = play.KeyOfBox(f.box);
        if (!key) return "";
        for (const auto& [b, x] : kNatureBoxOf) {
            // A nature box gets the wanted text in its extra control.
            if (b == f.box) play.screen().SetText(x, f.wanted);
        }
        // This relies on the nature boxes coming at or after Box::Nature in the enum, as
        // FalseSentence's comparison does too.
        if (f.box < Box::Nature) {
            if (const std::optional<Control> c = play.ControlOf(f.box)) play.screen().SetText(*c, f.wanted);
        }
        // An empty row types nothing and picks nothing, so only the example has changed when the
        // step's button is pressed.
        play.Try(Row{});
        const Verdict& again = play.verdict();
        if (!again.Refused()) return "";
        // The example counts as refused only when a finding names its box again, not when the row
        // is refused for another box.
        for (const Finding& g : again.findings) {
            if (g.box == f.box) return "the example " + f.wanted + " refused again: " + hint;
        }
        return "";
    }

    // The findings name only boxes that one accepted row nearest to the try
    // changes: none that every nearest accepted row keeps. Gives what is
    // wrong, or "".
    static std::string BlamesAKeptBox(Play& play, const std::vector<Row>& accepted,
                                      const std::vector<Finding>& findings) {
        std::set<Key> blamed;
        for (const Finding& f : findings) {
            // The property list has no box on the row to compare, so it is left out.
            if (f.box == Box::List) continue;
            const std::optional<Key> c = play.KeyOfBox(f.box);
            if (!c) return "a box that is not on the row";
            blamed.insert(*c);
        }
        if (blamed.empty() || accepted.empty()) return "";
        // Keeps the difference sets of all accepted rows at the smallest distance: with {A} and
        // {A, B}, only {A} is kept, and ties are all kept.
        std::vector<std::set<Key>> nearest;
        for (const Row& row : accepted) {
            std::set<Key> differ = play.Differences(row);
            if (!nearest.empty() && differ.size() > nearest.front().size()) continue;
            if (!nearest.empty() && differ.size() < nearest.front().size()) nearest.clear();
            nearest.push_back(std::move(differ));
        }
        for (const std::set<Key>& differ : nearest) {
            // Passes when some nearest row changes every blamed box: with nearest {A}, blaming A
            // passes and blaming B fails.
            if (std::includes(differ.begin(), differ.end(), blamed.begin(), blamed.end())) return "";
        }
        return "a box that every nearest accepted row keeps";
    }

    // The first hint after the try: the finding in words.
    static std::string Hint(Play& play, const Finding& f) {
        // The conclusion's hint is also given the calculation as typed; other steps get an empty
        // one.
        const std::string calculation = play.step() == Step::Conclusion ? play.screen().Text(C::Edit10) : "";
        return DiagnosisText(f, {play.exercise(), play.Mode(), play.IsoscelesUsed(), calculation});
    }

    std::mt19937 rng_;
    KindSet kinds_;
    std::string mutation_;
};

// Plays the tries and prints the rates per row; every count of a fault must be nought.
void PlayAndCheck(Differential& d, long wanted) {
    // Every try is played before any counts are printed or checked.
    for (long i = 0; i < wanted; ++i) d.Once();

    Counts all;
    std::printf("%-14s %8s %9s %8s %12s %12s %14s %8s %8s\n", "row", "tries", "refusals", "general", "right box",
                "1st right", "not in entry", "false", "example");
    auto print = [](const std::string& row, const Counts& c) {
        // Shares of refusals; a row with none shows 0.
        auto pct = [&](long n) { return c.refusals ? 100.0 * static_cast<double>(n) / static_cast<double>(c.refusals) : 0.0; };
        std::printf("%-14s %8ld %9ld %7.2f%% %11.2f%% %11.2f%% %13.2f%% %7.2f%% %7.2f%%\n", row.c_str(), c.tries,
                    c.refusals, pct(c.general), pct(c.rightBoxBlamed), pct(c.firstBlamesRightBox),
                    pct(c.faultNotInEntry), pct(c.falseSentence), pct(c.exampleRefused));
    };
    for (const auto& [row, c] : d.counts_) {
        print(row, c);
        all.tries += c.tries;
        all.refusals += c.refusals;
        all.general += c.general;
        all.rightBoxBlamed += c.rightBoxBlamed;
        all.firstBlamesRightBox += c.firstBlamesRightBox;
        all.faultNotInEntry += c.faultNotInEntry;
        all.timesCalledName += c.timesCalledName;
        all.falseSentence += c.falseSentence;
        all.exampleRefused += c.exampleRefused;
    }
    print("all", all);
    // Each kept failure message becomes a test failure of its own.
    for (const std::string& f : d.failures_) ADD_FAILURE() << f;
    // Compared with the number of tries asked for, including those that returned before the check
    // was run.
    EXPECT_GT(all.refusals, wanted / 2) << "the spoiled rows were mostly accepted: the mutations miss";
    EXPECT_EQ(all.general, 0);
    EXPECT_EQ(all.rightBoxBlamed, 0);
    EXPECT_EQ(all.faultNotInEntry, 0);
    // This count is checked though the table prints no column for it.
    EXPECT_EQ(all.timesCalledName, 0);
    EXPECT_EQ(all.falseSentence, 0);
    EXPECT_EQ(all.exampleRefused, 0);
}

TEST(Differential, everyRefusalOfASpoiledRowNamesItsOwnBoxAndFault) {
    // The seed and the number of tries come from the environment, with these defaults otherwise.
    Differential d(static_cast<std::uint32_t>(testing::EnvOr("TRIBULO_DIFFERENTIAL_SEED", 20261215)));
    PlayAndCheck(d, testing::EnvOr("TRIBULO_DIFFERENTIAL_TRIES", 20000));
}

// The teacher's kinds: the equilateral chain, and the question of nature
// down to its nature row, on either road where its statement gives 90°.
TEST(Differential, everyRefusalOfTheNatureRowAndTheEquilateralChainNamesItsOwnBoxAndFault) {
    // Only the equilateral and nature kinds are drawn, so their chains and nature rows are played
    // more often than in the full run.
    Differential d(static_cast<std::uint32_t>(testing::EnvOr("TRIBULO_DIFFERENTIAL_SEED", 20261215)),
                   KindSet::FromBits(0).With(Kind::Equilateral).With(Kind::Nature));
    PlayAndCheck(d, testing::EnvOr("TRIBULO_DIFFERENTIAL_TRIES", 20000));
}

}  // namespace
}  // namespace tribulo
