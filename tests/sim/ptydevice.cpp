#include "sim/ptydevice.h"

#include <cerrno>
#include <mutex>
#include <vector>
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

// The device node goes with the master, but its number is free again only
// once the slave is closed too. Freed, it is the next terminal's, maybe
// another test's running beside, and a program that still looks for its
// lost device under that name would open that test's simulator. So the
// slaves stay open until the process ends: no number is handed on while a
// test may still name it.
void retire(int slave) {
    static std::mutex mutex;
    static std::vector<int> slaves;
    std::lock_guard lock(mutex);
    slaves.push_back(slave);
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
        retire(m_slave);
}

void PtyDevice::unplug() {
    if (m_master < 0)
        return;
    stopLoop();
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
