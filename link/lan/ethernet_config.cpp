/*
 * Shows and changes the network settings of the one device whose MAC the options hold. Execute
 * opens a LAN session for the time of the modal loop; FormShow prepares the controls, and ReadAll
 * searches the device and queries its settings key by key. Btn_SetzenClick gathers the controls
 * into a ConfigState, has it validated, and sends the write commands followed by the IP command.
 * m_known records the keys whose value was read or entered, and m_reading keeps writes, resets,
 * refreshes and closing out while a read is waiting.
 */
#include "link/lan/ethernet_config.h"

#include "link/catalogue.h"
#include "link/lan/lansession.h"
#include "link/optionform.h"
#include "link/udp.h"
#include "platform/clock.h"
#include "platform/messages.h"

#include <QApplication>
#include <QShowEvent>
#include <QTimer>

TEthernet_config *Ethernet_config = nullptr;

namespace {

void ErrorBox(const QString &text) { platform::MessageBox(text, LoadText("_SFehler"), platform::msg::ButtonsOk); }

} // namespace

TEthernet_config::TEthernet_config(TOptionForm &options, TUDP &udp, QWidget *parent)
    : QDialog(parent), m_options(options), m_udp(udp) {
    setupUi(this);
    // Set as soon as the dialog exists; a dialog built later takes the pointer over, which is why
    // the destructor clears it after a comparison.
    Ethernet_config = this;
    connect(CB_DHCP, &QCheckBox::clicked, this, &TEthernet_config::CB_DHCPClick);
    connect(CB_WLAN_DHCP, &QCheckBox::clicked, this, &TEthernet_config::CB_WLAN_DHCPClick);
    connect(Cb_WEPO_Aktiv, &QCheckBox::clicked, this, &TEthernet_config::Cb_WEPO_AktivClick);
    connect(Cb_WEPO_Crypt, &QCheckBox::clicked, this, &TEthernet_config::Cb_WEPO_CryptClick);
    // Unlike clicked, currentIndexChanged also comes when code changes the index, so refilling the
    // combo in FormShow already runs this handler.
    connect(Cmb_WLAN_AuthMode, &QComboBox::currentIndexChanged, this, &TEthernet_config::Cmb_WLAN_AuthModeChange);
    connect(btnRefresh, &QPushButton::clicked, this, &TEthernet_config::btnRefreshClick);
    connect(Btn_Setzen, &QPushButton::clicked, this, &TEthernet_config::Btn_SetzenClick);
    connect(Btn_WepoReset, &QPushButton::clicked, this, &TEthernet_config::Btn_WepoResetClick);
    trackUserChanges();
    // The mail tabs are there for devices that never came.
    Pages->setTabVisible(Pages->indexOf(TabPOP3), false);
    Pages->setTabVisible(Pages->indexOf(TabSMTP), false);
}

TEthernet_config::~TEthernet_config() {
    if (Ethernet_config == this)
        Ethernet_config = nullptr;
}

// Together with read(), fills m_known: a key enters when the device answered for it or the user
// touched its control. state() passes the set on, so that a field that is really blank can be told
// from one whose read went unanswered. A new control that is written to the device needs its key
// in one of these tables.
void TEthernet_config::trackUserChanges() {
    // textEdited, activated and clicked come from the user only, never from
    // what ReadAll puts into the controls.
    using namespace lan::key;
    const std::pair<QLineEdit *, const char *> edits[] = {
        {Edt_DNS1, kEnetDns1},         {Edt_DNS2, kEnetDns2},           {Edt_WEPO_Serv, kPortalServer},
        {Edt_WEPO_Port, kPortalPort},  {Edt_WEPO_CryptKey, kCryptKey},  {Edt_WLAN_IP, kWlanIp},
        {Edt_WLAN_Mask, kWlanMask},    {Edt_WLAN_Gateway, kWlanGate},   {Edt_WLAN_DNS1, kWlanDns1},
        {Edt_WLAN_SSID, kWlanSsid},    {Edt_WLAN_Schluessel, kWlanKey}, {Edt_GSM_Pin, kGsmPin},
        {Edt_GSM_Puk, kGsmPuk},        {Edt_GSM_Apn, kGsmApn},          {Edt_GSM_User, kGsmUser},
        {Edt_GSM_Pass, kGsmPass}};
    // The lambda keeps its own QString of the key, since the loop's variables are gone when the
    // signal comes.
    for (const auto &[edit, key] : edits)
        connect(edit, &QLineEdit::textEdited, this, [this, key = QString::fromLatin1(key)] { m_known.insert(key); });
    const std::pair<QComboBox *, const char *> combos[] = {
        {Cmb_WEPO_RateN, kRateN}, {Cmb_WEPO_RateF, kRateF}, {Cmb_WLAN_AuthMode, kWlanAuth}};
    for (const auto &[combo, key] : combos)
        connect(combo, &QComboBox::activated, this, [this, key = QString::fromLatin1(key)] { m_known.insert(key); });
    // Switching the portal on or off writes both rates.
    connect(Cb_WEPO_Aktiv, &QCheckBox::clicked, this, [this] {
        m_known.insert(QString::fromLatin1(kRateN));
        m_known.insert(QString::fromLatin1(kRateF));
    });
    connect(Cb_WEPO_Crypt, &QCheckBox::clicked, this, [this] { m_known.insert(QString::fromLatin1(kCryptOn)); });
    connect(CB_WLAN_DHCP, &QCheckBox::clicked, this, [this] { m_known.insert(QString::fromLatin1(kWlanDhcp)); });
}

