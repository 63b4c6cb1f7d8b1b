#include "calc/floating_point_setting.h"

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#else
#include <cfenv>
#endif

namespace calc {

#if defined(__x86_64__) || defined(__i386__)

void LoadFloatingPointSetting() {
  // x87 control word: all six exceptions masked (bits 0-5), reserved bit 6, 64-bit precision
  // (bits 8-9 = 11), rounding to nearest (bits 10-11 = 00).
  // The unit is reset first, its registers emptied; no caller holds a value in them across a call.
  const unsigned short x87ControlWord = 0x037f;
  asm volatile("fninit\n\tfldcw %0" : : "m"(x87ControlWord));
  // MXCSR: all exceptions masked (bits 7-12), rounding to nearest, no flush to zero, no
  // denormals-are-zero, no exception flags pending.
  constexpr unsigned int Mxcsr = 0x1f80;
  _mm_setcsr(Mxcsr);
}

#else

void LoadFloatingPointSetting() { std::fesetround(FE_TONEAREST); }

#endif

}  // namespace calc
