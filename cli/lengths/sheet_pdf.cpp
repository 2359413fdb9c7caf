// SPDX-License-Identifier: MIT
// The build sheet as a page to print: the table, a drawing of what each length is measured
// between, and a box to tick for each pendulum tuned.
#include "sheet_pdf.h"

#include "sheet_format.h"
#include "texts.h"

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
#include <numeric>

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
constexpr double kCellPaddingMm = 0.8;    // either side of a cell's text
constexpr double kTickBoxShareOfRow = 0.6;
constexpr double kMinTablePt = 8;  // below it, the table goes on over the next page
constexpr double kParagraphGapMm = 1.2;
constexpr double kTemplateOverlapMm = 20;  // of each template page with the next
constexpr double kTemplateBeamMm = 40;     // the beam as the template draws it, across
constexpr double kTemplateTextMm = 14;     // the heading and how to use the pages
constexpr double kTemplateRulerMm = 14;    // the check ruler, at the foot
constexpr double kHeaderRows = 1.6;        // the table's header, in rows
constexpr double kJoinEdgeMm = 8;          // within the overlap's half, so the next page shows it
const QString kTuned = QStringLiteral("tuned");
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

  // Lines of text, broken where the text says, in the box `boxMm`, aligned in it.
  void lines(const QRectF& boxMm, const QString& text, const QFont& font, Qt::Alignment align) {
    painter_.setFont(font);
    painter_.setPen(kInk);
    painter_.drawText(QRectF(at(boxMm.left(), boxMm.top()), at(boxMm.right(), boxMm.bottom())),
                      static_cast<int>(align), text);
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
  page.line(QRectF(box.left(), box.top(), box.width(), 5), LengthsText::tr("beam (pivot line)"),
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
    page.line(QRectF(labels, tie - 3, labelWidth, 6), LengthsText::tr("tie point"), label,
              Qt::AlignRight | Qt::AlignVCenter);
  }
  if (eye) {
    page.line(QRectF(labels, (tie + ballTop) / 2 - 3, labelWidth, 6), LengthsText::tr("eye"), label,
              Qt::AlignRight | Qt::AlignVCenter);
  }
  page.line(QRectF(labels, centre - 3, labelWidth, 6),
            ball ? LengthsText::tr("ball centre") : LengthsText::tr("bob"), label,
            Qt::AlignRight | Qt::AlignVCenter);
}
// The table's layout: its rows' height, its text's size and its columns' widths, in mm and pt.
struct TableLayout {
  double rowMm;
  double pt;
  std::vector<double> widths;  // the last for the box to tick
  // The header's names above their units, on two lines.
  double headerMm() const { return rowMm * kHeaderRows; }
};

// Rows as high as `heightMm` allows for all of them, between the smallest row that holds
// kMinTablePt and kMaxRowMm; the text as large as the rows and the width allow.
TableLayout FitTable(const Page& page, double widthMm, double heightMm,
                     const std::vector<QStringList>& cells) {
  const double minRowMm = kMinTablePt * kMmPerPoint / kTextShareOfRow;
  TableLayout layout;
  layout.rowMm = std::clamp(heightMm / (static_cast<double>(cells.size()) - 1 + kHeaderRows),
                            minRowMm, kMaxRowMm);
  layout.pt = layout.rowMm * kTextShareOfRow / kMmPerPoint;
  // The text shrinks until the table fits across.
  for (;;) {
    const QFont font = page.font(layout.pt);
    const QFont header = page.font(layout.pt, true);
    layout.widths.assign(cells.front().size() + 1, 0);
    for (size_t r = 0; r < cells.size(); ++r) {
      for (qsizetype c = 0; c < cells[r].size(); ++c) {
        for (const QString& line : cells[r][c].split('\n')) {
          layout.widths[c] = std::max(layout.widths[c], page.width(line, r == 0 ? header : font));
        }
      }
    }
    layout.widths.back() = page.width(kTuned, header);
    double total = 0;
    for (double& w : layout.widths) total += (w += 2 * kCellPaddingMm);
    if (total <= widthMm) {
      // The room left goes to the gaps between columns.
      const double extra = (widthMm - total) / static_cast<double>(layout.widths.size());
      for (double& w : layout.widths) w += extra;
      return layout;
    }
    layout.pt *= widthMm / total;
  }
}

