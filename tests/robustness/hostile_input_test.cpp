// Hostile text in the real window: a megabyte pasted into a box is cut to the
// box's limit at once and, validated, gets the row's ordinary refusal; binary
// junk fares the same in every kind of box; and characters the window's font
// lacks (emoji, right-to-left script, control characters) land in their own
// box only, drawn without harm.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "checking/messages.h"
#include "window/control_factory.h"
#include "window/window_pupil.h"

namespace tribulo::testing {
namespace {

// About a megabyte of what a pupil might paste: the right name at the start
// (so that a check reading only a prefix would be fooled), then degree signs
// and their look-alikes, emoji, right-to-left text and control characters.
QString Megabyte(const char* start) {
    QString text = QString::fromUtf8(start);
    const QString piece = QString::fromUtf8("°º😀שלום\t\x01 180-(47+68)ABC\u202e");
    while (text.toUtf8().size() < (1 << 20)) text += piece.repeated(1024);
    return text;
}

class HostileInput : public WindowPupil {
protected:
    // A click into the box, select all, then Ctrl+V.
    Said Paste(const char* box, const QString& text) {
        QWidget* w = Find(box);
        QWidget* target = w;
        if (auto* list = qobject_cast<QComboBox*>(w)) target = list->lineEdit();
        const std::size_t first = messages.size();
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        Said said;
        for (std::size_t i = first; i < messages.size(); ++i) said.push_back(messages[i].text);
        return said;
    }

public:
    // Triangle ABC: BAC = 47°, ABC = 68°, BCA asked (65°).
    void ToList() { NewExercise("ABC", Kind::TwoAnglesGiven, 47, 68); }
    void ToEqualityRow() {
        ToList();
        PickWithMouse(0);
    }
    // Isosceles ABC: base angles BAC and ABC, 35° each.
    void ToIsoscelesSideRow() {
        NewExercise("ABC", Kind::IsoscelesBaseGiven, 35);
        PickWithMouse(2);
    }
    void ToSubstitutionRow() {
        ToEqualityRow();
        Type("Edit1", "BAC");
        Type("Edit2", "ABC");
        Type("Edit3", "BCA");
        Type("Edit4", "180");
        ASSERT_EQ(Press("valid2"), Said{std::string(message::kContinueSubstitution)});
    }
    void ToCalculationRow() {
        ToSubstitutionRow();
        Type("Edit5", "47");
        Type("Edit6", "68");
        Type("Edit7", "BCA");
        Type("Edit8", "180");
        ClickZone("zone3");
        ASSERT_EQ(Press("valid3"), Said{std::string(message::kContinueCalculation)});
    }
    void ToConclusionRow() {
        ToCalculationRow();
        Type("Edit9", "BCA");
        Type("Edit10", "180-(47+68)");
        ASSERT_EQ(Press("valid4"), Said{std::string(message::kContinueConclusion)});
    }
};

struct Case {
    const char* box;
    const char* start;  // how the megabyte begins
    const char* button;
    std::string refusal;
};

std::string Error(ErrorCode code) { return std::string(ErrorText(code)); }

TEST_F(HostileInput, aMegabyteInAnyBoxGetsTheRowsOrdinaryRefusal) {
    const std::vector<std::pair<void (HostileInput::*)(), std::vector<Case>>> rows = {
        {&HostileInput::ToEqualityRow,
         {{"Edit1", "BAC", "valid2", Error(ErrorCode::WrongEqualityNames)},
          {"Edit3", "BCA", "valid2", Error(ErrorCode::WrongEqualityNames)},
          {"Edit4", "180", "valid2", Error(ErrorCode::WrongTotal)}}},
        {&HostileInput::ToSubstitutionRow,
         {{"Edit5", "47", "valid3", Error(ErrorCode::WrongSubstitution)},
          {"Edit7", "BCA", "valid3", Error(ErrorCode::WrongSubstitution)},
          {"Edit8", "180°", "valid3", Error(ErrorCode::WrongTotal)}}},
        {&HostileInput::ToCalculationRow,
         {{"Edit9", "BCA", "valid4", std::string(message::kNotThisAngle)},
          {"Edit10", "180-(47+68)", "valid4", Error(ErrorCode::WrongExpression)}}},
        {&HostileInput::ToConclusionRow,
         {{"Edit11", "BCA", "valid5", Error(ErrorCode::WrongConclusionName)},
          {"Edit12", "65°", "valid5", std::string(message::kCalculationError)}}},
    };
    const std::map<std::string, QString> right = {
        {"Edit1", "BAC"}, {"Edit2", "ABC"},  {"Edit3", "BCA"},  {"Edit4", "180"},
        {"Edit5", "47"},  {"Edit6", "68"},   {"Edit7", "BCA"},  {"Edit8", "180"},
        {"Edit9", "BCA"}, {"Edit10", "180-(47+68)"}, {"Edit11", "BCA"}, {"Edit12", "65°"}};
    for (const auto& [reach, cases] : rows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.box);
            (this->*reach)();
            if (HasFatalFailure()) return;
            // The rest of the row right, so that only the pasted box is wrong.
            for (const auto& [box, text] : right) {
                if (Shown(box.c_str()) && !window.findChild<QLineEdit*>(box.c_str())->isReadOnly() &&
                    box != c.box) {
                    Type(box.c_str(), text);
                }
            }
            const QString pasted = Megabyte(c.start);
            EXPECT_EQ(Paste(c.box, pasted), Said{});
            EXPECT_EQ(window.findChild<QLineEdit*>(c.box)->text(), pasted.left(kMaxEntryLength));
            EXPECT_EQ(Press(c.button), Said{c.refusal});
            EXPECT_TRUE(Shown(c.button)) << "the row stays open";
        }
    }
}

