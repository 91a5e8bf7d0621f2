// What the options that are right ask for: the action, the series, the
// counts and the zoom, read without starting anything.
#include <gtest/gtest.h>

#include "exercise/series.h"
#include "window/teacher/command_line.h"

namespace tribulo {
namespace {

using Action = CommandLine::Action;

// Puts a program name first, since ReadCommandLine takes the whole list with the options from the
// second entry on. The fresh number defaults to 1000, which is why every case below without a
// series code expects the seed 1000. The language is fixed to French, so the option words are the
// French ones.
CommandLine Read(QStringList arguments, std::uint64_t fresh = 1000) {
    arguments.prepend("tribulo");
    return ReadCommandLine(arguments, teacher::Language::French, fresh);
}

// Each case gives the arguments and what they must yield. Members left out take the defaults
// written in Case: zoom 1, the default counts, no file, no fitting and no projection. A case that
// must set a later member spells out the earlier ones, as in "1, 6, 1".
TEST(ReadCommandLine, rightOptionsSayWhatToOpenOrWrite) {
    // Two kinds and the seed 31; its code is what the cases pass to --serie.
    const Series isosceles{KindSet().With(Kind::IsoscelesBaseGiven).With(Kind::IsoscelesApexGiven), 31};
    const QString code = QString::fromStdString(CodeOf(isosceles));
    struct Case {
        const char* name;
        QStringList arguments;
        Action action;
        Series series;
        bool seriesGiven;
        double zoom = 1;
        int exercises = kDefaultExercises, copies = kDefaultCopies;
        QString file = {};
        bool zoomToFit = false, projection = false;
    };
    // Kind words are read with or without their accent and in any order. A code may be glued with
    // '=' and written in small letters. --types that repeat the code's own kinds still count as a
    // series given. "auto", and --projection without a zoom, set zoomToFit with zoom 1, while
    // --projection with --zoom=2 keeps 2 and fits nothing. A glued --fiche=-f.pdf lets the file's
    // name start with a dash.
    const Case cases[] = {
        {"nothing: the pupil's window on a fresh series of every kind", {}, Action::PupilWindow,
         {KindSet::All(), 1000}, false},
        {"a fresh series of the kinds asked", {"--types", "isocèle-base,isocele-sommet"},
         Action::PupilWindow, {isosceles.kinds, 1000}, false},
        {"a series given", {"--serie", code}, Action::PupilWindow, isosceles, true},
        {"a series given in small letters, the value glued", {"--serie=" + code.toLower()},
         Action::PupilWindow, isosceles, true},
        {"types that repeat the series' own", {"--types", "isocele-sommet,isocele-base", "--serie", code},
         Action::PupilWindow, isosceles, true},
        {"a zoom with a point", {"--zoom", "1.5"}, Action::PupilWindow, {KindSet::All(), 1000}, false, 1.5},
        {"a zoom with a comma, as French writes it", {"--zoom", "2,25"}, Action::PupilWindow,
         {KindSet::All(), 1000}, false, 2.25},
        {"the zoom's bounds are allowed", {"--zoom", "3"}, Action::PupilWindow, {KindSet::All(), 1000}, false, 3},
        {"a sheet with its defaults", {"--fiche", "f.pdf"}, Action::Sheet, {KindSet::All(), 1000}, false, 1,
         6, 1, "f.pdf"},
        {"a sheet at its limits", {"--fiche", "f.pdf", "--exercices", "20", "--copies", "40", "--serie", code},
         Action::Sheet, isosceles, true, 1, 20, 40, "f.pdf"},
        {"kinds with spaces after the commas", {"--types", "rectangle, isocele-base,  isocele-sommet"},
         Action::PupilWindow, {KindSet().With(Kind::RightOneAcuteGiven).With(Kind::IsoscelesBaseGiven)
                                   .With(Kind::IsoscelesApexGiven), 1000}, false},
        {"the zoom that fits the screen", {"--zoom", "auto"}, Action::PupilWindow, {KindSet::All(), 1000}, false, 1,
         6, 1, {}, true},
        {"the projection fits its zoom", {"--projection", "--serie", code}, Action::PupilWindow, isosceles, true, 1,
         6, 1, {}, true, true},
        {"the projection at a zoom given", {"--zoom=2", "--projection"}, Action::PupilWindow,
         {KindSet::All(), 1000}, false, 2, 6, 1, {}, false, true},
        {"a file whose name starts with a dash, glued", {"--fiche=-f.pdf"}, Action::Sheet, {KindSet::All(), 1000},
         false, 1, 6, 1, "-f.pdf"},
        {"the teacher's window with its presets", {"--enseignant", "--copies", "30", "--types", "rectangle"},
         Action::TeacherWindow, {KindSet().With(Kind::RightOneAcuteGiven), 1000}, false, 1, 6, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The zooms compared exactly below, 1.5, 2.25, 2 and 3, are all exact in binary, so a
        // comma read as a point compares equal.
        const CommandLine read = Read(c.arguments);
        EXPECT_EQ(read.action, c.action);
        EXPECT_EQ(read.series, c.series);
        EXPECT_EQ(read.seriesGiven, c.seriesGiven);
        EXPECT_EQ(read.zoom, c.zoom);
        EXPECT_EQ(read.exercises, c.exercises);
        EXPECT_EQ(read.copies, c.copies);
        EXPECT_EQ(read.sheetFile, c.file);
        EXPECT_EQ(read.zoomToFit, c.zoomToFit);
        EXPECT_EQ(read.projection, c.projection);
    }
}

// The sheet's choices, and the measures, which a series' code carries.
TEST(ReadCommandLine, theSheetsChoicesAndTheMeasuresReadTheirWords) {
    // Same kinds and seed, differing only in measures, so any difference the cases see comes from
    // the measures carried in the code.
    const Series any{KindSet::All(), 31};
    const Series easy{KindSet::All(), 31, Measures::Easy};
    std::string sixty;
    // Sixty characters, but 120 bytes in UTF-8, since "é" takes two; the case expects the title
    // back whole.
    for (int i = 0; i < 60; ++i) sixty += "é";
    struct Case {
        const char* name;
        QStringList arguments;
        Action action;
        SheetOptions options;
        Measures measures;
    };
    // Defaults are corrections at the end with an empty title. The correction word is read with
    // its capital and accent ("À-la-fin"), and --titre "" gives an empty title. The measure words
    // are read in either case ("Toutes", "faciles"). An easy code alone gives Easy measures, and a
    // --mesures that agrees with the code is accepted.
    const Case cases[] = {
        {"a sheet's defaults: the corrections at the end, no title, any measures", {"--fiche", "f.pdf"},
         Action::Sheet, {Corrections::AtEnd, ""}, Measures::Any},
        {"each correction after its copy, and a title",
         {"--fiche", "f.pdf", "--corrige", "apres-chaque-copie", "--titre", "Interrogation 5e B"}, Action::Sheet,
         {Corrections::AfterEachCopy, "Interrogation 5e B"}, Measures::Any},
        {"the words with their accents", {"--fiche", "f.pdf", "--corrige", "À-la-fin"}, Action::Sheet,
         {Corrections::AtEnd, ""}, Measures::Any},
        {"a title of sixty accented letters", {"--fiche", "f.pdf", "--titre", QString::fromStdString(sixty)},
         Action::Sheet, {Corrections::AtEnd, sixty}, Measures::Any},
        {"the teacher's window starts on the choices", {"--enseignant", "--corrige", "sans", "--titre", ""},
         Action::TeacherWindow, {Corrections::None, ""}, Measures::Any},
        {"a fresh series of easy measures", {"--mesures", "faciles"}, Action::PupilWindow, {}, Measures::Easy},
        {"a fresh series of any measures, said", {"--mesures", "Toutes"}, Action::PupilWindow, {}, Measures::Any},
        {"an easy series' code", {"--serie", QString::fromStdString(CodeOf(easy))}, Action::PupilWindow, {},
         Measures::Easy},
        {"an easy series' code and its measures",
         {"--serie", QString::fromStdString(CodeOf(easy)), "--mesures", "faciles"}, Action::PupilWindow, {},
         Measures::Easy},
        {"a series' code and its measures", {"--serie", QString::fromStdString(CodeOf(any)), "--mesures", "toutes"},
         Action::PupilWindow, {}, Measures::Any},
    };
    // Only the action, the sheet's options and the series' measures are checked here; the other
    // fields are the first test's.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine read = Read(c.arguments);
        EXPECT_EQ(read.action, c.action);
        EXPECT_EQ(read.sheetOptions, c.options);
        EXPECT_EQ(read.series.measures, c.measures);
    }
}

// The fresh number decides the series: the same number gives the same series twice, and 1 and 2
// give different ones.
TEST(ReadCommandLine, aFreshSeriesComesFromTheNumberGiven) {
    EXPECT_NE(Read({}, 1).series, Read({}, 2).series);
    EXPECT_EQ(Read({}, 7).series, Read({}, 7).series);
}

}  // namespace
}  // namespace tribulo
