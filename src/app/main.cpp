#include <QApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <unistd.h>

#include "exercise/clock_random.h"
#include "exercise/series.h"
#include "sheet/class_bilans.h"
#include "texts/bilans.h"
#include "texts/teacher.h"
#include "window/application.h"
#include "window/teacher/command_line.h"
#include "window/teacher/pdf_date.h"
#include "window/main_window.h"
#include "window/teacher/sheet_painter.h"
#include "window/teacher/teacher_window.h"

namespace {

using tribulo::CommandLine;

// The arguments as the user typed them, every byte kept.
QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(tribulo::ArgumentText(argv[i]));
    if (arguments.isEmpty()) arguments.append(QStringLiteral("tribulo"));
    return arguments;
}

// Out of memory on the command line or while writing a sheet: no
// half-written file left behind, one line, status 1, and no unwinding through
// Qt, which may need memory. The line is worded beforehand.
std::string outOfMemoryLine;

[[noreturn]] void OutOfMemory() {
    tribulo::DiscardUnfinishedFile();
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, outOfMemoryLine.data(), outOfMemoryLine.size());
    std::_Exit(1);
}

// Qt reports a failed allocation by throwing std::bad_alloc, even through
// functions that may not throw; the end is the same.
[[noreturn]] void Terminate() {
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
            OutOfMemory();
        } catch (...) {
        }
    }
    tribulo::DiscardUnfinishedFile();
    std::abort();
}

// Writes to standard output and makes sure it got there: a full disk or a
// closed pipe is a failure to report, not a success.
bool WriteOut(const std::string& text, const tribulo::teacher::CommandLineTexts& texts) {
    errno = 0;
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return true;
    const int error = errno;
    std::fprintf(stderr, "%s\n", tribulo::Fill(texts.cannotWriteOutput, {{"reason", std::strerror(error)}}).c_str());
    return false;
}

// The line a written sheet ends with: one copy, or one page, said so.
std::string WrittenLine(const tribulo::teacher::CommandLineTexts& texts, const std::string& file,
                        std::size_t copies, int pages, const std::string& codes) {
    const std::string_view line = copies > 1 ? texts.written : pages > 1 ? texts.writtenOneCopy : texts.writtenOnePage;
    return tribulo::Fill(line, {{"file", tribulo::Echo(file)},
                                {"copies", std::to_string(copies)},
                                {"pages", std::to_string(pages)},
                                {"codes", codes}});
}

// Writes the sheet with no window and no display: Qt draws offscreen. Its
// notes about the desktop (no runtime folder, say) are no business of a
// sheet's, whose standard error has one line, and only on failure.
int WriteSheet(const CommandLine& c, tribulo::teacher::Language language, char* program) {
    const tribulo::teacher::CommandLineTexts& texts = tribulo::teacher::CommandLineTextsIn(language);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    int qtArgc = 3;
    char platform[] = "-platform", offscreen[] = "offscreen";
    char* qtArgv[] = {program, platform, offscreen, nullptr};
    const std::string file = tribulo::ArgumentBytes(c.sheetFile);
    const tribulo::teacher::SheetFileTexts& reasons = tribulo::teacher::SheetFileTextsIn(language);
    // A date the PDF cannot hold stops the sheet before any file is touched.
    const std::optional<std::string> date = tribulo::SheetDate();
    if (!date) {
        const std::string value = tribulo::Echo(std::getenv("SOURCE_DATE_EPOCH"));
        std::fprintf(stderr, "%s\n", tribulo::Fill(texts.badSourceDateEpoch, {{"value", value}}).c_str());
        return 1;
    }
    // Worded now, while there is memory to word it.
    outOfMemoryLine =
        tribulo::Fill(texts.cannotWrite, {{"file", tribulo::Echo(file)}, {"reason", reasons.outOfMemory}}) + "\n";
    // The sheet's date in UTC, whatever the machine's zone: the same sheet
    // is then the same bytes everywhere.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    QGuiApplication app(qtArgc, qtArgv);
    tribulo::InstallFontSubstitution();
    // The system's reason for a failed write, in the line's language.
    tribulo::InstallQtTranslations(language);
    const tribulo::Sheet sheet = tribulo::SheetOf(c.series, c.exercises, c.copies, c.sheetOptions);
    if (const auto fault = tribulo::WriteSheetPdf(file, sheet, *date)) {
        using Kind = tribulo::FileFault::Kind;
        const std::string reason = fault->kind == Kind::SymbolicLink     ? std::string(reasons.symbolicLink)
                                   : fault->kind == Kind::NotRegularFile ? std::string(reasons.notRegularFile)
                                   : fault->error != 0                   ? qt_error_string(fault->error).toStdString()
                                                                         : fault->words;
        const std::string_view line = fault->leftBehind.empty() ? texts.cannotWrite : texts.cannotWriteLeftBehind;
        std::fprintf(stderr, "%s\n",
                     tribulo::Fill(line, {{"file", tribulo::Echo(file)},
                                          {"reason", reason},
                                          {"temporary", tribulo::Echo(fault->leftBehind)}})
                         .c_str());
        return 1;
    }
    std::string codes;
    for (const tribulo::SheetCopy& copy : sheet.copies) codes += (codes.empty() ? "" : " ") + copy.code;
    const std::string line = WrittenLine(texts, file, sheet.copies.size(), tribulo::SheetPageCount(sheet), codes);
    return WriteOut(line, texts) ? 0 : 1;
}

