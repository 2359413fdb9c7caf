// SPDX-License-Identifier: MIT
// A run frame in any of the views, drawn crisp at any size: end on, from above, or the two side
// by side, as large as the picture's aspect allows, centred, the rest in the drawing's background.
#pragma once

#include "canvas.h"
#include "pendulum_model.h"
#include "scene.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <functional>
#include <vector>

namespace veltaro::scene {

enum class View { End, Top, Both };

// The logical size of a view: the drawing area's, or two of them side by side.
QSize ViewSize(View view);

class ViewFrame {
 public:
  // Pictures for `view` filling `sizePx` device pixels as far as the view's aspect allows: each
  // drawing area at ratio min(width / view width, height / view height), so drawn at the
  // picture's own resolution, never enlarged. A title, if any, stands on a band across the top,
  // white on the background, and the drawings fill the rest.
  ViewFrame(View view, QSize sizePx, const QString& title = {});

  // The title band's height in a picture `heightPx` high: a tenth of it, at least 12 pixels.
  static int TitleBandPx(int heightPx);

  // Whether the pictures could be made; drawing needs them.
  bool ok() const;
  View view() const { return view_; }
  QSize sizePx() const { return sizePx_; }
  qreal ratio() const { return ratio_; }
  // Where the drawings lie, in device pixels of the whole picture.
  QRect drawingRect() const;

  // Draws frame `frame` of a run at `stepS` model seconds a frame: the window's own drawing, from
  // the design's pivot and scale.
  void draw(std::vector<model::TPendulum>& row, int32_t count, int64_t frame, double stepS,
            const FrameStyle& style = {});

  // Paints the part `areaPx` of the whole picture with a painter whose unit is a device pixel.
  void paint(QPainter& painter, const QRect& areaPx) const;
  // The whole picture, `sizePx` with a device pixel ratio of 1: a drawing's own image where it
  // fills the picture alone, otherwise composed.
  const QImage& picture();

  // Called after each drawing with the area that changed, in device pixels of the whole picture.
  std::function<void(const QRect& areaPx)> changed;

 private:
  View view_;
  QSize sizePx_;
  qreal ratio_;
  // The canvases' own: never below 1, which Qt's painter does not draw at; a smaller picture is
  // taken from them pixel by pixel, nearest first, so that it keeps the drawing's colours.
  qreal canvasRatio_;
  QSize drawingPx_;  // one drawing area in the picture
  QImage title_;     // the band across the top, or none
  QPoint origin_;    // the first drawing's top-left corner, device pixels
  Canvas first_;     // end on, or from above in the top view
  Canvas second_;    // from above, beside the end view: for both views only
  QImage composed_;
  QColor background_ = kMaroon;  // around the drawings: the last frame's
};

}  // namespace veltaro::scene
