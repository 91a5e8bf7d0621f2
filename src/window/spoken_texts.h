#pragma once

#include <string_view>

namespace tribulo::spoken {

// What the window says to a pupil who works with a screen reader, beyond the
// controls' names and the program's messages. Plain text, no Qt: the
// catalogue of the program's texts can take it whole.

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

}  // namespace tribulo::spoken
