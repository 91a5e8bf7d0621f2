#include "window/application.h"

#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QWidget>

#include "screen/layout.h"
#include "window/text.h"

namespace tribulo {
namespace {

constexpr char kFontFamily[] = "Comic Sans MS";

}  // namespace

void InstallFontSubstitution() { QFont::insertSubstitution(kFontFamily, "Comic Neue"); }

void DressMainWindow(QWidget& window) {
    window.setWindowTitle(Q(kCaption));
    QIcon icon(":/icons/32x32/apps/org.tribulo.Tribulo.png");
    icon.addFile(":/icons/64x64/apps/org.tribulo.Tribulo.png");  // for screens scaled by 2
    window.setWindowIcon(icon);
    QFont font(kFontFamily);
    font.setPixelSize(kWindowPixelHeight);
    window.setFont(font);

    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
}

}  // namespace tribulo
