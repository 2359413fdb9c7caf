// SPDX-License-Identifier: MIT
// The build sheet as a page to print: the table, a drawing of what each length is measured
// between, and a box to tick for each pendulum tuned. The only part of veltaro-lengths that
// draws, and so the only one that needs Qt Gui.
#pragma once

#include "lengths_request.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

namespace veltaro::cli {

// The application a PDF is drawn under: fonts need Qt Gui. It is handed only `program` and the
// offscreen platform, so that a sheet needs no display and none of Qt's own options acts.
std::unique_ptr<QCoreApplication> PdfApplication(char* program);

// The sheet as a one-page PDF on request.paper, or an empty array with `error` set. Needs the
// application PdfApplication makes.
QByteArray SheetPdf(const LengthsRequest& request, const std::vector<model::SheetRow>& rows,
                    QString& error);

}  // namespace veltaro::cli
