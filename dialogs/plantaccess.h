#pragma once
// Who may open the plant data of a circuit dialog (its plant-data buttons):
// the installer, the level-2 code and the two factory codes; nobody else,
// the diagnostics code included. One rule for every circuit dialog.
#include "mainwindow/accesscodes.h"

bool PlantDataAllowed(AccessRole role);
