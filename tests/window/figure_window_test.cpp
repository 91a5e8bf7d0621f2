// The figure of the triangle in the real window: where it goes for the
// screens schools have, what it shows as the exercise goes on, and that it
// never gets in the way of a control.

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "checking/messages.h"
#include "screen/layout.h"
#include "window/figure_host.h"
#include "window/text.h"
#include "window/window_pupil.h"

namespace tribulo {
namespace {

using testing::One;
using testing::WindowPupil;

class FigureWindow : public WindowPupil {
protected:
    // The window's client area as a maximised window has it on such a screen.
    void ClientArea(int width, int height) {
        window.setWindowState(Qt::WindowNoState);
        window.resize(width, height);
        QApplication::processEvents();
    }

    const FigureView& View() { return window.figure(); }
    FigureHost& Host() { return *window.findChild<FigureHost*>(); }
    QScrollArea& Scroll() { return *window.findChild<QScrollArea*>("scrollArea"); }

    // The side the figure gets beside the controls, whatever the scroll bar takes.
    int FreeWidth() {
        return Scroll().viewport()->width() - kFigureAreaLeft - kFigureAreaGap;
    }

    // Whether the accessibility tree from the window holds the figure as
    // something on screen.
    bool ReadOutByScreenReaders() {
        std::function<bool(QAccessibleInterface*)> holds = [&](QAccessibleInterface* node) {
            if (!node) return false;
            if (node->object() == &View() && !node->state().invisible) return true;
            for (int i = 0; i < node->childCount(); ++i) {
                if (holds(node->child(i))) return true;
            }
            return false;
        };
        return holds(QAccessible::queryAccessibleInterface(&window));
    }

    // The figure in the control area's coordinates, where the controls are.
    QRect InArea() {
        const QWidget* area = Area();
        return {View().mapTo(&window, QPoint(0, 0)) - area->mapTo(&window, QPoint(0, 0)),
                View().size()};
    }

    QImage Picture() { return const_cast<FigureView&>(View()).grab().toImage(); }

    void SolveRST() {
        NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
        WorkRSTUpToBravo();
        ASSERT_EQ(Press("valid5"), One(message::kBravo));
    }

    // Every row of RST's reasoning, up to the button that brings "Bravo !".
    void WorkRSTUpToBravo() {
        WorkRSTToConclusionRow();
        Type("Edit11", "STR");
        Type("Edit12", "70°");
    }
};

TEST_F(FigureWindow, liesRightOfEveryControlOnTheScreensSchoolsHave) {
    struct Screen {
        const char* name;
        int width, height;  // the client area
        int fewest, most;   // the side it may get, the scroll bar's width unknown
    };
    // A low window has a vertical scroll bar, whose width depends on the
    // style: the side is what is left beside it, less than without it.
    const auto besideBar = [](int width) { return width - kFigureAreaLeft - kFigureAreaGap - 1; };
    const int narrowest = kFigureAreaLeft + 180 + kFigureAreaGap;
    const Screen screens[] = {
        {"1280 x 1024", 1280, 990, 420, 420},
        {"1024 x 768", 1024, 735, 232, 232},
        {"the smallest that shows it", narrowest, 600, 180, 180},
        {"1024 x 600, maximised", 1024, 569, 200, besideBar(1024)},
        {"a netbook window not quite full width", 1000, 560, 180, besideBar(1000)},
    };
    NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        ClientArea(s.width, s.height);
        ASSERT_TRUE(View().isVisible());
        const QRect figure = InArea();
        EXPECT_EQ(figure.topLeft(), QPoint(kFigureAreaLeft, kFigureAreaTop));
        EXPECT_EQ(figure.width(), std::min(FreeWidth(), 420));
        EXPECT_GE(figure.width(), s.fewest);
        EXPECT_LE(figure.width(), s.most);
        // As high as the drawing at that width, which is never more than the side.
        ASSERT_TRUE(View().figure().has_value());
        EXPECT_EQ(figure.height(), View().heightForWidth(figure.width()));
        EXPECT_EQ(figure.height(), static_cast<int>(std::ceil(View().figure()->height)));
        EXPECT_LE(figure.height(), figure.width());
        EXPECT_EQ(Host().Rect(), View().geometry());
        EXPECT_LE(figure.right() + 1, s.width - kFigureAreaGap);
        for (const ControlLayout& row : Layout()) {
            const QRect control = Find(std::string(row.name).c_str())->geometry();
            EXPECT_LT(control.right(), figure.left()) << row.name;
        }
    }
}

TEST_F(FigureWindow, isAbsentWhenLessThan180PixelsAreFree) {
    struct Case {
        const char* name;
        int width, height;
        bool shown;
    };
    const int narrowest = kFigureAreaLeft + 180 + kFigureAreaGap;
    const Case cases[] = {
        {"one pixel too narrow", narrowest - 1, 900, false},
        {"just wide enough", narrowest, 900, true},
        {"the scroll range itself", 800, 600, false},
        // The area never shrinks below the scroll range, so a low window
        // scrolls its figure along rather than losing it.
        {"wide and low", 1280, 300, true},
        {"a netbook window not quite full width", 1000, 560, true},
        {"950 wide", 950, 560, false},
    };
    NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientArea(c.width, c.height);
        EXPECT_EQ(View().isVisible(), c.shown);
        EXPECT_EQ(Host().Rect().isEmpty(), !c.shown);
    }
}

