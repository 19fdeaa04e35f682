#pragma once
// A controller behind a fake transfer dialog: block reads copy from its
// memory into the page's image, block writes record what the image held at
// that moment and store it; every call is recorded in order. Chosen calls
// fail, as a dialog whose request timed out.
#include "mainwindow/config/settingsrun.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

template <int MemorySize, int BitsSize> class FakeTransfer : public ControllerTransfer {
public:
    struct Call {
        // "find", "read 2+42", "write 2+23", "bits", "write bits", "clock 365 1439",
        // "expansion", "serial 300 2 1234567"
        QString what;
        QByteArray data; // writes: the bytes sent
    };
    // Which of the versions the find job sets, and the bits job 5 sends.
    struct Kind {
        uint16_t ControllerVersions::*version;
        bool ControllerVersions::*secondGeneration;
        std::vector<int> bitsSent;
    };

    FakeTransfer(uint8_t *image, ControllerVersions &versions, Kind kind)
        : m_image(image), m_versions(versions), m_kind(std::move(kind)) {
        memory.fill(0);
        controllerBits.fill(0);
    }

    // What the controller is; its version answer sets the main window's fields.
    uint16_t version = 0;
    bool secondGeneration = false;
    std::array<uint8_t, MemorySize> memory;
    std::array<uint8_t, BitsSize> controllerBits;
    // Calls (as in Call::what) that fail.
    QSet<QString> failing;
    // Calls that fail because the link is gone; LinkLost() then holds.
    QSet<QString> losingLink;
    // Runs before every call is answered (a second controller's version
    // answer, say).
    std::function<void(const QString &what)> before;

    QList<Call> calls;
    QStringList names() const {
        QStringList out;
        for (const Call &c : calls)
            out << c.what;
        return out;
    }
    QList<Call> writes() const {
        QList<Call> out;
        for (const Call &c : calls)
            if (c.what.startsWith(QLatin1String("write")))
                out << c;
        return out;
    }
    // Every write with its bytes ("write 384+5: 02 26 02 58 32"): two runs
    // compared whole, the first difference named.
    QStringList sentWrites() const {
        QStringList out;
        for (const Call &c : writes())
            out << c.what + QLatin1String(": ") + QString::fromLatin1(c.data.toHex(' '));
        return out;
    }
    void clear() { calls.clear(); }

    bool FindController() override {
        if (!record(QStringLiteral("find")))
            return false;
        m_versions.*m_kind.version = version;
        m_versions.*m_kind.secondGeneration = secondGeneration;
        return true;
    }
    bool ReadBlock(int position, int count) override {
        if (!record(QStringLiteral("read %1+%2").arg(position).arg(count)))
            return false;
        std::memcpy(m_image + position, memory.data() + position, size_t(count));
        return true;
    }
    bool WriteBlock(int position, int count) override {
        const QByteArray sent(reinterpret_cast<const char *>(m_image + position), count);
        if (!record(QStringLiteral("write %1+%2").arg(position).arg(count), sent))
            return false;
        std::memcpy(memory.data() + position, sent.constData(), size_t(count));
        return true;
    }
    bool ReadBits() override {
        if (!record(QStringLiteral("bits")))
            return false;
        std::copy(controllerBits.begin(), controllerBits.end(), bits.begin());
        return true;
    }
    bool WriteBits() override {
        QByteArray sent;
        for (int i : m_kind.bitsSent)
            sent += char(bits[size_t(i)]);
        if (!record(QStringLiteral("write bits"), sent))
            return false;
        for (int i : m_kind.bitsSent)
            controllerBits[size_t(i)] = bits[size_t(i)];
        return true;
    }
    uint8_t *BitsBlock() override { return bits.data(); }
    bool SetClock(uint16_t days, uint16_t minutes) override {
        return record(QStringLiteral("clock %1 %2").arg(days).arg(minutes));
    }
    // The expansion job's answer; nothing when it fails.
    uint32_t expansion = 0;
    bool ReadExpansion() override {
        m_flags = 0;
        if (!record(QStringLiteral("expansion")))
            return false;
        m_flags = expansion;
        return true;
    }
    uint32_t ExpansionFlags() const override { return m_flags; }
    bool SetSerial(uint16_t hardware, uint8_t revision, uint32_t number) override {
        return record(QStringLiteral("serial %1 %2 %3").arg(hardware).arg(revision).arg(number));
    }
    bool LinkLost() const override { return m_lost; }

    std::array<uint8_t, BitsSize> bits{};

private:
    bool record(const QString &what, const QByteArray &data = {}) {
        calls.append({what, data});
        if (before)
            before(what);
        m_lost = losingLink.contains(what);
        return !failing.contains(what) && !m_lost;
    }
    bool m_lost = false;
    uint32_t m_flags = 0;
    uint8_t *m_image;
    ControllerVersions &m_versions;
    Kind m_kind;
};
