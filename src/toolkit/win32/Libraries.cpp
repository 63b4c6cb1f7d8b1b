/*
 * Finds COM and common controls functions at run time and remembers whether each was started.
 * StartCom and EndCom share one flag and belong on the same thread, because COM counts its
 * initialisation per thread.
 */
#include "toolkit/win32/Libraries.h"

#include <commctrl.h>
#include <objbase.h>

namespace win32::libraries {

namespace {
bool comStarted = false;
}  // namespace

void StartCom() {
  if (comStarted) {
    return;
  }
  static const auto initialize = Find<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
  comStarted = initialize != nullptr &&
               SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
}

void EndCom() {
  if (!comStarted) {
    // Without a successful StartCom there is no initialisation to balance.
    return;
  }
  static const auto uninitialize = Find<decltype(&CoUninitialize)>(L"ole32.dll", "CoUninitialize");
  uninitialize();
  comStarted = false;
}

bool StartCommonControls() {
  // Runs once; a failure is remembered too and not retried.
  static const bool started = [] {
    const auto initialize =
        Find<decltype(&InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    return initialize != nullptr && initialize(&controls) != FALSE;
  }();
  return started;
}

}  // namespace win32::libraries
