// SPDX-License-Identifier: MIT
// A stand-in language 40 % longer than English, for trying a layout against long translations.
#pragma once

#include <QRegularExpression>
#include <QTranslator>

#include <cmath>

// Translates every text into "pseudo-English": its letters accented and every run of text
// outside markup and placeholders (%1, <b>...</b>, &amp;) given 40 % more characters, in words
// of its own so that wrapping stays possible. Qt's question of the layout's direction gets
// "LTR".
class PseudoTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    const QString text = QString::fromUtf8(source);
    if (qstrcmp(context, "QGuiApplication") == 0 && text == QLatin1String("QT_LAYOUT_DIRECTION")) {
      return QStringLiteral("LTR");
    }
    static const QRegularExpression kept(QStringLiteral("(<[^>]*>|%L?\\d|&\\w+;|\\n)"));
    QString out;
    qsizetype at = 0;
    for (auto match = kept.globalMatch(text); match.hasNext();) {
      const QRegularExpressionMatch part = match.next();
      out += Longer(text.mid(at, part.capturedStart() - at)) + part.captured();
      at = part.capturedEnd();
    }
    return out + Longer(text.mid(at));
  }

 private:
  static QString Longer(const QString& run) {
    if (run.trimmed().isEmpty()) return run;
    static const QString plain = QStringLiteral("aeiouAEIOUcnyCNY");
    static const QString accented = QStringLiteral("àéîöûÀÉÎÖÛçñýÇÑÝ");
    QString out = run;
    for (QChar& c : out) {
      if (const qsizetype i = plain.indexOf(c); i >= 0) c = accented[i];
    }
    // A word of the extra characters at the run's end, before any blank that ends it.
    const auto extra = static_cast<qsizetype>(std::ceil(run.trimmed().size() * 0.4));
    qsizetype end = out.size();
    while (end > 0 && out[end - 1].isSpace()) --end;
    QString filler;
    for (qsizetype i = 0; i < extra; ++i) filler += (i % 7 == 6) ? QChar(u' ') : QChar(u'ŵ');
    return out.left(end) + QChar(u' ') + filler.trimmed() + out.mid(end);
  }
};
