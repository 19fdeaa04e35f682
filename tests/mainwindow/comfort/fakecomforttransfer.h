#pragma once
// A Comfort controller behind a fake transfer dialog: block reads copy from
// its memory into the page's image, block writes record what the image held
// at that moment and store it; every call is recorded in order. Chosen calls
// fail, as a dialog whose request timed out.
#include "mainwindow/comfort/comfortpage.h"
#include "support/plausiblecomfort.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstring>
#include <functional>

class FakeComfortTransfer : public ControllerTransfer {
public:
    struct Call {
        QString what;    // "find", "read 2+42", "write 2+23", "bits", "write bits"
        QByteArray data; // writes: the bytes sent
    };

    FakeComfortTransfer(ComfortSettings &image, ControllerVersions &versions) : m_image(image), m_versions(versions) {
        memory.fill(0);
        controllerBits.fill(0);
    }

    // What the controller is; its version answer sets the main window's fields.
    uint16_t version = 20113;
    bool comfortII = true;
    std::array<uint8_t, kComfortImageSize> memory;
    std::array<uint8_t, kComfortBitsSize> controllerBits;
    // Calls (as in Call::what) that fail.
    QSet<QString> failing;
    // Calls that fail because the link is gone; LinkLost() then holds.
    QSet<QString> losingLink;
    // Runs before every call is answered (a second controller's version
    // answer, say).
    std::function<void(const QString &what)> before;

    // The memory and switch bits of a plausible installation.
    void holdPlausible() {
        const QByteArray m = plausible::ComfortImage();
        const QByteArray b = plausible::ComfortBits();
        std::memcpy(memory.data(), m.constData(), memory.size());
        std::memcpy(controllerBits.data(), b.constData(), controllerBits.size());
    }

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
    void clear() { calls.clear(); }

    bool FindController() override {
        if (!record(QStringLiteral("find")))
            return false;
        m_versions.ComfortVersion = version;
        m_versions.ComfortII = comfortII;
        return true;
    }
    bool ReadBlock(int position, int count) override {
        if (!record(QStringLiteral("read %1+%2").arg(position).arg(count)))
            return false;
        std::memcpy(m_image.data() + position, memory.data() + position, size_t(count));
        return true;
    }
    bool WriteBlock(int position, int count) override {
        const QByteArray sent(reinterpret_cast<const char *>(m_image.data() + position), count);
        if (!record(QStringLiteral("write %1+%2").arg(position).arg(count), sent))
            return false;
        std::memcpy(memory.data() + position, sent.constData(), size_t(count));
        return true;
    }
    bool ReadBits() override {
        if (!record(QStringLiteral("bits")))
            return false;
        bits = controllerBits;
        return true;
    }
    bool WriteBits() override {
        const QByteArray sent = QByteArray() + char(bits[0]) + char(bits[1]) + char(bits[10]) + char(bits[11]);
        if (!record(QStringLiteral("write bits"), sent))
            return false;
        controllerBits[0] = bits[0];
        controllerBits[1] = bits[1];
        controllerBits[10] = bits[10];
        controllerBits[11] = bits[11];
        return true;
    }
    uint8_t *BitsBlock() override { return bits.data(); }
    bool SetClock(uint16_t days, uint16_t minutes) override {
        return record(QStringLiteral("clock %1 %2").arg(days).arg(minutes));
    }
    bool LinkLost() const override { return m_lost; }

    std::array<uint8_t, kComfortBitsSize> bits{};

private:
    bool record(const QString &what, const QByteArray &data = {}) {
        calls.append({what, data});
        if (before)
            before(what);
        m_lost = losingLink.contains(what);
        return !failing.contains(what) && !m_lost;
    }
    bool m_lost = false;
    ComfortSettings &m_image;
    ControllerVersions &m_versions;
};
