// SPDX-License-Identifier: MIT
// The main window: its controls, the pendulum row it shows and the run flag.
#include "main_window.h"

#include "description.h"
#include "jpeg_decoder.h"
#include "message_box.h"
#include "pacing.h"
#include "photo_jpeg.h"
#include "scene.h"
#include "text_limits.h"
#include "ui_main_window.h"
#include "whole_number.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStyle>

#include <cmath>
#include <limits>

namespace veltaro::app {

namespace {

const QColor kMemoBackground{255, 255, 221};
const QColor kLinkBlue{0, 0, 255};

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
}

void TForm1::RunFrames() {
  runInProgress_ = true;
  do {
    startOver_ = false;
    RunFramesOnce();
  } while (startOver_ && Tag == 0);
  runInProgress_ = false;
}

void TForm1::RunFramesOnce() {
  TimeStep = ui->HalfSpeedBtn->isChecked() ? model::kHalfSpeedTimeStepS : model::kTimeStepS;
  // Model time follows from the frame index, so the run ends after exactly this many frames.
  const int64_t frameCount = model::FramesInRun(TimeStep);
  scene::Canvas& canvas = ui->Image3->canvas();
  SimTime = 0.0;
  const RunClock::Clock::time_point start = clock_.now();
  for (int64_t frame = 1; frame <= frameCount; ++frame) {
    scene::DrawRunFrameAt(canvas, Pendulums, PendulumCount, PivotX, Scale, frame - 1, TimeStep);
    emit frameDrawn(SimTime);
    SimTime = model::FrameTimeS(frame, TimeStep);
    QCoreApplication::processEvents();
    if (Tag != 0 || startOver_) return;
    if (const auto wait = model::PacingWait(frame * model::kFramePeriod, clock_.now() - start)) {
      clock_.sleepFor(*wait);
    }
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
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
