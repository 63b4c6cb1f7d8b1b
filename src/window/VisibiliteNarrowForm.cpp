#include "window/VisibiliteNarrowForm.h"

toolkit::NarrowArrangement VisibiliteNarrowForm() {
  // Two columns of fields, 162 pixels wide with a margin of 12, each row's caption above it.
  constexpr int Left = 12;
  constexpr int Right = 186;
  constexpr int FieldWidth = 162;
  constexpr int FieldHeight = 36;
  constexpr int LabelHeight = 18;
  // The flags keep the design's face, at twice its size, so their pictures stay sharp.
  constexpr int FlagWidth = 80;
  constexpr int FlagHeight = 60;
  return {
      .width = 360,
      .fontHeight = -15,
      .places =
          {
              {"LabObs", Left, 12, FieldWidth, LabelHeight},
              {"LabPoint", Right, 12, FieldWidth, LabelHeight},
              {"LabHaut", Left, 40, FieldWidth, LabelHeight},
              {"Altitude1", Left, 62, FieldWidth, FieldHeight},
              {"Altitude2", Right, 62, FieldWidth, FieldHeight},
              {"LabDist", Left, 110, FieldWidth, LabelHeight},
              {"Distance1", Left, 132, FieldWidth, FieldHeight},
              {"Distance2", Right, 132, FieldWidth, FieldHeight},
              {"LabTot", Left, 180, FieldWidth, LabelHeight},
              {"Distance3", Left, 202, FieldWidth, FieldHeight},
              {"BoutonFr", Right, 186, FlagWidth, FlagHeight},
              {"BoutonEn", Right + FlagWidth + 2, 186, FlagWidth, FlagHeight},
              {"Label8", Left, 266, FieldWidth, LabelHeight},
              {"Label7", Left, 290, FieldWidth, LabelHeight},
              {"LienWeb", Left, 314, FieldWidth, LabelHeight},
          },
  };
}
