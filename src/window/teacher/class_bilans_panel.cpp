/*
 * Turns the pupils' pasted lines into a class bilans table, shows it in a read-only fixed-width
 * view, and paints it onto paged devices for a printer or a PDF. Read parses the whole input again
 * on each text change. It stores the result in bilans_, refreshes the table and allows printing
 * only when there are pupils. Print and WriteClassBilansPdf both go through PaintClassBilans,
 * which sets its own page layout before painting.
 */
#include "window/teacher/class_bilans_panel.h"

#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "texts/bilans.h"
#include "window/teacher/sheet_painter.h"
#include "window/text.h"

namespace tribulo {
namespace {

QString TableText(const ClassBilans& bilans) {
    QString text;
    // Every line from ClassBilansText, the last included, ends with a newline.
    for (const std::string& line : ClassBilansText(bilans)) text += Q(line) + '\n';
    return text;
}

QFont TableFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    // The style hint lets font matching fall back to another fixed-width family if this one is
    // missing, so the columns still line up.
    font.setStyleHint(QFont::Monospace);
    return font;
}

}  // namespace

void PaintClassBilans(QPagedPaintDevice& device, const ClassBilans& bilans) {
    // Set before the painter begins on the device, so the first page already has this layout.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                     QPageLayout::Millimeter));
    QPainter painter(&device);
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QRect area(0, 0, page.width(), page.height());
    const std::vector<std::string> lines = ClassBilansText(bilans);
    QFont font = TableFont();
    font.setPointSizeF(10);
    painter.setFont(font);
    // The widest line fits the page's width.
    int widest = 1;
    // Starting at 1 keeps the division below away from zero when there are no lines.
    for (const std::string& line : lines) widest = std::max(widest, painter.fontMetrics().horizontalAdvance(Q(line)));
    if (widest > area.width()) {
        // The size shrinks in proportion. For example, a 1000 px area and a 1250 px widest line
        // give 10 × 1000 / 1250 = 8 pt. It never goes below 4 pt, so a line still too wide at 4 pt
        // stays wider than the page.
        font.setPointSizeF(std::max(4.0, 10.0 * area.width() / widest));
        painter.setFont(font);
    }
    const int height = painter.fontMetrics().lineSpacing();
    int y = 0;
    for (const std::string& line : lines) {
        // A new page starts only when the next line would cross the bottom edge, so an empty table
        // opens no extra page.
        if (y + height > area.height()) {
            device.newPage();
            y = 0;
        }
        // drawText places text by its baseline, so the ascent is added to put the top of the line
        // at y.
        painter.drawText(QPoint(area.left(), area.top() + y + painter.fontMetrics().ascent()), Q(line));
        y += height;
    }
}

std::optional<FileFault> WriteClassBilansPdf(const std::string& path, const ClassBilans& bilans,
                                             const std::string& date) {
    return WritePdf(path, date, Q(bilans::kTitle), [&bilans](QPdfWriter& writer) { PaintClassBilans(writer, bilans); });
}

ClassBilansPanel::ClassBilansPanel(QWidget* parent) : QGroupBox(Q(bilans::kTitle), parent) {
    setObjectName("classBilans");
    auto* layout = new QVBoxLayout(this);
    input_ = new QPlainTextEdit;
    input_->setObjectName("bilansInput");
    input_->setPlaceholderText(Q(bilans::kPastePlaceholder));
    input_->setAccessibleName(Q(bilans::kPasteName));
    input_->setTabChangesFocus(true);
    table_ = new QPlainTextEdit;
    table_->setObjectName("bilansTable");
    table_->setReadOnly(true);
    table_->setLineWrapMode(QPlainTextEdit::NoWrap);
    table_->setFont(TableFont());
    table_->setAccessibleName(Q(bilans::kTitle));
    table_->setTabChangesFocus(true);
    print_ = new QPushButton(Q(bilans::kPrintTable));
    print_->setObjectName("printBilans");
    layout->addWidget(input_);
    layout->addWidget(table_);
    layout->addWidget(print_);
    connect(input_, &QPlainTextEdit::textChanged, this, &ClassBilansPanel::Read);
    connect(print_, &QPushButton::clicked, this, &ClassBilansPanel::Print);
    Read();
}

void ClassBilansPanel::Read() {
    bilans_ = ReadClassBilans(input_->toPlainText().toStdString());
    table_->setPlainText(TableText(bilans_));
    // With no pupils read, the button stays disabled.
    print_->setEnabled(!bilans_.pupils.empty());
}

void ClassBilansPanel::Print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // A cancelled dialog prints nothing.
    if (dialog.exec() == QDialog::Accepted) PaintClassBilans(printer, bilans_);
}

}  // namespace tribulo
