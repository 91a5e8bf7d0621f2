// Laying out the figure of the triangle. The window hands the figure over
// after every button, but the view lays it out again only when the triangle
// or its solved state changes (a new exercise, "Bravo !"), when its width
// changes and when its font does.

#include <benchmark/benchmark.h>

#include "exercise/exercise.h"
#include "figure/figure.h"
#include "support/scripted_random.h"

namespace tribulo {
namespace {

void BM_LayOutFigure(benchmark::State& state, Kind kind, int drawn, int drawn2) {
    const TriangleFacts facts = FactsOf(testing::DrawnExercise("RST", kind, drawn, drawn2));
    const EstimatedTextMetrics metrics;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayOutFigure(facts, static_cast<double>(state.range(0)), metrics, false));
    }
}
// At the smallest and the largest side.
BENCHMARK_CAPTURE(BM_LayOutFigure, anyTriangle, Kind::TwoAnglesGiven, 62, 48)->Arg(180)->Arg(420);
BENCHMARK_CAPTURE(BM_LayOutFigure, flatTriangle, Kind::TwoAnglesGiven, 12, 12)->Arg(180)->Arg(420);
BENCHMARK_CAPTURE(BM_LayOutFigure, freehand, Kind::IsoscelesBaseGiven, 1, 0)->Arg(180)->Arg(420);

}  // namespace
}  // namespace tribulo
