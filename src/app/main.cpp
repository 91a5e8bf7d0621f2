#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <string>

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

// The arguments as the user typed them, in the locale's encoding.
QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    if (arguments.isEmpty()) arguments.append(QStringLiteral("tribulo"));
    return arguments;
}

// Writes the sheet with no window and no display: Qt draws offscreen. Its
// notes about the desktop (no runtime folder, say) are no business of a
// sheet's, whose standard error has one line, and only on failure.
int WriteSheet(const CommandLine& c, const tribulo::teacher::CommandLineTexts& texts, char* program) {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    int qtArgc = 3;
    char platform[] = "-platform", offscreen[] = "offscreen";
    char* qtArgv[] = {program, platform, offscreen, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    tribulo::InstallFontSubstitution();
    const tribulo::Sheet sheet = tribulo::SheetOf(c.series, c.exercises, c.copies, c.sheetOptions);
    const std::string file = c.sheetFile.toStdString();
    if (const auto error = tribulo::WriteSheetPdf(c.sheetFile, sheet)) {
        std::fprintf(stderr, "%s\n", tribulo::Fill(texts.cannotWrite, {{"file", file}, {"reason", *error}}).c_str());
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
    const tribulo::teacher::Language language = tribulo::CommandLineLanguage();
    const CommandLine c =
        tribulo::ReadCommandLine(Arguments(argc, argv), language, tribulo::ClockRandom::ClockSeed());
    const tribulo::teacher::CommandLineTexts& texts = tribulo::teacher::CommandLineTextsIn(language);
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
            return WriteSheet(c, texts, program);
        case CommandLine::Action::PupilWindow:
        case CommandLine::Action::TeacherWindow:
            break;
    }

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
