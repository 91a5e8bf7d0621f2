#include "ui/hat.h"

#include <QPainter>
#include <QPolygonF>

namespace tribulo {

QPixmap HatPixmap(int width, qreal devicePixelRatio) {
    const int height = width / 5;
    QPixmap pixmap(qRound(width * devicePixelRatio), qRound(height * devicePixelRatio));
    pixmap.fill(Qt::transparent);
    if (height == 0) return pixmap;

    // The inverted V in a 100 x 20 design: apex on the top row's columns 46
    // to 55, arms about 7 pixels thick down to the bottom corners.
    const QPolygonF hat({{46, 0}, {56, 0}, {100, 20}, {93, 20}, {50, 1.5}, {7, 20}, {0, 20}});
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(pixmap.width() / 100.0, pixmap.height() / 20.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(hat);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace tribulo
