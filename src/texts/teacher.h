#pragma once

#include <string>
#include <string_view>

#include "texts/fill.h"

namespace tribulo {

// Every text the teacher's side of Tribulo writes: the series line of the
// pupil's window, the command line's help and errors (in French, and in
// English where the desktop speaks English), the sheets and the teacher's
// window. Whole sentences, their variable parts named in braces and filled
// by Fill (texts/fill.h), so that a sentence is never cut into pieces.

namespace teacher {

// The pupil's window, beside the tally.
inline constexpr std::string_view kSeriesLine = "Série {code} – exercice {n}";
// The same before the first exercise.
inline constexpr std::string_view kSeriesLineStart = "Série {code}";

// Which language the command line answers in.
enum class Language { French, English };

struct CommandLineTexts {
    std::string_view help;  // --help, whole
    std::string_view version;
    std::string_view unknownOption;
    std::string_view missingValue;
    std::string_view unexpectedArgument;
    std::string_view badTypes;
    std::string_view badSeries;
    std::string_view badNumber;
    std::string_view badZoom;
    std::string_view typesAgainstSeries;
    std::string_view sheetOnly;
    std::string_view cannotWrite;
    std::string_view written;
    // What each option with a value accepts, for missingValue's {accepts}.
    std::string_view acceptsTypes, acceptsSeries, acceptsZoom, acceptsFile, acceptsExercises,
        acceptsCopies;
    // The sheet's choices: its corrections, its title, easy measures.
    std::string_view badCorrections, badTitle, badMeasures, measuresAgainstSeries;
    std::string_view acceptsCorrections, acceptsTitle, acceptsMeasures;
    // Each option once, a value where one is due and none after a flag.
    std::string_view repeatedOption;
    std::string_view valueLooksLikeOption;
    std::string_view noValueExpected;
    // An option that would do nothing beside the one that chose what to do.
    std::string_view notWith;
    std::string_view teacherOnly;
    std::string_view zoomBroughtDown;
    std::string_view cannotWriteOutput;
    // The sheet's line for one copy, and for one copy of one page.
    std::string_view writtenOneCopy, writtenOnePage;
    // A title with what no line should print (bytes that are not UTF-8,
    // a mark that turns the writing).
    std::string_view titleNotPlainText;
    // SOURCE_DATE_EPOCH that a sheet's date cannot hold (status 1).
    std::string_view badSourceDateEpoch;
    // cannotWrite, where the temporary file could not be removed.
    std::string_view cannotWriteLeftBehind;
    // --bilans: the file of a class's bilan codes.
    std::string_view acceptsBilans;
};

const CommandLineTexts& CommandLineTextsIn(Language language);

// Why a sheet's file was not written, for cannotWrite's {reason} where the
// system's own words do not say it.
struct SheetFileTexts {
    std::string_view symbolicLink;
    std::string_view notRegularFile;
    std::string_view outOfMemory;
    std::string_view outOfMemoryLine;  // before the file is known
};

const SheetFileTexts& SheetFileTextsIn(Language language);

// The sheet.
inline constexpr std::string_view kSheetTitle = "Tribulo – les angles d'un triangle";
inline constexpr std::string_view kSheetSeries = "Série {code}";
inline constexpr std::string_view kSheetName = "Nom : ____________________";
inline constexpr std::string_view kSheetClass = "Classe : __________";
inline constexpr std::string_view kSheetDate = "Date : ____________";
inline constexpr std::string_view kSheetPage = "Série {code} – page {page}";
inline constexpr std::string_view kExerciseHeading = "Exercice {n}";
inline constexpr std::string_view kAnswerLines =
    "Pour chaque exercice, écrivez la propriété, l'égalité, les mesures, le calcul et la conclusion, "
    "et la justification là où une ligne l'attend.";
// The same on a copy with a question of nature.
inline constexpr std::string_view kAnswerLinesNature =
    "Écrivez la propriété, l'égalité, les mesures, le calcul, la conclusion et la nature du triangle, "
    "et la justification là où une ligne l'attend.";
inline constexpr std::string_view kLineProperty = "Propriété :";
inline constexpr std::string_view kLineEquality = "Égalité :";
inline constexpr std::string_view kLineMeasures = "Mesures :";
inline constexpr std::string_view kLineCalculation = "Calcul :";
inline constexpr std::string_view kLineConclusion = "Conclusion :";
inline constexpr std::string_view kLineJustification = "Justification :";
inline constexpr std::string_view kLineNature = "Nature :";
inline constexpr std::string_view kCorrectionTitle = "Correction – série {code}";
// Followed on its line by the statement, hats and all.
inline constexpr std::string_view kCorrectionHeading = "Exercice {n} : ";
inline constexpr std::string_view kCheckOnScreen =
    "Pour vérifier pas à pas à l'écran : tribulo --serie {code}";
inline constexpr std::string_view kCorrectionProperty = "Propriété : {sentence}.";
// The answer key, after every pupil's pages.
inline constexpr std::string_view kKeyTitle = "Corrigé";
inline constexpr std::string_view kKeyTitleOf = "Corrigé – {title}";
inline constexpr std::string_view kKeyCodes = "Les copies et leurs séries :";
inline constexpr std::string_view kKeyCode = "Copie {n} : {code}";
inline constexpr std::string_view kKeyCopy = "Copie {n} – série {code}";
inline constexpr std::string_view kKeyPage = "Corrigé – page {page}";
// A question of nature's answer: " en T" where it has a vertex, " car ..." where a reason.
inline constexpr std::string_view kCorrectionNature = "Le triangle {triangle} est {nature}{en}{car}.";
inline constexpr std::string_view kCorrectionNatureVertex = " en {sommet}";
inline constexpr std::string_view kCorrectionNatureReason = " car {raison}";

// The teacher's window.
inline constexpr std::string_view kTeacherCaption = "Préparer une fiche d'exercices";
inline constexpr std::string_view kKindsBox = "Les triangles à travailler";
inline constexpr std::string_view kKindTwoAngles = "Triangle quelconque (deux angles donnés)";
inline constexpr std::string_view kKindRight = "Triangle rectangle (un angle aigu donné)";
inline constexpr std::string_view kKindIsoscelesBase = "Triangle isocèle (un angle à la base donné)";
inline constexpr std::string_view kKindIsoscelesApex = "Triangle isocèle (l'angle au sommet donné)";
inline constexpr std::string_view kKindEquilateral = "Triangle équilatéral (aucun angle donné)";
inline constexpr std::string_view kKindNature = "Nature d'un triangle (deux angles donnés)";
inline constexpr std::string_view kExercisesCount = "Nombre d'exercices par copie :";
inline constexpr std::string_view kCopiesCount = "Nombre de copies :";
inline constexpr std::string_view kFirstSeries = "Série de la première copie : {code}";
inline constexpr std::string_view kEasyMeasures =
    "Mesures faciles : figures exactes, angles de 15° au moins";
inline constexpr std::string_view kSheetTitleLabel = "Titre de la fiche :";
inline constexpr std::string_view kCorrectionsLabel = "Correction :";
inline constexpr std::string_view kCorrectionsAtEnd = "à la fin, toutes ensemble";
inline constexpr std::string_view kCorrectionsAfterEachCopy = "après chaque copie";
inline constexpr std::string_view kCorrectionsNone = "sans correction";
inline constexpr std::string_view kPreview = "Aperçu";
inline constexpr std::string_view kPrint = "Imprimer…";
inline constexpr std::string_view kProject = "Projeter la série";
inline constexpr std::string_view kNoKind = "Cochez au moins un type de triangle.";
inline constexpr std::string_view kPreparing = "Préparation des pages…";
inline constexpr std::string_view kSeriesCodeBox = "Code d'une série :";
inline constexpr std::string_view kSeriesCodeTip =
    "Tapez le code d'une série (6 ou 8 caractères) pour l'imprimer ou la projeter";
inline constexpr std::string_view kBadSeriesCode =
    "Ce code n'est pas un code de série : 6 ou 8 caractères pris parmi "
    "23456789ABCDEFGHJKMNPQRSTUVWXYZ.";
inline constexpr std::string_view kProjectionFailed =
    "La projection n'a pas pu démarrer : {reason}. Relancez Tribulo, puis essayez de nouveau.";

// The projected window: the teacher's button that fills the next row.
inline constexpr std::string_view kNextRow = "Ligne suivante";
inline constexpr std::string_view kNextRowTip =
    "Remplit la ligne suivante comme le programme l'accepte et la valide (touche Page suivante)";
// Page Up on the projected window, in its status bar for a few seconds.
inline constexpr std::string_view kNoGoingBack =
    "La correction ne revient pas en arrière : Page suivante la continue.";

}  // namespace teacher
}  // namespace tribulo
