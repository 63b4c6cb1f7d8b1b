/*
 * Reports during a program write or repeating the shown text are dropped; others update both
 * fields before notifying.
 */
#include "toolkit/ChangeTracker.h"

namespace toolkit {

void ChangeTracker::Reported(std::string_view text) {
  if (writing_ || text == shown_) {
    return;
  }
  shown_ = text;
  modified_ = true;
  Notify();
}

void ChangeTracker::Notify() const {
  if (change_) {
    change_();
  }
}

}  // namespace toolkit
