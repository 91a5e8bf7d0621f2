// The bilan: what a session keeps of the pupil's work, its code, and the
// code read back.

#include <gtest/gtest.h>

#include <set>

#include "exercise/bilan.h"
#include "reasoning/pupil.h"
#include "reasoning/rows.h"
#include "session/bilan_recorder.h"
#include "session/next_row.h"

namespace tribulo {
namespace {

using C = Control;
using testing::Pupil;

Bilan Sample(int solved, int without, std::uint32_t tag) {
    Bilan b;
    b.solved = solved;
    b.solvedWithoutHint = without;
    b.seriesTag = tag;
    return b;
}

// Bilans that reach every field's ends: every step at every help level,
// each kind in each state, no exercise and the most solved, every tag's ends.
std::vector<Bilan> SampleBilans() {
    std::vector<Bilan> bilans = {Sample(0, 0, 0), Sample(63, 63, kSeriesTags - 1), Sample(63, 0, 1),
                                 Sample(1, 1, 700), Sample(17, 5, 42)};
    for (std::size_t s = 0; s < kBilanSteps; ++s) {
        for (std::size_t h = 0; h < kHelpLevels; ++h) {
            Bilan b = Sample(static_cast<int>(s * 7 + h), static_cast<int>(h), static_cast<std::uint32_t>(s * 171 + h));
            b.steps[s] = static_cast<Help>(h);
            // The other steps at the level after, so no two fields agree by chance.
            for (std::size_t o = 0; o < kBilanSteps; ++o) {
                if (o != s) b.steps[o] = static_cast<Help>((h + o + 1) % kHelpLevels);
            }
            bilans.push_back(b);
        }
    }
    Bilan met = Sample(3, 1, 9);
    met.kinds.fill(KindResult::Met);
    bilans.push_back(met);
    for (std::size_t k = 0; k < kAllKinds.size(); ++k) {
        for (KindResult r : {KindResult::NotMet, KindResult::Solved}) {
            Bilan b = met;
            b.kinds[k] = r;
            bilans.push_back(b);
        }
    }
    Bilan all = Sample(63, 62, 1000);
    all.kinds.fill(KindResult::Solved);
    all.steps.fill(Help::LastLine);
    bilans.push_back(all);
    return bilans;
}

TEST(BilanCode, readsBackExactlyWhatItWasMadeOf) {
    std::set<std::string> codes;
    for (const Bilan& b : SampleBilans()) {
        const std::string code = BilanCode(b);
        SCOPED_TRACE(code);
        // Two groups for copying by hand, 12 characters in all, of the series codes' alphabet.
        ASSERT_EQ(code.size(), 12u);
        EXPECT_EQ(code[kBilanFirstGroup], '-');
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (i != kBilanFirstGroup) {
                EXPECT_NE(kCodeAlphabet.find(code[i]), std::string_view::npos);
            }
        }
        EXPECT_EQ(BilanOfCode(code), b);
        codes.insert(code);
        // Copied without its hyphen, or in small letters, it is the same code.
        std::string plain = code;
        plain.erase(kBilanFirstGroup, 1);
        EXPECT_EQ(BilanOfCode(plain), b);
        std::string lower = code;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(BilanOfCode(lower), b);
    }
    EXPECT_EQ(codes.size(), SampleBilans().size());
}

TEST(BilanCode, countsPastItsRangeAreWrittenAtItsEnd) {
    Bilan many = Sample(200, 150, 5);
    const std::optional<Bilan> read = BilanOfCode(BilanCode(many));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->solved, kBilanMostSolved);
    EXPECT_EQ(read->solvedWithoutHint, kBilanMostSolved);
    // Never more without a hint than solved.
    const std::optional<Bilan> odd = BilanOfCode(BilanCode(Sample(3, 9, 5)));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->solvedWithoutHint, 3);
}