// One row of the table at the top `y` (mm): the header's words or a pendulum's figures, with its
// box to tick.
void TableRow(Page& page, const TableLayout& layout, double y, const QStringList& cells,
              bool header, bool shaded) {
  const double width = std::accumulate(layout.widths.begin(), layout.widths.end(), 0.0);
  if (shaded) {
    page.painter().fillRect(QRectF(page.at(0, y), page.at(width, y + layout.rowMm)), kShade);
  }
  const double height = header ? layout.headerMm() : layout.rowMm;
  double x = 0;
  for (qsizetype c = 0; c < cells.size(); ++c) {
    const double w = layout.widths[static_cast<size_t>(c)];
    page.lines(QRectF(x + kCellPaddingMm, y, w - 2 * kCellPaddingMm, height), cells[c],
               page.font(layout.pt, header), Qt::AlignRight | Qt::AlignVCenter);
    x += w;
  }
  const double tick = layout.widths.back();
  page.stroke(kLinePt / 2);
  if (header) {
    page.line(QRectF(x + kCellPaddingMm, y, tick - 2 * kCellPaddingMm, height), kTuned,
              page.font(layout.pt, true), Qt::AlignHCenter | Qt::AlignBottom);
    page.painter().drawLine(page.at(0, y + height), page.at(width, y + height));
  } else {
    const double side = layout.rowMm * kTickBoxShareOfRow;
    page.painter().drawRect(QRectF(page.at(x + (tick - side) / 2, y + (layout.rowMm - side) / 2),
                                   page.at(x + (tick + side) / 2, y + (layout.rowMm + side) / 2)));
  }
}

// Writes pages one after another, each laid out from its top: a new page, in the orientation
// asked for, when what comes next does not fit.
class PageFlow {
 public:
  explicit PageFlow(QPdfWriter& writer) : writer_(writer) {}

  QSizeF area() const { return writer_.pageLayout().paintRect(QPageLayout::Millimeter).size(); }
  double y = 0;

  // Room for heightMm more below y, on this page or a new one; false if the page could not be
  // started.
  bool room(double heightMm) {
    if (y + heightMm <= area().height() || y == 0) return true;
    return next(writer_.pageLayout().orientation());
  }
  bool next(QPageLayout::Orientation orientation) {
    writer_.setPageOrientation(orientation);
    y = 0;
    return writer_.newPage();
  }

 private:
  QPdfWriter& writer_;
};

// A mark to line one page up with the next: a cross in a circle.
void RegistrationMark(Page& page, QPointF centre) {
  constexpr double kRadiusMm = 3;
  page.stroke(kLinePt / 2);
  page.painter().drawEllipse(page.at(centre.x(), centre.y()), page.dots(kRadiusMm),
                             page.dots(kRadiusMm));
  page.painter().drawLine(page.at(centre.x() - 2 * kRadiusMm, centre.y()),
                          page.at(centre.x() + 2 * kRadiusMm, centre.y()));
  page.painter().drawLine(page.at(centre.x(), centre.y() - 2 * kRadiusMm),
                          page.at(centre.x(), centre.y() + 2 * kRadiusMm));
}

// A label centred on x (mm), its top at y.
void CentredLabel(Page& page, double x, double y, const QString& text, const QFont& font) {
  const double w = page.width(text, font) + 2;
  page.line(QRectF(x - w / 2, y, w, page.lineHeight(font)), text, font,
            Qt::AlignHCenter | Qt::AlignTop);
}

// The ruler that shows the page was printed at full size: 100 mm, ticked every millimetre, with
// its left end at x.
void CheckRuler(Page& page, double x, double y) {
  constexpr double kLengthMm = 100;
  const QFont font = page.font(kBodyPt - 1);
  page.stroke(kLinePt / 2);
  page.painter().drawLine(page.at(x, y), page.at(x + kLengthMm, y));
  for (int mm = 0; mm <= kLengthMm; ++mm) {
    const double tick = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 2.5 : 1.5;
    page.painter().drawLine(page.at(x + mm, y), page.at(x + mm, y - tick));
  }
  CentredLabel(page, x, y + 0.5, QStringLiteral("0"), font);
  CentredLabel(page, x + kLengthMm, y + 0.5, QStringLiteral("100"), font);
  page.line(QRectF(x + kLengthMm + 4, y - 4, 150, 8),
            LengthsText::tr("mm: if this ruler is not 100 mm long, print at 100 % (\"actual "
                            "size\"), not fitted to the page"),
            font, Qt::AlignLeft | Qt::AlignVCenter);
}

