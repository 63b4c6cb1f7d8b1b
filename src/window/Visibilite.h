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
  toolkit::TEdit* Altitude1 = nullptr;        // the observer's height, m
  toolkit::TEdit* Distance1 = nullptr;        // the observer's tangent distance, km
  toolkit::TLabel* LabHaut = nullptr;         // the heights' row label ("haut": height)
  toolkit::TLabel* LabDist = nullptr;         // the tangent distances' row label
  toolkit::TEdit* Altitude2 = nullptr;        // the observed point's height, m
  toolkit::TEdit* Distance2 = nullptr;        // the observed point's tangent distance, km
  toolkit::TLabel* LabTot = nullptr;          // the total's label
  toolkit::TEdit* Distance3 = nullptr;        // the total distance, km
  toolkit::TLabel* LienWeb = nullptr;         // the web link ("lien": link)
  toolkit::TLabel* Label7 = nullptr;          // the author line
  toolkit::TLabel* Label8 = nullptr;          // the version line
  toolkit::TSpeedButton* BoutonFr = nullptr;  // the French flag ("bouton": button)
  toolkit::TSpeedButton* BoutonEn = nullptr;  // the English flag
  toolkit::TLabel* LabObs = nullptr;          // the observer's column heading
  toolkit::TLabel* LabPoint = nullptr;        // the observed point's column heading

  // The form description, bound to this window's handlers.
  toolkit::FormDescription Description();

  // A height or tangent distance typed: converts its side and adds the total up.
  void Altitude1Change();
  void Distance1Change();
  void Altitude2Change();
  void Distance2Change();
  // Asks the system to open the web address.
  void LienWebClick();
  // A total typed: the side not edited last takes the remainder.
  void Distance3Change();
  // The flags: switch the captions to English or French.
  void BoutonEnClick();
  void BoutonFrClick();

  // Writes the sum of the two tangent distances into the total.
  void UpdateTotal();
  // A height or tangent distance typed on one side: converts it into the side's other field.
  void ConvertSide(toolkit::TEdit& edited, toolkit::TEdit& partner, double (*convert)(double),
                   int partnerDecimals, std::int32_t side);
  // A handler as the form binds it, run inside RunHandler.
  toolkit::Handler Guarded(void (TForm1::*handler)());
  // A fault ends the handler where it arises; the application reports it after the event has
  // been processed, never through the toolkit's frames.
  void RunHandler(void (TForm1::*handler)());
  // Shows the captions and the link's hint in a language.
  void SetLanguage(const Language& language);
  // The toolkit's own texts and what screen readers hear follow the captions' language.
  void FollowLanguage(const Language& language);
  // A field is announced by its row and column, with its unit and what it gives as its
  // description.
  void DescribeForScreenReaders(const Language& language);

  toolkit::TApplication& application_;    // runs the window, reports faults, opens addresses
  std::unique_ptr<toolkit::TForm> form_;  // the built window, owning its controls
};

// A global as in the design: the global form pointer through which other units reach the window.
extern TForm1* Form1;
