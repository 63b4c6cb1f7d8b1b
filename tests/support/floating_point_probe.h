#pragma once

#include <cfenv>

// Checks of the program's floating-point setting, for the tests of its start-up and of its error
// report: a foreign setting such as a host or a library might leave behind, and whether the
// program's own is in force.
#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>

// x87 at 53 bits rounding down, every trap masked; SSE rounding down.
inline void LoadForeignFloatingPointSetting() {
  const unsigned short doublePrecisionRoundingDown = 0x067f;
  asm volatile("fldcw %0" : : "m"(doublePrecisionRoundingDown));
  std::fesetround(FE_DOWNWARD);
}

inline bool ProgramFloatingPointSettingInForce() {
  unsigned short controlWord = 0;
  asm volatile("fnstcw %0" : "=m"(controlWord));
  return controlWord == 0x037f && (_mm_getcsr() & 0xffc0) == 0x1f80;
}
#else
inline void LoadForeignFloatingPointSetting() { std::fesetround(FE_DOWNWARD); }
inline bool ProgramFloatingPointSettingInForce() { return std::fegetround() == FE_TONEAREST; }
#endif
