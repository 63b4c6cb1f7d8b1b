#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QProxyStyle>

#include "toolkit/ClassicColours.h"
#include "toolkit/Controls.h"

namespace qt {

// One of the classic colours (toolkit/ClassicColours.h).
QColor Colour(toolkit::Rgb colour);

// The system colours of the classic desktop the window was designed on.
QPalette ClassicPalette();

// A length in pixels at the design resolution of 96 pixels per inch, at this screen's resolution.
int FromDesignResolution(int pixels);

// The font at the given pixel size, made smaller when its characters are wider on average than
// those of the design font at that size, so that captions keep to the room the form gives them
// whatever font stands in for the design font.
QFont AtDesignWidth(QFont font, int pixels);

// The form's font from its description, at this screen's resolution and at the design width.
QFont FormFont(const toolkit::FormDescription& form);

// The classic widget style, with the classic hint timing.
class ClassicStyle : public QProxyStyle {
  Q_OBJECT

 public:
  ClassicStyle();

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace qt
