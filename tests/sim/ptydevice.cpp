#include "sim/ptydevice.h"

#include <cerrno>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#if defined(__APPLE__) || defined(__FreeBSD__)
#include <util.h>
#else
#include <pty.h>
#endif

namespace sim {

namespace {
void makeRaw(int fd) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0)
        return;
    ::cfmakeraw(&t);
    ::cfsetispeed(&t, B9600);
    ::cfsetospeed(&t, B9600);
    ::tcsetattr(fd, TCSANOW, &t);
}
} // namespace

PtyDevice::PtyDevice() : Device(false) {
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    makeRaw(m_master);
    makeRaw(m_slave);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_path = QString::fromLocal8Bit(name);
    startLoop();
}

PtyDevice::~PtyDevice() {
    stopLoop();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

void PtyDevice::unplug() {
    if (m_master < 0)
        return;
    stopLoop();
    // The device node goes with the master; the slave kept open holds the
    // terminal's number, which another test running beside would otherwise
    // get for its own simulator, and the program, looking for its lost
    // device under that name, would open.
    ::close(m_master);
    m_master = -1;
}

void PtyDevice::readable() {
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            return;
        input(QByteArray(buf, n), {});
    }
}

qsizetype PtyDevice::transmit(const Outgoing &o) {
    if (o.bytes.isEmpty())
        return 1;
    const ssize_t n = ::write(m_master, o.bytes.constData(), size_t(o.bytes.size()));
    if (n >= 0)
        return n == 0 ? 0 : qsizetype(n);
    return (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? 0 : -1;
}

} // namespace sim
