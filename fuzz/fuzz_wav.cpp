// The WAV reader on any bytes: refuse or read, never past the end.
#include <cstddef>
#include <cstdint>

#include "platform/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WAV_SOUND wav;
  if (parse_wav(data, size, &wav) && (wav.channels < 1 || wav.channels > 2 || wav.samples.empty()))
    __builtin_trap();
  return 0;
}
