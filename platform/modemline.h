#pragma once
// The modem line: a Hayes (AT command) modem on a serial device, in place of
// a telephony interface. The line devices are named in the settings; the
// line dials with retries, reports its progress as line events, and carries
// the telegram bytes once connected.
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {

class ModemLine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The names of the line devices, and the one selected (-1: none).
    virtual QStringList devices() const = 0;
    int DeviceIndex() const { return m_deviceIndex; }
    void SetDeviceIndex(int index) { m_deviceIndex = index; }

    QString PhoneNumber;
    int Retries = 3;
    int PauseOnRepeat = 3000; // ms between attempts

    // Starts the call on the selected device; the outcome arrives as events.
    virtual void Call() = 0;
    virtual void HangUp() = 0;
    // True while the line is connected (data can flow).
    virtual bool isConnected() const = 0;
    virtual void write(const uint8_t *data, int n) = 0;
    virtual void clearInput() = 0;
    // The device's own settings dialog (nothing where there is none).
    virtual void ShowConfigDialog() {}

signals:
    void received(const QByteArray &bytes);
    void doingConnection();
    void lineError(int code);
    void lineBusy();
    void lineConnected();
    void lineDisconnected(bool byRemote);

private:
    int m_deviceIndex = -1;
};

} // namespace platform
