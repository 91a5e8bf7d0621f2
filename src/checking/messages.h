#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tribulo {

// Every fixed text the program shows in a message box. The near-twins are
// deliberate and must stay apart ("Continuez :" / "Continuez.", "qui justifie"
// / "qui le justifie", "deux valeurs égales" / "deux angles égaux").
namespace message {

inline constexpr std::string_view kContinueEquality =
    "Continuez : écrivez l'égalité qui en découle avec les noms des angles.";
inline constexpr std::string_view kContinueSubstitution =
    "Continuez : remplacez les noms par les mesures connues. Cliquez au-dessus des fenêtres pour "
    "placer des chapeaux.";
inline constexpr std::string_view kContinueCalculation =
    "Continuez : écrivez le calcul qui vous permet de trouver l'angle demandé.";
inline constexpr std::string_view kContinueConclusion =
    "Continuez. Ecrivez la conclusion sans oublier l'unité.";
inline constexpr std::string_view kSideRowDone =
    "Vous pouvez maintenant sélectionner une autre propriété pour poursuivre le raisonnement.";
inline constexpr std::string_view kAskedAngleLost =
    "Vous avez perdu le nom de l'angle cherché. Recommencez.";
inline constexpr std::string_view kTwoEqualValues =
    "Vous avez écrit deux valeurs égales. Sélectionnez dans la liste la propriété qui le justifie.";
inline constexpr std::string_view kTwoEqualAngles =
    "Vous avez écrit deux angles égaux. Sélectionnez dans la liste la propriété qui le justifie.";
inline constexpr std::string_view kNotThisAngle = "Ce n'est pas cet angle que l'on cherche.";
inline constexpr std::string_view kMultiplication =
    "Vous avez choisi une multiplication par 2. Sélectionnez la propriété qui justifie ce choix.";
inline constexpr std::string_view kDivision =
    "Vous avez choisi une division par 2. Sélectionnez la propriété qui le justifie ce choix.";
inline constexpr std::string_view kBravo = "Bravo !";
inline constexpr std::string_view kForgotUnit = "N'oubliez pas l'unité.";
inline constexpr std::string_view kCalculationError = "Erreur de calcul.";
inline constexpr std::string_view kPropertyAlreadyUsed =
    "Vous avez déjà exploité cette propriété. Sélectionnez-en une autre.";
inline constexpr std::string_view kNotIsosceles = "Le triangle n'est pas isocèle.";

// Written into the list's text field at each new exercise; none of its items.
inline constexpr std::string_view kListPrompt =
    "Sélectionner une propriété pour commencer le raisonnement";
// Appended to a chosen property in its echo box.
inline constexpr std::string_view kSo = " donc";

}  // namespace message

enum class ErrorCode : std::uint8_t {
    EmptyCell = 0,
    WrongProperty = 1,
    WrongSubstitution = 2,
    WrongTotal = 3,
    WrongExpression = 4,
    WrongHats = 5,
    WrongBaseAngles = 6,
    WrongCommonValue = 7,
    WrongConclusionName = 8,
    WrongEqualityNames = 9,
};

inline constexpr int kErrorCodeCount = 10;
static_assert(static_cast<int>(ErrorCode::WrongEqualityNames) + 1 == kErrorCodeCount);

std::string_view ErrorText(ErrorCode code);

}  // namespace tribulo
