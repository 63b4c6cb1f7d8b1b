#include "toolkit/qt/SpeedButton.h"

#include "toolkit/FlagFace.h"
#include "toolkit/HintTimings.h"
#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/Picture.h"

#include <QBitmap>
#include <QButtonGroup>
#include <QImage>
#include <QPainter>

namespace qt {

namespace {

// The checker of the palette's face and highlight colours that fills a latched button's face.
QPixmap CheckerTile(const QPalette& palette) {
  return QPixmap::fromImage(ToImage(toolkit::CheckerTile(palette.color(QPalette::Button).rgba(),
                                                         palette.color(QPalette::Light).rgba())));
}

// The exclusive group of the buttons of one parent that share a group index.
QButtonGroup& GroupOf(QWidget& parent, int index) {
  const QString name = QStringLiteral("SpeedButtonGroup%1").arg(index);
  auto* group = parent.findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
  if (group == nullptr) {
    group = new QButtonGroup(&parent);
    group->setObjectName(name);
    group->setExclusive(true);
  }
  return *group;
}

// One ring of the bevel: topLeft on the top and left edges, bottomRight on the others.
void DrawBevelRing(QPainter& painter, const QRect& ring, const QColor& topLeft,
                   const QColor& bottomRight) {
  painter.setPen(bottomRight);
  painter.drawLine(ring.bottomLeft(), ring.bottomRight());
  painter.drawLine(ring.topRight(), ring.bottomRight());
  painter.setPen(topLeft);
  painter.drawLine(ring.topLeft(), ring.topRight() - QPoint(1, 0));
  painter.drawLine(ring.topLeft(), ring.bottomLeft() - QPoint(0, 1));
}

// The classic two-pixel 3D frame; a sunken one is the raised one with its colours swapped.
void DrawBevel(QPainter& painter, const QRect& face, const QPalette& palette, bool sunken) {
  const QColor outerLight = palette.color(QPalette::Light);
  const QColor innerLight = palette.color(QPalette::Midlight);
  const QColor outerDark = palette.color(QPalette::Shadow);
  const QColor innerDark = palette.color(QPalette::Dark);
  const QRect inner = face.adjusted(1, 1, -1, -1);
  if (sunken) {
    DrawBevelRing(painter, face, outerDark, outerLight);
    DrawBevelRing(painter, inner, innerDark, innerLight);
  } else {
    DrawBevelRing(painter, face, outerLight, outerDark);
    DrawBevelRing(painter, inner, innerLight, innerDark);
  }
}
}  // namespace

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  // The buttons are worked with the mouse only.
  setFocusPolicy(Qt::NoFocus);
  setToolTipDuration(toolkit::HintHidePause);
  // Only a click runs the handler, the user's or an assistive tool's; a down state set from code
  // runs none.
  connect(this, &QAbstractButton::clicked, this, &SpeedButton::Click);
}

void SpeedButton::SetGroupIndex(int index) {
  if (group()) {
    group()->removeButton(this);
  }
  if (index != 0 && parentWidget() != nullptr) {
    GroupOf(*parentWidget(), index).addButton(this);
  }
}

void SpeedButton::Describe(std::string_view name, std::string_view description) {
  SetAccessibleText(*this, name, description);
}

void SpeedButton::SetPicture(const toolkit::Picture& picture) {
  glyph_ = QPixmap::fromImage(ToImage(picture));
  transparentGlyph_ = glyph_;
  transparentGlyph_.setMask(glyph_.createMaskFromColor(
      QColor::fromRgba(toolkit::TransparentColour(picture)), Qt::MaskInColor));
  update();
}

void SpeedButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const QRect face = rect();
  const toolkit::FaceLook look = toolkit::LookOf(isChecked(), isDown());
  constexpr int Bevel = toolkit::BevelWidth;
  const QRect inside = face.adjusted(Bevel, Bevel, -Bevel, -Bevel);
  if (look.checkered) {
    painter.fillRect(inside, QBrush(CheckerTile(colours)));
  } else {
    painter.fillRect(inside, colours.button());
  }
  DrawBevel(painter, face, colours, look.sunken);
  if (!transparentGlyph_.isNull()) {
    const toolkit::Offset origin = toolkit::PictureOrigin(
        face.width(), face.height(), transparentGlyph_.width(), transparentGlyph_.height(), look);
    painter.drawPixmap(origin.x, origin.y, transparentGlyph_);
  }
}

}  // namespace qt
