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
    std::string Text(const std::string& pdf) { return Tool("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}); }
    std::string PageText(const std::string& pdf, int page) {
        const std::string n = std::to_string(page);
        return Tool("pdftotext", {"-layout", "-enc", "UTF-8", "-f", n, "-l", n, pdf, "-"});
    }
    int Pages(const std::string& pdf) {
        const std::string info = Tool("pdfinfo", {pdf});
        const std::size_t at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
    }

    std::filesystem::path scratch_;
};

// Finds each text after the one before it: a text not found there is
// missing or out of place.
class InOrder {
public:
    explicit InOrder(std::string text) : text_(Squeezed(text)) {}
    void Next(const std::string& line) {
        const std::size_t found = text_.find(Squeezed(line), at_);
        EXPECT_NE(found, std::string::npos) << "missing after position " << at_ << ": " << line;
        if (found != std::string::npos) at_ = found + 1;
    }

private:
    std::string text_;
    std::size_t at_ = 0;
};

// The lines a pupil writes on, the justification's under the row that
// needs it.
std::vector<std::string> WriteLabels(const Exercise& e) {
    const Correction c = CorrectionOf(e);
    std::vector<std::string> labels = {"Propriété :", "Égalité :", "Mesures :"};
    if (c.justifySubstitution) labels.push_back("Justification :");
    labels.push_back("Calcul :");
    if (c.justifyCalculation) labels.push_back("Justification :");
    labels.push_back("Conclusion :");
    return labels;
}

void ExpectPupilPages(InOrder& order, const SheetCopy& copy) {
    order.Next("Série " + copy.code);
    order.Next("Nom : ____________________");
    for (std::size_t i = 0; i < copy.exercises.size(); ++i) {
        order.Next("Exercice " + std::to_string(i + 1));
        for (const Line& l : StatementLines(copy.exercises[i])) order.Next(PlainText(l));
        for (const std::string& label : WriteLabels(copy.exercises[i])) order.Next(label);
    }
}

void ExpectCorrections(InOrder& order, const SheetCopy& copy) {
    for (std::size_t i = 0; i < copy.exercises.size(); ++i) {
        const Exercise& e = copy.exercises[i];
        order.Next("Exercice " + std::to_string(i + 1) + " : " + PlainText(StatementInOneLine(e)));
        for (const CorrectionLine& l : CorrectionLines(e, CorrectionOf(e))) order.Next(PlainText(l.line));
    }
}

// Every correction row printed is accepted, played through the reasoning.
void ExpectEveryRowAccepted(const Sheet& sheet) {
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

// By default: every pupil's pages, each copy from a recto, then the answer
// key with the list of codes and every copy's corrections.
TEST_F(SheetPdfTest, thePupilsPagesComeFirstEachOnARectoThenTheAnswerKey) {
    std::filesystem::create_directories(scratch_ / "tool");
    const Series first{KindSet::All(), 424242};
    const std::string pdf = (scratch_ / "fiche.pdf").string();
    const testing::Run run = Tribulo({"--fiche", pdf, "--serie", CodeOf(first), "--exercices", "5", "--copies",
                                      "3", "--titre", "Interrogation 5e B"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    const Sheet sheet = SheetOf(first, 5, 3);
    const std::vector<SheetPage> pages = PagesOf(sheet);
    // Per copy two pages of three exercises; the key after them.
    ASSERT_EQ(Pages(pdf), static_cast<int>(pages.size()));
    ASSERT_GE(pages.size(), 7u);
    for (std::size_t c = 0; c < sheet.copies.size(); ++c) {
        // Copy c starts on page 2c + 1, a recto, with its header.
        const std::string page = PageText(pdf, static_cast<int>(2 * c + 1));
        EXPECT_EQ(page.rfind("Interrogation 5e B", 0), 0u) << page.substr(0, 80);
        InOrder order(page);
        order.Next("Série " + sheet.copies[c].code);
        order.Next("Exercice 1");
        order.Next("Série " + sheet.copies[c].code + " – page 1");
        EXPECT_NE(PageText(pdf, static_cast<int>(2 * c + 2)).find("Série " + sheet.copies[c].code + " – page 2"),
                  std::string::npos);
    }
    EXPECT_EQ(PageText(pdf, 7).rfind("Corrigé – Interrogation 5e B", 0), 0u);

    InOrder order(Text(pdf));
    for (const SheetCopy& copy : sheet.copies) {
        SCOPED_TRACE(copy.code);
        ExpectPupilPages(order, copy);
    }
    order.Next("Corrigé – Interrogation 5e B");
    order.Next("Les copies et leurs séries :");
    for (std::size_t c = 0; c < sheet.copies.size(); ++c) {
        order.Next("Copie " + std::to_string(c + 1) + " : " + sheet.copies[c].code);
    }
    for (std::size_t c = 0; c < sheet.copies.size(); ++c) {
        SCOPED_TRACE(sheet.copies[c].code);
        order.Next("Copie " + std::to_string(c + 1) + " – série " + sheet.copies[c].code);
        order.Next("tribulo --serie " + sheet.copies[c].code);
        ExpectCorrections(order, sheet.copies[c]);
    }
    ExpectEveryRowAccepted(sheet);
}

TEST_F(SheetPdfTest, eachCopyHasItsExercisesThenItsWholeCorrection) {
    std::filesystem::create_directories(scratch_ / "tool");
    const Series first{KindSet::All(), 424242};
    const std::string pdf = (scratch_ / "fiche.pdf").string();
    const testing::Run run = Tribulo({"--fiche", pdf, "--serie", CodeOf(first), "--exercices", "5", "--copies",
                                      "3", "--corrige", "apres-chaque-copie"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    const Sheet sheet = SheetOf(first, 5, 3, {Corrections::AfterEachCopy, ""});
    // Per copy: three exercises a page (2 pages), then the correction, four a page (2 pages).
    EXPECT_EQ(Pages(pdf), 12);
    InOrder order(Text(pdf));
    for (const SheetCopy& copy : sheet.copies) {
        SCOPED_TRACE(copy.code);
        ExpectPupilPages(order, copy);
        order.Next("Correction – série " + copy.code);
        order.Next("tribulo --serie " + copy.code);
        ExpectCorrections(order, copy);
    }
    // The correction of copy 1 starts on a recto, page 3.
    EXPECT_EQ(PageText(pdf, 3).rfind("Correction – série " + sheet.copies[0].code, 0), 0u);
    ExpectEveryRowAccepted(sheet);
}

TEST_F(SheetPdfTest, withoutCorrectionOnlyThePupilsPagesArePrinted) {
    std::filesystem::create_directories(scratch_ / "tool");
    const std::string pdf = (scratch_ / "sans.pdf").string();
    const testing::Run run = Tribulo({"--fiche", pdf, "--exercices", "3", "--copies", "2", "--corrige", "sans"});
    ASSERT_EQ(run.status, 0) << run.err;
    // One page a copy, a blank back between the two, none after.
    EXPECT_EQ(Pages(pdf), 3);
    EXPECT_EQ(Squeezed(PageText(pdf, 2)), "");
    const std::string text = Text(pdf);
    EXPECT_EQ(text.find("Corrigé"), std::string::npos);
    EXPECT_EQ(text.find("Correction"), std::string::npos);
    EXPECT_EQ(text.find("Propriété : Dans"), std::string::npos);
}

// Easy measures: codes that keep them, figures drawn true, no angle under
// 15°; and on paper no space before a degree sign, real minus and times.
TEST_F(SheetPdfTest, easyMeasuresPrintTheirCodesAndTrueFigures) {
    std::filesystem::create_directories(scratch_ / "tool");
    const std::string pdf = (scratch_ / "faciles.pdf").string();
    const Series first{KindSet::All(), 1717, Measures::Easy};
    const testing::Run run =
        Tribulo({"--fiche", pdf, "--serie", CodeOf(first), "--exercices", "12", "--copies", "4"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Sheet sheet = SheetOf(first, 12, 4);
    std::string codes;
    for (const SheetCopy& copy : sheet.copies) {
        EXPECT_EQ(copy.code.size(), kLongCodeLength);
        EXPECT_EQ(SeriesOfCode(copy.code), (Series{KindSet::All(), copy.series.number, Measures::Easy}));
        codes += (codes.empty() ? "" : " ") + copy.code;
        for (const Exercise& e : copy.exercises) EXPECT_TRUE(HasEasyMeasures(e)) << copy.code;
    }
    EXPECT_NE(run.out.find(codes), std::string::npos) << run.out;
    const std::string text = Text(pdf);
    EXPECT_EQ(text.find("main levée"), std::string::npos);
    EXPECT_EQ(text.find(" °"), std::string::npos);
    EXPECT_NE(text.find("180°−"), std::string::npos);
    ExpectEveryRowAccepted(sheet);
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

// A copy with questions of nature: its header says where the nature goes,
// each such exercise has its line under the conclusion, and the teacher's
// title heads each copy's correction as it heads the copy. A copy without
// them keeps the header it had.
TEST_F(SheetPdfTest, aQuestionOfNatureHasItsLineAndTheTitleHeadsEveryHeader) {
    std::filesystem::create_directories(scratch_ / "tool");
    struct Case {
        KindSet kinds;
        std::string instruction;
    };
    const Case cases[] = {
        {KindSet().With(Kind::Nature).With(Kind::TwoAnglesGiven),
         "Écrivez la propriété, l'égalité, les mesures, le calcul, la conclusion et la nature du triangle, et la "
         "justification là où une ligne l'attend."},
        {KindSet::All(),
         "Pour chaque exercice, écrivez la propriété, l'égalité, les mesures, le calcul et la conclusion, et la "
         "justification là où une ligne l'attend."},
    };
    const std::string title = "Contrôle 5e B";
    for (const Case& c : cases) {
        const Series first{c.kinds, 8080};
        SCOPED_TRACE(CodeOf(first));
        const std::string pdf = (scratch_ / "titled.pdf").string();
        const testing::Run run = Tribulo({"--fiche", pdf, "--serie", CodeOf(first), "--exercices", "5", "--copies",
                                          "2", "--corrige", "apres-chaque-copie", "--titre", title});
        ASSERT_EQ(run.status, 0) << run.err;
        const Sheet sheet = SheetOf(first, 5, 2, {Corrections::AfterEachCopy, title});
        InOrder order(Text(pdf));
        int natures = 0;
        for (const SheetCopy& copy : sheet.copies) {
            order.Next(title);
            order.Next(c.instruction);
            for (std::size_t i = 0; i < copy.exercises.size(); ++i) {
                const Exercise& e = copy.exercises[i];
                order.Next("Exercice " + std::to_string(i + 1));
                order.Next("Conclusion :");
                if (e.kind == Kind::Nature) {
                    order.Next("Nature :");
                    ++natures;
                }
            }
            order.Next("Correction – série " + copy.code);
            order.Next(title);
            ExpectCorrections(order, copy);
        }
        EXPECT_EQ(natures > 0, c.kinds.Has(Kind::Nature));
        // Pages 1 and 2 are the first copy's, page 3 its correction's first.
        EXPECT_NE(Squeezed(PageText(pdf, 3)).find(title), std::string::npos);
        EXPECT_EQ(Text(pdf).find("Nature :") != std::string::npos, c.kinds.Has(Kind::Nature));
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
