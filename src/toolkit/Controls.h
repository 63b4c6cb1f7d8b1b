#pragma once

// The window toolkit as the window unit sees it, whatever system draws it: the application, a
// form built from a plain table of control descriptions, and the three kinds of control the form
// holds. Every text crossing this interface is UTF-8.
//
// Every toolkit keeps the rules written here. Where a rule is written once for all of them, the
// header in src/toolkit/ that holds it is named; the rest each toolkit writes itself. The tests
// named prove the rules: the contract suite (tests/toolkit/contract/) runs the same tests on Qt,
// on Win32 and on the web page in headless Chromium; the page's own behaviour is tested by
// tests/web/; the shared headers by tests/toolkit/rules/.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// What every control offers: the name and description a screen reader announces for it (where
// the system's assistive tools read them from the program).
class TControl {
 public:
  virtual ~TControl() = default;

  virtual void Describe(std::string_view /*name*/, std::string_view /*description*/) {}
};

// A single-line edit box with the classic contract of its modified flag and change notification
// (ChangeTracker.h; contract EditTest, ProgramWriteTest and UserChangeTest).
//
// A pasted or dropped text goes in as its first line: everything before its first "\n", "\r\n"
// or "\r" (SingleLine.h, which every toolkit's box uses: the Win32 box in place of the system
// control's own paste, which keeps a "\r"). Tested by FirstLineTest in
// tests/toolkit/rules/single_line_test.cpp, contract PasteTest (Ctrl+V, a row per kind of line
// break), and for the other ways in that a toolkit has of its own by the rows ShiftInsertOfLines,
// ContextMenuPasteOfLines and DropOfLines of EditUserChangeTest (tests/toolkit/qt/edit_test.cpp)
// and by tests/web/edit_test.py (a drop, and the browser's undo of a paste).
class TEdit : public TControl {
 public:
  virtual std::string Text() const = 0;
  // The program's write. Setting exactly the text already shown changes and notifies nothing;
  // any other text clears the modified flag, replaces the text (caret at its start, scrolled to
  // it) and is then notified, synchronously, to the box's change handler.
  virtual void SetText(std::string_view text) = 0;
  // Raised by every change the user makes (typing, deleting, clipboard, undo, context menu) before
  // that change is notified; cleared by every program write. Nothing else touches it.
  virtual bool Modified() const = 0;
};

// A label sized to its caption on one line; a link label is the same in navy (ClassicColours.h;
// contract LookTest.TheLinksTextIsNavy), underlined, under a hand cursor. A left press and release
// on it runs its click handler once; a double click runs it once too, and a release outside it or
// the right button runs nothing (contract LinkGestureTest: LeftClick, DoubleClickIsOne,
// ReleasedOutside, RightClick).
class TLabel : public TControl {
 public:
  virtual std::string Caption() const = 0;
  // Repaints with the new caption and takes its width, keeping the left and top edges.
  virtual void SetCaption(std::string_view caption) = 0;
  virtual std::string Hint() const = 0;
  // The new hint is used the next time the hint shows.
  virtual void SetHint(std::string_view hint) = 0;
};

