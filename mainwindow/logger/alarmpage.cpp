/*
 * Runs the alarm page: it moves the alarm configuration between the page's controls, the record
 * AlarmSettings, the device and a file. The alarm line controls, the channel map and the link
 * exchange belong to the data-logger page, so this page works through m_log throughout. Sending
 * takes a snapshot of the controls, encodes it and transmits the record followed by the SMS texts;
 * reading replaces the record and fills the controls from it. Saving and loading a file work on
 * the controls alone, so loaded values reach the device only with a later send.
 */
#include "mainwindow/logger/alarmpage.h"

#include "dialogs/sms/smsform.h"
#include "link/catalogue.h"
#include "mainwindow/config/configcontrols.h"
#include "mainwindow/logger/datalogpage.h"
#include "mainwindow/logger/loggerfilecontrols.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QPushButton>
#include <optional>

using namespace logger;

// The order matters: setupUi creates this page's controls, the page is then attached to the log
// page, and BuildControlArrays has to run before the loop, which takes its combo pointers from
// m_log.CB_Alarm.
AlarmPage::AlarmPage(QWidget *tab, DatalogPage &log, QObject *parent) : QObject(parent), m_tab(tab), m_log(log) {
    setupUi(tab);
    m_log.AttachAlarmPage(this);
    m_log.BuildControlArrays();
    // QComboBox emits activated only for a user's choice, so filling the combos from the device or
    // a file doesn't run CB_AlarmChange. Each lambda keeps its own copy of k and so stays tied to
    // its line.
    for (int k = 0; k < AlarmSettings::kLines; ++k)
        connect(m_log.CB_Alarm[size_t(k)], &QComboBox::activated, this, [this, k] { CB_AlarmChange(k); });
    connect(Btn_GetAlarm, &QPushButton::clicked, this, &AlarmPage::Btn_GetAlarmClick);
    connect(Btn_SetAlarm, &QPushButton::clicked, this, &AlarmPage::Btn_SetAlarmClick);
    connect(BitBtn7, &QPushButton::clicked, this, &AlarmPage::Btn_StartAlarmClick);
    connect(BitBtn6, &QPushButton::clicked, this, &AlarmPage::Btn_StopAlarmClick);
    connect(CB_AlarmAkt, &QCheckBox::clicked, this, &AlarmPage::CB_AlarmAktClick);
    connect(Btn_SaveAlarm, &QPushButton::clicked, this, &AlarmPage::Btn_SaveAlarmClick);
    connect(Btn_LoadAlarm, &QPushButton::clicked, this, &AlarmPage::Btn_LoadAlarmClick);
}

// The result of setPin decides the display: stars when it returns true, an empty field otherwise.
// The flag and its check box are reset together, because CB_AlarmAktClick restores the box from
// the flag.
void AlarmPage::SetDefaultSimPin(const QByteArray &pin) {
    // Stars tell the installer a PIN is there; sent untouched they keep it.
    Ed_PIN->setText(AlarmSettings.setPin(pin) ? QStringLiteral("****") : QString());
    m_log.AlarmActive = false;
    CB_AlarmAkt->setChecked(false);
}

void AlarmPage::CB_AlarmChange(int k) {
    m_log.adaptLine(m_log.CB_Alarm[size_t(k)], m_log.CB_CondA[size_t(k)], m_log.Edt_AlarmVal[size_t(k)]);
}

// The box only shows whether the device watches; a click changes nothing.
void AlarmPage::CB_AlarmAktClick() { CB_AlarmAkt->setChecked(m_log.AlarmActive); }

// Copies the controls into a plain value, so that encoding and a later refusal message work from
// the same input. The modem goes in as its text together with the whole item list, not as an
// index.
AlarmPageState AlarmPage::pageState() const {
    AlarmPageState s;
    for (int k = 0; k < AlarmSettings::kLines; ++k)
        s.lines[size_t(k)] = {m_log.CB_Alarm[size_t(k)]->currentIndex(), m_log.CB_CondA[size_t(k)]->currentIndex(),
                              m_log.Edt_AlarmVal[size_t(k)]->text()};
    s.telSms = Ed_TelSMS->text();
    s.anlage = Ed_Anlage->text();
    s.telEigen = Ed_TelEigen->text();
    s.telSms2 = Ed_TelSMS2->text();
    s.modemText = CB_Modems->currentText();
    for (int i = 0; i < CB_Modems->count(); ++i)
        s.modemItems << CB_Modems->itemText(i);
    s.pinText = Ed_PIN->text();
    s.heartbeat = CS_Heartbeat->value();
    s.testSms = CB_Test->isChecked();
    s.simWithoutPin = CB_SIMoPIN->isChecked();
    s.invert = CB_Inv->isChecked();
    return s;
}

