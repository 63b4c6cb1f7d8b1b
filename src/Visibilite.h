#pragma once

#include <cstdint>

#include "TForm.h"
#include "ui_Visibilite.h"

// Which side a typed total is solved for: the side not edited last.
enum : std::int32_t { SideObserver = 1, SideObservedPoint = 2 };
extern std::int32_t LastEditedSide;

// The one window: five coupled number fields, the language flags and the web link.
class TForm1 : public TForm, private Ui::TForm1 {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

 private slots:
  void Altitude1Change();
  void Distance1Change();
  void Altitude2Change();
  void Distance2Change();
  void LienWebClick();
  void Distance3Change();
  void BoutonEnClick();
  void BoutonFrClick();

 private:
  struct Captions;

  void UpdateTotal();
  // A height or tangent distance typed on one side: converts it into the side's other field.
  void SideChange(TEdit& edited, TEdit& partner, double (*convert)(double), int partnerDecimals,
                  std::int32_t side);
  void SetCaptions(const Captions& captions);
  // What a screen reader announces follows the captions: a field by its row and column.
  void DescribeForScreenReaders();
};

extern TForm1* Form1;