TEST_F(HostileInput, aMegabyteInTheIsoscelesSideRowGetsItsRefusals) {
    NewExercise("ABC", Kind::IsoscelesBaseGiven, 35);  // base angles BAC and ABC, 35° each
    PickWithMouse(2);
    Type("Edit15", "ABC");
    Type("Edit16", "35");
    Paste("Edit14", Megabyte("BAC"));
    EXPECT_EQ(Press("valid0"), Said{Error(ErrorCode::WrongBaseAngles)});
    Type("Edit14", "BAC");
    Paste("Edit16", Megabyte("35°"));
    EXPECT_EQ(Press("valid0"), Said{Error(ErrorCode::WrongCommonValue)});
}

TEST_F(HostileInput, aMegabyteInTheListsFieldChoosesNothing) {
    NewExercise("ABC", Kind::TwoAnglesGiven, 47, 68);
    const QString pasted = Megabyte("Dans un triangle, la somme des angles est 180°");
    EXPECT_EQ(Paste("pptes", pasted), Said{});
    EXPECT_EQ(List()->currentText(), pasted.left(kMaxEntryLength));
    EXPECT_TRUE(List()->isEnabled());
    EXPECT_FALSE(Shown("Edit2"));
    EXPECT_FALSE(Shown("ppte1"));
    // The pupil can still choose afterwards.
    EXPECT_EQ(PickWithMouse(0), Said{std::string(message::kContinueEquality)});
}

// A megabyte of random bytes, read as the clipboard would read them: control
// characters, stray marks for broken sequences, now and then a character of
// some far script.
QString BinaryJunk() {
    std::mt19937 bytes(27);
    QByteArray junk(1 << 20, '\0');
    for (char& b : junk) b = static_cast<char>(bytes() & 0xFF);
    return QString::fromUtf8(junk);
}

TEST_F(HostileInput, aMegabyteOfJunkIsCutAtOnceInEveryKindOfBox) {
    const QString junk = BinaryJunk();
    const struct {
        const char* box;
        void (HostileInput::*reach)();
    } boxes[] = {
        {"Edit2", &HostileInput::ToEqualityRow},      {"Edit6", &HostileInput::ToSubstitutionRow},
        {"Edit10", &HostileInput::ToCalculationRow},  {"Edit12", &HostileInput::ToConclusionRow},
        {"Edit14", &HostileInput::ToIsoscelesSideRow}, {"Edit16", &HostileInput::ToIsoscelesSideRow},
        {"pptes", &HostileInput::ToList},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        (this->*b.reach)();
        if (HasFatalFailure()) return;
        QLineEdit* field = qobject_cast<QComboBox*>(Find(b.box)) ? List()->lineEdit()
                                                                  : window.findChild<QLineEdit*>(b.box);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(Paste(b.box, junk), Said{});
        // Drawn once with the junk, as the window would be at its next paint.
        EXPECT_FALSE(window.grab().isNull());
        std::printf("%s: 1 MiB of junk pasted and drawn in %lld ms\n", b.box,
                    static_cast<long long>(timer.elapsed()));
        EXPECT_EQ(field->text(), junk.left(kMaxEntryLength));
        // Full, the box takes no more.
        QTest::keyClicks(field, "180");
        EXPECT_EQ(field->text(), junk.left(kMaxEntryLength));
    }
}

TEST_F(HostileInput, charactersOutsideTheFontStayInTheirBoxAndAreDrawn) {
    ToEqualityRow();
    const std::vector<QString> odd = {
        QString::fromUtf8("😀👍🏽🇫🇷"), QString::fromUtf8("שלום مرحبا"), QString::fromUtf8("\u202eCBA"),
        QString::fromUtf8("e\u0301\u200b\ufeff"), QString::fromUtf8("𝔸𝔹ℂ中文"),
        QString::fromUtf8("\U0010FFFD\uE000"), QString::fromUtf8("\x01\x7f\t")};
    const std::vector<const char*> boxes = {"Edit1", "Edit2", "Edit3", "Edit4"};
    for (std::size_t i = 0; i < odd.size(); ++i) {
        const char* box = boxes[i % boxes.size()];
        SCOPED_TRACE(odd[i].toStdString());
        std::vector<QString> others;
        for (const char* b : boxes) others.push_back(window.findChild<QLineEdit*>(b)->text());
        Paste(box, odd[i]);
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            const QString now = window.findChild<QLineEdit*>(boxes[j])->text();
            if (boxes[j] == box) {
                EXPECT_EQ(now, odd[i]) << "the text comes back as typed";
                EXPECT_EQ(Text(box), odd[i].toStdString());
            } else {
                EXPECT_EQ(now, others[j]) << boxes[j] << " changed";
            }
        }
        EXPECT_FALSE(window.grab().isNull());
    }
    Type("Edit1", "BAC");
    Type("Edit2", "ABC");
    Paste("Edit3", QString::fromUtf8("BCA😀"));
    Type("Edit4", "180");
    EXPECT_EQ(Press("valid2"), Said{Error(ErrorCode::WrongEqualityNames)});
}

}  // namespace
}  // namespace tribulo::testing