// Both refusals return before the first exchange, so a rejected value or PIN sends nothing. After
// a successful encoding three messages follow: byte 10 with the record, the SMS words and the SMS
// texts.
void AlarmPage::SendAlarmConfig() {
    const AlarmPageState page = pageState();
    const AlarmEncodeResult r = EncodeAlarmSettings(AlarmSettings, page, m_log.TriggerChannelMap, Channels(),
                                                    {&m_log.m_names.ShortNames, LoadText("_SStoerungSolar")});
    if (r.kind == AlarmEncodeResult::ValueRefused) {
        m_log.refuseLineValue(m_log.Edt_AlarmVal[size_t(r.line)], page.lines[size_t(r.line)].item);
        return;
    }
    if (r.kind == AlarmEncodeResult::PinRefused) {
        platform::ShowMessage(LoadText("_SUngultigerWertFur1") + LoadText("_SPIN"));
        return;
    }
    // The texts in the language shown now; the form always exists in the
    // program, a page on its own takes the defaults.
    std::optional<TSMS_Form> own;
    // The fallback form lives in own, declared outside the if, so the pointer is still valid when
    // Texts() is called.
    const TSMS_Form *sms = SMS_Form;
    if (!sms)
        sms = &own.emplace();
    const SmsTexts texts = sms->Texts();
    // Each message goes out even when the one before timed out.
    m_log.exchange(QByteArray(1, char(10)) + AlarmSettings.toBytes(), nullptr, false);
    m_log.exchange(BuildSmsWords(texts), nullptr, false);
    m_log.exchange(BuildSmsTexts(texts), nullptr, false);
}

// Requests the configuration with the single byte 11. If the exchange fails, the function returns
// before touching the record or the controls.
void AlarmPage::ReadAlarmConfig() {
    QByteArray a;
    if (!m_log.exchange(QByteArray(1, char(11)), &a, true))
        return;
    AlarmSettings = AlarmSettings::FromData(reinterpret_cast<const uint8_t *>(a.constData()), int(a.size()));
    for (int k = 0; k < AlarmSettings::kLines; ++k)
        m_log.showLine(m_log.CB_Alarm[size_t(k)], m_log.CB_CondA[size_t(k)], m_log.Edt_AlarmVal[size_t(k)],
                       AlarmSettings.alarmChannel(k), AlarmSettings.alarmCondition(k), AlarmSettings.alarmValue(k));
    const AlarmView v = DecodeAlarmSettings(AlarmSettings, CB_Modems->count());
    Ed_TelSMS->setText(v.telSms);
    Ed_Anlage->setText(v.anlage);
    Ed_TelEigen->setText(v.telEigen);
    Ed_TelSMS2->setText(v.telSms2);
    CB_Modems->setCurrentIndex(v.modemItem);
    // The PIN is never shown; sending "****" sends the device's PIN back.
    Ed_PIN->setText(QStringLiteral("****"));
    CB_Test->setChecked(v.testSms);
    CB_SIMoPIN->setChecked(v.simWithoutPin);
    CB_Inv->setChecked(v.invert);
    CS_Heartbeat->setValue(v.heartbeat);
}

void AlarmPage::StartAlarm() { m_log.exchange(QByteArray(1, char(25)), nullptr, true); }
void AlarmPage::StopAlarm() { m_log.exchange(QByteArray(1, char(24)), nullptr, true); }

// ReadAlarmConfig reports no result, so the counters and channel lists are refreshed even when the
// configuration could not be read.
void AlarmPage::Btn_GetAlarmClick() {
    m_log.RunGuarded([this] {
        ReadAlarmConfig();
        m_log.ReadLogCounters();
        m_log.RefreshChannelLists();
    });
}

