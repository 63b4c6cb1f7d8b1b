#pragma once

#include <windows.h>

#include <string>
#include <vector>

// While it lives, closes each message box the thread shows with its OK button, recording what
// the box showed; the boxes are found from a timer, which runs inside their own message loop.
class MessageBoxWatch {
 public:
  struct Box {
    std::wstring caption;
    std::wstring text;
    int buttons = 0;
    bool stopIcon = false;
    // Whether the box's owner could take input while the box was shown.
    bool ownerEnabled = false;
  };

  MessageBoxWatch();
  MessageBoxWatch(const MessageBoxWatch&) = delete;
  MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;
  ~MessageBoxWatch();

  std::vector<Box> boxes;

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  static BOOL CALLBACK CloseIfBox(HWND window, LPARAM watch);

  UINT_PTR timer_;
};
