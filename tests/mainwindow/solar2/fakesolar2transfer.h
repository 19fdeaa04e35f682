#pragma once
// A Solar II controller behind a fake transfer dialog: its 104-byte image
// answers a read whole, a write records and stores the first 92 bytes, the
// other jobs record their parameters. Every job is recorded; chosen jobs fail.
#include "mainwindow/sharedstate.h"
#include "mainwindow/solar2/solar2transfer.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QStringList>
#include <array>
#include <cstring>

class FakeSolar2Transfer : public Solar2Transfer {
public:
    explicit FakeSolar2Transfer(SharedState &state) : m_state(state) { memory.fill(0); }

    std::array<uint8_t, kSolar2ImageSize> memory;
    QSet<int> failing;
    QStringList jobs; // "label|job"
    QList<QByteArray> written;
    std::array<uint8_t, 5> clock{};
    std::array<uint8_t, 3> date{};
    uint16_t entryIndex = 0;
    int32_t entryValue = 0;
    std::array<uint8_t, 11> serial{};
    uint16_t hardware = 0;

    bool RunJob(const QString &label, int job) override {
        jobs << label + QLatin1Char('|') + QString::number(job);
        if (failing.contains(job))
            return false;
        if (job == solar2job::ReadSettings)
            std::memcpy(m_state.Solar2Image.data(), memory.data(), kSolar2ImageSize);
        if (job == solar2job::WriteSettings) {
            written << QByteArray(reinterpret_cast<const char *>(m_state.Solar2Image.data()), kSolar2WrittenBytes);
            std::memcpy(memory.data(), m_state.Solar2Image.data(), kSolar2WrittenBytes);
        }
        return true;
    }
    void SetClockBytes(const std::array<uint8_t, 5> &bytes) override { clock = bytes; }
    void SetDateBytes(const std::array<uint8_t, 3> &bytes) override { date = bytes; }
    void SetEntry(uint16_t index, int32_t value) override {
        entryIndex = index;
        entryValue = value;
    }
    void SetSerial(const std::array<uint8_t, 11> &text, uint16_t hw) override {
        serial = text;
        hardware = hw;
    }

    QByteArray memoryBytes() const { return QByteArray(reinterpret_cast<const char *>(memory.data()), kSolar2ImageSize); }

private:
    SharedState &m_state;
};
