#pragma once

#include <cstddef>
#include <vector>

namespace toolkit {

// The down states of a form's speed buttons, numbered in the order they are added. Of the
// buttons sharing a group index, exactly one is down: a click on one that is up puts it down and
// the others of its group up; a click on the one already down leaves every state as it
// was. A button of group index 0 belongs to no group, and a click leaves it as it is.
class ButtonGroups {
 public:
  // A button of the group, down at the start or not; returns its number.
  std::size_t Add(int groupIndex, bool down);

  bool Down(std::size_t button) const { return buttons_.at(button).down; }

  // A click on the button; returns the buttons whose state it changed, the clicked one first.
  std::vector<std::size_t> Click(std::size_t button);

 private:
  struct Button {
    int groupIndex = 0;
    bool down = false;
  };
  std::vector<Button> buttons_;
};

}  // namespace toolkit
