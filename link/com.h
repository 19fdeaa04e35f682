#pragma once
// The link form: owns the serial port, the modem line and the UDP component,
// opens and closes the link chosen in the settings, finds the interface's USB
// adapter, follows plugging and unplugging, drives the three activity lamps,
// runs the interface commands and routes every received telegram. It is a
// small status window, shown only with the setting "Monitor".
#include "link/comlink.h"
#include "link/dispatcher.h"
#include "link/interfacecommands.h"
#include "link/optionform.h"
#include "platform/serialports.h"
#include "ui_com.h"

#include <QDialog>
#include <QHostAddress>
#include <QSet>
#include <QTimer>
#include <memory>

class QSerialPort;
class TUDP;
namespace platform {
class ModemLine;
}

// What opening the link changes in the main window.
class ComHost {
public:
    virtual ~ComHost() = default;
    virtual void SetModemMenuVisible(bool visible) = 0; // ModemMenu
    virtual void SetUpdatePageVisible(bool visible) = 0; // Tab_Update
    // The access code given at start is the installer, level-2 or first factory code.
    virtual bool UpdatePageAllowed() const = 0;
};

// The dial dialog as the line events see it.
class ModemDialView {
public:
    virtual ~ModemDialView() = default;
    virtual void SetStatusText(const QString &text) = 0;
    virtual QString Password() const = 0; // the password field
    virtual void CloseDialog() = 0;
};

// The controls (Label1 to Label4, Led1 to Led3) are the members of its
// layout class.
class TCom : public QDialog, public InterfaceCommands, public LinkDeviceAccess, public Ui::TCom {
    Q_OBJECT
public:
    explicit TCom(TOptionForm &options, QWidget *parent = nullptr);
    ~TCom() override;

    // Sending and the receive path.
    void SendTelegram(uint8_t code, const uint8_t *data, int len) { m_link.SendTelegram(code, data, len); }
    ComLink &link() { return m_link; }
    TelegramRouter &router() { return m_router; }
    VersionRequests Requests;

    int OpenLink();
    void CloseLink();
    bool FindUsbInterfacePort() override;
    // Device arrival (true) or removal (false) of a serial adapter. An
    // arrival is judged on the port list as last read (checkPortList reads
    // it just before): one plug, one reading of the list.
    void WMDeviceChange(bool arrival);

    // Interface commands.
    void StartBusMonitor() override { command(InterfaceCommand::StartBusMonitor); }
    void StopBusMonitor() override;
    void RequestInterfaceVersion() override { command(InterfaceCommand::RequestInterfaceVersion); }
    void StartLiveValues() override { command(InterfaceCommand::StartLiveValues); }
    void StopLiveValues() override { command(InterfaceCommand::StopLiveValues); }
    void StartVersionPolling() override { command(InterfaceCommand::StartVersionPolling); }
    void StopVersionPolling() override { command(InterfaceCommand::StopVersionPolling); }
    void PrepareLanDownload() override { command(InterfaceCommand::PrepareLanDownload); }

    // Device lists and dialogs for the settings form (the serial port
    // list is the platform's, as LinkDeviceAccess gives it).
    QStringList modemDevices() override;      // nrDeviceBox1
    void OpenModemConfigDialog(const QString &device) override;
    // The LAN connection dialog (EthernetForm).
    void OpenLanDialog() override;

    void SetHost(ComHost *host) { m_host = host; }
    void SetDialView(ModemDialView *view) { m_dial = view; }
    // Installs the modem line (not owned); the Hayes modem unless a test sets another.
    void SetModemLine(platform::ModemLine *line);
    platform::ModemLine *TAPI = nullptr;
    QSerialPort *Port = nullptr;
    TUDP *UDP = nullptr;

    // Handlers.
    void TimerTimer();
    void PortCommError();
    void TAPILineDoingConnection();
    void TAPILineError(int errorCode);
    void TAPILineBusy();
    void TAPILineConnected();
    void TAPILineDisconnected(bool byRemote);
    void UDPDataReceived(TUDP *sender, int numberBytes, const QString &fromIp, int port);

    // The lamps' 100 ms tick (TimerTimer).
    QTimer Timer;

    // The status of the serial port as the device poll sees it.
    bool serialOpen() const;
    // The UDP link carries telegrams: active with at least one socket.
    bool udpOpen() const;
    // The link the settings choose cannot carry a telegram now: the serial
    // port is closed (unplugged under a run), the modem line is not logged
    // in, or UDP has no socket. A wait for an answer is then pointless.
    bool LinkDown() const;
    // The link as the link form names it: the serial port, the modem, or
    // "Ethernet" for UDP.
    QString LinkName() const;
    // How long `bytes` take on the line: 9600 baud, 10 bits a byte, on the
    // serial port and the modem line; nothing over UDP.
    uint32_t LineTimeMs(int bytes) const;
    // The settings choose the UDP link (a negative port).
    bool UdpLink() const;
    const LinkSettings &Settings() const { return m_settings; }

private:
    void command(InterfaceCommand cmd);
    void portReadyRead();
    // `ports`: the port list as just read, or null to read it if needed.
    int openLink(const QList<platform::SerialPortEntry> *ports);
    int openChosenLink(const QList<platform::SerialPortEntry> *ports);
    // The device path the settings choose: "PortName", else the device the
    // list gives the port number.
    QString chosenLocation(const QList<platform::SerialPortEntry> *ports) const;
    bool findUsbInterfacePort(const QList<platform::SerialPortEntry> &ports);
    void pollDevices();
    void checkPortList();
    void reopenLostPort(bool listFresh);
    void updateDevicePoll();
    bool awaitingPort() const;
    void setModemStatus(const QString &text);
    bool serialPortListed() const;

    TOptionForm &m_options;
    LinkSettings &m_settings;
    ComLink m_link;
    TelegramRouter m_router;
    std::unique_ptr<ByteLink> m_serialLink;
    std::unique_ptr<ByteLink> m_modemLink;
    std::unique_ptr<platform::ModemLine> m_ownModem;
    ComHost *m_host = nullptr;
    ModemDialView *m_dial = nullptr;
    QTimer m_devicePoll;
    std::unique_ptr<platform::PortListWatch> m_portWatch;
    QList<platform::SerialPortEntry> m_ports; // as last read
    // The link is to be serial: opened (or tried) and not closed since. Its
    // port closed under it is lost, and reopened when the device is back.
    bool m_serialWanted = false;
    // The device the serial port was opened on, as the port list names it.
    QString m_openLocation;
    bool m_stopQueued = false;
    // Datagrams are taken only from the configured device: from its address
    // too when telegrams go to it rather than by broadcast.
    QHostAddress m_peer;
    bool m_peerRequired = false;
};

extern TCom *Com;