// A class's bilans, from a file or standard input, as a table on standard
// output: status 0 when a line at least was read, 1 when none (or the file
// cannot be read). Nothing is written anywhere else.
constexpr std::size_t kMaxBilansMiB = 16;

int WriteBilans(const CommandLine& c, tribulo::teacher::Language language) {
    const tribulo::teacher::CommandLineTexts& texts = tribulo::teacher::CommandLineTextsIn(language);
    const std::string file = tribulo::ArgumentBytes(c.bilansFile);
    const bool standardInput = file == "-";
    auto fail = [&](const std::string& reason) {
        std::fprintf(stderr, "%s\n",
                     tribulo::Fill(tribulo::bilans::kCannotRead, {{"file", tribulo::Echo(file)}, {"reason", reason}})
                         .c_str());
        return 1;
    };
    std::FILE* in = standardInput ? stdin : std::fopen(file.c_str(), "rb");
    if (!in) return fail(std::strerror(errno));
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        text.append(buffer, got);
        if (text.size() > kMaxBilansMiB << 20) {
            if (!standardInput) std::fclose(in);
            return fail(tribulo::Fill(tribulo::bilans::kTooBig, {{"mib", std::to_string(kMaxBilansMiB)}}));
        }
    }
    const int error = std::ferror(in) ? errno : 0;
    if (!standardInput) std::fclose(in);
    if (error != 0) return fail(std::strerror(error));
    const tribulo::ClassBilans bilans = tribulo::ReadClassBilans(text);
    std::string table;
    for (const std::string& line : tribulo::ClassBilansText(bilans)) table += line + "\n";
    if (!WriteOut(table, texts)) return 1;
    return bilans.pupils.empty() ? 1 : 0;
}

// The zoom the pupil's window opens at, said on standard error when the
// screen is too small for the one asked.
void Zoom(const CommandLine& c, tribulo::teacher::Language language, char* program) {
    if (!c.zoomToFit && c.zoom == 1) return;
    const tribulo::teacher::CommandLineTexts& texts = tribulo::teacher::CommandLineTextsIn(language);
    const tribulo::ZoomChoice choice = tribulo::ChooseZoom(c.zoom, c.zoomToFit, tribulo::MeasureScreen(program));
    if (choice.broughtDown) {
        // 1,5 in French, 1.5 in English.
        auto written = [language](double zoom) {
            std::string text = QString::number(zoom).toStdString();
            if (language == tribulo::teacher::Language::French) std::replace(text.begin(), text.end(), '.', ',');
            return text;
        };
        std::fprintf(stderr, "%s\n",
                     tribulo::Fill(texts.zoomBroughtDown, {{"asked", written(c.zoom)}, {"zoom", written(choice.zoom)}})
                         .c_str());
    }
    tribulo::SetZoom(choice.zoom);
}

}  // namespace

int main(int argc, char** argv) {
    // Reading the locale already takes memory: the French line until then.
    using tribulo::teacher::SheetFileTextsIn;
    outOfMemoryLine = std::string(SheetFileTextsIn(tribulo::teacher::Language::French).outOfMemoryLine) + "\n";
    std::set_new_handler(OutOfMemory);
    const std::terminate_handler usualTerminate = std::set_terminate(Terminate);
    // The system's reasons (strerror) in the locale's language, as Qt's
    // application would set it, before anything can fail.
    std::setlocale(LC_ALL, "");
    const tribulo::teacher::Language language = tribulo::CommandLineLanguage();
    outOfMemoryLine = std::string(SheetFileTextsIn(language).outOfMemoryLine) + "\n";
    const CommandLine c =
        tribulo::ReadCommandLine(Arguments(argc, argv), language, tribulo::ClockRandom::ClockSeed());
    const tribulo::teacher::CommandLineTexts& texts = tribulo::teacher::CommandLineTextsIn(language);
    char defaultName[] = "tribulo";
    char* program = argc > 0 ? argv[0] : defaultName;

    switch (c.action) {
        case CommandLine::Action::Help:
        case CommandLine::Action::Version:
            return WriteOut(c.text, texts) ? 0 : 1;
        case CommandLine::Action::Error:
            std::fprintf(stderr, "%s\n", c.text.c_str());
            return c.status;
        case CommandLine::Action::Sheet:
            return WriteSheet(c, language, program);
        case CommandLine::Action::Bilans:
            return WriteBilans(c, language);
        case CommandLine::Action::PupilWindow:
        case CommandLine::Action::TeacherWindow:
            break;
    }

    // A window's own failures are its own business.
    std::set_new_handler(nullptr);
    std::set_terminate(usualTerminate);

    // Qt is given the program's name only: the options are ours.
    if (c.action == CommandLine::Action::PupilWindow) Zoom(c, language, program);
    int qtArgc = 1;
    char* qtArgv[] = {program, nullptr};
    QApplication app(qtArgc, qtArgv);
    tribulo::InstallFontSubstitution();
    tribulo::InstallQtTranslations(language);

    if (c.action == CommandLine::Action::TeacherWindow) {
        tribulo::TeacherWindow teacher(c.series, c.exercises, c.copies, c.sheetOptions);
        teacher.show();
        app.exec();
        return 0;
    }

    tribulo::PortableRandom random = tribulo::RandomOf(c.series);
    tribulo::MainWindow window(random);
    // Its code shows at the start only where the window was opened on one.
    window.SetSeries(c.series, c.seriesGiven || c.projection);
    if (c.projection) window.EnableProjection();
    window.show();
    app.exec();
    return 0;
}
