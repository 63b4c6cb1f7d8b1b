#pragma once

#include <QClipboard>
#include <QLineEdit>

// Single-line edit box with the classic contract the field handlers rely on: Change() is emitted
// synchronously after every actual change of the text, and Modified() tells whether the last
// change came from the user (typing, deleting, pasting, cutting, undo, redo, context menu) or
// from the program (SetText, which clears the flag before the change is notified). Like any
// single-line box, it takes only the first line of a pasted or dropped text.
class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  // The program's write. Setting exactly the text already shown changes and notifies nothing.
  void SetText(const QString& text);
  bool Modified() const { return modified_; }

 signals:
  void Change();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void PasteFirstLine(QClipboard::Mode mode);

  bool modified_ = false;
  // The text as last notified by Change().
  QString shown_;
};
