#include "window/figure_host.h"

#include <QEvent>
#include <QScrollArea>
#include <algorithm>

#include "figure/figure.h"
#include "screen/layout.h"
#include "window/figure_view.h"

namespace tribulo {

FigureHost::FigureHost(QScrollArea& scroll)
    : QObject(&scroll), area_(scroll.widget()), view_(new FigureView(scroll.viewport())) {
    view_->hide();
    area_->installEventFilter(this);
}

bool FigureHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        Place();
    }
    return QObject::eventFilter(watched, event);
}

// The largest square, up to the figure's own limit, in the free part of the
// area; none when that leaves less than the figure's smallest side.
void FigureHost::Place() {
    const int freeWidth = area_->width() - kFigureAreaLeft - kFigureAreaGap;
    const int freeHeight = area_->height() - kFigureAreaTop - kFigureAreaGap;
    const int side = std::min({freeWidth, freeHeight, static_cast<int>(kFigureMaxSide)});
    if (side < kFigureMinSide) {
        view_->hide();
        return;
    }
    view_->setGeometry(area_->x() + kFigureAreaLeft, area_->y() + kFigureAreaTop, side, side);
    view_->raise();
    view_->show();
}

void FigureHost::Show(const Exercise& e, bool solved) {
    std::optional<TriangleFacts> facts;
    if (e.kind != Kind::None) facts = FactsOf(e);
    view_->SetFigure(facts, solved);
}

void FigureHost::LightAngleNamedBy(const Exercise& e, const std::optional<std::string>& text) {
    std::optional<int> lit;
    if (e.kind != Kind::None && text) lit = AngleNamedBy(FactsOf(e), *text);
    view_->SetLit(lit);
}

}  // namespace tribulo
