// SPDX-License-Identifier: MIT
// The main window: its controls, the pendulum row it shows and the run flag.
#include "main_window.h"

#include "description.h"
#include "jpeg_decoder.h"
#include "message_box.h"
#include "moments.h"
#include "pacing.h"
#include "photo_jpeg.h"
#include "presenter_view.h"
#include "scene.h"
#include "text_limits.h"
#include "ui_main_window.h"
#include "whole_number.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QScreen>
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
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), clock_(clock), opener_(opener) {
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
  SetUpPresenter();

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
  PlaceOnScreen();
}

TForm1::~TForm1() = default;

// Centred on the screen when the window fits there. A screen too small for it (or made so by the
// scale factor) opens it maximised, so that its frame, title bar and buttons are all on the
// screen; restored, it keeps its frame's top-left corner on the screen.
void TForm1::PlaceOnScreen() {
  const QRect available = screen()->availableGeometry();
  const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), available);
  if (available.contains(centred)) {
    setGeometry(centred);
    return;
  }
  move(available.topLeft());
  setWindowState(windowState() | Qt::WindowMaximized);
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
}

bool TForm1::GetParameters() {
  PendulumCount = ReadWholeNumber(ui->LabeledEdit1->text());
  LongestFreq = ReadWholeNumber(ui->LabeledEdit2->text());
  if (const std::string_view error = model::ParameterError(PendulumCount, LongestFreq);
      !error.empty()) {
    ShowMessage(QString::fromUtf8(error.data(), static_cast<qsizetype>(error.size())));
    return false;
  }
  Pendulums = model::BuildRow(PendulumCount, LongestFreq);
  Scale = model::ScaleFor(ui->Image3->height(), Pendulums.front().Len);
  return true;
}

void TForm1::StartBtnClick() {
  if (Tag == 0) {
    Tag = 1;
    return;
  }
  ShowRunState(/*running=*/true);
  const bool valid = GetParameters();
  // A Start while a stopped run has not yet ended starts that run over from its beginning
  // instead of running a second loop inside it: rapid clicks never pile up nested runs.
  if (valid && runInProgress_) {
    startOver_ = true;
    return;
  }
  if (valid) RunFrames();
  ShowRunState(/*running=*/false);
}

// The run flag and what shows it: the button's caption and the speed choice's lock.
void TForm1::ShowRunState(bool running) {
  Tag = running ? 0 : 1;
  ui->SpeedGrp->setEnabled(!running);
  ui->StartBtn->setText(running ? QStringLiteral("Stop") : QStringLiteral("Start"));
  if (pauseAction_ != nullptr) UpdateRunActions();
}

void TForm1::RunFrames() {
  runInProgress_ = true;
  UpdateRunActions();
  do {
    startOver_ = false;
    RunFramesOnce();
  } while (startOver_ && Tag == 0);
  runInProgress_ = false;
  const bool wasPaused = std::exchange(paused_, false);
  UpdateRunActions();
  // The presenter's label no longer says "paused".
  if (wasPaused) DrawPresenter();
}

void TForm1::RunFramesOnce() {
  TimeStep = ui->HalfSpeedBtn->isChecked() ? model::kHalfSpeedTimeStepS : model::kTimeStepS;
  // Model time follows from the frame index, so the run ends after exactly this many frames.
  int64_t frameCount = model::FramesInRun(TimeStep);
  SimTime = 0.0;
  speedChanged_ = false;
  paused_ = false;
  pauseEnded_ = false;
  RunClock::Clock::time_point start = clock_.now();
  for (int64_t frame = 1; frame <= frameCount; ++frame) {
    DrawShown(frame - 1);
    SimTime = model::FrameTimeS(frame, TimeStep);
    QCoreApplication::processEvents();
    if (Tag != 0 || startOver_) return;
    if (paused_) {
      frame = HoldPaused() + 1;
      if (Tag != 0 || startOver_) return;
    }
    if (std::exchange(speedChanged_, false)) {
      frameCount = model::FramesInRun(TimeStep);
      frame = shownFrame_ + 1;
      pauseEnded_ = true;
    }
    if (std::exchange(pauseEnded_, false)) {
      // Paced from the moment it resumes: the next frame is due one period on.
      start = clock_.now() - (frame - 1) * model::kFramePeriod;
    }
    if (const auto wait = model::PacingWait(frame * model::kFramePeriod, clock_.now() - start)) {
      clock_.sleepFor(*wait);
    }
  }
}

// While the presenter view shows, only it is drawn; the window's picture catches up on return.
void TForm1::DrawShown(int64_t frame) {
  shownFrame_ = frame;
  runFrameShown_ = true;
  DrawPresenter();
  // The window's own picture too when it is not hidden behind the presenter view.
  if (!Presenting() || isActiveWindow()) {
    scene::DrawRunFrameAt(ui->Image3->canvas(), Pendulums, PendulumCount, PivotX, Scale, frame,
                          TimeStep);
  }
  emit frameDrawn(model::FrameTimeS(frame, TimeStep));
}

