// The sheet as a PDF file: painted into the file that replaces the one named,
// dated so that the same sheet is the same bytes.
#include "window/teacher/sheet_painter.h"

#include <QFile>
#include <QHashSeed>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cerrno>

#include "texts/teacher.h"
#include "window/teacher/pdf_date.h"
#include "window/text.h"

namespace tribulo {

std::optional<FileFault> WritePdf(const std::string& path, const std::string& date, const QString& title,
                                  const std::function<void(QPdfWriter&)>& paint) {
    // Qt's hashes are seeded afresh in each run, and the PDF lists its fonts
    // in the order of one: a fixed seed gives them a fixed order.
    QHashSeed::setDeterministicGlobalSeed();
    ReplacingFile file(path);
    if (file.fault()) return file.fault();
    {
        QFile out;
        if (!out.open(file.descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
            return file.Abandon(FileFault{FileFault::Kind::System, EIO, {}, {}});
        }
        {
            QPdfWriter writer(&out);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            writer.setResolution(300);
            writer.setTitle(title);
            writer.setCreator(QStringLiteral("Tribulo"));
            paint(writer);
        }
        // A write refused on the way (a full disk) is Qt's to word.
        if (!out.flush() || out.error() != QFileDevice::NoError) {
            return file.Abandon(FileFault{FileFault::Kind::System, 0, out.errorString().toStdString(), {}});
        }
    }
    if (!SetPdfDate(file.descriptor(), date)) {
        return file.Abandon(FileFault{FileFault::Kind::System, errno != 0 ? errno : EIO, {}, {}});
    }
    return file.Commit();
}

std::optional<FileFault> WriteSheetPdf(const std::string& path, const Sheet& sheet, const std::string& date) {
    return WritePdf(path, date, Q(teacher::kSheetTitle), [&sheet](QPdfWriter& writer) { PaintSheet(writer, sheet); });
}

}  // namespace tribulo
