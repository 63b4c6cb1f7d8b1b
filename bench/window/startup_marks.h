#pragma once

#include <QObject>
#include <QWidget>
#include <string_view>

// A started window tells its parent how far it got: one line "<mark> <monotonic ns> <peak KiB>"
// on standard output per mark, so the parent can split the start-up into phases.
void ReportMark(std::string_view mark);

// Reports the "paint" mark when the first paint event reaches the window or any of its children,
// then ends the process at once: what follows the first paint is not start-up.
class FirstPaintProbe : public QObject {
 public:
  explicit FirstPaintProbe(const QWidget& window);

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  const QWidget& window_;
};
