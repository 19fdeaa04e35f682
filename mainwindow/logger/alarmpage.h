#pragma once
// The page Tab_Alarm of the main window, "Alarmierung": the SMS alarm of the
// interface device: four alarm lines on logger channels, phone numbers, the
// plant's name and number, modem, SIM PIN, routine interval and switches;
// sending them with the SMS words and texts, reading them back, starting and
// stopping alarm watching. It works with the logger page: the same guard and
// exchange, the same channel combos and line code. What the bytes mean lives
// in the core (alarmsettings).
#include "mainwindow/logger/alarmsettings.h"
#include "ui_alarmpage.h"

#include <QObject>

class DatalogPage;

class AlarmPage : public QObject, public Ui::AlarmPage {
    Q_OBJECT
public:
    // Sets the page's layout up in `tab` (the main window's Tab_Alarm) and
    // joins its lines to `log`'s control arrays.
    AlarmPage(QWidget *tab, DatalogPage &log, QObject *parent = nullptr);

    void retranslate() { retranslateUi(m_tab); }

    // The default SIM PIN into bytes 77..80 (four digits, else nothing;
    // `Ed_PIN` then shows "****", never the digits) and the alarm watching
    // shown as not running.
    void SetDefaultSimPin(const QByteArray &pin);

    // Exchanges (each shows its own message on a time-out).
    void SendAlarmConfig();
    void ReadAlarmConfig();
    void StartAlarm();
    void StopAlarm();

    // Handlers.
    void Btn_GetAlarmClick();
    void Btn_SetAlarmClick();
    void Btn_StartAlarmClick();
    void Btn_StopAlarmClick();
    void CB_AlarmChange(int line);
    void CB_AlarmAktClick();

    // The alarm configuration file [KelvoAlarm] (dialogs, then the file).
    void Btn_SaveAlarmClick();
    void Btn_LoadAlarmClick();
    void SaveAlarmFile(const QString &fileName);
    void LoadAlarmFile(const QString &fileName);

    logger::AlarmSettings AlarmSettings;

private:
    logger::AlarmPageState pageState() const;

    QWidget *m_tab;
    DatalogPage &m_log;
};
