// SPDX-License-Identifier: MIT
// What the drawing area shows: the prepared empty area, one pendulum, the start pose and one
// frame of a run.
#include "scene.h"

#include "frame_grid.h"
#include "moments.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QStringList>

#include <cmath>
#include <optional>

namespace veltaro::scene {

thread_local int32_t BobRadius = kInitialBobRadius;

namespace {

// The label font: 12 points at the 120 pixels per inch the window is designed at.
constexpr int kLabelFontPx = 20;
constexpr int kLabelRaisePx = 20;  // label top above the bottom edge
constexpr int kSafeShare = 20;     // a twentieth of the picture on each side: the safe area
constexpr int kLabelMinChars = 4;

// The bob sizes of the 15-pendulum row: three of each radius, 8 at the front down to 4.
constexpr int32_t kGradedRowCount = 15;
constexpr int32_t kLargestGradedRadiusPx = 8;
constexpr int32_t kPendulumsPerGrade = 3;
// Room between the picture's edge and the largest bob, seen from above.
constexpr int32_t kMarginFromAbovePx = 4;

// The bob radius of pendulum i: graded in the 15-pendulum row, otherwise `other`.
int32_t RadiusOf(size_t i, int32_t pendulumCount, int32_t other) {
  return pendulumCount == kGradedRowCount
             ? kLargestGradedRadiusPx - static_cast<int32_t>(i) / kPendulumsPerGrade
             : other;
}

QFont LabelFont() {
  QFont font("MS Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kLabelFontPx);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QRect WholePicture(const Canvas& canvas) {
  return QRect(QPoint(0, 0), canvas.size());
}

// The height of a line of `font`, in pixels. Measured once a font: measuring costs more than
// the rest of a frame.
int FontHeightPx(const QFont& font) {
  struct Measured {
    QFont font;
    int heightPx;
  };
  thread_local std::optional<Measured> measured;
  if (!measured || measured->font != font) measured = Measured{font, QFontMetrics(font).height()};
  return measured->heightPx;
}

// The background, then the time label as asked, at its place under the pivot.
void FillAndLabel(Canvas& canvas, double tS, const FrameStyle& style) {
  const Colours colours = ColoursOf(style.scheme);
  canvas.brush = colours.background;
  canvas.fillRect(WholePicture(canvas));
  canvas.fontColor = colours.label;
  if (style.label == TimeLabel::None) return;
  const QSize size = canvas.size();
  const QString text = LabelText(tS, style);
  if (style.label == TimeLabel::Plain) {
    // The window's place. Digits and a decimal point have no descenders; the words of a held
    // label and a decimal comma do, and raise it by the font's height to show them whole.
    const bool descends =
        style.hold != Hold::Running || QLocale().decimalPoint() != QStringLiteral(".");
    const int raise = descends ? FontHeightPx(canvas.font) : kLabelRaisePx;
    canvas.textOut({size.width() / 2, size.height() - std::max(raise, kLabelRaisePx)}, text);
    return;
  }
  // With its unit, for a room: one place whatever it says, its box centred under the pivot and
  // as wide as its widest text, the time at the box's start. Measured once a font: measuring
  // costs more than the rest of a frame.
  struct Measured {
    QFont font;
    QStringList widest;
    int boxPx;
  };
  // The longest a held label can be, in the language it is shown in.
  QStringList widest;
  for (const Hold hold : {Hold::Paused, Hold::Stopped}) {
    for (const int share : {1, 2, 4, 8}) {
      FrameStyle held = style;
      held.hold = hold;
      held.speedShare = share;
      widest << LabelText(model::kRunLengthS, held, QLocale());
    }
  }
  thread_local std::optional<Measured> measured;
  if (!measured || measured->font != canvas.font || measured->widest != widest) {
    const QFontMetrics metrics(canvas.font);
    int boxPx = 0;
    for (const QString& text : widest) boxPx = std::max(boxPx, metrics.horizontalAdvance(text));
    measured = Measured{canvas.font, widest, boxPx};
  }
  // Its foot a twentieth of the height above the bottom: full screen, that edge is the screen's,
  // which a projector's overscan may cut. The time stands where the text begins: at the box's
  // left, or in a language written right to left at its right.
  const int raise = std::max(FontHeightPx(canvas.font), kLabelRaisePx) + size.height() / kSafeShare;
  const int left = (size.width() - measured->boxPx) / 2;
  if (text.isRightToLeft()) {
    canvas.textOut({left + measured->boxPx, size.height() - raise}, text, Qt::AlignRight);
  } else {
    canvas.textOut({left, size.height() - raise}, text);
  }
}

// Whether model time tS is a moment of interest, to within half a frame at any speed.
bool AtMoment(double tS) {
  constexpr double kWithinS = model::kTimeStepS / 16;
  const std::optional<model::Moment> next = model::NextMoment(tS - kWithinS, tS + kWithinS);
  return next && std::abs(next->timeS - tS) < kWithinS;
}

// Whether a pendulum of length lenCm swings to the right at tS: its angle grows.
bool SwingsRight(double lenCm, double tS, const FrameStyle& style) {
  constexpr double kDtS = 1e-4;
  return model::AngleAt(lenCm, tS + kDtS, style.swing, style.amplitude) >
         model::AngleAt(lenCm, tS - kDtS, style.swing, style.amplitude);
}

// A small arrow beside a bob at `centre`, the way it swings.
void DrawSwingArrow(Canvas& canvas, QPoint centre, int32_t radiusPx, bool right) {
  constexpr int kLengthPx = 8;
  constexpr int kHeadPx = 3;
  const int side = right ? 1 : -1;
  const QPoint from(centre.x() + side * (radiusPx + 2), centre.y());
  const QPoint tip(from.x() + side * kLengthPx, centre.y());
  canvas.moveTo(from);
  canvas.lineTo(tip);
  canvas.moveTo({tip.x() - side * kHeadPx, tip.y() - kHeadPx});
  canvas.lineTo(tip);
  canvas.lineTo({tip.x() - side * kHeadPx, tip.y() + kHeadPx});
}

}  // namespace

Colours ColoursOf(Scheme scheme) {
  if (scheme == Scheme::BrightRoom) {
    return {.background = QColor(250, 250, 245),
            .string = QColor(35, 35, 35),
            .bob = QColor(20, 45, 120),
            .label = QColor(0, 0, 0)};
  }
  return {.background = kMaroon, .string = kYellow, .bob = kWhite, .label = kWhite};
}

void ClearScene(Canvas& canvas) {
  canvas.font = LabelFont();
  canvas.fontColor = kWhite;
  canvas.brush = kMaroon;
  canvas.pen = kYellow;
  canvas.fillRect(WholePicture(canvas));
  canvas.brush = kWhite;
}

void DrawPendulum(Canvas& canvas, model::TPendulum& p, int32_t pivotX, double scale,
                  int32_t radiusPx, double tS, model::Swing swing, double amplitude) {
  p.Angle = model::AngleAt(p.Len, tS, swing, amplitude);
  const model::BobOffset bob = model::BobOffsetOf(p.Len, p.Angle, scale);
  const int32_t x = pivotX + bob.dx;
  const int32_t y = bob.dy;
  canvas.moveTo({pivotX, 0});
  canvas.lineTo({x, y});
  canvas.ellipse(x - radiusPx, y - radiusPx, x + radiusPx, y + radiusPx);
}

void DrawStartPose(Canvas& canvas, std::vector<model::TPendulum>& pendulums, int32_t pivotX,
                   double scale) {
  const Canvas::Batch batch(canvas);
  for (model::TPendulum& p : pendulums) DrawPendulum(canvas, p, pivotX, scale, BobRadius, 0.0);
}

void DrawRunFrame(Canvas& canvas, std::vector<model::TPendulum>& pendulums, int32_t pendulumCount,
                  int32_t pivotX, double scale, double tS, const FrameStyle& style) {
  const Canvas::Batch batch(canvas);
  FillAndLabel(canvas, tS, style);
  canvas.brush = ColoursOf(style.scheme).bob;
  canvas.pen = ColoursOf(style.scheme).string;
  const bool arrows = style.followRow && AtMoment(tS);
  const auto count = static_cast<int32_t>(pendulums.size());
  for (size_t i = 0; i < pendulums.size(); ++i) {
    BobRadius = RadiusOf(i, pendulumCount, BobRadius);
    if (style.followRow) canvas.brush = FollowColour(static_cast<int32_t>(i), count);
    DrawPendulum(canvas, pendulums[i], pivotX, scale, BobRadius, tS, style.swing, style.amplitude);
    if (arrows) {
      const model::BobOffset bob = model::BobOffsetOf(pendulums[i].Len, pendulums[i].Angle, scale);
      DrawSwingArrow(canvas, {pivotX + bob.dx, bob.dy}, BobRadius,
                     SwingsRight(pendulums[i].Len, tS, style));
    }
  }
}

void DrawRunFrameAt(Canvas& canvas, std::vector<model::TPendulum>& pendulums, int32_t pendulumCount,
                    int32_t pivotX, double scale, int64_t frame, double stepS,
                    const FrameStyle& style) {
  DrawRunFrame(canvas, pendulums, pendulumCount, pivotX, scale, model::FrameTimeS(frame, stepS),
               style);
}

int32_t RowYFromAbove(int32_t index, int32_t count, int32_t heightPx) {
  // Room for the largest bob at the far end, and for the label below the front one.
  const int32_t farY = kLargestGradedRadiusPx + kMarginFromAbovePx;
  const int32_t nearY = heightPx - kLabelRaisePx - kLargestGradedRadiusPx - kMarginFromAbovePx;
  if (count <= 1) return nearY;
  return nearY - static_cast<int32_t>(std::lround(static_cast<double>(index) * (nearY - farY) /
                                                  static_cast<double>(count - 1)));
}

void DrawRunFrameFromAbove(Canvas& canvas, std::vector<model::TPendulum>& pendulums,
                           int32_t pendulumCount, int32_t pivotX, double scale, double tS,
                           const FrameStyle& style) {
  const Canvas::Batch batch(canvas);
  FillAndLabel(canvas, tS, style);
  const QSize size = canvas.size();
  canvas.brush = ColoursOf(style.scheme).bob;
  canvas.pen = ColoursOf(style.scheme).string;
  const auto count = static_cast<int32_t>(pendulums.size());
  // The beam, under the strings.
  canvas.moveTo({pivotX, RowYFromAbove(count - 1, count, size.height())});
  canvas.lineTo({pivotX, RowYFromAbove(0, count, size.height())});
  // The wave a class should see: the curve through the bobs, under them.
  if (style.followRow && count > 1) {
    for (int32_t i = 0; i < count; ++i) {
      model::TPendulum& p = pendulums[static_cast<size_t>(i)];
      const double angle = model::AngleAt(p.Len, tS, style.swing, style.amplitude);
      const QPoint at(pivotX + model::BobOffsetOf(p.Len, angle, scale).dx,
                      RowYFromAbove(i, count, size.height()));
      if (i == 0) {
        canvas.moveTo(at);
      } else {
        canvas.lineTo(at);
      }
    }
  }
  const bool arrows = style.followRow && AtMoment(tS);
  // Back to front, so that nearer bobs cover those behind them.
  for (int32_t i = count - 1; i >= 0; --i) {
    model::TPendulum& p = pendulums[static_cast<size_t>(i)];
    const int32_t radius = RadiusOf(static_cast<size_t>(i), pendulumCount, BobRadius);
    p.Angle = model::AngleAt(p.Len, tS, style.swing, style.amplitude);
    const int32_t x = pivotX + model::BobOffsetOf(p.Len, p.Angle, scale).dx;
    const int32_t y = RowYFromAbove(i, count, size.height());
    canvas.moveTo({pivotX, y});
    canvas.lineTo({x, y});
    if (style.followRow) canvas.brush = FollowColour(i, count);
    canvas.ellipse(x - radius, y - radius, x + radius, y + radius);
    if (arrows) DrawSwingArrow(canvas, {x, y}, radius, SwingsRight(p.Len, tS, style));
  }
}

QColor FollowColour(int32_t index, int32_t count) {
  // Steps of a ramp from deep blue through teal and green to yellow, its lightness rising.
  static const std::array<QColor, 5> kRamp = {QColor(50, 80, 200), QColor(30, 140, 170),
                                              QColor(40, 180, 110), QColor(150, 210, 60),
                                              QColor(250, 235, 40)};
  const double at = count <= 1 ? 0 : static_cast<double>(index) / (count - 1) * (kRamp.size() - 1);
  const auto low = std::min(static_cast<size_t>(at), kRamp.size() - 2);
  const double share = at - static_cast<double>(low);
  const auto mix = [&](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  const QColor& a = kRamp[low];
  const QColor& b = kRamp[low + 1];
  return {mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue())};
}

// The translators' context of the time label's words.
class TimeLabelText {
  Q_DECLARE_TR_FUNCTIONS(TimeLabelText)
};

QString LabelText(double tS, const FrameStyle& style, const QLocale& locale) {
  QString text;
  if (style.hold == Hold::Running) {
    text = FormatTimeLabel(tS, locale);
  } else {
    text = locale.toString(
        static_cast<double>(std::llround(static_cast<long double>(tS) * 100.0L)) / 100, 'f', 2);
  }
  if (style.label == TimeLabel::WithUnit) text = TimeLabelText::tr("%1 s").arg(text.trimmed());
  if (style.hold == Hold::Paused) text = TimeLabelText::tr("%1 – paused").arg(text);
  if (style.hold == Hold::Stopped) text = TimeLabelText::tr("%1 – stopped").arg(text);
  if (style.speedShare == 2) text = TimeLabelText::tr("%1 – half speed").arg(text);
  if (style.speedShare == 4) text = TimeLabelText::tr("%1 – quarter speed").arg(text);
  if (style.speedShare == 8) text = TimeLabelText::tr("%1 – eighth speed").arg(text);
  return text;
}

QString FormatTimeLabel(double tS, const QLocale& locale) {
  // tS * 10 is exact in long double, so halves are judged on the exact value.
  const long long tenths = std::llround(static_cast<long double>(tS) * 10.0L);
  // A run asks for each text five times running: it is made once.
  struct Made {
    long long tenths;
    QLocale locale;
    QString text;
  };
  thread_local std::optional<Made> last;
  if (last && last->tenths == tenths && last->locale == locale) return last->text;
  // In the language's own digits, with no grouping of thousands.
  const QString sign = tenths < 0 ? locale.negativeSign() : QString();
  const long long magnitude = std::llabs(tenths);
  QLocale ungrouped = locale;
  ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
  const auto digits = [&ungrouped](long long n) { return ungrouped.toString(n); };
  const QString text =
      sign + digits(magnitude / 10) + locale.decimalPoint() + digits(magnitude % 10);
  last = Made{tenths, locale, text.rightJustified(kLabelMinChars, QLatin1Char(' '))};
  return last->text;
}

}  // namespace veltaro::scene
