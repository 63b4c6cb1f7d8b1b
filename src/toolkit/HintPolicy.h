#pragma once

#include <QObject>

// Classic hint timing: a hint shows after the mouse has rested HintPause ms over a control with a
// hint text, and hides after HintHidePause ms or at once on any key, mouse button or change of
// the active window.
class HintPolicy : public QObject {
  Q_OBJECT

 public:
  static constexpr int HintPause = 500;
  static constexpr int HintHidePause = 2500;

  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
