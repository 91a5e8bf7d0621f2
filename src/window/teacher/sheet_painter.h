#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "sheet/sheet.h"
#include "window/teacher/replacing_file.h"

class QPagedPaintDevice;
class QPdfWriter;

namespace tribulo {

// The pages of a sheet: for each copy, its exercises two to a page, with
// lines to write the chain on, then its correction four exercises to a page.
int SheetPageCount(const Sheet& sheet);

// Paints the sheet on A4 pages of a PDF writer or a printer, whose origin is
// the paper's corner. Progress is told after each copy (copies done).
void PaintSheet(QPagedPaintDevice& device, const Sheet& sheet,
                const std::function<void(int)>& progress = {});

// Writes the sheet as a PDF at `path` (its bytes, in any encoding): whole,
// or not at all, as ReplacingFile does. The same sheet gives the same bytes:
// it is dated `date` (SheetDate's fourteen digits, in UTC). Nothing on
// success; otherwise why it could not.
// Writes a PDF at `path` in the same way, titled `title`, on pages that
// `paint` fills (A4 portrait unless it lays them out otherwise).
std::optional<FileFault> WritePdf(const std::string& path, const std::string& date, const QString& title,
                                  const std::function<void(QPdfWriter&)>& paint);
std::optional<FileFault> WriteSheetPdf(const std::string& path, const Sheet& sheet, const std::string& date);

}  // namespace tribulo
