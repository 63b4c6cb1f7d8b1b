#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "toolkit/Controls.h"

namespace toolkit {

// The design's resolution and the text height of its font there; a screen whose font gives
// another text height scales every position and size by the ratio of the two.
inline constexpr int DesignResolution = 96;
inline constexpr int DesignTextHeight = 13;

struct Extent {
  int width = 0;
  int height = 0;

  friend bool operator==(const Extent&, const Extent&) = default;
};

// The block the controls take, in design pixels: from the client area's top-left corner to the
// farthest right and bottom edges among them.
Extent BlockExtent(const FormDescription& form);

// The edit boxes, as indices into form.controls, in the order the tab key visits them: by tab
// order, boxes of the same tab order in creation order.
std::vector<std::size_t> TabOrder(const FormDescription& form);

// The field the tab key enters, as a position in the tab order of fieldCount fields, from the
// field at position `from`: Tab enters the next one, Shift+Tab (backwards) the previous one, both
// wrapping round from the last field to the first and back. From no field (a position past the
// last), both enter the first.
std::size_t TabTarget(std::size_t from, std::size_t fieldCount, bool backwards);

// The field that has the keyboard focus, its whole text selected, when the form first shows: the
// first of the tab order; none on a form without edit boxes.
std::optional<std::size_t> FirstField(const FormDescription& form);

// The form's character height in pixels at the design resolution.
int FontPixels(const FormDescription& form);

}  // namespace toolkit
