#include "toolkit/qt/Label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMetaMethod>
#include <QMouseEvent>

#include "toolkit/HintTimings.h"
#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/Text.h"

namespace qt {

Label::Label(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  setFocusPolicy(Qt::NoFocus);
  setToolTipDuration(toolkit::HintHidePause);
}

bool Label::Clickable() const { return isSignalConnected(QMetaMethod::fromSignal(&Label::Click)); }

void Label::SetCaption(std::string_view caption) {
  setText(FromUtf8(caption));
  FitToCaption();
}

void Label::SetHint(std::string_view hint) { setToolTip(FromUtf8(hint)); }

void Label::Describe(std::string_view name, std::string_view description) {
  SetAccessibleText(*this, name, description);
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    FitToCaption();
  }
}

void Label::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
  // The label handles its clicks; they don't fall through to the form.
  event->setAccepted(pressed_);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  const bool clicked =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  event->setAccepted(event->button() == Qt::LeftButton);
  if (clicked) {
    emit Click();
  }
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is no new click: a double click opens the link once.
  event->setAccepted(event->button() == Qt::LeftButton);
}

void Label::FitToCaption() {
  // resize() keeps the top-left corner where it is.
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(text()), metrics.height());
}

}  // namespace qt
