#pragma once
// The page Tab_Update of the main window, "Softwareupdate": one row per kind
// of device with its version label, its firmware file and its "Down" button,
// and the version display the router writes the version answers into.
//
// The page's controls are the members of its layout class, set up in the
// main window's tab; the versions live in the shared state.
#include "link/dispatcher.h"
#include "mainwindow/sharedstate.h"
#include "ui_updatepage.h"

#include <QObject>
#include <QString>

struct LinkSettings;

class UpdatePage : public QObject, public Ui::UpdatePage, public VersionDisplay {
    Q_OBJECT
public:
    // Sets the page's layout up in `tab` (the main window's Tab_Update).
    UpdatePage(QWidget *tab, SharedState &state, QObject *parent = nullptr);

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

    // ---- VersionDisplay
    void setVersionText(VersionLabel label, const QString &text) override;
    void setMoreVersionsVisible(bool visible) override;
    void setConnectionModule(const QString &caption, bool buttonEnabled) override;
    ControllerVersions &versions() override { return m_state.Versions; }

private:
    QLabel *versionLabel(VersionLabel label) const;

    QWidget *m_tab;
    SharedState &m_state;
    // The connection module's caption as the version answer set it; the
    // layout's retranslation must not undo it.
    QString m_moduleCaption;
};
