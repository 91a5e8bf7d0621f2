// The three calculation recognisers on texts they accept and refuse, and on
// refused texts growing to 1 MiB, with the fitted growth printed: a pupil may
// paste anything into the calculation box.
#include <benchmark/benchmark.h>

#include <string>

#include "checking/expressions.h"
#include "exercise/exercise.h"
#include "reasoning/jouer.h"
#include "support/memory_screen.h"
#include "support/scripted_random.h"
#include "screen/layout.h"

namespace tribulo {
namespace {

using Recogniser = bool (*)(const Exercise&, std::string_view);

// Measures 47 and 68 for the sum, 35 as a base angle, 110 as an apex: each
// recogniser reads only measureText1 and measureText2.
Exercise WithMeasures(const char* a, const char* b) {
    Exercise e;
    e.measureText1 = a;
    e.measureText2 = b;
    return e;
}

void BM_Recognise(benchmark::State& state, Recogniser recognise, Exercise e, std::string text,
                  bool expected) {
    if (recognise(e, text) != expected) {
        state.SkipWithError("the recogniser does not give the expected answer");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(recognise(e, text));
    }
}

const Exercise kSum = WithMeasures("47", "68");
const Exercise kBase = WithMeasures("35", "");
const Exercise kApex = WithMeasures("110", "");

// First and last candidate accepted, a near miss of the same length, and a
// computed value.
BENCHMARK_CAPTURE(BM_Recognise, thirdAngle_first, IsThirdAngleExpression, kSum, "180-(47+68)", true);
BENCHMARK_CAPTURE(BM_Recognise, thirdAngle_last, IsThirdAngleExpression, kSum, "180°-68°-47°", true);
BENCHMARK_CAPTURE(BM_Recognise, thirdAngle_nearMiss, IsThirdAngleExpression, kSum, "180-(47+69)", false);
BENCHMARK_CAPTURE(BM_Recognise, thirdAngle_value, IsThirdAngleExpression, kSum, "65", false);
BENCHMARK_CAPTURE(BM_Recognise, apex_first, IsApexExpression, kBase, "180-35x2", true);
BENCHMARK_CAPTURE(BM_Recognise, apex_last, IsApexExpression, kBase, "180°-2*35°", true);
BENCHMARK_CAPTURE(BM_Recognise, apex_nearMiss, IsApexExpression, kBase, "180-35*2", false);
BENCHMARK_CAPTURE(BM_Recognise, apex_value, IsApexExpression, kBase, "110", false);
BENCHMARK_CAPTURE(BM_Recognise, baseAngle_first, IsBaseAngleExpression, kApex, "(180-110)/2", true);
BENCHMARK_CAPTURE(BM_Recognise, baseAngle_last, IsBaseAngleExpression, kApex, "(180°-110°):2", true);
BENCHMARK_CAPTURE(BM_Recognise, baseAngle_nearMiss, IsBaseAngleExpression, kApex, "(180-110)÷2", false);
BENCHMARK_CAPTURE(BM_Recognise, baseAngle_value, IsBaseAngleExpression, kApex, "35", false);

// An accepted form followed by n more characters: the longest common prefix a
// refused text can share with a candidate.
std::string LongText(const char* start, benchmark::IterationCount n) {
    std::string text(start);
    text.append(static_cast<std::size_t>(n), '7');
    return text;
}

void BM_RecogniseLong(benchmark::State& state, Recogniser recognise, Exercise e, const char* start) {
    const std::string text = LongText(start, state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(recognise(e, text));
    }
    state.SetComplexityN(state.range(0));
}

constexpr std::int64_t kOneMiB = 1 << 20;

BENCHMARK_CAPTURE(BM_RecogniseLong, thirdAngle, IsThirdAngleExpression, kSum, "180-(47+68)")
    ->RangeMultiplier(16)->Range(16, kOneMiB)->Complexity();
BENCHMARK_CAPTURE(BM_RecogniseLong, apex, IsApexExpression, kBase, "180-35x2")
    ->RangeMultiplier(16)->Range(16, kOneMiB)->Complexity();
BENCHMARK_CAPTURE(BM_RecogniseLong, baseAngle, IsBaseAngleExpression, kApex, "(180-110)/2")
    ->RangeMultiplier(16)->Range(16, kOneMiB)->Complexity();

// The whole calculation row refusing a long paste: the handler reads both
// boxes, checks the angle's name, then hands the text to the recogniser.
void BM_CalculationRowRefusesLongText(benchmark::State& state) {
    testing::MemoryScreen screen;
    testing::ScriptedRandom random;
    Jouer jouer(screen, random);
    jouer.FormCreate();
    testing::ScriptExercise(random, "RST", Kind::TwoAnglesGiven, 47, 68);
    jouer.Button1Click();
    screen.SetText(Control::pptes, std::string(kAngleSumSentence));
    jouer.pptesChange();
    screen.SetText(Control::Edit9, "STR");
    screen.SetText(Control::Edit10, LongText("180-(47+68)", state.range(0)));

    for (auto _ : state) {
        screen.messages.clear();
        jouer.valid4Click();
    }
    if (screen.MessageTexts() != std::vector<std::string>{"Expression à revoir."}) {
        state.SkipWithError("the long text was not refused as an expression");
    }
    state.SetComplexityN(state.range(0));
}
// The handler copies the text out of the box once, so it cannot be better than
// linear: the fit says how close to linear it stays (its RMS), caches aside.
BENCHMARK(BM_CalculationRowRefusesLongText)
    ->RangeMultiplier(4)->Range(16, kOneMiB)->Complexity(benchmark::oN);

}  // namespace
}  // namespace tribulo
