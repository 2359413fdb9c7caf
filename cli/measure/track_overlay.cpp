// SPDX-License-Identifier: MIT
// A picture to check a measurement by: what was tracked, drawn over a frame of the clip.
#include "track_overlay.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>

namespace veltaro::cli {

namespace {

// Colours apart from each other and from grey, in turn along the row.
constexpr std::array<QRgb, 6> kColours = {0xffff4040, 0xff40ff40, 0xff40a0ff,
                                          0xffffd020, 0xffff40ff, 0xff40ffff};
// The share of a lane across which the clip's time is spread.
constexpr double kTimeShareOfLane = 0.6;
constexpr int kLinesPerPicture = 30;  // the numbers' height: a thirtieth of the picture

}  // namespace

QImage TrackOverlay(const video::LumaFrame& frame, const video::Tracking& tracking,
                    const model::RowMeasure* row) {
  const QImage grey(frame.luma.data(), frame.width, frame.height, frame.width,
                    QImage::Format_Grayscale8);
  QImage picture = grey.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setPixelSize(std::max(10, frame.height / kLinesPerPicture));
  font.setBold(true);
  painter.setFont(font);

  const bool across = tracking.rowAcrossPicture;
  const auto& tracks = tracking.tracks;
  const size_t lanes = tracks.size();
  // A lane's width: the distance to its neighbour.
  const auto laneWidth = [&](size_t k) {
    if (lanes < 2) return static_cast<double>(across ? frame.width : frame.height) / 4;
    const size_t other = k + 1 < lanes ? k + 1 : k - 1;
    return std::abs(tracks[other].laneAt - tracks[k].laneAt);
  };
  const auto point = [&](double laneAt, double along) {
    return across ? QPointF(laneAt, along) : QPointF(along, laneAt);
  };
  double endS = 0;
  for (const video::BobTrack& track : tracks) {
    if (!track.timesS.empty()) endS = std::max(endS, track.timesS.back());
  }
  for (size_t k = 0; k < lanes; ++k) {
    const video::BobTrack& track = tracks[k];
    const QColor colour = QColor::fromRgb(kColours[k % kColours.size()]);
    const double width = laneWidth(k);
    painter.setPen(QPen(colour, 1));
    for (size_t i = 0; i < track.timesS.size(); ++i) {
      const double share = endS > 0 ? track.timesS[i] / endS - 0.5 : 0;
      painter.drawPoint(point(track.laneAt + share * kTimeShareOfLane * width, track.positions[i]));
    }
    // The rest place and the pendulum's number, or the lane's when the row was not measured.
    QString label = QString::number(k + 1) + QLatin1Char('?');
    double restAt = (across ? frame.height : frame.width) / 2.0;
    if (row) {
      for (const model::PendulumMeasure& p : row->pendulums) {
        if (p.lane != k) continue;
        label = QString::number(p.index);
        restAt = p.fit.centre;
      }
    }
    const double radius = std::max(3.0, width / 4);
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(point(track.laneAt, restAt), radius, radius);
    // The number past the far end of the swing, clear of the track.
    double farAlong = restAt + radius;
    for (const double along : track.positions) farAlong = std::max(farAlong, along);
    const QPointF labelAt =
        point(track.laneAt, farAlong + radius) +
        (across ? QPointF(-radius, font.pixelSize()) : QPointF(0, font.pixelSize() / 2.0));
    painter.setPen(Qt::black);
    painter.drawText(labelAt + QPointF(1, 1), label);
    painter.setPen(colour);
    painter.drawText(labelAt, label);
  }
  return picture;
}

}  // namespace veltaro::cli
