#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include "toolkit/Controls.h"

namespace qt {

// A flat-faced picture button of an exclusive group. Buttons of one parent sharing a group index
// join one exclusive QButtonGroup, so exactly one is down ("checked"): clicking the one that is
// down keeps it down and still emits Click(), and putting one down from code emits it too. Left
// mouse button only, no keyboard focus. The glyph's bottom-left pixel colour is transparent.
class SpeedButton : public QAbstractButton, public toolkit::TSpeedButton {
  Q_OBJECT

 public:
  explicit SpeedButton(QWidget* parent = nullptr);

  void setGroupIndex(int index);
  QPixmap glyph() const { return glyph_; }
  void setGlyph(const QPixmap& glyph);

  QSize sizeHint() const override;

  bool Down() const override { return isChecked(); }
  std::string Hint() const override { return toolTip().toStdString(); }
  void Describe(std::string_view name, std::string_view description) override;

 signals:
  void Click();

 protected:
  void nextCheckState() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Set while a click moves the down state, which emits Click() itself.
  bool clicking_ = false;
  QPixmap glyph_;
  // The glyph with its bottom-left pixel's colour masked out, as it is painted.
  QPixmap transparentGlyph_;
};

}  // namespace qt
