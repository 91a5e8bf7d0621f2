/*
 * Holds the command line's help and messages in French and in English, plus the few reasons a
 * sheet's file can fail that the system's own words do not give, each as a constexpr table of
 * string_views. CommandLineTextsIn and SheetFileTextsIn pick a table by Language. Each table is
 * filled by position, so every literal lands in the field declared at the same place in teacher.h,
 * and adjacent literals with no comma between them join into one field. Braced names such as
 * {option} or {reason} are left for Fill to replace, and both tables of a pair use the same names
 * in the same fields.
 */
#include "texts/teacher.h"

namespace tribulo {


namespace teacher {
namespace {

// Thirty-nine entries in the order of CommandLineTexts: help and version, the option errors, the
// sheet's line, the six accepts texts, then the later groups as teacher.h declares them. A missing
// comma merges two messages and shifts every later one into the wrong field, and it still
// compiles. An entry past the last field does not compile. The ranges, the sixty characters and
// the code's alphabet are plain text here, so a changed limit must be changed in both tables by
// hand. French lines put a space before a colon and « » around values.
constexpr CommandLineTexts kFrench = {
    "Utilisation : tribulo [OPTION]...\n"
    "Exercices de géométrie : les angles d'un triangle, pas à pas.\n"
    "Sans option, ouvre la fenêtre de l'élève sur une série nouvelle.\n"
    "\n"
    "  -h, --help           affiche cette aide et quitte\n"
    "      --version        affiche la version et quitte\n"
    "      --types LISTE    les types de triangles à travailler, séparés par des\n"
    "                       virgules : quelconque, rectangle, isocele-base,\n"
    "                       isocele-sommet, equilateral, nature (accents permis)\n"
    "      --serie CODE     la série d'exercices du code (6 ou 8 caractères) : les\n"
    "                       mêmes exercices dans le même ordre sur tous les postes\n"
    "      --zoom F         agrandit la fenêtre de l'élève F fois (de 1 à 3) pour un\n"
    "                       projecteur ; auto : le plus grand zoom que l'écran tient\n"
    "      --projection     la fenêtre de l'élève à projeter pour corriger ensemble :\n"
    "                       la touche Page suivante remplit et valide la ligne\n"
    "                       suivante (zoom auto sans --zoom)\n"
    "      --fiche FICHIER.pdf\n"
    "                       écrit une fiche A4 avec sa correction, sans fenêtre\n"
    "      --exercices N    exercices par copie de la fiche (1 à 20, 6 par défaut)\n"
    "      --copies M       copies de la fiche, chacune sa série (1 à 40,\n"
    "                       1 par défaut)\n"
    "      --corrige MOT    où va la correction de la fiche : a-la-fin (toutes\n"
    "                       ensemble, par défaut), apres-chaque-copie ou sans\n"
    "      --titre TEXTE    le titre de la fiche, en tête de chaque copie\n"
    "      --mesures MOT    faciles : des figures exactes et des angles de 15° au\n"
    "                       moins (toutes par défaut) ; le code de la série le garde\n"
    "      --enseignant     ouvre la fenêtre qui prépare, imprime et projette\n"
    "                       les fiches\n"
    "      --bilans FICHIER lit les codes de bilan de la classe (un élève par\n"
    "                       ligne : nom ou numéro, puis code ; - : l'entrée\n"
    "                       standard) et affiche leur tableau\n"
    "\n"
    "Exemples :\n"
    "  tribulo --types isocele-base,isocele-sommet\n"
    "  tribulo --serie J3B3KC --zoom auto\n"
    "  tribulo --fiche fiche.pdf --exercices 8 --copies 30 --types rectangle\n"
    "  tribulo --fiche fiche.pdf --titre \"Interrogation 5e B\" --mesures faciles\n"
    "  tribulo --bilans bilans-5eB.txt\n"
    "\n"
    "Codes de sortie : 0 réussite, 1 fiche ou aide impossible à écrire (ou\n"
    "aucun bilan lu), 2 option incorrecte.\n",
    "tribulo {version}\n",
    "tribulo : option inconnue « {option} ». Voir « tribulo --help ».",
    "tribulo : l'option {option} attend une valeur : {accepts}.",
    "tribulo : argument inattendu « {argument} » ; les options commencent par --. Voir « tribulo --help ».",
    "tribulo : --types : « {value} » n'est pas un type ; types possibles, séparés par des virgules : "
    "quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature.",
    "tribulo : --serie : « {value} » n'est pas un code de série ; un code a 6 ou 8 caractères "
    "pris parmi 23456789ABCDEFGHJKMNPQRSTUVWXYZ.",
    "tribulo : {option} : « {value} » n'est pas un nombre entier de {min} à {max}.",
    "tribulo : --zoom : « {value} » n'est pas un nombre de 1 à 3 (par exemple 1.5).",
    "tribulo : --types ne correspond pas aux types de la série {code} ; donnez l'un ou l'autre.",
    "tribulo : {option} ne sert qu'avec --fiche.",
    "tribulo : impossible d'écrire « {file} » : {reason}.",
    "tribulo : fiche écrite dans « {file} » : {copies} copies, {pages} pages, séries {codes}.\n",
    "une liste de types séparés par des virgules (quelconque, rectangle, isocele-base, "
    "isocele-sommet, equilateral, nature)",
    "un code de série de 6 ou 8 caractères",
    "un nombre de 1 à 3",
    "le nom du fichier PDF à écrire",
    "un nombre d'exercices de 1 à 20",
    "un nombre de copies de 1 à 40",
    "tribulo : --corrige : « {value} » n'est pas un choix ; choix possibles : a-la-fin, "
    "apres-chaque-copie, sans.",
    "tribulo : --titre : un titre tient sur une ligne de 60 caractères au plus.",
    "tribulo : --mesures : « {value} » n'est pas un choix ; choix possibles : toutes, faciles.",
    "tribulo : --mesures ne correspond pas aux mesures de la série {code} ; donnez l'un ou l'autre.",
    "a-la-fin, apres-chaque-copie ou sans",
    "le titre de la fiche",
    "toutes ou faciles",
    "tribulo : l'option {option} est donnée deux fois ; donnez-la une seule fois.",
    "tribulo : {option} attend une valeur, pas l'option « {value} » ; pour une valeur qui "
    "commence par -, écrivez {option}=VALEUR.",
    "tribulo : l'option {option} ne prend pas de valeur.",
    "tribulo : {option} ne sert pas avec {other}.",
    "tribulo : {option} ne sert qu'avec --enseignant.",
    "tribulo : --zoom {asked} est trop grand pour cet écran : la fenêtre s'ouvre au zoom {zoom}.",
    "tribulo : impossible d'écrire sur la sortie standard : {reason}.",
    "tribulo : fiche écrite dans « {file} » : 1 copie, {pages} pages, série {codes}.\n",
    "tribulo : fiche écrite dans « {file} » : 1 copie, 1 page, série {codes}.\n",
    "tribulo : --titre : « {value} » ne peut pas s'imprimer : écrivez le titre en UTF-8, sans caractère "
    "de contrôle ni marque de sens d'écriture.",
    "tribulo : SOURCE_DATE_EPOCH : « {value} » n'est pas une date que la fiche peut porter : un nombre "
    "de secondes depuis 1970, de 0 à 253402300799 (fin de l'an 9999).",
    "tribulo : impossible d'écrire « {file} » : {reason} ; le fichier temporaire « {temporary} » reste "
    "dans le dossier, qui ne permet pas de le supprimer : supprimez-le quand vous le pourrez.",
    "le fichier des bilans à lire (- : l'entrée standard)",
};

// Same fields in the same order as kFrench. Option names and choice words (quelconque, a-la-fin,
// toutes…) stay in French, since the help and the errors give them as the words to type, and every
// braced name stays untouched. In both tables only help, version and the three written lines end
// in a newline; the error lines do not. The help's descriptions start in one column, with
// continuation lines indented to it. For example, missingValue with {option} as --zoom and
// {accepts} from acceptsZoom reads: tribulo: option --zoom needs a value: a number from 1 to 3.
constexpr CommandLineTexts kEnglish = {
    "Usage: tribulo [OPTION]...\n"
    "Geometry exercises: the angles of a triangle, step by step (in French).\n"
    "Without options, opens the pupil's window on a new series.\n"
    "\n"
    "  -h, --help           print this help and exit\n"
    "      --version        print the version and exit\n"
    "      --types LIST     the kinds of triangle to practise, separated by commas:\n"
    "                       quelconque (any), rectangle (right), isocele-base\n"
    "                       (isosceles, base angle given), isocele-sommet\n"
    "                       (isosceles, apex given), equilateral, nature (the\n"
    "                       nature of a triangle from two of its angles)\n"
    "      --serie CODE     the series of the code (6 or 8 characters): the same\n"
    "                       exercises in the same order on every machine\n"
    "      --zoom F         enlarges the pupil's window F times (1 to 3), for a\n"
    "                       projector; auto: the largest zoom the screen holds\n"
    "      --projection     the pupil's window projected to correct with the class:\n"
    "                       the Page Down key fills and checks the next row\n"
    "                       (zoom auto without --zoom)\n"
    "      --fiche FILE.pdf writes an A4 sheet with its correction, no window\n"
    "      --exercices N    exercises per copy of the sheet (1 to 20, default 6)\n"
    "      --copies M       copies of the sheet, each its own series (1 to 40,\n"
    "                       default 1)\n"
    "      --corrige WORD   where the sheet's correction goes: a-la-fin (all\n"
    "                       together, the default), apres-chaque-copie (after each\n"
    "                       copy) or sans\n"
    "      --titre TEXT     the sheet's title, at the head of each copy\n"
    "      --mesures WORD   faciles: figures drawn true and angles of 15° or more\n"
    "                       (default toutes: all); the series code keeps it\n"
    "      --enseignant     opens the window that prepares, prints and projects\n"
    "                       sheets\n"
    "      --bilans FILE    reads the class's bilan codes (one pupil a line: name\n"
    "                       or number, then code; - for standard input) and\n"
    "                       prints their table (in French)\n"
    "\n"
    "Examples:\n"
    "  tribulo --types isocele-base,isocele-sommet\n"
    "  tribulo --serie J3B3KC --zoom auto\n"
    "  tribulo --fiche sheet.pdf --exercices 8 --copies 30 --types rectangle\n"
    "  tribulo --fiche sheet.pdf --titre \"Interrogation 5e B\" --mesures faciles\n"
    "  tribulo --bilans bilans-5eB.txt\n"
    "\n"
    "Exit status: 0 success, 1 sheet or help not written (or no bilan read),\n"
    "2 wrong option.\n",
    "tribulo {version}\n",
    "tribulo: unknown option '{option}'. See 'tribulo --help'.",
    "tribulo: option {option} needs a value: {accepts}.",
    "tribulo: unexpected argument '{argument}'; options start with --. See 'tribulo --help'.",
    "tribulo: --types: '{value}' is not a kind; kinds, separated by commas: "
    "quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature.",
    "tribulo: --serie: '{value}' is not a series code; a code has 6 or 8 characters taken from "
    "23456789ABCDEFGHJKMNPQRSTUVWXYZ.",
    "tribulo: {option}: '{value}' is not a whole number from {min} to {max}.",
    "tribulo: --zoom: '{value}' is not a number from 1 to 3 (1.5 for instance).",
    "tribulo: --types does not match the kinds of series {code}; give one or the other.",
    "tribulo: {option} is used only with --fiche.",
    "tribulo: cannot write '{file}': {reason}.",
    "tribulo: sheet written to '{file}': {copies} copies, {pages} pages, series {codes}.\n",
    "a list of kinds separated by commas (quelconque, rectangle, isocele-base, isocele-sommet, "
    "equilateral, nature)",
    "a series code of 6 or 8 characters",
    "a number from 1 to 3",
    "the name of the PDF file to write",
    "a number of exercises from 1 to 20",
    "a number of copies from 1 to 40",
    "tribulo: --corrige: '{value}' is not a choice; choices: a-la-fin, apres-chaque-copie, sans.",
    "tribulo: --titre: a title is one line of at most 60 characters.",
    "tribulo: --mesures: '{value}' is not a choice; choices: toutes, faciles.",
    "tribulo: --mesures does not match the measures of series {code}; give one or the other.",
    "a-la-fin, apres-chaque-copie or sans",
    "the sheet's title",
    "toutes or faciles",
    "tribulo: option {option} is given twice; give it once.",
    "tribulo: {option} needs a value, not the option '{value}'; for a value that starts "
    "with -, write {option}=VALUE.",
    "tribulo: option {option} takes no value.",
    "tribulo: {option} is not used with {other}.",
    "tribulo: {option} is used only with --enseignant.",
    "tribulo: --zoom {asked} is too large for this screen: the window opens at zoom {zoom}.",
    "tribulo: cannot write to standard output: {reason}.",
    "tribulo: sheet written to '{file}': 1 copy, {pages} pages, series {codes}.\n",
    "tribulo: sheet written to '{file}': 1 copy, 1 page, series {codes}.\n",
    "tribulo: --titre: '{value}' cannot be printed: write the title in UTF-8, without control "
    "characters or marks that turn the writing's direction.",
    "tribulo: SOURCE_DATE_EPOCH: '{value}' is not a date a sheet can carry: a number of seconds "
    "since 1970, from 0 to 253402300799 (the end of year 9999).",
    "tribulo: cannot write '{file}': {reason}; the temporary file '{temporary}' is left in the "
    "folder, which does not allow removing it: remove it when you can.",
    "the file of bilans to read (- for standard input)",
};

// The first three fields are reasons for cannotWrite's {reason}, with no final stop because
// cannotWrite closes the sentence itself. For example, symbolicLink with fiche.pdf as the file
// gives: tribulo : impossible d'écrire « fiche.pdf » : c'est un lien symbolique, que tribulo ne
// suit pas. Only outOfMemoryLine is a whole line, with the program's name and its own stop.
constexpr SheetFileTexts kSheetFileFrench = {
    "c'est un lien symbolique, que tribulo ne suit pas",
    "ce n'est pas un fichier ordinaire (dossier, périphérique, tube ou socket)",
    "mémoire insuffisante",
    "tribulo : mémoire insuffisante.",
};

// Same four fields in the same order as kSheetFileFrench, under the same rule: the three reasons
// stay lowercase fragments without a stop, and only the last is a whole line.
constexpr SheetFileTexts kSheetFileEnglish = {
    "it is a symbolic link, which tribulo does not follow",
    "it is not a regular file (a folder, a device, a pipe or a socket)",
    "out of memory",
    "tribulo: out of memory.",
};

}  // namespace

// Any Language other than English gets French, so a value added to the enum falls back to French
// until a table and a branch are written for it. The reference is to a table with static storage,
// so it stays valid for the program's whole run and a caller may keep it.
const CommandLineTexts& CommandLineTextsIn(Language language) {
    return language == Language::English ? kEnglish : kFrench;
}

// Chooses as CommandLineTextsIn does, so for the same Language the reasons come in the same
// language as the messages they fill.
const SheetFileTexts& SheetFileTextsIn(Language language) {
    return language == Language::English ? kSheetFileEnglish : kSheetFileFrench;
}

}  // namespace teacher
}  // namespace tribulo
