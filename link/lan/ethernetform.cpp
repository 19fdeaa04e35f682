#include "link/lan/ethernetform.h"

#include "link/catalogue.h"
#include "link/lan/lansession.h"
#include "link/optionform.h"
#include "link/udp.h"
#include "platform/clock.h"
#include "platform/messages.h"

#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QShowEvent>

TEthernetForm *EthernetForm = nullptr;

namespace {

constexpr int kDesignWidth = 377;
constexpr int kStartTimerMs = 50;
constexpr int kPasswordLength = 4;
constexpr int kPasswordTries = 3;
const char *const kKeyUdpPort = "UDP Port";
const char *const kKeyUdpPass = "UDP Pass";

void ErrorBox(const QString &text) { platform::MessageBox(text, LoadText("_SFehler"), platform::msg::ButtonsOk); }

// The broadcast address of the test bench's network, and of every network.
QString BroadcastFor(bool testBench) {
    return testBench ? QStringLiteral("192.168.47.255") : QStringLiteral("255.255.255.255");
}

} // namespace

TEthernetForm::TEthernetForm(TOptionForm &options, TUDP &udp, QWidget *parent)
    : QDialog(parent), m_options(options), m_udp(udp) {
    setupUi(this);
    EthernetForm = this;
    StartTimer.setInterval(kStartTimerMs);
    StartTimer.setSingleShot(false);
    connect(&StartTimer, &QTimer::timeout, this, &TEthernetForm::StartTimerTimer);

    // Typing is limited, not the texts the program sets: a password answer
    // of five characters must still fail the four-character check.
    edtUdpPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), this));
    edtPasswort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{0,4}")), this));
    connect(edtUdpPort, &QLineEdit::textChanged, this, &TEthernetForm::edtUdpPortChange);

    connect(rbDirektverbindung, &QRadioButton::clicked, this, &TEthernetForm::rbDirektverbindungClick);
    connect(rbLokalesNetzwerk, &QRadioButton::clicked, this, &TEthernetForm::rbLokalesNetzwerkClick);
    connect(rbInternet, &QRadioButton::clicked, this, &TEthernetForm::rbInternetClick);
    connect(cbTP_BC, &QCheckBox::clicked, this, &TEthernetForm::cbTP_BCClick);
    connect(btnSuchen, &QPushButton::clicked, this, &TEthernetForm::btnSuchenClick);
    connect(Btn_Ok, &QPushButton::clicked, this, &TEthernetForm::Btn_OkClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Only what the user chooses reads a device; the program's own changes
    // of the grid do not.
    connect(IPCGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (!m_filling && row >= 0 && !IPCGridSelectCell(row + 1)) {
            m_filling = true;
            IPCGrid->clearSelection();
            IPCGrid->setCurrentCell(-1, -1);
            m_filling = false;
        }
    });
    connect(IPCGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int) { IPCGridSelectCell(0); });
    clearList();
}

TEthernetForm::~TEthernetForm() {
    if (EthernetForm == this)
        EthernetForm = nullptr;
}

double TEthernetForm::scale() const { return logicalDpiX() / 96.0; }

void TEthernetForm::clearList() {
    m_devices.Clear();
    m_filling = true;
    IPCGrid->clearContents();
    IPCGrid->setRowCount(1);
    IPCGrid->setCurrentCell(-1, -1);
    m_filling = false;
}

