#pragma once
// "Zugriff auf KelvoComfort": the transfer dialog of the Comfort controller
// (device 12). Blocks of the Comfort image, the 16-byte switch bits (bytes 0,
// 1, 10 and 11 are written back), the clock, version polling (cancel ends
// the wait), the expansion stage with all 32 flag bits, and the serial number.
#include "link/exchange/transferdialog.h"

class TKommComfortForm : public ControllerTransferDialog {
    Q_OBJECT
public:
    // Takes the router's Comfort slot and the global instance while it lives.
    explicit TKommComfortForm(TCom &com, QWidget *parent = nullptr);

protected:
    void Retranslate() override;
};

extern TKommComfortForm *KommComfortForm;
