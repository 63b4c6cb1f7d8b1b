/*
 * Builds the window's description as plain data, from which a toolkit later makes the controls.
 * Three local helpers fill in what the fields, labels and flags have in common, and the link, the
 * one control of its kind, is written out in full. The handlers arrive by value and each is moved
 * into the one control that calls it. The narrow arrangement travels in the same description and
 * refers to the controls by name.
 */
#include "window/VisibiliteForm.h"

#include "config/BuildConfig.h"
#include "window/VisibiliteNarrowForm.h"

// Control names are keys: TForm1 finds its components by them and VisibiliteNarrowForm places them
// by them, so a renamed control has to change in all three.
toolkit::FormDescription VisibiliteForm(VisibiliteHandlers handlers) {
  using toolkit::ControlKind;
  // Fields differ in place, tab order and handler. The tab order runs down the observer's column
  // (0, 1), then the observed point's (2, 3), and ends at the total (4).
  const auto edit = [](const char* name, int left, int top, int tabOrder,
                       toolkit::Handler onChange) {
    return toolkit::ControlDescription{.kind = ControlKind::Edit,
                                       .name = name,
                                       .left = left,
                                       .top = top,
                                       .width = 65,
                                       .height = 21,
                                       .text = "0",
                                       .tabOrder = tabOrder,
                                       .handler = std::move(onChange)};
  };
  // Labels made here carry no handler, so a click on them does nothing; the link is therefore not
  // built with this helper.
  const auto label = [](const char* name, int left, int top, int width, const char* caption,
                        const char* language = "") {
    return toolkit::ControlDescription{.kind = ControlKind::Label,
                                       .name = name,
                                       .left = left,
                                       .top = top,
                                       .width = width,
                                       .height = 13,
                                       .text = caption,
                                       .language = language};
  };
  // A flag's hint is its language's own name for it, in that language.
  const auto flag = [](const char* name, int top, const char* hint, const char* language, bool down,
                       const char* picture, toolkit::Handler onClick) {
    // Both flags share the group index, which makes them exclusive: pressing one raises the other.
    // Just one may start down, and it is the French one, to match the French captions below.
    return toolkit::ControlDescription{.kind = ControlKind::SpeedButton,
                                       .name = name,
                                       .left = 368,
                                       .top = top,
                                       .width = 40,
                                       .height = 30,
                                       .hint = hint,
                                       .groupIndex = 77,
                                       .down = down,
                                       .picture = picture,
                                       .language = language,
                                       .handler = std::move(onClick)};
  };
  // Rows share a top and columns a left edge: the fields sit at 168 and 272 across, 32 and 64
  // down, and a row's label starts 8 pixels below its fields, as 40 against 32.
  return {
      .caption = "Sightmere",
      .width = 435,
      .height = 191,
      .fontName = "MS Sans Serif",
      .fontHeight = -11,
      .controls =
          {
              edit("Altitude1", 168, 32, 0, std::move(handlers.Altitude1Change)),
              edit("Distance1", 168, 64, 1, std::move(handlers.Distance1Change)),
              label("LabHaut", 16, 40, 64, "Hauteur en m"),
              label("LabDist", 16, 72, 130, "Distance de l'horizon en km"),
              edit("Altitude2", 272, 32, 2, std::move(handlers.Altitude2Change)),
              edit("Distance2", 272, 64, 3, std::move(handlers.Distance2Change)),
              label("LabTot", 96, 104, 103, "Distance totale en km"),
              edit("Distance3", 216, 96, 4, std::move(handlers.Distance3Change)),
              {.kind = ControlKind::Link,
               .name = "LienWeb",
               .left = 304,
               .top = 136,
               .width = 101,
               .height = 13,
               .text = WebAddress,
               .url = WebUrl,
               .hint = "Aller sur le site Internet",
               .handler = std::move(handlers.LienWebClick)},
              // The author and version lines stay French in both languages.
              label("Label7", 184, 136, 107, "© Équipe Sightmere", "fr"),
              label("Label8", 8, 136, 129, "Version 1.0 du 26 mai 2002", "fr"),
              flag("BoutonFr", 25, "Version française", "fr", true, "flag_fr",
                   std::move(handlers.BoutonFrClick)),
              flag("BoutonEn", 73, "English version", "en", false, "flag_en",
                   std::move(handlers.BoutonEnClick)),
              label("LabObs", 168, 8, 58, "Observateur"),
              label("LabPoint", 272, 8, 65, "Point observé"),
          },
      .narrow = VisibiliteNarrowForm(),
  };
}
