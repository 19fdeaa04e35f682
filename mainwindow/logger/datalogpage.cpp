/*
 * Runs the logger page: choosing channels, editing four trigger lines, exchanging settings and
 * counters with the device, and downloading the recorded data to a file. Device buttons enter
 * through guarded, which admits one sequence at a time; the steps talk through exchange, and most
 * report a failure in LastError for the sequence to test. The channel table is the shared state
 * from which lists, combos, masks and capacity are derived, so RefreshChannelLists has to follow a
 * change of selection. Combo indexes have a meaning only together with TriggerChannelMap.
 */
#include "mainwindow/logger/datalogpage.h"

#include "link/catalogue.h"
#include "link/com.h"
#include "link/editchecks.h"
#include "link/telegram.h"
#include "mainwindow/frageform.h"
#include "mainwindow/config/configcontrols.h"
#include "mainwindow/logger/logdownload.h"
#include "mainwindow/logger/loggerfilecontrols.h"
#include "mainwindow/logger/loggerfiles.h"
#include "mainwindow/logger/loglists.h"
#include "ui_alarmpage.h"
#include "mainwindow/progressform.h"
#include "mainwindow/userlevelcontrols.h"
#include "platform/filedialogs.h"
#include "platform/messages.h"

#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <memory>

using namespace logger;

namespace {
// Row numbers count in the list as it is filled now, so they must be taken before a refresh clears
// it.
QList<int> markedRows(const QListWidget *list) {
    QList<int> rows;
    for (const QListWidgetItem *item : list->selectedItems())
        rows << list->row(item);
    return rows;
}

// How long bytes take on the link the page talks through.
LoggerExchange::LineTime lineTimeOf(const TCom *com) {
    return [com](int bytes) { return com->LineTimeMs(bytes); };
}

// The counters arrive with the most significant byte first: 00 00 01 2C reads as 300.
uint32_t be32(const QByteArray &a, int at) {
    return telegram::ReadBigEndian32(reinterpret_cast<const uint8_t *>(a.constData()) + at);
}
} // namespace

DatalogPage::DatalogPage(QWidget *tab, SharedState &state, QObject *parent)
    : QObject(parent), m_tab(tab), m_state(state) {
    setupUi(tab);
    // Needs the widgets setupUi has just created; the connections below use the arrays.
    BuildControlArrays();
    // activated comes only from the user's choice. Code that sets a channel index has to adapt the
    // line itself, as showLine does.
    for (int k = 0; k < 4; ++k)
        connect(CB_Trigg[k], &QComboBox::activated, this, [this, k] { CB_TrigChange(k); });
    connect(Btn_GetStat, &QPushButton::clicked, this, &DatalogPage::Btn_GetStatClick);
    connect(Btn_GetLog, &QPushButton::clicked, this, &DatalogPage::Btn_GetLogClick);
    connect(Btn_SetLog, &QPushButton::clicked, this, &DatalogPage::Btn_SetLogClick);
    connect(BitBtn4, &QPushButton::clicked, this, &DatalogPage::BitBtn4Click);
    connect(Btn_StopLog, &QPushButton::clicked, this, &DatalogPage::Btn_StopLogClick);
    connect(Btn_GetData, &QPushButton::clicked, this, &DatalogPage::Btn_GetDataClick);
    connect(Button21, &QPushButton::clicked, this, &DatalogPage::Button21Click);
    connect(Button22, &QPushButton::clicked, this, &DatalogPage::Button22Click);
    connect(Button26, &QPushButton::clicked, this, &DatalogPage::Button26Click);
    connect(Btn_DefFWR, &QPushButton::clicked, this, &DatalogPage::Btn_DefFWRClick);
    // Unlike activated, this signal also comes when code changes the index, as SelectDefaults and
    // the language refresh do.
    connect(CB_Filter, &QComboBox::currentIndexChanged, this, &DatalogPage::CB_FilterChange);
    connect(Btn_Select, &QPushButton::clicked, this, &DatalogPage::Btn_SelectClick);
    connect(Btn_UnSel, &QPushButton::clicked, this, &DatalogPage::Btn_UnSelClick);
    connect(Btn_Clear, &QPushButton::clicked, this, &DatalogPage::Btn_ClearClick);
    connect(LB_Unsel, &QListWidget::itemDoubleClicked, this, &DatalogPage::Btn_SelectClick);
    connect(LB_Sel, &QListWidget::itemDoubleClicked, this, &DatalogPage::Btn_UnSelClick);
    connect(Btn_SaveLog, &QPushButton::clicked, this, &DatalogPage::Btn_SaveLogClick);
    connect(Btn_LoadLog, &QPushButton::clicked, this, &DatalogPage::Btn_LoadLogClick);
    // The tab's Show event and the Return key in the two lists have no slot here; they arrive
    // through eventFilter.
    tab->installEventFilter(this);
    LB_Unsel->installEventFilter(this);
    LB_Sel->installEventFilter(this);
    m_names.LoadTexts();
    // The user level offers the level-2 channels by number.
    SetLoggerChannelOffer([](int channel) { OfferChannel(Channels(), channel); });
}

