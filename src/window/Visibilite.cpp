/*
 * Couples height and distance fields for two sides with a total distance, and switches the window
 * between French and English. An edit on one side converts into that side's other field, refreshes
 * the total and records the side in LastEditedSide. An edit of the total reads that record, keeps
 * the recorded side and solves the other. Each handler is bound through Guarded, so a standard
 * exception goes to the application. Language changes set the captions first and then rebuild the
 * screen reader texts from them.
 */
#include "window/Visibilite.h"

#include <exception>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "config/BuildConfig.h"
#include "window/VisibiliteForm.h"

// Before any edit the observer counts as edited last, so a total typed first solves the observed
// point.
std::int32_t LastEditedSide = SideObserver;
// Starts null; the constructor below does not set it.
TForm1* Form1 = nullptr;

namespace {

// Distances are written with one decimal, heights as whole metres.
constexpr int DistanceDecimals = 1;
constexpr int HeightDecimals = 0;

calc::FieldNumber ReadField(const toolkit::TEdit& field) {
  return calc::ReadFieldNumber(field.Text());
}

// The total comes as the core's extended value, written without first being rounded to a double.
void WriteField(toolkit::TEdit& field, calc::Extended value, int decimals) {
  field.SetText(calc::FormatFieldNumber(value, decimals));
}

}  // namespace

// Everything that follows the window's language: the captions the flags switch, the language of
// the toolkit's own texts, and what a screen reader adds to a field's name (its unit and what it
// gives) and to a flag's.
struct Language {
  // The views refer to string literals, so a Language owns nothing and its texts last as long as
  // the program.
  std::string_view heights;
  std::string_view distances;
  std::string_view observer;
  std::string_view observedPoint;
  std::string_view total;
  std::string_view linkHint;
  std::string_view standardTextLanguage;
  std::string_view observerHeightDescription;
  std::string_view observerDistanceDescription;
  std::string_view observedHeightDescription;
  std::string_view observedDistanceDescription;
  std::string_view totalDescription;
  std::string_view frenchFlagDescription;
  std::string_view englishFlagDescription;
};

namespace {
constexpr Language French = {
    "Hauteur en m",
    "Distance de l'horizon en km",
    "Observateur",
    "Point observé",
    "Distance totale en km",
    "Aller sur le site Internet",
    "fr",
    "En mètres. Donne la distance de l'horizon de l'observateur.",
    "En kilomètres. Donne la hauteur de l'observateur.",
    "En mètres. Donne la distance de l'horizon du point observé.",
    "En kilomètres. Donne la hauteur du point observé.",
    "En kilomètres, la somme des deux distances de l'horizon. Une distance saisie ici résout le "
    "côté qui n'a pas été modifié en dernier.",
    "Affiche la fenêtre en français.",
    "Affiche la fenêtre en anglais.",
};
constexpr Language English = {
    "Height in m",
    "Distance of the horizon in km",
    "Observer",
    "Observed point",
    "Total distance in km",
    "Go to the Internet site",
    "en",
    "In metres. Gives the observer's distance of the horizon.",
    "In kilometres. Gives the observer's height.",
    "In metres. Gives the observed point's distance of the horizon.",
    "In kilometres. Gives the observed point's height.",
    "In kilometres, the sum of the two distances of the horizon. A total typed here solves the "
    "side not edited last.",
    "Shows the window in French.",
    "Shows the window in English.",
};
}  // namespace

// Runs while form_ is still being initialised, before the component pointers are set. That works
// because each handler captures only this and reads the pointers when it runs. The captured
// address also means a TForm1 must stay where it was built.
toolkit::FormDescription TForm1::Description() {
  return VisibiliteForm({
      .Altitude1Change = Guarded(&TForm1::Altitude1Change),
      .Distance1Change = Guarded(&TForm1::Distance1Change),
      .Altitude2Change = Guarded(&TForm1::Altitude2Change),
      .Distance2Change = Guarded(&TForm1::Distance2Change),
      .LienWebClick = Guarded(&TForm1::LienWebClick),
      .Distance3Change = Guarded(&TForm1::Distance3Change),
      .BoutonEnClick = Guarded(&TForm1::BoutonEnClick),
      .BoutonFrClick = Guarded(&TForm1::BoutonFrClick),
  });
}

