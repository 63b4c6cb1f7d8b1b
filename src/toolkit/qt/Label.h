#pragma once

#include <QLabel>

#include "toolkit/Controls.h"

namespace qt {

// A label that sizes itself to its caption on one line, keeping its left and top edges, and
// reports a left click.
class Label : public QLabel, public toolkit::TLabel {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent = nullptr);

  // Whether anything handles the label's click, as for a link.
  bool Clickable() const;

  std::string Caption() const override { return text().toStdString(); }
  void SetCaption(std::string_view caption) override;
  std::string Hint() const override { return toolTip().toStdString(); }
  void SetHint(std::string_view hint) override;
  void Describe(std::string_view name, std::string_view description) override;

 signals:
  void Click();

 protected:
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void FitToCaption();

  bool pressed_ = false;
};

}  // namespace qt
