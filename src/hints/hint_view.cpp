/*
 * Gathers a Jouer's exercise, state and tables with a screen into a HintView.
 */
#include "hints/hint_view.h"

#include "reasoning/jouer.h"

namespace tribulo {

HintView ViewOf(const Jouer& jouer, const Screen& screen) {
    return {jouer.exercise(), jouer.state(), screen, jouer.tables()};
}

}  // namespace tribulo
