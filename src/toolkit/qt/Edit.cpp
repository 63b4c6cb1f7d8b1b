#include "toolkit/qt/Edit.h"

#include "toolkit/SingleLine.h"
#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/Text.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <limits>

namespace qt {

namespace {
QString FirstLine(const QString& text) { return FromUtf8(toolkit::FirstLine(text.toStdString())); }
}  // namespace

Edit::Edit(QWidget* parent, std::string_view text)
    : QLineEdit(FromUtf8(text), parent), tracker_(std::string(text)) {
  // Any text can be typed or pasted: no length limit and no validator.
  setMaxLength(std::numeric_limits<int>::max());
  tracker_.Bind([this] { emit Change(); });
  // Outside a program write only the user changes the text: typing, deleting, clipboard, undo,
  // redo, context menu, drag and drop, input method, an assistive tool's edit.
  connect(this, &QLineEdit::textChanged, this,
          [this](const QString& shown) { tracker_.Reported(shown.toStdString()); });
}

void Edit::Describe(std::string_view name, std::string_view description) {
  SetAccessibleText(*this, name, description);
}

void Edit::SetText(std::string_view text) {
  tracker_.Write(text, [this, text] {
    setText(FromUtf8(text));
    // A text set by the program is shown from its first character, as a classic edit box does.
    setCursorPosition(0);
  });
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
