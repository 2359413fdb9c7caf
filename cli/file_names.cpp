// SPDX-License-Identifier: MIT
// File names as bytes, through text and back, and shown safely.
#include "file_names.h"

#include <sys/stat.h>
#include <unistd.h>

namespace veltaro::cli {

namespace {

// Carries names between raw bytes and QString, prints them with control characters escaped, and
// compares files by identity. Going in, ArgumentText asks Utf8SequenceAt at each position and
// decodes valid sequences, while a byte that starts none becomes one unit from U+DC80 to U+DCFF.
// NameBytes turns such units into single bytes again, and the file comparisons pass names through
// it before calling stat.
constexpr char16_t kEscapedBytes = 0xDC80;  // U+DC80 + byte, for bytes 0x80 to 0xFF

bool IsEscapedByte(char16_t unit) {
  return unit >= kEscapedBytes && unit <= kEscapedBytes + 0x7F;
}

// The length of the UTF-8 sequence that starts `bytes` at `at`, or 0 if none starts there: a
// lead byte, its continuation bytes, no overlong form, surrogate or value past U+10FFFF.
qsizetype Utf8SequenceAt(const QByteArray& bytes, qsizetype at) {
  const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  qsizetype length = 0;
  char32_t value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;
  }
  // Must come before the loop, which reads the continuation bytes without a bounds check.
  if (at + length > bytes.size()) return 0;
  for (qsizetype i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(at + i) & 0x3F);
  }
  // Smallest value allowed for each length, indexed by length. E0 80 AF decodes to 0x2F, below
  // 0x800, so it is refused as overlong.
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

QString ArgumentText(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    const qsizetype length = Utf8SequenceAt(bytes, at);
    if (length == 0) {
      // The byte is at least 0x80 here, since ASCII always has length 1: 0xE9 becomes U+DCE9.
      text += QChar(
          static_cast<char16_t>(kEscapedBytes + (static_cast<unsigned char>(bytes[at]) - 0x80)));
      // Steps over one byte only, so E2 82 41 gives two escaped units and then a plain A.
      ++at;
      continue;
    }
    text += QString::fromUtf8(bytes.constData() + at, length);
    at += length;
  }
  return text;
}

QStringList ArgumentTexts(int argc, const char* const argv[]) {
  QStringList texts;
  for (int i = 0; i < argc; ++i) texts << ArgumentText(QByteArray(argv[i]));
  return texts;
}

QByteArray NameBytes(const QString& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  qsizetype from = 0;
  // Runs one step past the end so that the text after the last escaped unit is also written.
  for (qsizetype i = 0; i <= name.size(); ++i) {
    if (i < name.size() && !IsEscapedByte(name[i].unicode())) continue;
    bytes += name.mid(from, i - from).toUtf8();
    if (i < name.size()) bytes += static_cast<char>(0x80 + (name[i].unicode() - kEscapedBytes));
    from = i + 1;
  }
  return bytes;
}

QString ShownName(const QString& name) {
  QString shown;
  for (const QChar c : name) {
    const char16_t unit = c.unicode();
    if (IsEscapedByte(unit)) {
      shown += QStringLiteral("\\x%1").arg(0x80 + (unit - kEscapedBytes), 2, 16, QLatin1Char('0'));
    } else if (unit < 0x20 || unit == 0x7F || (unit >= 0x80 && unit < 0xA0)) {
      shown += QStringLiteral("\\x%1").arg(unit, 2, 16, QLatin1Char('0'));
    } else {
      shown += c;
    }
  }
  return shown;
}

namespace {

// Whether `name` leads to the existing file `known` is.
bool IsFile(const struct stat& known, const QString& name) {
  struct stat named = {};
  // Device and inode identify the file, so links to it match under other names; a failed stat
  // counts as no match.
  return ::stat(NameBytes(name).constData(), &named) == 0 && named.st_dev == known.st_dev &&
         named.st_ino == known.st_ino;
}

}  // namespace

// False when either file does not exist, even for two equal names.
bool SameFile(const QString& a, const QString& b) {
  struct stat first = {};
  return ::stat(NameBytes(a).constData(), &first) == 0 && IsFile(first, b);
}

bool StandardInputIs(const QString& name) {
  struct stat input = {};
  return ::fstat(STDIN_FILENO, &input) == 0 && IsFile(input, name);
}

}  // namespace veltaro::cli
