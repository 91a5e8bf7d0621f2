#pragma once

#include <QFont>
#include <string_view>

#include "sheet/correction.h"

class QPainter;

namespace tribulo {

// What a sheet's pages are written with: the program's font at a size in
// tenths of a millimetre, and lines whose angle names carry the window's hat.
QFont SheetFont(int size, bool bold = false);
// The window's hat: a circumflex 5 : 1 over the name's width.
void DrawHat(QPainter& p, double left, double width, double top);
double LineWidth(const Line& line, const QFont& font);
// One written line at its baseline, a hat over each angle name; its width.
double DrawLine(QPainter& p, const Line& line, double x, double baseline, const QFont& font);
double DrawText(QPainter& p, std::string_view text, double x, double baseline, const QFont& font);
void DrawTextRight(QPainter& p, std::string_view text, double right, double baseline, const QFont& font);

}  // namespace tribulo