// A picture button of an exclusive group: of the buttons sharing a group index exactly one is
// down, whatever reaches the buttons (mouse, touch, assistive tools). Worked with the left mouse
// button (or a tap) only; never takes the keyboard focus. A click (a left press, then the release
// over it) on the button that is up puts it down, the others of its group up, and runs its click
// handler; the program cannot set a button down itself. The group's rule is written once
// (ButtonGroups.h; ButtonGroupsTest in tests/toolkit/rules/), in which the Win32 and web buttons
// keep their down states; Qt's buttons join an exclusive QButtonGroup, Qt's own for that same
// rule, which also keeps Qt's checked state for its assistive tools. Contract GroupTest, row by
// row:
// - a left click on the button already down leaves it down and runs its handler again
//   (LeftClickOnTheButtonDown, BothButtonsOfOneGroupInTurn);
// - a double click is two clicks and runs the handler twice (DoubleClickIsTwoClicks);
// - a release outside the button, or the right or middle button, does nothing (ReleasedOutside,
//   RightClick, MiddleClick);
// - the handler runs with the button already down, the other group left as it was.
// A held button follows the mouse: sunken while the pointer is over it, raised once it leaves,
// sunken again when it comes back, changing nothing else; the release decides (contract
// HeldButtonTest: Inside, AfterMovingOut). Its face is drawn by the rule of FlagFace.h
// (FlagFaceTest, tests/toolkit/rules/) in the classic colours of ClassicColours.h, where the
// system does not give them: the button face, the bevel's highlight and shadows, the checker of a
// button down (contract FacePixelTest, a row per pixel).
// Clicks on the buttons leave the keyboard focus where it was (contract
// FocusTest.ClicksOnTheButtonsAndTheLinkLeaveTheFocusWhereItWas).
class TSpeedButton : public TControl {
 public:
  virtual bool Down() const = 0;
  virtual std::string Hint() const = 0;
};

enum class ControlKind { Edit, Label, Link, SpeedButton };

// Called with no argument: the handlers need no sender.
using Handler = std::function<void()>;

// One control of a form description. Positions and sizes are pixels at the design resolution of
// 96 pixels per inch, inside the form's client area; the toolkit scales them with the font.
struct ControlDescription {
  ControlKind kind = ControlKind::Label;
  std::string name{};
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // The edit box's text or the label's caption; buttons show their picture only.
  std::string text{};
  // Links: the whole URL their click handler opens, for toolkits whose links are real links that
  // a user can also copy or open elsewhere.
  std::string url{};
  // Shown over the control after the mouse rests on it for HintPause (500 ms) and hidden after
  // HintHidePause (2500 ms), or at once on any key, mouse button or change of the active window
  // (HintTimings.h; contract HintTest.ShowsAfterHalfASecondForTwoAndAHalf and HintHiderTest:
  // AKey, AMouseButton, AnotherActiveWindow); empty for none.
  std::string hint{};
  // Edit boxes: the place in the tab order, from 0; the other kinds are never visited (see TForm
  // for the focus).
  int tabOrder = -1;
  // Buttons: the exclusive group, and whether this one starts down (which runs no handler).
  int groupIndex = 0;
  bool down = false;
  // Buttons: the picture by name ("flag_fr", "flag_en").
  std::string picture{};
  // The language ("fr", "en") of the label's text or the button's hint where it stays the same
  // whatever language the window shows; empty where it follows the window's or is in none (a
  // number, an address). Toolkits that tell screen readers a text's language mark it.
  std::string language{};
  // Edit boxes: the change handler; labels, links and buttons: the click handler. It is bound
  // after the control has its text, so building the form runs no handler.
  Handler handler{};
};