TForm1::TForm1(toolkit::TApplication& application)
    : application_(application), form_(application.CreateForm(Description())) {
  // These pointers refer to components of form_ and are valid only as long as it lives.
  Altitude1 = &form_->Edit("Altitude1");
  Distance1 = &form_->Edit("Distance1");
  LabHaut = &form_->Label("LabHaut");
  LabDist = &form_->Label("LabDist");
  Altitude2 = &form_->Edit("Altitude2");
  Distance2 = &form_->Edit("Distance2");
  LabTot = &form_->Label("LabTot");
  Distance3 = &form_->Edit("Distance3");
  LienWeb = &form_->Label("LienWeb");
  Label7 = &form_->Label("Label7");
  Label8 = &form_->Label("Label8");
  BoutonFr = &form_->SpeedButton("BoutonFr");
  BoutonEn = &form_->SpeedButton("BoutonEn");
  LabObs = &form_->Label("LabObs");
  LabPoint = &form_->Label("LabPoint");
  // Needs all the pointers above, as it describes every component. It leaves the captions as the
  // form description gave them, unlike SetLanguage.
  FollowLanguage(French);
}

toolkit::Handler TForm1::Guarded(void (TForm1::*handler)()) {
  return [this, handler] { RunHandler(handler); };
}

// An exception skips the rest of the handler, but fields already written keep their new text.
void TForm1::RunHandler(void (TForm1::*handler)()) {
  try {
    (this->*handler)();
  } catch (const std::exception& exception) {
    // The next calculation starts from a clean unit, whatever the fault left in it.
    calc::LoadFloatingPointSetting();
    application_.HandleException(exception);
  }
}

void TForm1::Altitude1Change() {
  // The decimals belong to the field being written, not the one edited: a height edit writes a
  // distance, so DistanceDecimals applies.
  ConvertSide(*Altitude1, *Distance1, calc::TangentDistanceKm, DistanceDecimals, SideObserver);
}

void TForm1::Distance1Change() {
  ConvertSide(*Distance1, *Altitude1, calc::HeightForDistanceM, HeightDecimals, SideObserver);
}

void TForm1::Altitude2Change() {
  ConvertSide(*Altitude2, *Distance2, calc::TangentDistanceKm, DistanceDecimals, SideObservedPoint);
}

void TForm1::Distance2Change() {
  ConvertSide(*Distance2, *Altitude2, calc::HeightForDistanceM, HeightDecimals, SideObservedPoint);
}

void TForm1::LienWebClick() {
  // The system's answer is ignored: if no browser starts, the click has no effect.
  application_.OpenAddress(WebUrl);
}

void TForm1::Distance3Change() {
  // A change the field does not report as modified ends here, which keeps a total written by
  // UpdateTotal from being solved back when it is not marked as an edit.
  if (!Distance3->Modified()) {
    return;
  }
  const calc::FieldNumber total = ReadField(*Distance3);
  if (!total.Accepted()) {
    return;
  }
  // The side edited last stays fixed; the other side takes the remainder.
  const bool observerFixed = LastEditedSide == SideObserver;
  // With LastEditedSide at SideObserver, Distance1 is kept while Distance2 and Altitude2 are
  // written; with SideObservedPoint, Distance2 is kept while Distance1 and Altitude1 are written.
  // This handler leaves LastEditedSide alone, so typing further digits of a total keeps solving
  // the same side.
  toolkit::TEdit& fixedDistance = observerFixed ? *Distance1 : *Distance2;
  toolkit::TEdit& solvedDistance = observerFixed ? *Distance2 : *Distance1;
  toolkit::TEdit& solvedHeight = observerFixed ? *Altitude2 : *Altitude1;
  const calc::FieldNumber known = ReadField(fixedDistance);
  if (!known.Accepted()) {
    return;
  }
  const double remainder = calc::RemainderKm(total.value, known.value);
  // A negative remainder is no usable distance, so both solved fields keep their earlier text.
  // Zero passes and is written.
  if (remainder < 0) {
    return;
  }
  WriteField(solvedDistance, remainder, DistanceDecimals);
  // The height comes from the unrounded remainder, not from the one-decimal text just written to
  // the distance field.
  WriteField(solvedHeight, calc::HeightForDistanceM(remainder), HeightDecimals);
}