void TEthernetForm::fillGrid() {
    m_filling = true;
    IPCGrid->clearContents();
    IPCGrid->setRowCount(std::max(1, m_devices.deviceCount()));
    int row = 0;
    for (const lan::_Reglerdaten &d : m_devices.devices()) {
        const QString cells[] = {d.IP, d.MAC, d.Name, d.Version};
        for (int column = 0; column < 4; ++column)
            IPCGrid->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    IPCGrid->clearSelection();
    IPCGrid->setCurrentCell(-1, -1);
    m_filling = false;
}

int TEthernetForm::Execute() {
    clearList();
    m_mac.clear();
    resize(int(kDesignWidth * scale()), height());
    lblAnzahl->clear();

    int result = QDialog::Rejected;
    {
        lan::LanSession session(m_udp);
        m_session = &session;
        const LinkSettings &s = m_options.Settings;
        rbInternet->setChecked(true);
        if (s.Direktverbindung)
            rbDirektverbindung->setChecked(true);
        if (s.LokalesNetzwerk)
            rbLokalesNetzwerk->setChecked(true);
        if (rbDirektverbindung->isChecked())
            rbDirektverbindungClick();
        else if (rbLokalesNetzwerk->isChecked())
            rbLokalesNetzwerkClick();
        else
            rbInternetClick();
        cbTP_BC->setChecked(s.TP_BC);
        cbTP_BCClick();
        edtAdresse->setText(s.UdpAdress);
        edtUdpPort->setText(QString::number(s.UdpPort));
        edtPasswort->setText(s.UdpPasswort);
        result = exec();
        m_session = nullptr;
    }
    // The session has put the component back as it was; only OK changes it.
    if (result == QDialog::Accepted) {
        m_udp.SetRemoteHost(m_options.Settings.UdpAdress);
        m_udp.SetRemotePort(m_options.Settings.UdpPort);
        m_udp.SetBroadcastAdress(BroadcastFor(m_options.Settings.TP_BC));
    }
    return result;
}

void TEthernetForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TEthernetForm::FormShow() {
    m_filling = true;
    IPCGrid->setRowCount(std::max(1, IPCGrid->rowCount()));
    IPCGrid->setHorizontalHeaderLabels(
        {QStringLiteral("IP"), LoadText("_SMACAddr"), LoadText("_SDevicename"), LoadText("_SVersionSpalte")});
    IPCGrid->clearSelection();
    IPCGrid->setCurrentCell(-1, -1);
    m_filling = false;
    m_mac.clear();
    if (m_session)
        m_session->ClearDevice();
    lblAnzahl->clear();
    m_devices.Clear();
    StartTimer.start();
}

void TEthernetForm::btnSuchenClick() {
    if (!m_session)
        return;
    btnSuchen->setEnabled(false);
    lblAnzahl->setText(LoadText("_SSuche"));
    platform::WaitStep();
    searchAndList();
    btnSuchen->setEnabled(true);
}

void TEthernetForm::searchAndList() {
    m_session->SearchDevices(m_devices);
    fillGrid();
    lblAnzahl->setText(QString::number(m_devices.deviceCount()) + QLatin1Char(' ') + LoadText("_SGerateGefunden"));
}

void TEthernetForm::setKind(const lan::_Reglerdaten *node) {
    QRadioButton *const kinds[] = {rbVLT, rbKV2, rbKP2};
    QRadioButton *chosen = !node ? nullptr : node->isVLT ? rbVLT : node->isKV2 ? rbKV2 : rbKP2;
    for (QRadioButton *b : kinds) {
        // An exclusive radio button cannot be unchecked by itself.
        b->setAutoExclusive(false);
        b->setChecked(b == chosen);
        b->setAutoExclusive(true);
    }
}

void TEthernetForm::clearChoice() {
    setKind(nullptr);
    edtAdresse->clear();
    m_mac.clear();
    if (m_session)
        m_session->ClearDevice();
    edtUdpPort->clear();
    edtPasswort->clear();
}

QString TEthernetForm::query(const QString &key) {
    if (!m_session)
        return {};
    return m_session->QueryDevice(lan::LanCommand::Read(key)).value_or(QString());
}

bool TEthernetForm::IPCGridSelectCell(int row) {
    if (!m_session || m_devices.deviceCount() == 0 || row < 1 || row > m_devices.deviceCount()) {
        clearChoice();
        return false;
    }
    const lan::_Reglerdaten node = m_devices.devices().at(row - 1);
    m_session->FlushUdp();
    setKind(&node);
    edtAdresse->setText(node.IP);
    m_mac = node.MAC;
    m_session->SetDevice(node.MAC, node.IP);
    edtUdpPort->setText(query(QString::fromLatin1(kKeyUdpPort)));
    edtPasswort->setText(query(QString::fromLatin1(kKeyUdpPass)));
    return true;
}

bool TEthernetForm::DetectDirectDevice() {
    if (!m_session)
        return false;
    searchAndList();
    // Devices, not datagrams, decide: a device that answers twice or a
    // stray datagram on the port is still one device on the cable.
    if (m_devices.deviceCount() == 0) {
        ErrorBox(LoadText("_SKonnteKeinenRegler"));
        return false;
    }
    if (m_devices.deviceCount() > 1) {
        ErrorBox(LoadText("_SMehrereReglerGefunden"));
        return false;
    }
    const lan::_Reglerdaten node = m_devices.devices().first();
    m_mac = node.MAC;
    m_session->SetDevice(node.MAC, node.IP);
    setKind(&node);
    for (int attempt = 0; attempt < kPasswordTries; ++attempt) {
        edtPasswort->setText(query(QString::fromLatin1(kKeyUdpPass)));
        if (edtPasswort->text().size() == kPasswordLength)
            return true;
    }
    ErrorBox(LoadText("_SFehlerBeimAuslesenDes"));
    return false;
}

void TEthernetForm::Btn_OkClick() {
    if (rbDirektverbindung->isChecked()) {
        if (!DetectDirectDevice())
            return;
        edtUdpPort->setText(query(QString::fromLatin1(kKeyUdpPort)));
        edtAdresse->setText(QStringLiteral("255.255.255.255"));
    }
    if (rbInternet->isChecked())
        m_mac.clear();
    if (edtUdpPort->text().isEmpty()) {
        ErrorBox(LoadText("_SKeinUDPPortAngegeben"));
        return;
    }
    if (edtPasswort->text().size() != kPasswordLength) {
        ErrorBox(LoadText("_SUDPPasswortMussGenau"));
        return;
    }
    // Each value is saved as it is stored, as the settings form does.
    m_options.SetUdpAdress(edtAdresse->text());
    m_options.SetUdpPasswort(edtPasswort->text());
    m_options.Settings.UdpPort = edtUdpPort->text().toInt();
    m_options.SaveSettings();
    m_options.Settings.LokalesNetzwerk = rbLokalesNetzwerk->isChecked();
    m_options.SaveSettings();
    m_options.Settings.Direktverbindung = rbDirektverbindung->isChecked();
    m_options.SaveSettings();
    m_options.Settings.Vlt = rbVLT->isChecked();
    m_options.SaveSettings();
    m_options.Settings.Cmf = rbKV2->isChecked();
    m_options.SaveSettings();
    m_options.Settings.TP_BC = cbTP_BC->isChecked();
    m_options.SaveSettings();
    m_options.SetMac(m_mac);
    accept();
}

void TEthernetForm::rbDirektverbindungClick() {
    gbReglerliste->setVisible(false);
    gbEinstellungen->setVisible(false);
    lblAdresse->setText(LoadText("_SIPAdresse"));
    edtUdpPort->setEnabled(false);
    edtUdpPort->clear();
    adjustSize();
}

void TEthernetForm::rbLokalesNetzwerkClick() {
    gbReglerliste->setVisible(true);
    gbEinstellungen->setVisible(true);
    gbEinstellungen->setTitle(LoadText("_SEinstellungenFurLokales"));
    lblAdresse->setText(LoadText("_SIPAdresse"));
    edtAdresse->setEnabled(false);
    edtUdpPort->setEnabled(false);
    edtPasswort->setEnabled(false);
    edtUdpPort->clear();
    edtPasswort->clear();
    for (QRadioButton *b : {rbVLT, rbKV2, rbKP2})
        b->setVisible(false);
    adjustSize();
}

void TEthernetForm::rbInternetClick() {
    gbReglerliste->setVisible(false);
    gbEinstellungen->setVisible(true);
    gbEinstellungen->setTitle(LoadText("_SEinstellungenFurInternet"));
    lblAdresse->setText(LoadText("_SInternetAdresse"));
    edtAdresse->setEnabled(true);
    edtUdpPort->setEnabled(true);
    edtPasswort->setEnabled(true);
    edtUdpPort->clear();
    edtPasswort->clear();
    for (QRadioButton *b : {rbVLT, rbKV2, rbKP2})
        b->setVisible(true);
    adjustSize();
}

void TEthernetForm::edtUdpPortChange() {
    const QString corrected = lan::CorrectPortText(edtUdpPort->text());
    if (corrected != edtUdpPort->text())
        edtUdpPort->setText(corrected);
}

void TEthernetForm::cbTP_BCClick() { m_udp.SetBroadcastAdress(BroadcastFor(cbTP_BC->isChecked())); }
