// SPDX-License-Identifier: MIT
// The build sheet as a page to print: the table, a drawing of what each length is measured
// between, and a box to tick for each pendulum tuned.
#include "sheet_pdf.h"

#include "sheet_format.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace veltaro::cli {

namespace {

constexpr int kDotsPerInch = 600;
constexpr double kMmPerInch = 25.4;
constexpr double kMmPerPoint = kMmPerInch / 72;
constexpr double kMarginMm = 12;
constexpr double kTitlePt = 15;
constexpr double kBodyPt = 8.5;
constexpr double kDrawingWidthMm = 64;
constexpr double kDrawingHeightMm = 62;
constexpr double kGapMm = 5;
constexpr double kLinePt = 0.6;           // the drawing's strokes
constexpr double kMaxRowMm = 6.5;         // a table row, where the page has room
constexpr double kTextShareOfRow = 0.52;  // of a row's height, the text's size
constexpr double kCellPaddingMm = 1.6;    // either side of a cell's text
constexpr double kTickBoxShareOfRow = 0.6;
const QColor kInk(0x20, 0x20, 0x20);
const QColor kShade(0xee, 0xee, 0xee);  // every other row, to follow a line across
const QColor kBall(0xc8, 0xc8, 0xc8);
const QString kFamily = QStringLiteral("DejaVu Sans");
const QString kCommandFamily = QStringLiteral("DejaVu Sans Mono");

// Draws in millimetres on the page's printable area; text sizes in points.
class Page {
 public:
  explicit Page(QPainter& painter) : painter_(painter) {
    const auto* device = painter.device();
    dotsPerMm_ = device->logicalDpiX() / kMmPerInch;
  }

  double dots(double mm) const { return mm * dotsPerMm_; }
  QPointF at(double xMm, double yMm) const { return {dots(xMm), dots(yMm)}; }

  QFont font(double pt, bool bold = false, const QString& family = kFamily) const {
    QFont font(family);
    font.setPointSizeF(pt);
    font.setBold(bold);
    return font;
  }
  // Height in mm of `text` wrapped to `widthMm`, and of one line.
  double height(double widthMm, const QString& text, const QFont& font) const {
    return QFontMetricsF(font, painter_.device())
               .boundingRect(QRectF(0, 0, dots(widthMm), 1e9),
                             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text)
               .height() /
           dotsPerMm_;
  }
  double lineHeight(const QFont& font) const {
    return QFontMetricsF(font, painter_.device()).height() / dotsPerMm_;
  }
  // Width of `text` in mm.
  double width(const QString& text, const QFont& font) const {
    return QFontMetricsF(font, painter_.device()).horizontalAdvance(text) / dotsPerMm_;
  }

  // Text in a box, wrapped to its width; returns the height it took, in mm.
  double paragraph(const QRectF& boxMm, const QString& text, const QFont& font) {
    painter_.setFont(font);
    painter_.setPen(kInk);
    const QRectF box(at(boxMm.left(), boxMm.top()), at(boxMm.right(), boxMm.bottom()));
    QRectF used;
    painter_.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text, &used);
    return used.height() / dotsPerMm_;
  }

  // One line of text, its box `boxMm`, aligned in it.
  void line(const QRectF& boxMm, const QString& text, const QFont& font, Qt::Alignment align) {
    painter_.setFont(font);
    painter_.setPen(kInk);
    painter_.drawText(QRectF(at(boxMm.left(), boxMm.top()), at(boxMm.right(), boxMm.bottom())),
                      static_cast<int>(align | Qt::TextSingleLine), text);
  }

