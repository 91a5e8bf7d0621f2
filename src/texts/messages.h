#pragma once

#include <array>
#include <string_view>

// The program's fixed texts: the sentences of the property list, every
// message a message box shows, and what the window writes in its boxes.
namespace tribulo {

// The property list's items, in order.
inline constexpr std::string_view kAngleSumSentence = "Dans un triangle, la somme des angles est 180°";
inline constexpr std::string_view kRightTriangleSentence =
    "Dans un triangle rectangle, les deux angles aigus sont complémentaires";
inline constexpr std::string_view kIsoscelesSentence =
    "Dans un triangle isocèle, les angles à la base ont la même mesure";
inline constexpr std::array<std::string_view, 3> kPropertySentences = {
    kAngleSumSentence, kRightTriangleSentence, kIsoscelesSentence};
// The fourth item, in the list only where an equilateral triangle may come.
inline constexpr std::string_view kEquilateralSentence =
    "Dans un triangle équilatéral, les trois angles ont la même mesure";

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
    "Vous avez choisi une division par 2. Sélectionnez la propriété qui justifie ce choix.";
inline constexpr std::string_view kBravo = "Bravo !";
inline constexpr std::string_view kForgotUnit = "N'oubliez pas l'unité.";
inline constexpr std::string_view kCalculationError = "Erreur de calcul.";
inline constexpr std::string_view kPropertyAlreadyUsed =
    "Vous avez déjà exploité cette propriété. Sélectionnez-en une autre.";
inline constexpr std::string_view kNotIsosceles = "Le triangle n'est pas isocèle.";
// The equilateral kind's: its three equal angles, cited after the measures row.
inline constexpr std::string_view kThreeEqualAngles =
    "Vous avez écrit trois angles égaux. Sélectionnez dans la liste la propriété qui le justifie.";
inline constexpr std::string_view kNotEquilateral = "Le triangle n'est pas équilatéral.";
// A triangle whose angles all measure 60 but whose statement does not say it
// is equilateral: a question of nature, where that is what the pupil finds.
inline constexpr std::string_view kEquilateralNotStated =
    "L'énoncé ne dit pas que le triangle est équilatéral : cette propriété ne peut pas servir ici. "
    "Commencez par trouver le troisième angle.";
// The equilateral measures row: no measure is known, the asked angle goes in each box.
inline constexpr std::string_view kContinueSubstitutionEquilateral =
    "Continuez : aucune mesure n'est connue, mais les trois angles ont la même mesure. Écrivez le nom "
    "de l'angle cherché dans chaque case. Cliquez au-dessus des fenêtres pour placer des chapeaux.";
inline constexpr std::string_view kEquilateralNoMeasure =
    "L'énoncé ne donne aucune mesure : sur cette ligne, écrivez dans chaque case le nom de l'angle "
    "cherché, pas un nombre.";
inline constexpr std::string_view kEquilateralAskedAngle =
    "Les trois angles ont la même mesure : écrivez dans chaque case le nom de l'angle cherché.";
inline constexpr std::string_view kPropertyLater =
    "Cette propriété vous servira plus loin. Commencez par la somme des angles du triangle.";

// The nature row, after the third angle of a question of nature is found.
inline constexpr std::string_view kContinueNature =
    "Continuez : quelle est la nature du triangle ? Choisissez-la dans la liste, puis justifiez-la.";
inline constexpr std::string_view kChooseNature = "Choisissez dans la liste la nature du triangle.";
inline constexpr std::string_view kWrongNature =
    "Ce n'est pas la nature de ce triangle. Regardez bien ses trois angles.";
inline constexpr std::string_view kIncompleteNature =
    "C'est vrai, mais ce n'est pas tout : regardez encore ses trois angles et choisissez la nature "
    "complète du triangle.";
inline constexpr std::string_view kMissingVertex = "Précisez en quel sommet : tapez sa lettre dans la case du sommet.";
inline constexpr std::string_view kVertexSpelling =
    "Dans la case du sommet, tapez seulement la lettre du sommet, en majuscule, sans espace.";
inline constexpr std::string_view kWrongVertex = "Ce n'est pas le bon sommet.";
inline constexpr std::string_view kNoVertex =
    "Ce triangle n'a pas de sommet à nommer : laissez la case du sommet vide.";
inline constexpr std::string_view kMissingReason =
    "Justifiez votre réponse : écrivez les angles qui la prouvent.";
inline constexpr std::string_view kWrongReason = "Cette justification ne convient pas.";
inline constexpr std::string_view kScaleneReason =
    "Un triangle quelconque n'a ni angle droit ni angles de même mesure : il n'y a rien à écrire "
    "après « car ».";

// Written into the list's text field at each new exercise; none of its items.
inline constexpr std::string_view kListPrompt =
    "Sélectionner une propriété pour commencer le raisonnement";
// Appended to a chosen property in its echo box.
inline constexpr std::string_view kSo = " donc";

}  // namespace message

// The natures of a triangle, in the nature list's order (that of Nature).
inline constexpr std::array<std::string_view, 5> kNatureWords = {
    "rectangle", "isocèle", "rectangle et isocèle", "équilatéral", "quelconque"};

// The coded refusals, by their ErrorCode.
namespace error {

inline constexpr std::string_view kEmptyCell = "Complétez toutes les cases.";
inline constexpr std::string_view kWrongProperty = "Cette propriété n'est pas adaptée.";
inline constexpr std::string_view kWrongSubstitution =
    "Somme erronée. Vérifiez que vous avez écrit des noms corrects et que vous avez remplacé "
    "toutes les valeurs possibles. Si vous écrivez le symbole \"°\", écrivez-le pour toutes les "
    "mesures.";
inline constexpr std::string_view kWrongTotal = "Total erroné.";
inline constexpr std::string_view kWrongExpression = "Expression à revoir.";
inline constexpr std::string_view kWrongHats = "Placez les chapeaux où il faut.";
inline constexpr std::string_view kWrongBaseAngles = "Les noms des angles ne sont pas corrects.";
inline constexpr std::string_view kWrongCommonValue = "La valeur finale n'est pas correcte.";
inline constexpr std::string_view kWrongConclusionName = "Le nom de l'angle n'est pas correct.";
inline constexpr std::string_view kWrongEqualityNames =
    "Somme erronée. Vérifiez les noms de chaque angle. Ne tapez pas d'espace.";

}  // namespace error

}  // namespace tribulo
