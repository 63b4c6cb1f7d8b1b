/*
 * Keeps a height and a horizon distance on each of two sides, and the total distance, in step as
 * the user types. An edit on a side goes through SideChange, which converts it into the side's
 * other field, refreshes the total and records the side in LastEditedSide. An edit of the total
 * reads that record and solves the opposite side instead. The numbers live only in the field
 * texts, so handlers parse them afresh and stop at a text that does not parse.
 */
#include "Visibilite.h"

#include <QDesktopServices>
#include <QUrl>
#include <exception>

#include "BuildConfig.h"
#include "TApplication.h"
#include "calc/calc.h"

// Starting at the observer, a total typed before any side has been edited keeps Distance1 and
// solves Distance2 and Altitude2.
std::int32_t LastEditedSide = SideObserver;
TForm1* Form1 = nullptr;

namespace {

constexpr int DistanceDecimals = 1;
constexpr int HeightDecimals = 0;

// Field texts are single-byte: any character outside Latin-1 becomes '?', and no byte outside
// ASCII is part of a number, so nothing non-ASCII can turn into an accepted character.
calc::FieldNumber ReadField(const TEdit& field) {
  const QByteArray text = field.text().toLatin1();
  // The view does not own its bytes, so the array has to stay alive for the whole call.
  return calc::ReadFieldNumber(std::string_view(text.constData(), text.size()));
}

void WriteField(TEdit& field, long double value, int decimals) {
  field.SetText(QString::fromLatin1(calc::FormatFieldNumber(value, decimals)));
}

// A fault ends the handler where it arises; it is reported by the application after the event
// has been processed, never thrown through the toolkit's frames.
template <typename Handler>
void RunHandler(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& exception) {
    // Fields written before the throw keep their new text; nothing is rolled back.
    TApplication::Instance()->HandleException(exception);
  }
}

}  // namespace

// Holds views, not copies: the callers pass literals, which live for the whole run. They are
// filled by position, so the member order must match both language lists.
struct TForm1::Captions {
  QStringView heights;
  QStringView distances;
  QStringView observer;
  QStringView observedPoint;
  QStringView total;
  QStringView linkHint;
};

TForm1::TForm1(QWidget* parent) : TForm(parent) {
  setupUi(this);
  LienWeb->setCaption(QString::fromUtf8(WebAddress));
  // Reads the link's text, hence after its caption is set.
  DescribeForScreenReaders();
  Altitude1->setFocus();
  Altitude1->selectAll();
}

void TForm1::Altitude1Change() {
  RunHandler([this] {
    SideChange(*Altitude1, *Distance1, calc::TangentDistanceKm, DistanceDecimals, SideObserver);
  });
}

void TForm1::Distance1Change() {
  RunHandler([this] {
    SideChange(*Distance1, *Altitude1, calc::HeightForDistanceM, HeightDecimals, SideObserver);
  });
}

void TForm1::Altitude2Change() {
  RunHandler([this] {
    SideChange(*Altitude2, *Distance2, calc::TangentDistanceKm, DistanceDecimals,
               SideObservedPoint);
  });
}

void TForm1::Distance2Change() {
  RunHandler([this] {
    SideChange(*Distance2, *Altitude2, calc::HeightForDistanceM, HeightDecimals, SideObservedPoint);
  });
}

void TForm1::LienWebClick() {
  // The desktop's answer is ignored: if no browser starts, the click has no effect.
  QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromUtf8(WebAddress)));
}

