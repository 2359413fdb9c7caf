// SPDX-License-Identifier: MIT
// The main window: its controls, the pendulum row it shows and the run flag.
#include "main_window.h"

#include "description.h"
#include "fit_texts.h"
#include "jpeg_decoder.h"
#include "languages.h"
#include "message_box.h"
#include "model_texts.h"
#include "photo_jpeg.h"
#include "presenter_view.h"
#include "run_player.h"
#include "run_sound.h"
#include "run_style.h"
#include "scene.h"
#include "text_limits.h"
#include "ui_main_window.h"
#include "whole_number.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

namespace veltaro::app {

namespace {

const QColor kMemoBackground{255, 255, 221};
const QColor kLinkBlue{0, 0, 255};
// How long a moment's name stays over the drawing, and its room from the corner.
constexpr std::chrono::milliseconds kMomentShownFor{2000};
constexpr int kMomentLabelMarginPx = 4;
// Room for a window frame's sides, and the narrowest the description may become to fit a screen.
constexpr int kFrameAllowancePx = 8;
constexpr int kNarrowestMemoPx = 300;
constexpr int kNarrowestGapPx = 8;
// The least room kept between a control grown to its text and the panel's edge.
constexpr int kPanelMarginPx = 8;

// Fonts as designed, in pixels at the window's design resolution of 120 pixels per inch.
QFont PixelFont(const QString& family, int pixels, bool bold = false, bool underline = false) {
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

int32_t ReadWholeNumber(const QString& text) {
  return model::ParseWholeNumber(text.toStdString()).value_or(0);
}

}  // namespace

TForm1::TForm1(RunClock& clock, UrlOpener& opener, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>()),
      opener_(opener),
      player_(new RunPlayer(clock, this)),
      sound_(new RunSound(*player_, this)) {
  ui->setupUi(this);
  setWindowIcon(QIcon(QStringLiteral(":/" VELTARO_APP_ID ".svg")));
  connect(ui->StartBtn, &QPushButton::clicked, this, &TForm1::StartBtnClick);
  connect(ui->Image1, &ClickLabel::clicked, this, &TForm1::Image1Click);
  connect(ui->StaticText1, &ClickLabel::clicked, this, &TForm1::StaticText1Click);
  SetFonts();

  QPalette memoPalette = ui->Memo3->palette();
  memoPalette.setColor(QPalette::Base, kMemoBackground);
  ui->Memo3->setPalette(memoPalette);
  ui->Memo3->setPlainText(DescriptionText());
  ui->Memo3->setFocus();
  SetUpRunActions();

  // The presenter view listens to the player before the window does, so that when the window
  // says a frame is drawn, it is drawn in both.
  presenter_ = new PresenterView(*player_, *sound_, this);
  connect(presenter_, &PresenterView::startStopAsked, this, &TForm1::StartBtnClick);
  connect(presenter_, &PresenterView::leaveAsked, this, &TForm1::LeavePresenter);
  presenter_->addAction(pauseAction_);  // the pause keys work there too
  connect(player_, &RunPlayer::frameDue, this, [this](int64_t frame) { DrawRunFrame(frame); });
  connect(player_, &RunPlayer::stateChanged, this, &TForm1::ShowRunState);
  connect(player_, &RunPlayer::noteShown, this, &TForm1::ShowNote);
  // The speed of the next run; during a run the choice is locked, and follows the player.
  // Only a choice made counts: a choice unmade (a quarter set full screen) changes nothing.
  connect(ui->FullSpeedBtn, &QRadioButton::toggled, player_, [this](bool chosen) {
    if (chosen) player_->setSpeed(RunPlayer::Speed::Full);
  });
  connect(ui->HalfSpeedBtn, &QRadioButton::toggled, player_, [this](bool chosen) {
    if (chosen) player_->setSpeed(RunPlayer::Speed::Half);
  });

  connect(ui->SoundChk, &QCheckBox::toggled, sound_, &RunSound::setOn);
  connect(sound_, &RunSound::changed, this, &TForm1::ShowSoundState);
  ShowSoundState();

  ShowPhoto();

  // The whole-number rules allow any number of leading blanks, but a field that held millions
  // of characters would stall the window: text stops at the limit, and says so.
  for (QLineEdit* field : {ui->LabeledEdit1, ui->LabeledEdit2}) {
    field->setMaxLength(kMaxTextChars);
    connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
      if (text.size() >= kMaxTextChars) ShowTextLimitNotice(field);
    });
  }

