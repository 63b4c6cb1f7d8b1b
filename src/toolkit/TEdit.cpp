#include "TEdit.h"

#include <limits>

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  // Any text can be typed or pasted: no length limit and no validator.
  setMaxLength(std::numeric_limits<int>::max());
  // The line control emits textEdited just before textChanged for every user change (typing,
  // deleting, clipboard, undo, redo, context menu, drag and drop, input method), and only
  // textChanged for program writes; raising the flag on the first has it raised when Change()
  // runs. (The optional clear button is the one exception, emitting textEdited last, so it stays
  // off.) Both also come for edits that leave the text as it was, such as pasting a text over
  // itself; those are no change at all.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (text != shown_) {
      modified_ = true;
    }
  });
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (text != shown_) {
      shown_ = text;
      emit Change();
    }
  });
}

void TEdit::SetText(const QString& text) {
  // Writing the same text would still reset the caret and the undo history.
  if (text == this->text()) {
    return;
  }
  modified_ = false;
  setText(text);
}
