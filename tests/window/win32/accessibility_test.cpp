// The built program as a screen reader hears it: from a process of its own, through MSAA, the
// accessible object each edit box's window answers WM_GETOBJECT with, and the children of the
// window's own object that the controls it draws itself are.
#include <gtest/gtest.h>
#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/win32/recording_browser.h"
#include "support/win32/running_program.h"
#include "support/win32/wait_for.h"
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

// A control as a tool addresses it: a window's accessible object and one of its children, or
// CHILDID_SELF for the window's own control.
struct Target {
  HWND window;
  LONG child;

  bool operator==(const Target&) const = default;
};

VARIANT Child(LONG id) {
  VARIANT child{};
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// The accessible object of a control's window, as AccessibleObjectFromWindow hands it to a tool,
// read for one of its children.
class Reader {
 public:
  explicit Reader(const Target& target) : child_(target.child) {
    // The identifier as the header declares it: the IID_IAccessible of MinGW-w64's import
    // library is another interface's.
    AccessibleObjectFromWindow(target.window, OBJID_CLIENT, __uuidof(IAccessible),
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
    const VARIANT self = Child(child_);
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

  HRESULT DoDefaultAction() const { return object_->accDoDefaultAction(Child(child_)); }

  // Where the control is on the screen.
  RECT Location() const {
    LONG left = 0, top = 0, width = 0, height = 0;
    object_->accLocation(&left, &top, &width, &height, Child(child_));
    return {left, top, left + width, top + height};
  }

  // The child at a point of the screen; CHILDID_SELF for the object's own control.
  LONG HitTest(POINT at) const {
    VARIANT hit{};
    if (FAILED(object_->accHitTest(at.x, at.y, &hit))) return -1;
    if (hit.vt == VT_DISPATCH) hit.pdispVal->Release();
    return hit.vt == VT_I4 ? hit.lVal : -1;
  }

  // The object's children that are simple elements, with no object of their own.
  std::vector<LONG> SimpleChildren() const {
    LONG count = 0;
    object_->get_accChildCount(&count);
    std::vector<VARIANT> children(count);
    LONG obtained = 0;
    AccessibleChildren(object_, 0, count, children.data(), &obtained);
    std::vector<LONG> simple;
    for (LONG i = 0; i < obtained; ++i) {
      if (children[i].vt == VT_I4) simple.push_back(children[i].lVal);
      VariantClear(&children[i]);
    }
    return simple;
  }

 private:
  IAccessible* object_ = nullptr;
  LONG child_;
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

  // Runs this thread's messages, where the events arrive, until each control has raised the
  // event; whether they all had within 10 s.
  bool WaitFor(DWORD event, const std::vector<Target>& controls) {
    const auto all = [&] {
      for (const Target& control : controls) {
        if (std::find(heard_.begin(), heard_.end(), std::pair(event, control)) == heard_.end()) {
          return false;
        }
      }
      return true;
    };
    return ::WaitFor(all, 10000);
  }

 private:
  static void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                             DWORD, DWORD) {
    if (listening_ != nullptr && object == OBJID_CLIENT) {
      listening_->heard_.emplace_back(event, Target{window, child});
    }
  }

  static inline EventListener* listening_ = nullptr;
  HWINEVENTHOOK hook_;
  std::vector<std::pair<DWORD, Target>> heard_;
};

class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ASSERT_NE(program.Window(), nullptr) << "the program showed no window";
    controls = Controls(program.Window());
  }
  void TearDown() override { CoUninitialize(); }

  // The controls by name: the window's child windows and then the simple children of its own
  // object, each in the order the form creates them, each kind told by the role it is heard with.
  static std::map<std::string, Target> Controls(HWND window) {
    std::vector<Target> children;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM list) {
          reinterpret_cast<std::vector<Target>*>(list)->push_back({child, CHILDID_SELF});
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    for (LONG child : Reader({window, CHILDID_SELF}).SimpleChildren()) {
      children.push_back({window, child});
    }
    std::map<toolkit::ControlKind, std::vector<std::string>> namesByKind;
    for (const toolkit::ControlDescription& control : VisibiliteForm({}).controls) {
      namesByKind[control.kind].push_back(control.name);
    }
    std::map<toolkit::ControlKind, std::size_t> seen;
    std::map<std::string, Target> controls;
    for (const Target& child : children) {
      const Reader reader(child);
      if (!reader.Found() || reader.Hear().role == 0) continue;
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
    EXPECT_TRUE(WaitFor([&] { return Pressed(flag); }, 10000)) << flag;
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
  std::map<std::string, Target> controls;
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
  std::vector<Target> fields;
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

// At 96 pixels per inch the window's client area is the design's, pixel for pixel.
TEST_F(AccessibilityTest, TheControlsTheWindowDrawsAreWhereItShowsThem) {
  const Reader window({program.Window(), CHILDID_SELF});
  for (const toolkit::ControlDescription& control : VisibiliteForm({}).controls) {
    if (control.kind == toolkit::ControlKind::Edit) continue;
    const auto found = controls.find(control.name);
    ASSERT_NE(found, controls.end()) << control.name;
    const RECT place = Reader(found->second).Location();
    POINT corner{place.left, place.top};
    ScreenToClient(program.Window(), &corner);
    EXPECT_EQ(corner.x, control.left) << control.name;
    EXPECT_EQ(corner.y, control.top) << control.name;
    EXPECT_GT(place.right - place.left, 0) << control.name;
    EXPECT_GT(place.bottom - place.top, 0) << control.name;
    const POINT middle{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    EXPECT_EQ(window.HitTest(middle), found->second.child) << control.name;
  }
}

TEST_F(AccessibilityTest, LabelsAreStaticTextNamedByTheirCaptions) {
  for (const char* label : {"LabHaut", "LabDist", "LabPoint", "Label7"}) {
    const Heard heard = Hear(label);
    EXPECT_EQ(heard.role, ROLE_SYSTEM_STATICTEXT) << label;
    EXPECT_FALSE(heard.name.empty()) << label;
  }
}

}  // namespace
