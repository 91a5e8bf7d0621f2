// The figure's view, drawn offscreen: what it paints, what lights, what a
// screen reader gets, and whether the window's font fits the layout's estimate.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "exercise/exercise.h"
#include "figure/rst_facts.h"
#include "window/figure_view.h"
#include "window/text.h"

namespace tribulo {
namespace {

using testing::Facts;

// The window's font: Comic Sans MS, standing for Comic Neue here, at 13 pixels.
QFont WindowFont() {
    QFont font("Comic Sans MS");
    font.setPixelSize(13);
    return font;
}

const QColor kInk(20, 20, 20);
const QColor kGround(250, 250, 250);
const QColor kLight(230, 0, 120);

class FigureViewTest : public ::testing::Test {
protected:
    FigureViewTest() {
        view.setFont(WindowFont());
        QPalette palette = view.palette();
        palette.setColor(QPalette::WindowText, kInk);
        palette.setColor(QPalette::Window, kGround);
        palette.setColor(QPalette::Highlight, kLight);
        view.setPalette(palette);
        view.setAutoFillBackground(true);
        view.resize(300, 300);
    }

    QImage Picture() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The pixels within a pixel of the point, in the widget.
    std::vector<QColor> Around(const QImage& image, Point p) {
        const QPointF at = view.boxOrigin() + QPointF(p.x, p.y);
        std::vector<QColor> out;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                out.push_back(image.pixelColor(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy));
            }
        }
        return out;
    }

    // Lines are drawn antialiased: a pixel on one is near its colour.
    static bool Near(const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <= 60;
    }

    bool Shows(const QImage& image, Point p, const QColor& colour) {
        const auto pixels = Around(image, p);
        return std::any_of(pixels.begin(), pixels.end(), [&](const QColor& c) { return Near(c, colour); });
    }

    const AngleMark& MarkAt(int vertex) {
        const auto& marks = view.figure()->marks;
        return *std::find_if(marks.begin(), marks.end(), [&](const AngleMark& m) { return m.vertex == vertex; });
    }

    // A point on the mark's line, away from the triangle's sides.
    Point OnMark(int vertex) {
        const AngleMark& m = MarkAt(vertex);
        if (m.square) return 0.5 * (m.corner[1] + m.corner[2]);
        return PointAt(m.arc, m.arc.startDegrees + m.arc.spanDegrees / 2);
    }

    static int Count(const QImage& image, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) n += Near(image.pixelColor(x, y), colour);
        }
        return n;
    }

    FigureView view;
};

TEST_F(FigureViewTest, paintsNothingBeforeTheFirstExercise) {
    EXPECT_FALSE(view.figure().has_value());
    EXPECT_EQ(Count(Picture(), kGround), 300 * 300);
}

TEST_F(FigureViewTest, paintsTheTriangleInTheWindowTextColour) {
    view.SetFigure(Facts(Kind::TwoAnglesGiven, 62, 48), false);
    ASSERT_TRUE(view.figure().has_value());
    const QImage image = Picture();
    EXPECT_GT(Count(image, kInk), 300);
    for (const Point& p : view.figure()->vertices) EXPECT_TRUE(Shows(image, p, kInk));
    for (int v = 0; v < 3; ++v) EXPECT_TRUE(Shows(image, OnMark(v), kInk)) << v;
}

