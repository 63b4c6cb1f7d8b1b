#pragma once

#include <optional>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/FlagFace.h"
#include "toolkit/web/Dom.h"

namespace web {

// A flag button: a <button> that never takes the focus, worked by the left button's click or a
// tap; its face drawn the classic way while held and while down.
class SpeedButton final : public toolkit::TSpeedButton {
 public:
  // The buttons of one exclusive group.
  using Group = std::vector<SpeedButton*>;

  SpeedButton(const val& client, const toolkit::ControlDescription& description, Group& group);

  bool Down() const override { return down_; }
  std::string Hint() const override { return hint_; }
  void Describe(std::string_view name, std::string_view description) override;

  const val& Element() const { return button_; }

 private:
  void Click();
  void SetDown(bool down);
  void ShowLook();

  val button_;
  val picture_;
  // The button's name and description, read by screen readers from hidden elements: the name in
  // its own language, the description in the page's.
  val name_;
  val description_;
  std::string hint_;
  Group& group_;
  // The face and the picture, in the design's pixels.
  int faceWidth_ = 0;
  int faceHeight_ = 0;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  bool down_ = false;
  // Held by the pointer, and the pointer over the button.
  bool held_ = false;
  bool over_ = false;
  std::optional<toolkit::FaceLook> shown_{};
  toolkit::Handler click_;
  Listeners listeners_;
};

}  // namespace web