// The beam at full size, a page's width of it at a time: each hole marked and named, the beam's
// ends, a scale from its left end, a check ruler, and marks where neighbouring pages overlap, to
// trim one and lay it over the other.
bool Template(PageFlow& flow, Page& page, const LengthsRequest& request,
              const std::vector<model::SheetRow>& rows) {
  const model::SheetInputs& in = request.inputs;
  const ShownUnit unit = UnitOf(request.unit);
  const double beamMm = model::BeamLengthMm(in, request.workshop.beamMarginMm);
  // A shared hole is marked once, named "1b/6a".
  struct Hole {
    double atMm;
    QString name;
  };
  std::vector<Hole> holes;
  for (const model::BeamHole& hole : model::BeamHoles(in, rows, request.workshop.beamMarginMm)) {
    QStringList names;
    for (const std::string& string : hole.strings) names << QString::fromStdString(string);
    holes.push_back({hole.atMm, names.join('/')});
  }
  if (!flow.next(QPageLayout::Landscape)) return false;
  const QSizeF area = flow.area();
  const double step = area.width() - kTemplateOverlapMm;
  const int pages = static_cast<int>(std::ceil((beamMm - kTemplateOverlapMm) / step));
  const QFont small = page.font(kBodyPt - 1);
  const QFont label = page.font(kBodyPt, true);
  const double beamTop = area.height() / 2 - kTemplateBeamMm / 2;
  const double centre = area.height() / 2;
  // A scale step that reads on the tape: 10 mm, or 1/2 in.
  const double scaleMm = unit.fractions ? unit.mmPer / 2 : 10;
  for (int p = 0; p < pages; ++p) {
    if (p > 0 && !flow.next(QPageLayout::Landscape)) return false;
    const double from = p * step;  // the beam's place at the page's left edge
    const auto x = [&](double beamAt) { return beamAt - from; };
    page.line(QRectF(0, 0, area.width(), page.lineHeight(label)),
              LengthsText::tr("Beam template %1 of %2, full size: %3 to %4 %5 from the beam's left "
                              "end")
                  .arg(p + 1)
                  .arg(pages)
                  .arg(Length(from, unit), Length(std::min(from + area.width(), beamMm), unit),
                       unit.name),
              label, Qt::AlignLeft | Qt::AlignTop);
    page.paragraph(
        QRectF(0, page.lineHeight(label) + 1, area.width(), 20),
        LengthsText::tr("%1, and prick each hole's centre through the paper. Holes are "
                        "named by their pendulum, 1 the longest%2.")
            .arg(pages > 1 ? LengthsText::tr("Tape the pages end to end with their marks "
                                             "laid over each other, lay them along the "
                                             "beam with its left end at 0")
                           : LengthsText::tr("Lay the page along the beam with its "
                                             "left end at 0"),
                 in.vSpreadMm > 0 ? LengthsText::tr(", and a for the left string of "
                                                    "its V, b for the right")
                                  : QString()),
        small);
    // The beam, from end to end where it is on this page.
    const double left = std::max(0.0, x(0));
    const double right = std::min(area.width(), x(beamMm));
    page.stroke(kLinePt);
    page.painter().drawRect(
        QRectF(page.at(left, beamTop), page.at(right, beamTop + kTemplateBeamMm)));
    for (const double end : {0.0, beamMm}) {
      if (x(end) < 0 || x(end) > area.width()) continue;
      page.stroke(2 * kLinePt);
      page.painter().drawLine(page.at(x(end), beamTop), page.at(x(end), beamTop + kTemplateBeamMm));
      constexpr double kLabelMm = 30;
      page.line(QRectF(end == 0 ? x(end) : x(end) - kLabelMm, beamTop - 6, kLabelMm, 5),
                LengthsText::tr("beam end"), small,
                (end == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom);
    }
    // The scale along the beam's lower edge.
    page.stroke(kLinePt / 2);
    for (int k = static_cast<int>(std::ceil(std::max(from, 0.0) / scaleMm));
         k * scaleMm <= std::min(beamMm, from + area.width()); ++k) {
      const double at = k * scaleMm;
      const bool major = k % 10 == 0;
      const double bottom = beamTop + kTemplateBeamMm;
      page.painter().drawLine(page.at(x(at), bottom), page.at(x(at), bottom - (major ? 4 : 2)));
      if (major) CentredLabel(page, x(at), bottom + 0.5, ShownPlain(at / unit.mmPer), small);
    }
    // The holes: a cross on the beam's centre line, a circle round it, the name above and the
    // place below, each in the lowest tier of labels it does not overlap.
    std::vector<double> namesEnd;
    std::vector<double> placesEnd;
    const auto tier = [](std::vector<double>& ends, double left, double right) {
      constexpr double kLabelGapMm = 1;
      size_t t = 0;
      while (t < ends.size() && ends[t] + kLabelGapMm > left) ++t;
      if (t == ends.size()) ends.push_back(0);
      ends[t] = right;
      return static_cast<double>(t);
    };
    for (size_t h = 0; h < holes.size(); ++h) {
      // A hole near a join is left to the page it is well inside, where its labels fit.
      const double at = x(holes[h].atMm);
      if (at < (p > 0 ? kJoinEdgeMm : 0) || at > area.width() - (p + 1 < pages ? kJoinEdgeMm : 0)) {
        continue;
      }
      // Arms short enough not to reach a neighbouring hole's.
      constexpr double kArmMm = 4;
      constexpr double kShortestArmMm = 0.8;
      double gap = HUGE_VAL;
      if (h > 0) gap = holes[h].atMm - holes[h - 1].atMm;
      if (h + 1 < holes.size()) gap = std::min(gap, holes[h + 1].atMm - holes[h].atMm);
      const double arm = std::clamp(0.45 * gap, kShortestArmMm, kArmMm);
      page.stroke(kLinePt / 2);
      page.painter().drawLine(page.at(at, centre - arm), page.at(at, centre + arm));
      page.painter().drawLine(page.at(at - arm, centre), page.at(at + arm, centre));
      page.painter().drawEllipse(page.at(at, centre), page.dots(std::min(1.5, arm / 2)),
                                 page.dots(std::min(1.5, arm / 2)));
      const double line = page.lineHeight(small);
      const double nameWidth = page.width(holes[h].name, small);
      CentredLabel(
          page, at,
          centre - kArmMm - 1 - line * (1 + tier(namesEnd, at - nameWidth / 2, at + nameWidth / 2)),
          holes[h].name, small);
      const QString place = Length(holes[h].atMm, unit);
      const double placeWidth = page.width(place, small);
      CentredLabel(
          page, at,
          centre + kArmMm + 1 + line * tier(placesEnd, at - placeWidth / 2, at + placeWidth / 2),
          place, small);
    }
    // Where this page overlaps the next and the one before: a line to trim along, across the page,
    // and a mark either side of the beam, at the middle of the overlap.
    for (int join = std::max(p, 1); join <= std::min(p + 1, pages - 1); ++join) {
      const double at = join * step + kTemplateOverlapMm / 2;
      const double top = kTemplateTextMm;
      const double bottom = area.height() - kTemplateRulerMm;
      page.stroke(kLinePt / 2, Qt::DashLine);
      page.painter().drawLine(page.at(x(at), top), page.at(x(at), bottom));
      RegistrationMark(page, {x(at), beamTop - 16});
      RegistrationMark(page, {x(at), beamTop + kTemplateBeamMm + 16});
      if (join == p) {
        page.line(QRectF(x(at) + 1, top, 60, 5),
                  LengthsText::tr("trim here to join page %1").arg(p), small,
                  Qt::AlignLeft | Qt::AlignTop);
      } else {
        page.line(QRectF(x(at) - 61, top, 60, 5), LengthsText::tr("page %1 joins here").arg(p + 2),
                  small, Qt::AlignRight | Qt::AlignTop);
      }
    }
    CheckRuler(page, 0, area.height() - 8);
  }
  return true;
}

}  // namespace

