/*
 * Implements the typed byte stream. SendData appends a value's raw bytes at WritePosition_,
 * growing the array a chunk at a time. GetData copies bytes back from ReadPosition_ by type code,
 * then CompactBuffer drops whole chunks already read. The array always ends one byte past a chunk
 * boundary, starting at kChunk + 1.
 */
#include "data/byte_buffer.h"

#include <cstring>
#include <limits>

namespace krvg {
namespace {

// Only fixed-width codes have a byte count; text (8) and unknown codes give 0.
int32_t ByteCount(int16_t code) {
  switch (code) {
    case 17: return 1;
    case 2: return 2;
    case 3: return 4;
    case 4: return 4;
    case 5: return 8;
    default: return 0;
  }
}

// memcpy reads from any position in the byte array, aligned or not, without breaking aliasing
// rules.
template <typename T>
T ReadAs(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

int16_t BufferTypeCode(const BufferValue& value) {
  struct Code {
    int16_t operator()(std::monostate) const { return 0; }
    int16_t operator()(int16_t) const { return 2; }
    int16_t operator()(int32_t) const { return 3; }
    int16_t operator()(float) const { return 4; }
    int16_t operator()(double) const { return 5; }
    int16_t operator()(const std::u16string&) const { return 8; }
    int16_t operator()(uint8_t) const { return 17; }
  };
  return std::visit(Code{}, value);
}

void Buffer::Clear() {
  Data_.assign(static_cast<size_t>(kChunk) + 1, 0);
  ReadPosition_ = 0;
  WritePosition_ = 0;
}

void Buffer::EnsureAllocated() {
  if (Data_.empty()) Clear();
}

void Buffer::EnsureBufferCapacity(int32_t n) {
  const int64_t end = static_cast<int64_t>(WritePosition_) + n;
  // The array grows only when a write crosses into a further chunk: WritePosition_ 9998 with n 4
  // gives end 10002, chunk 0 < 1, so the size becomes 2 * 10000 + 1 = 20001.
  if (WritePosition_ / kChunk < end / kChunk) {
    Data_.resize(static_cast<size_t>((end / kChunk + 1) * kChunk + 1), 0);
  }
}

void Buffer::SendData(const BufferValue& value) {
  const int16_t code = BufferTypeCode(value);
  if (code == 0) return;
  EnsureAllocated();
  const void* bytes = nullptr;
  int64_t n = 0;
  if (code == 8) {
    const std::u16string& text = std::get<std::u16string>(value);
    bytes = text.data();
    n = static_cast<int64_t>(text.size()) * 2;
  } else {
    bytes = std::visit([](const auto& v) -> const void* { return &v; }, value);
    n = ByteCount(code);
  }
  // The upper index must stay a 32-bit number with room for the chunk above the data.
  if (static_cast<int64_t>(WritePosition_) + n > std::numeric_limits<int32_t>::max() - 2 * static_cast<int64_t>(kChunk)) return;
  EnsureBufferCapacity(static_cast<int32_t>(n));
  if (n > 0) std::memcpy(Data_.data() + WritePosition_, bytes, static_cast<size_t>(n));
  WritePosition_ += static_cast<int32_t>(n);
}

void Buffer::GetData(BufferValue& value, int16_t& fmat, int32_t& length) {
  EnsureAllocated();
  // A caller that passes fmat 0 lets the alternative currently held in value choose the type.
  if (fmat == 0) fmat = BufferTypeCode(value);
  const uint8_t* p = Data_.data() + ReadPosition_;
  switch (fmat) {
    case 17: case 2: case 3: case 4: case 5: {
      const int32_t n = ByteCount(fmat);
      // ReadPosition_ stays put here, so the same bytes are still there for a later read once more
      // data is appended.
      if (Size() < n) {
        value = int16_t{0};
        return;
      }
      switch (fmat) {
        case 17: value = ReadAs<uint8_t>(p); break;
        case 2: value = ReadAs<int16_t>(p); break;
        case 3: value = ReadAs<int32_t>(p); break;
        case 4: value = ReadAs<float>(p); break;
        default: value = ReadAs<double>(p); break;
      }
      ReadPosition_ += n;
      break;
    }
    case 8: {
      if (Size() == 0) return;
      // The request is clamped to the whole characters left: with 7 unread bytes, a request for 10
      // reads 3 characters and leaves the odd byte.
      if (length < 0 || static_cast<int64_t>(length) * 2 > Size()) length = Size() / 2;
      std::u16string text(static_cast<size_t>(length), u'\0');
      if (length > 0) std::memcpy(text.data(), p, static_cast<size_t>(length) * 2);
      value = std::move(text);
      ReadPosition_ += length * 2;
      break;
    }
    default:
      value = int16_t{0};
      break;
  }
  // Only reads that get this far compact; the early returns above leave the array as it is.
  CompactBuffer();
}

void Buffer::CompactBuffer() {
  // Example: ReadPosition_ 25000 and WritePosition_ 31000 give k = 2, so 20000 bytes are dropped.
  // The positions become 5000 and 11000, and the array shrinks to 10000 + 10000 + 1 = 20001.
  const int32_t k = ReadPosition_ / kChunk;
  if (k < 1) return;
  const int32_t shift = k * kChunk;
  std::memmove(Data_.data() + ReadPosition_ - shift, Data_.data() + ReadPosition_, static_cast<size_t>(Size()));
  ReadPosition_ -= shift;
  WritePosition_ -= shift;
  Data_.resize(static_cast<size_t>((WritePosition_ / kChunk) * kChunk + kChunk + 1));
}

}  // namespace krvg
