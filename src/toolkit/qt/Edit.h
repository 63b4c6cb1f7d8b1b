#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <string_view>

#include "toolkit/ChangeTracker.h"
#include "toolkit/Controls.h"

namespace qt {

// Single-line edit box with the classic contract the field handlers rely on, kept by the shared
// tracker: Change() is emitted synchronously after every actual change of the text, and Modified()
// tells whether the last change came from the user (typing, deleting, pasting, cutting, undo,
// redo, context menu) or from the program (SetText). Like any single-line box, it takes only the
// first line of a pasted or dropped text.
class Edit : public QLineEdit, public toolkit::TEdit {
  Q_OBJECT

 public:
  // Starts with the given text, which notifies nothing.
  explicit Edit(QWidget* parent = nullptr, std::string_view text = {});

  bool Modified() const override { return tracker_.Modified(); }
  std::string Text() const override { return text().toStdString(); }
  void SetText(std::string_view text) override;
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

  toolkit::ChangeTracker tracker_;
};

}  // namespace qt
