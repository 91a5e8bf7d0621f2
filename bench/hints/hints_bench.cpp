// What asking for a hint costs: the three levels of a step, and the
// diagnosis of a refused try whose box holds a 1 MiB paste (the check that
// refuses keeps the start of each entry at fault; a request only words it).

#include <benchmark/benchmark.h>

#include <string>

#include "hints/tutor.h"
#include "reasoning/jouer.h"
#include "screen/layout.h"
#include "support/memory_screen.h"
#include "support/scripted_random.h"

namespace tribulo {
namespace {

using C = Control;

// Kind 1 on the calculation row, SRT 50° and RST 70°.
struct OnTheCalculationRow {
    OnTheCalculationRow() {
        testing::ScriptExercise(random, "RST", Kind::TwoAnglesGiven, 50, 70);
        jouer.Button1Click();
        screen.SetText(C::pptes, std::string(kAngleSumSentence));
        jouer.pptesChange();
        for (auto [box, text] : {std::pair{C::Edit1, "SRT"}, {C::Edit2, "RST"}, {C::Edit3, "STR"},
                                 {C::Edit4, "180"}}) {
            screen.SetText(box, text);
        }
        jouer.valid2Click();
        jouer.zone1Click(C::zone3);
        for (auto [box, text] : {std::pair{C::Edit5, "50"}, {C::Edit6, "70"}, {C::Edit7, "STR"},
                                 {C::Edit8, "180"}}) {
            screen.SetText(box, text);
        }
        jouer.valid3Click();
        tutor.Observe(jouer.verdict());
    }
    HintView View() const { return ViewOf(jouer, screen); }
    // A refused try of the calculation row, the paste in the calculation's box.
    void RefuseWith(const std::string& calculation) {
        screen.SetText(C::Edit9, "STR");
        screen.SetText(C::Edit10, calculation);
        jouer.valid4Click();
        tutor.Observe(jouer.verdict());
    }

    testing::MemoryScreen screen;
    testing::ScriptedRandom random;
    Jouer jouer{screen, random};
    Tutor tutor;
};

const std::string kPaste(std::size_t{1} << 20, '7');

void BM_LevelsOfAStep(benchmark::State& state) {
    OnTheCalculationRow row;
    for (auto _ : state) benchmark::DoNotOptimize(LevelsOf(row.View(), Step::Calculation));
}
BENCHMARK(BM_LevelsOfAStep);

// What "Indice" costs after a refused try holding a 1 MiB paste: the diagnosis
// of the kept entries and the panel line.
void BM_AskAfterAPasteWasRefused(benchmark::State& state) {
    OnTheCalculationRow row;
    row.RefuseWith(kPaste);
    for (auto _ : state) {
        Tutor tutor = row.tutor;  // a due diagnosis on every round
        benchmark::DoNotOptimize(tutor.Ask(row.View()));
    }
}
BENCHMARK(BM_AskAfterAPasteWasRefused);

// The check that refuses the paste, its faults found and kept.
void BM_RefuseAPaste(benchmark::State& state) {
    OnTheCalculationRow row;
    row.screen.SetText(C::Edit9, "STR");
    row.screen.SetText(C::Edit10, kPaste);
    for (auto _ : state) {
        row.jouer.valid4Click();
        benchmark::DoNotOptimize(row.jouer.verdict().findings.size());
    }
}
BENCHMARK(BM_RefuseAPaste);

// The tutor told of a refused try: keeps the verdict's faults, whose
// entries hold only the start of the paste.
void BM_ObserveARefusedPaste(benchmark::State& state) {
    OnTheCalculationRow row;
    row.screen.SetText(C::Edit9, "STR");
    row.screen.SetText(C::Edit10, kPaste);
    row.jouer.valid4Click();
    for (auto _ : state) {
        row.tutor.Observe(row.jouer.verdict());
        benchmark::DoNotOptimize(row.tutor.lastTryRefused());
    }
}
BENCHMARK(BM_ObserveARefusedPaste);

}  // namespace
}  // namespace tribulo
