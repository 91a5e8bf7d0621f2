/*
 * Runs the built program as a child process and checks only what it gives back: its exit status,
 * its standard output and its standard error. Help and version answer with status 0 on standard
 * output. A wrong option or value is status 2 and exactly one line on standard error. A write that
 * fails, of the help or of a sheet, is status 1. The language follows the locale passed in LC_ALL:
 * French for C.UTF-8 and fr_FR, English for en_GB and en_US. Each test works in a scratch folder
 * made by SetUp and removed by TearDown, where the checks look for a sheet that should not have
 * been written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exercise/series.h"
#include "support/run_program.h"
#include "support/utf8.h"

namespace tribulo {
namespace {

using testing::FirstLine;
using testing::RunProgram;

// The real program, in a scratch folder of its own. Qt is given a platform
// that does not exist: a run that tried to open a window would abort.
class CommandLineTest : public ::testing::Test {
protected:
    // One folder per test process, named by its process id, so that test processes running side by
    // side never share files; the tests of one process reuse the name, and TearDown empties it
    // between them.
    void SetUp() override {
        scratch_ = std::filesystem::temp_directory_path() /
                   ("tribulo-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(scratch_);
    }
    // Removes the folder and everything the program wrote into it, so that the next test starts
    // empty.
    void TearDown() override { std::filesystem::remove_all(scratch_); }

    // Each run fixes its environment: a Qt platform that cannot load, LC_ALL set to the case's
    // locale, and LANG set empty. The default locale, C.UTF-8, gives the French messages, as the
    // cases below expect.
    testing::Run Run(const std::vector<std::string>& arguments, const char* locale = "C.UTF-8") {
        return RunProgram(TRIBULO_PROGRAM, arguments,
                          {"QT_QPA_PLATFORM=no-such-platform", std::string("LC_ALL=") + locale, "LANG="},
                          scratch_.string());
    }

    // Every path the tests check lies under this folder.
    std::filesystem::path scratch_;
};

TEST_F(CommandLineTest, helpAndVersionAnswerOnStandardOutputWithoutAWindow) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* locale;
        std::string firstLine;
    };
    // The help answers even beside other options, right ones included and in any order, and so
    // does the version; neither writes a sheet, so f.pdf never appears. C.UTF-8 and fr_FR give the
    // same French first line, and the version line is the program's name and TRIBULO_VERSION in
    // every language.
    const Case cases[] = {
        {"help", {"--help"}, "C.UTF-8", "Utilisation : tribulo [OPTION]..."},
        {"short help", {"-h"}, "fr_FR.UTF-8", "Utilisation : tribulo [OPTION]..."},
        {"help wins over other options", {"--serie", "J3B3KC", "--help"}, "C.UTF-8",
         "Utilisation : tribulo [OPTION]..."},
        {"help beside a sheet's right options", {"--fiche", "f.pdf", "--copies", "3", "-h"}, "C.UTF-8",
         "Utilisation : tribulo [OPTION]..."},
        {"version beside right options", {"--enseignant", "--titre", "5e B", "--version"}, "C.UTF-8",
         "tribulo " TRIBULO_VERSION},
        {"help in English", {"--help"}, "en_GB.UTF-8", "Usage: tribulo [OPTION]..."},
        {"version", {"--version"}, "C.UTF-8", "tribulo " TRIBULO_VERSION},
        {"version in English", {"--version"}, "en_US.UTF-8", "tribulo " TRIBULO_VERSION},
    };
    for (const Case& c : cases) {
        // Puts the case's name on any failure inside the loop, since all cases share the same
        // checks.
        SCOPED_TRACE(c.name);
        const testing::Run run = Run(c.arguments, c.locale);
        // Status 0 for both answers.
        EXPECT_EQ(run.status, 0);
        // Only the first line is compared; the rest of the help is searched word by word below.
        EXPECT_EQ(FirstLine(run.out), c.firstLine);
        // An answer that succeeds writes nothing on standard error.
        EXPECT_EQ(run.err, "");
        EXPECT_FALSE(std::filesystem::exists(scratch_ / "f.pdf"));
    }
    // The help lists every option and every kind's word.
    const std::string help = Run({"--help"}).out;
    // Each option, each kind's word for --types, and each choice of --corrige and --mesures must
    // appear somewhere in the help.
    for (const char* word : {"--types", "--serie", "--zoom", "--fiche", "--exercices", "--copies",
                             "--enseignant", "--version", "quelconque", "rectangle", "isocele-base",
                             "isocele-sommet", "equilateral", "nature", "--corrige", "a-la-fin", "apres-chaque-copie", "sans", "--titre",
                             "--mesures", "faciles"}) {
        // Streaming the word names the one that is missing when the check fails.
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

TEST_F(CommandLineTest, aWrongOptionOrValueIsOneLineOnStandardErrorAndStatus2) {
    // all is the code of a series of every kind and 5 exercises, and easy is the same series with
    // easy measures. The cases refuse each of them beside a --types or --mesures that contradicts
    // it.
    const std::string all = CodeOf({KindSet::All(), 5});
    const std::string easy = CodeOf({KindSet::All(), 5, Measures::Easy});
    // The locale defaults to C.UTF-8, which is French; some cases give an English locale to check
    // the English wording of the same fault.
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
        const char* locale = "C.UTF-8";
    };
    // The cases pin down these rules. Each option is given once, whatever its dashes or = form. A
    // value starting with - is an option unless written with =. Flags take no value. --copies,
    // --titre, --corrige and --exercices serve only with --fiche, while --zoom, --enseignant and
    // --projection do not serve beside it. Numbers are plain digits to the very end, with no sign,
    // space, leading zero or newline. Echoed values are escaped and cut at 60 characters. A fault
    // wins over --help and --version.
    const Case cases[] = {
        {{"--bogus"}, "tribulo : option inconnue « --bogus ». Voir « tribulo --help »."},
        {{"-x"}, "tribulo : option inconnue « -x ». Voir « tribulo --help »."},
        {{"--serie"}, "tribulo : l'option --serie attend une valeur : un code de série de 6 ou 8 caractères."},
        {{"--types"},
         "tribulo : l'option --types attend une valeur : une liste de types séparés par des virgules "
         "(quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature)."},
        {{"--zoom"}, "tribulo : l'option --zoom attend une valeur : un nombre de 1 à 3."},
        {{"--fiche"}, "tribulo : l'option --fiche attend une valeur : le nom du fichier PDF à écrire."},
        {{"--copies"}, "tribulo : l'option --copies attend une valeur : un nombre de copies de 1 à 40."},
        {{"--serie", "J3B3K0"},
         "tribulo : --serie : « J3B3K0 » n'est pas un code de série ; un code a 6 ou 8 caractères "
         "pris parmi 23456789ABCDEFGHJKMNPQRSTUVWXYZ."},
        // One character changed: the check character refuses it.
        {{"--serie", "J3B4KC"},
         "tribulo : --serie : « J3B4KC » n'est pas un code de série ; un code a 6 ou 8 caractères "
         "pris parmi 23456789ABCDEFGHJKMNPQRSTUVWXYZ."},
        // The bad word alone, spaces after the commas or not.
        {{"--types", "rectangle,carré"},
         "tribulo : --types : « carré » n'est pas un type ; types possibles, séparés par "
         "des virgules : quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature."},
        {{"--types", "rectangle, quelconque, carré"},
         "tribulo : --types : « carré » n'est pas un type ; types possibles, séparés par "
         "des virgules : quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature."},
        {{"--types", "rectangle ,quelconque"},
         "tribulo : --types : « rectangle  » n'est pas un type ; types possibles, séparés par "
         "des virgules : quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature."},
        {{"--types", "rectangle,,quelconque"},
         "tribulo : --types : «  » n'est pas un type ; types possibles, séparés par "
         "des virgules : quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature."},
        {{"--types", ""},
         "tribulo : --types : «  » n'est pas un type ; types possibles, séparés par des virgules : "
         "quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature."},
        {{"--types", "rectangle", "--serie", all},
         "tribulo : --types ne correspond pas aux types de la série " + all +
             " ; donnez l'un ou l'autre."},
        {{"--zoom", "3.5"}, "tribulo : --zoom : « 3.5 » n'est pas un nombre de 1 à 3 (par exemple 1.5)."},
        {{"--zoom", "0,9"}, "tribulo : --zoom : « 0,9 » n'est pas un nombre de 1 à 3 (par exemple 1.5)."},
        {{"--zoom", "grand"}, "tribulo : --zoom : « grand » n'est pas un nombre de 1 à 3 (par exemple 1.5)."},
        {{"--fiche", "f.pdf", "--exercices", "21"},
         "tribulo : --exercices : « 21 » n'est pas un nombre entier de 1 à 20."},
        {{"--fiche", "f.pdf", "--exercices", "2.5"},
         "tribulo : --exercices : « 2.5 » n'est pas un nombre entier de 1 à 20."},
        {{"--fiche", "f.pdf", "--copies", "0"},
         "tribulo : --copies : « 0 » n'est pas un nombre entier de 1 à 40."},
        {{"--fiche", "f.pdf", "--copies", "41"},
         "tribulo : --copies : « 41 » n'est pas un nombre entier de 1 à 40."},
        {{"--copies", "3"}, "tribulo : --copies ne sert qu'avec --fiche."},
        {{"--corrige"}, "tribulo : l'option --corrige attend une valeur : a-la-fin, apres-chaque-copie ou sans."},
        {{"--fiche", "f.pdf", "--titre"}, "tribulo : l'option --titre attend une valeur : le titre de la fiche."},
        {{"--mesures"}, "tribulo : l'option --mesures attend une valeur : toutes ou faciles."},
        {{"--fiche", "f.pdf", "--corrige", "fin"},
         "tribulo : --corrige : « fin » n'est pas un choix ; choix possibles : a-la-fin, apres-chaque-copie, "
         "sans."},
        {{"--fiche", "f.pdf", "--corrige", "a la fin"},
         "tribulo : --corrige : « a la fin » n'est pas un choix ; choix possibles : a-la-fin, "
         "apres-chaque-copie, sans."},
        {{"--fiche", "f.pdf", "--titre", std::string(61, 'T')},
         "tribulo : --titre : un titre tient sur une ligne de 60 caractères au plus."},
        {{"--fiche", "f.pdf", "--titre", "Interrogation\n5e B"},
         "tribulo : --titre : un titre tient sur une ligne de 60 caractères au plus."},
        {{"--mesures", "difficiles"},
         "tribulo : --mesures : « difficiles » n'est pas un choix ; choix possibles : toutes, faciles."},
        {{"--mesures", "faciles", "--serie", all},
         "tribulo : --mesures ne correspond pas aux mesures de la série " + all + " ; donnez l'un ou l'autre."},
        {{"--serie", easy, "--mesures", "toutes"},
         "tribulo : --mesures ne correspond pas aux mesures de la série " + easy + " ; donnez l'un ou l'autre."},
        {{"--serie", all + "G"},
         "tribulo : --serie : « " + all + "G » n'est pas un code de série ; un code a 6 ou 8 caractères "
         "pris parmi 23456789ABCDEFGHJKMNPQRSTUVWXYZ."},
        {{"--corrige", "sans"}, "tribulo : --corrige ne sert qu'avec --fiche."},
        {{"--titre", "Interrogation"}, "tribulo : --titre ne sert qu'avec --fiche."},
        {{"--fiche", "f.pdf", "--corrige", "x"},
         "tribulo: --corrige: 'x' is not a choice; choices: a-la-fin, apres-chaque-copie, sans.", "en_US.UTF-8"},
        {{"--mesures", "x"}, "tribulo: --mesures: 'x' is not a choice; choices: toutes, faciles.", "en_GB.UTF-8"},
        {{"--exercices", "3"}, "tribulo : --exercices ne sert qu'avec --fiche."},
        {{"fiche.pdf"},
         "tribulo : argument inattendu « fiche.pdf » ; les options commencent par --. Voir « tribulo "
         "--help »."},
        {{"--zoom", "9"}, "tribulo: --zoom: '9' is not a number from 1 to 3 (1.5 for instance).",
         "en_US.UTF-8"},
        {{"--nope"}, "tribulo: unknown option '--nope'. See 'tribulo --help'.", "en_GB.UTF-8"},

        // Each option once, whatever its spelling.
        {{"--serie", "J3B3KC", "--serie", "J3B3KC"},
         "tribulo : l'option --serie est donnée deux fois ; donnez-la une seule fois."},
        {{"-h", "--help"}, "tribulo : l'option --help est donnée deux fois ; donnez-la une seule fois."},
        {{"--projection", "-projection"},
         "tribulo : l'option --projection est donnée deux fois ; donnez-la une seule fois."},
        {{"--fiche", "f.pdf", "--copies=2", "--copies", "3"},
         "tribulo : l'option --copies est donnée deux fois ; donnez-la une seule fois."},
        {{"--zoom", "2", "--zoom", "2"}, "tribulo: option --zoom is given twice; give it once.", "en_US.UTF-8"},
        {{"--fiche", "f.pdf", "--titre", "A", "--titre", "B"},
         "tribulo : l'option --titre est donnée deux fois ; donnez-la une seule fois."},
        {{"--enseignant", "--corrige", "sans", "--corrige=sans"},
         "tribulo : l'option --corrige est donnée deux fois ; donnez-la une seule fois."},
        {{"--mesures", "faciles", "-mesures", "faciles"},
         "tribulo : l'option --mesures est donnée deux fois ; donnez-la une seule fois."},
        // A value that is an option is not taken as a value; "=" says it is meant.
        {{"--fiche", "--help"},
         "tribulo : --fiche attend une valeur, pas l'option « --help » ; pour une valeur qui commence "
         "par -, écrivez --fiche=VALEUR."},
        {{"--serie", "-h"},
         "tribulo : --serie attend une valeur, pas l'option « -h » ; pour une valeur qui commence "
         "par -, écrivez --serie=VALEUR."},
        {{"--fiche", "f.pdf", "--copies", "-5"},
         "tribulo : --copies attend une valeur, pas l'option « -5 » ; pour une valeur qui commence "
         "par -, écrivez --copies=VALEUR."},
        {{"--fiche", "f.pdf", "--titre", "-5e B-"},
         "tribulo : --titre attend une valeur, pas l'option « -5e B- » ; pour une valeur qui commence "
         "par -, écrivez --titre=VALEUR."},
        {{"--mesures", "--fiche", "f.pdf"},
         "tribulo : --mesures attend une valeur, pas l'option « --fiche » ; pour une valeur qui commence "
         "par -, écrivez --mesures=VALEUR."},
        {{"--fiche", "f.pdf", "--corrige"},
         "tribulo : l'option --corrige attend une valeur : a-la-fin, apres-chaque-copie ou sans."},
        {{"--fiche", "--help"},
         "tribulo: --fiche needs a value, not the option '--help'; for a value that starts with -, "
         "write --fiche=VALUE.",
         "en_GB.UTF-8"},
        // A flag takes no value.
        {{"--help=x"}, "tribulo : l'option --help ne prend pas de valeur."},
        {{"-version=1"}, "tribulo : l'option --version ne prend pas de valeur."},
        {{"--enseignant=oui"}, "tribulo : l'option --enseignant ne prend pas de valeur."},
        // An option that would do nothing beside what the others ask for.
        {{"--fiche", "f.pdf", "--zoom", "2"}, "tribulo : --zoom ne sert pas avec --fiche."},
        {{"--zoom", "auto", "--fiche", "f.pdf"}, "tribulo : --zoom ne sert pas avec --fiche."},
        {{"--fiche", "f.pdf", "--enseignant"}, "tribulo : --enseignant ne sert pas avec --fiche."},
        {{"--fiche", "f.pdf", "--projection"}, "tribulo : --projection ne sert pas avec --fiche."},
        {{"--enseignant", "--zoom", "1.5"}, "tribulo : --zoom ne sert pas avec --enseignant."},
        {{"--projection", "--enseignant"}, "tribulo : --projection ne sert pas avec --enseignant."},
        {{"--enseignant", "--fiche", "f.pdf"}, "tribulo: --enseignant is not used with --fiche.", "en_US.UTF-8"},
        {{"--titre", "T", "--zoom", "2"}, "tribulo : --titre ne sert qu'avec --fiche."},
        {{"--projection", "--corrige", "sans"}, "tribulo : --corrige ne sert qu'avec --fiche."},
        // Whole numbers in plain digits, and zooms in plain decimals.
        {{"--fiche", "f.pdf", "--copies", "+5"}, "tribulo : --copies : « +5 » n'est pas un nombre entier de 1 à 40."},
        {{"--fiche", "f.pdf", "--copies", " 5"}, "tribulo : --copies : «  5 » n'est pas un nombre entier de 1 à 40."},
        {{"--fiche", "f.pdf", "--copies", "5 "}, "tribulo : --copies : « 5  » n'est pas un nombre entier de 1 à 40."},
        {{"--fiche", "f.pdf", "--copies", "010"}, "tribulo : --copies : « 010 » n'est pas un nombre entier de 1 à 40."},
        {{"--fiche", "f.pdf", "--exercices", "1e0"},
         "tribulo : --exercices : « 1e0 » n'est pas un nombre entier de 1 à 20."},
        {{"--fiche", "f.pdf", "--exercices", "0x5"},
         "tribulo : --exercices : « 0x5 » n'est pas un nombre entier de 1 à 20."},
        {{"--fiche", "f.pdf", "--exercices", "٣"}, "tribulo : --exercices : « ٣ » n'est pas un nombre entier de 1 à 20."},
        {{"--fiche", "f.pdf", "--exercices", "99999999999999999999"},
         "tribulo : --exercices : « 99999999999999999999 » n'est pas un nombre entier de 1 à 20."},
        {{"--zoom", "+1.5"}, "tribulo : --zoom : « +1.5 » n'est pas un nombre de 1 à 3 (par exemple 1.5)."},
        {{"--zoom", "1e0"}, "tribulo : --zoom : « 1e0 » n'est pas un nombre de 1 à 3 (par exemple 1.5)."},
        {{"--zoom", " 2"}, "tribulo : --zoom : «  2 » n'est pas un nombre de 1 à 3 (par exemple 1.5)."},
        {{"--zoom", "1."}, "tribulo : --zoom : « 1. » n'est pas un nombre de 1 à 3 (par exemple 1.5)."},
        {{"--zoom", "AUTO"}, "tribulo : --zoom : « AUTO » n'est pas un nombre de 1 à 3 (par exemple 1.5)."},
        // What a line echoes is one line: control characters escaped, 60 characters at most.
        {{"--serie", "a\nb\x1b[31m\t"},
         "tribulo : --serie : « a\\nb\\x1b[31m\\t » n'est pas un code de série ; un code a 6 ou 8 caractères "
         "pris parmi 23456789ABCDEFGHJKMNPQRSTUVWXYZ."},
        {{"--serie", "J3B\xe2\x80\xaeKC\xc2\x85"},
         "tribulo : --serie : « J3B\\u202eKC\\x85 » n'est pas un code de série ; un code a 6 ou 8 caractères "
         "pris parmi 23456789ABCDEFGHJKMNPQRSTUVWXYZ."},
        {{"--serie", std::string(100 * 1024, 'Z')},
         "tribulo : --serie : « " + std::string(59, 'Z') + "… » n'est pas un code de série ; un code a 6 ou 8 "
         "caractères pris parmi 23456789ABCDEFGHJKMNPQRSTUVWXYZ."},
        {{"--types", std::string(59, 'e') + "éé"},
         "tribulo : --types : « " + std::string(59, 'e') + "… » n'est pas un type ; types possibles, séparés "
         "par des virgules : quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature."},
        {{"--fiche", "f.pdf", "--corrige", "sans\x1b[2J"},
         "tribulo : --corrige : « sans\\x1b[2J » n'est pas un choix ; choix possibles : a-la-fin, "
         "apres-chaque-copie, sans."},
        {{"--mesures", std::string(61, 'f')},
         "tribulo : --mesures : « " + std::string(59, 'f') + "… » n'est pas un choix ; choix possibles : "
         "toutes, faciles."},
        {{"--types", std::string(58, 'e') + "éé"},
         "tribulo : --types : « " + std::string(58, 'e') + "éé » n'est pas un type ; types possibles, séparés "
         "par des virgules : quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature."},
        {{"--\x1b]0;x\x07"}, "tribulo : option inconnue « --\\x1b]0;x\\x07 ». Voir « tribulo --help »."},
        {{"carr\x1b[2Jé"},
         "tribulo : argument inattendu « carr\\x1b[2Jé » ; les options commencent par --. Voir « tribulo "
         "--help »."},
        {{"--", "fiche.pdf"},
         "tribulo : argument inattendu « fiche.pdf » ; les options commencent par --. Voir « tribulo "
         "--help »."},
        // A number is its digits to the very end: a final newline is not the end of a line read.
        {{"--fiche", "f.pdf", "--copies", "5\n"}, "tribulo : --copies : « 5\\n » n'est pas un nombre entier de 1 à 40."},
        {{"--fiche", "f.pdf", "--exercices", "5\n"},
         "tribulo : --exercices : « 5\\n » n'est pas un nombre entier de 1 à 20."},
        {{"--enseignant", "--copies=5\n"}, "tribulo : --copies : « 5\\n » n'est pas un nombre entier de 1 à 40."},
        {{"--zoom", "2\n"}, "tribulo : --zoom : « 2\\n » n'est pas un nombre de 1 à 3 (par exemple 1.5)."},
        {{"--zoom", "1,5\n"}, "tribulo : --zoom : « 1,5\\n » n'est pas un nombre de 1 à 3 (par exemple 1.5)."},
        // A title prints as typed or not at all: bytes that are not UTF-8
        // (given back as they came) and direction marks are refused.
        {{"--fiche", "f.pdf", "--titre", "Contr\xf4le"},
         "tribulo : --titre : « Contr\xf4le » ne peut pas s'imprimer : écrivez le titre en UTF-8, sans caractère "
         "de contrôle ni marque de sens d'écriture."},
        {{"--fiche", "f.pdf", "--titre", "\xe2\x80\xae" "B e5 elôrtnoC"},
         "tribulo : --titre : « \\u202eB e5 elôrtnoC » ne peut pas s'imprimer : écrivez le titre en UTF-8, sans "
         "caractère de contrôle ni marque de sens d'écriture."},
        {{"--enseignant", "--titre", "5e\xe2\x81\xa7" "B"},
         "tribulo : --titre : « 5e\\u2067B » ne peut pas s'imprimer : écrivez le titre en UTF-8, sans caractère "
         "de contrôle ni marque de sens d'écriture."},
        {{"--fiche", "f.pdf", "--titre", "Contr\xf4le"},
         "tribulo: --titre: 'Contr\xf4le' cannot be printed: write the title in UTF-8, without control "
         "characters or marks that turn the writing's direction.",
         "en_GB.UTF-8"},
        // What shows nothing is escaped too, so that two values that look alike are told apart.
        {{"--serie", "J3B\xe2\x80\x8b" "3KC"},
         "tribulo : --serie : « J3B\\u200b3KC » n'est pas un code de série ; un code a 6 ou 8 caractères "
         "pris parmi 23456789ABCDEFGHJKMNPQRSTUVWXYZ."},
        {{"--types", "\xef\xbb\xbfrectangle"},
         "tribulo : --types : « \\ufeffrectangle » n'est pas un type ; types possibles, séparés par des "
         "virgules : quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature."},
        {{"--fiche", "f.pdf", "--corrige", "sans\xc2\xad"},
         "tribulo : --corrige : « sans\\xad » n'est pas un choix ; choix possibles : a-la-fin, "
         "apres-chaque-copie, sans."},
        {{"--mesures", "faciles\xf3\xa0\x80\x81"},
         "tribulo : --mesures : « faciles\\U000e0001 » n'est pas un choix ; choix possibles : toutes, faciles."},
        {{"--\xe2\x80\x8dzoom"}, "tribulo : option inconnue « --\\u200dzoom ». Voir « tribulo --help »."},
        // An unknown option is quoted as typed, its dashes included.
        {{"--v"}, "tribulo : option inconnue « --v ». Voir « tribulo --help »."},
        {{"--v=1"}, "tribulo : option inconnue « --v ». Voir « tribulo --help »."},
        {{"-vv"}, "tribulo : option inconnue « -vv ». Voir « tribulo --help »."},
        {{"-z=2"}, "tribulo : option inconnue « -z ». Voir « tribulo --help »."},
        // The help and the version beside a wrong option: the fault, not the help.
        {{"--help", "--zoom", "9"}, "tribulo : --zoom : « 9 » n'est pas un nombre de 1 à 3 (par exemple 1.5)."},
        {{"--copies", "3", "-h"}, "tribulo : --copies ne sert qu'avec --fiche."},
        {{"--fiche", "f.pdf", "--titre", std::string(61, 'T'), "--help"},
         "tribulo : --titre : un titre tient sur une ligne de 60 caractères au plus."},
        {{"--version", "--serie", "J3B4KC"},
         "tribulo : --serie : « J3B4KC » n'est pas un code de série ; un code a 6 ou 8 caractères "
         "pris parmi 23456789ABCDEFGHJKMNPQRSTUVWXYZ."},
        {{"--help", "--bogus"}, "tribulo : option inconnue « --bogus ». Voir « tribulo --help »."},
    };
    // Each case runs the program afresh in the same scratch folder.
    for (const Case& c : cases) {
        // The trace is the expected line, which names the case even when the arguments hold
        // characters that cannot be printed.
        SCOPED_TRACE(c.line);
        const testing::Run run = Run(c.arguments, c.locale);
        // Status 2 for any fault in the arguments, as against 1 for a write that fails.
        EXPECT_EQ(run.status, 2);
        // Exactly the expected line and one newline, whatever the value held. Lengths count
        // characters, not bytes: 58 e and éé, 60 characters, are echoed whole, while 59 e and éé,
        // 61 characters, become 59 e and an ellipsis, and 100 KiB of Z becomes 59 Z and an
        // ellipsis.
        EXPECT_EQ(run.err, c.line + "\n");
        // Nothing on standard output, not even part of the help.
        EXPECT_EQ(run.out, "");
        // No sheet was written, even when --fiche f.pdf came before the fault.
        EXPECT_FALSE(std::filesystem::exists(scratch_ / "f.pdf"));
        // --fiche --help is refused rather than taken as a file named --help to write.
        EXPECT_FALSE(std::filesystem::exists(scratch_ / "--help"));
    }
}

TEST_F(CommandLineTest, theHelpKeepsWithin80ColumnsInEachLanguage) {
    for (const char* locale : {"fr_FR.UTF-8", "en_GB.UTF-8"}) {
        SCOPED_TRACE(locale);
        const std::string help = Run({"--help"}, locale).out;
        // An empty help would pass the loop below with no line checked.
        ASSERT_FALSE(help.empty());
        std::size_t start = 0;
        // Splits the help at each newline. A last piece with no newline runs to the end, since
        // find gives npos and the substring takes the rest; start then jumps to the end.
        while (start < help.size()) {
            const std::size_t end = help.find('\n', start);
            const std::string line = help.substr(start, end - start);
            // Counts characters, not bytes: a line of 78 ASCII characters and two é is 82 bytes
            // but 80 characters, and passes.
            EXPECT_LE(testing::Utf8Characters(line).size(), 80u) << line;
            start = end == std::string::npos ? help.size() : end + 1;
        }
    }
}

// Standard output on a full disk: the help or the version is not written,
// and the program says so.
TEST_F(CommandLineTest, aFailedWriteOfTheHelpOrTheVersionIsStatus1) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        // Goes through the shell to send standard output to /dev/full, where every write fails for
        // lack of space, and standard error to a file in the scratch folder.
        const std::string command = std::string("env LC_ALL=C.UTF-8 QT_QPA_PLATFORM=no-such-platform ") +
                                    testing::Quoted(TRIBULO_PROGRAM) + " " + option + " >/dev/full 2>" +
                                    testing::Quoted((scratch_ / "err").string());
        // std::system gives the raw wait status, which WIFEXITED and WEXITSTATUS decode.
        const int raw = std::system(command.c_str());
        // A program killed by a signal has no exit status to compare.
        ASSERT_TRUE(WIFEXITED(raw));
        // Status 1, that of a failed write, not 2, that of a wrong argument.
        EXPECT_EQ(WEXITSTATUS(raw), 1);
        // rfind from position 0 checks that the text starts with the message; the system's reason
        // follows and is not compared.
        EXPECT_EQ(testing::ReadFile((scratch_ / "err").string()).rfind("tribulo : impossible d'écrire sur la sortie standard : ", 0), 0u);
    }
}

TEST_F(CommandLineTest, theSheetsLineSaysOneCopyInTheSingular) {
    // --serie fixes the single copy's series, so the line names it; the page count is left
    // unchecked.
    const std::string one = Run({"--fiche", "un.pdf", "--exercices", "1", "--serie", "J3B3KC"}).out;
    // Starts-with check: one copy is singular.
    EXPECT_EQ(one.rfind("tribulo : fiche écrite dans « un.pdf » : 1 copie, ", 0), 0u) << one;
    EXPECT_NE(one.find(" pages, série J3B3KC.\n"), std::string::npos) << one;
    // Two copies and no --serie: the plural, then séries and codes that are not compared.
    const std::string two = Run({"--fiche", "deux.pdf", "--exercices", "1", "--copies", "2"}).out;
    EXPECT_EQ(two.rfind("tribulo : fiche écrite dans « deux.pdf » : 2 copies, ", 0), 0u) << two;
    EXPECT_NE(two.find(" pages, séries "), std::string::npos) << two;
    // The same line in English, with its singular 'copy'.
    const std::string english = Run({"--fiche", "one.pdf", "--exercices", "1"}, "en_GB.UTF-8").out;
    EXPECT_EQ(english.rfind("tribulo: sheet written to 'one.pdf': 1 copy, ", 0), 0u) << english;
}

// The system's reason in the line's language, not English inside French.
TEST_F(CommandLineTest, theReasonAWriteFailedIsInTheLocalesLanguage) {
    // A folder that does not exist, so the file cannot be opened whatever the locale.
    const std::string missing = (scratch_ / "no-such-folder" / "fiche.pdf").string();
    struct Case {
        const char* locale;
        std::string line;
    };
    // The system's reason for a missing file, in the locale's language, then a period and a
    // newline.
    const Case cases[] = {
        {"fr_FR.UTF-8", "tribulo : impossible d'écrire « " + missing + " » : Aucun fichier ou dossier.\n"},
        {"en_GB.UTF-8", "tribulo: cannot write '" + missing + "': No such file or directory.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const testing::Run run = Run({"--fiche", missing}, c.locale);
        // Status 1, as for any failed write.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.line);
    }
}

TEST_F(CommandLineTest, aSheetThatCannotBeWrittenIsStatus1AndLeavesNothing) {
    const std::filesystem::path missing = scratch_ / "no-such-folder" / "fiche.pdf";
    const testing::Run run = Run({"--fiche", missing.string()});
    EXPECT_EQ(run.status, 1);
    // Only the beginning is compared; the reason's language is checked by the test above.
    EXPECT_EQ(run.err.rfind("tribulo : impossible d'écrire « " + missing.string() + " » : ", 0), 0u)
        << run.err;
    // Nothing on standard output: the line announcing a written sheet is not printed.
    EXPECT_EQ(run.out, "");

    // A folder where the file should be: the write fails and the folder stays.
    const std::filesystem::path folder = scratch_ / "folder.pdf";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(Run({"--fiche", folder.string()}).status, 1);
    // The folder is neither removed nor replaced by a file.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Nothing else was left beside it, no temporary file.
    std::size_t entries = 0;
    // Counts what the scratch folder holds after the two failed runs.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(scratch_)) {
        // Entries named out and err are left out of the count; anything else beside the folder
        // would have been left by the failed writes.
        if (e.path().filename() != "out" && e.path().filename() != "err") ++entries;
    }
    // Only folder.pdf remains: no temporary file, and no no-such-folder from the first run.
    EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace tribulo