// Where one control goes in another arrangement of the same form, found by its name.
struct ControlPlace {
  std::string name{};
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The same controls arranged for screens narrower than the form (a phone's), in pixels of a
// screen that wide, with a font of its own height; toolkits of such screens use it there.
struct NarrowArrangement {
  int width = 0;
  int fontHeight = 0;
  std::vector<ControlPlace> places{};
};

// The whole form: its caption, its outer size and font at the design resolution, and its
// controls in creation order. The controls take the block from the client area's top-left corner
// to the farthest right and bottom edge among them.
struct FormDescription {
  std::string caption{};
  // The window's outer size, with the classic frame and title bar.
  int width = 0;
  int height = 0;
  std::string fontName{};
  // Negative for the character height in pixels, as classic form descriptions store it.
  int fontHeight = 0;
  std::vector<ControlDescription> controls{};
  // Empty where the form has no second arrangement.
  NarrowArrangement narrow{};
};

// The classic frame around a form's client area: a sizeable border on every side and the title
// bar. Toolkits whose frames differ keep the client area that the classic frame leaves.
inline constexpr int ClassicBorderWidth = 4;
inline constexpr int ClassicCaptionHeight = 19;
inline int ClientWidth(const FormDescription& form) { return form.width - 2 * ClassicBorderWidth; }
inline int ClientHeight(const FormDescription& form) {
  return form.height - 2 * ClassicBorderWidth - ClassicCaptionHeight;
}

// A form built from its description; its controls are found by their names. The references
// Edit(), Label() and SpeedButton() return live as long as the form.
//
// The keyboard focus goes to edit boxes only:
// - when the form shows, the first field of the tab order has the focus, its text selected
//   (contract FocusTest.TheFirstFieldOfTheTabOrderStartsWithTheFocusAndItsTextSelected);
// - Tab visits the fields in their tab order (TabOrder() of FormLayout.h; TabOrderTest in
//   tests/toolkit/rules/), Shift+Tab the other way, both wrapping round from the last field to
//   the first; a field entered by the keyboard has its whole text selected (contract
//   TabTest.VisitsTheEditBoxesInTheirTabOrderAndWrapsSelectingEachText). The field entered is
//   TabTarget()'s of FormLayout.h (TabTargetTest in tests/toolkit/rules/), which the Win32 and
//   web forms ask; Qt's focus chain, built from TabOrder(), goes round by itself;
// - a click into a field only places the caret, selecting nothing, even in the field whose text
//   Tab has just selected (contract FieldClickTest.AClickIntoAFieldOnlyPlacesTheCaret:
//   TheFieldWithTheFocus, AnotherField);
// - when the window is activated again, the focus comes back to the field that had it (contract
//   FocusTest.TheFocusComesBackToItsFieldWhenTheWindowIsActiveAgain); the selection is kept as
//   each toolkit's box keeps it.
class TForm {
 public:
  virtual ~TForm() = default;

  // Unknown names, or names of another kind of control, throw std::out_of_range.
  virtual TEdit& Edit(std::string_view name) = 0;
  virtual TLabel& Label(std::string_view name) = 0;
  virtual TSpeedButton& SpeedButton(std::string_view name) = 0;
};

// The application object: title, forms, message loop, central error report and the shell.
class TApplication {
 public:
  virtual ~TApplication() = default;

  // The caption of the error box.
  virtual void SetTitle(std::string_view title) = 0;
  // Builds a form, hidden; the first one built is the main form. The main form must outlive
  // Run() and the application must outlive the form.
  virtual std::unique_ptr<TForm> CreateForm(const FormDescription& description) = 0;
  // Shows the main form, activates it and runs the message loop until it is closed; returns the
  // program's exit code, 0. Where the system runs the loop itself (a browser), it returns nothing,
  // at once, and the form goes on working: the application and the form must then outlive the
  // stack frame that called Run().
  virtual std::optional<int> Run() = 0;
  // The central error report of an exception that ended an event handler: once the event being
  // processed has finished, a stop box with the title as caption shows the exception's message
  // followed by a period. One box shows at a time: reports that arrive while one shows wait
  // their turn and show, in order, after it is closed (ErrorQueue.h; ErrorQueueTest in
  // tests/toolkit/rules/, contract ApplicationTest.ErrorBoxesShowOneAtATimeInTheOrderOfTheReports).
  // The caller has already loaded the floating-point setting again.
  virtual void HandleException(const std::exception& exception) = 0;
  // Asks the system to open a whole URL, scheme included, in the user's browser, the main form
  // as owner. The outcome is ignored.
  virtual void OpenAddress(std::string_view url) = 0;
  // The language ("fr", "en") of the texts the toolkit itself shows, such as an edit box's
  // context menu, where the toolkit can change it.
  virtual void SetStandardTextLanguage(std::string_view /*language*/) {}
  // The language of the error reports' messages, which stays whatever the window shows, for
  // toolkits that tell screen readers a text's language.
  virtual void SetReportLanguage(std::string_view /*language*/) {}
};

// The application object of the toolkit the program is built with.
std::unique_ptr<TApplication> CreateApplication();

}  // namespace toolkit