int TEthernet_config::Execute() {
    m_mac = m_options.Settings.Mac;
    // The MAC is what readAll looks the device up by; without one the dialog is not opened.
    if (m_mac.isEmpty()) {
        ErrorBox(LoadText("_SEsIstKeinGerat"));
        return QDialog::Rejected;
    }
    m_addressTaken = false;
    int result = QDialog::Rejected;
    {
        lan::LanSession session(m_udp);
        // Points at a local object and is valid while exec runs. Methods that query the device
        // test it for null first.
        m_session = &session;
        result = exec();
        m_session = nullptr;
    }
    // The session has put the component back; a device that moved is
    // reached at its new address from now on.
    if (m_addressTaken)
        m_udp.SetRemoteHost(m_options.Settings.UdpAdress);
    return result;
}

void TEthernet_config::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The reads wait with WaitStep, which lets the user close the dialog:
    // done in showEvent, before exec's loop runs, that close would leave
    // exec waiting for ever. So they start once the loop runs.
    if (!event->spontaneous()) {
        // Set here already, not just in ReadAll: a close between this event and the queued
        // FormShow is then held back by done() as well. FormShow has to end in ReadAll, which
        // clears the flag; otherwise the dialog could not be closed.
        m_reading = true;
        QTimer::singleShot(0, this, &TEthernet_config::FormShow);
    }
}

void TEthernet_config::done(int result) {
    // Closed under a read: the dialog closes when the read is over.
    if (m_reading) {
        // Keeps the result for ReadAll to close with. If the user closes more than once during a
        // read, the last result counts.
        m_closeResult = result;
        return;
    }
    QDialog::done(result);
}

void TEthernet_config::clearFields() {
    // Neither clear() nor setChecked() emits textEdited or clicked, so emptying the controls marks
    // no key as known.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->clear();
    for (QCheckBox *b : {CB_DHCP, CB_WLAN_DHCP, Cb_WEPO_Aktiv, Cb_WEPO_Crypt})
        b->setChecked(false);
}

void TEthernet_config::FormShow() {
    clearFields();
    Cmb_WEPO_RateN->clear();
    Cmb_WEPO_RateF->clear();
    const QStringList rates = lan::RateTexts();
    // Both combos take the leading items of one list, each its own number of them, so an index
    // stands for the same text in either.
    Cmb_WEPO_RateN->addItems(rates.mid(0, lan::kRateNItems));
    Cmb_WEPO_RateF->addItems(rates.mid(0, lan::kRateFItems));
    Cmb_WEPO_RateN->setCurrentIndex(0);
    Cmb_WEPO_RateF->setCurrentIndex(0);
    Cmb_WLAN_AuthMode->clear();
    Cmb_WLAN_AuthMode->addItems({LoadText("_SKeineAuth"), QStringLiteral("WEP"), QStringLiteral("WPA"),
                                 QStringLiteral("WPA2")});
    Cmb_WLAN_AuthMode->setCurrentIndex(0);
    // The portal box's own enabling is settled here; Cb_WEPO_AktivClick changes the controls
    // around it but not the box.
    Cb_WEPO_Aktiv->setEnabled(lan::PortalControls(false, false, m_userLevel).portalBox);
    ReadAll();
}

