/*
 * Checks that FlipResourceHead changes only the first 100 bytes, undoes itself when applied again,
 * and refuses shorter data.
 */
#include "shell/media/resource_scrambler.h"

#include <gtest/gtest.h>

namespace shell {

namespace {

TEST(ResourceScramblerTest, FlippingTwiceRestoresTheDataAndNeverTouchesTheOriginal) {
  QByteArray plain(150, '\0');
  for (int i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i * 7);
  const QByteArray before = plain;
  const auto stored = FlipResourceHead(plain);
  ASSERT_TRUE(stored);
  EXPECT_EQ(plain, before);
  EXPECT_NE(stored->left(100), plain.left(100));
  EXPECT_EQ(stored->mid(100), plain.mid(100));
  // Byte 3 of the plain data is 3 * 7 = 21, and it is stored XORed with its own index and the key.
  EXPECT_EQ(static_cast<std::uint8_t>((*stored)[3]), static_cast<std::uint8_t>(21 ^ 3 ^ kResourceKey));
  EXPECT_EQ(*FlipResourceHead(*stored), plain);
}

TEST(ResourceScramblerTest, DataShorterThanTheHeadIsRefused) {
  // The limit lies between 99 and 100 bytes.
  EXPECT_FALSE(FlipResourceHead(QByteArray(99, 'x')));
  EXPECT_FALSE(FlipResourceHead(QByteArray()));
  EXPECT_TRUE(FlipResourceHead(QByteArray(100, 'x')));
}

}  // namespace

}  // namespace shell