// The box is as wide as the view, up to 420 and centred beyond, and as high
// as the drawing; a view narrower than 180 shows nothing.
TEST_F(FigureViewTest, laysOutAtItsWidthUpTo420AndHidesBelow180) {
    view.SetFigure(Facts(Kind::TwoAnglesGiven, 62, 48), false);
    struct Case {
        int width;
        double side;  // 0: nothing shown
    };
    for (const Case c : {Case{300, 300}, Case{180, 180}, Case{420, 420}, Case{900, 420}, Case{179, 0}}) {
        SCOPED_TRACE(c.width);
        const int height = view.heightForWidth(c.width);
        view.resize(c.width, std::max(height, 50));
        if (c.side == 0) {
            EXPECT_EQ(height, 0);
            EXPECT_FALSE(view.figure().has_value());
            EXPECT_EQ(Count(Picture(), kGround), c.width * 50);
        } else {
            ASSERT_TRUE(view.figure().has_value());
            EXPECT_EQ(view.figure()->side, c.side);
            EXPECT_EQ(height, static_cast<int>(std::ceil(view.figure()->height)));
            EXPECT_EQ(view.boxOrigin(), QPointF(std::floor((c.width - c.side) / 2), 0));
            // The drawing reaches the box's foot, but for a margin and a
            // text's descent.
            const QImage image = Picture();
            int lowest = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) != kGround) lowest = y;
                }
            }
            EXPECT_GE(lowest, height - kFigureMargin - 6);
        }
    }
    view.SetFigure(std::nullopt, false);
    EXPECT_EQ(view.heightForWidth(300), 0);
}

// A flat triangle's view is flat: what comes under it stands right under the drawing.
TEST_F(FigureViewTest, isAsHighAsItsDrawing) {
    view.SetFigure(Facts(Kind::IsoscelesApexGiven, 16), false);  // 148°, 16°, 16°
    EXPECT_LT(view.heightForWidth(300), 150);
    view.SetFigure(Facts(Kind::IsoscelesBaseGiven, 80), false);  // 80°, 80°, 20°
    EXPECT_GT(view.heightForWidth(300), 290);
}

