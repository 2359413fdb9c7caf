// SPDX-License-Identifier: MIT
// What the window says about the model, and where its two links lead.
#include "description.h"

#include <QCoreApplication>
#include <QStringList>

namespace veltaro::app {

// The translators' context of the description and the credit line.
class Description {
  Q_DECLARE_TR_FUNCTIONS(Description)
};

QString DescriptionText() {
  // Kept as written, blanks at line ends and spelling included. A translation gives each
  // paragraph as one line, which the box wraps to its width.
  const QStringList paragraphs = {
      Description::tr("Here is a model of a row of simple pendulums of \n"
                      "different lengths viewed \"end on\".  That is, the row of \n"
                      "pivot points is at right angles and swing is parallel to \n"
                      "the viewer.  It is based on a physical model posted \n"
                      "at a Harvard website.  A video of the real model is \n"
                      "available at %1 by \n"
                      "clicking the picture lower right..")
          .arg(QString::fromLatin1(kVideoUrl)),
      Description::tr("The lengths of the pendulums are such that each one \n"
                      "has a frequency that is 1 swing per minute faster \n"
                      "than the longer one in front of it (and one swing per\n"
                      "minute slower than the shorter one behind it).  The\n"
                      "result is some surprising optical effects as the \n"
                      "penduliums move in and out of phase with each \n"
                      "other."),
      Description::tr("The effect is more dramatic when viewing the video \n"
                      "of real model , but it was an interesting programming \n"
                      "exercise to reproduce and verify the effect."),
      Description::tr("Here, you can vary the number of pendulums from 1 \n"
                      "to 20 and the frequency of the longest one from 1 to \n"
                      "60 beats per minute.  The initial default parameters \n"
                      "match the real-world version in the video. "),
  };
  return paragraphs.join(QStringLiteral("\n\n")) + '\n';
}

QString CreditLine() {
  return Description::tr("Veltaro \u2014 pendulum wave model \u2014 %1")
      .arg(QString::fromLatin1(kHomeUrl));
}

}  // namespace veltaro::app
