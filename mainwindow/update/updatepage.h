#pragma once
// The page Tab_Update of the main window, "Softwareupdate": one row per kind
// of device with its version label, its firmware file, its "..." picker and
// its "Down" button, the "Get Version" and "Weitere Versionen" buttons, and
// the version display the router and the transfer dialogs write the version
// answers into.
//
// The page's controls are the members of its layout class, set up in the
// main window's tab; the versions live in the shared state. The fifteen
// rows are one table that the two generic handlers run on; the rules that
// decide codes, refusals, texts and button states are the core's
// (updaterules, moduleversions).
#include "link/dispatcher.h"
#include "link/exchange/transfersinks.h"
#include "mainwindow/sharedstate.h"
#include "mainwindow/update/updaterules.h"
#include "ui_updatepage.h"

#include <QObject>
#include <QString>
#include <functional>

struct LinkSettings;
class ControllerTransferDialog;
class TCom;
class TOptionForm;

class UpdatePage : public QObject, public Ui::UpdatePage, public VersionDisplay, public ModuleVersionDisplay {
    Q_OBJECT
public:
    // Sets the page's layout up in `tab` (the main window's Tab_Update).
    UpdatePage(QWidget *tab, SharedState &state, QObject *parent = nullptr);

    // The link form and the settings form the rows and the version buttons
    // work with (null: the buttons do nothing).
    void SetLink(TCom *com, TOptionForm *options);
    // What "Down" calls; the download dialog's StartDownload unless set.
    using Download = std::function<int(const QString &fileName, int deviceCode)>;
    void SetDownload(Download download) { m_download = std::move(download); }

    // Every version label empty, the extension labels without their hints.
    void ClearVersionLabels();
    // The firmware-file edits from the link settings.
    void ShowFirmwareFiles(const LinkSettings &settings);
    // true: the Down buttons of the network devices (LAN, Comfort II,
    // Compact II), not the one of the serial interface; false the reverse.
    void SetNetworkDownloadButtons(bool network);
    // The layout's texts in the current language; what the version answers
    // wrote stays.
    void retranslate();
    // [9], unless the bus monitor or the download dialog is shown: either
    // still needs the forwarded traffic.
    void SwitchInterfaceBack();

    // ---- "..." handlers
    void BtnKelvoServiceClick() { pickFile(0); }
    void Button4Click() { pickFile(1); }
    void Button1Click() { pickFile(2); }
    void Button7Click() { pickFile(3); }
    void Button9Click() { pickFile(4); }
    void Button14Click() { pickFile(5); }
    void Button23Click() { pickFile(6); }
    void Button28Click() { pickFile(7); }
    void Button37Click() { pickFile(8); }
    void Button13Click() { pickFile(9); }
    void Button31Click() { pickFile(10); }
    void Button6Click() { pickFile(11); }
    void Button20Click() { pickFile(12); }
    void Button10Click() { pickFile(13); }
    void Button33Click() { pickFile(14); }
    // ---- "Down" handlers
    void BtnKelvoServiceDownClick() { download(0); }
    void BtnKelvoServiceLANDownClick() { download(1); }
    void Button2Click() { download(2); }
    void BtnKelvoComfortDownClick() { download(3); }
    void BtnKelvoCompactDownClick() { download(4); }
    void Button16Click() { download(5); }
    void Button27Click() { download(6); }
    void Button29Click() { download(7); }
    void Button38Click() { download(8); }
    void Button11Click() { download(9); }
    void BtnKelvoComfortIIDownClick() { download(10); }
    void BtnKelvoCompactIIDownClick() { download(11); }
    void Button30Click() { download(12); }
    void Button32Click() { download(13); }
    void Button34Click() { download(14); }

    // ---- version display
    void Button12Click();
    void Tab_UpdateShow();
    void Tab_UpdateHide();
    void btn_WeitereVersionenClick();

    // ---- ModuleVersionDisplay
    void ShowModuleVersions(uint32_t flags, const ReceivedTelegram &t) override;

    // ---- VersionDisplay
    void setVersionText(VersionLabel label, const QString &text) override;
    void setMoreVersionsVisible(bool visible) override;
    void setConnectionModule(const QString &caption, bool buttonEnabled) override;
    ControllerVersions &versions() override { return m_state.Versions; }

    // The "Get Version" countdown of the main window's timer, after which
    // [9] switches the interface device back.
    static constexpr int kVersionPollTicks = 5;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row;
    static const Row kRows[];

    void pickFile(int row);
    void download(int row);
    void downloadExtensions(const Row &row, const QString &file);
    void applyButtons(const update::DownButtons &buttons);
    QLabel *versionLabel(VersionLabel label) const;

    QWidget *m_tab;
    SharedState &m_state;
    TCom *m_com = nullptr;
    TOptionForm *m_options = nullptr;
    Download m_download;
    // The connection module's caption as the version answer set it; the
    // layout's retranslation must not undo it.
    QString m_moduleCaption;
};
