#pragma once
// The Solar II page's jobs run by the program's Solar II transfer dialog
// (`KommSolar2Form`, or the one given).
#include "mainwindow/solar2/solar2transfer.h"

class TKommSolar2Form;

class KommSolar2Transfer : public Solar2Transfer {
public:
    explicit KommSolar2Transfer(TKommSolar2Form *form = nullptr) : m_form(form) {}

    bool RunJob(const QString &label, int job) override;
    void SetClockBytes(const std::array<uint8_t, 5> &bytes) override;
    void SetDateBytes(const std::array<uint8_t, 3> &bytes) override;
    void SetEntry(uint16_t index, int32_t value) override;
    void SetSerial(const std::array<uint8_t, 11> &text, uint16_t hardware) override;

private:
    TKommSolar2Form *form() const;
    TKommSolar2Form *m_form;
};
