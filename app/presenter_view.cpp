// SPDX-License-Identifier: MIT
// The presenter view: the drawing alone, full screen, with keys and a control bar.
#include "presenter_view.h"

#include "cycle_bar.h"
#include "fit_texts.h"
#include "frame_grid.h"
#include "run_sound.h"
#include "run_style.h"
#include "scene.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace veltaro::app {
namespace {

// How long the bar stays after the mouse last moved, and a note over the drawing.
constexpr std::chrono::milliseconds kBarShownFor{2000};
constexpr std::chrono::milliseconds kNoteShownFor{2000};
constexpr std::chrono::milliseconds kHintShownFor{3000};
// Text on the bar and over the drawing, in pixels: to be read from the back of a room.
constexpr int kBarFontPx = 20;
constexpr int kNoteFontPx = 36;
constexpr int kMarginPx = 12;
// The smallest the key list is made to fit a screen, in pixels.
constexpr int kSmallestKeysPx = 12;

// The keys that matter most, shown for a while when the view opens.
QString KeysHint() {
  return PresenterView::tr(
      "Space pause \u00b7 Right, Left a frame \u00b7 Page Down, Up the moments \u00b7 S start or "
      "stop \u00b7 H speed \u00b7 V view \u00b7 F1 all keys \u00b7 Esc back");
}

// Every key, a row each: the keys in bold, then what they do; in `columns` side by side.
QString KeysHelp(int columns = 1) {
  const std::pair<QString, QString> rows[] = {
      {PresenterView::tr("<b>Space</b>, a click"),
       PresenterView::tr("pause or resume; stopped, go on")},
      {PresenterView::tr("<b>Right</b> / <b>Left</b>"), PresenterView::tr("one frame on or back")},
      {PresenterView::tr("<b>Shift+Right</b> / <b>Shift+Left</b>"),
       PresenterView::tr("one second on or back")},
      {PresenterView::tr("<b>Page Down</b> / <b>Page Up</b>"),
       PresenterView::tr("the next or previous moment")},
      {PresenterView::tr("<b>Home</b>"), PresenterView::tr("back to 0 s")},
      {QStringLiteral("<b>S</b>"), PresenterView::tr("Start or Stop")},
      {PresenterView::tr("<b>H</b> / <b>Shift+H</b>"),
       PresenterView::tr("slower or faster: full, half, a quarter, an eighth of the speed")},
      {QStringLiteral("<b>L</b>"),
       PresenterView::tr("a steady swing that goes on, or one that dies away")},
      {QStringLiteral("<b>K</b>"),
       PresenterView::tr("light colours for a bright room, or the dark ones")},
      {QStringLiteral("<b>B</b>"),
       PresenterView::tr("the bar and its cycle always, or as the mouse moves")},
      {QStringLiteral("<b>C</b>"),
       PresenterView::tr("a colour for each bob, the wave from above, arrows at the moments")},
      {QStringLiteral("<b>V</b>"), PresenterView::tr("end on, from above, or both")},
      {QStringLiteral("<b>M</b>"),
       PresenterView::tr("sound on or off: each bob chimes as it passes the middle")},
      {PresenterView::tr("<b>F1</b> or <b>?</b>"), PresenterView::tr("these keys")},
      {PresenterView::tr("<b>F11</b> or <b>Esc</b>"), PresenterView::tr("back to the window")},
  };
  const qsizetype count = std::size(rows);
  const qsizetype tall = (count + columns - 1) / columns;
  QString table = QStringLiteral("<table cellpadding='4'>");
  for (qsizetype row = 0; row < tall; ++row) {
    table += QStringLiteral("<tr>");
    for (qsizetype at = row; at < count; at += tall) {
      table += QStringLiteral("<td>%1</td><td>%2</td>").arg(rows[at].first, rows[at].second);
    }
    table += QStringLiteral("</tr>");
  }
  return table + QStringLiteral("</table>");
}

QString ViewName(scene::View view) {
  switch (view) {
    case scene::View::End:
      return PresenterView::tr("View: end on");
    case scene::View::Top:
      return PresenterView::tr("View: from above");
    case scene::View::Both:
      return PresenterView::tr("View: both");
  }
  return {};
}

QString SpeedText(RunPlayer::Speed speed) {
  switch (speed) {
    case RunPlayer::Speed::Full:
      return PresenterView::tr("Speed: full");
    case RunPlayer::Speed::Half:
      return PresenterView::tr("Speed: half");
    case RunPlayer::Speed::Quarter:
      return PresenterView::tr("Speed: quarter");
    case RunPlayer::Speed::Eighth:
      return PresenterView::tr("Speed: eighth");
  }
  return {};
}

scene::View NextView(scene::View view) {
  switch (view) {
    case scene::View::End:
      return scene::View::Top;
    case scene::View::Top:
      return scene::View::Both;
    case scene::View::Both:
      return scene::View::End;
  }
  return scene::View::End;
}

QFont PixelFont(int pixels) {
  QFont font;
  font.setPixelSize(pixels);
  return font;
}

// As wide as its text on one line, or, were that wider than `widthPx`, wrapped within it.
void FitWithin(QLabel* label, int widthPx) {
  label->setWordWrap(false);
  const QSize line = label->sizeHint();
  if (line.width() <= widthPx) {
    label->resize(line);
    return;
  }
  label->setWordWrap(true);
  label->resize(widthPx, label->heightForWidth(widthPx));
}

// White text on a dark box, over the drawing.
void MakeOverlay(QWidget* widget) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, QColor(0, 0, 0, 200));
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Button, QColor(60, 60, 60));
  palette.setColor(QPalette::ButtonText, Qt::white);
  widget->setPalette(palette);
}