void DatalogPage::SelectDefaults() {
    CB_PreSample->setCurrentIndex(5);
    CB_PostSample->setCurrentIndex(0);
    CB_Filter->setCurrentIndex(0);
}

// Has to run while the combos still hold their selection; RefreshLanguageTexts then puts both
// indexes back.
void DatalogPage::BeforeLanguageChange() {
    m_preSampleIndex = CB_PreSample->currentIndex();
    m_postSampleIndex = CB_PostSample->currentIndex();
}

void DatalogPage::RefreshLanguageTexts() {
    CB_PreSample->setCurrentIndex(m_preSampleIndex);
    CB_PostSample->setCurrentIndex(m_postSampleIndex);
    // Clearing the combo loses its index, so it is kept across the refill. The order of the items
    // matters: their index goes to ListChannels and SelectRows as the filter.
    const int filter = CB_Filter->currentIndex();
    CB_Filter->clear();
    CB_Filter->addItems({LoadText("_SAlle"), LoadText("_SKelvoSolar"), LoadText("_SKelvoComfort"),
                         LoadText("_SKelvoCompact"), LoadText("_SKelvoFrescado"), LoadText("_SComfortErw"),
                         LoadText("_SHeizkreis3"), LoadText("_SSchwimmbad"), LoadText("_SPelletsofen"),
                         LoadText("_SHolzkessel"), LoadText("_SKelvoSolarII")});
    CB_Filter->setCurrentIndex(filter);
    // A state shown before is shown again in the new language.
    if (!Edt_Status->text().isEmpty())
        showState();
}

// The state is a raw byte from the device, so values above 3 can occur and show as the error text.
void DatalogPage::showState() {
    switch (LoggerState) {
    case 0: Edt_Status->setText(LoadText("_SNichtGestartet")); break;
    case 1: Edt_Status->setText(LoadText("_SVorTrigger")); break;
    case 2: Edt_Status->setText(LoadText("_SNachTrigger")); break;
    case 3: Edt_Status->setText(LoadText("_SBeendet")); break;
    default: Edt_Status->setText(LoadText("_SFehler")); break;
    }
}

// ---- channel combos and lists -----------------------------------------------------

void DatalogPage::BuildControlArrays() {
    CB_Trigg = {CB_Trigg1, CB_Trigg2, CB_Trigg3, CB_Trigg4};
    CB_Cond = {CB_Cond1, CB_Cond2, CB_Cond3, CB_Cond4};
    Edt_TrigVal = {Edt_TrigVal1, Edt_TrigVal2, Edt_TrigVal3, Edt_TrigVal4};
    // Until an alarm page has joined, the alarm arrays are left alone; this is why the loops over
    // CB_Alarm test for null.
    if (m_alarm) {
        CB_Alarm = {m_alarm->CB_Alarm1, m_alarm->CB_Alarm2, m_alarm->CB_Alarm3, m_alarm->CB_Alarm4};
        CB_CondA = {m_alarm->CB_CondA1, m_alarm->CB_CondA2, m_alarm->CB_CondA3, m_alarm->CB_CondA4};
        Edt_AlarmVal = {m_alarm->Edt_AlarmVal1, m_alarm->Edt_AlarmVal2, m_alarm->Edt_AlarmVal3,
                        m_alarm->Edt_AlarmVal4};
    }
}

