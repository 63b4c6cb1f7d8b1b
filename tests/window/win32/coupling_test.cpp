// The coupling of the five fields, typed, pasted and deleted through the native edit controls.
#include "window_fixture.h"

// After the Windows headers it builds on.
#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "toolkit/win32/Text.h"
#include "window/coupling_cases.h"
#include "window/scenario_runner.h"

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

class KeyByKeyTest : public CouplingTest, public ::testing::WithParamInterface<KeyByKey> {};

TEST_P(KeyByKeyTest, EachKeyTypedInAFieldUpdatesItsPartnerAndTheTotal) {
  const KeyByKey& typed = GetParam();
  const std::wstring keys = win32::Widen(typed.keys);
  // The field starts out showing "0". Selecting it makes the first key replace that text, so the
  // field then holds exactly the keys typed so far.
  SelectAll(typed.field);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    Type(typed.field, keys.substr(i, 1));
    // The same index cuts the wide and the narrow string, which works as long as each key is a
    // single byte in UTF-8, as digits and a decimal point are.
    const std::string soFar = std::string(typed.keys).substr(0, i + 1);
    EXPECT_EQ(Text(typed.field), soFar);
    EXPECT_EQ(Text(typed.partner), typed.partnerTexts[i]) << "after " << soFar;
    EXPECT_EQ(Text("Distance3"), typed.totalTexts[i]) << "after " << soFar;
  }
  // No intermediate text along the way may raise an error box either.
  EXPECT_TRUE(Reported().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryField, KeyByKeyTest, ::testing::ValuesIn(KeyByKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ScenarioTest : public CouplingTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(ScenarioTest, EachEditShowsWhatTheCouplingGives) {
  // The scenario's steps are independent of the toolkit, so the runner gets three callbacks: one
  // to perform an edit, one to read the five fields, and one to read the error boxes' texts,
  // narrowed for comparison.
  RunScenario(
      GetParam(), [this](const Step& step) { Apply(step.edit, step.field, step.text); },
      [this] { return FieldTexts(); },
      [this] {
        std::vector<std::string> messages;
        for (const std::wstring& message : Reported()) {
          messages.push_back(win32::Narrow(message));
        }
        return messages;
      });
}

INSTANTIATE_TEST_SUITE_P(Coupling, ScenarioTest, ::testing::ValuesIn(Scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

class RefusedTextTest : public CouplingTest, public ::testing::WithParamInterface<RefusedText> {};

TEST_P(RefusedTextTest, LeavesTheOtherFieldsAsTheyWere) {
  const RefusedText& refused = GetParam();
  // Gives the observer's side and the total values other than zero, so a refused text that reset
  // them would show.
  Type("Altitude1", L"100");
  Texts expected = FieldTexts();
  // The index serves both lists because FieldTexts reads in the order of FieldNames. Only the
  // pasted field may differ from the snapshot.
  expected[refused.field] = refused.text;
  Paste(FieldNames[refused.field], win32::Widen(refused.text));
  EXPECT_EQ(FieldTexts(), expected);
  EXPECT_TRUE(Reported().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryField, RefusedTextTest, ::testing::ValuesIn(RefusedTexts),
                         [](const auto& info) { return std::string(info.param.name); });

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

TEST_F(CouplingTest, UndoAndCutRecomputeLikeTyping) {
  Type("Altitude1", L"100");
  SendMessageW(Handle("Altitude1"), WM_UNDO, 0, 0);
  win32::Application::ProcessMessages();
  ASSERT_NE(Text("Altitude1"), "100");
  // How much one undo takes back is left to the edit control, so the expected distance is computed
  // from whatever text remains instead of being written out here.
  const calc::FieldNumber undone = calc::ReadFieldNumber(Text("Altitude1"));
  ASSERT_TRUE(undone.Accepted());
  EXPECT_EQ(Text("Distance1"), calc::FormatFieldNumber(calc::TangentDistanceKm(undone.value), 1));

  Retype("Distance1", L"100");
  SelectAll("Distance1");
  SendMessageW(Handle("Distance1"), WM_CUT, 0, 0);
  win32::Application::ProcessMessages();
  // Typing 100 solved the height to 785 and the total to 100.0. Cutting empties Distance1 alone:
  // the empty text leaves both computed values standing.
  EXPECT_EQ(FieldTexts(), Texts({"785", "", "0", "0", "100.0"}));
}

}  // namespace
