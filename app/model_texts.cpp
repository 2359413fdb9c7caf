// SPDX-License-Identifier: MIT
// The model's texts in the user's language: the model speaks English and knows no Qt.
#include "model_texts.h"

#include <QCoreApplication>

namespace veltaro::app {

namespace {

constexpr auto kContext = "veltaro::model";

// Every text of the model a person reads, for the translators: the window's messages for
// parameters out of range (as the model spells them), the moments' names and their cues.
[[maybe_unused]] constexpr const char* kModelTexts[] = {
    QT_TRANSLATE_NOOP("veltaro::model", "Number of pendulms must be between 1 and 20"),
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one text over two lines
    QT_TRANSLATE_NOOP("veltaro::model",
                      "Frequency of longest pendulum must be integer between 1 and 60 beats per "
                      "minute"),
    QT_TRANSLATE_NOOP("veltaro::model", "in line"),
    QT_TRANSLATE_NOOP("veltaro::model", "two rows"),
    QT_TRANSLATE_NOOP("veltaro::model", "three groups"),
    QT_TRANSLATE_NOOP("veltaro::model", "four groups"),
    QT_TRANSLATE_NOOP("veltaro::model", "two of them swing past each other"),
    QT_TRANSLATE_NOOP("veltaro::model", "two of them pass the middle together, one each way"),
};

}  // namespace

QString ModelText(std::string_view english) {
  const QByteArray source(english.data(), static_cast<qsizetype>(english.size()));
  return QCoreApplication::translate(kContext, source.constData());
}

}  // namespace veltaro::app
