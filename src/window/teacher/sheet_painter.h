#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "sheet/sheet.h"

class QPagedPaintDevice;

namespace tribulo {

// The pages of a sheet: for each copy, its exercises two to a page, with
// lines to write the chain on, then its correction four exercises to a page.
int SheetPageCount(const Sheet& sheet);

// Paints the sheet on A4 pages of a PDF writer or a printer, whose origin is
// the paper's corner. Progress is told after each copy (copies done).
void PaintSheet(QPagedPaintDevice& device, const Sheet& sheet,
                const std::function<void(int)>& progress = {});

// Writes the sheet as a PDF: whole, or not at all (a temporary file renamed
// once complete). Nothing on success; otherwise why it could not.
std::optional<std::string> WriteSheetPdf(const QString& file, const Sheet& sheet);

}  // namespace tribulo
