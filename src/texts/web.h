#pragma once

#include <string_view>

// What the page in the browser says beyond the window's own texts: a link
// it cannot follow, the end of a session (a page cannot close its tab) and
// its message box's button.
namespace tribulo::web_text {

// One line above the controls when the link's part after "#" is not one the
// page reads; the exercises are then drawn as without it.
inline constexpr std::string_view kBadSeries =
    "Le lien donne un code de série inconnu : « {value} ». Voici des exercices au hasard.";
inline constexpr std::string_view kBadTypes =
    "Le lien donne un type d'exercice inconnu : « {value} ». Voici les exercices habituels.";
inline constexpr std::string_view kBadZoom =
    "Le lien donne un zoom inconnu : « {value} ». La page prend la taille de la fenêtre.";
inline constexpr std::string_view kBadPart =
    "Le lien contient une partie inconnue : « {value} ». Elle est ignorée.";
inline constexpr std::string_view kTypesAgainstSeries =
    "Le lien donne des types d'exercice que la série {code} ne tire pas : la série est suivie.";

// "Quitter": the page shows the session's tally and how to start again.
inline constexpr std::string_view kQuitTitle = "Séance terminée";
inline constexpr std::string_view kQuitNothing = "Aucun exercice n'a été commencé.";
inline constexpr std::string_view kStartAgain = "Recommencer";

// The message box's one button, and its name for a screen reader.
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kMessageTitle = "Message de Tribulo";
// The figure, the hints panel and the page itself, for a screen reader.
inline constexpr std::string_view kHintsName = "Indices";
inline constexpr std::string_view kPageTitle = "Tribulo – les angles d'un triangle";

}  // namespace tribulo::web_text
