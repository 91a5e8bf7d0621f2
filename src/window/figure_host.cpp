#include "window/figure_host.h"

#include <QEvent>
#include <QScrollArea>

#include "figure/figure.h"
#include "screen/layout.h"
#include "window/figure_view.h"

namespace tribulo {

FigureHost::FigureHost(QScrollArea& scroll)
    : QObject(&scroll),
      area_(scroll.widget()),
      viewport_(scroll.viewport()),
      view_(new FigureView(viewport_)) {
    view_->hide();
    area_->installEventFilter(this);
    viewport_->installEventFilter(this);
}

bool FigureHost::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The area moves as it scrolls and resizes with the window; the viewport
    // hears of the view's new height (a new drawing, a new font) as a layout
    // request, since it has no layout of its own.
    if ((watched == area_ && (type == QEvent::Move || type == QEvent::Resize)) ||
        (watched == viewport_ && type == QEvent::LayoutRequest)) {
        Place();
    }
    return QObject::eventFilter(watched, event);
}

// As wide as the free part of the area allows and as high as the drawing at
// that width; hidden when the room is too small or there is nothing to draw.
void FigureHost::Place() {
    const std::optional<int> side =
        FigureSide(area_->width() - kFigureAreaLeft - kFigureAreaGap,
                   area_->height() - kFigureAreaTop - kFigureAreaGap);
    const int height = side ? view_->heightForWidth(*side) : 0;
    if (height == 0) {
        view_->hide();
    } else {
        view_->setGeometry(area_->x() + kFigureAreaLeft, area_->y() + kFigureAreaTop, *side, height);
        view_->raise();
        view_->show();
    }
    if (Rect() != placed_) {
        placed_ = Rect();
        emit moved();
    }
}

QRect FigureHost::Rect() const { return view_->isHidden() ? QRect() : view_->geometry(); }

void FigureHost::Show(const Exercise& e, bool solved) {
    std::optional<TriangleFacts> facts;
    if (e.kind != Kind::None) facts = FactsOf(e, solved);
    view_->SetFigure(facts, solved);
    // A hidden view asks no one for room, so its first triangle is placed here.
    Place();
}

void FigureHost::LightAngleNamedBy(const Exercise& e, const std::optional<std::string>& text) {
    std::optional<int> lit;
    if (e.kind != Kind::None && text) lit = AngleNamedBy(FactsOf(e), *text);
    view_->SetLit(lit);
}

}  // namespace tribulo
