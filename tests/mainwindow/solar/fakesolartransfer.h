#pragma once
// A Solar controller behind a fake transfer dialog: its settings answer of
// a chosen length fills the shared block as the dialog does (the rest
// zeroed, the variant from n), writes record the block as sent and store
// it, the frost answer and the error entries go to the page as the main
// window hands them on. Every job is recorded; chosen jobs fail.
#include "link/exchange/transfersinks.h"
#include "mainwindow/solar/solarpage.h"
#include "mainwindow/solar/solartransfer.h"
#include "support/bytes.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>

class FakeSolarTransfer : public SolarTransfer {
public:
    explicit FakeSolarTransfer(SharedState &state) : m_state(state) { memory.fill(0); }

    SolarPage *page = nullptr;
    // The controller: its block and the length n of its settings answer.
    std::array<uint8_t, kSolarImageSize> memory;
    int settingsN = 79;
    // The frost answer's payload from T2 on; the entries' (from T2: 17, 18, data) by index.
    QByteArray frostPayload;
    QMap<int, QByteArray> entries;
    // Jobs that fail; error entries from this index fail.
    QSet<int> failing;
    int entriesFailFrom = 6;

    QStringList jobs; // "label|job"
    QList<QByteArray> written;
    uint8_t contrast = 0;
    std::array<uint8_t, 5> clock{};
    QStringList commands;

    bool RunJob(const QString &label, int job) override {
        jobs << label + QLatin1Char('|') + QString::number(job);
        if (failing.contains(job))
            return false;
        switch (job) {
        case solarjob::ReadSettings: {
            const int held = settingsN - 2;
            SolarSettings &image = m_state.SolarImage;
            std::memset(image.data(), 0, kSolarImageSize);
            std::memcpy(image.data(), memory.data(), size_t(std::clamp(held, 0, kSolarImageSize)));
            m_carried = std::clamp(held, 0, kSolarImageSize);
            const SolarVariant v = SolarSettingsVariant(settingsN);
            m_state.SolarFwLevel = v.fwLevel;
            m_state.SolarHasMWh = v.hasMWh;
            m_state.SolarLargePlant = v.largePlant;
            return true;
        }
        case solarjob::WriteSettings:
            written << QByteArray(reinterpret_cast<const char *>(m_state.SolarImage.data()), kSolarImageSize);
            std::memcpy(memory.data(), m_state.SolarImage.data(), kSolarImageSize);
            return true;
        case solarjob::ReadFrost:
            if (page)
                page->ShowFrostVariables(telegram(frostPayload));
            return true;
        case solarjob::ErrorEntry: {
            if (m_index >= entriesFailFrom || !entries.contains(m_index))
                return false;
            const QByteArray payload = entries.value(m_index);
            if (page)
                page->WriteSolarErrorEntry(telegram(payload), m_index, SolarEntryVariant(int(payload.size())));
            return true;
        }
        default: return true;
        }
    }
    void SetContrast(uint8_t value) override { contrast = value; }
    void SetClockBytes(const std::array<uint8_t, 5> &bytes) override { clock = bytes; }
    void SetErrorIndex(uint8_t index) override { m_index = index; }
    int SettingsCarried() const override { return m_carried; }
    bool LinkLost() const override { return false; }
    void StartVersionPolling() override { commands << QStringLiteral("22"); }
    void StopVersionPolling() override { commands << QStringLiteral("23"); }

    QByteArray memoryBytes() const { return QByteArray(reinterpret_cast<const char *>(memory.data()), kSolarImageSize); }

private:
    // A code-253 telegram of `payload` that lives until the next one.
    ReceivedTelegram telegram(const QByteArray &payload) {
        m_telegram = testbytes::Telegram(253, payload);
        return ReceivedTelegram{reinterpret_cast<const uint8_t *>(m_telegram.constData()), int(m_telegram.size()), 0};
    }

    SharedState &m_state;
    int m_carried = 0;
    uint8_t m_index = 0;
    QByteArray m_telegram;
};