QByteArray SheetPdf(const LengthsRequest& request, const std::vector<model::SheetRow>& rows,
                    QString& error) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  writer.setResolution(kDotsPerInch);
  writer.setTitle(LengthsText::tr("Pendulum wave build sheet"));
  writer.setCreator(QCoreApplication::applicationName());
  writer.setPageLayout(
      QPageLayout(QPageSize(request.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
                  QPageLayout::Portrait, QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                  QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&writer)) {
    error = LengthsText::tr("could not start the PDF");
    return {};
  }
  Page page(painter);
  // Without a font the page would print as empty boxes.
  if (!QFontMetricsF(page.font(kBodyPt)).inFont(QChar('0'))) {
    error = LengthsText::tr("no font to print with: install fonts-dejavu-core");
    return {};
  }
  PageFlow flow(writer);
  const double width = flow.area().width();
  const ReadableSheet sheet = Readable(request, rows);

  // The title, the inputs and what the columns are, beside the drawing.
  const double textWidth = width - kDrawingWidthMm - kGapMm;
  double y =
      page.paragraph(QRectF(0, 0, textWidth, kDrawingHeightMm),
                     LengthsText::tr("Pendulum wave build sheet"), page.font(kTitlePt, true));
  y += 2;
  y += page.paragraph(QRectF(0, y, textWidth, kDrawingHeightMm - y), sheet.inputs,
                      page.font(kBodyPt));
  y += 2;
  page.paragraph(QRectF(0, y, textWidth, kDrawingHeightMm - y), sheet.columns, page.font(kBodyPt));
  Drawing(page, QRectF(width - kDrawingWidthMm, 0, kDrawingWidthMm, kDrawingHeightMm),
          request.inputs);

  // Under the table: the beam, what to buy, the warnings, how to time, and the command for the
  // timings on a line of its own, in a typewriter face and small enough not to break, so that it
  // can be typed as it stands.
  QStringList closing = {sheet.beam, sheet.shopping};
  closing += sheet.warnings;
  closing << LengthsText::tr(
                 "To tune: let each pendulum go from %1. Film the row from below for a minute and "
                 "measure it with veltaro-measure and the options below; or, with a stopwatch "
                 "whose timing may be off by %2 s, time %3, write index,swings,seconds a line "
                 "into FILE, and the change to make is then given by:")
                 .arg(request.inputs.releaseDeg > 0
                          ? LengthsText::tr("%1 deg, the angle the sheet is made for")
                                .arg(ShownPlain(request.inputs.releaseDeg))
                          : LengthsText::tr("a small angle"),
                      ShownPlain(request.timingErrorS), SwingsToTimeText(request));
  const QString command =
      LengthsText::tr("veltaro-lengths %1 --tune FILE").arg(SheetOptionsText(request)).simplified();
  QFont commandFont = page.font(kBodyPt, false, kCommandFamily);
  if (const double wide = page.width(command, commandFont); wide > width) {
    commandFont.setPointSizeF(kBodyPt * width / wide);
  }
  const double commandMm = page.lineHeight(commandFont);
  double closingMm = commandMm;
  for (const QString& paragraph : closing) {
    closingMm += page.height(width, paragraph, page.font(kBodyPt)) + kParagraphGapMm;
  }

  // The table: on this page if it fits with the closing text at rows that hold kMinTablePt, and
  // over as many pages as it takes if not, its header on each.
  flow.y = kDrawingHeightMm + kGapMm;
  std::vector<QStringList> cells = sheet.cells;
  cells.front().replaceInStrings(QStringLiteral(" ("), QStringLiteral("\n("));
  const TableLayout table =
      FitTable(page, width, flow.area().height() - flow.y - kGapMm - closingMm, cells);
  TableRow(page, table, flow.y, cells.front(), true, false);
  flow.y += table.headerMm();
  for (size_t r = 1; r < cells.size(); ++r) {
    if (flow.y + table.rowMm > flow.area().height()) {
      if (!flow.next(QPageLayout::Portrait)) break;
      TableRow(page, table, flow.y, cells.front(), true, false);
      flow.y += table.headerMm();
    }
    TableRow(page, table, flow.y, cells[r], false, r % 2 == 0);
    flow.y += table.rowMm;
  }
  flow.y += kGapMm / 2;
  for (const QString& paragraph : closing) {
    const double mm = page.height(width, paragraph, page.font(kBodyPt));
    if (!flow.room(mm + (&paragraph == &closing.back() ? commandMm : 0))) break;
    flow.y += page.paragraph(QRectF(0, flow.y, width, mm + 1), paragraph, page.font(kBodyPt)) +
              kParagraphGapMm;
  }
  page.line(QRectF(0, flow.y - kParagraphGapMm, width, commandMm), command, commandFont,
            Qt::AlignLeft | Qt::AlignTop);

  const bool templated = Template(flow, page, request, rows);
  if (!painter.end() || !templated) {
    error = LengthsText::tr("could not finish the PDF");
    return {};
  }
  return pdf.data();
}

}  // namespace veltaro::cli
