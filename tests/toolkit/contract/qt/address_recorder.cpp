/*
 * Routes the http and https addresses given to QDesktopServices to the Open slot, found by its
 * name, from the recorder's construction until its destructor unregisters both schemes.
 */
#include "toolkit/contract/qt/address_recorder.h"

#include <QDesktopServices>

namespace contract {

namespace {
const QString Schemes[] = {QStringLiteral("http"), QStringLiteral("https")};
}

AddressRecorder::AddressRecorder() {
  for (const QString& scheme : Schemes) {
    QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
}

AddressRecorder::~AddressRecorder() {
  for (const QString& scheme : Schemes) {
    QDesktopServices::unsetUrlHandler(scheme);
  }
}

void AddressRecorder::Open(const QUrl& address) {
  opened.push_back(address.toString().toStdString());
}

}  // namespace contract
