/*
 * Hides an open tooltip at a key press and, by returning false, lets every event through.
 */
#include "toolkit/qt/HintPolicy.h"

#include <QEvent>
#include <QToolTip>

namespace qt {

bool HintPolicy::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    QToolTip::hideText();
  }
  return false;
}

}  // namespace qt