  void stroke(double widthPt, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(kInk, dots(widthPt * kMmPerPoint), style, Qt::RoundCap, Qt::RoundJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
  }

  QPainter& painter() { return painter_; }

 private:
  QPainter& painter_;
  double dotsPerMm_ = 1;
};

// A measurement line from a to b (mm) with an arrowhead at each end.
void Dimension(Page& page, QPointF a, QPointF b) {
  constexpr double kHeadMm = 1.6;
  constexpr double kHeadHalfAngle = 0.4;  // radians
  page.stroke(kLinePt / 2);
  page.painter().drawLine(page.at(a.x(), a.y()), page.at(b.x(), b.y()));
  for (const auto& [tip, from] : {std::pair{a, b}, std::pair{b, a}}) {
    const double angle = std::atan2(from.y() - tip.y(), from.x() - tip.x());
    QPainterPath head(page.at(tip.x(), tip.y()));
    for (const double side : {-kHeadHalfAngle, kHeadHalfAngle}) {
      head.lineTo(page.at(tip.x() + kHeadMm * std::cos(angle + side),
                          tip.y() + kHeadMm * std::sin(angle + side)));
    }
    head.closeSubpath();
    page.painter().fillPath(head, kInk);
  }
}

// What each length is measured between, drawn for this build (a V or one string, a ball or a
// point), not to scale, in the box `box` (mm).
void Drawing(Page& page, const QRectF& box, const model::SheetInputs& in) {
  const QFont label = page.font(kBodyPt - 1);
  const bool v = in.vSpreadMm > 0;
  const bool ball = in.bobDiameterMm > 0;
  const bool eye = in.eyeMm > 0;
  const double cx = box.left() + box.width() * 0.46;
  const double beamTop = box.top() + 6;
  const double beam = beamTop + 3;  // the pivot line: the beam's underside
  const double radius = ball ? 9 : 1.2;
  const double eyeLength = eye ? 7 : 0;
  const double tie = box.bottom() - 8 - 2 * radius - eyeLength;
  const double ballTop = tie + eyeLength;
  const double centre = ballTop + radius;
  const double halfSpread = v ? box.width() * 0.3 : 0;

  page.painter().fillRect(QRectF(page.at(box.left(), beamTop), page.at(box.right(), beam)), kInk);
  page.line(QRectF(box.left(), box.top(), box.width(), 5), QStringLiteral("beam (pivot line)"),
            label, Qt::AlignLeft | Qt::AlignBottom);

  page.stroke(kLinePt);
  for (const double side : v ? std::vector{-1.0, 1.0} : std::vector{0.0}) {
    page.painter().drawLine(page.at(cx + side * halfSpread, beam), page.at(cx, tie));
  }
  if (ball) {
    page.painter().setBrush(kBall);
    page.painter().drawEllipse(page.at(cx, centre), page.dots(radius), page.dots(radius));
    if (eye) page.painter().drawLine(page.at(cx, tie), page.at(cx, ballTop));
    constexpr double kCrossMm = 1.5;
    page.stroke(kLinePt / 2);
    page.painter().drawLine(page.at(cx - kCrossMm, centre), page.at(cx + kCrossMm, centre));
    page.painter().drawLine(page.at(cx, centre - kCrossMm), page.at(cx, centre + kCrossMm));
  } else {
    page.painter().setBrush(kInk);
    page.painter().drawEllipse(page.at(cx, centre), page.dots(radius), page.dots(radius));
  }
  if (ball || eye) {
    page.painter().setBrush(Qt::white);
    page.stroke(kLinePt);
    constexpr double kTieMm = 0.9;
    page.painter().drawEllipse(page.at(cx, tie), page.dots(kTieMm), page.dots(kTieMm));
  }

  // The length: vertical, from the pivot line to the centre, to the right of the ball.
  const double right = cx + std::max(radius, halfSpread) + 5;
  page.stroke(kLinePt / 3, Qt::DashLine);
  page.painter().drawLine(page.at(cx, centre), page.at(right + 2, centre));
  Dimension(page, {right, beam}, {right, centre});
  page.line(QRectF(right + 1.5, (beam + centre) / 2 - 3, box.right() - right, 6),
            QStringLiteral("length"), page.font(kBodyPt - 1, true),
            Qt::AlignLeft | Qt::AlignVCenter);

  // The string, along the left one, and the points it ends at.
  const double side = v ? -halfSpread : 0;
  const QPointF middle(cx + side / 2 - 2, (beam + tie) / 2);
  page.line(QRectF(box.left(), middle.y() - 3, middle.x() - box.left() - 1, 6),
            QStringLiteral("string"), page.font(kBodyPt - 1, true),
            Qt::AlignRight | Qt::AlignVCenter);
  const double labels = box.left();
  const double labelWidth = cx - radius - 2 - labels;
  if (ball || eye) {
    page.line(QRectF(labels, tie - 3, labelWidth, 6), QStringLiteral("tie point"), label,
              Qt::AlignRight | Qt::AlignVCenter);
  }
  if (eye) {
    page.line(QRectF(labels, (tie + ballTop) / 2 - 3, labelWidth, 6), QStringLiteral("eye"), label,
              Qt::AlignRight | Qt::AlignVCenter);
  }
  page.line(QRectF(labels, centre - 3, labelWidth, 6),
            ball ? QStringLiteral("ball centre") : QStringLiteral("bob"), label,
            Qt::AlignRight | Qt::AlignVCenter);
}

// The command that turns timings of this build into changes: the options of the sheet that the
// timings depend on, the others left out.
QString TuneCommand(const LengthsRequest& request) {
  const model::SheetInputs& in = request.inputs;
  const model::SheetInputs defaults;
  QStringList command = {QStringLiteral("veltaro-lengths")};
  const auto option = [&](const char* name, double value, double fallback) {
    if (value != fallback) {
      command << QStringLiteral("--%1 %2").arg(QLatin1String(name), Plain(value));
    }
  };
  option("count", in.count, defaults.count);
  option("longest", in.longest, defaults.longest);
  option("cycle", in.cycleS, defaults.cycleS);
  if (request.fromLatitude) {
    option("latitude", request.fromLatitude->latitudeDeg, HUGE_VAL);
    option("altitude", request.fromLatitude->altitudeM, 0);
  } else {
    option("g", in.gravityMPerS2, defaults.gravityMPerS2);
  }
  option("release", in.releaseDeg, defaults.releaseDeg);
  option("bob-diameter", in.bobDiameterMm, defaults.bobDiameterMm);
  option("v-spread", in.vSpreadMm, defaults.vSpreadMm);
  option("eye", in.eyeMm, defaults.eyeMm);
  if (in.rigid) command << QStringLiteral("--rigid");
  if (request.unit == LengthUnit::Cm) command << QStringLiteral("--units cm");
  if (request.unit == LengthUnit::In) command << QStringLiteral("--units in");
  return command.join(' ') + QStringLiteral(" --tune FILE");
}

// The table, with a box to tick at the end of each row, in the box `box` (mm): rows as high as
// the page allows, up to kMaxRowMm, and text as large as the rows and the width allow. Returns
// where it ends.
double Table(Page& page, const QRectF& box, const std::vector<QStringList>& cells) {
  const QString tuned = QStringLiteral("tuned");
  const auto rows = static_cast<double>(cells.size());
  const double rowMm = std::min(kMaxRowMm, box.height() / rows);
  double pt = rowMm * kTextShareOfRow / kMmPerPoint;
  // Column widths at that size; the text shrinks until the table fits across.
  std::vector<double> widths;
  for (;;) {
    const QFont font = page.font(pt);
    const QFont header = page.font(pt, true);
    widths.assign(cells.front().size() + 1, 0);
    for (size_t r = 0; r < cells.size(); ++r) {
      for (qsizetype c = 0; c < cells[r].size(); ++c) {
        widths[c] = std::max(widths[c], page.width(cells[r][c], r == 0 ? header : font));
      }
    }
    widths.back() = page.width(tuned, header);
    double total = 0;
    for (double& w : widths) total += (w += 2 * kCellPaddingMm);
    if (total <= box.width()) {
      // The room left goes to the gaps between columns.
      const double extra = (box.width() - total) / static_cast<double>(widths.size());
      for (double& w : widths) w += extra;
      break;
    }
    pt *= box.width() / total;
  }

  double y = box.top();
  for (size_t r = 0; r < cells.size(); ++r) {
    const bool header = r == 0;
    if (!header && r % 2 == 0) {
      page.painter().fillRect(QRectF(page.at(box.left(), y), page.at(box.right(), y + rowMm)),
                              kShade);
    }
    double x = box.left();
    for (qsizetype c = 0; c < cells[r].size(); ++c) {
      page.line(QRectF(x + kCellPaddingMm, y, widths[c] - 2 * kCellPaddingMm, rowMm), cells[r][c],
                page.font(pt, header), Qt::AlignRight | Qt::AlignVCenter);
      x += widths[c];
    }
    const double tick = widths.back();
    if (header) {
      page.line(QRectF(x + kCellPaddingMm, y, tick - 2 * kCellPaddingMm, rowMm), tuned,
                page.font(pt, true), Qt::AlignHCenter | Qt::AlignVCenter);
      page.stroke(kLinePt / 2);
      page.painter().drawLine(page.at(box.left(), y + rowMm), page.at(box.right(), y + rowMm));
    } else {
      const double side = rowMm * kTickBoxShareOfRow;
      page.stroke(kLinePt / 2);
      page.painter().drawRect(QRectF(page.at(x + (tick - side) / 2, y + (rowMm - side) / 2),
                                     page.at(x + (tick + side) / 2, y + (rowMm + side) / 2)));
    }
    y += rowMm;
  }
  return y;
}

}  // namespace

