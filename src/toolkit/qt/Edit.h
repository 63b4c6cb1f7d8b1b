#pragma once

#include <QClipboard>
#include <QLineEdit>

#include "toolkit/Controls.h"
#include "toolkit/qt/Text.h"

namespace qt {

// Single-line edit box with the classic contract the field handlers rely on: Change() is emitted
// synchronously after every actual change of the text, and Modified() tells whether the last
// change came from the user (typing, deleting, pasting, cutting, undo, redo, context menu) or
// from the program (SetText, which clears the flag before the change is notified). Like any
// single-line box, it takes only the first line of a pasted or dropped text.
class Edit : public QLineEdit, public toolkit::TEdit {
  Q_OBJECT

 public:
  explicit Edit(QWidget* parent = nullptr);

  // The program's write. Setting exactly the text already shown changes and notifies nothing.
  void SetText(const QString& text);
  bool Modified() const override { return modified_; }

  std::string Text() const override { return text().toStdString(); }
  void SetText(std::string_view text) override { SetText(FromUtf8(text)); }
  void Describe(std::string_view name, std::string_view description) override;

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

}  // namespace qt
