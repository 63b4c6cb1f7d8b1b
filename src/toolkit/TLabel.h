#pragma once

#include <QLabel>

// A label that sizes itself to its caption on one line, keeping its left and top edges, and
// reports a left click.
class TLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE setCaption)

 public:
  explicit TLabel(QWidget* parent = nullptr);

  QString caption() const { return text(); }
  void setCaption(const QString& caption);

 signals:
  void Click();

 protected:
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void FitToCaption();

  bool pressed_ = false;
};
