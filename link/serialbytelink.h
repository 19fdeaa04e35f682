#pragma once
// The serial port as the byte link the telegrams travel on.
#include "link/comlink.h"

class QSerialPort;

class SerialByteLink : public ByteLink {
public:
    explicit SerialByteLink(QSerialPort *port) : m_port(port) {}

    bool isOpen() const override;
    // Hands the bytes to the driver at once: callers often block in a wait
    // right after sending, and the answer cannot come before the telegram left.
    void write(const uint8_t *data, int n) override;
    void clearInput() override;

private:
    QSerialPort *m_port;
};
