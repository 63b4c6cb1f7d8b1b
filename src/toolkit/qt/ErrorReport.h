#pragma once

#include <QString>

namespace qt {

// Where the application shows an exception that ended an event handler.
class ErrorReport {
 public:
  virtual ~ErrorReport() = default;
  virtual void Show(const QString& message) = 0;
};

// The stop box: application title as caption, stop icon, one OK button, application-modal; the
// window that was active before is active again afterwards.
class MessageBoxReport : public ErrorReport {
 public:
  void Show(const QString& message) override;
};

}  // namespace qt
