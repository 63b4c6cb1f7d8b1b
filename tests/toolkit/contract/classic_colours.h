#pragma once

#include <cstdint>

// The classic desktop's colours that the window was designed on, as 0xRRGGBB: what the tests
// expect on screen, and what the desktop of a toolkit that takes its colours from the system is
// set to for them.
namespace contract {

inline constexpr std::uint32_t ButtonFace = 0xD4D0C8;
inline constexpr std::uint32_t ButtonHighlight = 0xFFFFFF;
inline constexpr std::uint32_t ButtonShadow = 0x808080;
inline constexpr std::uint32_t ButtonDarkShadow = 0x404040;
// A link's text: navy.
inline constexpr std::uint32_t LinkText = 0x000080;

}  // namespace contract
