// SPDX-License-Identifier: MIT
// What the window says about the model, and where its two links lead.
#include "description.h"

#include <QStringList>

namespace veltaro::app {

QString DescriptionText() {
  // Kept as written, blanks at line ends and spelling included.
  const QStringList lines = {
      "Here is a model of a row of simple pendulums of ",
      "different lengths viewed \"end on\".  That is, the row of ",
      "pivot points is at right angles and swing is parallel to ",
      "the viewer.  It is based on a physical model posted ",
      "at a Harvard website.  A video of the real model is ",
      QStringLiteral("available at ") + kVideoUrl + " by ",
      "clicking the picture lower right..",
      "",
      "The lengths of the pendulums are such that each one ",
      "has a frequency that is 1 swing per minute faster ",
      "than the longer one in front of it (and one swing per",
      "minute slower than the shorter one behind it).  The",
      "result is some surprising optical effects as the ",
      "penduliums move in and out of phase with each ",
      "other.",
      "",
      "The effect is more dramatic when viewing the video ",
      "of real model , but it was an interesting programming ",
      "exercise to reproduce and verify the effect.",
      "",
      "Here, you can vary the number of pendulums from 1 ",
      "to 20 and the frequency of the longest one from 1 to ",
      "60 beats per minute.  The initial default parameters ",
      "match the real-world version in the video. ",
  };
  return lines.join('\n') + '\n';
}

QString CreditLine() {
  return QStringLiteral("Veltaro \u2014 pendulum wave model \u2014 ") + kHomeUrl;
}

}  // namespace veltaro::app
