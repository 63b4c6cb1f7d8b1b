/*
 * Keeps each hint's rectangle and text in a map and mirrors them into a tooltip control that is
 * created late. Until the tooltip exists, Set and Move change only the map; Handle then replays
 * the map into the new control. From that point both are updated together, so the map stays the
 * full record.
 */
#include "toolkit/win32/Hints.h"

#include <commctrl.h>

#include "toolkit/HintTimings.h"
#include "toolkit/win32/Libraries.h"

namespace win32 {

Hints::~Hints() {
  if (tooltip_ != nullptr) {
    DestroyWindow(tooltip_);
  }
}

HWND Hints::Handle() {
  // A failed start of the common controls leaves tooltip_ null, and the hints simply stay in the
  // map.
  if (tooltip_ == nullptr && libraries::StartCommonControls()) {
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form_,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, toolkit::HintPause);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, toolkit::HintHidePause);
    for (const auto& [id, hint] : hints_) {
      Send(TTM_ADDTOOLW, id, hint);
    }
  }
  return tooltip_;
}

void Hints::Send(UINT message, UINT_PTR id, const Hint& hint) {
  TOOLINFOW tool{};
  // The size every version of the common controls knows, with or without visual styles.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  // The tooltip watches the form's own mouse messages.
  tool.uFlags = TTF_SUBCLASS;
  // The window and the id together identify the tool, so later messages for the same id reach the
  // same hint.
  tool.hwnd = form_;
  tool.uId = id;
  tool.rect = hint.place;
  tool.lpszText = const_cast<wchar_t*>(hint.text.c_str());
  SendMessageW(tooltip_, message, 0, reinterpret_cast<LPARAM>(&tool));
}

void Hints::Set(UINT_PTR id, const RECT& place, const std::wstring& text) {
  // Read before the map changes below, as it decides between adding a tool and updating its text.
  const bool had = hints_.contains(id);
  const Hint hint{place, text};
  if (tooltip_ != nullptr) {
    if (text.empty()) {
      Send(TTM_DELTOOLW, id, hint);
    } else {
      Send(had ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, id, hint);
    }
  }
  if (text.empty()) {
    hints_.erase(id);
  } else {
    hints_[id] = hint;
  }
}

void Hints::Move(UINT_PTR id, const RECT& place) {
  const auto found = hints_.find(id);
  if (found == hints_.end()) {
    return;
  }
  found->second.place = place;
  if (tooltip_ != nullptr) {
    Send(TTM_NEWTOOLRECTW, id, found->second);
  }
}

void Hints::Pointed(UINT message, WPARAM wParam, LPARAM lParam) {
  if (tooltip_ != nullptr) {
    return;
  }
  // LOWORD and HIWORD are unsigned; the casts keep negative coordinates, so 0xFFFF becomes -1 and
  // not 65535.
  const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  for (const auto& [id, hint] : hints_) {
    // Handle() runs only after a rectangle matches, so movement elsewhere creates nothing.
    if (PtInRect(&hint.place, at) && Handle() != nullptr) {
      // The message the tooltip came too late to watch.
      MSG pointed{form_, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
      SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&pointed));
      return;
    }
  }
}

void Hints::Hide() {
  if (tooltip_ != nullptr) {
    SendMessageW(tooltip_, TTM_POP, 0, 0);
  }
}

}  // namespace win32
