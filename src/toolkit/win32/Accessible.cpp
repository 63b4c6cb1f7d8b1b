/*
 * Answers the questions of assistive tools about a control by wrapping the system's standard
 * object for its window. AnswerGetObject builds one Object on the first request for the client
 * area and hands out the same one afterwards. Child numbers run from 0 for the window itself
 * through its child windows to its parts, and PartOf turns a number back into a part. Where
 * neither a part nor the control has an answer, the standard object is asked. A tool may keep the
 * object longer than the control lives, so Disconnect cuts its links to both.
 */
#include "toolkit/win32/Accessible.h"

#include "toolkit/win32/Libraries.h"

namespace win32 {

namespace {

// A message of the program's own to its controls' windows; the system's classes use none from
// WM_APP on.
constexpr UINT DefaultActionMessage = WM_APP + 1;

// oleacc.dll and the BSTR calls of oleaut32.dll (which oleacc loads anyway), loaded on the first
// request of an assistive tool.
struct Oleacc {
  // The pointer types are taken from the headers' declarations, so the calls keep the right
  // signature and calling convention though the functions are found at run time.
  decltype(&CreateStdAccessibleObject) createStandard;
  decltype(&LresultFromObject) lresultFromObject;
  decltype(&SysAllocString) allocString;

  static const Oleacc* Load() {
    // The objects handed to the tools are marshalled through COM.
    libraries::StartCom();
    // The lookups run once, so a function that was not found stays null and every later call
    // returns nullptr as well.
    static const Oleacc oleacc{
        libraries::Find<decltype(&CreateStdAccessibleObject)>(L"oleacc.dll",
                                                              "CreateStdAccessibleObject"),
        libraries::Find<decltype(&LresultFromObject)>(L"oleacc.dll", "LresultFromObject"),
        libraries::Find<decltype(&SysAllocString)>(L"oleaut32.dll", "SysAllocString")};
    return oleacc.createStandard != nullptr && oleacc.lresultFromObject != nullptr &&
                   oleacc.allocString != nullptr
               ? &oleacc
               : nullptr;
  }
};

// IAccessible's identifier as its header declares it: the IID_IAccessible of MinGW-w64's import
// library is another interface's.
const IID& AccessibleInterface() { return __uuidof(IAccessible); }

// CHILDID_SELF is 0, which is why the numbers of children start at 1.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

}  // namespace

// The control's accessible object: what the control knows, over the system's standard object of
// its window for everything else (location, navigation, hit testing, value, focus).
class Accessible::Object final : public IAccessible {
 public:
  // Takes over the caller's reference to the standard object without an AddRef of its own;
  // Disconnect gives it back.
  Object(Accessible& control, IAccessible* standard, const Oleacc& oleacc)
      : control_(&control), standard_(standard), oleacc_(oleacc) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Runs when the control lets go and again on the last Release. Both pointers are null after the
  // first run, so the second does nothing.
  void Disconnect() {
    control_ = nullptr;
    if (standard_ != nullptr) {
      standard_->Release();
      standard_ = nullptr;
    }
  }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) {
      return E_POINTER;
    }
    // One pointer serves all three interfaces, as IAccessible derives from IDispatch and that from
    // IUnknown.
    if (IsEqualIID(id, __uuidof(IUnknown)) || IsEqualIID(id, __uuidof(IDispatch)) ||
        IsEqualIID(id, AccessibleInterface())) {
      *object = static_cast<IAccessible*>(this);
      // The caller gets a reference of its own and must release it.
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The decision rests on the value the decrement returned, since reading references_ again
    // could see another thread's change.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
      Disconnect();
      delete this;
    }
    return left;
  }

  // IDispatch: the standard object's.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_ ? standard_->GetTypeInfoCount(count) : Gone();
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_ ? standard_->GetTypeInfo(index, locale, info) : Gone();
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_ ? standard_->GetIDsOfNames(id, names, count, locale, ids) : Gone();
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument) override {
    return standard_ ? standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                                         argument)
                     : Gone();
  }

  // IAccessible: the control's own answers about itself, and the parts' about themselves.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // The order matters here and in the methods below: first a part, then the control itself if
    // its text is not empty, then the standard object. A part's name is returned even when empty.
    if (Accessible* part = PartOf(child)) {
      return String(part->AccessibleName(), name);
    }
    if (control_ != nullptr && IsSelf(child) && !control_->AccessibleName().empty()) {
      return String(control_->AccessibleName(), name);
    }
    return standard_ ? standard_->get_accName(child, name) : Gone();
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (Accessible* part = PartOf(child)) {
      return String(part->AccessibleDescription(), description);
    }
    if (control_ != nullptr && IsSelf(child) && !control_->AccessibleDescription().empty()) {
      return String(control_->AccessibleDescription(), description);
    }
    return standard_ ? standard_->get_accDescription(child, description) : Gone();
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    const Accessible* part = PartOf(child);
    const Accessible* answering = part != nullptr ? part : IsSelf(child) ? control_ : nullptr;
    // A role of 0 means that there is no answer of its own, so the standard object is asked.
    if (answering != nullptr && answering->AccessibleRole() != 0) {
      return Number(answering->AccessibleRole(), role);
    }
    return standard_ ? standard_->get_accRole(child, role) : Gone();
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    // A part has no window for the system to describe, so its own flags are the whole state.
    if (const Accessible* part = PartOf(child)) {
      return Number(part->AccessibleState(), state);
    }
    if (standard_ == nullptr) {
      return Gone();
    }
    const HRESULT result = standard_->get_accState(child, state);
    if (SUCCEEDED(result) && control_ != nullptr && IsSelf(child) && state->vt == VT_I4) {
      // Flags are only added, never cleared: a system state of 0x4 with the control's 0x8 becomes
      // 0xC.
      state->lVal |= control_->AccessibleState();
    }
    return result;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (const Accessible* part = PartOf(child)) {
      if (part->DefaultAction().empty()) {
        *action = nullptr;
        // A null string with S_FALSE is how MSAA says that there is no default action.
        return S_FALSE;
      }
      return String(part->DefaultAction(), action);
    }
    if (control_ != nullptr && IsSelf(child) && !control_->DefaultAction().empty()) {
      return String(control_->DefaultAction(), action);
    }
    return standard_ ? standard_->get_accDefaultAction(child, action) : Gone();
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (const Accessible* part = PartOf(child)) {
      if (part->DefaultAction().empty()) {
        return DISP_E_MEMBERNOTFOUND;
      }
      // With two child windows, child 3 is the part at index 0 and 3 - 2 = 1 is posted. The number
      // stays one above the index because 0 stands for the window itself.
      return Post(static_cast<WPARAM>(child.lVal - Windows()));
    }
    if (control_ != nullptr && IsSelf(child) && !control_->DefaultAction().empty()) {
      return Post(0);
    }
    return standard_ ? standard_->accDoDefaultAction(child) : Gone();
  }

  // IAccessible: the system's answers.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_ ? standard_->get_accParent(parent) : Gone();
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (standard_ == nullptr) {
      return Gone();
    }
    // The standard object counts the child windows alone. With two of them and three parts the
    // answer is 5, and the parts are children 3 to 5.
    const HRESULT result = standard_->get_accChildCount(count);
    if (SUCCEEDED(result) && control_ != nullptr) {
      *count += control_->PartCount();
    }
    return result;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (PartOf(child) != nullptr) {
      // A part is a simple element of the window's object, with no object of its own.
      *object = nullptr;
      return S_FALSE;
    }
    return standard_ ? standard_->get_accChild(child, object) : Gone();
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_ ? standard_->get_accValue(child, value) : Gone();
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_ ? standard_->get_accHelp(child, help) : Gone();
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_ ? standard_->get_accHelpTopic(file, child, topic) : Gone();
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_ ? standard_->get_accKeyboardShortcut(child, shortcut) : Gone();
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return standard_ ? standard_->get_accFocus(child) : Gone();
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return standard_ ? standard_->get_accSelection(children) : Gone();
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return standard_ ? standard_->accSelect(flags, child) : Gone();
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    if (const Accessible* part = PartOf(child)) {
      // MSAA wants a width and a height, not the far edges: a left of 10 and a right of 35 give a
      // width of 25.
      const RECT place = part->ScreenPlace();
      *left = place.left;
      *top = place.top;
      *width = place.right - place.left;
      *height = place.bottom - place.top;
      return S_OK;
    }
    return standard_ ? standard_->accLocation(left, top, width, height, child) : Gone();
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_ ? standard_->accNavigate(direction, start, end) : Gone();
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
    // Without a control or parts the count is 0, so the loop is passed over and control_ is not
    // touched.
    const LONG parts = control_ != nullptr ? control_->PartCount() : 0;
    const POINT at{left, top};
    // The last made is on top.
    for (LONG index = parts - 1; index >= 0; --index) {
      const RECT place = control_->Part(index)->ScreenPlace();
      // PtInRect leaves out the right and bottom edges, so a point on the border between two
      // adjoining parts belongs to just one of them.
      if (PtInRect(&place, at)) {
        // The reverse of PartOf: with two child windows, the part at index 0 is child 3.
        return Number(Windows() + index + 1, child);
      }
    }
    return standard_ ? standard_->accHitTest(left, top, child) : Gone();
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_ ? standard_->put_accName(child, name) : Gone();
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_ ? standard_->put_accValue(child, value) : Gone();
  }

 private:
  // Private, so that the object ends through Release and not while a tool still holds a reference.
  ~Object() = default;

  // The answer once Disconnect has run, for a tool that still holds the object.
  static HRESULT Gone() { return RPC_E_DISCONNECTED; }

  static HRESULT Number(LONG number, VARIANT* out) {
    if (out == nullptr) {
      return E_POINTER;
    }
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
  }

  // The number of the window's child windows, the children before its parts.
  LONG Windows() const {
    // Asks the standard object and not this one, whose count includes the parts. It is asked anew
    // each time because child windows can come and go; a failure counts as none.
    LONG count = 0;
    return standard_ != nullptr && SUCCEEDED(standard_->get_accChildCount(&count)) ? count : 0;
  }

  // The part a child identifier names, or nullptr for the window itself or a child window.
  Accessible* PartOf(const VARIANT& child) const {
    if (control_ == nullptr || child.vt != VT_I4 || child.lVal <= CHILDID_SELF) {
      return nullptr;
    }
    // With two child windows, child 2 gives -1 and is no part, while child 4 gives index 1.
    // Numbers past the last part give nullptr too.
    const LONG index = child.lVal - Windows() - 1;
    return index >= 0 && index < control_->PartCount() ? control_->Part(index) : nullptr;
  }

  // S_OK means only that the message was queued, not that the action has been done.
  HRESULT Post(WPARAM part) const {
    return control_ != nullptr && control_->window_ != nullptr &&
                   PostMessageW(control_->window_, DefaultActionMessage, part, 0)
               ? S_OK
               : E_FAIL;
  }

  // The new string belongs to the caller, who frees it. The copy ends at the first null character
  // in the text.
  HRESULT String(const std::wstring& text, BSTR* out) const {
    if (out == nullptr) {
      return E_POINTER;
    }
    *out = oleacc_.allocString(text.c_str());
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
  }

  // The first reference is the one that the control keeps in object_ and releases in
  // Accessible::Disconnect.
  LONG references_ = 1;
  // Not owned: the control clears it through Disconnect before it goes.
  Accessible* control_;
  IAccessible* standard_;
  // Refers to the static in Oleacc::Load, so it stays valid however long a tool keeps the object.
  const Oleacc& oleacc_;
};

