/*
 * Derives the block size, tab order and font size from a form description, which it leaves
 * unchanged. TabOrder yields indices into form.controls, whereas TabTarget works on positions in
 * that list.
 */
#include "toolkit/FormLayout.h"

#include <algorithm>
#include <cstdlib>

namespace toolkit {

Extent BlockExtent(const FormDescription& form) {
  Extent extent;
  for (const ControlDescription& control : form.controls) {
    extent.width = std::max(extent.width, control.left + control.width);
    extent.height = std::max(extent.height, control.top + control.height);
  }
  return extent;
}

std::vector<std::size_t> TabOrder(const FormDescription& form) {
  std::vector<std::size_t> fields;
  for (std::size_t i = 0; i < form.controls.size(); ++i) {
    if (form.controls[i].kind == ControlKind::Edit) {
      fields.push_back(i);
    }
  }
  // A plain sort could swap boxes of equal tabOrder.
  std::stable_sort(fields.begin(), fields.end(), [&form](std::size_t a, std::size_t b) {
    return form.controls[a].tabOrder < form.controls[b].tabOrder;
  });
  return fields;
}

std::size_t TabTarget(std::size_t from, std::size_t fieldCount, bool backwards) {
  // This also catches a fieldCount of 0, which would divide by zero below.
  if (from >= fieldCount) {
    return 0;
  }
  // Adding fieldCount - 1 steps back without taking the unsigned position below zero: from 0 of 3,
  // (0 + 2) % 3 = 2.
  return (from + (backwards ? fieldCount - 1 : 1)) % fieldCount;
}

std::optional<std::size_t> FirstField(const FormDescription& form) {
  const std::vector<std::size_t> fields = TabOrder(form);
  return fields.empty() ? std::nullopt : std::optional(fields.front());
}

int FontPixels(const FormDescription& form) { return std::abs(form.fontHeight); }

}  // namespace toolkit