// Item 0 is the "Aus" entry, so a filled combo falls back to "no channel"; an empty one can only
// take -1.
void DatalogPage::SelectChannelCombosDefault() {
    for (QComboBox *cb : CB_Trigg)
        cb->setCurrentIndex(cb->count() > 0 ? 0 : -1);
    for (QComboBox *cb : CB_Alarm)
        if (cb)
            cb->setCurrentIndex(cb->count() > 0 ? 0 : -1);
}

void DatalogPage::FillChannelCombos() {
    // The alarm page's four lines join these with the alarm settings.
    TriggerChannelMap = BuildTriggerChannelMap(Channels());
    QStringList items{LoadText("_SAus")};
    // Starts at 1 because item 0 is "Aus". From there combo item k and TriggerChannelMap[k] stand
    // for the same channel, which encoding and decoding of the lines rely on.
    for (size_t k = 1; k < TriggerChannelMap.size(); ++k) {
        const int c = TriggerChannelMap[k];
        // Channel 7 has a text of its own here, as it has among the alarm record's names.
        items << (c == 7 ? LoadText("_SStorungSolar") : m_names.LongNames[size_t(c)]);
    }
    std::array<QComboBox *, 8> combos{};
    // Trigger combos take places 0..3, alarm combos 4..7, so one loop refills both pages and their
    // items stay equal.
    std::copy(CB_Trigg.begin(), CB_Trigg.end(), combos.begin());
    std::copy(CB_Alarm.begin(), CB_Alarm.end(), combos.begin() + 4);
    for (QComboBox *cb : combos) {
        if (!cb)
            continue;
        // What survives the refill is the index, not the channel behind it. Index 12 in a list
        // that now has 10 items becomes -1, no selection.
        const int index = cb->currentIndex();
        cb->clear();
        cb->addItems(items);
        cb->setCurrentIndex(index < cb->count() ? index : -1);
    }
}

// Masks, record size and capacity come from one calculation and have to change together. The masks
// in LogSettings are overwritten from the channel table, including those just read from the
// device.
void DatalogPage::ComputeChannelMask() {
    const ChannelMasks m = logger::ComputeChannelMask(Channels());
    for (int k = 0; k < 4; ++k)
        LogSettings.setMask(k, m.masks[size_t(k)]);
    LogSettings.setRecordSize(m.recordSize);
    RecordCapacity = m.capacity;
}

void DatalogPage::RefreshChannelLists() {
    // Comes first because the label at the end shows the RecordCapacity calculated here.
    ComputeChannelMask();
    // The combos list the offered channels: item indexes (of files, of a
    // record read back) mean other channels once that set has changed.
    if (BuildTriggerChannelMap(Channels()) != TriggerChannelMap)
        FillChannelCombos();
    const ChannelLists lists = ListChannels(Channels(), CB_Filter->currentIndex());
    // Both boxes are rebuilt from scratch, so selected rows and the current row are lost; a caller
    // that needs them saves them first.
    auto fill = [this](QListWidget *box, const QList<int> &channels) {
        box->clear();
        for (int c : channels)
            box->addItem(m_names.LongNames[size_t(c)]);
    };
    fill(LB_Sel, lists.selected);
    fill(LB_Unsel, lists.unselected);
    Lbl_MR->setText(QString::number(RecordCapacity));
}

void DatalogPage::Btn_SelectClick() {
    // The rows were listed under the current filter, so the same filter index goes along to turn
    // them back into channels.
    SelectRows(Channels(), CB_Filter->currentIndex(), markedRows(LB_Unsel));
    RefreshChannelLists();
}

void DatalogPage::Btn_UnSelClick() {
    DeselectRows(Channels(), markedRows(LB_Sel));
    RefreshChannelLists();
}

void DatalogPage::Btn_ClearClick() {
    ClearSelection(Channels());
    RefreshChannelLists();
}

