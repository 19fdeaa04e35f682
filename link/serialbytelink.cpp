#include "link/serialbytelink.h"

#include <QSerialPort>

bool SerialByteLink::isOpen() const { return m_port && m_port->isOpen(); }

void SerialByteLink::write(const uint8_t *data, int n) {
    if (!isOpen() || n <= 0)
        return;
    m_port->write(reinterpret_cast<const char *>(data), n);
    m_port->flush();
}

void SerialByteLink::clearInput() {
    if (isOpen())
        m_port->clear(QSerialPort::Input);
}
