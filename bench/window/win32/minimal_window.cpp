// The reference of the Windows start-up benchmark: one window holding one edit box, the least a
// Win32 program shows, linked as Sightmere.exe is.
#include <windows.h>

namespace {

// Closing the window destroys it by default handling; the quit message posted then ends the loop
// in WinMain.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour is passed as its index plus one, so that index 0 is not mistaken for a null
  // brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"MinimalWindow";
  RegisterClassExW(&windowClass);
  HWND window =
      CreateWindowExW(0, windowClass.lpszClassName, L"Minimal", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                      CW_USEDEFAULT, 435, 191, nullptr, nullptr, instance, nullptr);
  CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"0", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 168, 32,
                  65, 21, window, nullptr, instance, nullptr);
  ShowWindow(window, show);
  MSG message;
  // GetMessageW returns 0 for WM_QUIT and -1 on an error; comparing with > 0 stops on both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Turns key presses into the character messages the edit box needs for typed text.
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
