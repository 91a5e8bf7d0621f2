// Whole exercises solved at the real window as a pupil would, with the mouse
// and the keyboard, from "Nouvelle consigne" to "Bravo !", making on the way
// the mistakes each row refuses. They press keys one by one in the real
// widgets, so they play their own sequences rather than support/solution.h,
// which calls the handlers directly.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "checking/messages.h"
#include "screen/layout.h"
#include "window/text.h"
#include "window/window_pupil.h"

namespace tribulo {
namespace {

using testing::One;
using testing::Refused;
using testing::WindowPupil;
using Said = WindowPupil::Said;

const QString kIsosceles = Q(kIsoscelesSentence);

class SolveInWindow : public WindowPupil {
protected:
    // The row's prompt came while none of the row was on screen, and the row
    // was there after it, with the focus in `focus`.
    void ExpectOpenedAfterPrompt(std::initializer_list<const char*> row, const char* focus) {
        ASSERT_FALSE(messages.empty());
        const Message& prompt = messages.back();
        for (const char* c : row) {
            EXPECT_EQ(prompt.shown.count(c), 0u) << c << " came before \"" << prompt.text << "\"";
            EXPECT_TRUE(Shown(c)) << c;
        }
        EXPECT_EQ(FocusedControl(), focus);
    }

    void ExpectLocked(std::initializer_list<const char*> boxes, const char* button) {
        for (const char* b : boxes) {
            EXPECT_TRUE(window.findChild<QLineEdit*>(b)->isReadOnly()) << b;
        }
        if (button) {
            EXPECT_FALSE(Shown(button)) << button;
        }
    }

    Said Equality(const char* e1, const char* e2, const char* e3, const char* total) {
        if (e1) Type("Edit1", e1);
        Type("Edit2", e2);
        Type("Edit3", e3);
        Type("Edit4", total);
        return Press("valid2");
    }

    void Substitute(const char* e5, const char* e6, const char* e7, const char* total) {
        if (e5) Type("Edit5", e5);
        Type("Edit6", e6);
        Type("Edit7", e7);
        Type("Edit8", total);
    }

