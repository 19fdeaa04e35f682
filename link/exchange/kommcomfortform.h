#pragma once
// "Zugriff auf KelvoComfort": the transfer dialog of the Comfort controller
// (device 12). Blocks of the Comfort image, the 16-byte switch bits (bytes 0,
// 1, 10 and 11 are written back), the clock, version polling (cancel ends
// the wait), the expansion stage with all 32 flag bits, and the serial number.
#include "link/exchange/transferdialog.h"

class TKommComfortForm : public ControllerTransferDialog {
    Q_OBJECT
public:
    // Registers itself with the link form's router as the Comfort's transfer dialog.
    explicit TKommComfortForm(TCom &com, QWidget *parent = nullptr);
    ~TKommComfortForm() override;

protected:
    void Retranslate() override;
};

extern TKommComfortForm *KommComfortForm;
