#pragma once
// The fresh-water page's jobs as the fresh-water transfer dialog runs them,
// behind an interface so that the page runs against a fake as well as
// against the real dialog. Each job runs one modal exchange (its caption set
// by the dialog) and reports success; the dialog has shown its failures.
// Core, widget-free.
#include <array>
#include <cstdint>

class FreshTransfer {
public:
    virtual ~FreshTransfer() = default;
    virtual bool RunJob(int job) = 0;
    // Jobs 2 and 1 on `count` bytes at `position` of the image.
    virtual bool ReadBlock(int position, int count) = 0;
    virtual bool WriteBlock(int position, int count) = 0;
    virtual void SetValue(uint8_t value) = 0;
    virtual void SetClock(uint16_t days, uint16_t minutes) = 0;
    virtual void SetErrorIndex(uint8_t index) = 0;
    virtual void SetSerial(const std::array<uint8_t, 11> &text, uint16_t hardware) = 0;
    // The link gone under the last job: a sequence of jobs stops.
    virtual bool LinkLost() const = 0;
};

// The fresh-water station's jobs by number.
namespace fwrjob {
constexpr int WriteBlock = 1, ReadBlock = 2, Calibrate0 = 4, Calibrate100 = 5, Commissioning = 6, Contrast = 8,
              Clock = 9, PumpPower = 10, ErrorEntry = 12, ClearErrors = 14, Hardware2 = 15, Serial = 16,
              FindController = 17, FindBehindComfort = 18;
} // namespace fwrjob
