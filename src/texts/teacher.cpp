#include "texts/teacher.h"

namespace tribulo {


namespace teacher {
namespace {

constexpr CommandLineTexts kFrench = {
    "Utilisation : tribulo [OPTION]...\n"
    "Exercices de géométrie : les angles d'un triangle, pas à pas.\n"
    "Sans option, ouvre la fenêtre de l'élève sur une série nouvelle.\n"
    "\n"
    "  -h, --help             affiche cette aide et quitte\n"
    "      --version          affiche la version et quitte\n"
    "      --types LISTE      les types de triangles à travailler, séparés par des\n"
    "                         virgules : quelconque, rectangle, isocele-base,\n"
    "                         isocele-sommet, equilateral, nature (accents permis)\n"
    "      --serie CODE       la série d'exercices du code (6 ou 7 caractères) : les\n"
    "                         mêmes exercices dans le même ordre sur toutes les machines\n"
    "      --zoom F           agrandit la fenêtre de F (de 1 à 3), pour un projecteur\n"
    "      --fiche FICHIER.pdf  écrit une fiche A4 avec sa correction, sans fenêtre\n"
    "      --exercices N      exercices par copie de la fiche (1 à 20, 6 par défaut)\n"
    "      --copies M         copies de la fiche, chacune sa série (1 à 40, 1 par défaut)\n"
    "      --enseignant       ouvre la fenêtre qui prépare, imprime et projette les fiches\n"
    "\n"
    "Exemples :\n"
    "  tribulo --types isocele-base,isocele-sommet\n"
    "  tribulo --serie J3B3KC --zoom 1.5\n"
    "  tribulo --fiche fiche.pdf --exercices 8 --copies 30 --types rectangle\n"
    "\n"
    "Codes de sortie : 0 réussite, 1 fiche impossible à écrire, 2 option incorrecte.\n",
    "tribulo {version}\n",
    "tribulo : option inconnue « {option} ». Voir « tribulo --help ».",
    "tribulo : l'option {option} attend une valeur : {accepts}.",
    "tribulo : argument inattendu « {argument} » ; les options commencent par --. Voir « tribulo --help ».",
    "tribulo : --types : « {value} » n'est pas un type ; types possibles, séparés par des virgules : "
    "quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature.",
    "tribulo : --serie : « {value} » n'est pas un code de série ; un code a 6 ou 7 caractères "
    "pris parmi 23456789ABCDEFGHJKMNPQRSTUVWXYZ.",
    "tribulo : {option} : « {value} » n'est pas un nombre entier de {min} à {max}.",
    "tribulo : --zoom : « {value} » n'est pas un nombre de 1 à 3 (par exemple 1.5).",
    "tribulo : --types ne correspond pas aux types de la série {code} ; donnez l'un ou l'autre.",
    "tribulo : {option} ne sert qu'avec --fiche.",
    "tribulo : impossible d'écrire « {file} » : {reason}.",
    "tribulo : fiche écrite dans « {file} » : {copies} copie(s), {pages} pages, séries {codes}.\n",
    "une liste de types séparés par des virgules (quelconque, rectangle, isocele-base, "
    "isocele-sommet, equilateral, nature)",
    "un code de série de 6 ou 7 caractères",
    "un nombre de 1 à 3",
    "le nom du fichier PDF à écrire",
    "un nombre d'exercices de 1 à 20",
    "un nombre de copies de 1 à 40",
};

constexpr CommandLineTexts kEnglish = {
    "Usage: tribulo [OPTION]...\n"
    "Geometry exercises: the angles of a triangle, step by step (in French).\n"
    "Without options, opens the pupil's window on a new series.\n"
    "\n"
    "  -h, --help             print this help and exit\n"
    "      --version          print the version and exit\n"
    "      --types LIST       the kinds of triangle to practise, separated by commas:\n"
    "                         quelconque (any), rectangle (right), isocele-base\n"
    "                         (isosceles, base angle given), isocele-sommet\n"
    "                         (isosceles, apex given), equilateral, nature (the\n"
    "                         nature of a triangle from two of its angles)\n"
    "      --serie CODE       the series of the code (6 or 7 characters): the same\n"
    "                         exercises in the same order on every machine\n"
    "      --zoom F           enlarges the window F times (1 to 3), for a projector\n"
    "      --fiche FILE.pdf   writes an A4 sheet with its correction, no window\n"
    "      --exercices N      exercises per copy of the sheet (1 to 20, default 6)\n"
    "      --copies M         copies of the sheet, each its own series (1 to 40, default 1)\n"
    "      --enseignant       opens the window that prepares, prints and projects sheets\n"
    "\n"
    "Examples:\n"
    "  tribulo --types isocele-base,isocele-sommet\n"
    "  tribulo --serie J3B3KC --zoom 1.5\n"
    "  tribulo --fiche sheet.pdf --exercices 8 --copies 30 --types rectangle\n"
    "\n"
    "Exit status: 0 success, 1 sheet not written, 2 wrong option.\n",
    "tribulo {version}\n",
    "tribulo: unknown option '{option}'. See 'tribulo --help'.",
    "tribulo: option {option} needs a value: {accepts}.",
    "tribulo: unexpected argument '{argument}'; options start with --. See 'tribulo --help'.",
    "tribulo: --types: '{value}' is not a kind; kinds, separated by commas: "
    "quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature.",
    "tribulo: --serie: '{value}' is not a series code; a code has 6 or 7 characters taken from "
    "23456789ABCDEFGHJKMNPQRSTUVWXYZ.",
    "tribulo: {option}: '{value}' is not a whole number from {min} to {max}.",
    "tribulo: --zoom: '{value}' is not a number from 1 to 3 (1.5 for instance).",
    "tribulo: --types does not match the kinds of series {code}; give one or the other.",
    "tribulo: {option} is used only with --fiche.",
    "tribulo: cannot write '{file}': {reason}.",
    "tribulo: sheet written to '{file}': {copies} copies, {pages} pages, series {codes}.\n",
    "a list of kinds separated by commas (quelconque, rectangle, isocele-base, isocele-sommet, "
    "equilateral, nature)",
    "a series code of 6 or 7 characters",
    "a number from 1 to 3",
    "the name of the PDF file to write",
    "a number of exercises from 1 to 20",
    "a number of copies from 1 to 40",
};

}  // namespace

const CommandLineTexts& CommandLineTextsIn(Language language) {
    return language == Language::English ? kEnglish : kFrench;
}

}  // namespace teacher
}  // namespace tribulo
