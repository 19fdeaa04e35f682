#pragma once
// The Comfort page's jobs run by the program's Comfort transfer dialog
// (`KommComfortForm`). The dialog fills and sends the main window's image;
// the adapter points it there when it is made and again before every block
// job.
#include "mainwindow/comfort/comfortpage.h"

class ComfortSettings;
class TKommComfortForm;

class KommComfortTransfer : public ComfortTransfer {
public:
    // `form`: the dialog, or null for the program's single instance at the
    // moment of each call.
    explicit KommComfortTransfer(ComfortSettings &image, TKommComfortForm *form = nullptr);

    bool FindController() override;
    bool ReadBlock(int position, int count) override;
    bool WriteBlock(int position, int count) override;
    bool ReadBits() override;
    bool WriteBits() override;
    uint8_t *BitsBlock() override;
    bool LinkLost() const override;
    uint32_t ExpansionFlags() const override;

private:
    TKommComfortForm *form() const;
    ComfortSettings &m_image;
    TKommComfortForm *m_form;
    // Stands in for the dialog's bits while there is no dialog.
    uint8_t m_noBits[kComfortBitsSize] = {};
};
