// SPDX-License-Identifier: MIT
// What the drawing area shows: the prepared empty area, one pendulum, the start pose and one
// frame of a run. Positions are pixels of the picture, the pivot on its top edge.
#pragma once

#include "canvas.h"
#include "frame_grid.h"
#include "pendulum_model.h"

#include <QColor>
#include <QLocale>

#include <cstdint>
#include <vector>

namespace veltaro::scene {

inline const QColor kMaroon{128, 0, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kYellow{255, 255, 0};

inline constexpr int32_t kInitialBobRadius = 6;

// The time label of a run frame: as the window shows it (" 0.0"), with its unit ("30.7 s"), or
// none.
enum class TimeLabel { Plain, WithUnit, None };

// Whether the run goes on, or holds the frame shown.
enum class Hold { Running, Paused, Stopped };

// The colours of a drawing: the design's, white bobs and yellow strings on maroon, or for a room
// that cannot be darkened, dark strings and bobs on a light ground (each at least 7:1 against it).
enum class Scheme { Design, BrightRoom };
struct Colours {
  QColor background;
  QColor string;  // and the bobs' outlines, and the beam
  QColor bob;
  QColor label;
};
Colours ColoursOf(Scheme scheme);

// How a run frame is drawn, beyond its time: the window's is the default.
struct FrameStyle {
  TimeLabel label = TimeLabel::Plain;
  model::Swing swing = model::Swing::DyingAway;
  double amplitude = model::Amplitude;  // the starting angle, radians
  // A held frame's label gives the time to a hundredth, so that a step of one frame shows, and
  // says why it holds ("30.74 s – paused").
  Hold hold = Hold::Running;
  // Model time over clock time as a share: 1 at full speed, 2, 4 or 8 at a half, a quarter or
  // an eighth, which the label says ("– half speed").
  int speedShare = 1;
  Scheme scheme = Scheme::Design;
  // Each bob in a colour of its own along the row, the longest first, so that a class can follow
  // one; from above, the curve through the bobs; at a moment of interest, an arrow on each bob
  // the way it swings.
  bool followRow = false;

  bool operator==(const FrameStyle&) const = default;
};

// The colour of pendulum `index` of `count` when the row is followed: a ramp from blue to yellow
// whose lightness rises along the row, so that a viewer who cannot tell hues apart can still tell
// the bobs by it.
QColor FollowColour(int32_t index, int32_t count);

// Radius in pixels of the next bob drawn. Only a run frame of exactly 15 pendulums changes it,
// and it keeps its last value for later drawings. One for each thread: the window draws on one,
// the renderer draws parts of a run side by side.
extern thread_local int32_t BobRadius;

// Fills the picture with maroon and leaves the canvas ready to draw pendulums: yellow pen,
// white brush, the time label's font in white.
void ClearScene(Canvas& canvas);

// Draws pendulum p at model time tS from the pivot (pivotX, 0): stores its angle, then draws
// its string and a bob of radiusPx with the canvas's pen and brush.
void DrawPendulum(Canvas& canvas, model::TPendulum& p, int32_t pivotX, double scale,
                  int32_t radiusPx, double tS, model::Swing swing = model::Swing::DyingAway,
                  double amplitude = model::Amplitude);

// Every pendulum at its starting angle with radius BobRadius, on a freshly cleared scene.
void DrawStartPose(Canvas& canvas, std::vector<model::TPendulum>& pendulums, int32_t pivotX,
                   double scale);

// One frame of a run at model time tS: background, time label, then the pendulums longest
// first. With exactly 15 pendulums the bobs are graded 8 down to 4 pixels.
void DrawRunFrame(Canvas& canvas, std::vector<model::TPendulum>& pendulums, int32_t pendulumCount,
                  int32_t pivotX, double scale, double tS, const FrameStyle& style = {});

// Frame `frame` of a run at `stepS` model seconds a frame: the one drawing of a run frame that the
// window, a render and every other view share.
void DrawRunFrameAt(Canvas& canvas, std::vector<model::TPendulum>& pendulums, int32_t pendulumCount,
                    int32_t pivotX, double scale, int64_t frame, double stepS,
                    const FrameStyle& style = {});

// The same frame seen from above the beam, where the travelling waves read at a glance: the line
// of pivots runs up the picture at pivotX, the front (longest) pendulum lowest and the others
// evenly behind it, each bob at its sideways displacement from its pivot to the end-on view's
// scale, on its string as seen from above. Bobs and label as in DrawRunFrame.
void DrawRunFrameFromAbove(Canvas& canvas, std::vector<model::TPendulum>& pendulums,
                           int32_t pendulumCount, int32_t pivotX, double scale, double tS,
                           const FrameStyle& style = {});

// Where DrawRunFrameFromAbove puts pendulum `index` of `count` along the beam: its pivot's height
// in pixels in a picture `heightPx` high.
int32_t RowYFromAbove(int32_t index, int32_t count, int32_t heightPx);

// tS in seconds with one decimal, halves away from zero, padded with blanks to four characters,
// using the locale's decimal separator: " 0.0", "240.0".
QString FormatTimeLabel(double tS, const QLocale& locale = QLocale());

// The whole of a label: the time, with its unit if asked, to a hundredth when held, then why it
// holds and the speed if not full: "15.04 s – paused – quarter speed".
QString LabelText(double tS, const FrameStyle& style, const QLocale& locale = QLocale());

}  // namespace veltaro::scene
