#include "link/com.h"

#include "link/catalogue.h"
#include "link/devicecodes.h"
#include "link/lan/ethernetform.h"
#include "link/led.h"
#include "link/linkconstants.h"
#include "link/serialbytelink.h"
#include "link/udp.h"
#include "platform/clock.h"
#include "platform/hayesmodem.h"
#include "platform/serialports.h"

#include <QSerialPort>

TCom *Com = nullptr;

namespace {

class ModemLink : public ByteLink {
public:
    explicit ModemLink(TCom *com) : m_com(com) {}
    bool isOpen() const override { return m_com->TAPI && m_com->TAPI->isConnected(); }
    void write(const uint8_t *data, int n) override {
        if (m_com->TAPI)
            m_com->TAPI->write(data, n);
    }
    void clearInput() override {
        if (m_com->TAPI)
            m_com->TAPI->clearInput();
    }

private:
    TCom *m_com;
};

bool isInterfaceAdapter(const platform::SerialPortEntry &e) {
#ifdef Q_OS_WIN
    return e.kernelDevice == QLatin1String("\\Device\\VCP0") && e.manufacturer == QLatin1String("FTDI");
#else
    if (!e.manufacturer.isEmpty())
        return e.manufacturer == QLatin1String("FTDI");
    return e.hasVendorId && e.vendorId == 0x0403;
#endif
}

} // namespace

TCom::TCom(TOptionForm &options, QWidget *parent)
    : QDialog(parent), m_options(options), m_settings(options.Settings),
      m_link(options.Settings), m_router(m_link, Requests) {
    Com = this;
    setupUi(this);
    setFixedSize(sizeHint());

    Port = new QSerialPort(this);
    Port->setReadBufferSize(kSerialBufferBytes);
    m_serialLink = std::make_unique<SerialByteLink>(Port);
    m_link.setSerial(m_serialLink.get());
    connect(Port, &QSerialPort::readyRead, this, &TCom::portReadyRead);
    connect(Port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // The adapter went away under an open port. A hung-up device (a
        // pseudo-terminal whose other side closed) reports a read error
        // instead, again at every read, for as long as it stays open.
        if (e == QSerialPort::ResourceError ||
            (e == QSerialPort::ReadError && platform::SerialHandleHungUp(Port->handle()))) {
            Port->close();
            WMDeviceChange(false);
            updateDevicePoll();
        } else if (e != QSerialPort::NoError) {
            PortCommError();
        }
    });

    m_ownModem = std::make_unique<platform::HayesModemLine>();
    SetModemLine(m_ownModem.get());
    m_modemLink = std::make_unique<ModemLink>(this);
    m_link.setModem(m_modemLink.get());
    m_link.modemPassword = [this] { return m_dial ? m_dial->Password() : QString(); };
    m_link.onModemReady = [this] {
        if (m_dial)
            m_dial->CloseDialog();
    };

    UDP = new TUDP(this);
    UDP->SetCallback(true);
    UDP->SetReceiveTimeout(1);
    UDP->SetThreadInterval(kUdpThreadInterval);
    UDP->SetBroadcasting(true);
    UDP->SetBufferLength(kUdpBufferLength);
    UDP->SetBroadcastAdress(QStringLiteral("255.255.255.255"));
    UDP->SetBroadcastNIC(QStringLiteral("255.255.255.255"));
    UDP->SetRemoteHost(QStringLiteral("0.0.0.0"));
    UDP->SetLocalPort(kUdpLocalPort);
    UDP->OnDataReceived = [this](TUDP *sender, int n, const QString &ip, int port) {
        UDPDataReceived(sender, n, ip, port);
    };
    m_link.setUdp(UDP);

    m_link.setDispatcher(&m_router);
    m_link.sendLedOn = [this] { Led3->SetColor(TLed::Gruen); };
    m_router.queueStopBusMonitor = [this] {
        if (m_stopQueued)
            return;
        m_stopQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_stopQueued = false;
            StopBusMonitor();
        });
    };

    Timer.setInterval(platform::RealInterval(100));
    connect(&Timer, &QTimer::timeout, this, &TCom::TimerTimer);

    // Serial adapters are followed by the system's device events where it
    // has them, elsewhere by polling the port list; while the port is open
    // also by its own errors.
    m_ports = platform::SerialPorts().ports();
    m_portWatch = platform::SerialPorts().watchChanges([this] { checkPortList(); });
    m_devicePoll.setInterval(platform::RealInterval(1000));
    connect(&m_devicePoll, &QTimer::timeout, this, &TCom::pollDevices);
    updateDevicePoll();

    Led1->SetColor(TLed::Rot);
}

