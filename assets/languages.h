// SPDX-License-Identifier: MIT
// The language every program speaks in: the translations built into it, and the choice of one.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace veltaro::languages {

// The languages with a translation, as codes ("de", "pt_BR"...), English not among them.
QStringList Translated();

// Installs into `app` the translation of `code` ("de", "pt_BR", "pt-br", "DE"), as a locale
// would match it ("de_AT" gets German, "pt_PT" Brazil's Portuguese), or, when `code` is
// empty, of the desktop's first language that has one (from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, as Qt reads them): this program's own and Qt's, for the texts of its dialogs and menus.
// Numbers are then shown in that language's conventions, and right-to-left languages lay the
// widgets out mirrored. A string or a language without a translation stays in English.
// Returns false when `code` asks for a language other than English that has no translation.
bool UseLanguage(QCoreApplication& app, const QString& code);

// Whether the texts are shown in a translation (or in a stand-in for one, as a test installs):
// Qt's own question of the layout's direction has an answer.
bool InTranslation();

// Installs the language given by the last "--language CODE" or "--language=CODE" in argv (argc
// entries, the program's name first) into the running application, or the desktop's when none
// is; when that language has no translation, says so on standard error in one line that starts
// with `program`. A "--language" with no value counts as none: the program's own command line
// then says what is missing. The application must exist; texts made before the call, such as a
// command line's option descriptions, stay in English.
void SpeakLanguage(const char* program, int argc, const char* const* argv);

}  // namespace veltaro::languages
