// SPDX-License-Identifier: MIT
// The frames of a render, each as the window draws it during a run.
#include "run_frames.h"

#include "frame_grid.h"
#include "scene.h"

#include <QPainter>

namespace veltaro::cli {
namespace {

// The drawing area as designed, in logical pixels.
constexpr QSize kDrawingSize(model::kDrawingWidthPx, model::kDrawingHeightPx);

}  // namespace

// Measured in logical pixels. The constructor multiplies it by the request's scale to get device
// pixels, so a W by H drawing in both views at scale 2 takes an image of 4W by 2H.
QSize FrameSize(const RenderRequest& request) {
  return request.view == RenderView::Both ? QSize(2 * kDrawingSize.width(), kDrawingSize.height())
                                          : kDrawingSize;
}

// The request is held by reference and must outlive this object. The scale comes from the front of
// the row, so row_ has to stay declared before scale_, and the row must hold at least one
// pendulum.
RunFrames::RunFrames(const RenderRequest& request)
    : request_(request),
      row_(model::BuildRow(request.count, request.longest)),
      scale_(model::ScaleFor(kDrawingSize.height(), row_.front().Len)),
      canvas_(kDrawingSize, request.scale),
      topCanvas_(request.view == RenderView::Both ? kDrawingSize : QSize(), request.scale) {
  if (request.view == RenderView::Both) {
    both_ = QImage(FrameSize(request) * request.scale, QImage::Format_RGB32);
    both_.setDevicePixelRatio(request.scale);
  }
  if (!ok()) return;
  scene::ClearScene(canvas_);
  if (request.view == RenderView::Both) scene::ClearScene(topCanvas_);
}

bool RunFrames::ok() const {
  return !canvas_.image().isNull() && (request_.view != RenderView::Both || !both_.isNull());
}

// The picture returned is one this object reuses: the next call draws over it, so a caller that
// keeps a frame needs its own copy.
const QImage& RunFrames::draw(int64_t frame) {
  const int32_t pivotX = model::PivotXFor(kDrawingSize.width());
  const double tS = model::FrameTimeS(frame, request_.stepS);
  switch (request_.view) {
    case RenderView::End:
      scene::DrawRunFrameAt(canvas_, row_, request_.count, pivotX, scale_, frame, request_.stepS,
                            request_.style);
      return canvas_.image();
    case RenderView::Top:
      scene::DrawRunFrameFromAbove(canvas_, row_, request_.count, pivotX, scale_, tS,
                                   request_.style);
      return canvas_.image();
    case RenderView::Both:
      break;
  }
  scene::DrawRunFrameAt(canvas_, row_, request_.count, pivotX, scale_, frame, request_.stepS,
                        request_.style);
  scene::DrawRunFrameFromAbove(topCanvas_, row_, request_.count, pivotX, scale_, tS,
                               request_.style);
  QPainter painter(&both_);
  painter.drawImage(QPoint(0, 0), canvas_.image());
  // The offset is in logical pixels because both_ carries the scale as its device pixel ratio. The
  // painter ends as the method returns, before the caller reads the picture.
  painter.drawImage(QPoint(kDrawingSize.width(), 0), topCanvas_.image());
  return both_;
}

}  // namespace veltaro::cli