// A button's text, and its name for a screen reader, when it changes: the bar is told the run's
// state every frame, and a screen reader would hear each new name.
void Relabel(QToolButton* button, const QString& text) {
  if (button->text() == text) return;
  button->setText(text);
  button->setAccessibleName(text);
}

QToolButton* BarButton(QWidget* bar, const QString& text, const QString& tip) {
  auto* button = new QToolButton(bar);
  button->setText(text);
  button->setToolTip(tip);
  button->setAccessibleName(text);
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

}  // namespace

PresenterView::PresenterView(RunPlayer& player, RunSound& sound, QWidget* parent)
    : QWidget(parent, Qt::Window), player_(player), sound_(sound) {
  setWindowTitle(QStringLiteral("Veltaro"));
  setAccessibleName(PresenterView::tr("Pendulum wave, full screen"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  QPalette background = palette();
  background.setColor(QPalette::Window, scene::kMaroon);
  setPalette(background);

  bar_ = new QWidget(this);
  bar_->setObjectName(QStringLiteral("ControlBar"));
  bar_->setAccessibleName(PresenterView::tr("Controls"));
  bar_->setFont(PixelFont(kBarFontPx));
  bar_->setMouseTracking(true);
  MakeOverlay(bar_);
  auto* rows = new QVBoxLayout(bar_);
  rows->setContentsMargins(kMarginPx, kMarginPx / 2, kMarginPx, kMarginPx / 2);
  playButton_ =
      BarButton(bar_, PresenterView::tr("Pause"), PresenterView::tr("Pause or resume (Space)"));
  cycleBar_ = new CycleBar(bar_);
  speedButton_ =
      BarButton(bar_, SpeedText(RunPlayer::Speed::Full),
                PresenterView::tr("Slower: full, half, a quarter, an eighth (H; faster: Shift+H)"));
  viewButton_ =
      BarButton(bar_, ViewName(view_), PresenterView::tr("End on, from above, or both (V)"));
  soundButton_ = BarButton(bar_, PresenterView::tr("Sound: off"), {});
  exitButton_ = BarButton(bar_, PresenterView::tr("Exit full screen"),
                          PresenterView::tr("Back to the window (Esc)"));
  // As wide as their widest text, so that a change of text moves nothing under the mouse.
  const auto widest = [](QToolButton* button, const QStringList& texts) {
    button->setMinimumWidth(WidestHint(button, texts).width());
  };
  widest(playButton_,
         {PresenterView::tr("Start"), PresenterView::tr("Resume"), PresenterView::tr("Pause")});
  widest(speedButton_, {SpeedText(RunPlayer::Speed::Full), SpeedText(RunPlayer::Speed::Half),
                        SpeedText(RunPlayer::Speed::Quarter), SpeedText(RunPlayer::Speed::Eighth)});
  widest(viewButton_,
         {ViewName(scene::View::Top), ViewName(scene::View::Both), ViewName(scene::View::End)});
  widest(soundButton_, {PresenterView::tr("Sound: on"), PresenterView::tr("Sound: off")});
  arrangeBar();
  bar_->installEventFilter(this);
  for (QWidget* child : bar_->findChildren<QWidget*>()) {
    child->setMouseTracking(true);
    child->installEventFilter(this);
  }
  connect(playButton_, &QToolButton::clicked, this, &PresenterView::togglePause);
  connect(cycleBar_, &CycleBar::timeAsked, this, [this](double tS) {
    // The frame at or before that time: the cycle's end stays in the cycle.
    constexpr double kGridSlack = 1e-6;
    player_.seekTo(static_cast<int64_t>(std::floor(tS / player_.stepS() + kGridSlack)));
  });
  connect(speedButton_, &QToolButton::clicked, &player_, [this] { player_.cycleSpeed(); });
  connect(viewButton_, &QToolButton::clicked, this, [this] { setView(NextView(view_)); });
  connect(soundButton_, &QToolButton::clicked, &sound_, &RunSound::toggle);
  connect(&sound_, &RunSound::changed, this, &PresenterView::showSoundState);
  showSoundState();
  connect(exitButton_, &QToolButton::clicked, this, &PresenterView::leaveAsked);
  barTimer_ = new QTimer(this);
  barTimer_->setSingleShot(true);
  barTimer_->setInterval(kBarShownFor);
  connect(barTimer_, &QTimer::timeout, this, &PresenterView::hideBarUnlessInUse);
  bar_->hide();

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("PresenterNote"));
  note_->setFont(PixelFont(kNoteFontPx));
  note_->setMargin(kMarginPx);
  MakeOverlay(note_);
  note_->hide();
  noteTimer_ = new QTimer(this);
  noteTimer_->setSingleShot(true);
  noteTimer_->setInterval(kNoteShownFor);
  connect(noteTimer_, &QTimer::timeout, note_, &QLabel::hide);

  help_ = new QLabel(KeysHelp(), this);
  help_->setObjectName(QStringLiteral("PresenterKeys"));
  help_->setAccessibleName(PresenterView::tr("Keys"));
  help_->setFont(PixelFont(kBarFontPx));
  help_->setMargin(2 * kMarginPx);
  MakeOverlay(help_);
  help_->hide();

  hint_ = new QLabel(KeysHint(), this);
  hint_->setObjectName(QStringLiteral("PresenterHint"));
  hint_->setFont(PixelFont(kBarFontPx));
  hint_->setMargin(kMarginPx);
  MakeOverlay(hint_);
  hint_->hide();
  hintTimer_ = new QTimer(this);
  hintTimer_->setSingleShot(true);
  hintTimer_->setInterval(kHintShownFor);
  connect(hintTimer_, &QTimer::timeout, hint_, &QLabel::hide);

  endCaption_ = new QLabel(PresenterView::tr("end on"), this);
  topCaption_ = new QLabel(PresenterView::tr("from above"), this);
  for (QLabel* caption : {endCaption_, topCaption_}) {
    caption->setObjectName(QStringLiteral("PresenterCaption"));
    caption->setFont(PixelFont(kBarFontPx));
    caption->setMargin(kMarginPx / 2);
    MakeOverlay(caption);
    caption->hide();
  }

  // Hidden, the view draws nothing; it catches up when it is shown.
  connect(&player_, &RunPlayer::frameDue, this, [this] {
    if (isVisible()) drawFrame();
  });
  connect(&player_, &RunPlayer::stateChanged, this, [this] {
    if (!isVisible()) return;
    showRunState();
    drawFrame();  // its label says whether the run is paused
  });
  connect(&player_, &RunPlayer::noteShown, this, [this](const QString& text) {
    if (isVisible()) showNote(text);
  });
}

PresenterView::~PresenterView() = default;

// Where the drawings go: the whole view, or below the bar while it is kept, so that the bar hides
// no bob (from above, the farthest stands at the top).
QRect PresenterView::drawingArea() const {
  return barAlways_ ? rect().adjusted(0, bar_->sizeHint().height(), 0, 0) : rect();
}

void PresenterView::drawFrame() {
  const QSize sizePx = (QSizeF(drawingArea().size()) * devicePixelRatioF()).toSize();
  if (!frame_ || frame_->view() != view_ || frame_->sizePx() != sizePx) {
    frame_.emplace(view_, sizePx);
    // Gathered into one rectangle a frame: several send Qt's blend into its thread pool.
    frame_->changed = [this](const QRect& areaPx) { changed_ |= toWidget(areaPx); };
    update();
    placeCaptions();
  }
  row_ = player_.row();
  // Another ground: the margins round the drawings too.
  if (const bool bright = player_.brightRoom(); bright != brightShown_) {
    brightShown_ = bright;
    update();
  }
  frame_->draw(row_, player_.count(), player_.frame(), player_.stepS(),
               StyleOf(player_, scene::TimeLabel::WithUnit));
  if (!changed_.isEmpty()) update(std::exchange(changed_, QRect()));
  describe();
  cycleBar_->setTime(model::FrameTimeS(player_.frame(), player_.stepS()),
                     player_.steady() ? 0 : model::kRunLengthS);
}

void PresenterView::showRunState() {
  const RunPlayer::State state = player_.state();
  playButton_->setToolTip(state == RunPlayer::State::Idle
                              ? PresenterView::tr("Start a run (Space or S)")
                              : PresenterView::tr("Pause or resume (Space)"));
  describe();
  Relabel(playButton_, !player_.inRun()                    ? PresenterView::tr("Start")
                       : state == RunPlayer::State::Paused ? PresenterView::tr("Resume")
                                                           : PresenterView::tr("Pause"));
  cycleBar_->setEnabled(state != RunPlayer::State::Idle);
  Relabel(speedButton_, SpeedText(player_.speed()));
}

void PresenterView::showSoundState() {
  const bool available = sound_.availability() == RunSound::Availability::Ready;
  soundButton_->setEnabled(available);
  soundButton_->setToolTip(available ? PresenterView::tr("Chimes as each bob passes the middle (M)")
                                     : sound_.whyUnavailable());
  Relabel(soundButton_,
          sound_.on() ? PresenterView::tr("Sound: on") : PresenterView::tr("Sound: off"));
}

// Before any run, Space (or a remote's key) starts one, as S does.
void PresenterView::togglePause() {
  if (player_.state() == RunPlayer::State::Idle) {
    emit startStopAsked();
  } else {
    player_.togglePause();
  }
}

void PresenterView::showNote(const QString& text) {
  if (text.isEmpty()) {
    note_->hide();
    return;
  }
  hint_->hide();  // in the note's place
  note_->setText(text);
  FitWithin(note_, width() - 2 * kMarginPx);
  note_->move(kMarginPx, belowBar());
  note_->show();
  note_->raise();
  noteTimer_->start();
}

// What a screen reader says of the drawing and the cycle bar: the time, in seconds, and the state;
// told again only when they change to the second, not at every frame.
void PresenterView::describe() {
  const double tS = model::FrameTimeS(player_.frame(), player_.stepS());
  const RunPlayer::State state = player_.state();
  const QString stateName = state == RunPlayer::State::Idle      ? PresenterView::tr("no run yet")
                            : state == RunPlayer::State::Playing ? PresenterView::tr("running")
                            : state == RunPlayer::State::Paused  ? PresenterView::tr("paused")
                                                                 : PresenterView::tr("stopped");
  const QString time = PresenterView::tr("%1 s").arg(static_cast<long long>(std::floor(tS)));
  const QString described = PresenterView::tr("%1, %2").arg(time, stateName);
  if (accessibleDescription() == described) return;
  setAccessibleDescription(described);
  cycleBar_->setAccessibleDescription(time);
}

// One row where it fits: the play button, the cycle bar and the other four. Where the screen is
// too narrow for their texts, the four go on rows of their own below, at the right.
void PresenterView::arrangeBar() {
  auto* rows = static_cast<QVBoxLayout*>(bar_->layout());
  while (QLayoutItem* row = rows->takeAt(0)) delete row;  // the widgets stay
  auto* row = new QHBoxLayout;
  rows->addLayout(row);
  row->addWidget(playButton_);
  row->addWidget(cycleBar_, 1);
  const auto wide = [](const QToolButton* button) {
    return std::max(button->minimumWidth(), button->sizeHint().width());
  };
  QToolButton* const others[] = {speedButton_, viewButton_, soundButton_, exitButton_};
  const int room = width() - 2 * kMarginPx;
  const int spacing = rows->spacing();
  int oneRow = wide(playButton_) + spacing + cycleBar_->minimumWidth();
  for (const QToolButton* button : others) oneRow += spacing + wide(button);
  // Otherwise the cycle bar keeps the first row, for its moments' names, and the others follow
  // on as many rows as they need.
  int used = oneRow <= room ? 0 : room;
  for (QToolButton* button : others) {
    if (oneRow > room && used + spacing + wide(button) > room) {
      row = new QHBoxLayout;
      rows->addLayout(row);
      row->addStretch();
      used = -spacing;
    }
    row->addWidget(button);
    used += spacing + wide(button);
  }
}

// Where a note stands: below the bar, shown or not, so that the two never cover each other.
int PresenterView::belowBar() const {
  return std::max(6 * kMarginPx, bar_->sizeHint().height() + kMarginPx);
}

// Each drawing's name over its corner while both show.
void PresenterView::placeCaptions() {
  const bool both = view_ == scene::View::Both && frame_;
  for (QLabel* caption : {endCaption_, topCaption_}) caption->setVisible(both);
  if (!both) return;
  const QRect drawings = toWidget(frame_->drawingRect());
  endCaption_->adjustSize();
  topCaption_->adjustSize();
  endCaption_->move(drawings.left() + kMarginPx, drawings.top() + kMarginPx);
  topCaption_->move(drawings.center().x() + kMarginPx, drawings.top() + kMarginPx);
  endCaption_->raise();
  topCaption_->raise();
}

void PresenterView::setView(scene::View view) {
  view_ = view;
  Relabel(viewButton_, ViewName(view));
  drawFrame();
  showNote(ViewName(view));
}

QRect PresenterView::toWidget(const QRect& areaPx) const {
  const qreal ratio = devicePixelRatioF();
  return QRectF(QPointF(areaPx.topLeft()) / ratio, QSizeF(areaPx.size()) / ratio)
      .toAlignedRect()
      .translated(drawingArea().topLeft());
}

QRect PresenterView::toPicture(const QRect& area) const {
  const qreal ratio = devicePixelRatioF();
  const QRect inArea = area.translated(-drawingArea().topLeft());
  return QRectF(QPointF(inArea.topLeft()) * ratio, QSizeF(inArea.size()) * ratio).toAlignedRect();
}

void PresenterView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  showRunState();
  drawFrame();
  // How to go on, for three seconds: the keys a class needs most.
  FitWithin(hint_, width() - 2 * kMarginPx);
  hint_->move((width() - hint_->width()) / 2, belowBar());
  hint_->show();
  hint_->raise();
  hintTimer_->start();
}

