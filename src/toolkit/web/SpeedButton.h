#pragma once

#include <optional>
#include <vector>

#include "toolkit/ButtonGroups.h"
#include "toolkit/Controls.h"
#include "toolkit/FlagFace.h"
#include "toolkit/web/Dom.h"

namespace web {

// A flag button: a <button> that never takes the focus, worked by the left button's click or a
// tap; its face drawn the classic way while held and while down.
class SpeedButton final : public toolkit::TSpeedButton {
 public:
  // The form's buttons: their down states, and each button by its number there.
  struct Groups {
    toolkit::ButtonGroups states;
    std::vector<SpeedButton*> buttons;
  };

  // Takes over the page's button of the control's name.
  SpeedButton(const toolkit::ControlDescription& description, Groups& groups);
  ~SpeedButton() override;
  SpeedButton(const SpeedButton&) = delete;
  SpeedButton& operator=(const SpeedButton&) = delete;

  bool Down() const override { return groups_.states.Down(number_); }
  std::string Hint() const override { return hint_; }
  void Describe(std::string_view name, std::string_view description) override;

  const val& Element() const { return button_; }

 private:
  void Click();
  void ShowLook();
  // The face as the screen shows it, in device pixels: its bevel's lines a whole number of device
  // pixels wide, the picture enlarged by a whole number of them, as the desktop draws it.
  void Measure(const val& entries);
  // Puts the picture where the look and the face's size place it.
  void PlacePicture();

  val button_;
  val picture_;
  // The button's name and description, read by screen readers from hidden elements: the name in
  // its own language, the description in the page's.
  val name_;
  val description_;
  std::string hint_;
  Groups& groups_;
  std::size_t number_;
  // The face's width and the picture, in the design's pixels.
  int faceWidth_ = 0;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  // The face in device pixels, its bevel's line width and the picture's factor in them.
  int deviceWidth_ = 0;
  int deviceHeight_ = 0;
  int line_ = 1;
  int factor_ = 1;
  // Held by the pointer, and the pointer over the button.
  bool held_ = false;
  bool over_ = false;
  std::optional<toolkit::FaceLook> shown_{};
  toolkit::Handler click_;
  Listeners listeners_;
  Callback resized_;
  val resizeObserver_;
};

}  // namespace web
