/*
 * Checks a byte queue. SendData appends a value's raw little-endian bytes with no type or length
 * before them. GetData takes bytes from the front as its type code says: 2 int16, 3 int32, 4
 * float, 5 double, 8 UTF-16 text, 17 a byte, and 0 the receiving value's own type. Storage comes
 * in 10,000-byte chunks on first use and grows when the write position reaches UpperIndex. Chunks
 * already read are dropped, which moves both positions back.
 */
#include "data/byte_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace krvg {
namespace {

// Reads one value of the given type code and returns it.
BufferValue Read(Buffer& b, int16_t code, int32_t length = -1) {
  // GetData can rewrite the code (type 0 becomes the value's type) and the length (set to the
  // characters read), so both go through locals. A length of -1 asks for every whole character
  // left.
  BufferValue v;
  int16_t fmat = code;
  b.GetData(v, fmat, length);
  return v;
}

TEST(Buffer, EveryTypeComesBackInOrder) {
  Buffer b;
  b.Clear();
  b.SendData(int16_t{-2});
  b.SendData(int32_t{123456789});
  b.SendData(1.5f);
  b.SendData(-2.25);
  b.SendData(std::u16string(u"Gamma \u20ac"));
  b.SendData(uint8_t{200});
  // The text adds 7 UTF-16 units of 2 bytes, 14 bytes in all, with no length before it.
  EXPECT_EQ(b.Size(), 2 + 4 + 4 + 8 + 14 + 1);

  EXPECT_EQ(Read(b, 2), BufferValue(int16_t{-2}));
  EXPECT_EQ(Read(b, 3), BufferValue(int32_t{123456789}));
  EXPECT_EQ(Read(b, 4), BufferValue(1.5f));
  EXPECT_EQ(Read(b, 5), BufferValue(-2.25));
  EXPECT_EQ(Read(b, 8, 7), BufferValue(std::u16string(u"Gamma \u20ac")));
  EXPECT_EQ(Read(b, 17), BufferValue(uint8_t{200}));
  EXPECT_EQ(b.Size(), 0);
}

TEST(Buffer, ValuesAreTheirRawLittleEndianBytes) {
  Buffer b;
  b.Clear();
  b.SendData(int32_t{0x01020304});
  // 0x01020304 lies as 04 03 02 01, so two byte reads give 4 and 3, and the int16 read from 02 01
  // gives 0x0102.
  EXPECT_EQ(Read(b, 17), BufferValue(uint8_t{4}));
  EXPECT_EQ(Read(b, 17), BufferValue(uint8_t{3}));
  EXPECT_EQ(Read(b, 2), BufferValue(int16_t{0x0102}));
  b.SendData(std::u16string(u"AB"));
  EXPECT_EQ(Read(b, 2), BufferValue(int16_t{'A'}));
}

TEST(Buffer, ShortReadsGiveZeroAndConsumeNothing) {
  Buffer b;
  b.Clear();
  b.SendData(int16_t{1});
  EXPECT_EQ(Read(b, 2), BufferValue(int16_t{1}));
  EXPECT_EQ(b.Size(), 0);

  b.SendData(int16_t{7});
  // An int32 read needs 4 bytes but only 2 remain, so it returns int16 zero rather than int32 zero
  // and leaves both bytes queued.
  EXPECT_EQ(Read(b, 3), BufferValue(int16_t{0}));
  EXPECT_EQ(b.Size(), 2);
  EXPECT_EQ(Read(b, 5), BufferValue(int16_t{0}));
  EXPECT_EQ(Read(b, 2), BufferValue(int16_t{7}));

  // An unknown type code gives 0 as well.
  b.SendData(int16_t{9});
  EXPECT_EQ(Read(b, 11), BufferValue(int16_t{0}));
  EXPECT_EQ(b.Size(), 2);
}

TEST(Buffer, TextReadsTakeAtMostWhatRemains) {
  Buffer b;
  b.Clear();
  b.SendData(std::u16string(u"abc"));
  BufferValue v;
  int16_t fmat = 8;
  int32_t length = 10;
  b.GetData(v, fmat, length);
  EXPECT_EQ(v, BufferValue(std::u16string(u"abc")));
  EXPECT_EQ(length, 3);

  b.SendData(std::u16string(u"defg"));
  length = -1;
  b.GetData(v, fmat, length);
  EXPECT_EQ(v, BufferValue(std::u16string(u"defg")));
  EXPECT_EQ(length, 4);

  // Nothing left: the value stays as it was.
  BufferValue kept = 5.0;
  length = 2;
  // Unlike a short number read, an empty text read leaves the value untouched instead of zeroing
  // it.
  b.GetData(kept, fmat, length);
  EXPECT_EQ(kept, BufferValue(5.0));

  // An odd byte at the end stays unread by a text read.
  b.SendData(std::u16string(u"h"));
  b.SendData(uint8_t{1});
  length = -1;
  // With "h" and one byte queued, 3 bytes remain, and -1 takes the single whole character.
  b.GetData(v, fmat, length);
  EXPECT_EQ(v, BufferValue(std::u16string(u"h")));
  EXPECT_EQ(b.Size(), 1);
  length = -1;
  // Only the odd byte is left, so the read gives empty text and length 0, and the byte stays
  // queued.
  b.GetData(v, fmat, length);
  EXPECT_EQ(v, BufferValue(std::u16string()));
  EXPECT_EQ(length, 0);
  EXPECT_EQ(b.Size(), 1);
}

TEST(Buffer, TypeZeroTakesTheTypeOfTheVariable) {
  Buffer b;
  b.Clear();
  b.SendData(2.5f);
  b.SendData(1.25);
  BufferValue v = 0.0f;
  int16_t fmat = 0;
  int32_t length = 0;
  // The float variable makes this a float read: fmat becomes 4, and 4 of the 12 bytes go, leaving
  // the double's 8.
  b.GetData(v, fmat, length);
  EXPECT_EQ(fmat, 4);
  EXPECT_EQ(v, BufferValue(2.5f));
  EXPECT_EQ(b.Size(), 8);

  // The empty value has no type: it reads as 0 and consumes nothing.
  BufferValue empty;
  fmat = 0;
  b.GetData(empty, fmat, length);
  EXPECT_EQ(fmat, 0);
  EXPECT_EQ(empty, BufferValue(int16_t{0}));
  EXPECT_EQ(b.Size(), 8);
}

TEST(Buffer, EmptyValuesAreNotWritten) {
  Buffer b;
  b.Clear();
  b.SendData(BufferValue{});
  EXPECT_EQ(b.Size(), 0);
  EXPECT_EQ(b.WritePosition(), 0);
}

TEST(Buffer, GrowsAndShrinksInChunks) {
  Buffer b;
  EXPECT_EQ(b.UpperIndex(), -1);
  b.Clear();
  // Before Clear there is no storage and UpperIndex is -1. Clear allocates one chunk.
  EXPECT_EQ(b.UpperIndex(), 10000);

  // 9,999 bytes stay in the first chunk; the 10,000th byte grows the array.
  b.SendData(std::u16string(4999, u'x'));
  b.SendData(uint8_t{1});
  EXPECT_EQ(b.WritePosition(), 9999);
  EXPECT_EQ(b.UpperIndex(), 10000);
  b.SendData(uint8_t{2});
  EXPECT_EQ(b.WritePosition(), 10000);
  EXPECT_EQ(b.UpperIndex(), 20000);

  // 25,000 bytes written, 20,000 read: the read chunks are dropped.
  b.Clear();
  for (int i = 0; i < 3125; ++i) b.SendData(static_cast<double>(i));
  EXPECT_EQ(b.WritePosition(), 25000);
  EXPECT_EQ(b.UpperIndex(), 30000);
  for (int i = 0; i < 2500; ++i) ASSERT_EQ(Read(b, 5), BufferValue(static_cast<double>(i)));
  // 2,500 reads take 20,000 bytes, which is two whole chunks. Both are dropped and every position
  // shifts back 20,000, leaving the 5,000 unread bytes at the front.
  EXPECT_EQ(b.ReadPosition(), 0);
  EXPECT_EQ(b.WritePosition(), 5000);
  EXPECT_EQ(b.UpperIndex(), 10000);
  for (int i = 2500; i < 3125; ++i) ASSERT_EQ(Read(b, 5), BufferValue(static_cast<double>(i)));
  EXPECT_EQ(b.Size(), 0);

  // The same with one large text read.
  b.Clear();
  b.SendData(std::u16string(12500, u'y'));
  b.SendData(uint8_t{42});
  // 25,001 bytes are queued. Reading 10,000 characters takes 20,000 of them, so 2,500 characters
  // and the byte remain.
  EXPECT_EQ(Read(b, 8, 10000), BufferValue(std::u16string(10000, u'y')));
  EXPECT_EQ(b.ReadPosition(), 0);
  EXPECT_EQ(b.WritePosition(), 5001);
  EXPECT_EQ(b.UpperIndex(), 10000);
  EXPECT_EQ(Read(b, 8, 2500), BufferValue(std::u16string(2500, u'y')));
  EXPECT_EQ(Read(b, 17), BufferValue(uint8_t{42}));
}

TEST(Buffer, WritesAndReadsAlternateAcrossChunks) {
  Buffer b;
  b.Clear();
  int32_t nextRead = 0;
  for (int32_t i = 0; i < 20000; ++i) {
    b.SendData(i);
    if (i % 3 == 2) {
      ASSERT_EQ(Read(b, 3), BufferValue(nextRead));
      ++nextRead;
    }
    ASSERT_LE(b.WritePosition(), b.UpperIndex());
    // Each step writes 4 bytes and every third step reads 4, so the queue keeps growing. The read
    // position still stays inside the first chunk because read chunks are dropped as it passes
    // them.
    ASSERT_LT(b.ReadPosition(), 10000);
  }
  while (b.Size() > 0) {
    ASSERT_EQ(Read(b, 3), BufferValue(nextRead));
    ++nextRead;
  }
  EXPECT_EQ(nextRead, 20000);
}

TEST(Buffer, FirstUseWithoutClearAllocates) {
  Buffer writer;
  writer.SendData(int16_t{5});
  EXPECT_EQ(writer.UpperIndex(), 10000);
  EXPECT_EQ(Read(writer, 2), BufferValue(int16_t{5}));

  Buffer reader;
  // A read before any write also allocates the first chunk, and reading an empty queue gives zero.
  EXPECT_EQ(Read(reader, 3), BufferValue(int16_t{0}));
  EXPECT_EQ(reader.UpperIndex(), 10000);
}

}  // namespace
}  // namespace krvg
