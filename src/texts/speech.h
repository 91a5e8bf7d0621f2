#pragma once

#include <string_view>

// What the window says aloud to a pupil with a screen reader, beyond the
// names and descriptions of its controls.
namespace tribulo::speech {

inline constexpr std::string_view kNoStatementYet =
    "Pas encore d'exercice. Appuyez sur Nouvelle consigne pour en commencer un.";
inline constexpr std::string_view kHatDrawn = "chapeau dessiné sur la case";
inline constexpr std::string_view kHatErased = "chapeau effacé";
// Appended to a substitution box's description, so that entering it tells the hat.
inline constexpr std::string_view kBoxHasHat = " Chapeau dessiné sur la case.";
inline constexpr std::string_view kBoxHasNoHat = " Pas de chapeau sur la case.";

}  // namespace tribulo::speech
