#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exercise/series.h"
#include "support/run_program.h"

namespace tribulo {
namespace {

using testing::FirstLine;
using testing::RunProgram;

// The real program, in a scratch folder of its own. Qt is given a platform
// that does not exist: a run that tried to open a window would abort.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = std::filesystem::temp_directory_path() /
                   ("tribulo-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(scratch_);
    }
    void TearDown() override { std::filesystem::remove_all(scratch_); }

    testing::Run Run(const std::vector<std::string>& arguments, const char* locale = "C.UTF-8") {
        return RunProgram(TRIBULO_PROGRAM, arguments,
                          {"QT_QPA_PLATFORM=no-such-platform", std::string("LC_ALL=") + locale, "LANG="},
                          scratch_.string());
    }

    std::filesystem::path scratch_;
};

TEST_F(CommandLineTest, helpAndVersionAnswerOnStandardOutputWithoutAWindow) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* locale;
        std::string firstLine;
    };
    const Case cases[] = {
        {"help", {"--help"}, "C.UTF-8", "Utilisation : tribulo [OPTION]..."},
        {"short help", {"-h"}, "fr_FR.UTF-8", "Utilisation : tribulo [OPTION]..."},
        {"help wins over other options", {"--serie", "J3B3KC", "--help"}, "C.UTF-8",
         "Utilisation : tribulo [OPTION]..."},
        {"help in English", {"--help"}, "en_GB.UTF-8", "Usage: tribulo [OPTION]..."},
        {"version", {"--version"}, "C.UTF-8", "tribulo " TRIBULO_VERSION},
        {"version in English", {"--version"}, "en_US.UTF-8", "tribulo " TRIBULO_VERSION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::Run run = Run(c.arguments, c.locale);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(FirstLine(run.out), c.firstLine);
        EXPECT_EQ(run.err, "");
    }
    // The help lists every option and every kind's word.
    const std::string help = Run({"--help"}).out;
    for (const char* word : {"--types", "--serie", "--zoom", "--fiche", "--exercices", "--copies",
                             "--enseignant", "--version", "quelconque", "rectangle", "isocele-base",
                             "isocele-sommet"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

TEST_F(CommandLineTest, aWrongOptionOrValueIsOneLineOnStandardErrorAndStatus2) {
    const std::string all = CodeOf({KindSet::All(), 5});
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
        const char* locale = "C.UTF-8";
    };
    const Case cases[] = {
        {{"--bogus"}, "tribulo : option inconnue « --bogus ». Voir « tribulo --help »."},
        {{"-x"}, "tribulo : option inconnue « -x ». Voir « tribulo --help »."},
        {{"--serie"}, "tribulo : l'option --serie attend une valeur : un code de série de 6 ou 7 caractères."},
        {{"--types"},
         "tribulo : l'option --types attend une valeur : une liste de types séparés par des virgules "
         "(quelconque, rectangle, isocele-base, isocele-sommet, equilateral, nature)."},
        {{"--zoom"}, "tribulo : l'option --zoom attend une valeur : un nombre de 1 à 3."},
        {{"--fiche"}, "tribulo : l'option --fiche attend une valeur : le nom du fichier PDF à écrire."},
        {{"--copies"}, "tribulo : l'option --copies attend une valeur : un nombre de copies de 1 à 40."},
        {{"--serie", "J3B3K0"},
         "tribulo : --serie : « J3B3K0 » n'est pas un code de série ; un code a 6 ou 7 caractères "
         "pris parmi 23456789ABCDEFGHJKMNPQRSTUVWXYZ."},
        // One character changed: the check character refuses it.
        {{"--serie", "J3B4KC"},
         "tribulo : --serie : « J3B4KC » n'est pas un code de série ; un code a 6 ou 7 caractères "
         "pris parmi 23456789ABCDEFGHJKMNPQRSTUVWXYZ."},
        {{"--types", "rectangle,carré"},
         "tribulo : --types : « rectangle,carré » n'est pas un type ; types possibles, séparés par "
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
        {{"--exercices", "3"}, "tribulo : --exercices ne sert qu'avec --fiche."},
        {{"fiche.pdf"},
         "tribulo : argument inattendu « fiche.pdf » ; les options commencent par --. Voir « tribulo "
         "--help »."},
        {{"--zoom", "9"}, "tribulo: --zoom: '9' is not a number from 1 to 3 (1.5 for instance).",
         "en_US.UTF-8"},
        {{"--nope"}, "tribulo: unknown option '--nope'. See 'tribulo --help'.", "en_GB.UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const testing::Run run = Run(c.arguments, c.locale);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.line + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(std::filesystem::exists(scratch_ / "f.pdf"));
    }
}

TEST_F(CommandLineTest, aSheetThatCannotBeWrittenIsStatus1AndLeavesNothing) {
    const std::filesystem::path missing = scratch_ / "no-such-folder" / "fiche.pdf";
    const testing::Run run = Run({"--fiche", missing.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("tribulo : impossible d'écrire « " + missing.string() + " » : ", 0), 0u)
        << run.err;
    EXPECT_EQ(run.out, "");

    // A folder where the file should be: the write fails and the folder stays.
    const std::filesystem::path folder = scratch_ / "folder.pdf";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(Run({"--fiche", folder.string()}).status, 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Nothing else was left beside it, no temporary file.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(scratch_)) {
        if (e.path().filename() != "out" && e.path().filename() != "err") ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace tribulo
