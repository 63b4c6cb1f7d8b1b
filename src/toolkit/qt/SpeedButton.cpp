#include "toolkit/qt/SpeedButton.h"

#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/HintPolicy.h"

#include <QBitmap>
#include <QButtonGroup>
#include <QImage>
#include <QPainter>

namespace qt {

namespace {
constexpr QSize FaceSize(40, 30);
constexpr int BevelWidth = 2;

// The 8 x 8 tile of alternating face and highlight pixels that fills a latched button's face.
QPixmap CheckerTile(const QPalette& palette) {
  QImage tile(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) {
      const auto role = (x + y) % 2 == 0 ? QPalette::Light : QPalette::Button;
      tile.setPixelColor(x, y, palette.color(role));
    }
  }
  return QPixmap::fromImage(tile);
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
  setToolTipDuration(HintPolicy::HintHidePause);
  connect(this, &QAbstractButton::clicked, this, &SpeedButton::Click);
  // Put down from code, the button acts as if clicked, once the group has raised the other one,
  // so the window follows the button that is down; before a handler is bound, as when the form
  // is built, that runs nothing.
  connect(this, &QAbstractButton::toggled, this, [this](bool down) {
    if (down && !clicking_) {
      emit Click();
    }
  });
}

void SpeedButton::setGroupIndex(int index) {
  if (group()) {
    group()->removeButton(this);
  }
  if (index != 0 && parentWidget() != nullptr) {
    GroupOf(*parentWidget(), index).addButton(this);
  }
}

void SpeedButton::nextCheckState() {
  clicking_ = true;
  QAbstractButton::nextCheckState();
  clicking_ = false;
}

void SpeedButton::Describe(std::string_view name, std::string_view description) {
  SetAccessibleText(*this, name, description);
}

void SpeedButton::setGlyph(const QPixmap& glyph) {
  glyph_ = glyph;
  transparentGlyph_ = glyph;
  if (!glyph.isNull()) {
    const QImage image = glyph.toImage();
    const QColor transparent = image.pixelColor(0, image.height() - 1);
    transparentGlyph_.setMask(glyph.createMaskFromColor(transparent, Qt::MaskInColor));
  }
  update();
}

QSize SpeedButton::sizeHint() const { return FaceSize; }

void SpeedButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const QRect face = rect();
  const bool sunken = isDown() || isChecked();
  const QRect inside = face.adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
  if (isChecked() && !isDown()) {
    painter.fillRect(inside, QBrush(CheckerTile(colours)));
  } else {
    painter.fillRect(inside, colours.button());
  }
  DrawBevel(painter, face, colours, sunken);
  if (!transparentGlyph_.isNull()) {
    QRect picture(QPoint(), transparentGlyph_.size());
    picture.moveCenter(face.center());
    if (sunken) {
      picture.translate(1, 1);
    }
    painter.drawPixmap(picture.topLeft(), transparentGlyph_);
  }
}

}  // namespace qt