TEST_F(FigureWindow, isHiddenUntilTheFirstTriangle) {
    // Room enough for the largest figure, but nothing to draw in it yet.
    ClientArea(1280, 990);
    EXPECT_TRUE(View().isHidden());
    EXPECT_TRUE(Host().Rect().isEmpty());
    EXPECT_FALSE(ReadOutByScreenReaders());

    QSignalSpy moved(&Host(), &FigureHost::moved);
    NewExercise("RST", Kind::IsoscelesBaseGiven, 40);
    EXPECT_TRUE(View().isVisible());
    EXPECT_EQ(Host().Rect(), View().geometry());
    EXPECT_EQ(Host().Rect().topLeft(), QPoint(kFigureAreaLeft, kFigureAreaTop));
    EXPECT_EQ(moved.count(), 1);
    EXPECT_TRUE(ReadOutByScreenReaders());
}

TEST_F(FigureWindow, hugsTheDrawingAndTellsWhenItsRectangleChanges) {
    ClientArea(1280, 990);
    NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
    const QRect tall = Host().Rect();
    ASSERT_EQ(tall.width(), 420);

    QSignalSpy moved(&Host(), &FigureHost::moved);
    // Buttons that change nothing of the figure leave it where it was.
    WorkRSTUpToBravo();
    EXPECT_EQ(moved.count(), 0);

    // A flat triangle takes a flat box, from the same corner: what stands
    // under it stands right under the drawing.
    NewExercise("ABC", Kind::IsoscelesApexGiven, 16);  // 148°, 16°, 16°
    const QRect flat = Host().Rect();
    EXPECT_EQ(flat.topLeft(), tall.topLeft());
    EXPECT_EQ(flat.width(), 420);
    EXPECT_LT(flat.height(), flat.width() / 2);
    EXPECT_LT(flat.height(), tall.height());
    ASSERT_TRUE(View().figure().has_value());
    EXPECT_EQ(flat.height(), static_cast<int>(std::ceil(View().figure()->height)));
    EXPECT_EQ(moved.count(), 1);

    // Narrower, then too narrow: each change is told, and the last leaves it empty.
    ClientArea(1024, 735);
    EXPECT_EQ(Host().Rect().width(), 232);
    EXPECT_EQ(moved.count(), 2);
    ClientArea(950, 735);
    EXPECT_TRUE(Host().Rect().isEmpty());
    EXPECT_EQ(moved.count(), 3);
}

