#pragma once

// What screen readers announce for the window's controls, in either language: the tables of the
// accessibility tests of every toolkit.

struct Announced {
  const char* control;
  const char* french;
  const char* english;
};

inline const Announced Names[] = {
    {"Altitude1", "Hauteur en m, Observateur", "Height in m, Observer"},
    {"Distance1", "Distance de l'horizon en km, Observateur",
     "Distance of the horizon in km, Observer"},
    {"Altitude2", "Hauteur en m, Point observé", "Height in m, Observed point"},
    {"Distance2", "Distance de l'horizon en km, Point observé",
     "Distance of the horizon in km, Observed point"},
    {"Distance3", "Distance totale en km", "Total distance in km"},
    {"LabObs", "Observateur", "Observer"},
    {"LabTot", "Distance totale en km", "Total distance in km"},
    {"Label8", "Version 1.0 du 26 mai 2002", "Version 1.0 du 26 mai 2002"},
    {"BoutonFr", "Version française", "Version française"},
    {"BoutonEn", "English version", "English version"},
};

// The unit each field's description names, in either language.
struct Unit {
  const char* field;
  const char* french;
  const char* english;
};

inline const Unit Units[] = {
    {"Altitude1", "mètres", "metres"},         {"Distance1", "kilomètres", "kilometres"},
    {"Altitude2", "mètres", "metres"},         {"Distance2", "kilomètres", "kilometres"},
    {"Distance3", "kilomètres", "kilometres"},
};
