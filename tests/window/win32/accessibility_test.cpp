// The built program as a screen reader hears it: from a process of its own, through MSAA, the
// accessible object each of the window's controls answers WM_GETOBJECT with.
#include <gtest/gtest.h>
#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/win32/recording_browser.h"
#include "support/win32/running_program.h"
#include "toolkit/win32/Text.h"
#include "window/VisibiliteForm.h"
#include "window/accessibility_cases.h"

namespace {

// What a screen reader hears of one control.
struct Heard {
  LONG role = 0;
  LONG state = 0;
  std::string name;
  std::string description;
  std::string defaultAction;
};

std::string Take(BSTR text) {
  std::string narrow = text != nullptr ? win32::Narrow(text) : std::string();
  SysFreeString(text);
  return narrow;
}

// The accessible object of a control's window, as AccessibleObjectFromWindow hands it to a tool.
class Reader {
 public:
  explicit Reader(HWND window) {
    // The identifier as the header declares it: the IID_IAccessible of MinGW-w64's import
    // library is another interface's.
    AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                               reinterpret_cast<void**>(&object_));
  }
  ~Reader() {
    if (object_ != nullptr) object_->Release();
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  bool Found() const { return object_ != nullptr; }

  Heard Hear() const {
    Heard heard;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT value{};
    if (SUCCEEDED(object_->get_accRole(self, &value)) && value.vt == VT_I4) heard.role = value.lVal;
    if (SUCCEEDED(object_->get_accState(self, &value)) && value.vt == VT_I4) {
      heard.state = value.lVal;
    }
    BSTR text = nullptr;
    if (SUCCEEDED(object_->get_accName(self, &text))) heard.name = Take(text);
    text = nullptr;
    if (SUCCEEDED(object_->get_accDescription(self, &text))) heard.description = Take(text);
    text = nullptr;
    if (SUCCEEDED(object_->get_accDefaultAction(self, &text))) heard.defaultAction = Take(text);
    return heard;
  }

  HRESULT DoDefaultAction() const {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return object_->accDoDefaultAction(self);
  }

 private:
  IAccessible* object_ = nullptr;
};

// The kind of control each role stands for.
toolkit::ControlKind KindOf(LONG role) {
  switch (role) {
    case ROLE_SYSTEM_TEXT:
      return toolkit::ControlKind::Edit;
    case ROLE_SYSTEM_LINK:
      return toolkit::ControlKind::Link;
    case ROLE_SYSTEM_PUSHBUTTON:
    case ROLE_SYSTEM_CHECKBUTTON:
      return toolkit::ControlKind::SpeedButton;
    default:
      return toolkit::ControlKind::Label;
  }
}

// Waits, polling, for what the program does in its own time; whether it came within 10 s.
bool Eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 500; ++tries) {
    if (condition()) return true;
    Sleep(20);
  }
  return condition();
}

// The events the program raises for its controls' client objects, as a screen reader that
// listens for them from its own process hears them.
class EventListener {
 public:
  explicit EventListener(DWORD process)
      : hook_(SetWinEventHook(EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, Heard,
                              process, 0, WINEVENT_OUTOFCONTEXT)) {
    listening_ = this;
  }
  ~EventListener() {
    UnhookWinEvent(hook_);
    listening_ = nullptr;
  }
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;

  // Runs this thread's messages, where the events arrive, until each window has raised the
  // event; whether they all had within 10 s.
  bool WaitFor(DWORD event, const std::vector<HWND>& windows) {
    const ULONGLONG end = GetTickCount64() + 10000;
    const auto all = [&] {
      for (HWND window : windows) {
        if (std::find(heard_.begin(), heard_.end(), std::pair(event, window)) == heard_.end()) {
          return false;
        }
      }
      return true;
    };
    while (!all() && GetTickCount64() < end) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    return all();
  }

 private:
  static void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                             DWORD, DWORD) {
    if (listening_ != nullptr && object == OBJID_CLIENT && child == CHILDID_SELF) {
      listening_->heard_.emplace_back(event, window);
    }
  }

  static inline EventListener* listening_ = nullptr;
  HWINEVENTHOOK hook_;
  std::vector<std::pair<DWORD, HWND>> heard_;
};

