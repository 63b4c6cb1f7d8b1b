/*
 * Supplies the palette, fonts and widget style of the classic look. A form's font size passes
 * through two steps, chained by FormFont: FromDesignResolution scales it to the screen, and
 * AtDesignWidth then shrinks the font if its characters run too wide. Both scaling and measuring
 * need a running QGuiApplication.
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

QPalette ClassicPalette() {
  const QColor buttonFace(0xD4, 0xD0, 0xC8);
  const QColor buttonShadow(0x80, 0x80, 0x80);
  QPalette palette(Qt::black, buttonFace, Qt::white, buttonShadow, QColor(0xA0, 0xA0, 0xA0),
                   Qt::black, Qt::white, Qt::white, buttonFace);
  palette.setColor(QPalette::Midlight, buttonFace);
  palette.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
  // Without a colour group, setColor sets the role in every group, so these two calls must precede
  // the Inactive ones below, which they would otherwise overwrite.
  palette.setColor(QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  // An edit box hides its selection while its window is inactive.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
  palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, buttonShadow);
  }
  return palette;
}

int FromDesignResolution(int pixels) {
  // At 120 dots per inch, 11 pixels give 13.75, rounded to 14.
  return qRound(pixels * QGuiApplication::primaryScreen()->logicalDotsPerInchY() /
                toolkit::DesignResolution);
}

QFont AtDesignWidth(QFont font, int pixels) {
  font.setPixelSize(pixels);
  const double factor = toolkit::DesignWidthFactor(
      QFontMetricsF(font).horizontalAdvance(QString::fromLatin1(toolkit::DesignAlphabet)), pixels);
  if (factor < 1) {
    // Set in points because a pixel size takes only whole numbers. The font was sized in pixels
    // and has no point size of its own, so QFontInfo supplies it: 8.25 points at a factor of 0.9
    // become 7.425.
    font.setPointSizeF(QFontInfo(font).pointSizeF() * factor);
  }
  return font;
}

QFont FormFont(const toolkit::FormDescription& form) {
  return AtDesignWidth(QFont(FromUtf8(form.fontName)),
                       FromDesignResolution(toolkit::FontPixels(form)));
}

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) {
    return toolkit::HintPause;
  }
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace qt