// Tools may still hold the object, so its pointer to this control must be cleared before the
// memory goes.
Accessible::~Accessible() { Disconnect(); }

void Accessible::SetAccessibleText(HWND window, LONG child, std::wstring name,
                                   std::wstring description) {
  // Tools hear of a window's changes once it shows; until then they learn its texts when they
  // first ask, and the start is spared the system calls.
  const bool shown = IsWindowVisible(window) != FALSE;
  // Compared before the moves below replace the old texts.
  const bool nameChanged = shown && name != name_;
  const bool descriptionChanged = shown && description != description_;
  name_ = std::move(name);
  description_ = std::move(description);
  // The events go out after the new texts are stored, so a tool that asks in reply hears the new
  // ones.
  if (nameChanged) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, child);
  }
  if (descriptionChanged) {
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, child);
  }
}

void Accessible::StateChanged(HWND window, LONG child) {
  if (IsWindowVisible(window)) {
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window, OBJID_CLIENT, child);
  }
}

LRESULT Accessible::AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam) {
  const Oleacc* oleacc = nullptr;
  // Only the low 32 bits are compared: OBJID_CLIENT is negative, and in a 64-bit lParam it may
  // arrive with or without its sign extended.
  if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
    oleacc = Oleacc::Load();
  }
  // Reached for other objects of the window and also when the libraries could not be loaded;
  // either way the system answers.
  if (oleacc == nullptr) {
    return DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
  }
  if (object_ == nullptr) {
    IAccessible* standard = nullptr;
    if (FAILED(oleacc->createStandard(window, OBJID_CLIENT, AccessibleInterface(),
                                      reinterpret_cast<void**>(&standard)))) {
      // No object was made and object_ stays null, so the next request tries again.
      return 0;
    }
    object_ = new Object(*this, standard, *oleacc);
    window_ = window;
  }
  // The call takes its own reference for the tool, so the one in object_ remains the control's.
  return oleacc->lresultFromObject(AccessibleInterface(), wParam, object_);
}

bool Accessible::IsDefaultActionMessage(UINT message) { return message == DefaultActionMessage; }

void Accessible::Disconnect() {
  if (object_ != nullptr) {
    // Must come before the Release: if a tool holds another reference, the object lives on and
    // would otherwise still point to this control.
    object_->Disconnect();
    object_->Release();
    object_ = nullptr;
  }
  window_ = nullptr;
}

}  // namespace win32
