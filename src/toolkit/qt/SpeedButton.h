#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include "toolkit/Controls.h"
#include "toolkit/Xpm.h"

namespace qt {

// A picture button of an exclusive group, its face drawn as every toolkit draws it
// (toolkit/FlagFace.h). Buttons of one parent sharing a group index join one exclusive
// QButtonGroup, so exactly one is down ("checked"): clicking the one that is down keeps it down
// and still emits Click(); putting one down from code emits nothing. Left mouse button only, no
// keyboard focus. Its size is the form description's.
class SpeedButton : public QAbstractButton, public toolkit::TSpeedButton {
  Q_OBJECT

 public:
  explicit SpeedButton(QWidget* parent = nullptr);

  void SetGroupIndex(int index);
  // The picture as shown, before its transparent colour is masked out.
  QPixmap Glyph() const { return glyph_; }
  void SetPicture(const toolkit::Picture& picture);

  bool Down() const override { return isChecked(); }
  std::string Hint() const override { return toolTip().toStdString(); }
  void Describe(std::string_view name, std::string_view description) override;

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap glyph_;
  // The glyph with its bottom-left pixel's colour masked out, as it is painted.
  QPixmap transparentGlyph_;
};

}  // namespace qt
