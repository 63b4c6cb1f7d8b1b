#include "TForm.h"

#include <QFont>
#include <cmath>
#include <cstdlib>

namespace {
constexpr double DesignPixelsPerInch = 96;
}

TForm::TForm(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWidgetResizable(false);
  // The form itself is never a tab stop; only its controls are.
  setFocusPolicy(Qt::NoFocus);
  viewport()->setBackgroundRole(QPalette::Window);
}

void TForm::setFontHeight(int height) {
  fontHeight_ = height;
  QFont scaled = font();
  scaled.setPixelSize(
      static_cast<int>(std::lround(std::abs(height) * logicalDpiY() / DesignPixelsPerInch)));
  setFont(scaled);
}
