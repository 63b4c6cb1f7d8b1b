/*
 * Reports wait first in, first out, and are shown either in one draining loop or one per call.
 */
#include "toolkit/ErrorQueue.h"

namespace toolkit {

void ErrorQueue::Add(const std::exception& exception) {
  queued_.push_back(std::string(exception.what()) + ".");
}

void ErrorQueue::ShowQueued() {
  if (showing_) {
    return;
  }
  showing_ = true;
  while (!queued_.empty()) {
    // Taken off the queue before the box opens, so reports added meanwhile line up behind it and
    // this loop still reaches them.
    const std::string text = std::move(queued_.front());
    queued_.pop_front();
    showBox_(text);
  }
  showing_ = false;
}

void ErrorQueue::ShowNext() {
  if (queued_.empty()) {
    return;
  }
  const std::string text = std::move(queued_.front());
  queued_.pop_front();
  showBox_(text);
}

}  // namespace toolkit
