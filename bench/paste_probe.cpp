// SPDX-License-Identifier: MIT
// Pastes long texts into the description and a number field during a paced run on the real
// clock, and prints, for each, the longest gap between two frames of the run and how far the
// process's peak memory rose above what it was with the text on the clipboard.
// Usage: bench-paste   (run it on the display to be measured)
#include "main_window.h"
#include "play_run.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace veltaro::app;

namespace {

using Clock = std::chrono::steady_clock;

// The process's peak resident memory so far, in MB (VmHWM).
double PeakMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

struct Case {
  const char* name;
  qsizetype length;
  bool blanks;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TForm1 form;
  form.show();
  auto* startBtn = form.findChild<QPushButton*>("StartBtn");
  const Case cases[] = {{"64 KiB without a blank", 64 << 10, false},
                        {"1 MiB without a blank", 1 << 20, false},
                        {"100 MB without a blank", 100'000'000, false},
                        {"50 MB of words", 50'000'000, true}};
  std::printf("%-24s %-12s %14s %16s\n", "pasted", "into", "longest gap ms", "peak rise MB");
  for (const Case& c : cases) {
    for (const char* control : {"Memo3", "LabeledEdit1"}) {
      auto* w = form.findChild<QWidget*>(control);
      {
        QString text(c.length, '7');
        for (qsizetype i = 5; c.blanks && i < c.length; i += 6) text[i] = ' ';
        auto* data = new QMimeData;
        data->setText(text);
        QGuiApplication::clipboard()->setMimeData(data);  // takes the data
      }
      const double peakWithText = PeakMb();
      std::vector<Clock::time_point> drawn;
      const QMetaObject::Connection counting = QObject::connect(&form, &TForm1::frameDrawn, [&] {
        drawn.push_back(Clock::now());
        if (drawn.size() == 25) {
          w->setFocus();
          QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        }
      });
      QTimer::singleShot(std::chrono::seconds(2), Qt::PreciseTimer, startBtn, &QPushButton::click);
      PlayRun(*startBtn);
      QObject::disconnect(counting);
      double gapMs = 0;
      for (size_t k = 1; k < drawn.size(); ++k) {
        gapMs = std::max(
            gapMs, std::chrono::duration<double, std::milli>(drawn[k] - drawn[k - 1]).count());
      }
      std::printf("%-24s %-12s %14.1f %16.1f\n", c.name, control, gapMs, PeakMb() - peakWithText);
      QGuiApplication::clipboard()->clear();
      if (auto* field = qobject_cast<QLineEdit*>(w)) field->setText(QStringLiteral("15"));
      if (auto* box = qobject_cast<QPlainTextEdit*>(w)) box->clear();
    }
  }
  return 0;
}
