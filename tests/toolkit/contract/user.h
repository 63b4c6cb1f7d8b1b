#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/edit_box_input.h"
#include "toolkit/Controls.h"

// The user in front of a toolkit's windows, as that toolkit's input reaches its controls: keys,
// shortcuts, the system clipboard and the mouse; and what the screen then shows. One
// implementation per toolkit; the rules every toolkit keeps are written against this and
// Controls.h alone.
namespace contract {

enum class Key { Home, End, Left, Backspace, Delete };
using support::Shortcut;
enum class MouseButton { Left, Right, Middle };

using support::Selection;

// In pixels inside the form's client area.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Bounds&) const = default;
};

struct ErrorBox {
  std::string caption;
  std::string text;

  bool operator==(const ErrorBox&) const = default;
};

class User {
 public:
  virtual ~User() = default;

  // Shows the form and activates it, as TApplication::Run() does with the main form.
  virtual void Show(toolkit::TForm& form) = 0;
  // One turn of the message loop: what has been queued is processed.
  virtual void ProcessEvents() = 0;

  // Keys into the edit box, one character after the other.
  virtual void Type(toolkit::TEdit& edit, std::string_view text) = 0;
  virtual void Press(toolkit::TEdit& edit, Key key) = 0;
  virtual void Press(toolkit::TEdit& edit, Shortcut shortcut) = 0;
  virtual void SetClipboard(std::string_view text) = 0;
  // The tab key, or Shift+Tab, in whatever has the keyboard focus.
  virtual void PressTab(bool backwards) = 0;
  // The edit box with the keyboard focus; nullptr if none has it.
  virtual const toolkit::TEdit* FocusedEdit() = 0;
  virtual Selection SelectionOf(const toolkit::TEdit& edit) = 0;
  // The character shown at the box's left edge: 0 unless the text is scrolled.
  virtual int FirstShownCharacter(const toolkit::TEdit& edit) = 0;

  // A press inside the control; its release, inside or after moving out of it.
  virtual void Press(toolkit::TControl& control, MouseButton button) = 0;
  virtual void Release(toolkit::TControl& control, MouseButton button, bool inside) = 0;
  // Two left clicks in quick succession, as the system delivers them.
  virtual void DoubleClick(toolkit::TControl& control) = 0;
  void Click(toolkit::TControl& control, MouseButton button = MouseButton::Left) {
    Press(control, button);
    Release(control, button, true);
  }
  // The pointer comes to rest over the control, no button held, and stays there.
  virtual void Hover(toolkit::TControl& control) = 0;
  // With the button of the last Press still held, the pointer moves out of the control or back
  // over it.
  virtual void MoveWhileHeld(toolkit::TControl& control, MouseButton button, bool inside) = 0;
  // Another window takes the focus; then this program's window is active again.
  virtual void Deactivate() = 0;
  virtual void Reactivate() = 0;
  // Time passes for the user while the message loop runs.
  virtual void Wait(std::chrono::milliseconds time) = 0;
  // The hint on screen now; empty if none shows.
  virtual std::string ShownHint() = 0;
  // The colour on screen at a point of the control, given in the control's own pixels at the
  // design resolution from its top-left corner, as 0xRRGGBB.
  virtual std::uint32_t PixelAt(const toolkit::TControl& control, int x, int y) = 0;

  virtual Bounds BoundsOf(const toolkit::TLabel& label) = 0;
  // The width and height of a text on one line in the label's font.
  virtual Bounds ExtentIn(const toolkit::TLabel& label, std::string_view text) = 0;

  // The error boxes on screen now.
  virtual std::vector<ErrorBox> ShownErrorBoxes() = 0;
  // Does what the user does in act, then runs the message loop until no error box is left to
  // show, closing each box that shows with its OK button; returns, for each box in turn, the
  // error boxes on screen while it showed. whileFirstShows runs once the first box is on screen,
  // before it is closed; what it queues is processed while the box shows.
  std::vector<std::vector<ErrorBox>> CloseErrorBoxes(const std::function<void()>& act,
                                                     const std::function<void()>& whileFirstShows);

  // The addresses that reached the system to be opened since the last call, in order.
  virtual std::vector<std::string> TakeOpenedAddresses() = 0;

 protected:
  // Runs tick every 10 ms while the message loop runs, in the loops of the error boxes too where
  // they run their own, until StopTicking.
  virtual void StartTicking(std::function<void()> tick) = 0;
  virtual void StopTicking() = 0;
  // The OK button of the error box in front: the active one.
  virtual void CloseErrorBoxInFront() = 0;
};

// The application object of the toolkit under test, and its user.
struct Session {
  std::unique_ptr<toolkit::TApplication> application;
  std::unique_ptr<User> user;
  // Left to the end of the process rather than destroyed after the tests, where tearing the
  // toolkit down can hang.
  bool applicationOutlivesTheTests = false;
};

// Starts the toolkit on a screen that needs no display.
Session StartSession();

}  // namespace contract