int64_t TForm1::HoldPaused() {
  UpdateRunActions();
  while (paused_ && Tag == 0 && !startOver_) {
    if (seekTo_) {
      DrawShown(std::clamp<int64_t>(*seekTo_, 0, model::FramesInRun(TimeStep) - 1));
      SimTime = model::FrameTimeS(shownFrame_ + 1, TimeStep);
      seekTo_.reset();
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  seekTo_.reset();
  HideNotes();
  UpdateRunActions();
  return shownFrame_;
}

void TForm1::TogglePause() {
  if (!runInProgress_ || Tag != 0) {
    if (Presenting()) ShowNote(QStringLiteral("No run: S starts one"));
    return;
  }
  paused_ = !paused_;
  if (!paused_) pauseEnded_ = true;
  UpdateRunActions();
  // The presenter's label says whether the run is paused.
  DrawPresenter();
}

void TForm1::PauseForSeek() {
  if (runInProgress_ && Tag == 0 && !paused_) TogglePause();
}

void TForm1::ToggleSpeed() {
  const bool half = !ui->HalfSpeedBtn->isChecked();
  (half ? ui->HalfSpeedBtn : ui->FullSpeedBtn)->setChecked(true);
  UpdateRunActions();
  if (!runInProgress_ || Tag != 0) return;
  // The frame shown, on the new grid: the same model time, or the frame before it, so that the
  // run never skips ahead.
  constexpr double kGridSlack = 1e-9;
  const double shownS = model::FrameTimeS(shownFrame_, TimeStep);
  TimeStep = half ? model::kHalfSpeedTimeStepS : model::kTimeStepS;
  shownFrame_ = std::min(static_cast<int64_t>(std::floor(shownS / TimeStep + kGridSlack)),
                         model::FramesInRun(TimeStep) - 1);
  SimTime = model::FrameTimeS(shownFrame_ + 1, TimeStep);
  speedChanged_ = true;
  if (paused_) seekTo_ = shownFrame_;
}

void TForm1::SeekTo(int64_t frame) {
  if (!paused_) return;
  seekTo_ = frame;
  HideNotes();
}

void TForm1::ShowNote(const QString& text) {
  if (Presenting()) {
    presenter_->showNote(text);
    return;
  }
  momentLabel_->setText(text);
  momentLabel_->adjustSize();
  momentLabel_->show();
  momentTimer_->start();
}

void TForm1::HideNotes() {
  momentLabel_->hide();
  if (presenter_) presenter_->hideNote();
}

void TForm1::SeekToMoment(bool next) {
  if (!paused_) return;
  const double lastS = model::LastFrameTimeS(TimeStep);
  const double shownS = model::FrameTimeS(shownFrame_, TimeStep);
  const std::optional<model::Moment> moment =
      next ? model::NextMoment(shownS, lastS) : model::PreviousMoment(shownS, lastS);
  if (!moment) return;
  SeekTo(std::llround(moment->timeS / TimeStep));
  const std::string_view name = model::MomentName(moment->groups);
  ShowNote(QStringLiteral("%1 s: %2")
               .arg(QLocale().toString(moment->timeS, 'f', 1),
                    QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
}

void TForm1::AskForTime() {
  if (!paused_) return;
  const double lastS = model::LastFrameTimeS(TimeStep);
  bool ok = false;
  const double tS = QInputDialog::getDouble(
      this, QStringLiteral("Go to a time"), QStringLiteral("Model time, in seconds:"),
      model::FrameTimeS(shownFrame_, TimeStep), 0, lastS, 2, &ok);
  // On the frame grid, so that the picture equals the render of that frame.
  if (ok) SeekTo(std::llround(tS / TimeStep));
}

void TForm1::SetUpRunActions() {
  pauseAction_ = new QAction(QStringLiteral("Pause"), this);
  pauseAction_->setShortcuts({QKeySequence(Qt::Key_Pause),
                              QKeySequence(Qt::Key_MediaTogglePlayPause),
                              QKeySequence(Qt::Key_MediaPlay), QKeySequence(Qt::Key_MediaPause)});
  pauseAction_->setShortcutContext(Qt::WindowShortcut);
  connect(pauseAction_, &QAction::triggered, this, &TForm1::TogglePause);
  addAction(pauseAction_);  // its keys work whatever control has the focus
  ui->Image3->addAction(pauseAction_);
  ui->Image3->setContextMenuPolicy(Qt::ActionsContextMenu);

  const auto seek = [this](const QString& text, auto slot) {
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, slot);
    ui->Image3->addAction(action);
    seekActions_.push_back(action);
  };
  seek(QStringLiteral("Forward one frame"), [this] { SeekBy(1); });
  seek(QStringLiteral("Back one frame"), [this] { SeekBy(-1); });
  seek(QStringLiteral("Forward one second"), [this] { SeekBy(std::llround(1.0 / TimeStep)); });
  seek(QStringLiteral("Back one second"), [this] { SeekBy(-std::llround(1.0 / TimeStep)); });
  seek(QStringLiteral("To the next moment"), [this] { SeekToMoment(true); });
  seek(QStringLiteral("To the previous moment"), [this] { SeekToMoment(false); });
  seek(QStringLiteral("To the start"), [this] { SeekTo(0); });
  seek(QStringLiteral("Go to a time…"), [this] { AskForTime(); });
  UpdateRunActions();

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
}

void TForm1::UpdateRunActions() {
  const bool running = runInProgress_ && Tag == 0;
  pauseAction_->setEnabled(running);
  pauseAction_->setText(paused_ ? QStringLiteral("Resume") : QStringLiteral("Pause"));
  for (QAction* action : seekActions_) action->setEnabled(running && paused_);
  ShowPresenterBar();
}

void TForm1::ShowPresenterBar() {
  if (!Presenting()) return;
  presenter_->setRunState(runInProgress_ && Tag == 0, paused_, shownFrame_,
                          model::FramesInRun(TimeStep), ui->HalfSpeedBtn->isChecked());
}

void TForm1::DrawPresenter() {
  if (!Presenting()) return;
  presenter_->showFrame(Pendulums, PendulumCount, shownFrame_, TimeStep, paused_);
  ShowPresenterBar();
}

void TForm1::SetUpPresenter() {
  presentAction_ = new QAction(QStringLiteral("Full screen"), this);
  presentAction_->setShortcut(QKeySequence(Qt::Key_F11));
  presentAction_->setShortcutContext(Qt::WindowShortcut);
  connect(presentAction_, &QAction::triggered, this, &TForm1::EnterPresenter);
  addAction(presentAction_);
  ui->Image3->addAction(presentAction_);
  connect(ui->Image3, &ImageView::doubleClicked, this, &TForm1::EnterPresenter);
}

bool TForm1::Presenting() const {
  return presenter_ && presenter_->isVisible();
}

void TForm1::EnterPresenter() {
  if (Presenting()) {
    // Behind the window, as after Alt+Tab: brought to the front again.
    presenter_->raise();
    presenter_->activateWindow();
    return;
  }
  if (!presenter_) {
    presenter_ = std::make_unique<PresenterView>(this);
    PresenterView* view = presenter_.get();
    view->addAction(pauseAction_);  // the pause keys work there too
    connect(view, &PresenterView::pauseToggled, this, &TForm1::TogglePause);
    connect(view, &PresenterView::framesStepped, this, [this](int64_t frames) {
      PauseForSeek();
      SeekBy(frames);
    });
    connect(view, &PresenterView::secondsStepped, this, [this](int seconds) {
      PauseForSeek();
      SeekBy(seconds * std::llround(1.0 / TimeStep));
    });
    connect(view, &PresenterView::momentAsked, this, [this](bool next) {
      PauseForSeek();
      SeekToMoment(next);
    });
    connect(view, &PresenterView::startAsked, this, [this] {
      PauseForSeek();
      SeekTo(0);
    });
    connect(view, &PresenterView::frameAsked, this, [this](int64_t frame) {
      PauseForSeek();
      SeekTo(frame);
    });
    connect(view, &PresenterView::startStopAsked, this, &TForm1::StartBtnClick);
    connect(view, &PresenterView::speedToggled, this, &TForm1::ToggleSpeed);
    connect(view, &PresenterView::leaveAsked, this, &TForm1::LeavePresenter);
    connect(view, &PresenterView::redrawNeeded, this, &TForm1::DrawPresenter);
  }
  momentLabel_->hide();
  presenter_->setScreen(screen());
  presenter_->setGeometry(screen()->geometry());
  presenter_->showFullScreen();
  presenter_->activateWindow();
  presenter_->setFocus();
  DrawPresenter();
}

void TForm1::LeavePresenter() {
  if (!Presenting()) return;
  presenter_->hide();
  // The window's picture shows the frame the presenter showed.
  if (runFrameShown_) {
    scene::DrawRunFrameAt(ui->Image3->canvas(), Pendulums, PendulumCount, PivotX, Scale,
                          shownFrame_, TimeStep);
  }
  activateWindow();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (presenter_) presenter_->hide();
  event->setAccepted(FormCloseQuery());
}

bool TForm1::FormCloseQuery() {
  Tag = 1;
  return true;
}

void TForm1::Image1Click() {
  opener_.open(QUrl(QString::fromLatin1(kVideoUrl)));
}

void TForm1::StaticText1Click() {
  opener_.open(QUrl(QString::fromLatin1(kHomeUrl)));
}

}  // namespace veltaro::app
