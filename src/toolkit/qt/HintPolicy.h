#pragma once

#include <QObject>

namespace qt {

// The classic hint timings (toolkit/HintTimings.h) on Qt: Qt already hides a hint on a mouse
// button and on activation, and each control sets the hide pause as its tooltip duration; what
// Qt lacks on Linux is the wake-up delay (the style's hint) and hiding at once on a key, which
// this filter adds.
class HintPolicy : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace qt
