/*
 * Pins the bytes that texts and values take on the wire, checking both directions. The text tests
 * convert a string to one byte per character and back, with question marks for what has no place
 * in the code page. The value tests pass each type through ExpectImage, which compares its
 * encoding, its declared width and the value decoded from the same image.
 */
#include "net/wire_text.h"
#include "net/wire_values.h"
#include "support/shell_state.h"

#include <gtest/gtest.h>

namespace net {
namespace {

// Taking unsigned char lets bytes from 0x80 up stand in the braces without a narrowing error.
QByteArray Bytes(std::initializer_list<unsigned char> list) {
  QByteArray bytes;
  for (unsigned char b : list) bytes.append(static_cast<char>(b));
  return bytes;
}

TEST(WireText, CroatianLettersBothWays) {
  const QString letters = QStringLiteral("ŠšŽžČčĆćĐđ");
  const QByteArray bytes = Bytes({0x8A, 0x9A, 0x8E, 0x9E, 0xC8, 0xE8, 0xC6, 0xE6, 0xD0, 0xF0});
  EXPECT_EQ(ToWireBytes(letters), bytes);
  EXPECT_EQ(FromWireBytes(bytes), letters);
}

TEST(WireText, AsciiWithTabAndLineEndsPassesUnchanged) {
  const QString text = QStringLiteral("Ime:\tMarko\r\n~ :sys44120|");
  EXPECT_EQ(ToWireBytes(text), text.toLatin1());
  EXPECT_EQ(FromWireBytes(text.toLatin1()), text);
}

TEST(WireText, AnythingOutsideTheCodePageIsAQuestionMark) {
  // é and € are outside it; an emoji is one character of two UTF-16 units; control characters.
  EXPECT_EQ(ToWireBytes(QStringLiteral("é€\U0001F600") + QChar(1) + QChar(0x7F) + QChar(0)), QByteArray("??????"));
  // The closing 'a' shows that decoding carries on past a zero byte.
  EXPECT_EQ(FromWireBytes(Bytes({0xE9, 0x80, 0x00, 0x7F, 0x1B, 0xFF, 'a'})), QStringLiteral("??????a"));
}

template <WireValue T>
void ExpectImage(T value, const QByteArray& image) {
  EXPECT_EQ(WireImage(value), image);
  EXPECT_EQ(WireWidth<T>(), image.size());
  EXPECT_TRUE(FromWireImage<T>(image) == value);
}

TEST(WireValues, LittleEndianImagesOfEachType) {
  ExpectImage<std::int16_t>(-2, Bytes({0xFE, 0xFF}));
  ExpectImage<std::int32_t>(0x01020304, Bytes({0x04, 0x03, 0x02, 0x01}));
  ExpectImage<float>(1.0f, Bytes({0x00, 0x00, 0x80, 0x3F}));
  ExpectImage<double>(-2.5, Bytes({0, 0, 0, 0, 0, 0, 0x04, 0xC0}));
  // 12345678 is 0xBC614E, so 4E comes first.
  ExpectImage(Currency{12345678}, Bytes({0x4E, 0x61, 0xBC, 0x00, 0, 0, 0, 0}));  // 1234.5678
  ExpectImage(DateValue{1.0}, Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  // True is written as two FF bytes, not as 1.
  ExpectImage(true, Bytes({0xFF, 0xFF}));
  ExpectImage(false, Bytes({0x00, 0x00}));
  ExpectImage<std::uint8_t>(0xA5, Bytes({0xA5}));
  // Any non-zero image reads as true.
  EXPECT_TRUE(FromWireImage<bool>(Bytes({0x01, 0x00})));
}

}  // namespace
}  // namespace net