// Every slip a pupil makes copying a code: one character changed (to any
// other of the alphabet or a look-alike), dropped, added, or two neighbours
// swapped. None gives a bilan.
TEST(BilanCode, everySlipOfOneCharacterIsRefused) {
    const std::string others = std::string(kCodeAlphabet) + "01ILO";
    for (const Bilan& b : SampleBilans()) {
        std::string code = BilanCode(b);
        code.erase(kBilanFirstGroup, 1);
        SCOPED_TRACE(code);
        for (std::size_t i = 0; i < code.size(); ++i) {
            for (char c : others) {
                if (c == code[i]) continue;
                std::string changed = code;
                changed[i] = c;
                EXPECT_FALSE(BilanOfCode(changed)) << "changed " << changed;
            }
            std::string dropped = code;
            dropped.erase(i, 1);
            EXPECT_FALSE(BilanOfCode(dropped)) << "dropped " << dropped;
            if (i + 1 < code.size() && code[i] != code[i + 1]) {
                std::string swapped = code;
                std::swap(swapped[i], swapped[i + 1]);
                EXPECT_FALSE(BilanOfCode(swapped)) << "swapped " << swapped;
            }
        }
        for (std::size_t i = 0; i <= code.size(); ++i) {
            for (char c : kCodeAlphabet) {
                std::string added = code;
                added.insert(i, 1, c);
                EXPECT_FALSE(BilanOfCode(added)) << "added " << added;
            }
        }
    }
    for (const char* junk : {"", "-", "K7P3QX-M2RD", "K7P3QX-M2RD77", "K7P3QX M2RD7", "K7P3QX_M2RD7"}) {
        EXPECT_FALSE(BilanOfCode(junk)) << junk;
    }
}

// --- What the session keeps ---

Verdict V(Step step, Step now, bool tried = true, bool newExercise = false) {
    Verdict v;
    v.step = step;
    v.now = now;
    v.tried = tried;
    v.accepted = tried && now != step;
    v.newExercise = newExercise;
    return v;
}

// Each step passed after each amount of help, on a scripted stream of
// verdicts and hints: the bilan keeps that level for that step alone.
TEST(BilanRecorder, keepsTheHelpEachStepTookWhenGotRight) {
    using K = PanelLine::Kind;
    struct Case {
        const char* what;
        std::vector<K> hints;
        int refusals;
        Help kept;
    };
    const Case cases[] = {
        {"first try", {}, 0, Help::FirstTry},
        {"after a refusal", {}, 1, Help::AfterRefusal},
        {"after three refusals", {}, 3, Help::AfterRefusal},
        {"a diagnosis", {K::Diagnosis}, 1, Help::Hint},
        {"level 1", {K::Level1}, 0, Help::Hint},
        {"levels 1 and 2", {K::Level1, K::Level2}, 0, Help::Hint},
        {"asked to try first", {K::TryFirst}, 0, Help::FirstTry},
        {"the level-3 line", {K::Level1, K::Level2, K::Level3}, 2, Help::LastLine},
    };
    const std::pair<Step, BilanStep> steps[] = {
        {Step::ChooseProperty, BilanStep::Property}, {Step::Equality, BilanStep::Equality},
        {Step::Substitution, BilanStep::Measures},   {Step::Calculation, BilanStep::Calculation},
        {Step::Conclusion, BilanStep::Conclusion},   {Step::EqualityReason, BilanStep::Justification},
        {Step::HalvingReason, BilanStep::Justification}, {Step::SideRow, BilanStep::SideRow},
        {Step::NatureRow, BilanStep::NatureRow},
    };
    for (const auto& [step, bilanStep] : steps) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at bilan step " + std::to_string(static_cast<int>(bilanStep)));
            BilanRecorder r;
            r.Observe(V(Step::None, Step::ChooseProperty, false, true), Kind::IsoscelesBaseGiven);
            for (int i = 0; i < c.refusals; ++i) r.Observe(V(step, step), Kind::IsoscelesBaseGiven);
            for (K hint : c.hints) r.HintGiven(hint);
            // Actions that judge nothing (a hat clicked) leave it as it was.
            r.Observe(V(step, step, false), Kind::IsoscelesBaseGiven);
            r.Observe(V(step, Step::Solved), Kind::IsoscelesBaseGiven);
            const Bilan b = r.Of(Tally());
            for (std::size_t s = 0; s < kBilanSteps; ++s) {
                EXPECT_EQ(b.steps[s], s == static_cast<std::size_t>(bilanStep) ? c.kept : Help::NotReached) << s;
            }
            EXPECT_EQ(b.kinds[2], KindResult::Solved);
            EXPECT_EQ(b.kinds[0], KindResult::NotMet);
        }
    }
}

