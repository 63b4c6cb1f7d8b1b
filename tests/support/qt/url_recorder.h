#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's browser while it lives: records what the program asks it to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  UrlRecorder();
  ~UrlRecorder() override;

  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.append(url); }
};
