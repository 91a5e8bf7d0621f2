#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exercise/series.h"
#include "reasoning/jouer.h"
#include "sheet/correction.h"
#include "sheet/sheet.h"
#include "support/memory_screen.h"
#include "support/run_program.h"
#include "support/scripted_random.h"
#include "support/solution.h"

namespace tribulo {
namespace {

using testing::RunProgram;

// Runs of spaces and line breaks as one space: pdftotext places words, not
// the spaces between them.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\f' || c == '\t';
        if (space && (out.empty() || out.back() == ' ')) continue;
        out += space ? ' ' : c;
    }
    return out;
}

// A sheet written by the real program with no display at all (Qt's
// platform is one that does not exist), read back with poppler's tools.
class SheetPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = std::filesystem::temp_directory_path() /
                   ("tribulo-sheet-" + std::to_string(::getpid()));
        std::filesystem::create_directories(scratch_);
    }
    void TearDown() override { std::filesystem::remove_all(scratch_); }

    testing::Run Tribulo(const std::vector<std::string>& arguments) {
        return RunProgram(TRIBULO_PROGRAM, arguments, {"QT_QPA_PLATFORM=no-such-platform", "LC_ALL=C.UTF-8"},
                          scratch_.string());
    }
    std::string Tool(const std::string& tool, const std::vector<std::string>& arguments) {
        const testing::Run run = RunProgram(tool, arguments, {}, (scratch_ / "tool").string());
        EXPECT_EQ(run.status, 0) << tool << ": " << run.err;
        return run.out;
    }
    int Pages(const std::string& pdf) {
        const std::string info = Tool("pdfinfo", {pdf});
        const std::size_t at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
    }

    std::filesystem::path scratch_;
};

TEST_F(SheetPdfTest, eachCopyHasItsExercisesThenItsWholeCorrection) {
    std::filesystem::create_directories(scratch_ / "tool");
    const Series first{KindSet::All(), 424242};
    const std::string pdf = (scratch_ / "fiche.pdf").string();
    const testing::Run run =
        Tribulo({"--fiche", pdf, "--serie", CodeOf(first), "--exercices", "5", "--copies", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    const Sheet sheet = SheetOf(first, 5, 3);
    // Per copy: two exercises a page (3 pages), then the correction, four a page (2 pages).
    EXPECT_EQ(Pages(pdf), 15);

    const std::string text = Squeezed(Tool("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}));
    std::size_t at = 0;
    // Everything in the order of the sheet: a line not found after the one
    // before it is missing or out of place.
    auto expectNext = [&](const std::string& line) {
        const std::size_t found = text.find(Squeezed(line), at);
        EXPECT_NE(found, std::string::npos) << "missing after position " << at << ": " << line;
        if (found != std::string::npos) at = found + 1;
    };
    for (const SheetCopy& copy : sheet.copies) {
        SCOPED_TRACE(copy.code);
        expectNext("Série " + copy.code);
        expectNext("Nom : ____________________");
        for (std::size_t i = 0; i < copy.exercises.size(); ++i) {
            expectNext("Exercice " + std::to_string(i + 1));
            for (const Line& l : StatementLines(copy.exercises[i])) expectNext(PlainText(l));
            expectNext("Conclusion :");
        }
        expectNext("Correction – série " + copy.code);
        expectNext("tribulo --serie " + copy.code);
        for (std::size_t i = 0; i < copy.exercises.size(); ++i) {
            const Exercise& e = copy.exercises[i];
            expectNext("Exercice " + std::to_string(i + 1) + " : ");
            for (const CorrectionLine& l : CorrectionLines(e, CorrectionOf(e))) expectNext(PlainText(l.line));
        }
    }

    // And every correction row printed is accepted, played through the reasoning.
    for (const SheetCopy& copy : sheet.copies) {
        for (const Exercise& e : copy.exercises) {
            testing::MemoryScreen screen;
            testing::ScriptedRandom random;
            testing::ScriptExercise(random, e);
            Jouer jouer(screen, random);
            jouer.Button1Click();
            testing::PlayCorrection(CorrectionOf(e), screen, jouer);
            EXPECT_TRUE(jouer.Solved()) << copy.code << " " << e.triangleName;
        }
    }
}

// The teacher's kinds on paper: their statements, each correction row, the
// equilateral justification and the nature's answer in the nature row's words.
TEST_F(SheetPdfTest, theTeachersKindsPrintWithTheirCorrection) {
    std::filesystem::create_directories(scratch_ / "tool");
    const std::string pdf = (scratch_ / "nature.pdf").string();
    const Series first{KindSet().With(Kind::Equilateral).With(Kind::Nature), 4242};
    const std::string code = CodeOf(first);
    ASSERT_EQ(code.size(), kLongCodeLength);
    const testing::Run run = Tribulo({"--fiche", pdf, "--serie", code, "--exercices", "6"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = Squeezed(Tool("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}));
    EXPECT_NE(text.find("Série " + code), std::string::npos);
    const std::optional<Series> series = SeriesOfCode(code);
    std::size_t next = 0;
    auto expectNext = [&](const std::string& line) {
        const std::size_t found = text.find(Squeezed(line), next);
        EXPECT_NE(found, std::string::npos) << "missing after position " << next << ": " << line;
        if (found != std::string::npos) next = found + 1;
    };
    const std::vector<Exercise> exercises = ExercisesOf(*series, 6);
    for (const Exercise& e : exercises) {
        for (const Line& l : StatementLines(e)) expectNext(PlainText(l));
    }
    for (const Exercise& e : exercises) {
        for (const CorrectionLine& l : CorrectionLines(e, CorrectionOf(e))) expectNext(PlainText(l.line));
    }
}

TEST_F(SheetPdfTest, theKindsChosenAreTheOnlyOnesPrinted) {
    std::filesystem::create_directories(scratch_ / "tool");
    const std::string pdf = (scratch_ / "rectangle.pdf").string();
    const testing::Run run = Tribulo({"--fiche", pdf, "--types", "rectangle", "--exercices", "4"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Pages(pdf), 3);
    const std::string text = Tool("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    std::size_t right = 0;
    for (std::size_t at = text.find(" est "); at != std::string::npos; at = text.find(" est ", at + 1)) {
        if (text.compare(at, 15, " est rectangle ") == 0) ++right;
    }
    // Four statements and four correction headings, all of right triangles.
    EXPECT_EQ(right, 8u);
    EXPECT_EQ(text.find("isocèle en"), std::string::npos);
    EXPECT_EQ(text.find("est tel que"), std::string::npos);
}

}  // namespace
}  // namespace tribulo
