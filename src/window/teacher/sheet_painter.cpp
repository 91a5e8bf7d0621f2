/*
 * Lays out and paints a generated sheet on A4 pages measured in tenths of a millimetre. PaintSheet
 * scales the painter to those units, walks the page list PagesOf gives and hands each page, in
 * order, to one SheetPainter. SheetPainter draws by page kind: pupil exercises in fixed slots with
 * writing rules and a figure, corrections as rows beside a solved figure, and answer-key entries
 * on a grid of equal lines. A running height y_ is advanced by each drawing step. Figures are laid
 * out at a fixed side in window pixels, then scaled into their box.
 */
#include "window/teacher/sheet_painter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "texts/teacher.h"
#include "figure/figure.h"
#include "figure/text_metrics.h"
#include "sheet/correction.h"
#include "window/figure_view.h"
#include "window/teacher/sheet_drawing.h"
#include "window/text.h"

namespace tribulo {
namespace {

// Lengths in tenths of a millimetre on an A4 page.
constexpr double kPageWidth = 2100, kPageHeight = 2970;
constexpr double kMargin = 150;
constexpr double kTopMargin = 130;  // and the bottom one, above the page's line
// The content is 1800 wide and 2970 - 260 = 2710 high.
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
constexpr double kContentHeight = kPageHeight - 2 * kTopMargin;
constexpr int kTextSize = 38;      // about 11 points
constexpr int kHeadingSize = 44;
constexpr int kSmallSize = 30;
constexpr double kLineStep = 62;  // between lines of text
// A pupil's page: the copy's header on its first, then three slots, one an
// exercise: its statement over the lines to write on, its figure beside them.
constexpr double kHeaderHeight = 240;
// Every page's slots have this height; a page without the header starts its first slot at the top
// margin and leaves the last kHeaderHeight unused.
constexpr double kSlotHeight = (kContentHeight - kHeaderHeight) / kExercisesPerPage;
constexpr double kStatementStep = 56;
// The lines a pupil writes on, solid and dark enough for a photocopy, as
// far apart as the slot allows up to kWriteStep: the property takes two.
constexpr double kWriteStep = 90;
constexpr double kWriteBottom = 30;  // from the last line to the slot's end
constexpr double kWritePen = 3;
const QColor kWriteColor(70, 70, 70);
constexpr double kWriteLabelWidth = 250;
constexpr double kPupilFigureWidth = 450;
constexpr double kFigureGap = 40;
// The figure is laid out at this side in the window's pixels, then scaled.
constexpr double kFigureLayoutSide = 200;
constexpr double kCorrectionFigureWidth = 360;
// The answer key: lines of one size, kKeyLinesPerPage of them to a page.
constexpr int kKeySize = 30;
// The key divides the content height evenly, so each line is a band of kKeyStep whatever its font.
constexpr double kKeyStep = kContentHeight / kKeyLinesPerPage;

// The figure of the exercise within `width` by `height`, its top left at
// (left, top); its height.
double DrawFigure(QPainter& p, const Exercise& e, bool solved, double left, double top, double width,
                  double height) {
    const QFont font = SheetFont(static_cast<int>(kFigureTextPixels));
    const EstimatedTextMetrics estimate;
    const FontTextMetrics real(font);
    const Figure figure =
        LayOutFigure(FactsOf(e, solved), kFigureLayoutSide, CoveringTextMetrics(estimate, real), solved);
    // The figure is scaled to fit both ways: a box 450 wide and 300 high, holding a figure 150
    // high, gives min(2.25, 2) = 2.
    const double scale = std::min(width / kFigureLayoutSide, height / figure.height);
    p.save();
    p.translate(left, top);
    p.scale(scale, scale);
    PaintFigure(p, figure, font, Qt::black, Qt::black, std::nullopt);
    p.restore();
    // The drawn height, which callers use to push later content below the figure.
    return figure.height * scale;
}

// Holds the page count and the running height across calls, so Page must be called once per page,
// in the sheet's order.
class SheetPainter {
public:
    SheetPainter(QPagedPaintDevice& device, QPainter& p, const Sheet& sheet)
        : device_(device), p_(p), sheet_(sheet) {}