// Left, and come back to, the view shows no key list of before.
void PresenterView::hideEvent(QHideEvent* event) {
  help_->hide();
  hint_->hide();
  QWidget::hideEvent(event);
}

void PresenterView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!frame_) {
    painter.fillRect(event->rect(), scene::ColoursOf(scene::Scheme::Design).background);
    return;
  }
  // Behind a kept bar.
  const QRect area = drawingArea();
  for (const QRect& band : QRegion(event->rect()) - QRegion(area)) {
    painter.fillRect(band,
                     scene::ColoursOf(StyleOf(player_, scene::TimeLabel::None).scheme).background);
  }
  // One unit a device pixel, so the picture lands pixel for pixel.
  painter.translate(area.topLeft());
  painter.scale(1 / devicePixelRatioF(), 1 / devicePixelRatioF());
  frame_->paint(painter, toPicture(event->rect() & area));
}

void PresenterView::resizeEvent(QResizeEvent* /*event*/) {
  // Text for a room: the sizes given are for a screen 1080 pixels high, and grow on a larger one.
  constexpr int kDesignScreenHeightPx = 1080;
  const qreal grow = std::max<qreal>(1, static_cast<qreal>(height()) / kDesignScreenHeightPx);
  const auto sized = [grow](int px) { return PixelFont(qRound(px * grow)); };
  bar_->setFont(sized(kBarFontPx));
  for (QWidget* text : {static_cast<QWidget*>(help_), static_cast<QWidget*>(hint_),
                        static_cast<QWidget*>(endCaption_), static_cast<QWidget*>(topCaption_)}) {
    text->setFont(sized(kBarFontPx));
  }
  note_->setFont(sized(kNoteFontPx));
  arrangeBar();
  bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
  // The key list in one column, or in two where one would be taller than the screen; in smaller
  // type only where neither fits.
  const int keysPx = help_->font().pixelSize();
  for (int px = keysPx; px >= std::min(keysPx, kSmallestKeysPx); --px) {
    help_->setFont(PixelFont(px));
    bool fits = false;
    for (const int columns : {1, 2}) {
      help_->setText(KeysHelp(columns));
      FitWithin(help_, width() - 2 * kMarginPx);
      fits = help_->height() <= height() - 2 * kMarginPx;
      if (fits) break;
    }
    if (fits) break;
  }
  help_->move((width() - help_->width()) / 2, (height() - help_->height()) / 2);
  if (isVisible()) drawFrame();
}

