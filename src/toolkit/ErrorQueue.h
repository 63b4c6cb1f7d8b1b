#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <string>

namespace toolkit {

// The central error report's order: one box at a time, reports that arrive while one shows wait
// and show, in order, once it is closed.
class ErrorQueue {
 public:
  // Shows one report's text and returns once its box is closed.
  using ShowBox = std::function<void(const std::string& text)>;

  explicit ErrorQueue(ShowBox showBox) : showBox_(std::move(showBox)) {}

  // Queues the exception's report: its message followed by a period.
  void Add(const std::exception& exception);
  // Shows the queued reports, in order; called again while a box shows (from the box's own
  // message loop), it leaves the rest to the call already showing.
  void ShowQueued();
  // Shows the first queued report only, where a box cannot wait to be closed (a browser's): the
  // caller calls it again once that box is closed.
  void ShowNext();

 private:
  ShowBox showBox_;
  std::deque<std::string> queued_;
  bool showing_ = false;
};

}  // namespace toolkit
