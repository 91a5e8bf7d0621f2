#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "exercise/series.h"
#include "figure/figure.h"
#include "session/session.h"
#include "web/link.h"
#include "web/web_screen.h"

namespace tribulo {

// The pupil's session behind the page: the same Session the desktop window
// drives, on a WebScreen. Each action of the page comes in by the control's
// name, and what it changed goes back as one JSON object for the page to
// draw (see Render): the page judges nothing and keeps no copy of a rule.
class Page {
public:
    // The part of the link after "#", and a number for a fresh series
    // where the link gives none.
    Page(std::string_view fragment, std::uint64_t freshNumber);

    // The controls' tables, the page's texts and sizes, the link's line and
    // zoom: what the page is built from, once.
    std::string Describe() const;

    // The first state; then one call per action of the pupil.
    std::string Begin();
    // A button: "Nouvelle consigne", "Quitter", a "valider".
    std::string Press(std::string_view control);
    // The pupil's text in a box or the list's field, or a nature picked.
    std::string Type(std::string_view control, std::string_view text);
    // A click area, or Ctrl+Up in the box under it (named either way).
    std::string Hat(std::string_view control);
    // "Indice" or F1; F3, the last hint again; F2, the statement again.
    std::string Hint(bool panelHasRoom);
    std::string RepeatHint(bool panelHasRoom);
    std::string RepeatStatement();

    // The vertex of the angle to light: the one the focused box's text
    // names, else the one the last hint names; -1 for none.
    int LitVertex(std::string_view focusedText) const;

    const Session& session() const { return session_; }

private:
    std::string Render(const Outcome& outcome, std::vector<std::string> speak = {});
    std::string Say(std::string_view sentence);
    std::optional<std::size_t> IndexOfName(std::string_view name) const;

    Link link_;
    Series series_;
    WebScreen screen_;
    PortableRandom random_;
    Session session_;
    std::optional<std::string> hintAngle_;
    std::optional<TriangleFacts> drawnFacts_;
    bool drawnSolved_ = false;
    bool solvedShown_ = false;
    bool started_ = false;
    bool indiceOffered_ = false;  // "Indice" shows: an exercise not yet solved
    std::string bilanCode_;       // from the first "Bravo !" on, for F2
};

}  // namespace tribulo