    void Page(const SheetPage& page) {
        // The device starts with a page open, so only the pages after the first ask for a new one.
        if (pages_ > 0) device_.newPage();
        ++pages_;
        y_ = kTopMargin;
        const SheetCopy& copy = sheet_.copies[static_cast<std::size_t>(page.copy)];
        switch (page.kind) {
            // A blank page gets no footer, yet it still counts as a page for the newPage above.
            case SheetPage::Kind::Blank: return;
            case SheetPage::Kind::Exercises:
                Footer(Fill(teacher::kSheetPage, {{"code", copy.code}, {"page", std::to_string(PageOfCopy(page))}}));
                // Only the copy's first page, the one holding exercise 0, carries the header.
                if (page.first == 0) Header(copy);
                // Headings count from 1, while copy.exercises is indexed from 0.
                for (int i = page.first; i < page.first + page.count; ++i) PupilExercise(i + 1, copy.exercises[At(i)]);
                return;
            case SheetPage::Kind::Correction:
                Footer(Fill(teacher::kSheetPage, {{"code", copy.code}, {"page", std::to_string(PageOfCopy(page))}}));
                if (page.first == 0) CorrectionHeader(copy.code);
                for (int i = page.first; i < page.first + page.count; ++i) {
                    CorrectedExercise(i + 1, copy.exercises[At(i)]);
                }
                return;
            case SheetPage::Kind::AnswerKey:
                // Key pages are numbered by their own count, not by a copy's.
                Footer(Fill(teacher::kKeyPage, {{"page", std::to_string(page.keyPage)}}));
                // Each entry draws from y_ and then moves it down, so entries stack in list order.
                for (const KeyEntry& entry : page.entries) KeyEntryAt(entry);
                return;
        }
    }

private:
    // Turns an int index into a vector index without a range check.
    static std::size_t At(int i) { return static_cast<std::size_t>(i); }

    // The pupil's pages of a copy are numbered from 1, its correction's
    // after them.
    int PageOfCopy(const SheetPage& page) const {
        // With E exercises to a page, exercise index first falls on pupil page first / E + 1.
        if (page.kind == SheetPage::Kind::Exercises) return page.first / kExercisesPerPage + 1;
        const int exercises = static_cast<int>(sheet_.copies[At(page.copy)].exercises.size());
        // This rounds up: 7 exercises at 3 to a page give (7 + 2) / 3 = 3 pupil pages, so the
        // first correction page is page 4.
        const int pupilPages = (exercises + kExercisesPerPage - 1) / kExercisesPerPage;
        return pupilPages + page.first / kCorrectionsPerPage + 1;
    }

    void Footer(const std::string& text) {
        // The footer's baseline is 2970 - 65 = 2905, halfway down the bottom margin.
        DrawText(p_, text, kMargin, kPageHeight - kTopMargin / 2, SheetFont(kSmallSize));
    }

    std::string_view Title() const {
        // An empty title falls back to the program's sheet title.
        return sheet_.options.title.empty() ? teacher::kSheetTitle : std::string_view(sheet_.options.title);
    }

    // A long title of the teacher's is made smaller to leave the code its room.
    QFont TitleFont(double room) const {
        QFont title = SheetFont(kHeadingSize, true);
        const double width = LineWidth({{std::string(Title()), false}}, title);
        // The pixel size shrinks by room / width: a title 1200 wide in a room of 900 goes from 44
        // to 33. The max keeps it at least 1 when the room is zero or negative.
        if (width > room) title.setPixelSize(std::max(1, static_cast<int>(kHeadingSize * room / width)));
        return title;
    }

    void Header(const SheetCopy& copy) {
        const std::string& code = copy.code;
        const QFont heading = SheetFont(kHeadingSize, true);
        const std::string series = Fill(teacher::kSheetSeries, {{"code", code}});
        const double seriesWidth = LineWidth({{series, false}}, heading);
        // The series code is measured before the title, since its width and a 60 gap decide the
        // title's room.
        DrawTextRight(p_, series, kPageWidth - kMargin, y_ + kHeadingSize, heading);
        DrawText(p_, Title(), kMargin, y_ + kHeadingSize, TitleFont(kContentWidth - seriesWidth - 60));
        y_ += kHeadingSize + 70;
        const QFont f = SheetFont(kTextSize);
        DrawText(p_, teacher::kSheetName, kMargin, y_, f);
        // Name, class and date sit at fixed offsets from the left margin.
        DrawText(p_, teacher::kSheetClass, kMargin + 880, y_, f);
        DrawText(p_, teacher::kSheetDate, kMargin + 1320, y_, f);
        y_ += 70;
        // One nature exercise anywhere in the copy switches the instructions for the answer lines.
        const bool nature = std::any_of(copy.exercises.begin(), copy.exercises.end(),
                                        [](const Exercise& e) { return e.kind == Kind::Nature; });
        DrawText(p_, nature ? teacher::kAnswerLinesNature : teacher::kAnswerLines, kMargin, y_,
                 SheetFont(kSmallSize));
        // y_ ends at a fixed height, whatever the header drew, so the first slot starts at the
        // same place on every copy.
        y_ = kTopMargin + kHeaderHeight;
    }

