#include "TLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  setFocusPolicy(Qt::NoFocus);
}

void TLabel::setCaption(const QString& caption) {
  setText(caption);
  FitToCaption();
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    FitToCaption();
  }
}

void TLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
  // The label handles its clicks; they don't fall through to the form.
  event->setAccepted(pressed_);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool clicked =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  event->setAccepted(event->button() == Qt::LeftButton);
  if (clicked) {
    emit Click();
  }
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is no new click: a double click opens the link once.
  event->setAccepted(event->button() == Qt::LeftButton);
}

void TLabel::FitToCaption() {
  // resize() keeps the top-left corner where it is.
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(text()), metrics.height());
}
