#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <string_view>

#include "exercise/series.h"
#include "texts/teacher.h"
#include "sheet/sheet.h"

namespace tribulo {

// What the command line asks for. Help and version have their text, an
// error its one line and exit status; the rest what to open or write.
struct CommandLine {
    enum class Action { PupilWindow, TeacherWindow, Sheet, Bilans, Help, Version, Error };
    Action action = Action::PupilWindow;
    std::string text;  // the help, the version or the error line
    int status = 0;    // for Help, Version and Error

    Series series;          // given with --serie, or fresh
    bool seriesGiven = false;
    bool kindsGiven = false;  // --types, for the teacher's window
    double zoom = 1;
    // --zoom auto, or --projection without a zoom: the largest that fits.
    bool zoomToFit = false;
    // --projection: the pupil's window with the teacher's key that fills the
    // next row, to correct with the class.
    bool projection = false;
    QString sheetFile;
    QString bilansFile;  // --bilans: "-" is standard input
    int exercises = kDefaultExercises;
    int copies = kDefaultCopies;
    SheetOptions sheetOptions;  // --corrige and --titre
};

inline constexpr double kMinZoom = 1, kMaxZoom = 3;

// The language of the desktop's locale: English where it is English,
// French everywhere else.
teacher::Language CommandLineLanguage();

// Reads the arguments (the program's name first). A fresh series, when none
// is given, is numbered from freshNumber (the clock's, in the program).
CommandLine ReadCommandLine(const QStringList& arguments, teacher::Language language,
                            std::uint64_t freshNumber);

// An argument's bytes as text, and back, without loss: UTF-8 where it is
// valid, and each other byte as a lone surrogate (U+DC80 to U+DCFF), which
// valid UTF-8 never gives. A file name in any encoding thus goes through the
// parser and reaches the file system unchanged.
QString ArgumentText(const char* bytes);
std::string ArgumentBytes(const QString& text);
// A value as an error line shows it between its quotes: control and
// direction characters escaped (a newline as \n, an escape as \x1b), cut
// to kEchoLength characters with "…", so that the line stays one line.
inline constexpr std::size_t kEchoLength = 60;
std::string Echo(std::string_view value);

}  // namespace tribulo
