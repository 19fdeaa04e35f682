#pragma once
// The settings dialog of the network device that the link settings name by
// its MAC: Ethernet addresses, the web portal, WLAN and GSM. It finds the
// device by discovery, reads each key with "R", writes with "W" and sets
// the addresses with the IP command, all in one LanSession while it is
// open, so that the telegram link finds the UDP component as before.
// What it decides (rates, SKILLS, checks, the writes) is ethernetconfig's.
#include "link/lan/ethernetconfig.h"
#include "ui_ethernet_config.h"

#include <QDialog>
#include <QSet>
#include <optional>

class TOptionForm;
class TUDP;
namespace lan {
class LanSession;
}

// The controls named for the device keys (Edt_*, Cmb_*, Cb_*, CB_*), the
// page control Pages with its tabs, edtAdresse, edtMAC, edtName, btnRefresh
// and Btn_Setzen are the members of its layout class.
class TEthernet_config : public QDialog, public Ui::TEthernet_config {
    Q_OBJECT
public:
    TEthernet_config(TOptionForm &options, TUDP &udp, QWidget *parent = nullptr);
    ~TEthernet_config() override;

    // The user level (0..3) that decides which portal controls are enabled;
    // 0 until set.
    void SetUserLevel(int level) { m_userLevel = level; }
    int userLevel() const { return m_userLevel; }

    // Needs the link setting "Mac"; shows the dialog modally.
    int Execute();

    // Handlers.
    void FormShow();
    void ReadAll();
    void SelectRate(QComboBox *combo, const QString &value);
    void Btn_SetzenClick();
    void Btn_WepoResetClick();
    void CB_DHCPClick();
    void CB_WLAN_DHCPClick();
    void Cb_WEPO_AktivClick();
    void Cb_WEPO_CryptClick();
    void Cmb_WLAN_AuthModeChange();
    void btnRefreshClick();

    // The reads of the opening or of a refresh are still running.
    bool reading() const { return m_reading; }
    bool dnsValid() const { return m_dnsValid; }
    // The keys whose read was answered or whose control the user changed.
    const QSet<QString> &known() const { return m_known; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void enableCryptKey(bool enabled);
    // The value of "R key" (`key`: one of lan::key); none when the device
    // did not answer in time. An answer makes the key one that may be
    // written back; a key without one is shown empty, a combo without an item.
    std::optional<QString> read(const char *key);
    QString readText(const char *key) { return read(key).value_or(QString()); }
    void readRate(QComboBox *combo, const char *key);
    void readAll();
    void clearFields();
    void showNotFound();
    lan::ConfigState state() const;
    // The user's change of a control makes its keys writable.
    void trackUserChanges();

    TOptionForm &m_options;
    TUDP &m_udp;
    int m_userLevel = 0;
    lan::LanSession *m_session = nullptr; // while Execute runs
    QString m_mac;
    bool m_dnsValid = false;
    QSet<QString> m_known;
    // The device answered from another address than the link's: put into
    // the component once the session has ended.
    bool m_addressTaken = false;
    bool m_reading = false;
    std::optional<int> m_closeResult; // asked for while reading
};

extern TEthernet_config *Ethernet_config;
