#pragma once

#include <string_view>

// What the window's controls say: captions, tooltips, and the names and
// descriptions a screen reader gives the controls without a caption.
namespace tribulo::control_text {

inline constexpr std::string_view kNameHint = "Tapez le nom d'un des trois angles ";  // sic: trailing space
inline constexpr std::string_view kSumHint = "Ecrivez à combien est égale la somme des angles";
inline constexpr std::string_view kTermHint = "Ecrivez le nom de l'angle ou sa mesure si vous la connaissez";
inline constexpr std::string_view kAskedHint = "Ecrivez le nom de l'angle cherché";
inline constexpr std::string_view kCommonHint = "Tapez la mesure commune aux deux angles";
// The side row's two name boxes want a base angle's name, not its measure.
inline constexpr std::string_view kBaseAngleHint = "Tapez le nom d'un des deux angles à la base";
inline constexpr std::string_view kZoneHint = "Clique pour dessiner ou effacer un chapeau";
// The substitution boxes also draw their hat from the keyboard; the window
// puts the hat's state before this, and the prompt of the row has said
// what to write.
inline constexpr std::string_view kTermDescription = "Ctrl+Flèche haut dessine ou efface le chapeau.";
// The program draws the hats over the equality row's names; a pupil who
// cannot see them hears it on entering each box. Short, since it is heard on
// every visit, and true of the two-term rows as of the full ones.
inline constexpr std::string_view kNameDescription =
    "Tapez le nom d'un angle. Le programme a déjà dessiné son chapeau.";
// The boxes under a hat the program drew, in the calculation and conclusion
// rows and in the isosceles side row: the same words as the equality row's.
inline constexpr std::string_view kAskedDescription =
    "Ecrivez le nom de l'angle cherché. Le programme a déjà dessiné son chapeau.";
inline constexpr std::string_view kBaseAngleDescription =
    "Tapez le nom d'un angle à la base. Le programme a déjà dessiné son chapeau.";
// The tooltips of the list, the buttons and the click areas speak of the
// mouse; a screen reader says what the keys do instead.
inline constexpr std::string_view kButton1Description = "Appuyez sur Espace pour commencer un nouvel exercice.";
inline constexpr std::string_view kPptesDescription =
    "Parcourez les propriétés avec les flèches haut et bas, puis choisissez avec Entrée.";
inline constexpr std::string_view kZoneDescription =
    "Au clavier, Ctrl+Flèche haut dans la case en dessous dessine ou efface son chapeau.";
inline constexpr std::string_view kIndiceDescription =
    "Appuyez sur Espace pour un indice sur l'étape en cours, ou sur F1 depuis n'importe quelle case.";
inline constexpr std::string_view kBecause =
    "(car dans un triangle isocèle, les angles à la base ont la même mesure)";
// The same line when the equilateral property is cited: Label8 says it then.
inline constexpr std::string_view kBecauseEquilateral =
    "(car dans un triangle équilatéral, les trois angles ont la même mesure)";

inline constexpr std::string_view kButton1Caption = "Nouvelle consigne";
inline constexpr std::string_view kButton1Hint = "Clique ici pour commencer un nouvel exercice";
inline constexpr std::string_view kButton2Caption = "Quitter";
inline constexpr std::string_view kPptesHint = "Utilise la flèche à droite pour sélectionner une propriété";
inline constexpr std::string_view kPptesName = "Choix de la propriété";
inline constexpr std::string_view kPpte1Name = "Propriété choisie";
inline constexpr std::string_view kEdit1Name = "Égalité, 1re case";
inline constexpr std::string_view kEdit2Name = "Égalité, 2e case";
inline constexpr std::string_view kEdit3Name = "Égalité, 3e case";
inline constexpr std::string_view kEdit4Name = "Égalité, case du total";
inline constexpr std::string_view kValidCaption = "valider";
inline constexpr std::string_view kEdit5Name = "Ligne des mesures, 1re case";
inline constexpr std::string_view kEdit6Name = "Ligne des mesures, 2e case";
inline constexpr std::string_view kEdit7Name = "Ligne des mesures, 3e case";
inline constexpr std::string_view kEdit8Name = "Ligne des mesures, case du total";
inline constexpr std::string_view kEdit9Name = "Ligne du calcul, case du nom";
inline constexpr std::string_view kEdit10Hint = "Ecrivez une expression sans faire aucun calcul";
inline constexpr std::string_view kEdit10Name = "Ligne du calcul, case du calcul";
inline constexpr std::string_view kEdit11Name = "Conclusion, case du nom";
inline constexpr std::string_view kEdit12Hint = "Ecrivez la mesure trouvée sans oublier l'unité";
inline constexpr std::string_view kEdit12Name = "Conclusion, case de la mesure";
inline constexpr std::string_view kPlusCaption = "+";
inline constexpr std::string_view kEqualsCaption = "=";
inline constexpr std::string_view kChap4Name = "Chapeau sur la 1re case de l'égalité";
inline constexpr std::string_view kChap5Name = "Chapeau sur la 2e case de l'égalité";
inline constexpr std::string_view kChap6Name = "Chapeau sur la 3e case de l'égalité";
inline constexpr std::string_view kChap7Name = "Chapeau sur la 1re case de la ligne des mesures";
inline constexpr std::string_view kChap8Name = "Chapeau sur la 2e case de la ligne des mesures";
inline constexpr std::string_view kChap9Name = "Chapeau sur la 3e case de la ligne des mesures";
inline constexpr std::string_view kChap10Name = "Chapeau sur la case du nom, ligne du calcul";
inline constexpr std::string_view kChap11Name = "Chapeau sur la case du nom, dans la conclusion";
inline constexpr std::string_view kChap1Name = "Chapeau sur le premier angle donné";
inline constexpr std::string_view kChap2Name = "Chapeau sur le dernier angle donné";
inline constexpr std::string_view kChap3Name = "Chapeau sur l'angle demandé";
inline constexpr std::string_view kZoneCaption = " ";
inline constexpr std::string_view kZone1Name = "Zone du chapeau sur la 1re case de la ligne des mesures";
inline constexpr std::string_view kZone2Name = "Zone du chapeau sur la 2e case de la ligne des mesures";
inline constexpr std::string_view kZone3Name = "Zone du chapeau sur la 3e case de la ligne des mesures";
inline constexpr std::string_view kChap12Name = "Chapeau sur la 1re case de la ligne du triangle isocèle";
inline constexpr std::string_view kEdit14Name = "Ligne du triangle isocèle, 1re case";
inline constexpr std::string_view kChap13Name = "Chapeau sur la 2e case de la ligne du triangle isocèle";
inline constexpr std::string_view kEdit15Name = "Ligne du triangle isocèle, 2e case";
inline constexpr std::string_view kEdit16Name = "Ligne du triangle isocèle, case de la mesure commune";
// The side row's echo, as it stands before the isosceles sentence is chosen.
inline constexpr std::string_view kPpte0Text =
    "Dans un triangle isocèle, les angles à la base ont la même mesure donc";
inline constexpr std::string_view kPpte0Name = "Propriété du triangle isocèle citée";
inline constexpr std::string_view kTallyName = "Exercices réussis";
inline constexpr std::string_view kIndiceCaption = "Indice";
inline constexpr std::string_view kIndiceHint = "Cliquez ici pour un indice sur l'étape en cours (touche F1)";
// The nature row.
// The start of the nature row, with the name of the triangle.
inline constexpr std::string_view kNatureTextCaption = "Le triangle {triangle} est";
inline constexpr std::string_view kNatureEnCaption = "en";
inline constexpr std::string_view kNatureCarCaption = "car";
inline constexpr std::string_view kNatureListHint = "Choisissez la nature du triangle";
inline constexpr std::string_view kNatureListName = "Nature du triangle";
inline constexpr std::string_view kNatureVertexHint = "Tapez la lettre du sommet, ou rien s'il n'y en a pas";
inline constexpr std::string_view kNatureVertexName = "Nature, case du sommet";
inline constexpr std::string_view kNatureReasonHint = "Tapez le nom d'un angle ou une mesure";
inline constexpr std::string_view kNatureReason1Name = "Justification, 1re case";
inline constexpr std::string_view kNatureReason2Name = "Justification, 2e case";
inline constexpr std::string_view kNatureReason3Name = "Justification, 3e case";
// The program puts the hat over an angle's name typed in a reason box; a
// pupil who cannot see it hears so on entering the box.
inline constexpr std::string_view kNatureReasonDescription =
    "Tapez le nom d'un angle ou une mesure. Le programme dessine le chapeau sur un nom d'angle.";
inline constexpr std::string_view kNatureHat1Name = "Chapeau sur la 1re case de la justification";
inline constexpr std::string_view kNatureHat2Name = "Chapeau sur la 2e case de la justification";
inline constexpr std::string_view kNatureHat3Name = "Chapeau sur la 3e case de la justification";
inline constexpr std::string_view kChap7TwoTermName = "Chapeau sur la case cachée de la ligne des mesures";
inline constexpr std::string_view kZone1TwoTermName = "Zone du chapeau sur la case cachée de la ligne des mesures";

}  // namespace tribulo::control_text
