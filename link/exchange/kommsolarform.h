#pragma once
// "Zugriff auf Solarregler": the transfer dialog of the Solar controller
// (device 11). Its settings block whole (the answer's length tells the
// firmware variant), the frost-protection variables, calibration, contrast,
// the clock, the error-memory entries one at a time (device byte 17 in the
// answer, resent once after 10 s, the job open another second after the
// entry) and the clearing of the error memory. Only answers of code 253
// count. Callers set Lbl_Job themselves.
#include "link/exchange/transferdialog.h"

#include <array>
#include <cstdint>

class TKommSolarForm : public TransferDialog {
    Q_OBJECT
public:
    // Takes the router's Solar slot and the global instance while it lives.
    explicit TKommSolarForm(TCom &com, QWidget *parent = nullptr);

    bool RunJob(int job) { return RunModal(job); }

    // The settings block the read fills and the write sends (owned by the main window).
    void SetImage(uint8_t *data, int size) { m_session.SetImage(data, size); }
    uint8_t *Image() const { return m_session.Image(); }
    // Where the answers that change the main window's state go (null: nowhere).
    void SetSinks(SolarVariantSink *variant, FrostVariablesSink *frost, SolarErrorEntrySink *entries);

    // ---- job parameters
    uint8_t Contrast = 0;                 // job 8
    std::array<uint8_t, 5> ClockBytes{};  // job 9: hour, minute, day, month, year in BCD
    uint8_t ErrorIndex = 0;               // job 12

    // ---- result kept between runs: the bytes of the block the last
    // settings answer carried (the rest is zeroed)
    int SettingsCarried = 0;

protected:
    request::JobParameters parameters() const override;
    void Retranslate() override;

private:
    SolarVariantSink *m_variant = nullptr;
    FrostVariablesSink *m_frost = nullptr;
    SolarErrorEntrySink *m_entries = nullptr;
};

extern TKommSolarForm *KommSolarForm;
