#include "link/optionform.h"

#include "link/catalogue.h"
#include "link/linksettingsstore.h"
#include "platform/numbers.h"
#include "platform/serialports.h"
#include "platform/settings.h"

#include <QEvent>

TOptionForm *OptionForm = nullptr;

QStringList LinkDeviceAccess::serialPortEntries() {
    QStringList entries;
    for (const auto &port : platform::SerialPorts().ports())
        entries << port.entryText();
    return entries;
}

TOptionForm::TOptionForm(QWidget *parent)
    : QDialog(parent), m_defaultPath(DefaultFirmwarePath()) {
    setupUi(this);
    // No help button in the title bar: the dialog has a fixed border only.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Only the user's actions: the programmatic selection of FormShow and the
    // check box set by LoadSettings must not run the handlers.
    connect(CB_Com, &QComboBox::activated, this, [this] { CB_ComChange(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(CB_Auto, &QCheckBox::clicked, this, [this] { CB_AutoClick(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(AbbruchButton, &QPushButton::clicked, this, [this] { AbbruchButtonClick(); });

    LoadSettings();
    OptionForm = this;
}

TOptionForm::~TOptionForm() {
    if (OptionForm == this)
        OptionForm = nullptr;
}

LinkDeviceAccess &TOptionForm::access() {
    static LinkDeviceAccess platformOnly;
    return m_access ? *m_access : platformOnly;
}

void TOptionForm::LoadSettings() {
    auto store = platform::OpenSettings();
    Settings = LoadLinkSettings(*store, m_defaultPath);
    CB_Auto->setChecked(Settings.Auto);
    cbMonitor->setChecked(Settings.Monitor);
}

void TOptionForm::SaveSettings() {
    Settings.Auto = CB_Auto->isChecked();
    Settings.Monitor = cbMonitor->isChecked();
    auto store = platform::OpenSettings();
    SaveLinkSettings(*store, Settings);
    store->sync();
}

void TOptionForm::setAndSave(QString LinkSettings::*field, const QString &value) {
    Settings.*field = value;
    SaveSettings();
}

void TOptionForm::SetAppService(const QString &v) { setAndSave(&LinkSettings::AppService, v); }
void TOptionForm::SetAppServLAN(const QString &v) { setAndSave(&LinkSettings::AppServLAN, v); }
void TOptionForm::SetAppSolar(const QString &v) { setAndSave(&LinkSettings::AppSolar, v); }
void TOptionForm::SetAppSolar2(const QString &v) { setAndSave(&LinkSettings::AppSolar2, v); }
void TOptionForm::SetAppComfort2(const QString &v) { setAndSave(&LinkSettings::AppComfort2, v); }
void TOptionForm::SetAppCompact2(const QString &v) { setAndSave(&LinkSettings::AppCompact2, v); }
void TOptionForm::SetAppHeizG(const QString &v) { setAndSave(&LinkSettings::AppHeizG, v); }
void TOptionForm::SetAppHeizU(const QString &v) { setAndSave(&LinkSettings::AppHeizU, v); }
void TOptionForm::SetAppFWR(const QString &v) { setAndSave(&LinkSettings::AppFWR, v); }
void TOptionForm::SetAppExt(const QString &v) { setAndSave(&LinkSettings::AppExt, v); }
void TOptionForm::SetAppGate(const QString &v) { setAndSave(&LinkSettings::AppGate, v); }
void TOptionForm::SetAppKopp(const QString &v) { setAndSave(&LinkSettings::AppKopp, v); }
void TOptionForm::SetAppLiXL(const QString &v) { setAndSave(&LinkSettings::AppLiXL, v); }
void TOptionForm::SetAppFrescado2(const QString &v) { setAndSave(&LinkSettings::AppFrescado2, v); }
void TOptionForm::SetAppExt2(const QString &v) { setAndSave(&LinkSettings::AppExt2, v); }
void TOptionForm::SetUdpAdress(const QString &v) { setAndSave(&LinkSettings::UdpAdress, v); }
void TOptionForm::SetUdpPasswort(const QString &v) { setAndSave(&LinkSettings::UdpPasswort, v); }
void TOptionForm::SetMac(const QString &v) { setAndSave(&LinkSettings::Mac, v); }

void TOptionForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormShow();
}

void TOptionForm::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QDialog::changeEvent(event);
}

namespace {
// The device to open of a serial-port entry, "COM7 (/dev/ttyUSB6 FT232R)":
// the first word inside the brackets; empty when the entry has none.
QString entryDevice(const QString &entry) {
    const qsizetype open = entry.indexOf(QLatin1String(" ("));
    if (open < 0)
        return QString();
    const QString detail = entry.mid(open + 2);
    qsizetype end = detail.indexOf(QLatin1Char(' '));
    if (end < 0)
        end = detail.lastIndexOf(QLatin1Char(')'));
    return end < 0 ? detail : detail.left(end);
}
} // namespace

void TOptionForm::FormShow() {
    CB_Com->clear();
    const QStringList ports = access().serialPortEntries();
    for (const QString &entry : ports) {
        const qsizetype blank = entry.indexOf(QLatin1Char(' '));
        CB_Com->addItem(blank < 0 ? entry : entry.left(blank), entryDevice(entry));
    }
    m_serialCount = int(ports.size());
    for (const QString &device : access().modemDevices())
        CB_Com->addItem(device);
    CB_Com->addItem(LoadText("_SEthernet"));

    selectCurrentLink();
    CB_ComChange();
    CB_Com->setEnabled(!CB_Auto->isChecked());
}

void TOptionForm::selectCurrentLink() {
    int found = -1;
    if (Settings.ComPort > 0 && !Settings.PortName.isEmpty()) {
        // The device "PortName" names is the link, whatever its COM number
        // says; one the platform does not list gets an entry of its own, or
        // the first entry would be selected and OK would move the link there.
        for (int i = 0; i < m_serialCount && found < 0; ++i)
            if (CB_Com->itemData(i).toString() == Settings.PortName)
                found = i;
        if (found < 0) {
            found = m_serialCount++;
            CB_Com->insertItem(found, Settings.PortName, Settings.PortName);
        }
    } else if (Settings.ComPort > 0) {
        const QString name = QStringLiteral("COM") + QString::number(Settings.ComPort);
        for (int i = 0; i < m_serialCount && found < 0; ++i)
            if (CB_Com->itemText(i) == name)
                found = i;
    } else {
        const QString name = Settings.ComPort < 0 ? LoadText("_SEthernet") : Settings.Modem;
        for (int i = m_serialCount; i < CB_Com->count() && found < 0; ++i)
            if (CB_Com->itemText(i) == name)
                found = i;
    }
    CB_Com->setCurrentIndex(found < 0 ? 0 : found);
}

bool TOptionForm::ethernetSelected() const {
    return CB_Com->currentIndex() >= m_serialCount && CB_Com->currentText() == LoadText("_SEthernet");
}

void TOptionForm::CB_ComChange() {
    const int index = CB_Com->currentIndex();
    if (index < 0)
        return;
    if (index < m_serialCount) {
        const QString text = CB_Com->currentText();
        int32_t n = 0;
        const bool numbered = text.startsWith(QLatin1String("COM")) && platform::ParseInt(text.mid(3), &n) && n > 0;
        if (!Settings.PortName.isEmpty() && CB_Com->itemData(index).toString() == Settings.PortName) {
            // The device the override names stays the link, and "ComPort"
            // as it was (the override wins over its number); coming from
            // another kind of link it only has to name a serial port.
            if (Settings.ComPort <= 0)
                Settings.ComPort = numbered ? n : 1;
            return;
        }
        // An entry without a COM number (a device the platform could not
        // number) cannot be kept in "ComPort": the link stays as it was.
        if (!numbered)
            return;
        // Another device than the override names: that port, by its number.
        Settings.PortName.clear();
        Settings.ComPort = n;
    } else if (ethernetSelected()) {
        Settings.ComPort = -1;
    } else {
        Settings.ComPort = 0;
        Settings.Modem = CB_Com->currentText();
    }
}

void TOptionForm::Button1Click() {
    if (Settings.ComPort < 0)
        access().OpenLanDialog();
    else if (Settings.ComPort == 0)
        access().OpenModemConfigDialog(Settings.Modem);
}

void TOptionForm::CB_AutoClick() {
    CB_Com->setEnabled(!CB_Auto->isChecked());
    if (CB_Auto->isChecked()) {
        access().FindUsbInterfacePort();
        selectCurrentLink();
    }
}

void TOptionForm::FormClose() {
    if (CB_Auto->isChecked())
        access().FindUsbInterfacePort();
}

void TOptionForm::OKButtonClick() {
    SaveSettings();
    if (ethernetSelected()) {
        if (m_host) {
            const char *device = Settings.Vlt ? " KelvoService LAN" : Settings.Cmf ? " KelvoComfort II" : " KelvoCompact II";
            m_host->SetEthernetMenu(true, LoadText("_SNetzwerkeinstellunge") + QLatin1String(device));
            m_host->SetLoggerPagesVisible(false);
            m_host->SetNetworkDownloadButtons(true);
        }
    } else if (m_host) {
        m_host->SetEthernetMenu(false, QString());
        m_host->SetLoggerPagesVisible(true);
        m_host->SetNetworkDownloadButtons(false);
        m_host->DeactivateUdp();
    }
    accept();
}

void TOptionForm::AbbruchButtonClick() {
    LoadSettings();
    QDialog::reject();
}

void TOptionForm::reject() { AbbruchButtonClick(); }

void TOptionForm::done(int result) {
    FormClose();
    QDialog::done(result);
}
