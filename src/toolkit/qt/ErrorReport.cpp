/*
 * Blocks in a nested event loop until the error box is closed; the QPointer turns null if the
 * formerly active window is destroyed meanwhile, and nothing is activated then.
 */
#include "toolkit/qt/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace qt {

void MessageBoxReport::Show(const QString& message) {
  QPointer<QWidget> active = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                  QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (active) {
    active->activateWindow();
  }
}

}  // namespace qt
