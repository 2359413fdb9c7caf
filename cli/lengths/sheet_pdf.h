// SPDX-License-Identifier: MIT
// The build sheet as a page to print: the table, a drawing of what each length is measured
// between, and a box to tick for each pendulum tuned. The only part of veltaro-lengths that
// draws, and so the only one that needs Qt Gui.
#pragma once

#include "lengths_request.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace veltaro::cli {

// The sheet as a one-page PDF on request.paper, or an empty array with `error` set. Needs a Gui
// application, for the fonts (HeadlessGuiApplication).
QByteArray SheetPdf(const LengthsRequest& request, const std::vector<model::SheetRow>& rows,
                    QString& error);

}  // namespace veltaro::cli
