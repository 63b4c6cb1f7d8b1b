#include "toolkit/qt/Edit.h"

#include "toolkit/qt/Accessibility.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <limits>

namespace qt {

namespace {
QString FirstLine(const QString& text) {
  const auto lineBreak =
      std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
  return text.left(lineBreak - text.begin());
}
}  // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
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

void Edit::Describe(std::string_view name, std::string_view description) {
  SetAccessibleText(*this, name, description);
}

void Edit::SetText(const QString& text) {
  // Writing the same text would still reset the caret and the undo history.
  if (text == this->text()) {
    return;
  }
  modified_ = false;
  setText(text);
  // A text set by the program is shown from its first character, as a classic edit box does.
  setCursorPosition(0);
}

void Edit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    PasteFirstLine(QClipboard::Clipboard);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's Paste entry is the one wired to the line edit's own paste (by name in Qt 6.4, by
  // member pointer in later versions).
  for (QAction* action : menu->actions()) {
    if (disconnect(action, nullptr, this, SLOT(paste())) ||
        disconnect(action, &QAction::triggered, this, &QLineEdit::paste)) {
      connect(action, &QAction::triggered, this, [this] { PasteFirstLine(QClipboard::Clipboard); });
    }
  }
  menu->popup(event->globalPos());
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    // As the line edit itself does: the selection paste goes in at the caret, replacing nothing.
    deselect();
    PasteFirstLine(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void Edit::dropEvent(QDropEvent* event) {
  QMimeData firstLine;
  firstLine.setText(FirstLine(event->mimeData()->text()));
  QDropEvent drop(event->position(), event->possibleActions(), &firstLine, event->buttons(),
                  event->modifiers(), event->type());
  drop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&drop);
  event->setDropAction(drop.dropAction());
  event->setAccepted(drop.isAccepted());
}

void Edit::PasteFirstLine(QClipboard::Mode mode) {
  const QString text = FirstLine(QGuiApplication::clipboard()->text(mode));
  if (!isReadOnly() && (!text.isEmpty() || hasSelectedText())) {
    insert(text);
  }
}

}  // namespace qt
