#pragma once

#include <ostream>

// What the tests' users say of an edit box, whether they drive a toolkit's controls or the
// program's window: the shortcuts pressed into it and the selection read back.
namespace support {

// Ctrl+A, Ctrl+X, Ctrl+V and Ctrl+Z.
enum class Shortcut { SelectAll, Cut, Paste, Undo };

// In characters, from the start of the text; start == end for a caret.
struct Selection {
  int start = 0;
  int end = 0;

  bool operator==(const Selection&) const = default;
};

// Readable failure messages for selections.
inline void PrintTo(const Selection& selection, std::ostream* out) {
  *out << "characters " << selection.start << " to " << selection.end;
}

}  // namespace support
