// SPDX-License-Identifier: MIT
// The translators' contexts of the command-line programs' texts: one a program, and one for what
// they share.
#pragma once

#include <QCoreApplication>

namespace veltaro::cli {

// The shared command line's messages, and the output file's.
class CommandLineText {
  Q_DECLARE_TR_FUNCTIONS(CommandLineText)
};

// veltaro-lengths: its options, messages and sheet.
class LengthsText {
  Q_DECLARE_TR_FUNCTIONS(LengthsText)
};

// veltaro-render: its options and messages.
class RenderText {
  Q_DECLARE_TR_FUNCTIONS(RenderText)
};

// veltaro-measure: its options, messages and report.
class MeasureText {
  Q_DECLARE_TR_FUNCTIONS(MeasureText)
};

}  // namespace veltaro::cli