void TForm1::BoutonEnClick() { SetLanguage(English); }

void TForm1::BoutonFrClick() { SetLanguage(French); }

// Adds the distances as they stand in the fields, so a converted distance enters the total with
// its one written decimal. If either field cannot be read, the previous total stays.
void TForm1::UpdateTotal() {
  const calc::FieldNumber d1 = ReadField(*Distance1);
  const calc::FieldNumber d2 = ReadField(*Distance2);
  if (!d1.Accepted() || !d2.Accepted()) {
    return;
  }
  WriteField(*Distance3, calc::TotalDistanceKm(d1.value, d2.value), DistanceDecimals);
}

// The shared path of the four height and distance handlers; the caller chooses the conversion, the
// partner's decimals and the side.
void TForm1::ConvertSide(toolkit::TEdit& edited, toolkit::TEdit& partner, double (*convert)(double),
                         int partnerDecimals, std::int32_t side) {
  if (!edited.Modified()) {
    return;
  }
  const calc::FieldNumber number = ReadField(edited);
  // Unreadable input leaves the partner, the total and LastEditedSide as they were.
  if (!number.Accepted()) {
    return;
  }
  WriteField(partner, convert(number.value), partnerDecimals);
  // The partner must be written first, because UpdateTotal reads both distance fields back from
  // their text.
  UpdateTotal();
  // Recorded even when UpdateTotal stops early because the other side's distance cannot be read.
  LastEditedSide = side;
}

void TForm1::SetLanguage(const Language& language) {
  LabHaut->SetCaption(language.heights);
  LabDist->SetCaption(language.distances);
  LabObs->SetCaption(language.observer);
  LabPoint->SetCaption(language.observedPoint);
  LabTot->SetCaption(language.total);
  LienWeb->SetHint(language.linkHint);
  // Must come last: the screen reader texts are built from the captions and the link's hint, and
  // would otherwise repeat the previous language.
  FollowLanguage(language);
}

void TForm1::FollowLanguage(const Language& language) {
  application_.SetStandardTextLanguage(language.standardTextLanguage);
  DescribeForScreenReaders(language);
}

void TForm1::DescribeForScreenReaders(const Language& language) {
  const auto describeField = [](toolkit::TEdit& field, const toolkit::TLabel& row,
                                const toolkit::TLabel* column, std::string_view description) {
    // In English, Altitude1 becomes "Height in m, Observer". The total has no column, so its name
    // is the row caption alone.
    const std::string name = column ? row.Caption() + ", " + column->Caption() : row.Caption();
    field.Describe(name, description);
  };
  describeField(*Altitude1, *LabHaut, LabObs, language.observerHeightDescription);
  describeField(*Distance1, *LabDist, LabObs, language.observerDistanceDescription);
  describeField(*Altitude2, *LabHaut, LabPoint, language.observedHeightDescription);
  describeField(*Distance2, *LabDist, LabPoint, language.observedDistanceDescription);
  describeField(*Distance3, *LabTot, nullptr, language.totalDescription);
  // A label says all in its name.
  for (toolkit::TLabel* label : {LabHaut, LabDist, LabObs, LabPoint, LabTot, Label7, Label8}) {
    label->Describe(label->Caption(), {});
  }
  // The link's hint serves as its description, so it has to be set before this runs.
  LienWeb->Describe(LienWeb->Caption(), LienWeb->Hint());
  // The flags are named by their hints, which SetLanguage does not change; only their descriptions
  // follow the language.
  BoutonFr->Describe(BoutonFr->Hint(), language.frenchFlagDescription);
  BoutonEn->Describe(BoutonEn->Hint(), language.englishFlagDescription);
}
