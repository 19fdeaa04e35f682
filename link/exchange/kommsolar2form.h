#pragma once
// " Zugriff aud Solarregler II" (the caption as the controller's tool has
// it): the transfer dialog of the Solar II controller (device 36), whose
// data are little-endian. Its settings block (an answer of fewer than 104
// bytes is none), the first 92 bytes of it written back, serial number,
// date, clock and manual entries. Only answers of code 253 count. Callers
// set Lbl_Job themselves.
#include "link/exchange/transferdialog.h"

#include <array>
#include <cstdint>

class TKommSolar2Form : public TransferDialog {
    Q_OBJECT
public:
    static constexpr int kSettingsBytes = 104;

    // Takes the router's Solar II slot and the global instance while it lives.
    explicit TKommSolar2Form(TCom &com, QWidget *parent = nullptr);

    bool RunJob(int job) { return RunModal(job); }

    // The settings block (owned by the main window); the read fills its
    // first 104 bytes.
    void SetImage(uint8_t *data, int size) { m_session.SetImage(data, size); }
    uint8_t *Image() const { return m_session.Image(); }

    // ---- job parameters, in the caller's order
    std::array<uint8_t, 5> ClockBytes{}; // job 9: hour, minute, day, month, year (day, month, year: job 5)
    int16_t ManualIndex = 0;             // job 6
    int32_t ManualValue = 0;
    std::array<uint8_t, 11> SerialText{}; // job 4 (request::SerialField)
    uint16_t Hardware = 0;

protected:
    request::JobParameters parameters() const override;
    void Retranslate() override;
};

extern TKommSolar2Form *KommSolar2Form;
