#pragma once
// The Solar II page's jobs as the Solar II transfer dialog runs them,
// behind an interface so that the page runs against a fake as well as
// against the real dialog. Each job runs one modal exchange and reports
// success; the dialog has shown its failures. Core, widget-free.
#include <QString>
#include <array>
#include <cstdint>

class Solar2Transfer {
public:
    virtual ~Solar2Transfer() = default;
    // Lbl_Job := `label`, then the job with the parameters set before.
    virtual bool RunJob(const QString &label, int job) = 0;
    // Hour, minute, day, month, year as plain bytes (job 9).
    virtual void SetClockBytes(const std::array<uint8_t, 5> &bytes) = 0;
    // Day, month, year (job 5).
    virtual void SetDateBytes(const std::array<uint8_t, 3> &bytes) = 0;
    virtual void SetEntry(uint16_t index, int32_t value) = 0;
    // 11 bytes, NUL-padded, and the hardware version (job 4).
    virtual void SetSerial(const std::array<uint8_t, 11> &text, uint16_t hardware) = 0;
};

namespace solar2job {
constexpr int ReadSettings = 2, Serial = 4, StartDate = 5, Entry = 6, Clock = 9, WriteSettings = 11;
} // namespace solar2job
