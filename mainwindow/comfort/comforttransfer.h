#pragma once
// The Comfort page's jobs run by the program's Comfort transfer dialog
// (`KommComfortForm`, or the one given).
#include "mainwindow/comfort/comfortsettings.h"
#include "mainwindow/config/kommtransfer.h"

class TKommComfortForm;

class KommComfortTransfer : public KommTransfer {
public:
    explicit KommComfortTransfer(ComfortSettings &image, TKommComfortForm *form = nullptr);
};
