#include "toolkit/qt/HintPolicy.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace qt {

namespace {

// Hides the hint on screen at once, as Qt's own tip does on a mouse button: QToolTip::hideText()
// would leave it a moment longer.
void HideHintAtOnce() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->inherits("QTipLabel") && window->isVisible()) {
      window->close();
      window->deleteLater();
    }
  }
}

}  // namespace

bool HintPolicy::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    HideHintAtOnce();
  }
  return false;
}

}  // namespace qt
