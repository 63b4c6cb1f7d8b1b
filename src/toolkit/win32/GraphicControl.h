#pragma once

#include <windows.h>

#include <string_view>

#include "toolkit/Controls.h"
#include "toolkit/win32/Accessible.h"
#include "toolkit/win32/Text.h"

namespace win32 {

class Form;

// A control without a window of its own, which costs the program's start nothing: the form
// paints it in its place, hands it the left button's presses on it and, while it holds the
// mouse, the moves and the release, and shows its hint over it; assistive tools hear it as one
// of the form's accessible children.
class GraphicControl : public Accessible {
 public:
  GraphicControl(Form& form, const toolkit::ControlDescription& description, SIZE size);

  // The form it is drawn in.
  const Form& Owner() const { return form_; }
  // In the form's client area, where the scroll bars put it.
  RECT Place() const;
  bool Contains(POINT at) const;
  RECT ScreenPlace() const override;

  // Paints it in its place, the form's paint having erased the background.
  virtual void Paint(HDC dc) const = 0;
  // A left press on it; whether it holds the mouse until the release.
  virtual bool Press(POINT /*at*/) { return false; }
  // The second press of a double click.
  virtual bool PressAgain(POINT at) { return Press(at); }
  virtual void Move(POINT /*at*/) {}
  virtual void Release(POINT /*at*/) {}
  // The mouse was taken away while it held it.
  virtual void MouseLost() {}
  virtual bool ShowsHand() const { return false; }

 protected:
  Form& form_;

  // Resizes it, keeping its left and top edges, and repaints where it was and where it is.
  void Resize(SIZE size);
  void Repaint() const;
  void StateChanged() const;
  void SetText(std::string_view name, std::string_view description);

 private:
  // Unscrolled.
  RECT bounds_;
};

// A graphic control of one of the toolkit's kinds, announced by screen readers as the window
// describes it.
template <typename Kind>
class GraphicControlOf : public GraphicControl, public Kind {
 public:
  using GraphicControl::GraphicControl;

  void Describe(std::string_view name, std::string_view description) override {
    SetText(name, description);
  }
};

}  // namespace win32
