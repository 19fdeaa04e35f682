#pragma once
// The Solar page's jobs as the Solar transfer dialog runs them, behind an
// interface so that the page runs against a fake as well as against the
// real dialog. Each job runs one modal exchange and reports success; the
// dialog has shown its failures. Core, widget-free.
#include <QString>
#include <array>
#include <cstdint>

class SolarTransfer {
public:
    virtual ~SolarTransfer() = default;
    // Lbl_Job := `label`, then the job with the parameters set before.
    virtual bool RunJob(const QString &label, int job) = 0;
    virtual void SetContrast(uint8_t value) = 0;
    // Hour, minute, day, month, year in BCD.
    virtual void SetClockBytes(const std::array<uint8_t, 5> &bytes) = 0;
    virtual void SetErrorIndex(uint8_t index) = 0;
    // How many bytes of the block the last settings answer carried.
    virtual int SettingsCarried() const = 0;
    // The link gone under the last job: a sequence of jobs stops.
    virtual bool LinkLost() const = 0;
    // Interface commands 22 and 23.
    virtual void StartVersionPolling() = 0;
    virtual void StopVersionPolling() = 0;
};

// The Solar's jobs by number.
namespace solarjob {
constexpr int ReadSettings = 2, ReadFrost = 3, CalibrateNtc0 = 4, CalibrateNtc100 = 5, CalibratePt0 = 6,
              CalibratePt100 = 7, Contrast = 8, Clock = 9, WriteSettings = 11, ErrorEntry = 12, ClearErrors = 14;
} // namespace solarjob
