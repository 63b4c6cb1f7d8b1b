// The application's services: the central error report and the request to open an address.
#include <string>
#include <vector>

#include "calc/float_fault.h"
#include "form_fixture.h"
#include "support/named_rows.h"
#include "support/win32/message_box_watch.h"
#include "support/win32/recording_browser.h"
#include "support/win32/wait_for.h"

namespace {

using ApplicationTest = FormFixture;
using support::PrintTo;

// One report to raise and the whole text its box must show, period included; the name only labels
// the test.
struct Fault {
  const char* name;
  calc::FaultKind kind;
  const wchar_t* shown;
};

class FaultReportTest : public ApplicationTest, public ::testing::WithParamInterface<Fault> {};

// HandleException returns before a box is up, and ProcessMessages is what brings it up.
// ownerEnabled is the window's state recorded with the box, while IsWindowEnabled asks again after
// ProcessMessages has returned, so together they show that the window is disabled for the box and
// enabled again after it.
TEST_P(FaultReportTest, ShowsTheMessageAndAPeriodInAStopBoxOverTheDisabledWindow) {
  MessageBoxWatch watch;
  application.HandleException(calc::FloatFault(GetParam().kind));
  EXPECT_TRUE(watch.boxes.empty()) << "shown only once the event has been processed";
  win32::Application::ProcessMessages();
  ASSERT_EQ(watch.boxes.size(), 1u);
  const MessageBoxWatch::Box& box = watch.boxes.front();
  EXPECT_EQ(box.caption, L"Sightmere");
  EXPECT_EQ(box.text, GetParam().shown);
  EXPECT_EQ(box.buttons, 1);
  EXPECT_TRUE(box.stopIcon);
  EXPECT_FALSE(box.ownerEnabled);
  EXPECT_TRUE(IsWindowEnabled(Window().Handle()));
  // Becoming active again is waited for rather than read once, since it need not have happened by
  // the time the messages are processed.
  EXPECT_TRUE(WaitFor([this] { return GetActiveWindow() == Window().Handle(); }));
}

const Fault Faults[] = {
    {"InvalidOperation", calc::FaultKind::InvalidOperation,
     L"Op\u00e9ration en virgule flottante incorrecte."},
    {"Overflow", calc::FaultKind::Overflow, L"D\u00e9bordement en virgule flottante."},
};

// The row's name becomes the end of the test's name, so it must be unique here and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Faults, FaultReportTest, ::testing::ValuesIn(Faults),
                         [](const auto& info) { return std::string(info.param.name); });

// The order of several reports and the URL passed unchanged are the contract suite's.
TEST_F(ApplicationTest, TheMainWindowOwnsTheShellRequest) {
  std::vector<HWND> owners;
  // This function takes the place of the system's shell and keeps the owner it is handed, dropping
  // the address.
  application.SetShell([&owners](HWND owner, const std::wstring&) { owners.push_back(owner); });
  application.OpenAddress("http://sightmere.example");
  ASSERT_EQ(owners.size(), 1u);
  EXPECT_EQ(owners[0], Window().Handle());
}

TEST_F(ApplicationTest, TheSystemShellIsAskedToOpenTheAddressWithoutShowingAWindow) {
  // The recorder has to exist before the address is opened, or the start of the browser would not
  // be recorded.
  const RecordingBrowser browser;
  application.OpenAddress("http://sightmere.example");
  const std::string record = browser.Record();
  ASSERT_FALSE(record.empty()) << "the shell started no browser";
  // The address as given, and the hidden show command.
  EXPECT_NE(record.find("http://sightmere.example"), std::string::npos) << record;
  EXPECT_NE(record.find("show 0"), std::string::npos) << record;
}

}  // namespace
