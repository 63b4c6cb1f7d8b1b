#include "TForm.h"

#include "ClassicLook.h"

#include <QFont>
#include <cstdlib>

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
  scaled.setPixelSize(FromDesignResolution(std::abs(height)));
  setFont(scaled);
}
