// SPDX-License-Identifier: MIT
// Decoding the built-in photograph, and refusing damaged bytes without dying.
#include "jpeg_decoder.h"
#include "photo_jpeg.h"

#include <QTest>

#include <vector>

using namespace veltaro::scene;

namespace {

// Copies the constant photograph into a vector of its own, so that the damaged rows can cut and
// overwrite bytes.
std::vector<unsigned char> PhotoBytes() {
  const std::span<const unsigned char> photo = PhotoJpeg();
  return {photo.begin(), photo.end()};
}

}  // namespace

class JpegDecoderTest : public QObject {
  Q_OBJECT

 private slots:
  void decodesThePhotographInColour_data() {
    QTest::addColumn<std::span<const unsigned char>>("jpeg");
    QTest::addColumn<QSize>("size");
    QTest::newRow("window") << PhotoJpeg() << QSize(252, 164);
    QTest::newRow("high density") << PhotoJpeg2x() << QSize(504, 328);
  }

  void decodesThePhotographInColour() {
    QFETCH(std::span<const unsigned char>, jpeg);
    QFETCH(QSize, size);
    QString error;
    const QImage photo = DecodeJpeg(jpeg, &error);
    // Checked before the size and the pixels, so that a failed decode reports the decoder's own
    // error text.
    QVERIFY2(!photo.isNull(), qPrintable(error));
    QCOMPARE(photo.size(), size);
    bool coloured = false;
    for (int y = 0; y < photo.height() && !coloured; ++y) {
      for (int x = 0; x < photo.width() && !coloured; ++x) {
        const QColor c = photo.pixelColor(x, y);
        // A grey pixel has equal red and blue, a difference of 0, so a picture decoded without its
        // colour never passes 30. Both loops end at the first pixel that does.
        coloured = std::abs(c.red() - c.blue()) > 30;
      }
    }
    QVERIFY(coloured);
  }

  void refusesDamagedBytes_data() {
    QTest::addColumn<std::vector<unsigned char>>("bytes");
    const std::vector<unsigned char> photo = PhotoBytes();
    QTest::newRow("empty") << std::vector<unsigned char>{};
    QTest::newRow("not a jpeg") << std::vector<unsigned char>{'G', 'I', 'F', '8', '9', 'a'};
    QTest::newRow("header only") << std::vector(photo.begin(), photo.begin() + 200);
    QTest::newRow("truncated half way")
        << std::vector(photo.begin(), photo.begin() + photo.size() / 2);
    // Drops only the two bytes of the end marker, so all the picture data is still there and the
    // missing end alone must cause the refusal.
    QTest::newRow("truncated before the end marker") << std::vector(photo.begin(), photo.end() - 2);
    std::vector<unsigned char> garbled = photo;
    // Overwrites 64 bytes from the middle on and keeps the length, so this row does not repeat the
    // truncated ones.
    for (size_t i = garbled.size() / 2; i < garbled.size() / 2 + 64; ++i) garbled[i] = 0xff;
    QTest::newRow("garbled scan data") << garbled;
    std::vector<unsigned char> badMarker = photo;
    // Bytes 0 and 1 are the start-of-image marker and byte 2 the 0xff that opens the next one.
    badMarker[3] = 0x00;  // first segment's marker byte
    QTest::newRow("bad first marker") << badMarker;
  }

  void refusesDamagedBytes() {
    QFETCH(std::vector<unsigned char>, bytes);
    QString error;
    const QImage image = DecodeJpeg(bytes, &error);
    // A partly decoded picture counts as a failure too: each row needs a null image and a message.
    QVERIFY(image.isNull());
    QVERIFY(!error.isEmpty());
  }
};

QTEST_MAIN(JpegDecoderTest)
#include "jpeg_decoder_test.moc"
