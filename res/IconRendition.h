#pragma once

// The application icon at the sizes that desktops, menus and title bars ask for, crisp at every
// one: the icon is 32 x 32 pixel art, so no size is resampled with blending.

#include <optional>

#include "toolkit/Xpm.h"

namespace icon {

// The size of the icon as it is drawn.
inline constexpr int DesignSize = 32;

// The icon at size x size pixels, or nothing where no crisp rendition exists:
// - multiples of 32 enlarge its pixels by a whole factor;
// - multiples of 24 enlarge, by a whole factor, the 24 x 24 square of its own pixels that holds
//   the whole ship (less sky and sea around it, every pixel of the ship kept);
// - 16 is drawn from the 32 pixels, each 2 x 2 block becoming its darkest pixel, so that the
//   ship's one-pixel lines stay black instead of vanishing into the sky.
std::optional<toolkit::Picture> Rendition(const toolkit::Picture& icon, int size);

}  // namespace icon