void DatalogPage::LB_UnselKeyPress(int key) { enterOnRow(LB_Unsel, key); }
void DatalogPage::LB_SelKeyPress(int key) { enterOnRow(LB_Sel, key); }

void DatalogPage::enterOnRow(QListWidget *box, int key) {
    // Read before the refresh empties the list. If it was the last of 5 rows, 4 remain, row 4 no
    // longer exists and no row is made current afterwards.
    const int row = box->currentRow();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || row < 0)
        return;
    if (box == LB_Unsel)
        SelectRows(Channels(), CB_Filter->currentIndex(), {row});
    else
        DeselectRows(Channels(), {row});
    RefreshChannelLists();
    // The row stays where it was, now on the next channel.
    if (row < box->count())
        box->setCurrentRow(row);
}

bool DatalogPage::eventFilter(QObject *watched, QEvent *event) {
    // The event is only observed: it still goes on to the tab after the handler has run.
    if (watched == m_tab && event->type() == QEvent::Show) {
        Tab_DatalogShow();
    } else if (event->type() == QEvent::KeyPress && (watched == LB_Unsel || watched == LB_Sel)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == LB_Unsel)
                LB_UnselKeyPress(key);
            else
                LB_SelKeyPress(key);
            // The key is used up here, so the list does not handle Return a second time; other
            // keys go on to it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DatalogPage::CB_TrigChange(int k) { adaptLine(CB_Trigg[k], CB_Cond[k], Edt_TrigVal[k]); }

// Fits condition and value to the kind of channel chosen and discards what both held. A caller
// with values to show must therefore set them afterwards. The kind is looked up by combo index, so
// TriggerChannelMap has to match the combo's items.
void DatalogPage::adaptLine(QComboBox *channel, QComboBox *condition, QLineEdit *value) {
    if (IsAnalogItem(TriggerChannelMap, Channels(), channel->currentIndex())) {
        // An analog channel needs a number and a condition from the list, so the value starts
        // empty and the first condition is preset.
        value->setText(QString());
        value->setEnabled(true);
        condition->setEditable(false);
        condition->setEnabled(true);
        condition->setCurrentIndex(0);
    } else {
        value->setText(QStringLiteral("0"));
        value->setEnabled(false);
        // "<>" is set as free text, which only an editable combo can show. The control is then
        // disabled, so the user cannot type into it.
        condition->setEditable(true);
        condition->setCurrentIndex(-1);
        condition->setEditText(QStringLiteral("<>"));
        condition->setEnabled(false);
    }
}

void DatalogPage::showLine(QComboBox *channel, QComboBox *condition, QLineEdit *value, uint8_t c, uint8_t cond,
                           int16_t v) {
    // Channel byte kNoTrigger means an unused line: it shows "Aus" with no condition and no value,
    // and nothing is decoded.
    if (c == kNoTrigger) {
        channel->setCurrentIndex(channel->count() > 0 ? 0 : -1);
        condition->setCurrentIndex(-1);
        value->setText(QString());
        return;
    }
    const TriggerView view = DecodeTrigger(TriggerChannelMap, c, cond, v);
    // An item number beyond the combo's end shows no selection.
    channel->setCurrentIndex(view.item < channel->count() ? view.item : -1);
    // Must come before the record's condition and value are set, since it resets both to their
    // presets.
    adaptLine(channel, condition, value);
    if (view.freeCondition) {
        condition->setEditable(true);
        condition->setCurrentIndex(-1);
        condition->setEditText(QStringLiteral("<>"));
    } else {
        // Replaces the condition adaptLine has just preset with the one from the record.
        condition->setCurrentIndex(view.conditionItem);
    }
    value->setText(view.valueText);
}

void DatalogPage::refuseLineValue(QLineEdit *value, int item) {
    // The parsed number is not used; the call is made for the check and its message. The item must
    // be a valid index into TriggerChannelMap.
    int32_t ignored = 0;
    const int c = TriggerChannelMap[size_t(item)];
    CheckIntEdit(value, &ignored, -kTriggerValueLimit, kTriggerValueLimit, m_names.LongNames[size_t(c)]);
}

// Leaves the line blank, unlike adaptLine, which would put "0" and "<>" there for a channel that
// is not analog. The condition is made editable so that it can show an empty text.
void DatalogPage::resetTriggerLine(int k) {
    CB_Trigg[k]->setCurrentIndex(CB_Trigg[k]->count() > 0 ? 0 : -1);
    Edt_TrigVal[k]->setText(QString());
    Edt_TrigVal[k]->setEnabled(false);
    CB_Cond[k]->setEditable(true);
    CB_Cond[k]->setCurrentIndex(-1);
    CB_Cond[k]->setEditText(QString());
    CB_Cond[k]->setEnabled(false);
}

void DatalogPage::preset(Preset which) {
    const AccessRole r = m_state.Role;
    const bool factory = r == AccessRole::Level2 || r == AccessRole::Factory1 || r == AccessRole::Factory2;
    // Changes the selection in the channel table itself and returns only the two sampling rates,
    // as combo indexes.
    const PresetRates rates = ApplyPreset(Channels(), which, factory);
    CB_PreSample->setCurrentIndex(rates.pre);
    CB_PostSample->setCurrentIndex(rates.post);
    for (int k = 0; k < 4; ++k)
        resetTriggerLine(k);
    // Comes last so that lists, masks and capacity follow the selection the preset has made.
    RefreshChannelLists();
}

// ---- logging configuration file ----------------------------------------------------

void DatalogPage::Btn_SaveLogClick() {
    const QString fileName = AskConfigFileToSave(m_tab);
    if (!fileName.isEmpty())
        SaveLogFile(fileName);
}

void DatalogPage::Btn_LoadLogClick() {
    // A load in the middle of an exchange would change what it is sending.
    if (Busy)
        return;
    const QString fileName = AskConfigFileToOpen(m_tab);
    if (!fileName.isEmpty())
        LoadLogFile(fileName);
}

// Lines are saved as combo indexes, not channel numbers. The selection of all channels goes into
// the same file, because loading needs it to rebuild the list those indexes count in. The four
// alarm lines are saved along with the trigger lines.
void DatalogPage::SaveLogFile(const QString &fileName) {
    LoggingFileValues v;
    v.PreSample = CB_PreSample->currentIndex();
    v.PostSample = CB_PostSample->currentIndex();
    for (size_t k = 0; k < 4; ++k) {
        v.Trigg[k] = IndexOf(CB_Trigg[k]);
        v.Cond[k] = IndexOf(CB_Cond[k]);
        v.TrigVal[k] = TextOf(Edt_TrigVal[k]);
        v.Alarm[k] = IndexOf(CB_Alarm[k]);
        v.CondA[k] = IndexOf(CB_CondA[k]);
        v.AlarmVal[k] = TextOf(Edt_AlarmVal[k]);
    }
    for (int c = 0; c < kChannelCount; ++c)
        v.Sel[size_t(c)] = Channels()[size_t(c)].selection;
    if (!LoggingFile(v).Save(fileName))
        ShowConfigSaveError();
}

void DatalogPage::LoadLogFile(const QString &fileName) {
    LoggingFileValues v;
    // A selection line that breaks off keeps the page's selection behind the gap.
    for (int c = 0; c < kChannelCount; ++c)
        v.Sel[size_t(c)] = Channels()[size_t(c)].selection;
    const FileLoad load = LoadLoggingFile(fileName, v);
    ShowFileLoadMessages(load);
    // Nothing on the page has changed up to here, so a file that cannot be read leaves it as it
    // was.
    if (load.status != ConfigReader::Status::Ok)
        return;
    // The file's combo indexes count the channels its own selection offers:
    // the combos are rebuilt from that selection before they are set.
    if (load.keys.contains(QStringLiteral("Sel")))
        for (int c = 0; c < kChannelCount; ++c)
            Channels()[size_t(c)].selection = v.Sel[size_t(c)];
    // Rebuilds the combos if the loaded selection offers other channels, so the indexes set below
    // count in the right list.
    RefreshChannelLists();
    SetLoadedIndex(CB_PreSample, load, QStringLiteral("PreSample"), v.PreSample);
    SetLoadedIndex(CB_PostSample, load, QStringLiteral("PostSample"), v.PostSample);
    for (size_t k = 0; k < 4; ++k) {
        const int n = int(k);
        SetLoadedIndex(CB_Trigg[k], load, LineKey("Trigg", n), v.Trigg[k]);
        SetLoadedIndex(CB_Cond[k], load, LineKey("Cond", n), v.Cond[k]);
        SetLoadedText(Edt_TrigVal[k], load, LineKey("TrigVal", n), v.TrigVal[k]);
        SetLoadedIndex(CB_Alarm[k], load, LineKey("Alarm", n), v.Alarm[k]);
        SetLoadedIndex(CB_CondA[k], load, LineKey("CondA", n), v.CondA[k]);
        SetLoadedText(Edt_AlarmVal[k], load, LineKey("AlarmVal", n), v.AlarmVal[k]);
    }
}

// ---- exchanges --------------------------------------------------------------------

bool DatalogPage::exchange(const QByteArray &payload, QByteArray *answer, bool setsError) {
    // Stays false without a connection, so a missing link and a failed exchange end in the same
    // message.
    bool ok = false;
    if (m_com) {
        LoggerExchange x(m_com->link(), lineTimeOf(m_com));
        ok = x.Run(payload, answer);
    }
    if (!ok) {
        // The message is shown here, so callers just return on failure and do not report it again.
        platform::ShowMessage(LoadText("_SFehlerBeiDatenubertragung"));
        // LastError is only raised here, not cleared. A sequence that tests it has to set it to
        // false before its first step.
        if (setsError)
            LastError = true;
    }
    return ok;
}

// Command 3; the first answer byte is the logger state. ReadLogCounters and SendLogConfig decide
// by it, so it has to be read before them.
void DatalogPage::ReadLogStatus() {
    QByteArray a;
    if (!exchange(QByteArray(1, char(3)), &a, true))
        return;
    LoggerState = uint8_t(a[0]);
    showState();
}

// Command 6 answers with the record count in bytes 0..3, the trigger record in 4..7 and the alarm
// watching flag in 8. It relies on LoggerState and RecordCapacity being up to date.
void DatalogPage::ReadLogCounters() {
    QByteArray a;
    if (!exchange(QByteArray(1, char(6)), &a, true))
        return;
    RecordsLogged = be32(a, 0);
    // Only the display is limited to the capacity: with 5000 logged and room for 4000 it shows
    // 4000, while RecordsLogged keeps 5000 for the download.
    Edt_Anz->setText(QString::number(std::min(RecordCapacity, RecordsLogged)));
    // Before state 2 the trigger has not come, so there is no trigger record to show and the
    // stored TriggerRecord keeps its old value.
    if (LoggerState >= 2) {
        TriggerRecord = be32(a, 4);
        Edt_Trigg->setText(QString::number(TriggerRecord));
    } else {
        Edt_Trigg->setText(QStringLiteral("---"));
    }
    AlarmActive = a[8] != 0;
    if (m_alarm)
        m_alarm->CB_AlarmAkt->setChecked(AlarmActive);
}

// Command 2 replaces LogSettings as a whole and then updates rates, channel table and trigger
// lines. The channel lists are not redrawn here; callers do that with RefreshChannelLists.
void DatalogPage::ReadLogConfig() {
    QByteArray a;
    if (!exchange(QByteArray(1, char(2)), &a, true))
        return;
    LogSettings = LogSettings::FromData(reinterpret_cast<const uint8_t *>(a.constData()), int(a.size()));
    CB_PreSample->setCurrentIndex(LogSettings.preRate());
    CB_PostSample->setCurrentIndex(LogSettings.postRate());
    ChannelTable &t = Channels();
    // A channel that is not offered stays so even if the device records it; the others become
    // selected or offered according to the device's masks.
    for (int c = 0; c < kChannelCount; ++c)
        if (t[c].selection != kNotOffered)
            t[c].selection = LogSettings.recorded(c) ? kSelected : kOffered;
    for (int k = 0; k < 4; ++k)
        showLine(CB_Trigg[k], CB_Cond[k], Edt_TrigVal[k], LogSettings.triggerChannel(k),
                 LogSettings.triggerCondition(k), LogSettings.triggerValue(k));
}

void DatalogPage::SendLogConfig() {
    // ReadLogStatus only raises the flag; one left over from an earlier failure would end the
    // sequence at once.
    LastError = false;
    ReadLogStatus();
    if (LastError)
        return;
    // Settings are sent only while the logger is not started (state 0); in other states the user
    // gets a message and nothing goes out.
    if (LoggerState != 0) {
        platform::ShowMessage(LoadText("_SEinstellungenKonnen"));
        return;
    }
    // A combo without a selection gives -1, which as an unsigned byte would be 255; it is sent as
    // rate 0 instead.
    LogSettings.setPreRate(uint8_t(std::max(0, CB_PreSample->currentIndex())));
    LogSettings.setPostRate(uint8_t(std::max(0, CB_PostSample->currentIndex())));
    // Brings masks and record size in line with the page's selection, since LogSettings may still
    // hold what was read from the device.
    ComputeChannelMask();
    for (int k = 0; k < 4; ++k) {
        const auto line = EncodeTrigger(TriggerChannelMap, Channels(), CB_Trigg[k]->currentIndex(),
                                        CB_Cond[k]->currentIndex(), Edt_TrigVal[k]->text());
        // One refused line ends the whole send: the device never gets a record with only some of
        // the lines.
        if (!line) {
            // The value would not fit the record: the edit's own check says so.
            refuseLineValue(Edt_TrigVal[k], CB_Trigg[k]->currentIndex());
            return;
        }
        LogSettings.setTrigger(k, line->channel, line->condition, line->value);
    }
    // Command 1 is followed by the complete settings record; no answer data is expected.
    const auto &b = LogSettings.bytes();
    exchange(QByteArray(1, char(1)) + QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size())), nullptr,
             false);
}

