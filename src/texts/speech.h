#pragma once

#include <string_view>

// What the window says aloud to a pupil with a screen reader, beyond the
// names and descriptions of its controls.
namespace tribulo::speech {

inline constexpr std::string_view kNoStatementYet =
    "Pas encore d'exercice. Appuyez sur Nouvelle consigne pour en commencer un.";
inline constexpr std::string_view kHatDrawn = "chapeau dessiné sur la case";
inline constexpr std::string_view kHatErased = "chapeau effacé";
// First in a substitution box's description, so that entering it tells the
// hat before the rest, which the pupil has heard on every visit.
inline constexpr std::string_view kBoxHasHat = "Chapeau dessiné sur la case. ";
inline constexpr std::string_view kBoxHasNoHat = "Pas de chapeau sur la case. ";

// After the substitution row's prompt, which asks for clicks above the boxes.
inline constexpr std::string_view kHatsByKeyboard =
    "Au clavier, Ctrl+Flèche haut dans une case y dessine ou efface le chapeau.";
// After "Bravo !", where the figure shows: what it now writes at the asked angle.
inline constexpr std::string_view kFoundOnFigure =
    "La figure porte maintenant la mesure trouvée : angle {angle} = {degres}.";
// The same for a question of nature, whose figure shows its marks only now.
inline constexpr std::string_view kFoundOnFigureWithMarks =
    "La figure porte maintenant la mesure trouvée : angle {angle} = {degres}, et ses codages : {codages}.";
// After the statement on F2, when the window plays a series: the code
// spelt out, one character at a time, so that it can be copied down.
inline constexpr std::string_view kSpokenSeries = "Série {code}, exercice {n}.";
// Up or Down at an end of the property list or of the hints panel.
inline constexpr std::string_view kListTop = "Haut de la liste";
inline constexpr std::string_view kListBottom = "Bas de la liste";
inline constexpr std::string_view kHintsTop = "Début des indices";
inline constexpr std::string_view kHintsBottom = "Fin des indices";

// A hint that comes in a message box, as it opens: the box itself is not
// heard, so the hint says how to close it.
inline constexpr std::string_view kHintInBox = "{indice} Entrée ferme ce message.";

// F1 (or F3) with nothing to ask about.
inline constexpr std::string_view kNothingToAskYet =
    "Pas encore d'exercice : il n'y a rien à demander. Appuyez sur Nouvelle consigne pour en "
    "commencer un.";
inline constexpr std::string_view kNothingToAskSolved =
    "L'exercice est réussi : il n'y a plus d'indice à demander. Appuyez sur Nouvelle consigne "
    "pour un nouvel exercice.";
// F1 while a message box waits: the box takes the keys.
inline constexpr std::string_view kCloseMessageFirst =
    "Un message est ouvert : fermez-le avec Entrée, puis appuyez sur F1 pour un indice.";
// F3 before any hint on the step.
inline constexpr std::string_view kNoHintYet =
    "Pas encore d'indice sur cette étape : appuyez sur F1 pour en demander un.";

}  // namespace tribulo::speech