    void PupilExercise(int n, const Exercise& e) {
        const double slotTop = y_;
        DrawText(p_, Fill(teacher::kExerciseHeading, {{"n", std::to_string(n)}}), kMargin,
                 y_ + kHeadingSize, SheetFont(kHeadingSize, true));
        const double top = y_ + kHeadingSize + 20;
        const double figureLeft = kPageWidth - kMargin - kPupilFigureWidth;
        // The figure may take the slot's height below the heading, less a 30 margin at the bottom.
        DrawFigure(p_, e, false, figureLeft, top, kPupilFigureWidth, slotTop + kSlotHeight - 30 - top);

        const QFont text = SheetFont(kTextSize);
        double line = top + 40;
        for (const Line& l : StatementLines(e)) {
            DrawLine(p_, l, kMargin + 40, line, text);
            line += kStatementStep;
        }
        // The lines start at the same height whatever the statement's length.
        double write = top + 40 + 3 * kStatementStep + 70;
        const std::vector<std::string_view> lines = WritingLines(e);
        // room is the space from the first writing line to kWriteBottom above the slot's end.
        const double room = slotTop + kSlotHeight - kWriteBottom - write;
        // At least one gap keeps the division defined for zero or one line: three lines in a room
        // of 120 get a step of min(90, 60) = 60.
        const double gaps = static_cast<double>(std::max<std::size_t>(lines.size(), 2) - 1);
        const double step = std::min(kWriteStep, room / gaps);
        p_.save();
        for (std::string_view label : lines) {
            // Labels need the black pen, since the previous rule left the grey one set.
            p_.setPen(Qt::black);
            if (!label.empty()) DrawText(p_, label, kMargin, write, SheetFont(kSmallSize));
            p_.setPen(QPen(kWriteColor, kWritePen, Qt::SolidLine, Qt::FlatCap));
            // The rule runs from past the label column to kFigureGap short of the figure, 8 units
            // below the label's baseline.
            p_.drawLine(QPointF(kMargin + kWriteLabelWidth, write + 8), QPointF(figureLeft - kFigureGap, write + 8));
            write += step;
        }
        p_.restore();
        // The next slot starts at this slot's end, however much was drawn.
        y_ = slotTop + kSlotHeight;
    }

    // The copy's correction under the sheet's title, which it carries
    // too when it follows its copy.
    void CorrectionHeader(const std::string& code) {
        const double width = DrawText(p_, Fill(teacher::kCorrectionTitle, {{"code", code}}), kMargin,
                                      y_ + kHeadingSize, SheetFont(kHeadingSize, true));
        // The sheet's title goes on the right, in whatever room the correction title leaves, less
        // 60.
        DrawTextRight(p_, Title(), kPageWidth - kMargin, y_ + kHeadingSize, TitleFont(kContentWidth - width - 60));
        y_ += kHeadingSize + 40;
        DrawText(p_, Fill(teacher::kCheckOnScreen, {{"code", code}}), kMargin, y_ + kSmallSize,
                 SheetFont(kSmallSize));
        y_ += kSmallSize + 50;
    }

    void CorrectedExercise(int n, const Exercise& e) {
        const QFont text = SheetFont(kTextSize);
        const QFont heading = SheetFont(kTextSize, true);
        const std::string title = Fill(teacher::kCorrectionHeading, {{"n", std::to_string(n)}});
        // DrawLine returns the heading's width, so the statement continues on the same baseline
        // right after it.
        double x = kMargin + DrawLine(p_, {{title, false}}, kMargin, y_ + kTextSize, heading);
        DrawLine(p_, StatementInOneLine(e), x, y_ + kTextSize, text);
        const double top = y_ + kTextSize + 30;
        double line = top + kLineStep;
        // line always holds the baseline of the next free row, so it also marks where the text
        // ends.
        for (const CorrectionLine& l : CorrectionLines(e, CorrectionOf(e))) {
            DrawLine(p_, l.line, kMargin + 40, line, RowFont(l.role, kSmallSize, kTextSize));
            line += kLineStep;
        }
        const double figureLeft = kPageWidth - kMargin - kCorrectionFigureWidth;
        // The solved figure may be up to 360 wide and 540 high.
        const double figureHeight =
            DrawFigure(p_, e, true, figureLeft, top, kCorrectionFigureWidth, kCorrectionFigureWidth * 1.5);
        // The next exercise starts 50 below whichever ends lower, the rows or the figure.
        y_ = std::max(line, top + figureHeight) + 50;
    }

    // The property and the justifications smaller than the rows.
    static QFont RowFont(CorrectionLine::Role role, int small, int size) {
        const bool aside = role == CorrectionLine::Role::Property || role == CorrectionLine::Role::Justification;
        return SheetFont(aside ? small : size);
    }

