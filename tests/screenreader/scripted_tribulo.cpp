// The real program with one difference: its first exercises are known in
// advance, so that a screen reader session can be written as a script of
// keys and of what must be heard. Each argument is one exercise, in the
// order "Nouvelle consigne" draws them: LETTERS:KIND:MEASURE[:MEASURE2], for
// instance KLM:2:35 (KLM right-angled at L with LKM = 35°) or ABC:6:35:55
// (the nature of ABC, with BAC = 35° and ABC = 55°); the measures are those
// the generator draws for the kind, none for the equilateral one (ABC:5).
// Without arguments: DEF:3:40, DEF isosceles at F with EDF = 40°. Later draws
// come from a fixed seed. Kinds 5 and 6 are a teacher's: with one of them the
// window plays a series of all six kinds, as it does for a pupil whose
// teacher chose them.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "exercise/series.h"
#include "support/scripted_random.h"
#include "window/application.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
    int qtArgc = 1;
    // Named as the program, so that a screen reader sees the same application.
    char name[] = "tribulo";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    tribulo::InstallFontSubstitution();

    tribulo::testing::ScriptedRandom random;
    bool teachersKind = false;
    QStringList exercises;
    for (int i = 1; i < argc; ++i) exercises.append(QString::fromLocal8Bit(argv[i]));
    if (exercises.isEmpty()) exercises.append("DEF:3:40");
    for (const QString& exercise : exercises) {
        const QStringList parts = exercise.split(':');
        const QByteArray letters = parts.value(0).toLatin1();
        const int kind = parts.value(1).toInt();
        // The equilateral triangle has no measure to draw.
        const int fields = kind == static_cast<int>(tribulo::Kind::Equilateral) ? 2 : 3;
        if (parts.size() < fields || letters.size() != 3 || kind < 1 || kind > 6) {
            std::fprintf(stderr, "scripted_tribulo: %s is no LETTERS:KIND:MEASURE[:MEASURE2]\n",
                         qPrintable(exercise));
            return 2;
        }
        tribulo::testing::ScriptExercise(random, letters.constData(),
                                         static_cast<tribulo::Kind>(kind), parts.value(2).toInt(),
                                         parts.value(3).toInt());
        teachersKind = teachersKind || kind > 4;
    }
    tribulo::MainWindow window(random);
    // The scripted draws pick a kind among all six, as such a series does.
    if (teachersKind) window.SetSeries(tribulo::FreshSeries(tribulo::KindSet::Every(), 0));
    window.show();
    // There is no window manager to maximise it: fill the screen as one
    // would, so the figure and the hints panel have their room.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    app.exec();
    return 0;
}