TEST_F(FigureWindow, isLaidOutAgainOnlyForANewTriangleOrItsSolvedState) {
    ClientArea(1280, 990);
    NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
    const int drawn = View().layouts();
    EXPECT_GE(drawn, 1);

    // Wrong answers, right rows, hats, lit angles: the same triangle, unsolved.
    WorkRSTUpToBravo();
    Type("Edit12", "71°");
    EXPECT_FALSE(Press("valid5").empty());
    QTest::mouseClick(Find("Edit11"), Qt::LeftButton);  // "STR": its angle lights
    Picture();
    Type("Edit12", "70°");
    EXPECT_EQ(View().layouts(), drawn);

    ASSERT_EQ(Press("valid5"), One(message::kBravo));
    EXPECT_EQ(View().layouts(), drawn + 1);

    NewExercise("KLM", Kind::RightOneAcuteGiven, 35);
    EXPECT_EQ(View().layouts(), drawn + 2);
}

TEST_F(FigureWindow, showsNothingBeforeTheFirstExerciseAndTakesNoFocusNorClick) {
    ClientArea(1280, 990);
    EXPECT_FALSE(View().figure().has_value());
    EXPECT_EQ(View().focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(View().testAttribute(Qt::WA_TransparentForMouseEvents));

    NewExercise("RST", Kind::IsoscelesBaseGiven, 40);
    ASSERT_TRUE(View().figure().has_value());
    // Tab goes round every control without stopping on it.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), &View());
    }
    // A click on it reaches nothing and changes nothing.
    const QPoint middle = View().mapTo(&window, View().rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, middle);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(window.jouer().state().reasoningMode, Reasoning::None);
}

TEST_F(FigureWindow, followsTheAreaWhenASmallWindowScrolls) {
    // A low window scrolls; the vertical scroll bar takes its share of the width.
    ClientArea(1024, 560);
    NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
    ASSERT_TRUE(View().isVisible());
    QScrollBar* down = window.findChild<QScrollArea*>("scrollArea")->verticalScrollBar();
    down->setValue(down->maximum());
    QApplication::processEvents();
    EXPECT_EQ(InArea().topLeft(), QPoint(kFigureAreaLeft, kFigureAreaTop));
}

TEST_F(FigureWindow, lightsTheAngleNamedInTheFocusedBoxAndNothingElse) {
    ClientArea(1280, 990);
    NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
    PickWithMouse(0);
    const QImage plain = Picture();

    struct Case {
        const char* text;
        bool lights;
    };
    const Case cases[] = {
        {"SRT", true},  {"TRS", true},   {"STR", true},  {"RST", true},
        {"62", false},  {"SR", false},   {"srt", false}, {" SRT", false},
        {"ABC", false}, {"SRTS", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Type("Edit2", Q(c.text));
        EXPECT_EQ(Picture() != plain, c.lights);
    }
    // The focus leaving the box puts the figure back, whatever the box holds.
    Type("Edit2", "SRT");
    EXPECT_NE(Picture(), plain);
    QTest::mouseClick(Find("Edit3"), Qt::LeftButton);
    EXPECT_EQ(Picture(), plain);
    // Lighting is only a picture: no message, the boxes as typed.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Text("Edit2"), "SRT");
}

TEST_F(FigureWindow, showsTheMeasureFoundAfterBravo) {
    ClientArea(1280, 990);
    NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
    auto measures = [&] {
        std::vector<std::string> texts;
        for (const Label& m : View().figure()->measures) texts.push_back(m.text);
        return texts;
    };
    EXPECT_EQ(measures(), (std::vector<std::string>{"62°", "48°", "?"}));
    EXPECT_EQ(View().accessibleName(), "Figure : triangle RST");
    EXPECT_EQ(View().accessibleDescription(), "angle SRT : 62°, angle RST : 48°, angle STR : ?");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<FigureView*>(&View()))->role(),
              QAccessible::Graphic);

    SolveRST();
    EXPECT_EQ(measures(), (std::vector<std::string>{"62°", "48°", "70°"}));
    EXPECT_EQ(View().accessibleDescription(), "angle SRT : 62°, angle RST : 48°, angle STR : 70°");

    // A new exercise brings its own triangle, unsolved.
    NewExercise("KLM", Kind::RightOneAcuteGiven, 35);
    EXPECT_EQ(View().accessibleName(), "Figure : triangle KLM");
    EXPECT_EQ(measures(), (std::vector<std::string>{"35°", "?"}));
}

}  // namespace
}  // namespace tribulo
