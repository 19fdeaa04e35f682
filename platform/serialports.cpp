/*
 * Lists serial ports, gives them COM numbers and tells whether a device is still there. Callers
 * reach the list through SerialPorts(), which returns the installed enumerator or else one built
 * on QSerialPortInfo. ComNumberForName derives a number from the port's name, and
 * LocationForComNumber goes back from a number to the device to open. The fake enumerator installs
 * itself when constructed and runs the callbacks of its live watches on announceChange.
 */
#include "platform/serialports.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace platform {
namespace {

class QtSerialPortEnumerator : public SerialPortEnumerator {
public:
    QList<SerialPortEntry> ports() const override {
        QList<SerialPortEntry> out;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
            SerialPortEntry e;
            e.portName = info.portName();
            e.systemLocation = info.systemLocation();
            e.description = info.description();
            e.manufacturer = info.manufacturer();
            e.hasVendorId = info.hasVendorIdentifier();
            e.vendorId = info.vendorIdentifier();
            e.comNumber = ComNumberForName(e.portName);
            out.append(e);
        }
        return out;
    }
    std::unique_ptr<PortListWatch> watchChanges(std::function<void()> changed) override {
        return WatchSerialPorts(std::move(changed));
    }
};

class FakeWatch : public PortListWatch {
public:
    // The watch owns the callback; the fake enumerator keeps only a weak reference, so destroying
    // the watch ends the notifications.
    explicit FakeWatch(std::function<void()> changed)
        : callback(std::make_shared<std::function<void()>>(std::move(changed))) {}
    std::shared_ptr<std::function<void()>> callback;
};

SerialPortEnumerator *g_enumerator = nullptr;

} // namespace

// ttyUSB0 with the description "USB Serial" reads COM1 (/dev/ttyUSB0 USB Serial); a port without a
// number shows its name in front.
QString SerialPortEntry::entryText() const {
    QString text = comNumber > 0 ? QStringLiteral("COM%1").arg(comNumber) : portName;
    QString detail = systemLocation;
    if (!description.isEmpty())
        detail += QLatin1Char(' ') + description;
    return text + QStringLiteral(" (") + detail + QLatin1Char(')');
}

SerialPortEnumerator &SerialPorts() {
    static QtSerialPortEnumerator real;
    return g_enumerator ? *g_enumerator : real;
}

// Not owned: the enumerator must stay alive until another one or null is set.
void SetSerialPortEnumerator(SerialPortEnumerator *enumerator) { g_enumerator = enumerator; }

int ComNumberForName(const QString &portName) {
#ifdef Q_OS_WIN
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    auto m = com.match(portName);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
#else
    static const QRegularExpression tty(QStringLiteral("^tty(USB|ACM|S)(\\d+)$"));
    auto m = tty.match(portName);
    if (!m.hasMatch())
        return 0;
    const int k = m.captured(2).toInt();
    // The cap at 49 keeps the ranges apart: ttyUSB49 is 50, ttyACM0 is 51, ttyACM49 is 100 and
    // ttyS0 is 101.
    if (k > 49)
        return 0;
    const QString kind = m.captured(1);
    if (kind == QLatin1String("USB"))
        return k + 1;
    if (kind == QLatin1String("ACM"))
        return k + 51;
    return k + 101;
#endif
}

QString LocationForComNumber(const QList<SerialPortEntry> &ports, int n) {
    // Ports without a number carry 0, so the test on n keeps a setting of 0 from matching one of
    // them.
    for (const auto &p : ports)
        if (n > 0 && p.comNumber == n)
            return p.systemLocation;
    return {};
}

bool SerialDevicePresent(const QList<SerialPortEntry> &ports, const QString &location) {
    if (location.isEmpty())
        return false;
#ifdef Q_OS_WIN
    for (const auto &p : ports)
        if (p.systemLocation == location)
            return true;
    return false;
#else
    // The list read before the device went may still name it.
    Q_UNUSED(ports);
    return QFileInfo::exists(location);
#endif
}

bool SerialHandleHungUp(qintptr handle) {
#ifdef Q_OS_UNIX
    // The zero timeout makes this a look without waiting. POLLHUP is reported even though only
    // POLLIN is asked for.
    pollfd p{int(handle), POLLIN, 0};
    return handle >= 0 && ::poll(&p, 1, 0) > 0 && (p.revents & POLLHUP) != 0;
#else
    Q_UNUSED(handle);
    return false;
#endif
}

FakeSerialPortEnumerator::FakeSerialPortEnumerator() { SetSerialPortEnumerator(this); }

FakeSerialPortEnumerator::~FakeSerialPortEnumerator() {
    // An enumerator installed later stays in place.
    if (&SerialPorts() == this)
        SetSerialPortEnumerator(nullptr);
}

std::unique_ptr<PortListWatch> FakeSerialPortEnumerator::watchChanges(std::function<void()> changed) {
    if (!watchedFolder.isEmpty())
        return WatchDeviceFolder(watchedFolder, std::move(changed));
    if (!announcesChanges)
        return nullptr;
    auto watch = std::make_unique<FakeWatch>(std::move(changed));
    m_watches.push_back(watch->callback);
    return watch;
}

void FakeSerialPortEnumerator::announceChange() {
    std::erase_if(m_watches, [](const auto &w) { return w.expired(); });
    const auto watches = m_watches; // a watch may end while it runs
    // lock() holds the callback while it runs, even if it destroys its own watch; watches already
    // gone are passed over.
    for (const auto &w : watches)
        if (auto callback = w.lock())
            (*callback)();
}

} // namespace platform
