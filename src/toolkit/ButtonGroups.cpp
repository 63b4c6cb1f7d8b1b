/*
 * Keeps each button's state at the vector index that Add returns as its number; Click finds group
 * members by scanning.
 */
#include "toolkit/ButtonGroups.h"

namespace toolkit {

std::size_t ButtonGroups::Add(int groupIndex, bool down) {
  buttons_.push_back({.groupIndex = groupIndex, .down = down});
  return buttons_.size() - 1;
}

std::vector<std::size_t> ButtonGroups::Click(std::size_t button) {
  Button& clicked = buttons_.at(button);
  if (clicked.groupIndex == 0 || clicked.down) {
    return {};
  }
  clicked.down = true;
  std::vector<std::size_t> changed{button};
  // The scan runs on past a first match, since Add accepts several down buttons in one group.
  for (std::size_t other = 0; other < buttons_.size(); ++other) {
    if (other != button && buttons_[other].groupIndex == clicked.groupIndex &&
        buttons_[other].down) {
      buttons_[other].down = false;
      changed.push_back(other);
    }
  }
  return changed;
}

}  // namespace toolkit
