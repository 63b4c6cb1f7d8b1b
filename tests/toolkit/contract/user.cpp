#include "toolkit/contract/user.h"

#include <utility>

namespace contract {

std::vector<std::vector<ErrorBox>> User::CloseErrorBoxes(
    const std::function<void()>& act, const std::function<void()>& whileFirstShows) {
  std::vector<std::vector<ErrorBox>> seen;
  std::function<void()> pending = whileFirstShows;
  // A box runs a loop of its own until it is closed: the tick closes it from inside that loop.
  StartTicking([&] {
    std::vector<ErrorBox> shown = ShownErrorBoxes();
    if (shown.empty()) {
      return;
    }
    if (pending) {
      std::exchange(pending, {})();
      return;
    }
    seen.push_back(std::move(shown));
    CloseErrorBoxInFront();
  });
  struct Stop {
    User& user;
    ~Stop() { user.StopTicking(); }
  } stop{*this};
  act();
  std::size_t before = 0;
  do {
    before = seen.size();
    ProcessEvents();
  } while (seen.size() != before);
  return seen;
}

}  // namespace contract
