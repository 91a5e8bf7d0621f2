// Drawing an exercise, and solving whole exercises through the in-memory
// window: every handler a pupil's clicks would run, from "Nouvelle consigne"
// to "Bravo !".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checking/messages.h"
#include "exercise/clock_random.h"
#include "reasoning/jouer.h"
#include "support/memory_screen.h"
#include "support/scripted_random.h"
#include "ui/layout.h"

namespace tribulo {
namespace {

using testing::MemoryScreen;
using testing::ScriptedRandom;
using C = Control;

void BM_DrawExercise(benchmark::State& state) {
    ClockRandom random;
    random.SeedFromClock();
    Exercise e;
    for (auto _ : state) {
        DrawLetters(e, random);
        DrawMeasures(e, random);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_DrawExercise);

// "Nouvelle consigne": reset every row, draw, write the statement.
void BM_NewExercise(benchmark::State& state) {
    MemoryScreen screen;
    ClockRandom random;
    Jouer jouer(screen, random);
    jouer.FormCreate();
    for (auto _ : state) {
        jouer.Button1Click();
        benchmark::DoNotOptimize(screen.controls);
    }
}
BENCHMARK(BM_NewExercise);

// One exercise as a pupil solves it: the draw is scripted, each row is typed
// in and validated, the hats are clicked, and the isosceles property is picked
// in the list whenever a step asks for it.
struct Solution {
    const char* letters;  // the triangle RST: angleName3 is STR
    int kind, drawn, drawn2;
    std::string_view property;
    std::vector<std::string> equality;      // Edit1..Edit4 (Edit1 unused in mode 2)
    std::vector<std::string> substitution;  // Edit5..Edit8
    std::vector<Control> hatAreas;
    std::string expression;
    std::string conclusion;
    std::vector<std::string> sideRow = {};  // Edit14, Edit15, Edit16: cited first when given
};

void Type(MemoryScreen& screen, C first, const std::vector<std::string>& texts) {
    auto i = IndexOf(first);
    for (const std::string& t : texts) screen.SetText(static_cast<C>(i++), t);
}

void Choose(MemoryScreen& screen, Jouer& jouer, std::string_view sentence) {
    screen.SetText(C::pptes, std::string(sentence));
    jouer.pptesChange();
}

void Solve(const Solution& s, MemoryScreen& screen, ScriptedRandom& random, Jouer& jouer) {
    testing::ScriptExercise(random, s.letters, s.kind, s.drawn, s.drawn2);
    jouer.Button1Click();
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

    for (Control area : s.hatAreas) jouer.zone1Click(area);
    Type(screen, C::Edit5, s.substitution);
    jouer.valid3Click();
    if (jouer.state().equalityReasonPending) Choose(screen, jouer, kIsoscelesSentence);

    screen.SetText(C::Edit9, "STR");
    screen.SetText(C::Edit10, s.expression);
    jouer.valid4Click();
    if (jouer.state().halvingReasonPending) Choose(screen, jouer, kIsoscelesSentence);

    screen.SetText(C::Edit11, "STR");
    screen.SetText(C::Edit12, s.conclusion);
    jouer.valid5Click();
}

const Solution kKind1{"RST", 1, 50, 70, kAngleSumSentence,
                      {"SRT", "RST", "STR", "180"}, {"50", "70", "STR", "180"},
                      {C::zone3}, "180-(50+70)", "60°"};
const Solution kKind2{"RST", 2, 35, 0, kAngleSumSentence,
                      {"SRT", "RST", "STR", "180°"}, {"35°", "90°", "STR", "180°"},
                      {C::zone3}, "180°-(35°+90°)", "55 °"};
const Solution kKind2RightAngle{"RST", 2, 35, 0, kRightTriangleSentence,
                                {"", "SRT", "STR", "90"}, {"", "35", "STR", "90"},
                                {C::zone3}, "90-35", "55°"};
// Two equal values, then a doubling: the property is asked for once.
const Solution kKind3{"RST", 3, 40, 0, kAngleSumSentence,
                      {"TRS", "RST", "STR", "180"}, {"40", "40", "STR", "180"},
                      {C::zone3}, "180-2x40", "100°"};
// The isosceles property cited first, on its side row: nothing is asked later.
const Solution kKind3SideRow{"RST", 3, 40, 0, kAngleSumSentence,
                             {"TRS", "RST", "STR", "180"}, {"40", "40", "STR", "180"},
                             {C::zone3}, "180-2x40", "100°", {"SRT", "RST", "40°"}};
// Both base angles by name, then a halving that asks for the property.
const Solution kKind4{"RST", 4, 30, 0, kAngleSumSentence,
                      {"SRT", "RST", "STR", "180"}, {"120", "RST", "STR", "180"},
                      {C::zone2, C::zone3}, "(180-120)/2", "30°"};

bool IsRefusal(const std::string& text) {
    for (int code = 0; code < kErrorCodeCount; ++code) {
        if (text == ErrorText(static_cast<ErrorCode>(code))) return true;
    }
    for (std::string_view refusal : {message::kNotThisAngle, message::kForgotUnit,
                                     message::kCalculationError, message::kAskedAngleLost,
                                     message::kPropertyAlreadyUsed, message::kNotIsosceles}) {
        if (text == refusal) return true;
    }
    return false;
}

void BM_SolveExercise(benchmark::State& state, const Solution& s) {
    MemoryScreen screen;
    ScriptedRandom random;
    Jouer jouer(screen, random);
    jouer.FormCreate();

    // One checked run first: a solution refused on the way would time the
    // wrong path.
    Solve(s, screen, random, jouer);
    const auto texts = screen.MessageTexts();
    if (texts.empty() || texts.back() != message::kBravo || random.outOfRange ||
        std::any_of(texts.begin(), texts.end(), IsRefusal)) {
        state.SkipWithError("the scripted solution is refused or does not reach \"Bravo !\"");
        return;
    }

    for (auto _ : state) {
        // The doubles keep a record of every draw and message: keep it short.
        screen.messages.clear();
        random.bounds.clear();
        Solve(s, screen, random, jouer);
        benchmark::DoNotOptimize(screen.messages.data());
    }
    state.counters["messages"] = static_cast<double>(texts.size());
}
BENCHMARK_CAPTURE(BM_SolveExercise, kind1, kKind1);
BENCHMARK_CAPTURE(BM_SolveExercise, kind2, kKind2);
BENCHMARK_CAPTURE(BM_SolveExercise, kind2RightAngle, kKind2RightAngle);
BENCHMARK_CAPTURE(BM_SolveExercise, kind3, kKind3);
BENCHMARK_CAPTURE(BM_SolveExercise, kind3SideRow, kKind3SideRow);
BENCHMARK_CAPTURE(BM_SolveExercise, kind4, kKind4);

}  // namespace
}  // namespace tribulo
