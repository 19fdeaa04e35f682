#pragma once
// The page TabSheet1 ("Solarregler II") of the main window: the Solar II
// controller's settings image read whole and written back, its page
// settings, the clock, the start date, special entries, serial number and
// hardware version, the plant-data dialog, the monitor, and the
// [KelvoSolarII] configuration file.
//
// The page's controls are the members of its layout class, set up in the
// main window's tab; the image lives in the shared state. The jobs go
// through Solar2Transfer, so that the page runs against a fake as well as
// against the real dialog.
#include "mainwindow/sharedstate.h"
#include "mainwindow/solar2/solar2transfer.h"
#include "ui_solar2page.h"

#include <QObject>
#include <QSet>
#include <QString>

class ConfigWriter;
class TAnlSol2Form;
class TMonitorSolar2;

class Solar2Page : public QObject, public Ui::Solar2Page {
    Q_OBJECT
public:
    Solar2Page(QWidget *tab, SharedState &state, Solar2Transfer *transfer = nullptr, QObject *parent = nullptr);

    void setTransfer(Solar2Transfer *transfer) { m_transfer = transfer; }
    // The program's single ones unless a test sets others.
    void setPlantDialog(TAnlSol2Form *dialog) { m_plant = dialog; }
    void setMonitor(TMonitorSolar2 *monitor) { m_monitor = monitor; }
    void retranslate();

    // ---- handlers
    void BitBtn9Click();           // "Alles Auslesen"
    void BitBtn11Click();          // "Alles Setzen"
    void Button55Click();          // "Stellen"
    void Button56Click();          // "von PC"
    void Button36Click();          // start date "Set"
    void Button35Click();          // special entry "Set"
    void Button17Click();          // serial number "Set"
    void BitBtn13Click();          // "S&peichern"
    void BitBtn12Click();          // "&Laden"
    void Btn_S2_AnlageClick();     // "Anlagendaten"
    void Btn_MoniSolar2Click();    // "&Start" of "Monitoring"

    // The file work of the buttons, without the file dialogs.
    QByteArray Solar2FileBytes();
    void SaveSolar2File(const QString &fileName);
    void LoadSolar2File(const QString &fileName);

    bool busy() const { return m_busy; }

private:
    bool run(catalogue::Name label, int job);
    void writeFile(ConfigWriter &f);
    bool loadUnknownBytes();
    void offerStore2();
    TAnlSol2Form *plant() const;

    QWidget *m_tab;
    SharedState &m_state;
    Solar2Transfer *m_transfer;
    TAnlSol2Form *m_plant = nullptr;
    TMonitorSolar2 *m_monitor = nullptr;
    // The page's controls a file filled since the last read or set-all:
    // their texts are the file's, never "as shown".
    QSet<QString> m_fromFile;
    // A job waits in WaitStep loops, in which a second click would start another.
    bool m_busy = false;
};