// Laying out is the costly part; the window passes the figure after every
// button, and only a new triangle or its solving may lay it out again.
TEST_F(FigureViewTest, laysOutAgainOnlyWhenTheTriangleOrItsSolvingChanges) {
    const TriangleFacts rst = Facts(Kind::TwoAnglesGiven, 62, 48);
    struct Step {
        const char* name;
        std::optional<TriangleFacts> facts;
        bool solved;
        bool laidOut;
    };
    const Step steps[] = {
        {"the first triangle", rst, false, true},
        {"the same, after a button", rst, false, false},
        {"solved", rst, true, true},
        {"solved, after a button", rst, true, false},
        {"a new triangle", Facts(Kind::TwoAnglesGiven, 62, 47), false, true},
        {"none", std::nullopt, false, false},
        {"the triangle again", Facts(Kind::TwoAnglesGiven, 62, 47), false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const int before = view.layouts();
        view.SetFigure(s.facts, s.solved);
        Picture();
        view.SetLit(0);
        Picture();
        view.SetLit(std::nullopt);
        Picture();
        EXPECT_EQ(view.layouts() - before, s.laidOut ? 1 : 0);
    }
}

TEST_F(FigureViewTest, lightsTheNamedAnglesMarkAndNothingElse) {
    struct Case {
        const char* name;
        TriangleFacts facts;
        const char* text;
        int vertex;
    };
    const Case cases[] = {
        {"given angle", Facts(Kind::TwoAnglesGiven, 62, 48), "SRT", 0},
        {"given angle read backwards", Facts(Kind::TwoAnglesGiven, 62, 48), "TRS", 0},
        {"asked angle", Facts(Kind::TwoAnglesGiven, 62, 48), "RTS", 2},
        {"right angle's square", Facts(Kind::RightOneAcuteGiven, 30), "RST", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.SetFigure(c.facts, false);
        const QImage unlit = Picture();
        view.SetLit(AngleNamedBy(c.facts, c.text));
        const QImage lit = Picture();
        EXPECT_FALSE(Shows(unlit, OnMark(c.vertex), kLight));
        EXPECT_TRUE(Shows(lit, OnMark(c.vertex), kLight));
        // Only near that mark did anything change.
        for (int v = 0; v < 3; ++v) {
            if (v != c.vertex) {
                EXPECT_EQ(Around(lit, OnMark(v)), Around(unlit, OnMark(v))) << v;
            }
        }
        EXPECT_GT(Count(lit, kLight), 10);
        view.SetLit(std::nullopt);
        EXPECT_EQ(Picture(), unlit);
    }
}

// Lit, an angle's sector is tinted with the highlight, under a thicker stroke.
TEST_F(FigureViewTest, aLitAngleIsTintedAndDrawnThicker) {
    const TriangleFacts facts = Facts(Kind::RightOneAcuteGiven, 30);
    view.SetFigure(facts, false);
    const QImage unlit = Picture();
    const int inkBefore = Count(unlit, kInk);
    for (int v : {0, 1}) {  // an arc, and the right angle's square
        SCOPED_TRACE(v);
        const AngleMark& m = MarkAt(v);
        const Point inside = m.square ? 0.5 * (m.corner[0] + m.corner[2])
                                      : PointAt(m.arc, m.arc.startDegrees + m.arc.spanDegrees / 2) +
                                            -0.5 * (PointAt(m.arc, m.arc.startDegrees + m.arc.spanDegrees / 2) -
                                                    m.arc.centre);
        const QPointF at = view.boxOrigin() + QPointF(inside.x, inside.y);
        EXPECT_EQ(unlit.pixelColor(at.toPoint()), kGround);
        view.SetLit(v);
        const QImage lit = Picture();
        const QColor tint = lit.pixelColor(at.toPoint());
        // Between the ground and the highlight, nearer the ground: light.
        EXPECT_LT(tint.green(), kGround.green() - 30);
        EXPECT_GT(tint.green(), kLight.green() + 100);
        EXPECT_LE(Count(lit, kInk), inkBefore);
        // Across the arc, its stroke is three pixels or more.
        if (!m.square) {
            const Point mid = PointAt(m.arc, m.arc.startDegrees + m.arc.spanDegrees / 2);
            const Point out = Unit(mid - m.arc.centre);
            int across = 0;
            for (int k = -4; k <= 4; ++k) {
                const QPointF p = view.boxOrigin() + QPointF(mid.x + k * out.x, mid.y + k * out.y);
                across += Near(lit.pixelColor(p.toPoint()), kLight);
            }
            EXPECT_GE(across, 3);
        }
        view.SetLit(std::nullopt);
    }
}

TEST_F(FigureViewTest, anUnrelatedTextLightsNothing) {
    const TriangleFacts facts = Facts(Kind::TwoAnglesGiven, 62, 48);
    view.SetFigure(facts, false);
    const QImage unlit = Picture();
    for (const char* text : {"62", "62°", "SR", "srt", "ABC", "SRT ", ""}) {
        SCOPED_TRACE(text);
        view.SetLit(AngleNamedBy(facts, text));
        EXPECT_EQ(Picture(), unlit);
    }
}

// An angle the statement says nothing of has no mark, until the pupil names it.
TEST_F(FigureViewTest, anUnmarkedAngleShowsAnArcOnlyWhileNamed) {
    const TriangleFacts facts = Facts(Kind::IsoscelesBaseGiven, 50);
    view.SetFigure(facts, false);
    ASSERT_TRUE(MarkAt(1).onlyWhenLit);
    const QImage unlit = Picture();
    EXPECT_FALSE(Shows(unlit, OnMark(1), kInk));
    view.SetLit(AngleNamedBy(facts, "RST"));
    EXPECT_TRUE(Shows(Picture(), OnMark(1), kLight));
}

TEST_F(FigureViewTest, aNewExerciseTurnsTheLightOffAndSolvingDoesNot) {
    view.SetFigure(Facts(Kind::TwoAnglesGiven, 62, 48), false);
    view.SetLit(0);
    view.SetFigure(Facts(Kind::TwoAnglesGiven, 62, 48), true);
    EXPECT_TRUE(Shows(Picture(), OnMark(0), kLight));
    view.SetFigure(Facts(Kind::TwoAnglesGiven, 62, 47), false);
    EXPECT_EQ(Count(Picture(), kLight), 0);
}

TEST_F(FigureViewTest, followsADarkPalette) {
    QPalette dark = view.palette();
    dark.setColor(QPalette::Window, QColor(0, 0, 70));
    dark.setColor(QPalette::WindowText, QColor(255, 255, 200));
    view.setPalette(dark);
    view.SetFigure(Facts(Kind::TwoAnglesGiven, 62, 48), false);
    const QImage image = Picture();
    EXPECT_GT(Count(image, QColor(255, 255, 200)), 300);
    // Every pixel blends the palette's two colours, so none has less blue
    // than the ground; black or grey ink of the view's own would.
    int foreign = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) foreign += image.pixelColor(x, y).blue() < 70;
    }
    EXPECT_EQ(foreign, 0);
}

