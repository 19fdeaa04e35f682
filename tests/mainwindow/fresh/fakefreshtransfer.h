#pragma once
// A fresh-water station behind a fake transfer dialog: block reads copy its
// memory into the shared image as the dialog does, block writes record the
// bytes sent and store them, job 17 and job 18 find the versions set here,
// the error entries go to the page as the main window hands them on. Every
// job is recorded ("2@0+73" for blocks); chosen jobs fail.
#include "mainwindow/fresh/freshdialogs.h"
#include "mainwindow/fresh/freshpage.h"
#include "mainwindow/fresh/freshtransfer.h"
#include "support/bytes.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <array>
#include <cstring>

class FakeFreshTransfer : public FreshTransfer {
public:
    explicit FakeFreshTransfer(SharedState &state) : m_state(state) { memory.fill(0); }

    FreshPage *page = nullptr;
    std::array<uint8_t, kFwrImageSize> memory;
    // Job 17 finds the station's own version; job 18 a Comfort II's report of it.
    uint16_t ownVersion = 0;
    uint16_t behindComfort = 0;
    // The entries' data from T4 by index; none: the job fails.
    QMap<int, QByteArray> entries;
    QSet<int> failingJobs;
    // Block jobs that fail, as "job@position".
    QSet<QString> failingBlocks;

    QStringList jobs;
    struct Write {
        int position;
        QByteArray bytes;
    };
    QList<Write> written;
    uint8_t value = 0;
    uint16_t days = 0, minutes = 0;
    std::array<uint8_t, 11> serial{};
    uint16_t hardware = 0;

    bool RunJob(int job) override {
        jobs << QString::number(job);
        if (failingJobs.contains(job))
            return false;
        switch (job) {
        case fwrjob::FindController: m_state.Versions.FWRVersion = ownVersion; return ownVersion != 0;
        case fwrjob::FindBehindComfort:
            if (behindComfort)
                m_state.Versions.FWRVersion = behindComfort;
            return behindComfort != 0;
        case fwrjob::ErrorEntry: {
            if (!entries.contains(m_index))
                return false;
            m_telegram = testbytes::Telegram(253, QByteArray::fromHex("1412") + entries.value(m_index));
            if (page)
                page->WriteFwrErrorEntry(
                    ReceivedTelegram{reinterpret_cast<const uint8_t *>(m_telegram.constData()), int(m_telegram.size()), 0},
                    m_index);
            return true;
        }
        default: return true;
        }
    }
    bool ReadBlock(int position, int count) override {
        jobs << QStringLiteral("2@%1+%2").arg(position).arg(count);
        if (failingBlocks.contains(QStringLiteral("2@%1").arg(position)))
            return false;
        std::memcpy(m_state.FWRSettings.data() + position, memory.data() + position, size_t(count));
        return true;
    }
    bool WriteBlock(int position, int count) override {
        jobs << QStringLiteral("1@%1+%2").arg(position).arg(count);
        if (failingBlocks.contains(QStringLiteral("1@%1").arg(position)))
            return false;
        written.append({position, QByteArray(reinterpret_cast<const char *>(m_state.FWRSettings.data()) + position, count)});
        std::memcpy(memory.data() + position, m_state.FWRSettings.data() + position, size_t(count));
        return true;
    }
    void SetValue(uint8_t v) override { value = v; }
    void SetClock(uint16_t d, uint16_t m) override {
        days = d;
        minutes = m;
    }
    void SetErrorIndex(uint8_t index) override { m_index = index; }
    void SetSerial(const std::array<uint8_t, 11> &text, uint16_t hw) override {
        serial = text;
        hardware = hw;
    }
    bool LinkLost() const override { return false; }

    QByteArray memoryBytes(int position, int count) const {
        return QByteArray(reinterpret_cast<const char *>(memory.data()) + position, count);
    }

private:
    SharedState &m_state;
    uint8_t m_index = 0;
    QByteArray m_telegram;
};

// The dialogs as calls; their file lines as the test gives them.
class FakeFreshDialogs : public FreshDialogs {
public:
    QStringList calls;
    void EditPlant() override { calls << QStringLiteral("plant"); }
    void EditParameters() override { calls << QStringLiteral("parameters"); }
    void ShowHistory() override { calls << QStringLiteral("history"); }
    void ShowMonitor() override { calls << QStringLiteral("monitor"); }
    void WriteLines(ConfigWriter &) override { calls << QStringLiteral("write"); }
    bool ReadLine(const QString &) override { return false; }
    void StoreLoaded() override { calls << QStringLiteral("store"); }
};
