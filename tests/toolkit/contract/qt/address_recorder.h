#pragma once

#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

namespace contract {

// Stands in for the desktop's browser: records each web address the desktop is asked to open.
class AddressRecorder : public QObject {
  Q_OBJECT

 public:
  AddressRecorder();
  ~AddressRecorder() override;

  std::vector<std::string> opened;

 public slots:
  void Open(const QUrl& address);
};

}  // namespace contract
