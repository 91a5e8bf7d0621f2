#pragma once

#include <QPixmap>

namespace tribulo {

// The hat: a black circumflex on a transparent ground, 5 : 1, drawn straight
// at the box's width (height rounded down) so that it stays sharp at any
// device pixel ratio and has no grey edges.
QPixmap HatPixmap(int width, qreal devicePixelRatio);

}  // namespace tribulo
