// SPDX-License-Identifier: MIT
// File names as the system gives them: bytes, in whatever encoding. A command line's arguments
// become text with each byte that is not UTF-8 kept as a lone surrogate (U+DC80 + the byte), so
// that a name goes back to exactly the bytes it came from, and is shown with such bytes and any
// control character escaped.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace veltaro::cli {

// An argument's bytes as text: UTF-8 where they are, a lone surrogate for any other byte.
QString ArgumentText(const QByteArray& bytes);
QStringList ArgumentTexts(int argc, const char* const argv[]);

// The bytes an argument's text came from: UTF-8, each lone surrogate U+DC80 to U+DCFF its byte.
QByteArray NameBytes(const QString& name);

// A name for a message: a byte that is not UTF-8 as \xNN, and a control character (an escape
// sequence, a line break) as \xNN too, so that a name cannot steer the terminal or split a line.
QString ShownName(const QString& name);

// Whether two names, as a command line gives them, lead to one file that exists (links
// followed, hard links counted as one).
bool SameFile(const QString& a, const QString& b);
// Whether standard input is the existing file `name` leads to.
bool StandardInputIs(const QString& name);

}  // namespace veltaro::cli