void DatalogPage::StartLogging() { exchange(QByteArray(1, char(4)), nullptr, true); }
void DatalogPage::StopLogging() { exchange(QByteArray(1, char(5)), nullptr, true); }

void DatalogPage::DownloadLog() {
    // Asked before the first exchange, so cancelling the dialog sends nothing to the device.
    const QString name = platform::FileDialogs().saveFile(m_tab, QStringLiteral("*.log"),
                                                          QStringLiteral("Logfiles|*.log"), QStringLiteral("*.log"));
    if (name.isEmpty())
        return;
    LastError = false;
    // Command 7 has to succeed before anything is read; on failure exchange has already shown the
    // message.
    if (!exchange(QByteArray(1, char(7)), nullptr, false))
        return;
    ReadLogConfig();
    if (LastError)
        return;
    // Refreshing the lists puts the page's selection into the masks, which
    // drops channels this level does not offer: decode by the device's record.
    const logger::LogSettings device = LogSettings;
    // Also recalculates RecordCapacity, which ReadLogCounters needs further down.
    RefreshChannelLists();
    // The state comes before the counters because they take over the trigger record only from
    // state 2 on.
    ReadLogStatus();
    if (LastError)
        return;
    ReadLogCounters();
    if (LastError)
        return;
    // Opening for writing empties an existing file, so it waits until settings, state and counters
    // have been read without error.
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        platform::ShowMessage(LoadText("_SFehlerBeimOffnenD3"));
        return;
    }
    // m_com cannot be null here: exchange fails without a connection, and the sequence would have
    // ended above.
    LoggerExchange x(m_com->link(), lineTimeOf(m_com));
    LogDownload download(x, device, Channels(), RecordsLogged);
    const uint32_t count = download.count();
    RecordCounter = 0;
    // The form may be missing; the download then runs without showing progress.
    TProgressForm *progress = ProgressForm;
    if (progress) {
        progress->PB->setValue(0);
        progress->LP->setText(LoadText("_SDatensatz") + QStringLiteral(" 0/") + QString::number(count));
        progress->show();
    }
    // Holds local variables by reference, which works because Run is called and finishes within
    // this function.
    download.progress = [&](uint32_t written) {
        RecordCounter = written;
        if (progress) {
            // Scaled to thousandths: 300 of 1200 records give 250. The product is taken in 64 bits
            // because 5,000,000 * 1000 no longer fits 32. A count of 0 shows 0 instead of dividing
            // by it.
            progress->PB->setValue(count ? int(uint64_t(written) * 1000 / count) : 0);
            progress->LP->setText(LoadText("_SDatensatz") + QString::number(written) + QLatin1Char('/') +
                                  QString::number(count));
        }
    };
    LastError = false;
    LogDownload::Result result = download.Run(file);
    // The file is buffered: a refused write of the last bytes shows only here.
    if (result == LogDownload::Result::Done && !file.flush())
        result = LogDownload::Result::WriteFailed;
    file.close();
    if (progress)
        progress->hide();
    // All outcomes but Done raise LastError; Aborted does so without a message.
    switch (result) {
    case LogDownload::Result::Done: platform::ShowMessage(LoadText("_SDatendownloadAbgesc")); break;
    case LogDownload::Result::PageFailed:
        LastError = true;
        platform::ShowMessage(LoadText("_SFehlerBeiDatenuber1"));
        break;
    case LogDownload::Result::BlockFailed:
        LastError = true;
        platform::ShowMessage(LoadText("_SFehlerBeiDatenuber2"));
        break;
    case LogDownload::Result::WriteFailed:
        LastError = true;
        platform::ShowMessage(LoadText("_SFehlerBeimSchreibenProtokolldatei"));
        break;
    case LogDownload::Result::Aborted: LastError = true; break;
    }
}