TEST(BilanRecorder, keepsTheMostHelpOverTheSessionAndForgetsAStepLeftHalfWay) {
    BilanRecorder r;
    r.SetSeries({KindSet::All(), 1234});
    // Exercise 1, kind 1: the level-3 line on the equality, left unsolved.
    r.Observe(V(Step::None, Step::ChooseProperty, false, true), Kind::TwoAnglesGiven);
    r.Observe(V(Step::ChooseProperty, Step::Equality), Kind::TwoAnglesGiven);
    r.HintGiven(PanelLine::Kind::Level3);
    r.Observe(V(Step::Equality, Step::Equality), Kind::TwoAnglesGiven);
    // Exercise 2, kind 2: the hint of the step left behind does not follow.
    r.Observe(V(Step::Equality, Step::ChooseProperty, false, true), Kind::RightOneAcuteGiven);
    r.Observe(V(Step::ChooseProperty, Step::Equality), Kind::RightOneAcuteGiven);
    r.Observe(V(Step::Equality, Step::Substitution), Kind::RightOneAcuteGiven);
    // Exercise 3, kind 2 again: a refusal on the equality, the session keeps it.
    r.Observe(V(Step::Substitution, Step::ChooseProperty, false, true), Kind::RightOneAcuteGiven);
    r.Observe(V(Step::ChooseProperty, Step::Equality), Kind::RightOneAcuteGiven);
    r.Observe(V(Step::Equality, Step::Equality), Kind::RightOneAcuteGiven);
    r.Observe(V(Step::Equality, Step::Substitution), Kind::RightOneAcuteGiven);
    Tally tally;
    tally.Solved(false);
    const Bilan b = r.Of(tally);
    EXPECT_EQ(b.steps[static_cast<std::size_t>(BilanStep::Property)], Help::FirstTry);
    EXPECT_EQ(b.steps[static_cast<std::size_t>(BilanStep::Equality)], Help::AfterRefusal);
    EXPECT_EQ(b.kinds[0], KindResult::Met);
    EXPECT_EQ(b.kinds[1], KindResult::Met);
    EXPECT_EQ(b.solved, 1);
    EXPECT_EQ(b.solvedWithoutHint, 1);
    EXPECT_EQ(b.seriesTag, SeriesTagOf({KindSet::All(), 1234}));
}

// --- Through the session, as the window drives it ---

// Plays the exercise drawn to its end through the projected window's
// teacher, after what `before` does on each step.
template <typename F>
void PlayToTheEnd(Pupil& p, F before) {
    for (int guard = 0; guard < 40 && !p.jouer.Solved(); ++guard) {
        before(p.jouer.step());
        p.session.FillNextRow();
    }
    ASSERT_TRUE(p.jouer.Solved());
}

// A row's button pressed with its boxes empty: a refusal.
void RefuseRow(Pupil& p, Step step) {
    const std::optional<NextRow> row = NextRowOf(p.jouer.exercise(), p.jouer.state().reasoningMode, step);
    ASSERT_TRUE(row);
    if (row->sentence || !row->natureRow.empty()) return;
    for (const auto& [box, text] : row->boxes) p.screen.SetText(box, "");
    p.session.Press(row->button);
}

