// Buffer: a growable first-in, first-out stream of typed values. A writer appends numbers and
// texts as their raw bytes (lowest byte first); a reader takes them back in the same order,
// naming the type it expects by its type code:
//    2 16-bit integer, 3 32-bit integer, 4 single, 5 double, 8 text (UTF-16 code units, no length,
//    no terminator), 17 unsigned byte.
// The byte array grows and shrinks in chunks of 10000; read bytes are dropped chunk by chunk, so
// the stream never holds more than its unread bytes plus less than one chunk already read.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace krvg {

// A value as the stream sees it; std::monostate is the empty value (type code 0).
using BufferValue = std::variant<std::monostate, int16_t, int32_t, float, double, std::u16string, uint8_t>;

// The type code of a value: 2, 3, 4, 5, 8, 17, or 0 for the empty value.
int16_t BufferTypeCode(const BufferValue& value);

class Buffer {
 public:
  static constexpr int32_t kChunk = 10000;

  // Appends the value's bytes. The empty value is ignored. A write that would take the stream
  // past 2^31 bytes is ignored as well.
  void SendData(const BufferValue& value);

  // Reads the next value. fmat 0 means "the type of value" and is set to it. length matters for
  // texts only: the number of characters wanted; a negative length or more than remain reads
  // every remaining whole character, and the count read is returned through it.
  // A number with fewer bytes left than it needs gives the 16-bit integer 0 and consumes
  // nothing; a text read with nothing left leaves value unchanged; an unknown type code gives
  // the 16-bit integer 0.
  void GetData(BufferValue& value, int16_t& fmat, int32_t& length);
  void GetData(BufferValue& value, int16_t& fmat) {
    int32_t length = -1;
    GetData(value, fmat, length);
  }

  // A fresh, empty stream with one chunk of bytes.
  void Clear();
  // The number of unread bytes.
  int32_t Size() const { return WritePosition_ - ReadPosition_; }

  int32_t ReadPosition() const { return ReadPosition_; }
  int32_t WritePosition() const { return WritePosition_; }
  // The upper index of the byte array; -1 before the first Clear or use.
  int32_t UpperIndex() const { return static_cast<int32_t>(Data_.size()) - 1; }

 private:
  void EnsureAllocated();
  void EnsureBufferCapacity(int32_t n);
  void CompactBuffer();

  std::vector<uint8_t> Data_;
  int32_t ReadPosition_ = 0;
  int32_t WritePosition_ = 0;
};

}  // namespace krvg
