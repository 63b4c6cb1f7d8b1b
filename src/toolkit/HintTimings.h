#pragma once

namespace toolkit {

// A hint shows after the mouse has rested this long over a control with a hint text, in ms...
inline constexpr int HintPause = 500;
// ...and hides after this long on screen, or at once on any key, mouse button or change of the
// active window.
inline constexpr int HintHidePause = 2500;

}  // namespace toolkit
