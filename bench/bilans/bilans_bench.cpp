// What the bilan costs: reading a class's lines back (1,000 of them, a few
// bad), and what the session adds to each action of the pupil's, the
// verdict observed and the code written.

#include <benchmark/benchmark.h>

#include <string>

#include "exercise/bilan.h"
#include "session/bilan_recorder.h"
#include "sheet/class_bilans.h"

namespace tribulo {
namespace {

std::string ClassLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        Bilan b;
        b.solved = i % 40;
        b.solvedWithoutHint = b.solved / 3;
        b.seriesTag = 128;
        for (std::size_t s = 0; s < kBilanSteps; ++s) b.steps[s] = static_cast<Help>((i + s) % kHelpLevels);
        for (std::size_t k = 0; k < b.kinds.size(); ++k) b.kinds[k] = static_cast<KindResult>((i + k) % 3);
        std::string code = BilanCode(b);
        if (i % 50 == 7) code[3] = code[3] == 'A' ? 'B' : 'A';  // mistyped
        text += "Élève n° " + std::to_string(i) + " " + code + "\n";
        if (i % 100 == 3) text += "\n";
    }
    return text;
}

// Reading 1,000 lines, the table's text included.
void BM_ReadClassBilans(benchmark::State& state) {
    const std::string text = ClassLines(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ClassBilans read = ReadClassBilans(text);
        benchmark::DoNotOptimize(ClassBilansText(read).size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadClassBilans)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);

// What the session adds to each action: the verdict observed.
void BM_ObserveAVerdict(benchmark::State& state) {
    BilanRecorder recorder;
    Verdict passed;
    passed.step = Step::Equality;
    passed.now = Step::Substitution;
    passed.tried = passed.accepted = true;
    for (auto _ : state) {
        recorder.Observe(passed, Kind::TwoAnglesGiven);
        benchmark::DoNotOptimize(recorder);
    }
}
BENCHMARK(BM_ObserveAVerdict);

// And after each action once an exercise is solved: the code written.
void BM_WriteTheCode(benchmark::State& state) {
    BilanRecorder recorder;
    Tally tally;
    tally.Solved(false);
    for (auto _ : state) benchmark::DoNotOptimize(BilanCode(recorder.Of(tally)));
}
BENCHMARK(BM_WriteTheCode);

}  // namespace
}  // namespace tribulo
