#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <new>
#include <string>
#include <unistd.h>

#include "exercise/clock_random.h"
#include "exercise/series.h"
#include "texts/teacher.h"
#include "window/application.h"
#include "window/teacher/command_line.h"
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
    // Worded now, while there is memory to word it.
    outOfMemoryLine = tribulo::Fill(texts.cannotWrite, {{"file", file}, {"reason", reasons.outOfMemory}}) + "\n";
    // The sheet's date in UTC, whatever the machine's zone: the same sheet
    // is then the same bytes everywhere.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    QGuiApplication app(qtArgc, qtArgv);
    tribulo::InstallFontSubstitution();
    const tribulo::Sheet sheet = tribulo::SheetOf(c.series, c.exercises, c.copies, c.sheetOptions);
    if (const auto fault = tribulo::WriteSheetPdf(file, sheet)) {
        using Kind = tribulo::FileFault::Kind;
        const std::string reason = fault->kind == Kind::SymbolicLink     ? std::string(reasons.symbolicLink)
                                   : fault->kind == Kind::NotRegularFile ? std::string(reasons.notRegularFile)
                                   : fault->error != 0                   ? std::strerror(fault->error)
                                                                         : fault->words;
        std::fprintf(stderr, "%s\n", tribulo::Fill(texts.cannotWrite, {{"file", file}, {"reason", reason}}).c_str());
        return 1;
    }
    std::string codes;
    for (const tribulo::SheetCopy& copy : sheet.copies) codes += (codes.empty() ? "" : " ") + copy.code;
    std::fputs(tribulo::Fill(texts.written, {{"file", file},
                                             {"copies", std::to_string(sheet.copies.size())},
                                             {"pages", std::to_string(tribulo::SheetPageCount(sheet))},
                                             {"codes", codes}})
                   .c_str(),
               stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Reading the locale already takes memory: the French line until then.
    using tribulo::teacher::SheetFileTextsIn;
    outOfMemoryLine = std::string(SheetFileTextsIn(tribulo::teacher::Language::French).outOfMemoryLine) + "\n";
    std::set_new_handler(OutOfMemory);
    const std::terminate_handler usualTerminate = std::set_terminate(Terminate);
    const tribulo::teacher::Language language = tribulo::CommandLineLanguage();
    outOfMemoryLine = std::string(SheetFileTextsIn(language).outOfMemoryLine) + "\n";
    const CommandLine c =
        tribulo::ReadCommandLine(Arguments(argc, argv), language, tribulo::ClockRandom::ClockSeed());
    char defaultName[] = "tribulo";
    char* program = argc > 0 ? argv[0] : defaultName;

    switch (c.action) {
        case CommandLine::Action::Help:
        case CommandLine::Action::Version:
            std::fputs(c.text.c_str(), stdout);
            return 0;
        case CommandLine::Action::Error:
            std::fprintf(stderr, "%s\n", c.text.c_str());
            return c.status;
        case CommandLine::Action::Sheet:
            return WriteSheet(c, language, program);
        case CommandLine::Action::PupilWindow:
        case CommandLine::Action::TeacherWindow:
            break;
    }

    // A window's own failures are its own business.
    std::set_new_handler(nullptr);
    std::set_terminate(usualTerminate);

    // Qt is given the program's name only: the options are ours. A zoom
    // enlarges the whole window, figure and texts, as a screen's scale would.
    if (c.zoom != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(c.zoom));
    int qtArgc = 1;
    char* qtArgv[] = {program, nullptr};
    QApplication app(qtArgc, qtArgv);
    tribulo::InstallFontSubstitution();

    if (c.action == CommandLine::Action::TeacherWindow) {
        tribulo::TeacherWindow teacher(c.series, c.exercises, c.copies, c.sheetOptions);
        teacher.show();
        app.exec();
        return 0;
    }

    tribulo::PortableRandom random = tribulo::RandomOf(c.series);
    tribulo::MainWindow window(random);
    window.SetSeries(c.series);
    window.show();
    app.exec();
    return 0;
}
