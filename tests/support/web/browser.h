#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

// What the test suites that run in a page of headless Chromium share: each input is asked of
// run_in_browser.py, which performs it with the browser's own input while the suite waits
// (Asyncify) and the browser runs the page's handlers, and the suite's outcome goes back to it.
namespace browser {

using emscripten::val;

// A request for the input of that action (run_in_browser.py's User.do_<action>), to which the
// caller adds what the action takes.
val Request(const char* action);
// Performs the input; returns what it read. Where the browser could not, the test fails.
std::string Ask(const val& request);
// A left click in the middle of the element of that selector.
void Click(const std::string& selector);

// The browser paints a frame and runs what the input and the frame queued.
void NextFrame();

// The system clipboard holds the text, for a paste.
void SetClipboard(std::string_view text);

// Whether the page's error box shows; a click on its button closes it.
bool ErrorBoxShows();
void CloseErrorBox();

// Sends the suite's outcome to run_in_browser.py when its tests have run: the module's exit is not
// told once main has waited for input.
void ReportOutcomeAtTheEnd();

}  // namespace browser
