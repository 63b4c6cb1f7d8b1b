// The Win32 program's own checks of the coupling: which fields a user's edit writes through the
// native edit controls.
#include "window_fixture.h"

// After the Windows headers it builds on.
#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

#include "window/coupling_cases.h"

namespace {

using Texts = std::vector<std::string>;

// Counts the program's writes into the five fields: each is a WM_SETTEXT to the control.
class WriteCounter {
 public:
  // Every field's subclass gets the address of the one map as its reference data, so the counter
  // must not move while it is installed. That is why copying is deleted below.
  explicit WriteCounter(const std::vector<HWND>& fields) : fields_(fields) {
    for (HWND field : fields_) {
      SetWindowSubclass(field, Count, 0, reinterpret_cast<DWORD_PTR>(&writes_));
    }
  }
  // A subclass is identified by its procedure and id together, so both must match the
  // installation. Left in place, it would count into a map that no longer exists once the test's
  // local counter is gone, while the fixture's window lives on.
  ~WriteCounter() {
    for (HWND field : fields_) {
      RemoveWindowSubclass(field, Count, 0);
    }
  }
  WriteCounter(const WriteCounter&) = delete;
  WriteCounter& operator=(const WriteCounter&) = delete;

  // Looks the field up without inserting, since a field that was never written has no entry and
  // counts as 0.
  int Writes(HWND field) const {
    const auto found = writes_.find(field);
    return found == writes_.end() ? 0 : found->second;
  }

 private:
  static LRESULT CALLBACK Count(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR writes) {
    if (message == WM_SETTEXT) {
      ++(*reinterpret_cast<std::map<HWND, int>*>(writes))[window];
    }
    // Counting only observes: WM_SETTEXT goes on to the control like the rest, so the field still
    // takes its text.
    return DefSubclassProc(window, message, wParam, lParam);
  }

  std::vector<HWND> fields_;
  std::map<HWND, int> writes_;
};

class CouplingTest : public WindowTest {
 protected:
  std::vector<HWND> FieldHandles() const {
    std::vector<HWND> handles;
    for (const char* name : FieldNames) {
      handles.push_back(Handle(name));
    }
    return handles;
  }
};

TEST_F(CouplingTest, AUserEditWritesExactlyItsPartnerAndTheTotal) {
  const WriteCounter counter(FieldHandles());
  // No selection is needed here: the window starts with the focus in Altitude1 and its text
  // selected, so 7 replaces the 0. The user's own key is no WM_SETTEXT, hence the expected 0 for
  // that field.
  Type("Altitude1", L"7");
  const int expected[] = {0, 1, 0, 0, 1};
  for (std::size_t i = 0; i < std::size(FieldNames); ++i) {
    EXPECT_EQ(counter.Writes(Handle(FieldNames[i])), expected[i]) << FieldNames[i];
  }
  // The writes' own notifications computed nothing further.
  EXPECT_FALSE(Modified("Distance1"));
  // A write clears an edit control's modified flag, so both computed fields read as unmodified.
  EXPECT_FALSE(Modified("Distance3"));
  EXPECT_EQ(FieldTexts(), Texts({"7", "9.4", "0", "0", "9.4"}));
}

TEST_F(CouplingTest, AComputedTextEqualToTheShownOneIsNotWritten) {
  // Solves Altitude1 to 100 and leaves the flag of Distance1 raised, because the user typed there.
  Retype("Distance1", L"35.7");
  ASSERT_EQ(Text("Altitude1"), "100");
  ASSERT_TRUE(Modified("Distance1"));
  const WriteCounter counter(FieldHandles());

  // A different text with the same value: 100.0 gives 35.7 again, which Distance1 already shows.
  // The flag that stays up confirms the skipped write, as WM_SETTEXT would have cleared it.
  Paste("Altitude1", L"100.0");
  EXPECT_EQ(counter.Writes(Handle("Distance1")), 0);
  EXPECT_TRUE(Modified("Distance1"));
  EXPECT_EQ(LastEditedSide, SideObserver);
}

}  // namespace
