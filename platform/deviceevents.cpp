#include "platform/deviceevents.h"

#include "platform/clock.h"

#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>

#ifdef MV_HAVE_LIBUDEV
#include <cerrno>
#include <libudev.h>
#include <unistd.h>
#endif

namespace platform {

DeviceEventWatch::DeviceEventWatch(std::unique_ptr<DeviceEventSource> source, std::function<void()> changed)
    : m_source(std::move(source)),
      m_notifier(std::make_unique<QSocketNotifier>(m_source->descriptor(), QSocketNotifier::Read)) {
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this, changed = std::move(changed)] {
                         // Taken in full before the list is read, so that one
                         // plug (several events) costs one enumeration.
                         if (m_source->takeEvents())
                             changed();
                     });
}

DeviceEventWatch::~DeviceEventWatch() = default;

namespace {

class DeviceFolderWatch : public PortListWatch {
public:
    explicit DeviceFolderWatch(std::function<void()> changed) {
        m_settle.setSingleShot(true);
        m_settle.setInterval(RealInterval(kDeviceFolderSettleMs));
        // One plug makes the node and, with it, links and permissions
        // changes: the list is read once, after they have settled.
        QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle,
                         [this] { m_settle.start(); });
        QObject::connect(&m_settle, &QTimer::timeout, &m_watcher, std::move(changed));
    }
    bool watch(const QString &folder) { return m_watcher.addPath(folder); }

private:
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};

} // namespace

std::unique_ptr<PortListWatch> WatchDeviceFolder(const QString &folder, std::function<void()> changed) {
    auto watch = std::make_unique<DeviceFolderWatch>(std::move(changed));
    if (!watch->watch(folder))
        return nullptr;
    return watch;
}

std::unique_ptr<PortListWatch> WatchSerialPorts(std::function<void()> changed) {
    if (auto events = OpenSerialPortEvents())
        return std::make_unique<DeviceEventWatch>(std::move(events), std::move(changed));
#ifdef Q_OS_LINUX
    return WatchDeviceFolder(QStringLiteral("/dev"), std::move(changed));
#else
    return nullptr;
#endif
}

#ifdef MV_HAVE_LIBUDEV
namespace {

class UdevSerialPortEvents : public DeviceEventSource {
public:
    UdevSerialPortEvents(udev *u, udev_monitor *m) : m_udev(u), m_monitor(m) {}
    ~UdevSerialPortEvents() override {
        udev_monitor_unref(m_monitor);
        udev_unref(m_udev);
    }
    int descriptor() const override { return udev_monitor_get_fd(m_monitor); }
    bool takeEvents() override {
        bool any = false;
        errno = 0;
        // The monitor's socket does not block: null once nothing is pending.
        while (udev_device *d = udev_monitor_receive_device(m_monitor)) {
            any = true;
            udev_device_unref(d);
        }
        // A socket that overflowed has lost events: the list is read all the same.
        return any || errno == ENOBUFS;
    }

private:
    udev *m_udev;
    udev_monitor *m_monitor;
};

} // namespace

std::unique_ptr<DeviceEventSource> OpenSerialPortEvents() {
    // Without a running udev daemon (a container, a minimal system) the
    // monitor is created all the same but never reports anything: the port
    // list would then never be read again.
    if (::access("/run/udev/control", F_OK) != 0)
        return nullptr;
    udev *u = udev_new();
    if (!u)
        return nullptr;
    // "udev" rather than "kernel": the device node and its links
    // (/dev/serial/by-id/...) exist, with their permissions, once it reports.
    udev_monitor *m = udev_monitor_new_from_netlink(u, "udev");
    if (!m || udev_monitor_filter_add_match_subsystem_devtype(m, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(m) < 0 || udev_monitor_get_fd(m) < 0) {
        if (m)
            udev_monitor_unref(m);
        udev_unref(u);
        return nullptr;
    }
    return std::make_unique<UdevSerialPortEvents>(u, m);
}
#else
std::unique_ptr<DeviceEventSource> OpenSerialPortEvents() { return nullptr; }
#endif

} // namespace platform
