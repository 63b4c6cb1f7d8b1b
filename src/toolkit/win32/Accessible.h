#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace win32 {

// What assistive tools learn of a control beyond what the system's own accessible object of its
// window tells: its name and description in the window's language and, for the controls the
// system does not know, their role, state and default action. Read through MSAA: the window
// answers WM_GETOBJECT with an object that wraps the system's standard one. oleacc.dll is loaded
// when a tool first asks.
class Accessible {
 public:
  Accessible() = default;
  Accessible(const Accessible&) = delete;
  Accessible& operator=(const Accessible&) = delete;
  virtual ~Accessible();

  const std::wstring& AccessibleName() const { return name_; }
  const std::wstring& AccessibleDescription() const { return description_; }

  // The role (ROLE_SYSTEM_...), or 0 for the system's.
  virtual LONG AccessibleRole() const { return 0; }
  // STATE_SYSTEM_... flags added to the system's.
  virtual LONG AccessibleState() const { return 0; }
  // The name of the default action, or empty for none.
  virtual std::wstring DefaultAction() const { return {}; }
  // Does what the default action names, as the user's own click does it.
  virtual void DoDefaultAction() {}
  // Where it is on the screen, for a control without a window of its own.
  virtual RECT ScreenPlace() const { return {}; }
  // The window's controls that have no window of their own, heard as its children after its
  // child windows.
  virtual LONG PartCount() const { return 0; }
  virtual Accessible* Part(LONG /*index*/) { return nullptr; }

 protected:
  // The name and description that screen readers announce; they are told of the change, as of
  // the window's child (CHILDID_SELF for the window itself), once the window shows.
  void SetAccessibleText(HWND window, LONG child, std::wstring name, std::wstring description);
  // Tells the tools that the state has changed, once the window shows.
  static void StateChanged(HWND window, LONG child);
  // WM_GETOBJECT: the control's object for OBJID_CLIENT, the system's answer otherwise.
  LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam);
  // The message in which the default action that a tool asked for reaches the window: it is done
  // once the tool's call has returned, from the window's queue, as a click is. Its wParam is 0
  // for the window's own, or one more than the index of the part.
  static bool IsDefaultActionMessage(UINT message);
  // The window is going: the object handed out answers no more.
  void Disconnect();

 private:
  class Object;

  std::wstring name_;
  std::wstring description_;
  HWND window_ = nullptr;
  Object* object_ = nullptr;
};

}  // namespace win32