std::optional<QString> TEthernet_config::read(const char *key) {
    if (!m_session)
        return std::nullopt;
    const QString name = QString::fromLatin1(key);
    const std::optional<QString> value = m_session->QueryDevice(lan::LanCommand::Read(name));
    // Tests whether there is an answer, not whether it has text: an empty answer makes the key
    // known, a missing one does not.
    if (value)
        m_known.insert(name);
    return value;
}

void TEthernet_config::readRate(QComboBox *combo, const char *key) {
    if (const std::optional<QString> value = read(key)) {
        SelectRate(combo, *value);
        return;
    }
    // Index -1 shows no selection, so a rate that could not be read does not look like the first
    // one in the list.
    combo->setCurrentIndex(-1);
    // The portal's state is that of "WEPO RateN": unknown is not shown as on.
    if (combo == Cmb_WEPO_RateN)
        Cb_WEPO_Aktiv->setChecked(false);
}

void TEthernet_config::SelectRate(QComboBox *combo, const QString &value) {
    const lan::RateChoice choice =
        lan::SelectRate(combo == Cmb_WEPO_RateN ? lan::RateCombo::RateN : lan::RateCombo::RateF, value);
    // portalOn is optional; when the choice leaves it empty, the box keeps its state.
    if (choice.portalOn)
        Cb_WEPO_Aktiv->setChecked(*choice.portalOn);
    combo->setCurrentIndex(choice.index);
}

// Puts the dialog into its state without a device: the looked-for MAC stays readable, the optional
// tabs go and writing is disabled. readAll uses it both without a session and when the search does
// not find the MAC.
void TEthernet_config::showNotFound() {
    edtName->setText(LoadText("_SUnbekannt1"));
    edtAdresse->setText(LoadText("_SUnbekannt1"));
    edtMAC->setText(m_mac);
    for (QLineEdit *e : {Edt_IP, Edt_Mask, Edt_Gateway, Edt_DNS1, Edt_DNS2, Edt_WEPO_CryptKey})
        e->clear();
    CB_DHCP->setChecked(false);
    Cb_WEPO_Crypt->setChecked(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl_DNS1, Edt_DNS1, Lbl_DNS2, Edt_DNS2})
        w->setVisible(true);
    for (QWidget *tab : {TabPortal, TabWLAN, TabGSM, TabPOP3, TabSMTP})
        Pages->setTabVisible(Pages->indexOf(tab), false);
    Btn_Setzen->setEnabled(false);
    CB_DHCPClick();
}

void TEthernet_config::ReadAll() {
    // Already set when coming from FormShow; the refresh button relies on it being set here.
    m_reading = true;
    readAll();
    m_reading = false;
    if (m_closeResult) {
        // Copied and reset before closing, so that the next Execute does not find an old result
        // and close right after its first read.
        const int result = *m_closeResult;
        m_closeResult.reset();
        QDialog::done(result);
    }
}

