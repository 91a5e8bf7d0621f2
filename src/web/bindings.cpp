// The page's entry points: plain C functions that take and give UTF-8, so
// that the page needs no binding library. Each returns a JSON text that
// stays valid until the next call.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include "web/page.h"

namespace {

std::unique_ptr<tribulo::Page> page;
std::string answer;

const char* Give(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

const char* Nothing() { return Give("{}"); }

}  // namespace

extern "C" {

// A new session (at load, and on "Recommencer" after "Quitter"); gives the
// page's description. The fresh number draws a series where the link gives none.
EMSCRIPTEN_KEEPALIVE const char* tribulo_open(const char* fragment, double freshNumber) {
    page = std::make_unique<tribulo::Page>(fragment ? fragment : "", static_cast<std::uint64_t>(freshNumber));
    return Give(page->Describe());
}

EMSCRIPTEN_KEEPALIVE const char* tribulo_begin() { return page ? Give(page->Begin()) : Nothing(); }

EMSCRIPTEN_KEEPALIVE const char* tribulo_press(const char* control) {
    return page && control ? Give(page->Press(control)) : Nothing();
}

EMSCRIPTEN_KEEPALIVE const char* tribulo_type(const char* control, const char* text) {
    return page && control && text ? Give(page->Type(control, text)) : Nothing();
}

EMSCRIPTEN_KEEPALIVE const char* tribulo_hat(const char* control) {
    return page && control ? Give(page->Hat(control)) : Nothing();
}

EMSCRIPTEN_KEEPALIVE const char* tribulo_hint(int panelHasRoom) {
    return page ? Give(page->Hint(panelHasRoom != 0)) : Nothing();
}

EMSCRIPTEN_KEEPALIVE const char* tribulo_repeat_hint(int panelHasRoom) {
    return page ? Give(page->RepeatHint(panelHasRoom != 0)) : Nothing();
}

EMSCRIPTEN_KEEPALIVE const char* tribulo_statement() { return page ? Give(page->RepeatStatement()) : Nothing(); }

EMSCRIPTEN_KEEPALIVE int tribulo_lit(const char* focusedText) {
    return page ? page->LitVertex(focusedText ? focusedText : "") : -1;
}

}  // extern "C"

extern "C" {

// The figure's side in a free room of the page, in the layout's pixels; 0
// where it does not show.
EMSCRIPTEN_KEEPALIVE int tribulo_figure_side(int freeWidth, int freeHeight) {
    return tribulo::FigureSide(freeWidth, freeHeight).value_or(0);
}

}  // extern "C"
