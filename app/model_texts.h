// SPDX-License-Identifier: MIT
// The model's texts in the user's language: the model speaks English and knows no Qt.
#pragma once

#include <QString>

#include <string_view>

namespace veltaro::app {

// `english`, one of the model's texts (a message for parameters out of range, a moment's name or
// cue), in the installed translation; a text the model does not have stays as it is.
QString ModelText(std::string_view english);

}  // namespace veltaro::app