    // The conclusion, with its two classic mistakes first.
    void Conclude(const char* name, const char* measure) {
        Type("Edit11", name);
        Type("Edit12", measure);
        EXPECT_EQ(Press("valid5"), One(message::kForgotUnit));
        Type("Edit12", QString(measure) + "°");
        EXPECT_EQ(Press("valid5"), One(message::kBravo));
        ExpectLocked({"Edit11", "Edit12"}, "valid5");
    }
};

// Kind 1, R S T with SRT = 50 and RST = 60: the angle-sum reasoning, every
// row refused once in its own way before it is right.
TEST_F(SolveInWindow, kind1WithTheAngleSum) {
    NewExercise("RST", Kind::TwoAnglesGiven, 50, 60);
    EXPECT_EQ(PickWithMouse(0), One(message::kContinueEquality));
    ExpectOpenedAfterPrompt({"Edit1", "Edit2", "Edit3", "Edit4", "valid2", "chap4"}, "Edit1");
    EXPECT_FALSE(List()->isEnabled());

    Type("Edit1", "TRS");
    Type("Edit2", "RST");
    Type("Edit3", "STR");
    EXPECT_EQ(Press("valid2"), Refused(ErrorCode::EmptyCell));
    Type("Edit4", "180 °");
    EXPECT_EQ(Press("valid2"), Refused(ErrorCode::WrongTotal));
    Type("Edit4", "180°");
    Type("Edit3", "STS");
    EXPECT_EQ(Press("valid2"), Refused(ErrorCode::WrongEqualityNames));
    Type("Edit3", "STR");
    EXPECT_EQ(Press("valid2"), One(message::kContinueSubstitution));
    ExpectOpenedAfterPrompt({"Edit5", "Edit6", "Edit7", "Edit8", "valid3"}, "Edit5");
    ExpectLocked({"Edit1", "Edit2", "Edit3", "Edit4"}, "valid2");

    Substitute("60°", "STR", "50", "180°");
    EXPECT_EQ(Press("valid3"), Refused(ErrorCode::WrongSubstitution));
    Type("Edit7", "50°");
    EXPECT_EQ(Press("valid3"), Refused(ErrorCode::WrongHats));
    ClickZone("zone1", {2, 2});  // a hat over a measure: wrong
    ClickZone("zone2", {70, 3});
    EXPECT_EQ(Press("valid3"), Refused(ErrorCode::WrongHats));
    ClickZone("zone1", {60, 10});  // erased again
    EXPECT_EQ(Press("valid3"), One(message::kContinueCalculation));
    ExpectOpenedAfterPrompt({"Edit9", "Edit10", "chap10", "valid4"}, "Edit9");
    ExpectLocked({"Edit5", "Edit6", "Edit7", "Edit8"}, "valid3");
    EXPECT_FALSE(Shown("Label8"));

    Type("Edit9", "SRT");
    Type("Edit10", "180-(50+60)");
    EXPECT_EQ(Press("valid4"), One(message::kNotThisAngle));
    Type("Edit9", "RTS");
    Type("Edit10", "180-110");
    EXPECT_EQ(Press("valid4"), Refused(ErrorCode::WrongExpression));
    Type("Edit10", "180°-60°-50°");
    EXPECT_EQ(Press("valid4"), One(message::kContinueConclusion));
    ExpectOpenedAfterPrompt({"Edit11", "Edit12", "chap11", "valid5"}, "Edit11");
    ExpectLocked({"Edit9", "Edit10"}, "valid4");

    Type("Edit11", "SRT");
    Type("Edit12", "70°");
    EXPECT_EQ(Press("valid5"), Refused(ErrorCode::WrongConclusionName));
    Type("Edit12", "71°");
    Type("Edit11", "STR");
    EXPECT_EQ(Press("valid5"), One(message::kCalculationError));
    Conclude("STR", "70");
}

// Kind 2, K L M with LKM = 35: the angle-sum reasoning, reached with the
// arrow key and picked with Return.
TEST_F(SolveInWindow, kind2WithTheAngleSum) {
    NewExercise("KLM", Kind::RightOneAcuteGiven, 35);
    EXPECT_EQ(PressInList(Qt::Key_Down), Said{});
    EXPECT_EQ(PressInList(Qt::Key_Return), One(message::kContinueEquality));
    EXPECT_EQ(Equality("LKM", "KLM", "LMK", "180"), One(message::kContinueSubstitution));
    Substitute("35", "90", "LMK", "180");
    ClickZone("zone3");
    EXPECT_EQ(Press("valid3"), One(message::kContinueCalculation));
    Type("Edit9", "LMK");
    Type("Edit10", "90-35");
    EXPECT_EQ(Press("valid4"), Refused(ErrorCode::WrongExpression));
    Type("Edit10", "180-(35+90)");
    EXPECT_EQ(Press("valid4"), One(message::kContinueConclusion));
    Conclude("KML", "55");
}

// The same triangle with the right-triangle property, picked with the keys of the drop-down.
TEST_F(SolveInWindow, kind2WithTheRightTriangle) {
    NewExercise("KLM", Kind::RightOneAcuteGiven, 35);
    EXPECT_EQ(PickWithPopupKeys(1), One(message::kContinueEquality));
    ExpectOpenedAfterPrompt({"Edit2", "Edit3", "Edit4", "valid2", "chap5"}, "Edit2");
    EXPECT_FALSE(Shown("Edit1"));
    EXPECT_FALSE(Shown("chap4"));

    Type("Edit2", "LMK");
    Type("Edit3", "KLM");
    Type("Edit4", "180");
    EXPECT_EQ(Press("valid2"), Refused(ErrorCode::WrongTotal));
    // The acute angles' total with its sign, as 180° in the angle sum.
    Type("Edit4", "90°");
    EXPECT_EQ(Press("valid2"), Refused(ErrorCode::WrongEqualityNames));
    Type("Edit3", "MKL");
    EXPECT_EQ(Press("valid2"), One(message::kContinueSubstitution));
    ExpectOpenedAfterPrompt({"Edit6", "Edit7", "Edit8", "valid3"}, "Edit6");
    EXPECT_FALSE(Shown("Edit5"));

    Substitute(nullptr, "KML", "35", "90°");
    ClickZone("zone2");
    EXPECT_EQ(Press("valid3"), Refused(ErrorCode::WrongSubstitution));
    Type("Edit7", "35°");
    EXPECT_EQ(Press("valid3"), One(message::kContinueCalculation));

    Type("Edit9", "LMK");
    Type("Edit10", "180-(35+90)");
    EXPECT_EQ(Press("valid4"), Refused(ErrorCode::WrongExpression));
    Type("Edit10", "90°-35°");
    EXPECT_EQ(Press("valid4"), One(message::kContinueConclusion));
    Conclude("LMK", "55");
}

// Kind 3, D E F isosceles at F with EDF = 40: the side row first, typed into the list.
TEST_F(SolveInWindow, kind3ThroughTheSideRowFirst) {
    NewExercise("DEF", Kind::IsoscelesBaseGiven, 40);
    EXPECT_EQ(TypeInList(kIsosceles), Said{});
    for (const char* c : {"ppte0", "Edit14", "Edit15", "Label12", "Edit16", "valid0"}) {
        EXPECT_TRUE(Shown(c)) << c;
    }
    EXPECT_FALSE(List()->isEnabled());

    Type("Edit14", "EDF");
    Type("Edit15", "DFE");
    Type("Edit16", "40");
    EXPECT_EQ(Press("valid0"), Refused(ErrorCode::WrongBaseAngles));
    EXPECT_TRUE(List()->isEnabled());
    Type("Edit15", "FED");
    Type("Edit16", "40 °");
    EXPECT_EQ(Press("valid0"), Refused(ErrorCode::WrongCommonValue));
    Type("Edit16", "40°");
    EXPECT_EQ(Press("valid0"), One(message::kSideRowDone));
    ExpectLocked({"Edit14", "Edit15", "Edit16"}, "valid0");
    EXPECT_TRUE(List()->isEnabled());
    EXPECT_EQ(PickWithMouse(2), One(message::kPropertyAlreadyUsed));

    EXPECT_EQ(PickWithMouse(0), One(message::kContinueEquality));
    Equality("EDF", "DEF", "EFD", "180");
    Substitute("40", "40", "DFE", "180");
    ClickZone("zone3");
    EXPECT_EQ(Press("valid3"), One(message::kContinueCalculation));
    Type("Edit9", "EFD");
    Type("Edit10", "180-40x2");
    EXPECT_EQ(Press("valid4"), One(message::kContinueConclusion));
    EXPECT_FALSE(Shown("Label8"));
    EXPECT_FALSE(Shown("Label9"));
    Conclude("EFD", "100");
}

// Kind 3 without the side row: the two equal values wait for the property.
TEST_F(SolveInWindow, kind3ThroughThePendingJustification) {
    NewExercise("DEF", Kind::IsoscelesBaseGiven, 40);
    EXPECT_EQ(PickWithMouse(0), One(message::kContinueEquality));
    EXPECT_EQ(Equality("FDE", "DEF", "DFE", "180°"), One(message::kContinueSubstitution));
    Substitute("40°", "40°", "EFD", "180°");
    ClickZone("zone3");
    EXPECT_EQ(Press("valid3"), One(message::kTwoEqualValues));
    ExpectLocked({"Edit5", "Edit6", "Edit7", "Edit8"}, nullptr);
    EXPECT_TRUE(Shown("valid3"));
    EXPECT_TRUE(List()->isEnabled());
    ClickZone("zone1");  // the row is locked: no more hats
    EXPECT_FALSE(Shown("chap7"));

    EXPECT_EQ(Press("valid3"), Refused(ErrorCode::WrongProperty));
    EXPECT_EQ(PickWithMouse(1), Refused(ErrorCode::WrongProperty));
    EXPECT_EQ(PickWithMouse(2), One(message::kContinueCalculation));
    ExpectOpenedAfterPrompt({"Edit9", "Edit10", "valid4"}, "Edit9");
    EXPECT_TRUE(Shown("Label8"));
    EXPECT_FALSE(Shown("valid3"));
    EXPECT_FALSE(List()->isEnabled());

    // Label8 justifies the doubling as well.
    Type("Edit9", "EFD");
    Type("Edit10", "180°-2x40°");
    EXPECT_EQ(Press("valid4"), One(message::kContinueConclusion));
    EXPECT_FALSE(Shown("Label9"));
    Conclude("DFE", "100");
}

// Kind 4, U V W isosceles at U with apex VUW = 120: the side row first, then
// the asked angle written twice needs no further justification.
TEST_F(SolveInWindow, kind4ThroughTheSideRowFirst) {
    NewExercise("UVW", Kind::IsoscelesApexGiven, 30);
    EXPECT_EQ(PickWithPopupKeys(2), Said{});
    EXPECT_FALSE(Shown("Edit16"));
    EXPECT_FALSE(Shown("Label12"));
    Type("Edit14", "VUW");
    Type("Edit15", "UVW");
    EXPECT_EQ(Press("valid0"), Refused(ErrorCode::WrongBaseAngles));
    Type("Edit14", "VWU");
    EXPECT_EQ(Press("valid0"), One(message::kSideRowDone));

    EXPECT_EQ(PressInList(Qt::Key_Up), Said{});
    EXPECT_EQ(PressInList(Qt::Key_Return), One(ErrorText(ErrorCode::WrongProperty)));
    EXPECT_EQ(PressInList(Qt::Key_Up), Said{});
    EXPECT_EQ(PressInList(Qt::Key_Return), One(message::kContinueEquality));
    Equality("VUW", "UVW", "VWU", "180");
    Substitute("120", "VWU", "UWV", "180");
    ClickZone("zone2");
    ClickZone("zone3");
    EXPECT_EQ(Press("valid3"), One(message::kContinueCalculation));
    Type("Edit9", "VWU");
    Type("Edit10", "(180-120):2");
    EXPECT_EQ(Press("valid4"), One(message::kContinueConclusion));
    Conclude("VWU", "30");
}

// Kind 4 with the base angles as names: the halving waits for the property.
TEST_F(SolveInWindow, kind4ThroughThePendingHalving) {
    NewExercise("ABC", Kind::IsoscelesApexGiven, 35);
    EXPECT_EQ(PickWithMouse(0), One(message::kContinueEquality));
    Equality("BAC", "ABC", "BCA", "180");
    Substitute("110", "TSR", "BCA", "180");
    EXPECT_EQ(Press("valid3"), Refused(ErrorCode::WrongSubstitution));
    Type("Edit6", "CBA");
    ClickZone("zone2");
    ClickZone("zone3");
    EXPECT_EQ(Press("valid3"), One(message::kContinueCalculation));
    EXPECT_FALSE(Shown("Label8"));

    Type("Edit9", "BCA");
    Type("Edit10", "(180-110)/2");
    EXPECT_EQ(Press("valid4"), One(message::kDivision));
    ExpectLocked({"Edit9", "Edit10"}, nullptr);
    EXPECT_TRUE(Shown("valid4"));
    EXPECT_TRUE(List()->isEnabled());

    EXPECT_EQ(Press("valid4"), Refused(ErrorCode::WrongProperty));
    EXPECT_EQ(TypeInList("Dans un triangle isocèle"), Said{}) << "half a sentence is no choice";
    EXPECT_EQ(PickWithPopupKeys(0), Refused(ErrorCode::WrongProperty));
    EXPECT_EQ(PickWithMouse(2), One(message::kContinueConclusion));
    ExpectOpenedAfterPrompt({"Edit11", "Edit12", "valid5"}, "Edit11");
    EXPECT_TRUE(Shown("Label9"));
    EXPECT_FALSE(Shown("valid4"));
    EXPECT_FALSE(List()->isEnabled());
    Conclude("ACB", "35");
}

// Kind 4 with the asked angle written twice: the substitution waits, then
// Label8 stands for the halving too.
TEST_F(SolveInWindow, kind4ThroughThePendingSubstitution) {
    NewExercise("ABC", Kind::IsoscelesApexGiven, 35);
    PickWithMouse(0);
    Equality("BAC", "ABC", "BCA", "180");
    Substitute("110", "ABC", "ABC", "180");
    ClickZone("zone2");
    ClickZone("zone3");
    EXPECT_EQ(Press("valid3"), One(message::kAskedAngleLost));
    EXPECT_FALSE(window.findChild<QLineEdit*>("Edit6")->isReadOnly());
    Type("Edit6", "BCA");
    Type("Edit7", "ACB");
    EXPECT_EQ(Press("valid3"), One(message::kTwoEqualAngles));
    EXPECT_EQ(PickWithMouse(0), Refused(ErrorCode::WrongProperty));
    EXPECT_EQ(TypeInList(kIsosceles), One(message::kContinueCalculation));
    EXPECT_TRUE(Shown("Label8"));
    Type("Edit9", "BCA");
    Type("Edit10", "(180°-110°)/2");
    EXPECT_EQ(Press("valid4"), One(message::kContinueConclusion));
    EXPECT_FALSE(Shown("Label9"));
    Conclude("BCA", "35");
}

// Each click area answers over its whole 73 x 25 pixels, except where the
// box below it lies on top.
TEST_F(SolveInWindow, clickAreasAnswerOverTheirWholeAreaButNotOverTheBoxes) {
    NewExercise("RST", Kind::TwoAnglesGiven, 50, 60);
    const char* zones[] = {"zone1", "zone2", "zone3"};
    const char* hats[] = {"chap7", "chap8", "chap9"};
    const QPoint corners[] = {{0, 0}, {72, 0}, {0, 24}, {72, 24}, {36, 12}};
    for (int a = 0; a < 3; ++a) {
        bool shown = false;
        for (QPoint at : corners) {
            ClickZone(zones[a], at);
            shown = !shown;
            EXPECT_EQ(Shown(hats[a]), shown) << zones[a] << " at " << at.x() << "," << at.y();
        }
    }
    PickWithMouse(0);
    Equality("SRT", "RST", "STR", "180");
    // The boxes' top edges lie over the areas' last 5 rows, 16 pixels in.
    for (int a = 0; a < 3; ++a) {
        const bool before = Shown(hats[a]);
        ClickZone(zones[a], {30, 22});
        EXPECT_EQ(Shown(hats[a]), before) << zones[a];
        EXPECT_EQ(FocusedControl(), std::string("Edit") + char('5' + a));
        ClickZone(zones[a], {8, 22});
        EXPECT_NE(Shown(hats[a]), before) << zones[a];
    }
    EXPECT_EQ(messages.size(), 2u);
}

}  // namespace
}  // namespace tribulo