  ui->Image3->setFixedSize(ui->Image3->size());
  QPalette linkPalette = ui->StaticText1->palette();
  linkPalette.setColor(QPalette::WindowText, kLinkBlue);
  ui->StaticText1->setPalette(linkPalette);
  ui->StaticText1->setText(CreditLine());

  setMaximumSize(kMaxWindowSizePx);
  if (languages::InTranslation()) MakeRoomForTexts();
  PlaceOnScreen();
  if (layoutDirection() == Qt::RightToLeft) MirrorChildren(ui->Panel1);
}

// In English the window is as designed. A translation's longer texts get their room: each
// control grows to its text, and the window grows down where the controls need it.
void TForm1::MakeRoomForTexts() {
  layout()->activate();  // the panel at its size in the window
  const int over =
      FitTexts(ui->Panel1, kPanelMarginPx, {{ui->StartBtn, {tr("Start"), tr("Stop")}}});
  if (over > 0) resize(width(), height() + over);
}

TForm1::~TForm1() = default;

// Centred on the screen when the window fits there. On a screen a little narrower than the window
// (a 1024 x 768 projector), the description gives up width, so that the drawing and the picture
// stay whole and at their size. A screen too small for even that (or made so by the scale
// factor) opens it maximised, so that its frame, title bar and buttons are all on the screen;
// restored, it keeps its frame's top-left corner on the screen.
void TForm1::PlaceOnScreen() {
  const QRect available = screen()->availableGeometry();
  NarrowToFit(available.width() - kFrameAllowancePx);
  const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), available);
  if (available.contains(centred)) {
    setGeometry(centred);
    return;
  }
  move(available.topLeft());
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::NarrowToFit(int widthPx) {
  int over = width() - widthPx;
  if (over <= 0) return;
  const int memoRight = ui->Memo3->geometry().right();
  QList<QWidget*> right;
  int firstRight = width();
  int lastRight = 0;
  for (QWidget* control : ui->Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->x() <= memoRight) continue;
    right << control;
    firstRight = std::min(firstRight, control->x());
    lastRight = std::max(lastRight, control->geometry().right());
  }
  // First the room between the description and the drawing, and at the window's right; then,
  // if that is not enough, the description's own width (its lines then wrap).
  const int gap = std::max(0, firstRight - memoRight - 1 - kNarrowestGapPx);
  const int margin = std::max(0, width() - 1 - lastRight - kNarrowestGapPx);
  const int memo = ui->Memo3->width() - kNarrowestMemoPx;
  if (over > gap + margin + memo) return;
  const int shift = std::min(over, gap) + std::max(0, over - gap - margin);
  for (QWidget* control : right) control->move(control->x() - shift, control->y());
  ui->Memo3->resize(ui->Memo3->width() - std::max(0, over - gap - margin), ui->Memo3->height());
  resize(width() - over, height());
}

// A photograph that cannot be decoded leaves its place empty.
void TForm1::ShowPhoto() {
  constexpr qreal kHighDensity = 1.5;  // device pixels per pixel from which the 2x photo is sharper
  const bool dense = devicePixelRatioF() >= kHighDensity;
  QImage photo = scene::DecodeJpeg(dense ? PhotoJpeg2x() : PhotoJpeg());
  if (photo.isNull()) return;
  photo.setDevicePixelRatio(dense ? 2.0 : 1.0);
  ui->Image1->setPixmap(QPixmap::fromImage(photo));
  ui->Image1->resize(photo.deviceIndependentSize().toSize());
}

void TForm1::SetFonts() {
  const QString sans = QStringLiteral("MS Sans Serif");
  const QString arial = QStringLiteral("Arial");
  setFont(PixelFont(sans, 17));
  ui->Memo3->setFont(PixelFont(arial, 20));
  ui->LabeledEdit1Label->setFont(PixelFont(arial, 17));
  ui->LabeledEdit2Label->setFont(PixelFont(arial, 17));
  ui->LabeledEdit1->setFont(PixelFont(sans, 20));
  ui->LabeledEdit2->setFont(PixelFont(sans, 20));
  ui->SpeedGrp->setFont(PixelFont(arial, 17));
  ui->SoundChk->setFont(PixelFont(arial, 17));
  ui->StaticText1->setFont(PixelFont(arial, 17, /*bold=*/true, /*underline=*/true));
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ActivateOnce();
}

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) ActivateOnce();
}

