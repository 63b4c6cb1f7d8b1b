// The application's services: the central error report and the request to open an address.
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/float_fault.h"
#include "form_fixture.h"
#include "support/win32/message_box_watch.h"
#include "support/win32/recording_browser.h"
#include "support/win32/wait_for.h"

namespace {

using ApplicationTest = FormFixture;

struct Fault {
  const char* name;
  calc::FaultKind kind;
  const wchar_t* shown;
};

// The parameter comes from WithParamInterface because the form fixture already is a test class,
// and TestWithParam would add a second ::testing::Test base.
class FaultReportTest : public ApplicationTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(FaultReportTest, ShowsTheMessageAndAPeriodInAStopBoxOverTheDisabledWindow) {
  // A modal message box keeps ProcessMessages from returning until it is closed, so the watch has
  // to exist before messages are processed.
  MessageBoxWatch watch;
  // The report is put off, not shown from within this call: there is still no box on return, and
  // one after ProcessMessages has run.
  application.HandleException(calc::FloatFault(GetParam().kind));
  EXPECT_TRUE(watch.boxes.empty()) << "shown only once the event has been processed";
  win32::Application::ProcessMessages();
  ASSERT_EQ(watch.boxes.size(), 1u);
  const MessageBoxWatch::Box& box = watch.boxes.front();
  EXPECT_EQ(box.caption, L"Sightmere");
  EXPECT_EQ(box.text, GetParam().shown);
  EXPECT_EQ(box.buttons, 1);
  EXPECT_TRUE(box.stopIcon);
  // This is the owner's state as recorded while the box was open. The next check reads the window
  // now, after the box has closed, when it must take input again.
  EXPECT_FALSE(box.ownerEnabled);
  EXPECT_TRUE(IsWindowEnabled(Window().Handle()));
  // The activation may return a little later than the box closes, so this waits for it instead of
  // looking once.
  EXPECT_TRUE(WaitFor([this] { return GetActiveWindow() == Window().Handle(); }));
}

const Fault Faults[] = {
    {"InvalidOperation", calc::FaultKind::InvalidOperation,
     L"Op\u00e9ration en virgule flottante incorrecte."},
    {"Overflow", calc::FaultKind::Overflow, L"D\u00e9bordement en virgule flottante."},
};

INSTANTIATE_TEST_SUITE_P(Faults, FaultReportTest, ::testing::ValuesIn(Faults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplicationTest, EachFaultShowsItsOwnBoxInTurn) {
  MessageBoxWatch watch;
  application.HandleException(calc::FloatFault(calc::FaultKind::InvalidOperation));
  // An ordinary exception is reported in the same way as a floating-point fault. Its narrow text
  // has no period, and the box shows it as wide text with one added. Both reports are made before
  // messages are processed, so neither may replace the other.
  application.HandleException(std::runtime_error("Débordement en virgule flottante"));
  win32::Application::ProcessMessages();
  ASSERT_EQ(watch.boxes.size(), 2u);
  EXPECT_EQ(watch.boxes[0].text, L"Op\u00e9ration en virgule flottante incorrecte.");
  EXPECT_EQ(watch.boxes[1].text, L"D\u00e9bordement en virgule flottante.");
}

struct Address {
  const char* name;
  const char* given;
  const wchar_t* opened;
};

class OpenAddressTest : public ApplicationTest, public ::testing::WithParamInterface<Address> {};

TEST_P(OpenAddressTest, HandsTheShellTheWholeUrlAsItIs) {
  std::vector<std::pair<HWND, std::wstring>> opened;
  // Takes the place of the system shell, so no browser starts and the owner window and the address
  // can be compared.
  application.SetShell(
      [&opened](HWND owner, const std::wstring& url) { opened.emplace_back(owner, url); });
  application.OpenAddress(GetParam().given);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, Window().Handle());
  EXPECT_EQ(opened[0].second, GetParam().opened);
}

// The narrow address reaches the shell as wide text and is otherwise unchanged: no slash is added
// to a bare host, and the accented letter isn't percent-encoded.
const Address Addresses[] = {
    {"Http", "http://sightmere.example", L"http://sightmere.example"},
    {"WithPath", "http://sightmere.example/fr", L"http://sightmere.example/fr"},
    {"Https", "https://sightmere.example", L"https://sightmere.example"},
    {"NonAscii", "http://sightmere.example/observ\u00e9", L"http://sightmere.example/observ\u00e9"},
};

INSTANTIATE_TEST_SUITE_P(Shell, OpenAddressTest, ::testing::ValuesIn(Addresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplicationTest, TheSystemShellIsAskedToOpenTheAddressWithoutShowingAWindow) {
  // Has to exist before the address is opened, because what was started is read back from it
  // afterwards.
  const RecordingBrowser browser;
  application.OpenAddress("http://sightmere.example");
  const std::string record = browser.Record();
  // Stops here when nothing was recorded, as the two searches below would only repeat the same
  // failure.
  ASSERT_FALSE(record.empty()) << "the shell started no browser";
  // The address with its scheme, and the hidden show command.
  EXPECT_NE(record.find("http://sightmere.example"), std::string::npos) << record;
  EXPECT_NE(record.find("show 0"), std::string::npos) << record;
}

}  // namespace
