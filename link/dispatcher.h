#pragma once
// Routes every received telegram, in a fixed order: checksum, bus monitor,
// version answers, live values, connection-module version, then exactly one
// consumer: the download dialog when shown, else the first shown transfer
// dialog, else (code 10) the caller waiting for an interface answer.
// Consumers are forms built elsewhere; they register through these narrow
// interfaces when they exist.
#include "link/comlink.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// A window that takes telegrams while it is shown.
class TelegramConsumer {
public:
    virtual ~TelegramConsumer() = default;
    virtual bool isShown() const = 0;
    virtual void OnTelegram(const ReceivedTelegram &t) = 0;
};

// The download dialog: while shown it takes bootloader, version and module
// telegrams and nothing else sees them.
class DownloadConsumer {
public:
    virtual ~DownloadConsumer() = default;
    virtual bool isShown() const = 0;
    // `fromLength` points at T1 (the length byte); `n` bytes follow it.
    virtual void OnBootloaderAnswer(const uint8_t *fromLength, int count) = 0;
    virtual void OnVersionAnswer(const uint8_t *fromLength, int count) = 0;
    virtual void OnModuleTelegram(const ReceivedTelegram &t) = 0;
};

// The version labels of the main window.
enum class VersionLabel { Solar, Solar2, Comfort, Comfort2, Compact, Compact2, FWR, Frescado2, LiXL, Count };

// Versions and generation flags as the main window knows them.
struct ControllerVersions {
    uint16_t ComfortVersion = 0;
    bool ComfortII = false;
    uint16_t CompactVersion = 0;
    bool CompactII = false;
    uint16_t FWRVersion = 0;
};

// The main window's version display; a plain record until the main window exists.
class VersionDisplay {
public:
    virtual ~VersionDisplay() = default;
    virtual void setVersionText(VersionLabel label, const QString &text) = 0;
    virtual void setMoreVersionsVisible(bool visible) = 0;                       // btn_WeitereVersionen
    virtual void setConnectionModule(const QString &caption, bool buttonEnabled) = 0; // Label136, Button30
    virtual ControllerVersions &versions() = 0;
};

class RecordedVersionDisplay : public VersionDisplay {
public:
    void setVersionText(VersionLabel label, const QString &text) override { texts[size_t(label)] = text; }
    void setMoreVersionsVisible(bool visible) override { moreVersionsVisible = visible; }
    void setConnectionModule(const QString &caption, bool buttonEnabled) override {
        moduleCaption = caption;
        moduleButtonEnabled = buttonEnabled;
    }
    ControllerVersions &versions() override { return state; }

    std::array<QString, size_t(VersionLabel::Count)> texts;
    bool moreVersionsVisible = false;
    QString moduleCaption;
    bool moduleButtonEnabled = false;
    ControllerVersions state;
};

// The link form's flags the dispatcher clears.
struct VersionRequests {
    bool ComfortVersionRequested = false;
    bool CompactVersionRequested = false;
    bool FwrVersionRequested = false;
    // What each controller announced in its own last version answer. The
    // shared version fields follow whichever controller answered last (an
    // answer of the Compact zeroes the Comfort's), so a find job takes its
    // controller's version from here.
    struct Announced {
        uint16_t version = 0;
        bool secondGeneration = false;
    };
    Announced ComfortAnnounced;
    Announced CompactAnnounced;
};

class TelegramRouter : public TelegramDispatcher {
public:
    enum Transfer { Solar, Solar2, Compact, Comfort, Fresh, TransferCount };
    enum LiveDevice { LiveSolar, LiveSolar2, LiveComfort, LiveCompact, LiveFresh, LiveCount };

    TelegramRouter(ComLink &link, VersionRequests &requests);

    void setBusMonitor(TelegramConsumer *c) { m_busMonitor = c; }
    void setVersionDisplay(VersionDisplay *d) { m_versions = d ? d : &m_fallbackVersions; }
    void setLiveValues(LiveDevice device, TelegramConsumer *c) { m_live[device] = c; }
    void setDownload(DownloadConsumer *c) { m_download = c; }
    void setTransfer(Transfer t, TelegramConsumer *c) { m_transfer[t] = c; }
    TelegramConsumer *transfer(Transfer t) const { return m_transfer[t]; }
    TelegramConsumer *liveValues(LiveDevice device) const { return m_live[device]; }
    // Runs after the receive path has returned (the connection module's
    // telegram switches the interface device back to normal this way).
    std::function<void()> queueStopBusMonitor;

    void DispatchTelegram(const ReceivedTelegram &t) override;

    VersionDisplay &versionDisplay() { return *m_versions; }
    bool BusMonitorShown() const { return shown(m_busMonitor); }

private:
    void versionAnswer(const uint8_t *t);
    void moduleVersion(const uint8_t *t);
    bool shown(const TelegramConsumer *c) const { return c && c->isShown(); }

    ComLink &m_link;
    VersionRequests &m_requests;
    RecordedVersionDisplay m_fallbackVersions;
    VersionDisplay *m_versions = &m_fallbackVersions;
    TelegramConsumer *m_busMonitor = nullptr;
    TelegramConsumer *m_live[LiveCount] = {};
    DownloadConsumer *m_download = nullptr;
    TelegramConsumer *m_transfer[TransferCount] = {};
};