TCom::~TCom() {
    if (Com == this)
        Com = nullptr;
}

void TCom::SetModemLine(platform::ModemLine *line) {
    if (TAPI)
        TAPI->disconnect(this);
    TAPI = line;
    if (!TAPI)
        return;
    TAPI->Retries = 3;
    TAPI->PauseOnRepeat = 3000;
    TAPI->SetDeviceIndex(-1);
    connect(TAPI, &platform::ModemLine::received, this, [this](const QByteArray &bytes) {
        m_link.TAPIAfterReceive(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
    });
    connect(TAPI, &platform::ModemLine::doingConnection, this, &TCom::TAPILineDoingConnection);
    connect(TAPI, &platform::ModemLine::lineError, this, &TCom::TAPILineError);
    connect(TAPI, &platform::ModemLine::lineBusy, this, &TCom::TAPILineBusy);
    connect(TAPI, &platform::ModemLine::lineConnected, this, &TCom::TAPILineConnected);
    connect(TAPI, &platform::ModemLine::lineDisconnected, this, &TCom::TAPILineDisconnected);
}

bool TCom::serialOpen() const { return Port->isOpen(); }

bool TCom::udpOpen() const { return UDP->Active() && UDP->HasUsableSocket(); }

bool TCom::LinkDown() const {
    if (m_settings.ComPort < 0)
        return !udpOpen();
    if (m_settings.ComPort == 0)
        return !m_link.modemReady();
    return !Port->isOpen();
}

QString TCom::LinkName() const {
    if (m_settings.ComPort < 0)
        return LoadText("_SEthernet");
    if (m_settings.ComPort == 0)
        return m_settings.Modem;
    return m_settings.PortName.isEmpty() ? QStringLiteral("COM%1").arg(m_settings.ComPort) : m_settings.PortName;
}

bool TCom::UdpLink() const { return m_settings.ComPort < 0; }

uint32_t TCom::LineTimeMs(int bytes) const {
    if (UdpLink() || bytes <= 0)
        return 0;
    return uint32_t(bytes) * kLineBitsPerByte * 1000u / kLineBaud;
}

// ---- opening and closing ------------------------------------------------------

int TCom::OpenLink() { return openLink(nullptr); }

int TCom::openLink(const QList<platform::SerialPortEntry> *ports) {
    m_serialWanted = m_settings.ComPort > 0;
    const int result = openChosenLink(ports);
    updateDevicePoll();
    return result;
}

// The list is read only when the port is chosen by its number, and only if
// the caller has not just read it.
QString TCom::chosenLocation(const QList<platform::SerialPortEntry> *ports) const {
    if (!m_settings.PortName.isEmpty())
        return m_settings.PortName;
    return platform::LocationForComNumber(ports ? *ports : platform::SerialPorts().ports(), m_settings.ComPort);
}

int TCom::openChosenLink(const QList<platform::SerialPortEntry> *ports) {
    setVisible(m_settings.Monitor);

    m_link.ResetReceiveState();
    Led2->SetColor(TLed::Aus);
    Led3->SetColor(TLed::Aus);
    Requests.ComfortVersionRequested = false;

    if (m_settings.ComPort < 0) {
        Label4->setText(LinkName());
        if (m_host)
            m_host->SetModemMenuVisible(false);
        UDP->SetRemoteHost(m_settings.UdpAdress);
        UDP->SetRemotePort(m_settings.UdpPort);
        UDP->SetBroadcastAdress(m_settings.TP_BC ? QStringLiteral("192.168.47.255")
                                                 : QStringLiteral("255.255.255.255"));
        m_peerRequired = !m_settings.Direktverbindung;
        // Looked up once here: sending and the sender check use this address.
        m_peer = m_peerRequired ? UDP->RemoteAddress() : QHostAddress();
        // A port the socket layer would wrap (70000 is 4464) or never reach
        // (0), or a device address that names nothing, carries no telegram.
        const bool usable = m_settings.UdpPort >= 1 && m_settings.UdpPort <= 65535 &&
                            (!m_peerRequired || !m_peer.isNull());
        try {
            UDP->SetActive(usable);
        } catch (...) {
        }
        // An active component without a single socket carries nothing: that
        // is a failure, not an open link.
        if (usable && udpOpen()) {
            Timer.start();
            Led1->SetColor(TLed::Gruen);
            return 0;
        }
    } else if (m_settings.ComPort == 0) {
        Led1->SetColor(TLed::Rot);
        Label4->setText(LinkName());
        if (m_host) {
            m_host->SetModemMenuVisible(true);
            m_host->SetUpdatePageVisible(false);
        }
        m_link.ModemDisconnected();
        return 0;
    } else {
        QString location = chosenLocation(ports);
#ifdef Q_OS_WIN
        if (location.isEmpty())
            location = QStringLiteral("COM%1").arg(m_settings.ComPort);
#endif
        Port->setPortName(location);
        Label4->setText(LinkName());
        if (m_host) {
            m_host->SetModemMenuVisible(false);
            if (m_host->UpdatePageAllowed())
                m_host->SetUpdatePageVisible(true);
        }
        bool opened = false;
        if (!location.isEmpty() && !Port->isOpen()) {
            opened = Port->open(QIODevice::ReadWrite);
            if (opened) {
                m_openLocation = location;
                Port->setBaudRate(QSerialPort::Baud9600);
                Port->setDataBits(QSerialPort::Data8);
                Port->setParity(QSerialPort::NoParity);
                Port->setStopBits(QSerialPort::OneStop);
                Port->setFlowControl(QSerialPort::NoFlowControl);
            }
        }
        if (Port->isOpen()) {
            Timer.start();
            Led1->SetColor(TLed::Gruen);
            Port->clear();
            return 0;
        }
    }
    Led1->SetColor(TLed::Rot);
    Timer.stop();
    return 1;
}

void TCom::CloseLink() {
    m_serialWanted = false;
    updateDevicePoll();
    Timer.stop();
    if (Port->isOpen()) {
        Port->clear();
        Port->close();
        platform::WaitFor(100);
    }
    UDP->SetActive(false);
    if (TAPI)
        TAPI->HangUp();
    Led1->SetColor(TLed::Rot);
}

// ---- serial adapters ----------------------------------------------------------

QStringList TCom::modemDevices() { return TAPI ? TAPI->devices() : QStringList(); }

void TCom::OpenLanDialog() {
    if (EthernetForm)
        EthernetForm->Execute();
}

void TCom::OpenModemConfigDialog(const QString &device) {
    if (!TAPI)
        return;
    const int index = int(TAPI->devices().indexOf(device));
    if (index < 0)
        return;
    TAPI->SetDeviceIndex(index);
    TAPI->ShowConfigDialog();
}

bool TCom::FindUsbInterfacePort() { return findUsbInterfacePort(platform::SerialPorts().ports()); }

bool TCom::findUsbInterfacePort(const QList<platform::SerialPortEntry> &ports) {
    for (const auto &p : ports) {
        if (!isInterfaceAdapter(p))
            continue;
        if (p.comNumber > 0) {
            m_settings.ComPort = p.comNumber;
            m_settings.PortName.clear();
        } else {
            m_settings.PortName = p.systemLocation;
        }
        m_options.SaveSettings();
        return true;
    }
    return false;
}

bool TCom::serialPortListed() const {
    const QString location = chosenLocation(&m_ports);
    if (location.isEmpty())
        return false;
    for (const auto &p : m_ports)
        if (p.systemLocation == location)
            return true;
    return false;
}

void TCom::WMDeviceChange(bool arrival) {
    if (m_settings.ComPort <= 0 || Port->isOpen())
        return;
    if (!arrival) {
        Led1->SetColor(TLed::Rot);
        return;
    }
    if (!m_serialWanted)
        return; // closed on purpose: stays closed
    if (!m_settings.Auto) {
        if (serialPortListed())
            openLink(&m_ports);
    } else if (findUsbInterfacePort(m_ports)) {
        openLink(&m_ports);
    }
}

void TCom::pollDevices() {
    if (m_portWatch)
        reopenLostPort(false); // the events tell of the list
    else
        checkPortList();
}

void TCom::checkPortList() {
    QSet<QString> before, now;
    for (const auto &p : m_ports)
        before.insert(p.systemLocation);
    m_ports = platform::SerialPorts().ports();
    for (const auto &p : m_ports)
        now.insert(p.systemLocation);
    const QSet<QString> gone = before - now;
    const bool arrived = !(now - before).isEmpty();
    if (!gone.isEmpty()) {
        // Only the removal of the device the port has open makes it dead;
        // other adapters come and go. A device the list never showed (named
        // by "PortName") is watched by the port's own errors alone.
        if (Port->isOpen() && gone.contains(m_openLocation))
            Port->close();
        WMDeviceChange(false);
    }
    if (arrived)
        WMDeviceChange(true);
    reopenLostPort(true);
    updateDevicePoll();
}

bool TCom::awaitingPort() const { return m_serialWanted && !Port->isOpen(); }

// A lost device may come back under its old name without the list showing
// any change: replugged between two looks, behind a stable link
// (/dev/serial/by-id/...), or outside the list altogether.
// `listFresh`: m_ports was read just now; else the port is opened on the list
// as it is when the device shows up.
void TCom::reopenLostPort(bool listFresh) {
    if (!awaitingPort())
        return;
    if (platform::SerialDevicePresent(m_ports, chosenLocation(&m_ports)))
        openLink(listFresh ? &m_ports : nullptr);
}

// Without device events the list is read every second. With them the lost
// device alone is looked for, while it is awaited, by its name and without
// reading the list: a device back between two events, or one that failed to
// open at its event (still busy, not yet accessible), is found all the same.
void TCom::updateDevicePoll() {
    const bool poll = !m_portWatch || awaitingPort();
    if (poll && !m_devicePoll.isActive())
        m_devicePoll.start();
    else if (!poll)
        m_devicePoll.stop();
}

void TCom::portReadyRead() {
    char buffer[kSerialReadChunk];
    for (;;) {
        const qint64 n = Port->read(buffer, kSerialReadChunk);
        if (n <= 0)
            break;
        m_link.PortAfterReceive(reinterpret_cast<const uint8_t *>(buffer), int(n));
        if (!Port->isOpen())
            break;
    }
}

void TCom::PortCommError() {
    // The driver's buffers are flushed; nothing is shown.
    if (Port->isOpen())
        Port->clear();
}

// ---- lamps --------------------------------------------------------------------

void TCom::TimerTimer() {
    if (m_link.receiveLedCountdown > 0) {
        Led2->SetColor(m_link.receiveError ? TLed::Rot : TLed::Gruen);
        --m_link.receiveLedCountdown;
    } else {
        Led2->SetColor(TLed::Aus);
        m_link.receiveError = false;
    }
    if (m_link.sendLedCountdown > 0) {
        if (--m_link.sendLedCountdown == 0)
            Led3->SetColor(TLed::Aus);
    }
}

// ---- interface commands -------------------------------------------------------

void TCom::command(InterfaceCommand cmd) {
    const uint8_t byte = uint8_t(cmd);
    SendTelegram(code::Interface, &byte, 1);
    platform::WaitWhile(m_link.answerAwaited, InterfaceCommandWait(cmd));
}

void TCom::StopBusMonitor() {
    command(InterfaceCommand::StopBusMonitor);
    m_link.DropPartialTelegram();
}

// ---- modem line events ----------------------------------------------------------

void TCom::setModemStatus(const QString &text) {
    if (m_dial)
        m_dial->SetStatusText(text);
}

void TCom::TAPILineDoingConnection() {
    setModemStatus(LoadText("_SWahle"));
    Led1->SetColor(TLed::Gelb);
}

void TCom::TAPILineError(int errorCode) {
    setModemStatus(LoadText("_SFehlerNr") + QString::number(errorCode));
    Led1->SetColor(TLed::Rot);
}

void TCom::TAPILineBusy() {
    setModemStatus(LoadText("_SBelegt"));
    Led1->SetColor(TLed::Rot);
}

void TCom::TAPILineConnected() {
    setModemStatus(LoadText("_SPasswortabfrage"));
    m_link.ModemConnected();
    Timer.start();
    Led1->SetColor(TLed::Gruen);
}

void TCom::TAPILineDisconnected(bool byRemote) {
    Q_UNUSED(byRemote);
    setModemStatus(LoadText("_SAufgelegt"));
    m_link.ModemDisconnected();
    Timer.stop();
    Led1->SetColor(TLed::Rot);
}

// ---- UDP ------------------------------------------------------------------------

void TCom::UDPDataReceived(TUDP *sender, int numberBytes, const QString &fromIp, int port) {
    Q_UNUSED(sender);
    // Only the configured device may answer: its port, and its address when
    // telegrams go to it directly rather than by broadcast.
    if (port != m_settings.UdpPort)
        return;
    if (m_peerRequired) {
        // An address that named no host lets nothing in.
        QHostAddress from(fromIp);
        bool ok = false;
        const quint32 v4 = from.toIPv4Address(&ok);
        if (m_peer.isNull() || !ok || v4 != m_peer.toIPv4Address())
            return;
    }
    m_link.UDPDataReceived(numberBytes);
}
