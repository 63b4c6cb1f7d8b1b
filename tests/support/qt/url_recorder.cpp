/*
 * Routes the http and https addresses opened through QDesktopServices to the recorder's Open slot,
 * from its construction until its destruction unsets both handlers.
 */
#include "support/qt/url_recorder.h"

#include <QDesktopServices>

namespace {
const char* const WebSchemes[] = {"http", "https"};
}  // namespace

UrlRecorder::UrlRecorder() {
  for (const char* scheme : WebSchemes) {
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
  }
}

UrlRecorder::~UrlRecorder() {
  for (const char* scheme : WebSchemes) {
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
}