void TEthernet_config::readAll() {
    // A repeated read overwrites the controls, so what was known from earlier answers or the
    // user's edits no longer holds.
    m_known.clear();
    m_dnsValid = false;
    if (!m_session) {
        showNotFound();
        return;
    }
    platform::WaitStep();
    lan::DeviceList list;
    m_session->SearchDevices(list);
    const LinkSettings &settings = m_options.Settings;
    const lan::_Reglerdaten *found = nullptr;
    for (const lan::_Reglerdaten &d : list.devices()) {
        // Two conditions must hold: the device type suits the link settings, and the MAC is the
        // stored one. The first match ends the search.
        if (lan::IsConfigCandidate(d.isVLT, d.isKV2, settings.Vlt, settings.Cmf) && d.MAC == m_mac) {
            found = &d;
            break;
        }
    }
    if (!found) {
        // After a refresh the session may still hold the device of the previous read;
        // Btn_SetzenClick checks the session's MAC before it writes.
        m_session->ClearDevice();
        showNotFound();
        return;
    }
    const lan::_Reglerdaten device = *found;
    // Has to precede the first read: QueryDevice is given just the command and works on the device
    // set here.
    m_session->SetDevice(device.MAC, device.IP);

    edtName->setText(device.Name);
    // Compared with the address the link uses, not with the field (which is
    // empty when the dialog opens).
    if (lan::TakeOverAddress(settings.UdpAdress, device.IP, settings.LokalesNetzwerk && !settings.Direktverbindung)) {
        m_options.SetUdpAdress(device.IP);
        // The options change at once, but the UDP component gets the new host from Execute, after
        // the session has ended.
        m_addressTaken = true;
    }
    edtAdresse->setText(device.IP);
    edtMAC->setText(device.MAC);
    Edt_IP->setText(device.IpToken);
    Edt_Mask->setText(device.Mask);
    Edt_Gateway->setText(device.Gateway);
    CB_DHCP->setChecked(device.DHCP);
    // setChecked does not emit clicked, so the handler is called by hand to bring the address
    // fields' enabling into line. The same holds for the other check boxes filled below.
    CB_DHCPClick();

    Edt_DNS1->setText(readText(lan::key::kEnetDns1));
    Edt_DNS2->setText(readText(lan::key::kEnetDns2));
    // Both addresses must be valid. If one is not, both rows are hidden and state() reports
    // dnsValid as false.
    m_dnsValid = !lan::IsInvalidIp(Edt_DNS1->text(), true) && !lan::IsInvalidIp(Edt_DNS2->text(), true);
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl_DNS1, Edt_DNS1, Lbl_DNS2, Edt_DNS2})
        w->setVisible(m_dnsValid);

    // The skills answer decides which tabs are offered, and settings of a tab that is not offered
    // are not queried.
    const lan::Skills skills = lan::DecodeSkills(readText(lan::key::kSkills));
    Pages->setTabVisible(Pages->indexOf(TabSMTP), false);
    Pages->setTabVisible(Pages->indexOf(TabPOP3), false);
    Pages->setTabVisible(Pages->indexOf(TabPortal), skills.portal);
    Pages->setTabVisible(Pages->indexOf(TabWLAN), skills.wlan);
    Pages->setTabVisible(Pages->indexOf(TabGSM), skills.gsm);

    // The encryption belongs to the portal: without its tab it is not there.
    for (QWidget *w : std::initializer_list<QWidget *>{Cb_WEPO_Crypt, Edt_WEPO_CryptKey, Lbl_WEPO_CryptKey})
        w->setVisible(skills.portal && skills.crypt);
    if (skills.portal) {
        Edt_WEPO_Port->setText(readText(lan::key::kPortalPort));
        Edt_WEPO_Serv->setText(readText(lan::key::kPortalServer));
        // Reading the rates also sets Cb_WEPO_Aktiv, so both must come before the lines below that
        // take the reset controls' visibility from that box.
        readRate(Cmb_WEPO_RateN, lan::key::kRateN);
        readRate(Cmb_WEPO_RateF, lan::key::kRateF);
        Lbl_WepoReset->setVisible(Cb_WEPO_Aktiv->isChecked());
        Btn_WepoReset->setVisible(Cb_WEPO_Aktiv->isChecked());
        if (skills.crypt) {
            Cb_WEPO_Crypt->setChecked(lan::IsOnAnswer(readText(lan::key::kCryptOn)));
            Edt_WEPO_CryptKey->setText(readText(lan::key::kCryptKey));
        }
        // Comes after both the portal and the encryption box have their values, since the enabling
        // is worked out from the two together.
        Cb_WEPO_AktivClick();
    }
    if (skills.wlan) {
        Edt_WLAN_IP->setText(readText(lan::key::kWlanIp));
        Edt_WLAN_Mask->setText(readText(lan::key::kWlanMask));
        Edt_WLAN_Gateway->setText(readText(lan::key::kWlanGate));
        Edt_WLAN_DNS1->setText(readText(lan::key::kWlanDns1));
        Edt_WLAN_SSID->setText(readText(lan::key::kWlanSsid));
        Edt_WLAN_Schluessel->setText(readText(lan::key::kWlanKey));
        // Uses read() rather than readText() to keep a missing answer apart: it gives index -1,
        // and the key field then stays visible.
        const std::optional<QString> auth = read(lan::key::kWlanAuth);
        Cmb_WLAN_AuthMode->setCurrentIndex(auth ? lan::AuthItem(*auth) : -1);
        // Called directly because currentIndexChanged stays silent when the index does not change,
        // for example when item 0 is set over item 0.
        Cmb_WLAN_AuthModeChange();
        CB_WLAN_DHCP->setChecked(lan::IsOnAnswer(readText(lan::key::kWlanDhcp)));
        CB_WLAN_DHCPClick();
        Edt_WLAN_MAC->setText(readText(lan::key::kWlanMac));
    }
    if (skills.gsm) {
        Edt_GSM_Pin->setText(readText(lan::key::kGsmPin));
        Edt_GSM_Puk->setText(readText(lan::key::kGsmPuk));
        Edt_GSM_Apn->setText(readText(lan::key::kGsmApn));
        Edt_GSM_User->setText(readText(lan::key::kGsmUser));
        Edt_GSM_Pass->setText(readText(lan::key::kGsmPass));
    }
    Btn_Setzen->setEnabled(true);
}