QByteArray SheetPdf(const LengthsRequest& request, const std::vector<model::SheetRow>& rows,
                    QString& error) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  writer.setResolution(kDotsPerInch);
  writer.setTitle(QStringLiteral("Pendulum wave build sheet"));
  writer.setCreator(QCoreApplication::applicationName());
  writer.setPageLayout(
      QPageLayout(QPageSize(request.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
                  QPageLayout::Portrait, QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                  QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&writer)) {
    error = QStringLiteral("could not start the PDF");
    return {};
  }
  Page page(painter);
  // Without a font the page would print as empty boxes.
  if (!QFontMetricsF(page.font(kBodyPt)).inFont(QChar('0'))) {
    error = QStringLiteral("no font to print with: install fonts-dejavu-core");
    return {};
  }
  const QSizeF area = writer.pageLayout().paintRect(QPageLayout::Millimeter).size();
  const ReadableSheet sheet = Readable(request, rows);

  const double textWidth = area.width() - kDrawingWidthMm - kGapMm;
  double y = page.paragraph(QRectF(0, 0, textWidth, kDrawingHeightMm),
                            QStringLiteral("Pendulum wave build sheet"), page.font(kTitlePt, true));
  y += 2;
  y += page.paragraph(QRectF(0, y, textWidth, kDrawingHeightMm - y), sheet.inputs,
                      page.font(kBodyPt));
  y += 2;
  page.paragraph(QRectF(0, y, textWidth, kDrawingHeightMm - y), sheet.notes.front(),
                 page.font(kBodyPt));
  Drawing(page, QRectF(area.width() - kDrawingWidthMm, 0, kDrawingWidthMm, kDrawingHeightMm),
          request.inputs);

  // Under the table: the beam, how to time, and the command for the timings on a line of its own,
  // in a typewriter face and small enough not to break, so that it can be typed as it stands.
  const QString closing =
      sheet.notes.back() + '\n' +
      QStringLiteral(
          "To tune: let each pendulum go from %1. Film the row from below for a minute and "
          "measure it with veltaro-measure and the options below; or, with a stopwatch whose "
          "timing may be off by %2 s, time %3, write index,swings,seconds a line into FILE, and "
          "the change to make is then given by:")
          .arg(request.inputs.releaseDeg > 0
                   ? QStringLiteral("%1 deg, the angle the sheet is made for")
                         .arg(Plain(request.inputs.releaseDeg))
                   : QStringLiteral("a small angle"),
               Plain(request.timingErrorS), SwingsToTimeText(request));
  const QString command = TuneCommand(request);
  QFont commandFont = page.font(kBodyPt, false, kCommandFamily);
  if (const double wide = page.width(command, commandFont); wide > area.width()) {
    commandFont.setPointSizeF(kBodyPt * area.width() / wide);
  }
  const double commandMm = page.lineHeight(commandFont);
  const double closingMm = page.height(area.width(), closing, page.font(kBodyPt)) + commandMm;

  const double tableTop = kDrawingHeightMm + kGapMm;
  const QRectF table(0, tableTop, area.width(), area.height() - tableTop - kGapMm - closingMm);
  const double tableBottom = Table(page, table, sheet.cells) + kGapMm / 2;
  const double commandTop =
      tableBottom +
      page.paragraph(QRectF(0, tableBottom, area.width(), closingMm), closing, page.font(kBodyPt));
  page.line(QRectF(0, commandTop, area.width(), commandMm), command, commandFont,
            Qt::AlignLeft | Qt::AlignTop);
  if (!painter.end()) {
    error = QStringLiteral("could not finish the PDF");
    return {};
  }
  return pdf.data();
}

}  // namespace veltaro::cli
