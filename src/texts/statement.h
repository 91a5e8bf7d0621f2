#pragma once

#include <string_view>

// The statement of an exercise as the window writes it and as a screen
// reader says it, and what the figure says of itself. Fill-ins: {triangle}
// RST, {sommet} a vertex's letter, {angle} an angle's name, {mesure} a
// measure without its sign, {degres} a measure with it, {ouverture} the
// statement's first line.
namespace tribulo::statement {

// The first line, by kind: the last has no colon.
inline constexpr std::string_view kOpeningAny = "{triangle} est tel que :";
inline constexpr std::string_view kOpeningRight = "{triangle} est rectangle en {sommet} tel que :";
inline constexpr std::string_view kOpeningIsosceles = "{triangle} est isocèle en {sommet} tel que :";
inline constexpr std::string_view kOpeningIsoscelesApex = "{triangle} est isocèle en {sommet} tel que ";
// A given angle: the first of two has its sign glued, the other a space before it.
inline constexpr std::string_view kGivenGlued = "{angle} = {mesure}°";
inline constexpr std::string_view kGivenSpaced = "{angle} = {mesure} °";
inline constexpr std::string_view kQuestion = "Calculez {angle}.";
// The kinds a teacher chooses: nothing given, or a question of nature.
inline constexpr std::string_view kOpeningEquilateral = "{triangle} est équilatéral.";
inline constexpr std::string_view kNatureQuestion = "Quelle est la nature du triangle {triangle} ?";

// Aloud, each name said as an angle since a voice cannot show the hat.
inline constexpr std::string_view kSpokenOneGiven = "{ouverture} angle {angle1} = {degres1}. Calculez l'angle {angle3}.";
inline constexpr std::string_view kSpokenTwoGiven =
    "{ouverture} angle {angle1} = {degres1}, angle {angle2} = {degres2}. Calculez l'angle {angle3}.";
inline constexpr std::string_view kSpokenEquilateral = "{ouverture} Calculez l'angle {angle3}.";
inline constexpr std::string_view kSpokenNature =
    "{ouverture} angle {angle1} = {degres1}, angle {angle2} = {degres2}. Quelle est la nature du triangle "
    "{triangle} ?";
// Before the opening's colon, when it has none.
inline constexpr std::string_view kSpokenColon = " :";

}  // namespace tribulo::statement

namespace tribulo::figure_text {

inline constexpr std::string_view kFigure = "Figure";
inline constexpr std::string_view kFigureName = "Figure : triangle {triangle}";
inline constexpr std::string_view kFreehandCaption = "Figure à main levée";
inline constexpr std::string_view kUnknownMeasure = "?";
// The figure's description: its angles, then what it is, each after ", ".
inline constexpr std::string_view kAngle = "angle {angle} : {degres}";
inline constexpr std::string_view kRightAt = "triangle rectangle en {sommet}";
inline constexpr std::string_view kIsoscelesAt = "triangle isocèle en {sommet}";
inline constexpr std::string_view kEquilateral = "triangle équilatéral";
inline constexpr std::string_view kFreehand = "figure à main levée";
inline constexpr std::string_view kSeparator = ", ";

}  // namespace tribulo::figure_text
