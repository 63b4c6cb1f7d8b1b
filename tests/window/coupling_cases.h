#pragma once

// Tables of field edits and what the window shows after them, and of the captions the flags
// switch, in plain texts so that any window build can run them.

#include <array>
#include <cstdint>
#include <vector>

#include "support/named_rows.h"

// The tables' rows are printed by their names.
using support::PrintTo;

// The five number fields, in the order the tables below count them.
inline const char* const FieldNames[] = {"Altitude1", "Distance1", "Altitude2", "Distance2",
                                         "Distance3"};

// A text typed key by key into an empty field: after each key, its partner field and the total.
struct KeyByKey {
  const char* name;
  const char* field;
  const char* partner;
  const char* keys;
  const char* partnerTexts[4];
  const char* totalTexts[4];
};

inline const KeyByKey KeyByKeyCases[] = {
    {"ObserverHeight",
     "Altitude1",
     "Distance1",
     "100",
     {"3.6", "11.3", "35.7"},
     {"3.6", "11.3", "35.7"}},
    {"ObservedHeight",
     "Altitude2",
     "Distance2",
     "1.7",
     {"3.6", "3.6", "4.7"},
     {"3.6", "3.6", "4.7"}},
    {"ObserverDistance",
     "Distance1",
     "Altitude1",
     "35.7",
     {"1", "96", "96", "100"},
     {"3.0", "35.0", "35.0", "35.7"}},
    {"ObservedNegativeDistance",
     "Distance2",
     "Altitude2",
     "-10",
     {"0", "0", "8"},
     {"0", "-1.0", "-10.0"}},
};

// The messages of the error box.
inline const char InvalidOperationMessage[] = "Opération en virgule flottante incorrecte.";
inline const char OverflowMessage[] = "Débordement en virgule flottante.";

// A user's edit of one field: key by key at the caret, key by key over the whole text, a paste
// over the whole text, or deleting the whole text.
enum class Edit { Type, Retype, Paste, DeleteAll };

// One edit, and what the window shows after it.
struct Step {
  Edit edit;
  const char* field;
  const char* text;
  // The five fields' texts afterwards; not checked when the first is null.
  std::array<const char*, 5> shown{};
  // LastEditedSide afterwards (1 the observer, 2 the observed point); 0 when not checked.
  std::int32_t side = 0;
  // The message of the error box the edit shows, if any; no other box may come.
  const char* fault = nullptr;
};

struct Scenario {
  const char* name;
  std::vector<Step> steps;
};

inline const Scenario Scenarios[] = {
    {"AHeightGivesItsDistanceAndTheTotal",
     {{Edit::Retype, "Altitude1", "100", {"100", "35.7", "0", "0", "35.7"}, 1}}},
    {"ADistanceGivesItsHeightAndTheTotal",
     {{Edit::Retype, "Distance1", "35.7", {"100", "35.7", "0", "0", "35.7"}, 1}}},
    // The distance written for 1.7 m, taken for a user's edit, would write 2 m over the height.
    {"AProgramWriteIsNoUserChange",
     {{Edit::Retype, "Altitude1", "1.7", {"1.7", "4.7", "0", "0", "4.7"}, 1}}},
    {"TheTotalAddsTheTwoRoundedDistances",
     {{Edit::Type, "Altitude1", "100"},
      {Edit::Retype, "Altitude2", "10", {"100", "35.7", "10", "11.3", "47.0"}, 2}}},
    {"ATypedTotalSolvesTheSideNotEditedLast",
     {{Edit::Type, "Altitude1", "100"},
      // The remainder would be negative: nothing but the total changes.
      {Edit::Retype, "Distance3", "5", {"100", "35.7", "0", "0", "5"}},
      {Edit::Type, "Distance3", "0", {"100", "35.7", "16", "14.3", "50"}, 1},
      // Further totals are solved for the same side.
      {Edit::Retype, "Distance3", "40", {"100", "35.7", "1", "4.3", "40"}, 1},
      // After an edit of the observed point, the observer's side is solved.
      {Edit::Retype, "Altitude2", "10"},
      {Edit::Retype, "Distance3", "20", {"6", "8.7", "10", "11.3", "20"}, 2}}},
    {"ATotalBelowTheFixedSideChangesNothingElse",
     {{Edit::Retype, "Altitude1", "100"},
      {Edit::Retype, "Distance3", "20", {"100", "35.7", "0", "0", "20"}, 1}}},
    // The observed point edited first: the total is solved for the observer from the start.
    {"ATotalAfterAnEditOfTheObservedPointSolvesTheObserver",
     {{Edit::Retype, "Altitude2", "100"},
      {Edit::Retype, "Distance3", "40", {"1", "4.3", "100", "35.7", "40"}, 2}}},
    {"ARemainderOfZeroIsAccepted",
     {{Edit::Type, "Altitude1", "100"},
      {Edit::Retype, "Distance3", "35.7", {"100", "35.7", "0", "0.0", "35.7"}}}},
    {"DeletingAHeightLeavesTheOtherFieldsAsTheyWere",
     {{Edit::Type, "Altitude1", "100"},
      {Edit::DeleteAll, "Altitude1", "", {"", "35.7", "0", "0", "35.7"}, 1}}},
    {"ACommaIsNotADecimalSeparator",
     {{Edit::Retype, "Distance1", "12", {"11", "12", "0", "0", "12.0"}},
      {Edit::Type, "Distance1", ",", {"11", "12,", "0", "0", "12.0"}},
      {Edit::Type, "Distance1", "5", {"11", "12,5", "0", "0", "12.0"}}}},
    {"ANegativeHeightShowsTheErrorAtEveryFaultingChange",
     {{Edit::Type, "Altitude1", "100"},
      {Edit::Retype, "Altitude1", "-"},
      {Edit::Type, "Altitude1", "1", {}, 1, InvalidOperationMessage},
      {Edit::Type,
       "Altitude1",
       "2",
       {"-12", "35.7", "0", "0", "35.7"},
       1,
       InvalidOperationMessage}}},
    {"AFaultLeavesTheSideThatWasEditedLast",
     {{Edit::Retype, "Altitude2", "10"},
      {Edit::Retype,
       "Altitude1",
       "-5",
       {"-5", "0", "10", "11.3", "11.3"},
       2,
       InvalidOperationMessage}}},
    {"MinusZeroHeightGivesMinusZeroDistance",
     {{Edit::Retype, "Altitude1", "-0", {"-0", "-0.0", "0", "0", "0.0"}, 1}}},
    {"AnInfiniteHeightIsWrittenButNotAddedUp",
     {{Edit::Paste, "Altitude1", "1e5120", {"1e5120", "+Inf", "0", "0", "0"}, 1},
      // Typed key by key, the same text overflows on the way, at 1e512.
      {Edit::Retype,
       "Altitude2",
       "1e5120",
       {"1e5120", "+Inf", "1e5120", "+Inf", "0"},
       2,
       OverflowMessage}}},
    {"AFaultInTheTotalComesAfterThePartnerIsWritten",
     {{Edit::Paste, "Distance1", "1e5120", {"+Inf", "1e5120", "0", "0", "+Inf"}, 1},
      // Opposite infinities: the height is written, then the sum faults and the total stays.
      {Edit::Paste,
       "Distance2",
       "-1e5120",
       {"+Inf", "1e5120", "+Inf", "-1e5120", "+Inf"},
       1,
       InvalidOperationMessage}}},
};