// A window started minimised is first activated when the user restores it.
void TForm1::ActivateOnce() {
  if (activated_ || !isVisible() || isMinimized()) return;
  activated_ = true;
  FormActivate();
}

void TForm1::FormActivate() {
  Tag = 1;
  GetParameters();
  PivotX = ui->Image3->width() / 2;
  scene::Canvas& canvas = ui->Image3->canvas();
  scene::ClearScene(canvas);
  TimeStep = model::kTimeStepS;
  scene::DrawStartPose(canvas, Pendulums, PivotX, Scale);
  player_->prepare(Pendulums, PendulumCount);
}

bool TForm1::GetParameters() {
  PendulumCount = ReadWholeNumber(ui->LabeledEdit1->text());
  LongestFreq = ReadWholeNumber(ui->LabeledEdit2->text());
  if (const std::string_view error = model::ParameterError(PendulumCount, LongestFreq);
      !error.empty()) {
    ShowMessage(ModelText(error));
    return false;
  }
  Pendulums = model::BuildRow(PendulumCount, LongestFreq);
  Scale = model::ScaleFor(ui->Image3->height(), Pendulums.front().Len);
  return true;
}

void TForm1::StartBtnClick() {
  if (Tag == 0) {
    player_->stop();
    return;
  }
  Tag = 0;
  ui->SpeedGrp->setEnabled(false);
  ui->StartBtn->setText(tr("Stop"));
  if (GetParameters()) {
    player_->start(Pendulums, PendulumCount);
  } else {
    ShowRunState();
  }
}

// The run flag and what shows it: the button's caption, the speed choice and its lock, and the
// actions a run allows.
void TForm1::ShowRunState() {
  const bool inRun = player_->inRun();
  Tag = inRun ? 0 : 1;
  TimeStep = player_->stepS();
  ui->SpeedGrp->setEnabled(!inRun);
  // The two choices of the window; a quarter or an eighth, set from the presenter view, is
  // neither.
  const RunPlayer::Speed speed = player_->speed();
  const bool chosen = speed == RunPlayer::Speed::Full || speed == RunPlayer::Speed::Half;
  auto* choice = qobject_cast<QButtonGroup*>(ui->FullSpeedBtn->group());
  ui->FullSpeedBtn->setAutoExclusive(chosen);
  ui->HalfSpeedBtn->setAutoExclusive(chosen);
  if (choice != nullptr) choice->setExclusive(chosen);
  ui->FullSpeedBtn->setChecked(speed == RunPlayer::Speed::Full);
  ui->HalfSpeedBtn->setChecked(speed == RunPlayer::Speed::Half);
  ui->StartBtn->setText(inRun ? tr("Stop") : tr("Start"));
  const RunPlayer::State state = player_->state();
  pauseAction_->setEnabled(state != RunPlayer::State::Idle);
  pauseAction_->setText(state == RunPlayer::State::Playing ? tr("Pause") : tr("Resume"));
  // A step or a jump during a run pauses it first, as in the presenter view.
  for (QAction* action : seekActions_) action->setEnabled(state != RunPlayer::State::Idle);
  steadyAction_->setChecked(player_->steady());
  brightAction_->setChecked(player_->brightRoom());
  followAction_->setChecked(player_->followRow());
  // Drawn again where the picture no longer says what it should: paused or not, its colours,
  // the row followed or not.
  if (state != RunPlayer::State::Idle && WindowStyle() != shownStyle_ &&
      (!Presenting() || isActiveWindow())) {
    DrawRunFrame(player_->frame(), /*announce=*/false);
  }
}

// The window's own: paused, or as in a run, so that a stopped run's last frame is the one drawn
// as it went by (a run that ends shows 240.0); the speed is the choice beside it.
scene::FrameStyle TForm1::WindowStyle() const {
  scene::FrameStyle style = StyleOf(*player_, scene::TimeLabel::Plain);
  if (style.hold == scene::Hold::Stopped) style.hold = scene::Hold::Running;
  style.speedShare = 1;
  return style;
}

