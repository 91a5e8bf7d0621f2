#pragma once

class QWidget;

namespace tribulo {

// Assistive technology meets the widget as an image (the graphic role; AT-SPI
// "image") under its accessible name, not as an empty panel. For the hats and
// the figure of the triangle, which are pictures and nothing else.
void ReportAsImage(QWidget* widget);

}  // namespace tribulo
