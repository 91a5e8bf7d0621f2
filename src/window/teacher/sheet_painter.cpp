#include "window/teacher/sheet_painter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "texts/teacher.h"
#include "figure/figure.h"
#include "figure/text_metrics.h"
#include "sheet/correction.h"
#include "window/figure_view.h"
#include "window/text.h"

namespace tribulo {
namespace {

// Lengths in tenths of a millimetre on an A4 page.
constexpr double kPageWidth = 2100, kPageHeight = 2970;
constexpr double kMargin = 150;
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
constexpr int kTextSize = 38;      // about 11 points
constexpr int kHeadingSize = 44;
constexpr int kSmallSize = 30;
constexpr double kLineStep = 62;  // between lines of text
constexpr double kWriteStep = 105;  // between the lines a pupil writes on
constexpr int kExercisesPerPage = 2;
constexpr int kCorrectionsPerPage = 4;
// The figure is laid out at this side in the window's pixels, then scaled.
constexpr double kFigureLayoutSide = 200;
constexpr double kPupilFigureWidth = 450;
constexpr double kCorrectionFigureWidth = 360;

QFont SheetFont(int size, bool bold = false) {
    QFont f(QStringLiteral("Comic Neue"));
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

int PagesFor(int count, int perPage) { return (count + perPage - 1) / perPage; }

// The window's hat: a circumflex 5 : 1 over the name's width.
void DrawHat(QPainter& p, double left, double width, double top) {
    const double h = width / 5;
    p.save();
    p.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(left + width * 0.1, top + h), QPointF(left + width / 2, top),
                              QPointF(left + width * 0.9, top + h)}));
    p.restore();
}

// One written line at its baseline, a hat over each angle name; its width.
double DrawLine(QPainter& p, const Line& line, double x, double baseline, const QFont& font) {
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double start = x;
    for (const Piece& piece : line) {
        const QString text = Q(piece.text);
        p.drawText(QPointF(x, baseline), text);
        const double w = metrics.horizontalAdvance(text);
        if (piece.hat) DrawHat(p, x, w, baseline - metrics.ascent() - w / 5 - 2);
        x += w;
    }
    return x - start;
}

void DrawText(QPainter& p, std::string_view text, double x, double baseline, const QFont& font) {
    DrawLine(p, {{std::string(text), false}}, x, baseline, font);
}

// The figure of the exercise, `width` wide, its top at `top`; its height.
double DrawFigure(QPainter& p, const Exercise& e, bool solved, double left, double top, double width) {
    const QFont font = SheetFont(static_cast<int>(kFigureTextPixels));
    const EstimatedTextMetrics estimate;
    const FontTextMetrics real(font);
    const Figure figure =
        LayOutFigure(FactsOf(e, solved), kFigureLayoutSide, CoveringTextMetrics(estimate, real), solved);
    const double scale = width / kFigureLayoutSide;
    p.save();
    p.translate(left, top);
    p.scale(scale, scale);
    PaintFigure(p, figure, font, Qt::black, Qt::black, std::nullopt);
    p.restore();
    return figure.height * scale;
}

// The statement in one line, for the correction's heading.
Line StatementInOneLine(const Exercise& e) {
    Line all;
    for (const Line& l : StatementLines(e)) {
        if (!all.empty()) all.push_back({" ", false});
        all.insert(all.end(), l.begin(), l.end());
    }
    return all;
}

class SheetPainter {
public:
    SheetPainter(QPagedPaintDevice& device, QPainter& p) : device_(device), p_(p) {}

    void Copy(const SheetCopy& copy) {
        const std::string& code = copy.code;
        const int count = static_cast<int>(copy.exercises.size());
        for (int i = 0; i < count; ++i) {
            if (i % kExercisesPerPage == 0) {
                NewPage(code);
                if (i == 0) Header(code);
            }
            PupilExercise(i + 1, copy.exercises[static_cast<std::size_t>(i)]);
        }
        for (int i = 0; i < count; ++i) {
            if (i % kCorrectionsPerPage == 0) {
                NewPage(code);
                if (i == 0) CorrectionHeader(code);
            }
            CorrectedExercise(i + 1, copy.exercises[static_cast<std::size_t>(i)]);
        }
    }

private:
    void NewPage(const std::string& code) {
        if (pages_ > 0) device_.newPage();
        ++pages_;
        ++pageOfCopy_;
        if (code != copyCode_) {
            copyCode_ = code;
            pageOfCopy_ = 1;
        }
        y_ = kMargin;
        DrawText(p_, Fill(teacher::kSheetPage, {{"code", code}, {"page", std::to_string(pageOfCopy_)}}),
                 kMargin, kPageHeight - kMargin / 2, SheetFont(kSmallSize));
    }

    void Header(const std::string& code) {
        DrawText(p_, teacher::kSheetTitle, kMargin, y_ + kHeadingSize, SheetFont(kHeadingSize, true));
        const QFont code_font = SheetFont(kHeadingSize, true);
        const QString series = Q(Fill(teacher::kSheetSeries, {{"code", code}}));
        const double w = QFontMetricsF(code_font).horizontalAdvance(series);
        DrawText(p_, series.toStdString(), kPageWidth - kMargin - w, y_ + kHeadingSize, code_font);
        y_ += kHeadingSize + 70;
        const QFont f = SheetFont(kTextSize);
        DrawText(p_, teacher::kSheetName, kMargin, y_, f);
        DrawText(p_, teacher::kSheetClass, kMargin + 880, y_, f);
        DrawText(p_, teacher::kSheetDate, kMargin + 1320, y_, f);
        y_ += 90;
    }