// While the presenter view shows, the window's picture is drawn only when the window is in front
// of it; it catches up when the presenter view is left.
void TForm1::DrawRunFrame(int64_t frame, bool announce) {
  SimTime = model::FrameTimeS(frame + 1, TimeStep);
  if (!Presenting() || isActiveWindow()) {
    const scene::FrameStyle style = WindowStyle();
    scene::DrawRunFrameAt(ui->Image3->canvas(), Pendulums, PendulumCount, PivotX, Scale, frame,
                          TimeStep, style);
    shownStyle_ = style;
  }
  if (announce) emit frameDrawn(model::FrameTimeS(frame, TimeStep));
}

// The presenter view shows its own notes.
void TForm1::ShowNote(const QString& text) {
  if (text.isEmpty() || Presenting()) {
    momentLabel_->hide();
    return;
  }
  momentLabel_->setText(text);
  momentLabel_->adjustSize();
  momentLabel_->show();
  momentTimer_->start();
}

void TForm1::AskForTime() {
  if (player_->state() == RunPlayer::State::Idle) return;
  const double stepS = player_->stepS();
  bool ok = false;
  const double tS = QInputDialog::getDouble(this, tr("Go to a time"), tr("Model time, in seconds:"),
                                            model::FrameTimeS(player_->frame(), stepS), 0,
                                            model::LastFrameTimeS(stepS), 2, &ok);
  // On the frame grid, so that the picture equals the render of that frame.
  if (ok) player_->seekTo(std::llround(tS / stepS));
}

void TForm1::SetUpRunActions() {
  pauseAction_ = new QAction(tr("Pause"), this);
  pauseAction_->setShortcuts({QKeySequence(Qt::Key_Pause),
                              QKeySequence(Qt::Key_MediaTogglePlayPause),
                              QKeySequence(Qt::Key_MediaPlay), QKeySequence(Qt::Key_MediaPause)});
  pauseAction_->setShortcutContext(Qt::WindowShortcut);
  // Its key is named Pause too: the menu's row would read "Pause   Pause".
  pauseAction_->setShortcutVisibleInContextMenu(false);
  pauseAction_->setToolTip(tr("Pause or resume the run (the Pause key)"));
  connect(pauseAction_, &QAction::triggered, player_, &RunPlayer::togglePause);
  addAction(pauseAction_);  // its keys work whatever control has the focus
  ui->Image3->addAction(pauseAction_);
  ui->Image3->setContextMenuPolicy(Qt::ActionsContextMenu);

  const auto seek = [this](const QString& text, auto slot) {
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, slot);
    ui->Image3->addAction(action);
    seekActions_.push_back(action);
  };
  RunPlayer* player = player_;
  seek(tr("Forward one frame"), [player] { player->stepFrames(1); });
  seek(tr("Back one frame"), [player] { player->stepFrames(-1); });
  seek(tr("Forward one second"), [player] { player->stepSeconds(1); });
  seek(tr("Back one second"), [player] { player->stepSeconds(-1); });
  seek(tr("To the next moment"), [player] { player->jumpToMoment(true); });
  seek(tr("To the previous moment"), [player] { player->jumpToMoment(false); });
  seek(tr("To the start"), [player] { player->seekTo(0); });
  seek(tr("Go to a time…"), [this] { AskForTime(); });

  // The speed and the swing, as H, Shift+H and L set them full screen.
  const auto choice = [this](const QString& text, const QKeySequence& key, auto slot) {
    auto* action = new QAction(text, this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);  // the keys are the presenter view's
    connect(action, &QAction::triggered, this, slot);
    ui->Image3->addAction(action);
    return action;
  };
  choice(tr("Slower"), QKeySequence(Qt::Key_H), [player] { player->stepSpeed(1); });
  choice(tr("Faster"), QKeySequence(Qt::SHIFT | Qt::Key_H), [player] { player->stepSpeed(-1); });
  steadyAction_ = choice(tr("Steady swing"), QKeySequence(Qt::Key_L),
                         [player] { player->setSteady(!player->steady()); });
  steadyAction_->setCheckable(true);
  brightAction_ = choice(tr("Colours for a bright room"), QKeySequence(Qt::Key_K),
                         [player] { player->setBrightRoom(!player->brightRoom()); });
  brightAction_->setCheckable(true);
  followAction_ = choice(tr("Follow each pendulum"), QKeySequence(Qt::Key_C),
                         [player] { player->setFollowRow(!player->followRow()); });
  followAction_->setCheckable(true);

  // The name of a moment of interest, over the drawing's corner for a moment.
  momentLabel_ = new QLabel(ui->Image3);
  momentLabel_->setObjectName(QStringLiteral("MomentLabel"));
  momentLabel_->setFont(ui->LabeledEdit1->font());
  momentLabel_->setAutoFillBackground(true);
  QPalette tipPalette = momentLabel_->palette();
  tipPalette.setColor(QPalette::Window, Qt::black);
  tipPalette.setColor(QPalette::WindowText, Qt::white);
  momentLabel_->setPalette(tipPalette);
  momentLabel_->setMargin(kMomentLabelMarginPx);
  momentLabel_->move(kMomentLabelMarginPx, kMomentLabelMarginPx);
  momentLabel_->hide();
  momentTimer_ = new QTimer(this);
  momentTimer_->setSingleShot(true);
  momentTimer_->setInterval(kMomentShownFor);
  connect(momentTimer_, &QTimer::timeout, momentLabel_, &QLabel::hide);

  // M, wherever the focus is but a field being typed in.
  soundAction_ = new QAction(tr("Sound"), this);
  soundAction_->setCheckable(true);
  soundAction_->setShortcut(QKeySequence(Qt::Key_M));
  soundAction_->setShortcutContext(Qt::WindowShortcut);
  connect(soundAction_, &QAction::triggered, sound_, &RunSound::toggle);
  addAction(soundAction_);
  ui->Image3->addAction(soundAction_);

  presentAction_ = new QAction(tr("Full screen"), this);
  presentAction_->setShortcut(QKeySequence(Qt::Key_F11));
  presentAction_->setShortcutContext(Qt::WindowShortcut);
  connect(presentAction_, &QAction::triggered, this, &TForm1::EnterPresenter);
  addAction(presentAction_);
  ui->Image3->addAction(presentAction_);
  connect(ui->Image3, &ImageView::doubleClicked, this, &TForm1::EnterPresenter);
}

