#pragma once

#include <string>
#include <string_view>

#include "toolkit/Controls.h"

namespace toolkit {

// The classic edit box's modified flag and change notification, over whatever the native box
// reports. The box's text is compared with the one last shown, so a report that leaves the text
// as it was (a text pasted over itself, a system that notifies twice) is no change at all.
class ChangeTracker {
 public:
  explicit ChangeTracker(std::string shown = {}) : shown_(std::move(shown)) {}

  // Bound once the box has its first text, so building the form runs no handler.
  void Bind(Handler change) { change_ = std::move(change); }

  bool Modified() const { return modified_; }

  // The program's write: exactly the text shown changes and notifies nothing. Any other text
  // clears the flag, has `replace` put it into the box (the box's own reports of it are ignored)
  // and is then notified.
  template <typename Replace>
  void Write(std::string_view text, Replace&& replace) {
    if (text == shown_) {
      return;
    }
    modified_ = false;
    shown_ = text;
    writing_ = true;
    replace();
    writing_ = false;
    Notify();
  }

  // The box reports that its text may have changed outside a program write, which only the user
  // does: an actual change raises the flag and is then notified.
  void Reported(std::string_view text);

 private:
  void Notify() const;

  std::string shown_;
  bool modified_ = false;
  bool writing_ = false;
  Handler change_{};
};

}  // namespace toolkit