// User edits of the fields, and the modified flags of the five fields after them (in the order of
// FieldNames).
struct UserEdit {
  Edit edit;
  const char* field;
  const char* text;
};

struct FlagCase {
  const char* name;
  std::vector<UserEdit> edits;
  bool modified[5];
};

inline const FlagCase FlagCases[] = {
    {"TypingRaisesOnlyTheTypedField",
     {{Edit::Type, "Altitude1", "7"}},
     {true, false, false, false, false}},
    {"AWriteOfAnotherTextClearsIt",
     {{Edit::Retype, "Distance1", "35.7"}, {Edit::Retype, "Altitude1", "10"}},
     {true, false, false, false, false}},
    {"ASkippedWriteOfTheShownTextKeepsIt",
     {{Edit::Retype, "Distance1", "35.7"}, {Edit::Paste, "Altitude1", "100.0"}},
     {true, true, false, false, false}},
    {"ARefusedTextWritesNothing",
     {{Edit::Type, "Altitude2", "5"}, {Edit::Paste, "Distance2", "x"}},
     {false, false, true, true, false}},
    {"ATypedTotalClearsTheSolvedSide",
     {{Edit::Type, "Altitude1", "100"}, {Edit::Retype, "Distance3", "50"}},
     {true, false, false, false, true}},
    {"APasteOfTheShownTextIsNoChange",
     {{Edit::Paste, "Altitude2", "0"}},
     {false, false, false, false, false}},
};

// A refused text pasted over a field (by its index in FieldNames) once the observer stands at
// 100 m: nothing else changes.
struct RefusedText {
  const char* name;
  int field;
  const char* text;
};

inline const RefusedText RefusedTexts[] = {
    {"LoneMinus", 0, "-"},     {"ExponentWithoutDigits", 1, "1e"},
    {"Blank", 2, " "},         {"LonePlus", 3, "+"},
    {"Letter", 4, "x"},        {"Comma", 1, "12,5"},
    {"TwoPoints", 0, "1.2.3"},
};

// The captions the flags switch: the labels in the order of CaptionLabels, then the link's hint.
struct CaptionColumn {
  const char* captions[5];
  const char* linkHint;
};

inline const char* const CaptionLabels[] = {"LabHaut", "LabDist", "LabObs", "LabPoint", "LabTot"};

inline const CaptionColumn FrenchCaptions = {
    {"Hauteur en m", "Distance de l'horizon en km", "Observateur", "Point observé",
     "Distance totale en km"},
    "Aller sur le site Internet"};
inline const CaptionColumn EnglishCaptions = {
    {"Height in m", "Distance of the horizon in km", "Observer", "Observed point",
     "Total distance in km"},
    "Go to the Internet site"};
