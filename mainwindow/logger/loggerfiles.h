#pragma once
// The logger's two configuration files: [KelvoLogging] (rates, trigger lines,
// alarm lines and the selection of every channel) and [KelvoAlarm] (alarm
// lines, numbers, plant name, modem, routine interval). Each file is a plain
// record of what it holds, written and read through the shared configuration
// writer and reader; the pages copy their controls into it and back.
//
// Combo indexes refer to the combo lists as they were when the file was
// written; the page sets an index outside its combo as no item.
#include "mainwindow/config/configfile.h"
#include "mainwindow/logger/logchannels.h"

#include <QSet>
#include <QString>
#include <array>
#include <cstdint>

namespace logger {

inline constexpr int kAlarmLines = 4;

struct LoggingFileValues {
    int PreSample = -1;
    int PostSample = -1;
    std::array<int, 4> Trigg{-1, -1, -1, -1};
    std::array<int, 4> Cond{-1, -1, -1, -1};
    std::array<QString, 4> TrigVal;
    std::array<int, kAlarmLines> Alarm{-1, -1, -1, -1};
    std::array<int, kAlarmLines> CondA{-1, -1, -1, -1};
    std::array<QString, kAlarmLines> AlarmVal;
    // The selection byte of every channel (kSelected, kOffered, kNotOffered).
    std::array<uint8_t, kChannelCount> Sel{};
};

struct AlarmFileValues {
    std::array<int, kAlarmLines> Alarm{-1, -1, -1, -1};
    std::array<int, kAlarmLines> CondA{-1, -1, -1, -1};
    std::array<QString, kAlarmLines> AlarmVal;
    QString AlarmTel;
    QString AlarmBez;
    QString AlarmTelE;
    int AlarmModem = -1;
    int Routine = 0;
    bool AlarmInv = false;
    QString AlarmTel2;
};

// "Trigg1", "AlarmVal4", ...: the key of line k (0-based).
QString LineKey(const char *key, int k);

ConfigWriter LoggingFile(const LoggingFileValues &values);
ConfigWriter AlarmFile(const AlarmFileValues &values);

// What a load brought. Only the keys in `keys` were read ("Trigg1", "Sel",
// "Routine", ...); every other value is what the caller put in.
struct FileLoad {
    ConfigReader::Status status = ConfigReader::Status::Ok;
    bool alarmFile = false;
    QSet<QString> keys;
    // A "Sel=" line ended before its last channel: the channels before the
    // gap were taken.
    bool selectionBroken = false;
};

FileLoad LoadLoggingFile(const QString &fileName, LoggingFileValues &values);
FileLoad LoadAlarmFile(const QString &fileName, AlarmFileValues &values);

// The messages of a load, as the user sees them: the file that cannot be
// opened, the missing section, the broken selection line.
void ShowFileLoadMessages(const FileLoad &load);

// A combo index from a file for a combo of `count` items: one outside the
// list is no item (-1).
int LoadedComboIndex(int index, int count);

} // namespace logger
