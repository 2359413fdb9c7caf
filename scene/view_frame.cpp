// SPDX-License-Identifier: MIT
// A run frame in any of the views, drawn crisp at any size.
#include "view_frame.h"

#include "frame_grid.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace veltaro::scene {
namespace {

constexpr QSize kDrawingSize(model::kDrawingWidthPx, model::kDrawingHeightPx);

// A whole ratio a little smaller than the largest that fits is taken in its place: the canvas
// then writes pixels directly instead of through the painter.
constexpr qreal kWholeRatioShare = 0.95;

// The title's letters, as a share of its band's height.
constexpr qreal kTitleFontShare = 0.6;
constexpr int kMinTitleBandPx = 12;
constexpr int kTitleBandShare = 10;  // a tenth of the picture

qreal RatioFor(View view, QSize sizePx) {
  const QSize logical = ViewSize(view);
  const qreal fits = std::min(static_cast<qreal>(sizePx.width()) / logical.width(),
                              static_cast<qreal>(sizePx.height()) / logical.height());
  const qreal whole = std::floor(fits);
  return whole >= 1 && whole >= kWholeRatioShare * fits ? whole : fits;
}

}  // namespace

QSize ViewSize(View view) {
  return view == View::Both ? QSize(2 * kDrawingSize.width(), kDrawingSize.height()) : kDrawingSize;
}

int ViewFrame::TitleBandPx(int heightPx) {
  return std::max(kMinTitleBandPx, heightPx / kTitleBandShare);
}

ViewFrame::ViewFrame(View view, QSize sizePx, const QString& title)
    : view_(view),
      sizePx_(sizePx),
      ratio_(RatioFor(view,
                      title.isEmpty() ? sizePx : sizePx - QSize(0, TitleBandPx(sizePx.height())))),
      canvasRatio_(ratio_),
      // The logical size times the ratio, as a canvas at that ratio rounds it.
      drawingPx_((QSizeF(kDrawingSize) * ratio_).toSize()),
      first_(kDrawingSize, canvasRatio_),
      second_(view == View::Both ? kDrawingSize : QSize(), canvasRatio_) {
  const int band = title.isEmpty() ? 0 : TitleBandPx(sizePx.height());
  origin_ = QPoint(0, band);
  const QSize used = drawingRect().size();
  origin_ +=
      QPoint((sizePx.width() - used.width()) / 2, (sizePx.height() - band - used.height()) / 2);
  if (!ok()) return;
  ClearScene(first_);
  if (band > 0) {
    // Sharp letters at the picture's own size, as the time label: a GIF's palette holds them.
    title_ = QImage(sizePx.width(), band, QImage::Format_RGB32);
    title_.fill(kMaroon);
    QFont font = first_.font;
    font.setPixelSize(std::max(1, qRound(band * kTitleFontShare)));
    QPainter painter(&title_);
    painter.setFont(font);
    painter.setPen(kWhite);
    const QString line = QFontMetrics(font).elidedText(title, Qt::ElideRight, sizePx.width());
    painter.drawText(title_.rect(), Qt::AlignCenter | Qt::TextSingleLine, line);
  }
  if (view == View::Both) ClearScene(second_);
  // Whatever the canvases' own ratio, their logical areas land at ratio_ in the picture.
  const auto report = [this](QPoint at) {
    return [this, at](const QRect& area) {
      if (changed) {
        const QRectF device(QPointF(area.topLeft()) * ratio_, QSizeF(area.size()) * ratio_);
        changed(device.toAlignedRect().translated(at));
      }
    };
  };
  first_.changed = report(origin_);
  second_.changed = report(origin_ + QPoint(drawingPx_.width(), 0));
}

bool ViewFrame::ok() const {
  return !first_.image().isNull() && (view_ != View::Both || !second_.image().isNull());
}

QRect ViewFrame::drawingRect() const {
  const int across = view_ == View::Both ? 2 : 1;
  return {origin_, QSize(across * drawingPx_.width(), drawingPx_.height())};
}

void ViewFrame::draw(std::vector<model::TPendulum>& row, int32_t count, int64_t frame, double stepS,
                     const FrameStyle& style) {
  const int32_t pivotX = model::PivotXFor(kDrawingSize.width());
  const double scale = model::ScaleFor(kDrawingSize.height(), row.front().Len);
  const double tS = model::FrameTimeS(frame, stepS);
  background_ = ColoursOf(style.scheme).background;
  if (view_ != View::Top) {
    DrawRunFrameAt(first_, row, count, pivotX, scale, frame, stepS, style);
  }
  Canvas& above = view_ == View::Both ? second_ : first_;
  if (view_ != View::End) DrawRunFrameFromAbove(above, row, count, pivotX, scale, tS, style);
}

void ViewFrame::paint(QPainter& painter, const QRect& areaPx) const {
  const QRect drawings = drawingRect();
  const QRect titleRect(QPoint(0, 0), title_.size());
  // The background around the drawings and the title, in a few bands.
  const QRegion around = QRegion(areaPx) - QRegion(drawings) - QRegion(titleRect);
  for (const QRect& band : around) painter.fillRect(band, background_);
  const QSize& drawing = drawingPx_;
  const auto blit = [&](const Canvas& canvas, QPoint at) {
    const QRect part = areaPx & QRect(at, drawing);
    if (part.isEmpty()) return;
    // Canvas pixels a picture pixel: 1 where the ratios agree, so pixel for pixel whatever the
    // image's own ratio. The target is in device pixels, the source in the image's.
    const qreal sx = static_cast<qreal>(canvas.image().width()) / drawing.width();
    const qreal sy = static_cast<qreal>(canvas.image().height()) / drawing.height();
    const QPoint offset = part.topLeft() - at;
    const QRectF source(offset.x() * sx, offset.y() * sy, part.width() * sx, part.height() * sy);
    painter.drawImage(QRectF(part), canvas.image(), source);
  };
  if (const QRect part = areaPx & titleRect; !part.isEmpty()) {
    painter.drawImage(QRectF(part), title_, QRectF(part));
  }
  blit(first_, origin_);
  if (view_ == View::Both) blit(second_, origin_ + QPoint(drawing.width(), 0));
}

const QImage& ViewFrame::picture() {
  if (view_ != View::Both && title_.isNull() && first_.image().size() == sizePx_) {
    return first_.image();
  }
  if (composed_.size() != sizePx_) composed_ = QImage(sizePx_, QImage::Format_RGB32);
  QPainter painter(&composed_);
  paint(painter, QRect(QPoint(0, 0), sizePx_));
  return composed_;
}

}  // namespace veltaro::scene
