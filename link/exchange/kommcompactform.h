#pragma once
// "Zugriff auf KelvoCompact": the transfer dialog of the Compact controller
// (device 13). Blocks of the Compact image, the 8-byte switch bits (bytes 0
// and 1 are written back), the clock, version polling (which "Abbruch" does
// not shorten) and the expansion stage with flag bits 0 to 15.
#include "link/exchange/transferdialog.h"

class TKommCompactForm : public ControllerTransferDialog {
    Q_OBJECT
public:
    static constexpr int kBitsSize = 8;

    // Takes the router's Compact slot and the global instance while it lives.
    explicit TKommCompactForm(TCom &com, QWidget *parent = nullptr);

protected:
    void Retranslate() override;
};

extern TKommCompactForm *KommCompactForm;
