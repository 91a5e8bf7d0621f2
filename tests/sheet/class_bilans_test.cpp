// A class's bilans read back: the table, and a reason for each line not read.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "exercise/bilan.h"
#include "sheet/class_bilans.h"
#include "support/run_program.h"

namespace tribulo {
namespace {

// Every pupil's code carries this series tag; the line built from kClassTag + 1 is the one refused
// as another series.
constexpr std::uint32_t kClassTag = 321;

// Pupil i's session: counts, kinds and help that differ from pupil to pupil;
// one pupil in three needed the level-3 line on the measures, one in five on
// the calculation.
Bilan SessionOf(int i) {
    // Each field cycles with i so that pupils differ. Pupils 3, 6 … 30 get the level-3 line on the
    // measures, which makes 10, and pupils 5, 10 … 30 get it on the calculation, which makes 6.
    // Only the first four kinds are set here.
    Bilan b;
    b.solved = i % 9;
    b.solvedWithoutHint = b.solved / 2;
    b.seriesTag = kClassTag;
    for (std::size_t k = 0; k < 4; ++k) b.kinds[k] = static_cast<KindResult>((i + k) % 3);
    for (std::size_t s = 0; s < kBilanSteps; ++s) b.steps[s] = static_cast<Help>((i + s) % 4);
    b.steps[static_cast<std::size_t>(BilanStep::Measures)] = i % 3 == 0 ? Help::LastLine : Help::Hint;
    b.steps[static_cast<std::size_t>(BilanStep::Calculation)] = i % 5 == 0 ? Help::LastLine : Help::FirstTry;
    return b;
}

// Changes only the third character, A to B or anything else to A, so the code fails its check. The
// line stays shaped like a name followed by a code.
std::string Mistyped(std::string code) {
    code[2] = code[2] == 'A' ? 'B' : 'A';
    return code;
}

// The class's text, one line each, with the reasons the reader must give, in line order.
struct Class {
    std::string text;
    std::vector<std::string> reasons;
};

// 30 pupils, with every kind of bad line among them.
Class ClassOfThirty() {
    Class c;
    int line = 0;
    // Counts every line added, bad ones included, so "ligne N" uses the 1-based line number that
    // ReadClassBilans is expected to report.
    auto add = [&](const std::string& text, const std::string& reason = {}) {
        c.text += text + "\n";
        ++line;
        if (!reason.empty()) c.reasons.push_back("ligne " + std::to_string(line) + " : " + reason);
    };
    // Indexed by pupil number from 1 to 30, with index 0 unused. It records the line each pupil
    // landed on, so a duplicate's reason can name the earlier line after bad lines have shifted
    // the count.
    std::vector<int> pupilLine(31, 0);
    auto at = [&](int pupil) { return std::to_string(pupilLine[static_cast<std::size_t>(pupil)]); };
    Bilan other = SessionOf(4);
    other.seriesTag = kClassTag + 1;
    for (int i = 1; i <= 30; ++i) {
        // Names with accents, numbers, two words; a code copied with a space
        // for its hyphen, or in small letters.
        const std::string name = i % 4 == 0 ? std::to_string(i) : "Élève n° " + std::to_string(i);
        std::string code = BilanCode(SessionOf(i));
        // Pupil 5's hyphen becomes a space and pupil 6 is in small letters; both must still be
        // read as their own bilan.
        if (i == 5) code[kBilanFirstGroup] = ' ';
        if (i == 6) {
            for (char& ch : code) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        add(name + " " + code);
        pupilLine[static_cast<std::size_t>(i)] = line;
        // Bad lines are slipped in after given pupils, each with the reason expected for it.
        if (i == 3) add("Zoé " + Mistyped(BilanCode(SessionOf(40))), "code mal recopié");
        if (i == 8) add("", "ligne vide");
        // Pupil 9's line repeated word for word.
        if (i == 10) add("Élève n° 9 " + BilanCode(SessionOf(9)), "la même que la ligne " + at(9));
        // Pupil 11's name with another code, refused because that pupil was already read.
        if (i == 12) add("Élève n° 11 " + BilanCode(SessionOf(3)), "élève déjà lu à la ligne " + at(11));
        if (i == 15) add("Paul " + BilanCode(other), "code d'une autre série que les autres");
        if (i == 17) add("bonjour madame", "pas de code de bilan à la fin");
        // A single line of 1 << 20 characters, far longer than a name and a code.
        if (i == 20) add(std::string(1 << 20, 'Z'), "trop longue pour un nom et un code");
        if (i == 22) add(BilanCode(SessionOf(50)), "il manque le nom ou le numéro de l'élève avant le code");
        // A byte that is not valid UTF-8 in the name.
        if (i == 24) add("L\xe9o " + BilanCode(SessionOf(51)), "caractères illisibles");
        // A U+202E direction override before the name.
        if (i == 26) add("\xe2\x80\xae" "Ana " + BilanCode(SessionOf(52)), "caractères illisibles");
    }
    return c;
}

// Exactly the 30 pupils come back, in order, each with its own bilan, and every refusal reason
// matches in order.
TEST(ClassBilans, readsEachPupilAndGivesEachBadLineItsReason) {
    const Class c = ClassOfThirty();
    const ClassBilans read = ReadClassBilans(c.text);
    ASSERT_EQ(read.pupils.size(), 30u);
    for (int i = 1; i <= 30; ++i) {
        const PupilBilan& p = read.pupils[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(p.pupil, i % 4 == 0 ? std::to_string(i) : "Élève n° " + std::to_string(i));
        EXPECT_EQ(p.bilan, SessionOf(i)) << p.pupil;
    }
    EXPECT_EQ(read.refused, c.reasons);
    // Pupils 3, 6 ... 30 at the measures, 5, 10 ... 30 at the calculation.
    EXPECT_EQ(read.lastLine[static_cast<std::size_t>(BilanStep::Measures)], 10);
    EXPECT_EQ(read.lastLine[static_cast<std::size_t>(BilanStep::Calculation)], 6);
    // The measures are named as the step that held the class back; 10 pupils needed the level-3
    // line there against 6 on the calculation.
    EXPECT_EQ(read.heldBack, BilanStep::Measures);

    const std::vector<std::string> text = ClassBilansText(read);
    std::string all;
    for (const std::string& line : text) all += line + "\n";
    EXPECT_NE(all.find("30 élèves lus."), std::string::npos) << all;
    EXPECT_NE(all.find("L'étape qui a le plus retenu la classe : la ligne des mesures (10 élèves sur 30 ont eu "
                       "besoin de la ligne du niveau 3)."),
              std::string::npos)
        << all;
    // Each reason has to appear as a whole line of its own in the printed text.
    for (const std::string& reason : c.reasons) EXPECT_NE(all.find("\n" + reason + "\n"), std::string::npos) << reason;
    // The table's rows: a pupil's counts, kinds and help in words, then the class's row.
    const auto row = std::find_if(text.begin(), text.end(), [](const std::string& l) { return l.starts_with("Élève n° 3 "); });
    ASSERT_NE(row, text.end());
    EXPECT_NE(row->find("(2) 3 "), std::string::npos) << *row;
    // Pupil 3 needed the level-3 line on the measures, shown in the table with a block mark.
    EXPECT_NE(row->find("█ indice 3"), std::string::npos) << *row;
    const auto classRow = std::find_if(text.begin(), text.end(), [](const std::string& l) { return l.starts_with("Indice 3 "); });
    ASSERT_NE(classRow, text.end());
    // The class row for "Indice 3" carries the 10 pupils of the measures.
    EXPECT_NE(classRow->find(" 10 "), std::string::npos) << *classRow;
    // Nothing of the megabyte is copied.
    EXPECT_LT(all.size(), 20000u);
}

TEST(ClassBilans, aClassWithNothingToReadSaysSoAndAClassWithNoLevel3LineToo) {
    // Two empty lines and one with no code: no pupil is read, and each line gets its reason.
    const ClassBilans none = ReadClassBilans("\n\nbonjour\n");
    EXPECT_TRUE(none.pupils.empty());
    EXPECT_EQ(none.refused, (std::vector<std::string>{"ligne 1 : ligne vide", "ligne 2 : ligne vide",
                                                      "ligne 3 : pas de code de bilan à la fin"}));
    EXPECT_EQ(ClassBilansText(none)[1], "Aucun élève lu.");

    Bilan calm = SessionOf(1);
    calm.steps.fill(Help::FirstTry);
    // A name that is only a number. With every step at FirstTry, no step is held back, and the
    // count line uses the singular.
    const ClassBilans one = ReadClassBilans("7 " + BilanCode(calm));
    ASSERT_EQ(one.pupils.size(), 1u);
    EXPECT_FALSE(one.heldBack);
    const std::vector<std::string> text = ClassBilansText(one);
    EXPECT_NE(std::find(text.begin(), text.end(), "Aucune étape n'a demandé la ligne du niveau 3."), text.end());
    EXPECT_NE(std::find(text.begin(), text.end(), "1 élève lu."), text.end());
}

// The real program: a file or standard input, the table on standard output,
// status 0 when a line at least was read, 1 when none, 2 for a usage error.
TEST(ClassBilansCommand, printsTheTableFromAFileOrStandardInput) {
    const std::string dir = ::testing::TempDir() + "/class_bilans";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/bilans.txt";
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        const std::string text = ClassOfThirty().text;
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    // The program's standard output must equal the library's text exactly, one newline after each
    // line, with status 0 and nothing on standard error.
    const testing::Run fromFile = testing::RunProgram(TRIBULO_PROGRAM, {"--bilans", file}, {}, dir);
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.err, "");
    std::string expected;
    for (const std::string& line : ClassBilansText(ReadClassBilans(ClassOfThirty().text))) expected += line + "\n";
    EXPECT_EQ(fromFile.out, expected);

    const std::string out = dir + "/stdin.out";
    // "-" means standard input, so the shell supplies the redirections, and WEXITSTATUS takes the
    // exit status from what std::system returns.
    const int raw = std::system(("'" TRIBULO_PROGRAM "' --bilans - <" + testing::Quoted(file) + " >" +
                                 testing::Quoted(out) + " 2>/dev/null").c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    EXPECT_EQ(testing::ReadFile(out), expected);

    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string firstLine;  // of standard error
    };
    const std::string empty = dir + "/empty.txt";
    std::fclose(std::fopen(empty.c_str(), "wb"));
    const Case cases[] = {
        {{"--bilans", empty}, 1, ""},
        {{"--bilans", dir + "/absent.txt"}, 1, "tribulo : impossible de lire « " + dir + "/absent.txt » : "},
        {{"--bilans"}, 2, "tribulo : l'option --bilans attend une valeur : le fichier des bilans à lire (- : l'entrée standard)."},
        {{"--bilans", file, "--fiche", "a.pdf"}, 2, "tribulo : --bilans ne sert pas avec --fiche."},
        {{"--bilans", file, "--types", "rectangle"}, 2, "tribulo : --types ne sert pas avec --bilans."},
        {{"--bilans", file, "--bilans", file}, 2, "tribulo : l'option --bilans est donnée deux fois ; donnez-la une seule fois."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " " + std::to_string(c.arguments.size()));
        const testing::Run run = testing::RunProgram(TRIBULO_PROGRAM, c.arguments, {"LANG=fr_FR.UTF-8"}, dir);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(testing::FirstLine(run.err).starts_with(c.firstLine)) << run.err;
        // A usage error writes nothing on standard output.
        if (c.status == 2) {
            EXPECT_EQ(run.out, "");
        }
    }
    const testing::Run none = testing::RunProgram(TRIBULO_PROGRAM, {"--bilans", empty}, {}, dir);
    // An empty file still prints the heading and "Aucun élève lu.", even though its status is 1.
    EXPECT_EQ(none.out, "Bilans de la classe\nAucun élève lu.\n");
}

}  // namespace
}  // namespace tribulo
