#pragma once
// The system's device events, where it has them: a descriptor that turns
// readable when devices come or go. The serial port list is re-read only when
// such an event arrives, instead of being polled. Where no daemon announces
// devices, the device folder itself is watched.
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

// Announces possible changes of the port list for as long as it lives.
class PortListWatch {
public:
    virtual ~PortListWatch() = default;
};

class DeviceEventSource {
public:
    virtual ~DeviceEventSource() = default;
    virtual int descriptor() const = 0;
    // Takes every event pending on the descriptor; true when any came.
    virtual bool takeEvents() = 0;
};

// Runs `changed` on the main thread after the events of `source` were taken.
class DeviceEventWatch : public PortListWatch {
public:
    DeviceEventWatch(std::unique_ptr<DeviceEventSource> source, std::function<void()> changed);
    ~DeviceEventWatch() override;

private:
    std::unique_ptr<DeviceEventSource> m_source;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// The events of serial ports (udev's "tty" subsystem) on Linux; null where
// the system offers none, the program was built without libudev, or no udev
// daemon runs.
std::unique_ptr<DeviceEventSource> OpenSerialPortEvents();

// Runs `changed` on the main thread once entries of `folder` were made or
// removed (a device node, a link to one); what changes within
// `kDeviceFolderSettleMs` is one change. Null when the folder cannot be
// watched.
std::unique_ptr<PortListWatch> WatchDeviceFolder(const QString &folder, std::function<void()> changed);
inline constexpr int kDeviceFolderSettleMs = 100;

// The watch of serial ports where the system has one: the device events,
// else, on Linux, the entries of /dev (the kernel makes and removes the
// nodes there itself when no udev daemon runs); null elsewhere.
std::unique_ptr<PortListWatch> WatchSerialPorts(std::function<void()> changed);

} // namespace platform
