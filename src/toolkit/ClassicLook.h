#pragma once

#include <QPalette>
#include <QProxyStyle>

// The system colours of the classic desktop the window was designed on.
QPalette ClassicPalette();

// A length in pixels at the design resolution of 96 pixels per inch, at this screen's resolution.
int FromDesignResolution(int pixels);

// The classic widget style, with the classic hint timing.
class ClassicStyle : public QProxyStyle {
  Q_OBJECT

 public:
  ClassicStyle();

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};
