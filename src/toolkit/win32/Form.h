#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/ButtonGroups.h"
#include "toolkit/Controls.h"
#include "toolkit/win32/Accessible.h"
#include "toolkit/win32/Control.h"
#include "toolkit/win32/Edit.h"
#include "toolkit/win32/FormFont.h"
#include "toolkit/win32/GraphicControl.h"
#include "toolkit/win32/Hints.h"
#include "toolkit/win32/Label.h"
#include "toolkit/win32/SpeedButton.h"

namespace win32 {

// A top-level window built from a form description: sizeable, in the button-face colour, its
// controls in a block at the top left that scrolls when the window is made smaller than it and
// stays where it is when the window is made larger. The tab key visits the edit boxes in their
// tab order and wraps around; the focus comes back to the field that had it when the window is
// activated again, and starts in the first field with its text selected. The edit boxes are
// windows of their own; the labels and the speed buttons are graphic controls the form paints,
// hands the mouse to, shows the hints of and presents to assistive tools as its children.
class Form : public toolkit::TForm, public Accessible {
 public:
  // resolution: of the screen, in pixels per inch.
  Form(const toolkit::FormDescription& description, int resolution);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  toolkit::TEdit& Edit(std::string_view name) override;
  toolkit::TLabel& Label(std::string_view name) override;
  toolkit::TSpeedButton& SpeedButton(std::string_view name) override;

  // Any control by its name; throws std::out_of_range for a name the form does not have.
  toolkit::TControl& Named(std::string_view name) const;

  HWND Handle() const { return handle_; }
  // How far the window is scrolled over its controls.
  POINT Scrolled() const { return scrolled_; }
  const FormFont& Font() const { return font_; }
  Hints& HintWindow() { return *hints_; }

  // The window is created hidden; this shows it normally and activates it.
  void Show();
  // Runs once the window has been destroyed, by the user closing it or otherwise.
  void SetOnDestroyed(std::function<void()> onDestroyed) { onDestroyed_ = std::move(onDestroyed); }

  // Where a described control goes in the unscrolled client area, at the screen's resolution.
  RECT Bounds(const toolkit::ControlDescription& description) const;
  // The tab key in a field: enters the next one in the tab order, or the previous one.
  void TabFrom(const win32::Edit& field, bool backwards);
  // The down states of the speed buttons, by their numbers there.
  toolkit::ButtonGroups& Groups() { return groups_; }
  // A click on the speed button of the number: the buttons whose down state it changes show it.
  void ClickGroup(std::size_t button);

  // A graphic control's identifier among the children of the form's accessible object.
  LONG ChildId(const GraphicControl& part) const;
  // A graphic control has changed its size; its hint covers it still.
  void Moved(const GraphicControl& part);
  void HintChanged(const GraphicControl& part, const std::wstring& hint);

  LONG PartCount() const override { return static_cast<LONG>(parts_.size()); }
  Accessible* Part(LONG index) override { return parts_[index]; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
  void Build(const toolkit::FormDescription& description);
  template <typename Kind>
  Kind& NamedOfKind(std::string_view name) const;
  std::size_t IndexOf(const GraphicControl& part) const;
  // The graphic control at a point of the client area, the last made on top; nullptr for none.
  GraphicControl* PartAt(POINT at) const;
  void Paint(HDC dc, const RECT& area) const;
  // A left press, or the second press of a double click.
  void Press(POINT at, bool again);
  void UpdateScrollBars();
  void Scroll(int bar, WORD request);
  // Moves the controls to where the scroll bars' positions put them.
  void FollowScrollBars();

  FormFont font_;
  HWND handle_ = nullptr;
  std::unique_ptr<Hints> hints_;
  // The speed buttons' down states, which outlive the buttons.
  toolkit::ButtonGroups groups_;
  std::vector<std::unique_ptr<toolkit::TControl>> controls_;
  std::map<std::string, toolkit::TControl*, std::less<>> named_;
  std::vector<GraphicControl*> parts_;
  // The first graphic control's identifier among the accessible object's children.
  LONG firstPartId_ = 1;
  // The graphic control that holds the mouse between a press and its release.
  GraphicControl* captured_ = nullptr;
  std::vector<win32::Edit*> tabOrder_;
  // The speed buttons by their numbers in groups_.
  std::vector<win32::SpeedButton*> speedButtons_;
  // The extent of the controls, and how far the window is scrolled over them.
  SIZE extent_{};
  POINT scrolled_{};
  // The field that has, or last had, the keyboard focus.
  HWND focused_ = nullptr;
  std::function<void()> onDestroyed_;
};

}  // namespace win32
