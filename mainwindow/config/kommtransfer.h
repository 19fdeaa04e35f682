#pragma once
// A page's jobs run by its controller's transfer dialog (the Comfort's or
// the Compact's). The dialog fills and sends the main window's image; the
// adapter points it there when it is made and again before every block job.
#include "mainwindow/config/settingsrun.h"

#include <array>
#include <span>

class ControllerTransferDialog;

class KommTransfer : public ControllerTransfer {
public:
    // `instance`: the program's single dialog at the moment of each call,
    // used when `form` is null.
    using Instance = ControllerTransferDialog *(*)();
    KommTransfer(std::span<uint8_t> image, Instance instance, ControllerTransferDialog *form = nullptr);

    bool FindController() override;
    bool ReadBlock(int position, int count) override;
    bool WriteBlock(int position, int count) override;
    bool ReadBits() override;
    bool WriteBits() override;
    uint8_t *BitsBlock() override;
    bool SetClock(uint16_t days, uint16_t minutes) override;
    bool ReadExpansion() override;
    bool SetSerial(uint16_t hardware, uint8_t revision, uint32_t number) override;
    bool LinkLost() const override;
    uint32_t ExpansionFlags() const override;

private:
    ControllerTransferDialog *form() const;
    bool block(int position, int count, bool write);
    std::span<uint8_t> m_image;
    Instance m_instance;
    ControllerTransferDialog *m_form;
    // Stands in for the dialog's bits while there is no dialog.
    std::array<uint8_t, 16> m_noBits{};
};