    void CorrectionHeader(const std::string& code) {
        DrawText(p_, Fill(teacher::kCorrectionTitle, {{"code", code}}), kMargin, y_ + kHeadingSize,
                 SheetFont(kHeadingSize, true));
        y_ += kHeadingSize + 40;
        DrawText(p_, Fill(teacher::kCheckOnScreen, {{"code", code}}), kMargin, y_ + kSmallSize,
                 SheetFont(kSmallSize));
        y_ += kSmallSize + 50;
    }

    void PupilExercise(int n, const Exercise& e) {
        const QFont text = SheetFont(kTextSize);
        DrawText(p_, Fill(teacher::kExerciseHeading, {{"n", std::to_string(n)}}), kMargin,
                 y_ + kHeadingSize, SheetFont(kHeadingSize, true));
        const double top = y_ + kHeadingSize + 30;
        double line = top + kLineStep;
        for (const Line& l : StatementLines(e)) {
            DrawLine(p_, l, kMargin + 40, line, text);
            line += kLineStep;
        }
        const double figureLeft = kPageWidth - kMargin - kPupilFigureWidth;
        const double figureHeight = DrawFigure(p_, e, false, figureLeft, top, kPupilFigureWidth);
        y_ = std::max(line, top + figureHeight) + 30;

        DrawText(p_, teacher::kAnswerLines, kMargin, y_ + kSmallSize, SheetFont(kSmallSize));
        y_ += kSmallSize + 20;
        p_.save();
        p_.setPen(QPen(Qt::gray, 2, Qt::DotLine));
        for (std::string_view label : {teacher::kLineProperty, teacher::kLineEquality, teacher::kLineMeasures,
                                       teacher::kLineCalculation, teacher::kLineConclusion}) {
            y_ += kWriteStep;
            p_.setPen(Qt::black);
            DrawText(p_, label, kMargin, y_, SheetFont(kSmallSize));
            p_.setPen(QPen(Qt::gray, 2, Qt::DotLine));
            p_.drawLine(QPointF(kMargin + 260, y_ + 8), QPointF(kPageWidth - kMargin, y_ + 8));
        }
        p_.restore();
        y_ += 110;
    }

    void CorrectedExercise(int n, const Exercise& e) {
        const QFont text = SheetFont(kTextSize);
        const QFont heading = SheetFont(kTextSize, true);
        const std::string title = Fill(teacher::kCorrectionHeading, {{"n", std::to_string(n)}});
        double x = kMargin + DrawLine(p_, {{title, false}}, kMargin, y_ + kTextSize, heading);
        DrawLine(p_, StatementInOneLine(e), x, y_ + kTextSize, text);
        const double top = y_ + kTextSize + 30;
        double line = top + kLineStep;
        for (const CorrectionLine& l : CorrectionLines(e, CorrectionOf(e))) {
            DrawLine(p_, l.line, kMargin + 40, line,
                     l.role == CorrectionLine::Role::Property ||
                             l.role == CorrectionLine::Role::Justification
                         ? SheetFont(kSmallSize)
                         : text);
            line += kLineStep;
        }
        const double figureLeft = kPageWidth - kMargin - kCorrectionFigureWidth;
        const double figureHeight = DrawFigure(p_, e, true, figureLeft, top, kCorrectionFigureWidth);
        y_ = std::max(line, top + figureHeight) + 50;
    }

    QPagedPaintDevice& device_;
    QPainter& p_;
    int pages_ = 0;
    int pageOfCopy_ = 0;
    std::string copyCode_;
    double y_ = kMargin;
};

}  // namespace

int SheetPageCount(const Sheet& sheet) {
    int pages = 0;
    for (const SheetCopy& copy : sheet.copies) {
        const int n = static_cast<int>(copy.exercises.size());
        pages += PagesFor(n, kExercisesPerPage) + PagesFor(n, kCorrectionsPerPage);
    }
    return pages;
}

void PaintSheet(QPagedPaintDevice& device, const Sheet& sheet, const std::function<void(int)>& progress) {
    QPainter painter(&device);
    // Tenths of a millimetre, whatever the device's resolution.
    const double scale = device.logicalDpiX() / 254.0;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    SheetPainter sheetPainter(device, painter);
    int done = 0;
    for (const SheetCopy& copy : sheet.copies) {
        sheetPainter.Copy(copy);
        if (progress) progress(++done);
    }
}

std::optional<std::string> WriteSheetPdf(const QString& file, const Sheet& sheet) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return out.errorString().toStdString();
    {
        QPdfWriter writer(&out);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(300);
        writer.setTitle(Q(teacher::kSheetTitle));
        writer.setCreator(QStringLiteral("Tribulo"));
        PaintSheet(writer, sheet);
    }
    if (!out.commit()) return out.errorString().toStdString();
    return std::nullopt;
}

}  // namespace tribulo