// ---- buttons ------------------------------------------------------------------------

template <typename F> void DatalogPage::guarded(F steps) {
    // A click that comes while a sequence is running is dropped, not queued; otherwise two
    // sequences could mix their telegrams on one link.
    if (Busy)
        return;
    Busy = true;
    // Clears the flag however the steps end, by an early return or an exception, so the buttons
    // cannot stay locked.
    const auto clear = qScopeGuard([this] { Busy = false; });
    // The monitor is stopped before the first step and not started again here.
    if (m_com)
        m_com->StopBusMonitor();
    steps();
}

// The template is defined in this source file; this plain function gives other pages the same
// guard and the same Busy flag.
void DatalogPage::RunGuarded(const std::function<void()> &steps) { guarded(steps); }

void DatalogPage::Btn_GetStatClick() {
    guarded([this] {
        // State first: the counters show a trigger record or "---" depending on it.
        ReadLogStatus();
        ReadLogCounters();
    });
}

void DatalogPage::Btn_GetLogClick() {
    guarded([this] {
        ReadLogConfig();
        // Needed after the read, which changes the channel table but not the lists. It also sets
        // the masks from that table again.
        RefreshChannelLists();
    });
}

void DatalogPage::Btn_SetLogClick() {
    guarded([this] { SendLogConfig(); });
}

void DatalogPage::BitBtn4Click() {
    // guarded would drop the click anyway; testing here as well spares the user a question whose
    // answer would have no effect.
    if (Busy)
        return;
    // Starting deletes what the logger holds: only a clear Yes starts it.
    if (!FrageForm || FrageForm->Ask(LoadText("_SDieAufgezeichnetenDatenWerdenGeloscht"),
                                     LoadText("_SSicherheitsabfrage")) != platform::msg::Yes)
        return;
    guarded([this] {
        SendLogConfig();
        StartLogging();
        // Shows the state the device reports after the start instead of assuming it.
        ReadLogStatus();
    });
}

void DatalogPage::Btn_StopLogClick() {
    guarded([this] {
        StopLogging();
        // The state is read back from the device, so the display does not rest on the stop command
        // alone.
        ReadLogStatus();
    });
}

void DatalogPage::Btn_GetDataClick() {
    // Even the file dialog runs inside the guard, so no other exchange can start while it is open.
    guarded([this] { DownloadLog(); });
}
