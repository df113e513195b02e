// The frame reader against arbitrary byte streams in arbitrary pieces.
//
// Input byte 0 seeds the piece sizes; the rest is the stream. Pieces of 0 bytes stand for
// a socket with nothing waiting, so frames are assembled across reads as on a connection.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/network.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static auto reader = std::make_unique<FRAME_READER>();
  reader->reset();
  uint32_t seed = data[0] * 2654435761u + 1;
  const uint8_t* stream = data + 1;
  const std::size_t length = size - 1;
  std::size_t at = 0;
  bool end_is_loss = data[0] & 1;

  const FRAME_READER::Source source = [&](void* buffer, int want) -> int {
    if (want <= 0) std::abort();  // the reader never asks for nothing
    if (at >= length) return end_is_loss ? -2 : 0;
    seed = seed * 1103515245u + 12345u;
    int piece = int(seed >> 16) % 70;  // 0: nothing waiting this time
    if (piece > want) piece = want;
    if (std::size_t(piece) > length - at) piece = int(length - at);
    std::memcpy(buffer, stream + at, std::size_t(piece));
    at += std::size_t(piece);
    return piece;
  };

  for (int guard = 0; guard < 100000; ++guard) {
    const std::size_t before = at;
    const FRAME_READER::Result r = reader->read(source);
    if (r == FRAME_READER::FRAME) {
      const int32_t n = reader->frame_length();
      if (n < 1 || n > FRAME_MAX_LENGTH) std::abort();
      // The frame is the last n bytes consumed.
      if (std::size_t(n) > at || std::memcmp(reader->frame(), stream + at - std::size_t(n), std::size_t(n)) != 0)
        std::abort();
      continue;
    }
    if (r == FRAME_READER::EMPTY) continue;
    if (r == FRAME_READER::BAD_LENGTH || r == FRAME_READER::LOST) break;
    if (at >= length && at == before) break;  // WAITING with the stream used up
  }
  if (at > length) std::abort();
  return 0;
}
