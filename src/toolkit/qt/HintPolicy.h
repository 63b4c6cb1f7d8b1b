#pragma once

#include <QObject>

namespace qt {

// Classic hint timing: a hint shows after the mouse has rested HintPause ms over a control with a
// hint text and hides after HintHidePause ms, or at once on any key, mouse button or change of
// the active window. Qt already hides it on a mouse button and on activation, and each control
// sets HintHidePause as its tooltip duration; what Qt lacks on Linux is the wake-up delay (the
// style's hint) and hiding on a key, which this filter adds.
class HintPolicy : public QObject {
  Q_OBJECT

 public:
  static constexpr int HintPause = 500;
  static constexpr int HintHidePause = 2500;

  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace qt
