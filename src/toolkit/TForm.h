#pragma once

#include <QScrollArea>

// A top-level form: its controls sit on one client block of fixed size in the top-left corner;
// a smaller window scrolls over the block, a larger one leaves it where it is.
class TForm : public QScrollArea {
  Q_OBJECT
  // The font height in pixels at the design resolution of 96 pixels per inch, negative for the
  // character height as classic form descriptions store it.
  Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

 public:
  explicit TForm(QWidget* parent = nullptr);

  int fontHeight() const { return fontHeight_; }
  void setFontHeight(int height);

 private:
  int fontHeight_ = 0;
};