// Takes a snapshot of the controls as plain values, which lan::FirstInvalidField and
// lan::WriteCommands work on without touching a widget. Values of hidden or disabled controls are
// included, so the tab and visibility flags must go with them.
lan::ConfigState TEthernet_config::state() const {
    auto tabShown = [this](QWidget *tab) { return Pages->isTabVisible(Pages->indexOf(tab)); };
    lan::ConfigState s;
    s.ip = Edt_IP->text();
    s.mask = Edt_Mask->text();
    s.gateway = Edt_Gateway->text();
    s.dhcp = CB_DHCP->isChecked();
    s.dnsValid = m_dnsValid;
    s.dns1 = Edt_DNS1->text();
    s.dns2 = Edt_DNS2->text();
    s.portalTab = tabShown(TabPortal);
    s.portalServer = Edt_WEPO_Serv->text();
    s.portalPort = Edt_WEPO_Port->text();
    s.portalOn = Cb_WEPO_Aktiv->isChecked();
    s.rateN = Cmb_WEPO_RateN->currentIndex();
    s.rateF = Cmb_WEPO_RateF->currentIndex();
    s.wlanTab = tabShown(TabWLAN);
    s.wlanDhcp = CB_WLAN_DHCP->isChecked();
    s.wlanIp = Edt_WLAN_IP->text();
    s.wlanMask = Edt_WLAN_Mask->text();
    s.wlanGate = Edt_WLAN_Gateway->text();
    s.wlanDns1 = Edt_WLAN_DNS1->text();
    s.ssid = Edt_WLAN_SSID->text();
    s.wlanKey = Edt_WLAN_Schluessel->text();
    // An unanswered read leaves index -1, which becomes 0 here, the item for no authentication.
    // That the mode is in fact unknown shows in `known`, where its key is then missing.
    s.auth = std::max(0, Cmb_WLAN_AuthMode->currentIndex());
    s.gsmTab = tabShown(TabGSM);
    s.puk = Edt_GSM_Puk->text();
    s.pin = Edt_GSM_Pin->text();
    s.apn = Edt_GSM_Apn->text();
    s.user = Edt_GSM_User->text();
    s.pass = Edt_GSM_Pass->text();
    // isHidden tells whether the box itself was hidden by readAll. isVisible would also be false
    // whenever another tab is in front, and encryption would then seem to be absent.
    s.cryptVisible = !Cb_WEPO_Crypt->isHidden();
    s.cryptOn = Cb_WEPO_Crypt->isChecked();
    s.cryptKey = Edt_WEPO_CryptKey->text();
    s.known = m_known;
    return s;
}

void TEthernet_config::Btn_SetzenClick() {
    // Nothing without the device found (the button is disabled then).
    if (m_mac.isEmpty() || !m_session || m_session->mac().isEmpty() || m_reading)
        return;
    const lan::ConfigState s = state();
    // Validation comes before the first command: one bad field ends the whole attempt with nothing
    // sent.
    if (const auto invalid = lan::FirstInvalidField(s)) {
        ErrorBox(LoadText(*invalid));
        return;
    }
    int unanswered = 0;
    // An unanswered command does not stop the rest. With three commands, one of them unanswered,
    // and an accepted IP command, unanswered is 1 and the rejection message appears although the
    // other settings were answered.
    for (const QString &command : lan::WriteCommands(s))
        if (!m_session->QueryDevice(command))
            ++unanswered;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Follows the other writes, since it can give the device another address.
    const lan::IpCommandResult result =
        m_session->SendIpCommand(s.dhcp, Edt_IP->text(), Edt_Mask->text(), Edt_Gateway->text());
    QApplication::restoreOverrideCursor();
    // Success needs every write answered too, not the IP command alone.
    if (result == lan::IpCommandResult::Accepted && unanswered == 0)
        platform::MessageBox(LoadText("_SKonfigurationErfolgreichGesetzt"), LoadText("_SMeldung"),
                             platform::msg::ButtonsOk);
    else
        ErrorBox(LoadText("_SKonfigurationAbgelehnt"));
}

