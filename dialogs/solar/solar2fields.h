#pragma once
// The Solar II plant data in the controller's image as field rows: the
// auxiliary function and the two maxima, and the caption of the second
// maximum by the function. Widget-free; TAnlSol2Form applies it.
#include "link/catalogue.h"
#include "mainwindow/config/fieldengine.h"

namespace solar2 {

// In the order OK checks them. Both maxima are checked and stored, the
// second also while it is hidden; a bad one shows its message and stores
// 60 °C.
fields::Table PlantFields();

// Lbl_S2_Max2: a second store's maximum with "Zweispeicher", else the
// heating circuits' maximum flow temperature.
catalogue::Name SecondMaximumCaption(bool twoStores);

} // namespace solar2
