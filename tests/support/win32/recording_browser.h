#pragma once

#include <string>

// Makes url_recorder.exe, built beside the test, the handler of http addresses in the build's own
// Wine prefix while it lives, then gives the handler back.
class RecordingBrowser {
 public:
  RecordingBrowser();
  ~RecordingBrowser();
  RecordingBrowser(const RecordingBrowser&) = delete;
  RecordingBrowser& operator=(const RecordingBrowser&) = delete;

  // What the browser was started with, once it has been (waiting up to 10 s); empty if it never
  // was.
  std::string Record() const;

 private:
  static void Set(const std::wstring& command);

  std::wstring record_;
  std::wstring saved_;
};