void TEthernet_config::Btn_WepoResetClick() {
    // A read's waits let clicks through, so m_reading is tested to keep a reset from being sent in
    // the middle of a query.
    if (!m_session || m_reading)
        return;
    if (platform::MessageBox(lan::PortalResetQuestion(), LoadText("_SSicherheitsabfragePortalRESET"),
                             platform::msg::ButtonsYesNo) == platform::msg::Yes)
        m_session->QueryDevice(QStringLiteral("W WEPO Reset"));
}

// With DHCP on, the address fields are greyed but keep their text, and state() still reads it; the
// dhcp flag has to go with the values.
void TEthernet_config::CB_DHCPClick() {
    const bool own = !CB_DHCP->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl_IP, Edt_IP, Lbl_Gateway, Edt_Gateway, Lbl_Mask, Edt_Mask,
                                                        Lbl_DNS1, Edt_DNS1, Lbl_DNS2, Edt_DNS2})
        w->setEnabled(own);
}

// The WLAN counterpart. It depends on its own check box, so the two interfaces can differ.
void TEthernet_config::CB_WLAN_DHCPClick() {
    const bool own = !CB_WLAN_DHCP->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl_WLAN_IP, Edt_WLAN_IP, Lbl_WLAN_Gateway, Edt_WLAN_Gateway,
                                                        Lbl_WLAN_Mask, Edt_WLAN_Mask, Lbl_WLAN_DNS1, Edt_WLAN_DNS1})
        w->setEnabled(own);
}

void TEthernet_config::Cb_WEPO_AktivClick() {
    // One function works out the enabling from both boxes and the user level, so a change of the
    // rules belongs there and not in the lines below.
    const lan::PortalEnabling e =
        lan::PortalControls(Cb_WEPO_Aktiv->isChecked(), Cb_WEPO_Crypt->isChecked(), m_userLevel);
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl_WEPO_Serv, Lbl_WEPO_Port, Lbl_WEPO_RateN, Lbl_WEPO_RateF})
        w->setEnabled(e.labels);
    Cmb_WEPO_RateN->setEnabled(e.rates);
    Cmb_WEPO_RateF->setEnabled(e.rates);
    for (QWidget *w : std::initializer_list<QWidget *>{Lbl_WepoReset, Btn_WepoReset, Cb_WEPO_Crypt})
        w->setEnabled(e.resetAndCrypt);
    enableCryptKey(e.cryptKey);
}

void TEthernet_config::Cb_WEPO_CryptClick() {
    // The portal is passed as on, and just the key field's enabling is taken from the result; the
    // other controls stay as Cb_WEPO_AktivClick left them.
    enableCryptKey(lan::PortalControls(true, Cb_WEPO_Crypt->isChecked(), m_userLevel).cryptKey);
}

void TEthernet_config::enableCryptKey(bool enabled) {
    Lbl_WEPO_CryptKey->setEnabled(enabled);
    Edt_WEPO_CryptKey->setEnabled(enabled);
}

void TEthernet_config::Cmb_WLAN_AuthModeChange() {
    // No item (its read went unanswered) is not "Keine": the key may be set.
    const bool key = Cmb_WLAN_AuthMode->currentIndex() != 0;
    // Index 0 hides the key, while 1 to 3 and -1 show it.
    Lbl_WLAN_Schluessel->setVisible(key);
    Edt_WLAN_Schluessel->setVisible(key);
}

void TEthernet_config::btnRefreshClick() {
    if (m_reading)
        return;
    btnRefresh->setEnabled(false);
    // Reads again without FormShow, so the combos keep their items. The button is enabled
    // afterwards even if the dialog was closed meanwhile, because the same object can be executed
    // again.
    ReadAll();
    btnRefresh->setEnabled(true);
}
