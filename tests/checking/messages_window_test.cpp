/*
 * Drives ShowError through a real MainWindow whose modal-box hook is replaced by a lambda that
 * records each text, so the tests read exactly what the box would get without opening a dialog.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "checking/messages.h"
#include "reasoning/jouer.h"
#include "support/scripted_random.h"
#include "window/main_window.h"

namespace tribulo {
namespace {

// ShowError on the real window reaches its modal box with the text intact:
// accents and the degree sign each one character, the quotes kept.
TEST(ShowErrorOnTheWindow, handsTheWholeTextToTheModalBox) {
    testing::ScriptedRandom random;
    QStringList shown;
    // The hook receives the parent widget and the text; the first test also checks that the parent
    // is the window itself.
    MainWindow window(random, [&](QWidget* parent, const QString& text) {
        EXPECT_EQ(parent, &window);
        shown << text;
    });
    ShowError(window.screen(), ErrorCode::WrongSubstitution);
    ASSERT_EQ(shown.size(), 1);
    const QString& text = shown[0];
    // 185 counts QString UTF-16 units, so an accent or degree sign split into several units would
    // change this count.
    EXPECT_EQ(text.size(), 185);
    EXPECT_TRUE(text.contains(QStringLiteral("le symbole \"\u00B0\", écrivez-le")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Somme erronée.")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("pour toutes les mesures.")));
}

TEST(ShowErrorOnTheWindow, showsOneBoxPerCall) {
    testing::ScriptedRandom random;
    QStringList shown;
    MainWindow window(random, [&](QWidget*, const QString& text) { shown << text; });
    ShowError(window.screen(), ErrorCode::EmptyCell);
    ShowError(window.screen(), ErrorCode::WrongEqualityNames);
    // Two calls give two boxes, in call order, each holding only its own code's text.
    EXPECT_EQ(shown, QStringList({QStringLiteral("Complétez toutes les cases."),
                                  QStringLiteral("Somme erronée. Vérifiez les noms de chaque "
                                                 "angle. Ne tapez pas d'espace.")}));
}

}  // namespace
}  // namespace tribulo
