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
#include "support/solution.h"
#include "screen/layout.h"

namespace tribulo {
namespace {

using testing::MemoryScreen;
using testing::ScriptedRandom;
using testing::Solution;
using testing::Solutions;
using testing::Solve;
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

void BM_SolveExercise(benchmark::State& state, const char* name) {
    const Solution& s = *std::find_if(Solutions().begin(), Solutions().end(),
                                      [&](const Solution& x) { return std::string_view(x.name) == name; });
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
BENCHMARK_CAPTURE(BM_SolveExercise, kind1, "kind1");
BENCHMARK_CAPTURE(BM_SolveExercise, kind2, "kind2");
BENCHMARK_CAPTURE(BM_SolveExercise, kind2RightAngle, "kind2RightAngle");
BENCHMARK_CAPTURE(BM_SolveExercise, kind3, "kind3");
BENCHMARK_CAPTURE(BM_SolveExercise, kind3SideRow, "kind3SideRow");
BENCHMARK_CAPTURE(BM_SolveExercise, kind4, "kind4");

}  // namespace
}  // namespace tribulo
