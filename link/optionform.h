#pragma once
// The link settings form: keeps every persistent setting of the link and the
// firmware paths (read when the form is created, written whole after every
// change), and is the small dialog in which the user picks the link and the
// options "Auto" and "Monitor".
#include "link/linksettings.h"
#include "ui_optionform.h"

#include <QDialog>
#include <QString>
#include <QStringList>

// What the dialog needs of the link form: its device lists, the USB search,
// and the dialogs behind "...".
class LinkDeviceAccess {
public:
    virtual ~LinkDeviceAccess() = default;
    // The entries of the serial port list ("COM7 (/dev/ttyUSB0 FT232R)").
    virtual QStringList serialPortEntries();
    virtual QStringList modemDevices() { return {}; }
    // Sets and saves "ComPort" when it finds the interface's USB adapter.
    virtual bool FindUsbInterfacePort() { return false; }
    virtual void OpenLanDialog() {}
    virtual void OpenModemConfigDialog(const QString &device) { Q_UNUSED(device); }
};

// What OK changes in the main window.
class OptionFormHost {
public:
    virtual ~OptionFormHost() = default;
    // `caption` is empty when the menu item is hidden; its caption stays then.
    virtual void SetEthernetMenu(bool visible, const QString &caption) = 0;
    // The pages Tab_Alarm and Tab_Datalog.
    virtual void SetLoggerPagesVisible(bool visible) = 0;
    // true: show BtnKelvoCompactIIDown, BtnKelvoComfortIIDown and
    // BtnKelvoServiceLANDown and hide BtnKelvoServiceDown; false the reverse.
    virtual void SetNetworkDownloadButtons(bool network) = 0;
    // Makes the link form's UDP component inactive.
    virtual void DeactivateUdp() = 0;
};

// The controls (CB_Com, Button1, cbMonitor, CB_Auto, OKButton,
// AbbruchButton) are the members of its layout class.
class TOptionForm : public QDialog, public Ui::TOptionForm {
    Q_OBJECT
public:
    explicit TOptionForm(QWidget *parent = nullptr);
    ~TOptionForm() override;

    LinkSettings Settings;

    // Without device access the serial ports come from the platform's list
    // and there are no modems; without a host OK changes nothing else.
    void SetDeviceAccess(LinkDeviceAccess *access) { m_access = access; }
    void SetHost(OptionFormHost *host) { m_host = host; }

    void LoadSettings();
    void SaveSettings();

    void SetAppService(const QString &value);
    void SetAppServLAN(const QString &value);
    void SetAppSolar(const QString &value);
    void SetAppSolar2(const QString &value);
    void SetAppComfort2(const QString &value);
    void SetAppCompact2(const QString &value);
    void SetAppHeizG(const QString &value);
    void SetAppHeizU(const QString &value);
    void SetAppFWR(const QString &value);
    void SetAppExt(const QString &value);
    void SetAppGate(const QString &value);
    void SetAppKopp(const QString &value);
    void SetAppLiXL(const QString &value);
    void SetAppFrescado2(const QString &value);
    void SetAppExt2(const QString &value);
    void SetUdpAdress(const QString &value);
    void SetUdpPasswort(const QString &value);
    void SetMac(const QString &value);

    // Handlers.
    void FormShow();
    void CB_ComChange();
    void Button1Click();
    void CB_AutoClick();
    void FormClose();
    void OKButtonClick();
    void AbbruchButtonClick();

    // How many entries at the head of CB_Com are serial ports.
    int SerialEntryCount() const { return m_serialCount; }

    void done(int result) override;
    // Escape and the window's close button act like "Abbruch".
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setAndSave(QString LinkSettings::*field, const QString &value);
    void selectCurrentLink();
    bool ethernetSelected() const;
    LinkDeviceAccess &access();

    LinkDeviceAccess *m_access = nullptr;
    OptionFormHost *m_host = nullptr;
    int m_serialCount = 0;
    // The default of the firmware paths, fixed when the form is created.
    QString m_defaultPath;
};

// The program's one settings form; set by its constructor.
extern TOptionForm *OptionForm;