TEST(SessionBilan, followsTheSessionFromTheFirstBravoOn) {
    Pupil p;
    p.session.SetSeries({KindSet::All(), 77});
    const Outcome drawn = p.session.Press(C::Button1);
    EXPECT_FALSE(drawn.bilan);  // nothing solved yet: no code

    // Kind 1 with no help at all.
    p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    PlayToTheEnd(p, [](Step) {});
    Bilan b = p.session.bilan();
    EXPECT_EQ(b.solved, 1);
    EXPECT_EQ(b.solvedWithoutHint, 1);
    EXPECT_EQ(b.kinds[0], KindResult::Solved);
    for (BilanStep s : {BilanStep::Property, BilanStep::Equality, BilanStep::Measures, BilanStep::Calculation,
                        BilanStep::Conclusion}) {
        EXPECT_EQ(b.steps[static_cast<std::size_t>(s)], Help::FirstTry) << static_cast<int>(s);
    }
    EXPECT_EQ(b.steps[static_cast<std::size_t>(BilanStep::NatureRow)], Help::NotReached);

    // Kind 2: the equality refused once, a hint on the calculation, the
    // level-3 line on the conclusion.
    p.NewExercise("RST", Kind::RightOneAcuteGiven, 35);
    PlayToTheEnd(p, [&](Step step) {
        if (step == Step::Equality) RefuseRow(p, step);
        if (step == Step::Calculation) p.session.AskHint();
        if (step == Step::Conclusion) {
            p.session.AskHint();
            p.session.AskHint();
            p.Type(C::Edit11, "X");
            p.session.Press(C::valid5);
            p.session.AskHint();  // the diagnosis of that try
            ASSERT_EQ(p.session.AskHint().answer->kind, PanelLine::Kind::Level3);
        }
    });
    b = p.session.bilan();
    EXPECT_EQ(b.solved, 2);
    EXPECT_EQ(b.solvedWithoutHint, 1);
    EXPECT_EQ(b.kinds[1], KindResult::Solved);
    EXPECT_EQ(b.steps[static_cast<std::size_t>(BilanStep::Property)], Help::FirstTry);
    EXPECT_EQ(b.steps[static_cast<std::size_t>(BilanStep::Equality)], Help::AfterRefusal);
    EXPECT_EQ(b.steps[static_cast<std::size_t>(BilanStep::Measures)], Help::FirstTry);
    EXPECT_EQ(b.steps[static_cast<std::size_t>(BilanStep::Calculation)], Help::Hint);
    EXPECT_EQ(b.steps[static_cast<std::size_t>(BilanStep::Conclusion)], Help::LastLine);

    // Each kind a teacher may add, solved: its own steps are kept.
    p.NewExercise("RST", Kind::IsoscelesBaseGiven, 40);
    PlayToTheEnd(p, [](Step) {});
    p.NewExercise("RST", Kind::Nature, 45, 45);
    PlayToTheEnd(p, [](Step) {});
    // The last outcome carries the code, which reads back as the session's bilan.
    const Outcome drawnAgain = p.session.Press(C::Button1);
    ASSERT_TRUE(drawnAgain.bilan);
    b = p.session.bilan();
    EXPECT_EQ(BilanOfCode(*drawnAgain.bilan), b);
    EXPECT_EQ(b.solved, 4);
    EXPECT_EQ(b.kinds[2], KindResult::Solved);
    EXPECT_EQ(b.kinds[5], KindResult::Solved);
    EXPECT_EQ(b.steps[static_cast<std::size_t>(BilanStep::NatureRow)], Help::FirstTry);
    EXPECT_NE(b.steps[static_cast<std::size_t>(BilanStep::Justification)], Help::NotReached);
}

}  // namespace
}  // namespace tribulo
