#pragma once
// The LAN connection dialog: how the program reaches a network device
// ("Direktverbindung" finds the one device on the cable, "Lokales Netzwerk"
// picks one from the discovery list, "Internet" takes what is typed), and
// on OK its address, UDP port, password, MAC, kind and mode into the link
// settings. The exchanges run in a LanSession while the dialog is open, so
// that the UDP component is as before when it closes.
#include "link/lan/lanprotocol.h"
#include "ui_ethernetform.h"

#include <QDialog>
#include <QTimer>
#include <memory>

class TOptionForm;
class TUDP;
namespace lan {
class LanSession;
}

// The controls (gbVerbindungsart, rbLokalesNetzwerk, rbInternet,
// rbDirektverbindung, gbReglerliste, btnSuchen, lblAnzahl, IPCGrid, cbTP_BC,
// gbEinstellungen, lblAdresse, edtAdresse, edtUdpPort, edtPasswort, rbVLT,
// rbKV2, rbKP2, Btn_Ok, Btn_Cancel) are the members of its layout class.
class TEthernetForm : public QDialog, public Ui::TEthernetForm {
    Q_OBJECT
public:
    TEthernetForm(TOptionForm &options, TUDP &udp, QWidget *parent = nullptr);
    ~TEthernetForm() override;

    // Prepares the dialog from the link settings, shows it modally and, on
    // OK, points the UDP component at the stored device. Returns the result.
    int Execute();

    // Handlers.
    void FormShow();
    void btnSuchenClick();
    // `row` counts as the grid of the original did: 1 is the first device.
    bool IPCGridSelectCell(int row);
    bool DetectDirectDevice();
    void Btn_OkClick();
    void rbDirektverbindungClick();
    void rbLokalesNetzwerkClick();
    void rbInternetClick();
    void edtUdpPortChange();
    void cbTP_BCClick();
    void StartTimerTimer() { StartTimer.stop(); }

    const lan::DeviceList &devices() const { return m_devices; }
    QString mac() const { return m_mac; }

    QTimer StartTimer;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void clearList();
    void fillGrid();
    // Searches, fills the grid and shows how many devices answered.
    void searchAndList();
    void setKind(const lan::_Reglerdaten *node);
    void clearChoice();
    double scale() const;
    // The value of a read, empty when it was not answered.
    QString query(const QString &key);

    TOptionForm &m_options;
    TUDP &m_udp;
    lan::LanSession *m_session = nullptr; // while Execute runs
    lan::DeviceList m_devices;
    QString m_mac;
    bool m_filling = false; // the grid changes by the program, not the user
};

extern TEthernetForm *EthernetForm;
