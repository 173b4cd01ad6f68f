/*
 * Serialises the Wavelet Filter's state in a fixed order: eleven 32-bit integers (the eight
 * parameters, pickScale, maxOffset and the count), followed by count coefficients as extended
 * values. ReadPayload reads the fields back in the same order.
 */
#include "plugins/quibo/wavelet_payload.h"

#include "base/extended80.h"

namespace dorvane::quibo {

void WritePayload(TByteStream& stream, const TWaveletPayload& payload) {
  const TWaveletParameters& p = payload.parameters;
  for (const std::int32_t value : {p.phase, p.frequency, p.chirp, p.timeScale, p.posOfMax, p.widthBefore,
                                   p.widthAfter, p.cutLevel, payload.pickScale, payload.maxOffset,
                                   payload.coefficients.count})
    stream.WriteI32(value);
  // Only the first count values are written, so the block has 44 bytes plus one extended value per
  // coefficient.
  for (std::int32_t i = 0; i < payload.coefficients.count; ++i) {
    const TExtended80 bytes = ToExtended80(payload.coefficients.values[i]);
    stream.Write(bytes.data(), bytes.size());
  }
}

TWaveletPayload ReadPayload(TByteStream& stream) {
  TWaveletPayload payload;
  TWaveletParameters& p = payload.parameters;
  for (std::int32_t* field : {&p.phase, &p.frequency, &p.chirp, &p.timeScale, &p.posOfMax, &p.widthBefore,
                              &p.widthAfter, &p.cutLevel, &payload.pickScale, &payload.maxOffset})
    *field = stream.ReadI32();
  const std::int32_t count = stream.ReadI32();
  // The count is checked before any value is read, so reading never writes past the 300-entry
  // array.
  if (count < 0 || count > kMaxCoefficients) throw TStreamError("Wavelet coefficient count out of range");
  for (std::int32_t i = 0; i < count; ++i) {
    TExtended80 bytes;
    stream.Read(bytes.data(), bytes.size());
    payload.coefficients.values[i] = FromExtended80(bytes);
  }
  // The count is set only after every value has been read; entries beyond it keep their zero
  // default.
  payload.coefficients.count = count;
  return payload;
}

}  // namespace dorvane::quibo