void PresenterView::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  switch (event->key()) {
    case Qt::Key_Space:
      togglePause();
      break;
    case Qt::Key_Right:
    case Qt::Key_Left: {
      const int sign = event->key() == Qt::Key_Right ? 1 : -1;
      if (shift) {
        player_.stepSeconds(sign);
      } else {
        player_.stepFrames(sign);
      }
      break;
    }
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
      // A remote's keys start a run too.
      if (player_.state() == RunPlayer::State::Idle) {
        emit startStopAsked();
      } else {
        player_.jumpToMoment(event->key() == Qt::Key_PageDown);
      }
      break;
    case Qt::Key_Home:
      player_.seekTo(0);
      break;
    case Qt::Key_S:
      emit startStopAsked();
      break;
    case Qt::Key_H:
      player_.stepSpeed(shift ? -1 : 1);
      break;
    case Qt::Key_L:
      player_.setSteady(!player_.steady());
      break;
    case Qt::Key_K:
      player_.setBrightRoom(!player_.brightRoom());
      break;
    case Qt::Key_C:
      player_.setFollowRow(!player_.followRow());
      break;
    case Qt::Key_B:
      // The bar with its cycle, always, or as the mouse moves.
      barAlways_ = !barAlways_;
      showBar();
      drawFrame();
      break;
    case Qt::Key_V:
      setView(NextView(view_));
      break;
    case Qt::Key_M:
      sound_.toggle();
      break;
    case Qt::Key_F1:
    case Qt::Key_Question:
      help_->setVisible(!help_->isVisible());
      help_->raise();
      break;
    case Qt::Key_Escape:
      if (help_->isVisible()) {
        help_->hide();
      } else {
        emit leaveAsked();
      }
      break;
    case Qt::Key_F11:
      emit leaveAsked();
      break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // From a hidden bar, one press reaches its first control.
      if (!bar_->isVisible()) {
        showBar();
        playButton_->setFocus(Qt::TabFocusReason);
        break;
      }
      QWidget::keyPressEvent(event);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void PresenterView::mouseMoveEvent(QMouseEvent* event) {
  showBar();
  QWidget::mouseMoveEvent(event);
}

void PresenterView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) togglePause();
  QWidget::mousePressEvent(event);
}

// A double-click leaves, as one came in; its first click's pause is undone.
void PresenterView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  togglePause();
  emit leaveAsked();
}

// Closed by the window manager: back to the window, as with Esc.
void PresenterView::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit leaveAsked();
}

// The bar stays while the mouse moves over it or one of its controls has the keyboard.
// Every key keeps its meaning on the cycle bar, and a click on the bar between its controls is not
// a click on the drawing.
bool PresenterView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove || event->type() == QEvent::FocusIn) showBar();
  if (watched == bar_ &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    return true;
  }
  if (watched == cycleBar_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PresenterView::showBar() {
  if (!bar_->isVisible()) {
    // At the top, where it hides no more than the pivot: the time label is at the bottom.
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
    bar_->show();
    bar_->raise();
  }
  barTimer_->start();
}

void PresenterView::hideBarUnlessInUse() {
  const QWidget* focus = focusWidget();
  if (barAlways_ || bar_->underMouse() ||
      (focus != nullptr && bar_->isAncestorOf(focus) && focus->hasFocus())) {
    barTimer_->start();
    return;
  }
  bar_->hide();
}

}  // namespace veltaro::app