void AlarmPage::Btn_SetAlarmClick() {
    m_log.RunGuarded([this] { SendAlarmConfig(); });
}

void AlarmPage::Btn_StartAlarmClick() {
    m_log.RunGuarded([this] {
        SendAlarmConfig();
        StartAlarm();
    });
}

void AlarmPage::Btn_StopAlarmClick() {
    m_log.RunGuarded([this] { StopAlarm(); });
}

// ---- alarm configuration file ----------------------------------------------------

void AlarmPage::Btn_SaveAlarmClick() {
    const QString fileName = AskConfigFileToSave(m_tab);
    if (!fileName.isEmpty())
        SaveAlarmFile(fileName);
}

void AlarmPage::Btn_LoadAlarmClick() {
    // A load in the middle of an exchange would change what it is sending.
    if (m_log.Busy)
        return;
    const QString fileName = AskConfigFileToOpen(m_tab);
    if (!fileName.isEmpty())
        LoadAlarmFile(fileName);
}

// Collects the values from the controls, not from AlarmSettings, so edits not yet sent are saved
// too. The PIN, the test SMS box and the box for a SIM without PIN are not copied.
void AlarmPage::SaveAlarmFile(const QString &fileName) {
    AlarmFileValues v;
    for (size_t k = 0; k < size_t(kAlarmLines); ++k) {
        v.Alarm[k] = IndexOf(m_log.CB_Alarm[k]);
        v.CondA[k] = IndexOf(m_log.CB_CondA[k]);
        v.AlarmVal[k] = TextOf(m_log.Edt_AlarmVal[k]);
    }
    v.AlarmTel = Ed_TelSMS->text();
    v.AlarmBez = Ed_Anlage->text();
    v.AlarmTelE = Ed_TelEigen->text();
    // The file holds the modem's position in the list: the third entry is stored as 2. Reordering
    // the list would change what existing files select.
    v.AlarmModem = CB_Modems->currentIndex();
    v.Routine = CS_Heartbeat->value();
    v.AlarmInv = CB_Inv->isChecked();
    v.AlarmTel2 = Ed_TelSMS2->text();
    if (!AlarmFile(v).Save(fileName))
        ShowConfigSaveError();
}

void AlarmPage::LoadAlarmFile(const QString &fileName) {
    AlarmFileValues v;
    // The logger:: prefix is needed: inside the class the plain name finds this member function,
    // which hides the free one.
    const FileLoad load = logger::LoadAlarmFile(fileName, v);
    // Messages are shown before the status check, so a failed load is reported too; it then leaves
    // the controls as they were.
    ShowFileLoadMessages(load);
    if (load.status != ConfigReader::Status::Ok)
        return;
    for (size_t k = 0; k < size_t(kAlarmLines); ++k) {
        const int n = int(k);
        SetLoadedIndex(m_log.CB_Alarm[k], load, LineKey("Alarm", n), v.Alarm[k]);
        SetLoadedIndex(m_log.CB_CondA[k], load, LineKey("CondA", n), v.CondA[k]);
        SetLoadedText(m_log.Edt_AlarmVal[k], load, LineKey("AlarmVal", n), v.AlarmVal[k]);
    }
    SetLoadedText(Ed_TelSMS, load, QStringLiteral("AlarmTel"), v.AlarmTel);
    SetLoadedText(Ed_Anlage, load, QStringLiteral("AlarmBez"), v.AlarmBez);
    SetLoadedText(Ed_TelEigen, load, QStringLiteral("AlarmTelE"), v.AlarmTelE);
    SetLoadedIndex(CB_Modems, load, QStringLiteral("AlarmModem"), v.AlarmModem);
    // A key absent from the file leaves the control's present value alone, rather than overwriting
    // it with the initial value in v.
    if (load.keys.contains(QStringLiteral("Routine")))
        CS_Heartbeat->setValue(v.Routine);
    if (load.keys.contains(QStringLiteral("AlarmInv")))
        CB_Inv->setChecked(v.AlarmInv);
    SetLoadedText(Ed_TelSMS2, load, QStringLiteral("AlarmTel2"), v.AlarmTel2);
}