void TForm1::ShowSoundState() {
  const bool available = sound_->availability() == RunSound::Availability::Ready;
  const QString tip = available ? tr("Each pendulum chimes as its bob passes the middle of its "
                                     "swing (M)")
                                : sound_->whyUnavailable();
  const QSignalBlocker quiet(ui->SoundChk);
  ui->SoundChk->setEnabled(available);
  ui->SoundChk->setChecked(sound_->on());
  ui->SoundChk->setToolTip(tip);
  soundAction_->setEnabled(available);
  soundAction_->setChecked(sound_->on());
  soundAction_->setToolTip(tip);
}

bool TForm1::Presenting() const {
  return presenter_->isVisible();
}

void TForm1::EnterPresenter() {
  if (!Presenting()) {
    momentLabel_->hide();
    presenter_->setScreen(screen());
    presenter_->setGeometry(screen()->geometry());
    presenter_->showFullScreen();
  }
  // Also when it shows behind the window, as after Alt+Tab: brought to the front again.
  presenter_->raise();
  presenter_->activateWindow();
  presenter_->setFocus();
}

void TForm1::LeavePresenter() {
  if (!Presenting()) return;
  presenter_->hide();
  // The window's picture shows the frame the presenter showed.
  if (player_->state() != RunPlayer::State::Idle) {
    scene::DrawRunFrameAt(ui->Image3->canvas(), Pendulums, PendulumCount, PivotX, Scale,
                          player_->frame(), TimeStep, WindowStyle());
  }
  activateWindow();
}

void TForm1::closeEvent(QCloseEvent* event) {
  presenter_->hide();
  event->setAccepted(FormCloseQuery());
}

bool TForm1::FormCloseQuery() {
  Tag = 1;
  player_->stop();
  return true;
}

void TForm1::Image1Click() {
  opener_.open(QUrl(QString::fromLatin1(kVideoUrl)));
}

void TForm1::StaticText1Click() {
  opener_.open(QUrl(QString::fromLatin1(kHomeUrl)));
}

}  // namespace veltaro::app