TEST_F(FigureViewTest, isAnImageForScreenReaders) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Graphic);
    EXPECT_EQ(iface->text(QAccessible::Name), "Figure");

    const TriangleFacts facts = Facts(Kind::RightOneAcuteGiven, 30);
    view.SetFigure(facts, false);
    EXPECT_EQ(iface->role(), QAccessible::Graphic);
    EXPECT_EQ(iface->text(QAccessible::Name), "Figure : triangle RST");
    EXPECT_EQ(iface->text(QAccessible::Description),
              Q("angle SRT : 30°, angle STR : ?, triangle rectangle en S"));
    view.SetFigure(facts, true);
    EXPECT_EQ(iface->text(QAccessible::Description),
              Q("angle SRT : 30°, angle STR : 60°, triangle rectangle en S"));
    view.SetFigure(std::nullopt, false);
    EXPECT_EQ(iface->text(QAccessible::Name), "Figure");
    EXPECT_EQ(iface->text(QAccessible::Description), "");
}

TEST_F(FigureViewTest, takesNoFocusAndNoClick) {
    EXPECT_EQ(view.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(WindowFont, isComicNeueHere) {
    EXPECT_EQ(QFontInfo(WindowFont()).family(), "Comic Neue");
}

// The layout was checked with the estimate; each text's ink, centred in the
// box the estimate gives it, must stay inside that box.
TEST(WindowFont, fitsTheEstimateTheLayoutWasCheckedWith) {
    const EstimatedTextMetrics estimate;
    QFont font = WindowFont();
    font.setPixelSize(static_cast<int>(kFigureTextPixels));
    const QFontMetricsF real(font);
    const FontTextMetrics adapter(font);
    std::vector<std::string> texts = {"?", "°", "180°", std::string(kFreehandCaption)};
    for (char c = '0'; c <= '9'; ++c) texts.push_back(std::string(3, c) + "°");
    for (char c = 'A'; c <= 'Z'; ++c) texts.push_back(std::string(1, c));
    for (char c = 'a'; c <= 'z'; ++c) texts.push_back(std::string(3, c));
    for (const char* accented : {"à", "é", "è", "ê", "î", "ô", "ù", "ç"}) {
        texts.push_back(std::string(accented) + accented + accented);
    }
    EXPECT_LE(real.height(), estimate.Height(kFigureTextPixels));
    EXPECT_EQ(adapter.Height(kFigureTextPixels), real.height());
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // A letter gets a W's room, whatever letter it is.
        const double room = estimate.Width(text.size() == 1 ? "W" : text, kFigureTextPixels);
        const double advance = real.horizontalAdvance(Q(text));
        EXPECT_EQ(adapter.Width(text, kFigureTextPixels), advance);
        EXPECT_LE(advance, room);
        const QRectF ink = real.tightBoundingRect(Q(text));
        const double left = (room - advance) / 2;  // where the centred text starts
        EXPECT_GE(left + ink.left(), 0);
        EXPECT_LE(left + ink.right(), room);
        EXPECT_GE(ink.top(), -real.ascent());
        EXPECT_LE(ink.bottom(), real.descent());
    }
}

}  // namespace
}  // namespace tribulo