class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ASSERT_NE(program.Window(), nullptr) << "the program showed no window";
    controls = Controls(program.Window());
  }
  void TearDown() override { CoUninitialize(); }

  // The controls by name: the window's children in the order the form creates them, each kind
  // told by the role it is heard with.
  static std::map<std::string, HWND> Controls(HWND window) {
    std::vector<HWND> children;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) {
          reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    std::map<toolkit::ControlKind, std::vector<std::string>> namesByKind;
    for (const toolkit::ControlDescription& control : VisibiliteForm({}).controls) {
      namesByKind[control.kind].push_back(control.name);
    }
    std::map<toolkit::ControlKind, std::size_t> seen;
    std::map<std::string, HWND> controls;
    for (HWND child : children) {
      const Reader reader(child);
      if (!reader.Found()) continue;
      const toolkit::ControlKind kind = KindOf(reader.Hear().role);
      const std::vector<std::string>& names = namesByKind[kind];
      if (seen[kind] < names.size()) controls[names[seen[kind]++]] = child;
    }
    return controls;
  }

  Heard Hear(const char* control) const {
    const auto found = controls.find(control);
    if (found == controls.end()) {
      ADD_FAILURE() << "no control is heard as " << control;
      return {};
    }
    return Reader(found->second).Hear();
  }

  void DoDefaultAction(const char* control) const {
    const auto found = controls.find(control);
    ASSERT_NE(found, controls.end()) << control;
    const Reader reader(found->second);
    ASSERT_FALSE(reader.Hear().defaultAction.empty()) << control;
    EXPECT_EQ(reader.DoDefaultAction(), S_OK) << control;
  }

  bool Pressed(const char* flag) const { return (Hear(flag).state & Down) != 0; }

  // Waits until the flag is the one down, as it is once its default action has been done.
  void ExpectDown(const char* flag, const char* other) const {
    EXPECT_TRUE(Eventually([&] { return Pressed(flag); })) << flag;
    EXPECT_FALSE(Pressed(other)) << other;
  }

  void ExpectAnnounced(bool english) const {
    for (const Announced& control : Names) {
      EXPECT_EQ(Hear(control.control).name, english ? control.english : control.french)
          << control.control;
    }
    for (const Unit& unit : Units) {
      const Heard field = Hear(unit.field);
      EXPECT_EQ(field.role, ROLE_SYSTEM_TEXT) << unit.field;
      EXPECT_NE(field.description.find(english ? unit.english : unit.french), std::string::npos)
          << unit.field << ": " << field.description;
    }
  }

  static constexpr LONG Down = STATE_SYSTEM_PRESSED | STATE_SYSTEM_CHECKED;
  RunningProgram program;
  std::map<std::string, HWND> controls;
};

TEST_F(AccessibilityTest, ScreenReadersHearTheCaptionsOfEitherLanguage) {
  ExpectAnnounced(false);
  ExpectDown("BoutonFr", "BoutonEn");
  DoDefaultAction("BoutonEn");
  ExpectDown("BoutonEn", "BoutonFr");
  ExpectAnnounced(true);
  DoDefaultAction("BoutonFr");
  ExpectDown("BoutonFr", "BoutonEn");
  ExpectAnnounced(false);
}

TEST_F(AccessibilityTest, ScreenReadersAreToldOfTheNamesAndStatesTheSwitchChanges) {
  EventListener listener(program.ProcessId());
  DoDefaultAction("BoutonEn");
  std::vector<HWND> fields;
  for (const Unit& unit : Units) fields.push_back(controls.at(unit.field));
  EXPECT_TRUE(listener.WaitFor(EVENT_OBJECT_NAMECHANGE, fields));
  EXPECT_TRUE(listener.WaitFor(EVENT_OBJECT_STATECHANGE,
                               {controls.at("BoutonFr"), controls.at("BoutonEn")}));
}

TEST_F(AccessibilityTest, TheFlagsAreButtonsWithADescriptionAndADefaultAction) {
  for (const char* flag : {"BoutonFr", "BoutonEn"}) {
    const Heard heard = Hear(flag);
    EXPECT_TRUE(heard.role == ROLE_SYSTEM_PUSHBUTTON || heard.role == ROLE_SYSTEM_CHECKBUTTON)
        << flag;
    EXPECT_FALSE(heard.description.empty()) << flag;
    EXPECT_FALSE(heard.defaultAction.empty()) << flag;
  }
}

TEST_F(AccessibilityTest, TheLinksDefaultActionOpensItsAddress) {
  const Heard link = Hear("LienWeb");
  EXPECT_EQ(link.role, ROLE_SYSTEM_LINK);
  EXPECT_FALSE(link.description.empty());
  const RecordingBrowser browser;
  DoDefaultAction("LienWeb");
  const std::string record = browser.Record();
  ASSERT_FALSE(record.empty()) << "the shell started no browser";
  EXPECT_NE(record.find("http://" + link.name), std::string::npos) << record;
}

TEST_F(AccessibilityTest, LabelsAreStaticTextNamedByTheirCaptions) {
  for (const char* label : {"LabHaut", "LabDist", "LabPoint", "Label7"}) {
    const Heard heard = Hear(label);
    EXPECT_EQ(heard.role, ROLE_SYSTEM_STATICTEXT) << label;
    EXPECT_FALSE(heard.name.empty()) << label;
  }
}

}  // namespace
