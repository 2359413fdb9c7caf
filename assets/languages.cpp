// SPDX-License-Identifier: MIT
// The language every program speaks in: the translations built into it, and the choice of one.
#include "languages.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace veltaro::languages {

namespace {

// Where the build puts this program's translations, one veltaro_CODE.qm a language.
constexpr auto kOwnDirectory = ":/i18n";
constexpr auto kOwnPrefix = "veltaro_";
// English's own file holds only the plural forms of counted texts.
constexpr auto kEnglish = "en";

// For translators: "RTL" in a language written from right to left, "LTR" otherwise. Qt lays the
// widgets out by it, even where its own translations are not installed.
constexpr const char* kDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The translation of ours that serves `name` as a locale would, whatever its spelling ("de",
// "DE", "pt-br", "pt_PT.UTF-8", "sr@latin"): the same language and region, else the language
// alone ("de_AT" is served by "de"), else the language in another region ("pt_PT" by "pt_BR").
// None for English, or for a language without a translation.
QString TranslationFor(QString name, const QStringList& translated) {
  name.truncate(std::min(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'),
                         name.indexOf(u'@') < 0 ? name.size() : name.indexOf(u'@')));
  static const QRegularExpression kSeparator(QStringLiteral("[-_]"));
  const QStringList parts = name.split(kSeparator, Qt::SkipEmptyParts);
  if (parts.isEmpty()) return {};
  const QString language = parts.first().toLower();
  if (language == QLatin1String(kEnglish)) return {};
  // The region is the last part of two letters or three digits ("zh-Hant-TW": TW).
  QString region;
  for (qsizetype i = parts.size() - 1; i > 0 && region.isEmpty(); --i) {
    if (parts[i].size() == 2 || (parts[i].size() == 3 && parts[i][0].isDigit())) {
      region = parts[i].toUpper();
    }
  }
  const QString exact = language + u'_' + region;
  if (!region.isEmpty() && translated.contains(exact)) return exact;
  if (translated.contains(language)) return language;
  for (const QString& code : translated) {
    if (code.startsWith(language + u'_')) return code;
  }
  return {};
}

// The first of `names` with a translation of ours, or none when an English one comes first: a
// desktop set to English with German as its fallback stays English.
QString FirstTranslated(const QStringList& names) {
  const QStringList translated = Translated();
  for (const QString& name : names) {
    if (QLocale(name).language() == QLocale::English) return {};
    if (QString code = TranslationFor(name, translated); !code.isEmpty()) return code;
  }
  return {};
}

bool Install(QCoreApplication& app, const QString& file, const QString& directory) {
  auto* translator = new QTranslator(&app);
  if (translator->load(file, directory) && QCoreApplication::installTranslator(translator)) {
    return true;
  }
  delete translator;
  return false;
}

// The code given by the last "--language CODE" or "--language=CODE" in argv, or an empty
// string when none is.
QString LanguageArgument(int argc, const char* const* argv) {
  constexpr std::string_view kOption = "--language";
  QString code;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == kOption && i + 1 < argc) {
      code = QString::fromLocal8Bit(argv[++i]);
    } else if (arg.size() > kOption.size() && arg.starts_with(kOption) &&
               arg[kOption.size()] == '=') {
      code = QString::fromLocal8Bit(arg.substr(kOption.size() + 1));
    }
  }
  return code;
}

// What a program says when there is no translation into `code`.
QString NoTranslationNote(const QString& code) {
  return QCoreApplication::translate("veltaro::languages",
                                     "no translation into \"%1\"; the texts stay in English")
      .arg(code);
}

}  // namespace

QStringList Translated() {
  QStringList codes;
  const QString prefix = QString::fromLatin1(kOwnPrefix);
  for (const QString& file : QDir(QString::fromLatin1(kOwnDirectory))
                                 .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files)) {
    const QString code = file.mid(prefix.size()).chopped(3);
    if (code != QLatin1String(kEnglish)) codes << code;
  }
  return codes;
}

bool UseLanguage(QCoreApplication& app, const QString& code) {
  const QLocale asked = code.isEmpty() ? QLocale::system() : QLocale(code);
  const QStringList names = code.isEmpty() ? asked.uiLanguages() : QStringList{code};
  if (!code.isEmpty()) QLocale::setDefault(asked);
  const QString chosen = FirstTranslated(names);
  if (chosen.isEmpty()) {
    // English: the source's texts, with the plural forms of counts.
    Install(app, QString::fromLatin1(kOwnPrefix) + QLatin1String(kEnglish),
            QString::fromLatin1(kOwnDirectory));
    return code.isEmpty() || asked.language() == QLocale::English;
  }
  // Qt's own first, so that ours, installed last, is asked first.
  Install(app, QStringLiteral("qtbase_") + chosen,
          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return Install(app, QString::fromLatin1(kOwnPrefix) + chosen, QString::fromLatin1(kOwnDirectory));
}

bool InTranslation() {
  return QCoreApplication::translate("QGuiApplication", kDirection) !=
         QLatin1StringView(kDirection);
}

void SpeakLanguage(const char* program, int argc, const char* const* argv) {
  const QString code = LanguageArgument(argc, argv);
  if (!UseLanguage(*QCoreApplication::instance(), code)) {
    std::fprintf(stderr, "%s: %s\n", program, qPrintable(NoTranslationNote(code)));
  }
}

}  // namespace veltaro::languages