void TForm1::Distance3Change() {
  RunHandler([this] {
    if (!Distance3->Modified()) {
      return;
    }
    const calc::FieldNumber total = ReadField(*Distance3);
    if (total.position != 0) {
      return;
    }
    // The side edited last stays fixed; the other side takes the remainder.
    const bool observerFixed = LastEditedSide == SideObserver;
    TEdit& fixedDistance = observerFixed ? *Distance1 : *Distance2;
    TEdit& solvedDistance = observerFixed ? *Distance2 : *Distance1;
    TEdit& solvedHeight = observerFixed ? *Altitude2 : *Altitude1;
    const calc::FieldNumber known = ReadField(fixedDistance);
    if (known.position != 0) {
      return;
    }
    const double remainder = calc::RemainderKm(total.value, known.value);
    // A negative remainder leaves both solved fields as they were.
    if (remainder < 0) {
      return;
    }
    WriteField(solvedDistance, remainder, DistanceDecimals);
    // Uses the unrounded remainder, not the one-decimal text just written. LastEditedSide is left
    // alone, so typing the total again solves the same side.
    WriteField(solvedHeight, calc::HeightForDistanceM(remainder), HeightDecimals);
  });
}

void TForm1::BoutonEnClick() {
  SetCaptions({u"Height in m", u"Distance of the horizon in km", u"Observer", u"Observed point",
               u"Total distance in km", u"Go to the Internet site"});
}

void TForm1::BoutonFrClick() {
  SetCaptions({u"Hauteur en m", u"Distance de l'horizon en km", u"Observateur", u"Point observé",
               u"Distance totale en km", u"Aller sur le site Internet"});
}

void TForm1::UpdateTotal() {
  const calc::FieldNumber d1 = ReadField(*Distance1);
  const calc::FieldNumber d2 = ReadField(*Distance2);
  if (d1.position != 0 || d2.position != 0) {
    return;
  }
  WriteField(*Distance3, calc::TotalDistanceKm(d1.value, d2.value), DistanceDecimals);
}

void TForm1::SideChange(TEdit& edited, TEdit& partner, double (*convert)(double),
                        int partnerDecimals, std::int32_t side) {
  // Only a change the field marks as an edit goes on; without this test the two fields could keep
  // converting each other's rounded text.
  if (!edited.Modified()) {
    return;
  }
  const calc::FieldNumber number = ReadField(edited);
  if (number.position != 0) {
    return;
  }
  WriteField(partner, convert(number.value), partnerDecimals);
  // Must follow the write, since the total is summed from the field texts and the partner may be a
  // distance. If the other side does not parse, the total stays but this side is still recorded.
  UpdateTotal();
  LastEditedSide = side;
}

void TForm1::SetCaptions(const Captions& captions) {
  LabHaut->setCaption(captions.heights.toString());
  LabDist->setCaption(captions.distances.toString());
  LabObs->setCaption(captions.observer.toString());
  LabPoint->setCaption(captions.observedPoint.toString());
  LabTot->setCaption(captions.total.toString());
  LienWeb->setToolTip(captions.linkHint.toString());
  // Comes last because it reads back the captions and the tooltip set above.
  DescribeForScreenReaders();
}

void TForm1::DescribeForScreenReaders() {
  const auto describe = [](QWidget& widget, const QString& name, const QString& description) {
    widget.setAccessibleName(name);
    widget.setAccessibleDescription(description);
  };
  // After the English button, Altitude1 is named "Height in m, Observer"; the total passes no
  // column and gets its row caption alone.
  const auto describeField = [&describe](TEdit& field, const TLabel& row, const TLabel* column) {
    const QString name = column ? row.text() + QStringLiteral(", ") + column->text() : row.text();
    describe(field, name, name);
  };
  describeField(*Altitude1, *LabHaut, LabObs);
  describeField(*Distance1, *LabDist, LabObs);
  describeField(*Altitude2, *LabHaut, LabPoint);
  describeField(*Distance2, *LabDist, LabPoint);
  describeField(*Distance3, *LabTot, nullptr);
  for (TLabel* label : {LabHaut, LabDist, LabObs, LabPoint, LabTot, Label7, Label8}) {
    describe(*label, label->text(), label->text());
  }
  describe(*LienWeb, LienWeb->text(), LienWeb->toolTip());
  describe(*BoutonFr, BoutonFr->toolTip(), BoutonFr->toolTip());
  describe(*BoutonEn, BoutonEn->toolTip(), BoutonEn->toolTip());
}
