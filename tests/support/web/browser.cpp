#include "support/web/browser.h"

#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <cstddef>

#include "toolkit/web/Dom.h"
#include "toolkit/web/Markup.h"

using EmVal = emscripten::EM_VAL;

// The page's side is JavaScript, as it is written there.
// clang-format off

// Asks run_in_browser.py for an input and waits for its answer, kept for TakeAnswer: an empty one
// once done, a reading, or "!" and what went wrong.
EM_ASYNC_JS(int, AskForInput, (EmVal request), {
  const body = JSON.stringify(Emval.toValue(request));
  const response = await fetch("/act", {method: "POST", body: body});
  Module.answer = await response.text();
  return lengthBytesUTF8(Module.answer);
});

EM_JS(void, TakeAnswer, (char* buffer, int capacity), {
  stringToUTF8(Module.answer, buffer, capacity);
});

// A page in the back paints no frame.
EM_ASYNC_JS(void, WaitForNextFrame, (), {
  await new Promise((resolve) => {
    if (document.hidden) {
      setTimeout(resolve, 0);
    } else {
      requestAnimationFrame(() => setTimeout(resolve, 0));
    }
  });
});

EM_ASYNC_JS(int, WriteClipboard, (const char* text), {
  try {
    await navigator.clipboard.writeText(UTF8ToString(text));
    return 1;
  } catch (error) {
    return 0;
  }
});

// The page sends the outcome and the output to run_in_browser.py.
EM_JS(void, ReportOutcome, (int status), {
  reportOutcome(status);
});
// clang-format on

namespace browser {

namespace {

class OutcomeReporter : public ::testing::EmptyTestEventListener {
  void OnTestProgramEnd(const ::testing::UnitTest& suite) override {
    ReportOutcome(suite.Passed() ? 0 : 1);
  }
};

}  // namespace

val Request(const char* action) {
  val request = val::object();
  request.set("action", val(action));
  return request;
}

std::string Ask(const val& request) {
  const int length = AskForInput(request.as_handle());
  std::string answer(static_cast<std::size_t>(length), '\0');
  TakeAnswer(answer.data(), length + 1);
  if (!answer.empty() && answer.front() == '!') {
    ADD_FAILURE() << "the browser could not perform "
                  << val::global("JSON").call<std::string>("stringify", request) << ": "
                  << answer.substr(1);
    return {};
  }
  return answer;
}

void Click(const std::string& selector) {
  val request = Request("press");
  request.set("target", val(selector));
  request.set("button", val(0));
  Ask(request);
  request.set("action", val("release"));
  request.set("inside", val(true));
  Ask(request);
}

void NextFrame() { WaitForNextFrame(); }

void SetClipboard(std::string_view text) {
  EXPECT_TRUE(WriteClipboard(std::string(text).c_str())) << "the clipboard refused the text";
}

bool ErrorBoxShows() { return web::ById(web::ErrorBoxId)["open"].as<bool>(); }

void CloseErrorBox() { Click("#" + std::string(web::ErrorBoxId) + " .ok"); }

void ReportOutcomeAtTheEnd() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new OutcomeReporter);
}

}  // namespace browser
