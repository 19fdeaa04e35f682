#pragma once
// The list of present serial ports, behind an interface so that tests can
// plug and unplug adapters. Ports carry a COM number: on Windows the number of
// "COMn"; elsewhere a fixed number per device name (see ComNumberForName), so
// that the integer "ComPort" setting keeps its meaning on every platform.
#include "platform/deviceevents.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

struct SerialPortEntry {
    QString portName;       // "COM7" on Windows, "ttyUSB0" elsewhere
    QString systemLocation; // the name to open: "\\.\COM7", "/dev/ttyUSB0"
    QString description;
    QString manufacturer;   // "FTDI" for the interface adapter
    QString kernelDevice;   // Windows kernel device name ("\Device\VCP0"); empty elsewhere
    quint16 vendorId = 0;
    bool hasVendorId = false;
    int comNumber = 0;      // 0 when the name has no number

    // The text of the port's device-list entry: "COMn" first, then details
    // after a blank (the settings dialog shows the part before the blank).
    QString entryText() const;
};

class SerialPortEnumerator {
public:
    virtual ~SerialPortEnumerator() = default;
    virtual QList<SerialPortEntry> ports() const = 0;
    // Runs `changed` whenever a port may have come or gone, for as long as
    // the watch lives. Null where nothing announces that: the list has to be
    // polled then.
    virtual std::unique_ptr<PortListWatch> watchChanges(std::function<void()> changed) {
        Q_UNUSED(changed);
        return nullptr;
    }
};

// The enumerator in use (QSerialPortInfo unless a test installed another).
SerialPortEnumerator &SerialPorts();
void SetSerialPortEnumerator(SerialPortEnumerator *enumerator);

// Off Windows: ttyUSB<k> -> k+1, ttyACM<k> -> k+51, ttyS<k> -> k+101; other
// names get no number (0). On Windows the number of "COMn".
int ComNumberForName(const QString &portName);

// The device to open for COM number n among `ports`; empty when none has it.
QString LocationForComNumber(const QList<SerialPortEntry> &ports, int n);

// Whether the device at `location` is there to be opened, by one look at the
// file system (a link is followed; the device may be outside `ports`), never
// an enumeration. Where device names are not files: whether `ports` lists it.
bool SerialDevicePresent(const QList<SerialPortEntry> &ports, const QString &location);

// Whether the open serial device `handle` has hung up: its device went away,
// and every further read fails at once.
bool SerialHandleHungUp(qintptr handle);

class FakeSerialPortEnumerator : public SerialPortEnumerator {
public:
    FakeSerialPortEnumerator();
    ~FakeSerialPortEnumerator() override;
    QList<SerialPortEntry> ports() const override {
        ++enumerations;
        return list;
    }
    std::unique_ptr<PortListWatch> watchChanges(std::function<void()> changed) override;
    QList<SerialPortEntry> list;
    // Off: no watch, as on a system without device events.
    bool announcesChanges = false;
    // Set: the watch is that of this folder's entries, as where no udev
    // daemon runs (announceChange then does nothing).
    QString watchedFolder;
    // A device event: every live watch runs.
    void announceChange();
    mutable int enumerations = 0;

private:
    std::vector<std::weak_ptr<std::function<void()>>> m_watches;
};

} // namespace platform
