// SPDX-License-Identifier: MIT
// Files written together, such as the frames of an image sequence, that take their names only
// once every one is written: until then they wait in a hidden folder beside the first, so that
// an interrupted or failed writing leaves whatever stood under those names as it was.
#pragma once

#include "output_place.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace veltaro::cli {

class PendingSequence {
 public:
  PendingSequence() = default;
  // Removes what was written and not committed, and the hidden folder.
  ~PendingSequence();
  PendingSequence(const PendingSequence&) = delete;
  PendingSequence& operator=(const PendingSequence&) = delete;

  // Writes `bytes` as the file that is to take the name `destination` (as a command line gives
  // it), refused as OutputPlace refuses it, or where it leads into a folder other than the
  // first's. Returns why not, or empty.
  QString add(const QString& destination, const QByteArray& bytes);

  // Moves every file written into its place, then removes the hidden folder. Returns why not,
  // or empty. Only a kill while the files are moved can leave some in place and the rest, with
  // the folder, beside them; a kill before, the folder with what was written (and the files it
  // was to replace as they were).
  QString commit();

 private:
  struct Written {
    QByteArray name;    // in the destination's folder
    QByteArray hidden;  // in the hidden folder
    QString shown;      // the destination as the user named it, for messages
  };

  int folder_ = -1;    // the destinations' folder, links followed
  int hiddenFd_ = -1;  // the hidden folder, open in it
  QByteArray hidden_;  // and its name there
  std::vector<Written> written_;
};

}  // namespace veltaro::cli
