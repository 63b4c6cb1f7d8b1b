#pragma once

#include <cstdint>
#include <memory>

#include "toolkit/Controls.h"

// Which side a typed total is solved for: the side not edited last.
enum : std::int32_t { SideObserver = 1, SideObservedPoint = 2 };
// A global as in the design: the unit variable that every handler shares.
extern std::int32_t LastEditedSide;

// The captions and everything else that follows the window's language, in one language.
struct Language;

// The one window: five coupled number fields, the language flags and the web link. It is built by
// whichever toolkit the program runs on, from the one form description in VisibiliteForm.cpp.
class TForm1 {
 public:
  explicit TForm1(toolkit::TApplication& application);

  // The built form, as the toolkit shows it.
  toolkit::TForm& Form() const { return *form_; }

 private:
  // The components, found by name in the built form.
  toolkit::TEdit* Altitude1 = nullptr;
  toolkit::TEdit* Distance1 = nullptr;
  toolkit::TLabel* LabHaut = nullptr;
  toolkit::TLabel* LabDist = nullptr;
  toolkit::TEdit* Altitude2 = nullptr;
  toolkit::TEdit* Distance2 = nullptr;
  toolkit::TLabel* LabTot = nullptr;
  toolkit::TEdit* Distance3 = nullptr;
  toolkit::TLabel* LienWeb = nullptr;
  toolkit::TLabel* Label7 = nullptr;
  toolkit::TLabel* Label8 = nullptr;
  toolkit::TSpeedButton* BoutonFr = nullptr;
  toolkit::TSpeedButton* BoutonEn = nullptr;
  toolkit::TLabel* LabObs = nullptr;
  toolkit::TLabel* LabPoint = nullptr;

  // The form description, bound to this window's handlers.
  toolkit::FormDescription Description();

  void Altitude1Change();
  void Distance1Change();
  void Altitude2Change();
  void Distance2Change();
  void LienWebClick();
  void Distance3Change();
  void BoutonEnClick();
  void BoutonFrClick();

  void UpdateTotal();
  // A height or tangent distance typed on one side: converts it into the side's other field.
  void ConvertSide(toolkit::TEdit& edited, toolkit::TEdit& partner, double (*convert)(double),
                   int partnerDecimals, std::int32_t side);
  // A handler as the form binds it, run inside RunHandler.
  toolkit::Handler Guarded(void (TForm1::*handler)());
  // A fault ends the handler where it arises; the application reports it after the event has
  // been processed, never through the toolkit's frames.
  void RunHandler(void (TForm1::*handler)());
  void SetLanguage(const Language& language);
  // The toolkit's own texts and what screen readers hear follow the captions' language.
  void FollowLanguage(const Language& language);
  // A field is announced by its row and column, with its unit and what it gives as its
  // description.
  void DescribeForScreenReaders(const Language& language);

  toolkit::TApplication& application_;
  std::unique_ptr<toolkit::TForm> form_;
};

// A global as in the design: the global form pointer through which other units reach the window.
extern TForm1* Form1;
