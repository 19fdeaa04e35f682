#pragma once
// The Compact page's jobs run by the program's Compact transfer dialog
// (`KommCompactForm`, or the one given).
#include "mainwindow/compact/compactsettings.h"
#include "mainwindow/config/kommtransfer.h"

class TKommCompactForm;

class KommCompactTransfer : public KommTransfer {
public:
    explicit KommCompactTransfer(CompactSettings &image, TKommCompactForm *form = nullptr);
};
