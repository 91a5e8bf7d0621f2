#pragma once

#include <array>
#include <string_view>

// The bilan: the pupil's code at the foot of the window and aloud, and the
// teacher's table of a class's codes.
namespace tribulo::bilans {

// Beside the tally, from the first "Bravo !" on, and said after the series on F2.
inline constexpr std::string_view kBilanLine = "Bilan {code}";
inline constexpr std::string_view kBilanName = "Code du bilan, à recopier pour le professeur";
inline constexpr std::string_view kSpokenBilan = "Code du bilan à recopier : {code}.";

// The teacher's table.
inline constexpr std::string_view kTitle = "Bilans de la classe";
inline constexpr std::string_view kPupilsRead = "{n} élèves lus.";
inline constexpr std::string_view kOnePupilRead = "1 élève lu.";
inline constexpr std::string_view kNoPupilRead = "Aucun élève lu.";
inline constexpr std::string_view kKindsLegend =
    "Types : le numéro d'un type réussi au moins une fois, entre parenthèses celui d'un type vu sans être réussi.";
inline constexpr std::string_view kHelpLegend =
    "Aide prise à chaque étape, la plus forte de la séance : {shades}.";
inline constexpr std::string_view kPupilHeader = "Élève";
inline constexpr std::string_view kSolvedHeader = "Réussis";
inline constexpr std::string_view kWithoutHintHeader = "Sans indice";
inline constexpr std::string_view kKindsHeader = "Types";
// The steps, in the order of the reasoning: a column's header, and the step
// in a sentence.
inline constexpr std::array<std::string_view, 8> kStepHeaders = {
    "Propriété", "Égalité", "Mesures", "Calcul", "Conclusion", "Isocèle", "Côtés", "Nature",
};
inline constexpr std::array<std::string_view, 8> kStepsInSentence = {
    "le choix de la propriété", "l'égalité",        "la ligne des mesures",  "le calcul",
    "la conclusion",            "la citation de la propriété (isocèle ou équilatéral)",
    "la ligne des côtés",       "la nature du triangle",
};
// The help a step took, shortest first: the cell's word, and its shade.
inline constexpr std::array<std::string_view, 5> kHelpWords = {
    "pas atteinte", "du 1er coup", "après refus", "indice 1-2", "indice 3",
};
inline constexpr std::array<std::string_view, 5> kHelpShades = {"·", "░", "▒", "▓", "█"};
inline constexpr std::string_view kClassRow = "Indice 3";
inline constexpr std::string_view kClassRowLegend =
    "Ligne « Indice 3 » : combien d'élèves ont eu besoin de la ligne du niveau 3 à l'étape.";
inline constexpr std::string_view kHeldBack =
    "L'étape qui a le plus retenu la classe : {step} ({n} élèves sur {total} ont eu besoin de la ligne du niveau 3).";
inline constexpr std::string_view kHeldBackOne =
    "L'étape qui a le plus retenu la classe : {step} (1 élève sur {total} a eu besoin de la ligne du niveau 3).";
inline constexpr std::string_view kNothingHeldBack = "Aucune étape n'a demandé la ligne du niveau 3.";
inline constexpr std::string_view kRefusedLines = "Lignes non lues :";

// The teacher's window's part.
inline constexpr std::string_view kPastePlaceholder =
    "Collez ici les lignes des élèves : un nom ou un numéro, puis le code (Alice 4VWW8D-83EKJ)";
inline constexpr std::string_view kPasteName = "Lignes des élèves";
inline constexpr std::string_view kPrintTable = "Imprimer le tableau…";

// Why a line was not read.
inline constexpr std::string_view kBlankLine = "ligne {line} : ligne vide";
inline constexpr std::string_view kTooLong = "ligne {line} : trop longue pour un nom et un code";
inline constexpr std::string_view kUnreadable = "ligne {line} : caractères illisibles";
inline constexpr std::string_view kNoCode = "ligne {line} : pas de code de bilan à la fin";
inline constexpr std::string_view kNoName = "ligne {line} : il manque le nom ou le numéro de l'élève avant le code";
inline constexpr std::string_view kMistyped = "ligne {line} : code mal recopié";
inline constexpr std::string_view kSameLine = "ligne {line} : la même que la ligne {first}";
inline constexpr std::string_view kSamePupil = "ligne {line} : élève déjà lu à la ligne {first}";
inline constexpr std::string_view kOtherSeries = "ligne {line} : code d'une autre série que les autres";

// The command line's: the file that cannot be read.
inline constexpr std::string_view kCannotRead = "tribulo : impossible de lire « {file} » : {reason}.";
inline constexpr std::string_view kTooBig = "le fichier dépasse {mib} Mio";

}  // namespace tribulo::bilans
