#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A flat-faced picture button of an exclusive group. Buttons of one parent sharing a group index
// have exactly one down ("checked"): clicking the one that is down keeps it down and still emits
// Click(). Left mouse button only, no keyboard focus. The glyph's bottom-left pixel colour is
// transparent.
class TSpeedButton : public QAbstractButton {
  Q_OBJECT
  Q_PROPERTY(int groupIndex READ groupIndex WRITE setGroupIndex)
  // The glyph by the name of its picture, as the form description gives it.
  Q_PROPERTY(QString glyphName READ glyphName WRITE setGlyphName)

 public:
  explicit TSpeedButton(QWidget* parent = nullptr);

  int groupIndex() const { return groupIndex_; }
  void setGroupIndex(int index) { groupIndex_ = index; }
  QPixmap glyph() const { return glyph_; }
  void setGlyph(const QPixmap& glyph);
  QString glyphName() const { return glyphName_; }
  void setGlyphName(const QString& name);

  QSize sizeHint() const override;

 signals:
  void Click();

 protected:
  void checkStateSet() override;
  void nextCheckState() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Raises the other buttons of the same parent that share this button's group index.
  void RaiseGroupSiblings();

  int groupIndex_ = 0;
  QPixmap glyph_;
  QString glyphName_;
  // The glyph with its bottom-left pixel's colour masked out, as it is painted.
  QPixmap transparentGlyph_;
};
