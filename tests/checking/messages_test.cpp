/*
 * Checks the French texts shown to the pupil. ShowError must put exactly one message, with the
 * fixed text of its ErrorCode, on a MemoryScreen, and the named message constants must equal the
 * strings written out here. A table drives one test per code from 0 to 9, addressed by number,
 * while a separate test ties each enumerator name to its number. Further tests check the long
 * wrong-sum text and that showing errors leaves the window's controls, focus and list as they
 * were.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "checking/messages.h"
#include "reasoning/jouer.h"
#include "support/memory_screen.h"
#include "support/utf8.h"

namespace tribulo {
namespace {

using testing::MemoryScreen;

// Kept as constants because they do not fit their table rows; both open with the words the
// shared-prefix test below checks.
const std::string kCode2 =
    "Somme erronée. Vérifiez que vous avez écrit des noms corrects et que vous avez remplacé "
    "toutes les valeurs possibles. Si vous écrivez le symbole \"°\", écrivez-le pour toutes les "
    "mesures.";
const std::string kCode9 =
    "Somme erronée. Vérifiez les noms de chaque angle. Ne tapez pas d'espace.";

struct CodeRow {
    // A plain int, cast to ErrorCode in the test, so the table reads as numbered codes;
    // theCodeNamesMatchTheirNumbers ties the numbers to the names.
    int code;
    std::string text;
};
void PrintTo(const CodeRow& row, std::ostream* os) { *os << "code " << row.code; }

class ShowErrorTest : public ::testing::TestWithParam<CodeRow> {};

TEST_P(ShowErrorTest, showsExactlyTheTextOfItsCodeInOneMessage) {
    MemoryScreen screen;
    ShowError(screen, static_cast<ErrorCode>(GetParam().code));
    // ASSERT ends the test before messages[0] is read when no message, or more than one, was
    // shown.
    ASSERT_EQ(screen.messages.size(), 1u);
    EXPECT_EQ(screen.messages[0].text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ShowErrorTest,
    ::testing::Values(CodeRow{0, "Complétez toutes les cases."},
                      CodeRow{1, "Cette propriété n'est pas adaptée."},
                      CodeRow{2, kCode2},
                      CodeRow{3, "Total erroné."},
                      CodeRow{4, "Expression à revoir."},
                      CodeRow{5, "Placez les chapeaux où il faut."},
                      CodeRow{6, "Les noms des angles ne sont pas corrects."},
                      CodeRow{7, "La valeur finale n'est pas correcte."},
                      CodeRow{8, "Le nom de l'angle n'est pas correct."},
                      CodeRow{9, kCode9}),
    [](const ::testing::TestParamInfo<CodeRow>& info) {
        // Produces code0 to code9, unique because each code appears once in the table.
        return "code" + std::to_string(info.param.code);
    });

// Changing an enumerator's value would shift which text each numbered row expects; this test pins
// every name to its number.
TEST(ShowError, theCodeNamesMatchTheirNumbers) {
    EXPECT_EQ(static_cast<int>(ErrorCode::EmptyCell), 0);
    EXPECT_EQ(static_cast<int>(ErrorCode::WrongProperty), 1);
    EXPECT_EQ(static_cast<int>(ErrorCode::WrongSubstitution), 2);
    EXPECT_EQ(static_cast<int>(ErrorCode::WrongTotal), 3);
    EXPECT_EQ(static_cast<int>(ErrorCode::WrongExpression), 4);
    EXPECT_EQ(static_cast<int>(ErrorCode::WrongHats), 5);
    EXPECT_EQ(static_cast<int>(ErrorCode::WrongBaseAngles), 6);
    EXPECT_EQ(static_cast<int>(ErrorCode::WrongCommonValue), 7);
    EXPECT_EQ(static_cast<int>(ErrorCode::WrongConclusionName), 8);
    EXPECT_EQ(static_cast<int>(ErrorCode::WrongEqualityNames), 9);
}

TEST(ShowError, theSubstitutionTextQuotesTheDegreeSignAndIs185CharactersLong) {
    MemoryScreen screen;
    ShowError(screen, ErrorCode::WrongSubstitution);
    ASSERT_EQ(screen.messages.size(), 1u);
    const std::string& text = screen.messages[0].text;
    // The sign is matched as escaped bytes, together with its quotation marks and the words on
    // either side.
    EXPECT_NE(text.find("le symbole \"\xC2\xB0\", écrivez-le"), std::string::npos);
    // Counts characters as Utf8Characters splits them rather than bytes as std::string::size
    // would, so each accented letter and the degree sign counts once.
    EXPECT_EQ(testing::Utf8Characters(text).size(), 185u);
}

TEST(ShowError, theTwoWrongSumTextsShareOnlyTheirFirstWords) {
    MemoryScreen screen;
    ShowError(screen, ErrorCode::WrongSubstitution);
    ShowError(screen, ErrorCode::WrongEqualityNames);
    ASSERT_EQ(screen.messages.size(), 2u);
    EXPECT_NE(screen.messages[0].text, screen.messages[1].text);
    // rfind starting at position 0 can only match at the front, so it returns 0 exactly when the
    // text begins with the prefix.
    EXPECT_EQ(screen.messages[0].text.rfind("Somme erronée. ", 0), 0u);
    EXPECT_EQ(screen.messages[1].text.rfind("Somme erronée. ", 0), 0u);
}

TEST(ShowError, changesNothingOnTheWindow) {
    MemoryScreen screen;
    // Text, visibility and read-only state are set first, so a ShowError that cleared them would
    // be caught, not just one that set them.
    screen.SetText(Control::Edit5, "40");
    screen.SetShown(Control::Edit5, true);
    screen.SetReadOnly(Control::Edit6, true);
    // Snapshot of every control, compared after all ten codes have been shown.
    const auto before = screen.controls;
    for (int code = 0; code <= 9; ++code) ShowError(screen, static_cast<ErrorCode>(code));
    // Compares every control up to kControlCount field by field, streaming the index on failure.
    for (std::size_t i = 0; i < kControlCount; ++i) {
        EXPECT_EQ(screen.controls[i].shown, before[i].shown) << i;
        EXPECT_EQ(screen.controls[i].text, before[i].text) << i;
        EXPECT_EQ(screen.controls[i].readOnly, before[i].readOnly) << i;
    }
    EXPECT_FALSE(screen.focus.has_value());
    EXPECT_TRUE(screen.listEnabled);
    // Ten calls, one message each.
    EXPECT_EQ(screen.messages.size(), 10u);
}

// The other fixed texts of the catalogue, each written out here as the pupil
// must read it.
struct TextRow {
    const char* name;
    // Converted to std::string in the test, so the comparison is of contents, not of view and
    // string.
    std::string_view text;
    std::string expected;
};
void PrintTo(const TextRow& row, std::ostream* os) { *os << row.name; }

class CatalogueText : public ::testing::TestWithParam<TextRow> {};

TEST_P(CatalogueText, isExactly) { EXPECT_EQ(std::string(GetParam().text), GetParam().expected); }

// The expected texts keep their exact spacing and punctuation: the space before : and !,
// kListPrompt ending without a full stop, and kSo starting with a space.
INSTANTIATE_TEST_SUITE_P(
    Messages, CatalogueText,
    ::testing::Values(
        TextRow{"continueEquality", message::kContinueEquality,
                "Continuez : écrivez l'égalité qui en découle avec les noms des angles."},
        TextRow{"continueSubstitution", message::kContinueSubstitution,
                "Continuez : remplacez les noms par les mesures connues. Cliquez au-dessus des "
                "fenêtres pour placer des chapeaux."},
        TextRow{"continueCalculation", message::kContinueCalculation,
                "Continuez : écrivez le calcul qui vous permet de trouver l'angle demandé."},
        TextRow{"continueConclusion", message::kContinueConclusion,
                "Continuez. Ecrivez la conclusion sans oublier l'unité."},
        TextRow{"sideRowDone", message::kSideRowDone,
                "Vous pouvez maintenant sélectionner une autre propriété pour poursuivre le "
                "raisonnement."},
        TextRow{"askedAngleLost", message::kAskedAngleLost,
                "Vous avez perdu le nom de l'angle cherché. Recommencez."},
        TextRow{"twoEqualValues", message::kTwoEqualValues,
                "Vous avez écrit deux valeurs égales. Sélectionnez dans la liste la propriété qui "
                "le justifie."},
        TextRow{"twoEqualAngles", message::kTwoEqualAngles,
                "Vous avez écrit deux angles égaux. Sélectionnez dans la liste la propriété qui le "
                "justifie."},
        TextRow{"notThisAngle", message::kNotThisAngle, "Ce n'est pas cet angle que l'on cherche."},
        TextRow{"multiplication", message::kMultiplication,
                "Vous avez choisi une multiplication par 2. Sélectionnez la propriété qui justifie "
                "ce choix."},
        TextRow{"division", message::kDivision,
                "Vous avez choisi une division par 2. Sélectionnez la propriété qui justifie ce "
                "choix."},
        TextRow{"bravo", message::kBravo, "Bravo !"},
        TextRow{"forgotUnit", message::kForgotUnit, "N'oubliez pas l'unité."},
        TextRow{"calculationError", message::kCalculationError, "Erreur de calcul."},
        TextRow{"propertyAlreadyUsed", message::kPropertyAlreadyUsed,
                "Vous avez déjà exploité cette propriété. Sélectionnez-en une autre."},
        TextRow{"notIsosceles", message::kNotIsosceles, "Le triangle n'est pas isocèle."},
        TextRow{"listPrompt", message::kListPrompt,
                "Sélectionner une propriété pour commencer le raisonnement"},
        TextRow{"so", message::kSo, " donc"}),
    [](const ::testing::TestParamInfo<TextRow>& info) { return info.param.name; });

}  // namespace
}  // namespace tribulo
