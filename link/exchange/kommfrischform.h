#pragma once
// "Zugriff auf Frischwasserregler": the transfer dialog of the fresh-water
// station (device 20). Blocks of its image (data from T4, no position; an
// answer shorter than the block is none, a longer one is cut to it), the
// error-memory entries, calibration, commissioning, contrast, clock, pump
// power, hardware version and serial number, version polling (no message
// when nothing answers), and the Comfort II's expansion stage (code 250 or
// 253), which carries the versions of the devices behind it. Its other
// answers count with code 253 only. `RunJob` sets Lbl_Job from the job.
#include "link/exchange/transferdialog.h"

#include <array>
#include <cstdint>
#include <optional>

class TKommFrischForm : public TransferDialog {
    Q_OBJECT
public:
    // Takes the router's fresh-water slot and the global instance while it lives.
    explicit TKommFrischForm(TCom &com, QWidget *parent = nullptr);

    // Lbl_Job from the job's caption, then the job.
    bool RunJob(int job);
    // The block of `count` bytes at `address` inside the image, or at that
    // position of it: job 2 / job 1. A block outside the image is refused
    // without a request.
    bool ReadBlock(const uint8_t *address, uint8_t count);
    bool WriteBlock(const uint8_t *address, uint8_t count);
    bool ReadBlock(uint16_t position, uint8_t count);
    bool WriteBlock(uint16_t position, uint8_t count);

    // The fresh-water image (owned by the main window).
    void SetImage(uint8_t *data, int size) { m_session.SetImage(data, size); }
    uint8_t *Image() const { return m_session.Image(); }
    int ImageSize() const { return m_session.ImageSize(); }
    void SetModuleVersionDisplay(ModuleVersionDisplay *display) { m_moduleVersions = display; }
    void SetErrorEntrySink(FwrErrorEntrySink *entries) { m_entries = entries; }

    // ---- job parameters, in the caller's order
    uint16_t BlockPosition = 0;
    uint8_t BlockCount = 0;
    uint8_t Value = 0;         // contrast (job 8), pump power (job 10)
    uint16_t ClockDays = 0;    // job 9: since 1 January 2000
    uint16_t ClockMinutes = 0; // since midnight
    uint8_t ErrorIndex = 0;    // job 12
    std::array<uint8_t, 11> SerialText{}; // job 16 (request::SerialField)
    uint16_t Hardware = 0;

    // ---- result of job 18, kept between runs (0 while it runs and after it failed)
    uint32_t ExpansionFlags = 0;

protected:
    request::JobParameters parameters() const override;
    void Retranslate() override;

private:
    bool block(uint16_t position, uint8_t count, int job);
    // Address minus the image's start; none outside the image.
    std::optional<uint16_t> positionOf(const uint8_t *address) const;

    ModuleVersionDisplay *m_moduleVersions = nullptr;
    FwrErrorEntrySink *m_entries = nullptr;
};

extern TKommFrischForm *KommFrischForm;
