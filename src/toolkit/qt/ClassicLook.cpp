/*
 * Supplies the classic appearance as a palette, a font and a widget style. A form's font passes
 * through two steps: its pixel size is scaled from the design resolution to the primary screen,
 * then reduced if the font at hand runs too wide.
 */
#include "toolkit/qt/ClassicLook.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>

#include "toolkit/DesignWidth.h"
#include "toolkit/FormLayout.h"
#include "toolkit/HintTimings.h"
#include "toolkit/qt/Text.h"

namespace qt {

QColor Colour(toolkit::Rgb colour) { return {colour.red, colour.green, colour.blue}; }

QPalette ClassicPalette() {
  const QColor buttonFace = Colour(toolkit::ButtonFace);
  const QColor buttonShadow = Colour(toolkit::ButtonShadow);
  const QColor windowText = Colour(toolkit::WindowText);
  const QColor window = Colour(toolkit::WindowBackground);
  // Qt's mid tone, which the classic scheme does not have, and its bright text.
  const QColor mid(0xA0, 0xA0, 0xA0);
  // The arguments are, in order: window text, button, light, dark, mid, text, bright text, base
  // and window.
  QPalette palette(windowText, buttonFace, Colour(toolkit::ButtonHighlight), buttonShadow, mid,
                   windowText, Qt::white, window, buttonFace);
  palette.setColor(QPalette::Midlight, Colour(toolkit::ButtonLight));
  palette.setColor(QPalette::Shadow, Colour(toolkit::ButtonDarkShadow));
  // Without a group, setColor writes the active, inactive and disabled colours alike, so these two
  // lines must come before the Inactive overrides.
  palette.setColor(QPalette::Highlight, Colour(toolkit::Selection));
  palette.setColor(QPalette::HighlightedText, Colour(toolkit::SelectionText));
  // An edit box hides its selection while its window is inactive.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, window);
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, windowText);
  palette.setColor(QPalette::ToolTipBase, Colour(toolkit::HintBackground));
  palette.setColor(QPalette::ToolTipText, Colour(toolkit::HintText));
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, buttonShadow);
  }
  return palette;
}

// At 120 dots per inch, 11 pixels become 11 * 120 / 96 = 13.75, rounded to 14. Needs a running
// application with a screen.
int FromDesignResolution(int pixels) {
  return qRound(pixels * QGuiApplication::primaryScreen()->logicalDotsPerInchY() /
                toolkit::DesignResolution);
}

QFont AtDesignWidth(QFont font, int pixels) {
  font.setPixelSize(pixels);
  const double factor = toolkit::DesignWidthFactor(
      QFontMetricsF(font).horizontalAdvance(QString::fromLatin1(toolkit::DesignAlphabet)), pixels);
  // Only ever shrinks. The size is set in points because setPixelSize takes whole pixels: 10
  // points at a factor of 0.93 become 9.3.
  if (factor < 1) {
    font.setPointSizeF(QFontInfo(font).pointSizeF() * factor);
  }
  return font;
}

QFont FormFont(const toolkit::FormDescription& form) {
  return AtDesignWidth(QFont(FromUtf8(form.fontName)),
                       FromDesignResolution(toolkit::FontPixels(form)));
}

// The proxy style takes ownership of the style it wraps.
ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) {
    return toolkit::HintPause;
  }
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace qt
