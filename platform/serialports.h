#pragma once
// The list of present serial ports, behind an interface so that tests can
// plug and unplug adapters. Ports carry a COM number: on Windows the number of
// "COMn"; elsewhere a fixed number per device name (see ComNumberForName), so
// that the integer "ComPort" setting keeps its meaning on every platform.
#include <QList>
#include <QString>
#include <memory>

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
};

// The enumerator in use (QSerialPortInfo unless a test installed another).
SerialPortEnumerator &SerialPorts();
void SetSerialPortEnumerator(SerialPortEnumerator *enumerator);

// Off Windows: ttyUSB<k> -> k+1, ttyACM<k> -> k+51, ttyS<k> -> k+101; other
// names get no number (0). On Windows the number of "COMn".
int ComNumberForName(const QString &portName);

// The device to open for COM number n among `ports`; empty when none has it.
QString LocationForComNumber(const QList<SerialPortEntry> &ports, int n);

class FakeSerialPortEnumerator : public SerialPortEnumerator {
public:
    FakeSerialPortEnumerator();
    ~FakeSerialPortEnumerator() override;
    QList<SerialPortEntry> ports() const override { return list; }
    QList<SerialPortEntry> list;
};

} // namespace platform
