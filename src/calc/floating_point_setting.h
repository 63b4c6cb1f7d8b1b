#pragma once

namespace calc {

// Loads the processor's floating-point setting that the hardware extended arithmetic relies on:
// on x86, the x87 unit at 64-bit precision and both it and SSE rounding to nearest (ties to
// even), with every exception left masked, so that a host or a library that changed the setting
// cannot change the numbers. The core raises its faults from explicit tests, never from traps.
// Elsewhere it only sets rounding to nearest; the portable arithmetic does not depend on it.
void LoadFloatingPointSetting();

}  // namespace calc
