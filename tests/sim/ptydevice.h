#pragma once
// The device on a pseudo-terminal: the program opens the slave side by its
// path as if it were the serial port of the interface.
#include "sim/device.h"

#include <QString>

namespace sim {

class PtyDevice : public Device {
public:
    PtyDevice();
    ~PtyDevice() override;

    bool isOpen() const { return m_master >= 0; }
    // The adapter pulled out: the line is gone for good, the device node
    // with it, and the program's side of it fails on its next read. The
    // node's name is not handed out again while the process runs.
    void unplug();
    QString slavePath() const { return m_path; }

protected:
    int ioFd() const override { return m_master; }
    void readable() override;
    qsizetype transmit(const Outgoing &o) override;

private:
    int m_master = -1;
    // Kept open so that the master never sees a hang-up while the program
    // has the port closed.
    int m_slave = -1;
    QString m_path;
};

} // namespace sim
