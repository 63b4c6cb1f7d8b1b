/*
 * Filters events ahead of their receivers: it shows hints itself, to set how long they stay, and
 * hides them on input or activation changes.
 */
#include "HintPolicy.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

bool HintPolicy::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == nullptr || widget->toolTip().isEmpty()) {
        break;
      }
      auto* help = static_cast<QHelpEvent*>(event);
      QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), HintHidePause);
      // Consumes the event, so the widget does not show its own tooltip as well.
      return true;
    }
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationStateChange:
      QToolTip::hideText();
      // Hiding does not consume the event; the key or click still reaches its receiver.
      break;
    default:
      break;
  }
  return false;
}
