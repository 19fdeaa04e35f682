/*
 * Turns the two value records into configuration lines and back. Writing emits the lines in a
 * fixed order. Loading offers each line of the section to a chain of readers joined by ||; the
 * first whose key matches stores the value, notes the key in FileLoad::keys and ends the chain. A
 * value whose key does not turn up keeps what the caller put in, so keys tells which values came
 * from the file.
 */
#include "mainwindow/logger/loggerfiles.h"

#include "link/catalogue.h"
#include "platform/messages.h"

namespace logger {

namespace {
const QString kLoggingSection = QStringLiteral("KelvoLogging");
const QString kAlarmSection = QStringLiteral("KelvoAlarm");
const QString kSel = QStringLiteral("Sel");
const QString kRoutine = QStringLiteral("Routine");

// The two overloads let writeNumbered take arrays of indexes and of texts alike.
QString valueText(int index) { return QString::number(index); }
const QString &valueText(const QString &text) { return text; }

// "key1= " .. "keyN= ", one per line.
template <typename T, size_t N> void writeNumbered(ConfigWriter &f, const char *key, const std::array<T, N> &v) {
    for (int k = 0; k < int(N); ++k)
        f.WriteCfgLine(LineKey(key, k), valueText(v[size_t(k)]));
}

// Both files use this, so the twelve alarm lines have the same keys and order in each.
void writeAlarmLines(ConfigWriter &f, const std::array<int, kAlarmLines> &alarm,
                     const std::array<int, kAlarmLines> &cond, const std::array<QString, kAlarmLines> &value) {
    writeNumbered(f, "Alarm", alarm);
    writeNumbered(f, "CondA", cond);
    writeNumbered(f, "AlarmVal", value);
}

// Each reader takes the line when it is its key followed by '=' and notes
// the key as read.
bool readValue(const QString &line, const QString &key, QString *out, FileLoad &load) {
    if (!ReadCfgText(line, key, out))
        return false;
    load.keys.insert(key);
    return true;
}
// Goes through the text overload, which notes the key before the number is converted: the key
// counts as read whatever the text holds.
bool readValue(const QString &line, const QString &key, int *out, FileLoad &load) {
    QString text;
    if (!readValue(line, key, &text, load))
        return false;
    *out = DecimalPrefix(text);
    return true;
}
template <typename T, size_t N>
bool readNumbered(const QString &line, const char *key, std::array<T, N> &v, FileLoad &load) {
    // A line with key "Cond3" misses for k = 0 and 1 and is stored in v[2] at k = 2; the rest are
    // not tried.
    for (int k = 0; k < int(N); ++k)
        if (readValue(line, LineKey(key, k), &v[size_t(k)], load))
            return true;
    return false;
}
bool readAlarmLines(const QString &line, std::array<int, kAlarmLines> &alarm, std::array<int, kAlarmLines> &cond,
                    std::array<QString, kAlarmLines> &value, FileLoad &load) {
    return readNumbered(line, "Alarm", alarm, load) || readNumbered(line, "CondA", cond, load) ||
           readNumbered(line, "AlarmVal", value, load);
}

// "Sel=" and then "%d;" per channel, no blank after '='.
bool readSelection(const QString &line, std::array<uint8_t, kChannelCount> &sel, FileLoad &load) {
    if (!KeyMatches(line, kSel))
        return false;
    load.keys.insert(kSel);
    qsizetype pos = kSel.size() + 1;
    for (int c = 0; c < kChannelCount; ++c) {
        const qsizetype end = line.indexOf(QLatin1Char(';'), pos);
        // The line ran out of semicolons: "Sel=1;1;0;" still sets channel 2, then finds no end for
        // channel 3, and channels 3 and up keep the caller's values.
        if (end < 0) {
            load.selectionBroken = true;
            break;
        }
        sel[size_t(c)] = uint8_t(DecimalPrefix(line.mid(pos, end - pos)));
        pos = end + 1;
    }
    // Every record starts with date and time: a file without them would
    // make the record two words shorter than the device counts.
    sel[0] = sel[1] = kSelected;
    // True for a broken line as well: it was the selection line, and no other reader should try
    // it. The break is reported through selectionBroken.
    return true;
}

// "Routine=" and the number directly behind it.
bool readRoutine(const QString &line, int *routine, FileLoad &load) {
    if (!KeyMatches(line, kRoutine))
        return false;
    load.keys.insert(kRoutine);
    *routine = DecimalPrefix(line.mid(kRoutine.size() + 1));
    return true;
}

template <typename LineReader>
FileLoad load(const QString &fileName, const QString &section, bool alarmFile, LineReader readLine) {
    FileLoad out;
    out.alarmFile = alarmFile;
    ConfigReader reader;
    out.status = reader.Open(fileName, {section});
    // No line has been read at this point, so keys is empty and the caller's values are untouched.
    if (out.status != ConfigReader::Status::Ok)
        return out;
    QString line;
    // Lines that no reader takes are passed over. A key that appears twice is stored twice, so the
    // later line wins.
    while (reader.NextLine(&line))
        readLine(line, out);
    return out;
}
} // namespace

QString LineKey(const char *key, int k) { return QLatin1String(key) + QString::number(k + 1); }

ConfigWriter LoggingFile(const LoggingFileValues &v) {
    ConfigWriter f(kLoggingSection);
    f.WriteCfgLine(QStringLiteral("PreSample"), QString::number(v.PreSample));
    f.WriteCfgLine(QStringLiteral("PostSample"), QString::number(v.PostSample));
    writeNumbered(f, "Trigg", v.Trigg);
    writeNumbered(f, "Cond", v.Cond);
    writeNumbered(f, "TrigVal", v.TrigVal);
    writeAlarmLines(f, v.Alarm, v.CondA, v.AlarmVal);
    QString sel = kSel + QLatin1Char('=');
    // The byte is written as a signed number: 255 becomes "-1;". The cast to uint8_t in
    // readSelection maps -1 to 255 again, so both casts belong together.
    for (uint8_t s : v.Sel)
        sel += QString::number(int8_t(s)) + QLatin1Char(';');
    // Written raw because readSelection takes the first number from directly behind the '='.
    f.WriteCfgRawLine(sel);
    return f;
}

ConfigWriter AlarmFile(const AlarmFileValues &v) {
    ConfigWriter f(kAlarmSection);
    writeAlarmLines(f, v.Alarm, v.CondA, v.AlarmVal);
    f.WriteCfgLine(QStringLiteral("AlarmTel"), v.AlarmTel);
    f.WriteCfgLine(QStringLiteral("AlarmBez"), v.AlarmBez);
    f.WriteCfgLine(QStringLiteral("AlarmTelE"), v.AlarmTelE);
    f.WriteCfgLine(QStringLiteral("AlarmModem"), QString::number(v.AlarmModem));
    f.WriteCfgRawLine(kRoutine + QLatin1Char('=') + QString::number(v.Routine));
    f.WriteCfgLine(QStringLiteral("AlarmInv"), v.AlarmInv ? QStringLiteral("1") : QStringLiteral("0"));
    f.WriteCfgLine(QStringLiteral("AlarmTel2"), v.AlarmTel2);
    return f;
}

FileLoad LoadLoggingFile(const QString &fileName, LoggingFileValues &v) {
    return load(fileName, kLoggingSection, false, [&v](const QString &line, FileLoad &out) {
        readValue(line, QStringLiteral("PreSample"), &v.PreSample, out) ||
            readValue(line, QStringLiteral("PostSample"), &v.PostSample, out) ||
            readNumbered(line, "Trigg", v.Trigg, out) || readNumbered(line, "Cond", v.Cond, out) ||
            readNumbered(line, "TrigVal", v.TrigVal, out) || readAlarmLines(line, v.Alarm, v.CondA, v.AlarmVal, out) ||
            readSelection(line, v.Sel, out);
    });
}

FileLoad LoadAlarmFile(const QString &fileName, AlarmFileValues &v) {
    // AlarmTel, AlarmTelE and AlarmTel2 begin alike; the '=' required behind the key keeps them
    // apart, not their order in the chain.
    return load(fileName, kAlarmSection, true, [&v](const QString &line, FileLoad &out) {
        QString inv;
        readAlarmLines(line, v.Alarm, v.CondA, v.AlarmVal, out) ||
            readValue(line, QStringLiteral("AlarmTel"), &v.AlarmTel, out) ||
            readValue(line, QStringLiteral("AlarmBez"), &v.AlarmBez, out) ||
            readValue(line, QStringLiteral("AlarmTelE"), &v.AlarmTelE, out) ||
            readValue(line, QStringLiteral("AlarmModem"), &v.AlarmModem, out) || readRoutine(line, &v.Routine, out) ||
            readValue(line, QStringLiteral("AlarmTel2"), &v.AlarmTel2, out);
        // Stands outside the chain because the text needs a second step to become a bool. Without
        // a match v.AlarmInv stays as it was; with one, the first character decides, so an empty
        // text gives false.
        if (readValue(line, QStringLiteral("AlarmInv"), &inv, out))
            v.AlarmInv = inv.startsWith(QLatin1Char('1'));
    });
}

// Shows one message at most: a failed open or a missing section returns before selectionBroken is
// looked at, which can be set only while lines are read.
void ShowFileLoadMessages(const FileLoad &load) {
    switch (load.status) {
    case ConfigReader::Status::CannotOpen: ShowConfigOpenError(); return;
    case ConfigReader::Status::SectionNotFound:
        platform::ShowMessage(load.alarmFile ? LoadText("_SKeineAlarmeinstellu") : LoadText("_SKeineKelvoLoggingK"));
        return;
    case ConfigReader::Status::Ok: break;
    }
    if (load.selectionBroken)
        platform::ShowMessage(LoadText("_SFehlerImAufbauDes1"));
}

// With five items, 4 stays 4 and 5 becomes -1; an empty combo gives -1 for any index.
int LoadedComboIndex(int index, int count) { return index >= 0 && index < count ? index : -1; }

} // namespace logger
