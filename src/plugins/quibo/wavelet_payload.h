// The Wavelet Filter's part of its tool-list block: the parameters, the offset of the peak, the coefficient
// count and the coefficients as 10-byte extended values.
#pragma once
#include <cstdint>

#include "base/byte_stream.h"
#include "plugins/quibo/wavelet.h"

namespace dorvane::quibo {

struct TWaveletPayload {
  TWaveletParameters parameters;
  std::int32_t pickScale = 10;
  std::int32_t maxOffset = 0;
  TCoefficients coefficients;
};

void WritePayload(TByteStream& stream, const TWaveletPayload& payload);
// Throws TStreamError on a short payload and on a coefficient count outside 0 ... 300.
TWaveletPayload ReadPayload(TByteStream& stream);

}  // namespace dorvane::quibo
