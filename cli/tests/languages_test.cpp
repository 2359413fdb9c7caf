// SPDX-License-Identifier: MIT
// The three programs in each language: chosen by --language or by the desktop's, one message of
// each as a reader of that language sees it, and English where a language has no translation.
#include "run_program.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kLengths = QStringLiteral(VELTARO_LENGTHS);
const QString kRender = QStringLiteral(VELTARO_RENDER);
const QString kMeasure = QStringLiteral(VELTARO_MEASURE);

// An environment with no language of its own but those given: a plain UTF-8 locale (with none
// at all, Qt 6.8 says on standard error that it chose one).
QProcessEnvironment Desktop(const QList<std::pair<QString, QString>>& variables) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  for (const auto& [name, value] : variables) environment.insert(name, value);
  return environment;
}

}  // namespace

class LanguagesTest : public QObject {
  Q_OBJECT

 private slots:
  void eachProgramSpeaksTheLanguageAsked_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("said");
    const QStringList count = {QStringLiteral("--count"), QStringLiteral("0")};
    const QStringList swing = {QStringLiteral("--swing"), QStringLiteral("99"),
                               QStringLiteral("-o"), QStringLiteral("run.mp4")};
    const struct {
      const char* code;
      const char* lengths;
      const char* render;
      const char* measure;
    } messages[] = {
        // French sets its colons and guillemets off with no-break spaces.
        {"de", "--count muss eine ganze Zahl von 1 bis 60 sein",
         "--swing muss in Grad von 1 bis 60 sein, etwa 12, nicht „99“",
         "kein Clip angegeben: veltaro-measure [Optionen] VIDEO"},
        {"fr", "--count doit être un nombre entier de 1 à 60",
         "--swing doit être en degrés de 1 à 60, comme 12, pas «\u00a099\u00a0»",
         "aucune vidéo donnée\u00a0: veltaro-measure [options] VIDEO"},
        {"es", "--count debe ser un número entero de 1 a 60",
         "--swing debe ser en grados de 1 a 60, como 12, no «99»",
         "no se dio ningún vídeo: veltaro-measure [opciones] VIDEO"},
        {"pt_BR", "--count deve ser um número inteiro de 1 a 60",
         "--swing deve ser em graus de 1 a 60, como 12, não “99”",
         "nenhum vídeo informado: veltaro-measure [opções] VIDEO"},
        {"it", "--count deve essere un numero intero da 1 a 60",
         "--swing deve essere in gradi da 1 a 60, come 12, non «99»",
         "nessun video indicato: veltaro-measure [opzioni] VIDEO"},
        {"pl", "--count musi być liczbą całkowitą od 1 do 60",
         "--swing musi być w stopniach od 1 do 60, np. 12, a nie „99”",
         "nie podano nagrania: veltaro-measure [opcje] VIDEO"},
        {"tr", "--count, 1 ile 60 arasında bir tam sayı olmalıdır",
         "--swing 1 ile 60 arasında derece olmalı, örneğin 12; “99” değil",
         "klip verilmedi: veltaro-measure [seçenekler] VIDEO"},
        {"ar", "يجب أن يكون --count عددًا صحيحًا من 1 إلى 60",
         "يجب أن يكون --swing بالدرجات من 1 إلى 60، مثل 12، لا «99»",
         "لم يُعطَ مقطع: veltaro-measure [خيارات] VIDEO"},
    };
    for (const auto& m : messages) {
      const QStringList language = {QStringLiteral("--language"), QString::fromLatin1(m.code)};
      QTest::addRow("%s lengths", m.code)
          << kLengths << language + count << QString::fromUtf8(m.lengths);
      QTest::addRow("%s render", m.code)
          << kRender << language + swing << QString::fromUtf8(m.render);
      QTest::addRow("%s measure", m.code) << kMeasure << language << QString::fromUtf8(m.measure);
    }
  }

  void eachProgramSpeaksTheLanguageAsked() {
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    const Run run = RunProgram(program, args, 30000, Desktop({}));
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
  }

  // The desktop's language, as the C library reads it: LANGUAGE's list first, its first
  // language with a translation; then LC_ALL, LC_MESSAGES and LANG; English where none has one,
  // or where English comes first; --language over them all.
  void theDesktopsLanguageIsFollowed_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QList<std::pair<QString, QString>>>("desktop");
    QTest::addColumn<QString>("said");
    const QString german = QStringLiteral("--count muss eine ganze Zahl");
    const QString english = QStringLiteral("--count must be a whole number");
    const QStringList count = {QStringLiteral("--count"), QStringLiteral("0")};
    const auto var = [](const char* name, const char* value) {
      return std::pair{QString::fromLatin1(name), QString::fromLatin1(value)};
    };
    QTest::newRow("LANG") << count << QList{var("LANG", "de_DE.UTF-8")} << german;
    QTest::newRow("LC_MESSAGES over LANG")
        << count << QList{var("LANG", "fr_FR.UTF-8"), var("LC_MESSAGES", "de_DE.UTF-8")} << german;
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << count << QList{var("LC_MESSAGES", "fr_FR.UTF-8"), var("LC_ALL", "de_AT.UTF-8")}
        << german;
    QTest::newRow("LANGUAGE's first translated")
        << count << QList{var("LANGUAGE", "nl:de:fr"), var("LANG", "nl_NL.UTF-8")} << german;
    QTest::newRow("English first in LANGUAGE")
        << count << QList{var("LANGUAGE", "en:de"), var("LANG", "de_DE.UTF-8")} << english;
    QTest::newRow("no translation") << count << QList{var("LANG", "nl_NL.UTF-8")} << english;
    const QString portuguese = QStringLiteral("--count deve ser um número inteiro");
    // Regression: Portugal's Portuguese got English, though Brazil's serves it as Austria's German
    // is served by Germany's.
    QTest::newRow("Portugal's served by Brazil's")
        << count << QList{var("LANG", "pt_PT.UTF-8")} << portuguese;
    QTest::newRow("--language over the desktop")
        << QStringList{QStringLiteral("--language=de")} + count << QList{var("LANG", "fr_FR.UTF-8")}
        << german;
    // Regression: a code spelt in another case or with a dash was refused, though the language
    // has a translation.
    for (const char* code : {"DE", "de-at", "de_DE.UTF-8"}) {
      QTest::addRow("--language %s", code)
          << QStringList{QStringLiteral("--language"), QString::fromLatin1(code)} + count
          << QList<std::pair<QString, QString>>{} << german;
    }
    for (const char* code : {"pt_br", "PT-BR", "pt", "pt_PT"}) {
      QTest::addRow("--language %s", code)
          << QStringList{QStringLiteral("--language"), QString::fromLatin1(code)} + count
          << QList<std::pair<QString, QString>>{} << portuguese;
    }
    QTest::newRow("--language en over the desktop")
        << QStringList{QStringLiteral("--language"), QStringLiteral("en")} + count
        << QList{var("LANG", "de_DE.UTF-8")} << english;
  }

  void theDesktopsLanguageIsFollowed() {
    QFETCH(QStringList, args);
    using Variables = QList<std::pair<QString, QString>>;
    QFETCH(Variables, desktop);
    QFETCH(QString, said);
    const Run run = RunProgram(kLengths, args, 30000, Desktop(desktop));
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
  }

  // Numbers a person reads take the language's decimal sign; CSV and JSON keep the C locale's,
  // for the programs that read them.
  void numbersFollowTheLanguageButDataDoNot() {
    const QStringList german = {QStringLiteral("--language"), QStringLiteral("de"),
                                QStringLiteral("--count"), QStringLiteral("1")};
    const Run text = RunProgram(kLengths, german, 30000, Desktop({}));
    QCOMPARE(text.status, 0);
    QVERIFY2(text.out.contains(QStringLiteral("  1,176471  ")), qPrintable(text.out));
    QVERIFY2(!text.out.contains(QStringLiteral("1.176471")), qPrintable(text.out));
    for (const char* format : {"csv", "json"}) {
      const Run data = RunProgram(
          kLengths, german + QStringList{QStringLiteral("--format"), QString::fromLatin1(format)},
          30000, Desktop({}));
      QCOMPARE(data.status, 0);
      QVERIFY2(data.out.contains(QStringLiteral("1.17647058")), qPrintable(data.out));
      QVERIFY2(!data.out.contains(QStringLiteral("1,17647")), qPrintable(data.out));
    }
  }

  // Regression: the render's closing line was left in English, and counts in Arabic kept Western
  // digits beside the Arabic-Indic ones of every other number. 0.1 s is six frames.
  void theRendersSummaryIsInTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("wrote");
    QTest::addColumn<QString>("frames");
    QTest::newRow("en") << "en"
                        << "wrote"
                        << ": 6 frames, ";
    QTest::newRow("de") << "de"
                        << "geschrieben"
                        << ": 6 Bilder, ";
    QTest::newRow("ar") << "ar" << QString::fromUtf8("كُتب") << QString::fromUtf8(": ٦ إطارات، ");
  }

  void theRendersSummaryIsInTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, wrote);
    QFETCH(QString, frames);
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run run =
        RunProgram(kRender,
                   {QStringLiteral("--language"), code, QStringLiteral("--to"),
                    QStringLiteral("0.1"), QStringLiteral("-o"), dir.filePath("run.mkv")},
                   60000, Desktop({}));
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains(wrote) && run.err.contains(frames), qPrintable(run.err));
  }

  // A language with no translation is said so, once, and the program goes on in English.
  void aMissingLanguageFallsBackToEnglish() {
    const Run run = RunProgram(kLengths,
                               {QStringLiteral("--language"), QStringLiteral("xx"),
                                QStringLiteral("--count"), QStringLiteral("1")},
                               30000, Desktop({}));
    QCOMPARE(run.status, 0);
    QCOMPARE(
        run.err,
        QStringLiteral("veltaro-lengths: no translation into \"xx\"; the texts stay in English\n"));
    QVERIFY(run.out.startsWith(QStringLiteral("1 pendulum, longest 51 swings")));
  }
};

QTEST_GUILESS_MAIN(LanguagesTest)
#include "languages_test.moc"
