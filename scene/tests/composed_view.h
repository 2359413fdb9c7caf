// SPDX-License-Identifier: MIT
// What a run frame in a view should look like at a picture size, composed here from the scene's
// own drawings, for the tests of the presenter view and the render.
#pragma once

#include "canvas.h"
#include "pendulum_model.h"
#include "scene.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace veltaro::scene::testing {

enum class Drawings { End, Top, Both };

// The default row (15 pendulums, 51 swings a minute) at model time tS in `drawings`, on a
// picture `sizePx`: each drawing area at the largest ratio that fits (a whole one where it loses
// at most 5 %), drawn at that ratio, below 1 too, and centred on maroon.
inline QImage ComposedView(Drawings drawings, QSize sizePx, double tS, const FrameStyle& style) {
  const int across = drawings == Drawings::Both ? 2 : 1;
  const qreal fits = std::min(sizePx.width() / (473.0 * across), sizePx.height() / 315.0);
  const qreal ratio = fits >= 1 && std::floor(fits) >= 0.95 * fits ? std::floor(fits) : fits;
  std::vector<model::TPendulum> row = model::BuildRow(15, 51);
  const double scale = model::ScaleFor(315, row.front().Len);
  Canvas end(QSize(473, 315), ratio);
  Canvas top(QSize(473, 315), ratio);
  ClearScene(end);
  ClearScene(top);
  DrawRunFrame(end, row, 15, 236, scale, tS, style);
  DrawRunFrameFromAbove(top, row, 15, 236, scale, tS, style);
  QImage expected(sizePx, QImage::Format_RGB32);
  expected.fill(ColoursOf(style.scheme).background);
  const QSize drawing = (QSizeF(473, 315) * ratio).toSize();
  QPoint at((sizePx.width() - across * drawing.width()) / 2,
            (sizePx.height() - drawing.height()) / 2);
  QPainter painter(&expected);
  for (const Canvas* canvas : {&end, &top}) {
    if ((canvas == &end && drawings == Drawings::Top) ||
        (canvas == &top && drawings == Drawings::End)) {
      continue;
    }
    QImage picture = canvas->image();
    picture.setDevicePixelRatio(1);
    painter.drawImage(QRectF(QRect(at, drawing)), picture, QRectF(picture.rect()));
    at.rx() += drawing.width();
  }
  return expected;
}

}  // namespace veltaro::scene::testing