    // One entry of the answer key, from the current line down.
    void KeyEntryAt(const KeyEntry& entry) {
        const QFont text = SheetFont(kKeySize);
        const QFont bold = SheetFont(kKeySize, true);
        auto baseline = [&](int line) { return y_ + (line + 1) * kKeyStep - kKeyStep * 0.25; };
        switch (entry.kind) {
            case KeyEntry::Kind::Title: {
                // A teacher's title is set inside the key's own wording rather than replacing it.
                const std::string title = sheet_.options.title.empty()
                                              ? std::string(teacher::kKeyTitle)
                                              : Fill(teacher::kKeyTitleOf, {{"title", sheet_.options.title}});
                DrawText(p_, title, kMargin, baseline(0), SheetFont(kHeadingSize, true));
                break;
            }
            case KeyEntry::Kind::Codes: {
                DrawText(p_, teacher::kKeyCodes, kMargin, baseline(0), bold);
                for (std::size_t c = 0; c < sheet_.copies.size(); ++c) {
                    const int row = static_cast<int>(c) / kCodesPerKeyLine;
                    const int column = static_cast<int>(c) % kCodesPerKeyLine;
                    DrawText(p_,
                             Fill(teacher::kKeyCode, {{"n", std::to_string(c + 1)}, {"code", sheet_.copies[c].code}}),
                             kMargin + 40 + column * (kContentWidth - 40) / kCodesPerKeyLine, baseline(1 + row), text);
                }
                break;
            }
            case KeyEntry::Kind::Copy: {
                const std::string& code = sheet_.copies[At(entry.copy)].code;
                DrawText(p_, Fill(teacher::kKeyCopy, {{"n", std::to_string(entry.copy + 1)}, {"code", code}}),
                         kMargin, baseline(1), bold);
                DrawTextRight(p_, Fill(teacher::kCheckOnScreen, {{"code", code}}), kPageWidth - kMargin,
                              baseline(1), SheetFont(kSmallSize - 4));
                break;
            }
            case KeyEntry::Kind::Exercise: {
                const Exercise& e = sheet_.copies[At(entry.copy)].exercises[At(entry.exercise)];
                const std::string title = Fill(teacher::kCorrectionHeading, {{"n", std::to_string(entry.exercise + 1)}});
                const double x = kMargin + DrawLine(p_, {{title, false}}, kMargin, baseline(0), bold);
                DrawLine(p_, StatementInOneLine(e), x, baseline(0), text);
                int line = 1;
                for (const CorrectionLine& l : CorrectionLines(e, CorrectionOf(e))) {
                    // Rows start on the line below the heading, indented 60, with the property and
                    // justifications 4 units smaller.
                    DrawLine(p_, l.line, kMargin + 60, baseline(line++), RowFont(l.role, kKeySize - 4, kKeySize));
                }
                break;
            }
        }
        // The space used is what KeyLines counts for the entry, not what was drawn here, so both
        // must agree or entries overlap.
        y_ += KeyLines(sheet_, entry) * kKeyStep;
    }

    QPagedPaintDevice& device_;
    QPainter& p_;
    const Sheet& sheet_;
    int pages_ = 0;
    double y_ = kTopMargin;
};

}  // namespace

// The count comes from the same PagesOf list that PaintSheet walks, so it matches the pages
// painted.
int SheetPageCount(const Sheet& sheet) { return static_cast<int>(PagesOf(sheet).size()); }

void PaintSheet(QPagedPaintDevice& device, const Sheet& sheet, const std::function<void(int)>& progress) {
    QPainter painter(&device);
    // Tenths of a millimetre, whatever the device's resolution.
    const double scale = device.logicalDpiX() / 254.0;
    // 254 tenths of a millimetre make an inch, so at 300 dpi one unit is 300 / 254 ≈ 1.18 dots.
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    SheetPainter sheetPainter(device, painter, sheet);
    int done = 0;
    for (const SheetPage& page : PagesOf(sheet)) {
        sheetPainter.Page(page);
        // A copy is done with its last page, the answer key with the sheet.
        if (progress && page.kind != SheetPage::Kind::AnswerKey && page.kind != SheetPage::Kind::Blank &&
            page.first + page.count == static_cast<int>(sheet.copies[static_cast<std::size_t>(page.copy)].exercises.size()) &&
            (page.kind == SheetPage::Kind::Correction || sheet.options.corrections != Corrections::AfterEachCopy)) {
            // A page counts its copy only when it ends the copy's exercise list. With corrections
            // after each copy, only the correction page counts, so the copy's exercise page does
            // not report it early.
            progress(++done);
        }
    }
}

}  // namespace tribulo
