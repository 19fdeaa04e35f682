#pragma once
// The SMS alarm record of the interface device (168 bytes, big-endian), what
// the alarm page's controls make of it, and the SMS words and texts that go
// out with it.
//
// Text fields are Windows-1252, one byte per character, NUL-padded; a phone
// number or plant name keeps its field's last byte 0, so the device always
// finds a terminator. A record read back is read field by field: a field
// without its terminator ends at its own last byte, never in the next field.
#include "link/alarmrecord.h"
#include "mainwindow/config/settingsimage.h"
#include "mainwindow/logger/logchannels.h"
#include "mainwindow/logger/logtriggers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace logger {

class AlarmSettings : public SettingsImage<alarmrecord::kSize, ByteOrder::Big> {
public:
    static constexpr int kSize = alarmrecord::kSize;
    static constexpr int kLines = 4;

    enum class Text { TelSMS, Anlage, TelEigen, TelSMS2 };
    static constexpr int kTextBytes = 20;     // 19 characters and the terminator
    static constexpr int kNameBytes = 16;     // 15 characters and the terminator
    static constexpr int kPinOffset = alarmrecord::kPinOffset;
    static constexpr int kPinLength = alarmrecord::kPinLength;
    static constexpr uint8_t kTestSms = 0x01; // switches: send a test SMS
    static constexpr uint8_t kNoPin = 0x02;   // switches: SIM card without PIN

    uint8_t alarmChannel(int line) const { return u8(line); }
    uint8_t alarmCondition(int line) const { return u8(4 + line); }
    int16_t alarmValue(int line) const { return int16_t(u16(8 + 2 * line)); }
    void setAlarm(int line, const TriggerBytes &alarm);

    QString text(Text field) const;
    void setText(Text field, const QString &text);
    QString channelName(int line) const;
    void setChannelName(int line, const QString &name);

    uint8_t modemType() const { return u8(76); }
    void setModemType(uint8_t v) { putU8(76, v); }
    QByteArray pin() const;
    // Only four of '0'..'9' are taken; false (and nothing changed) otherwise.
    bool setPin(const QByteArray &digits);
    bool pinValid() const { return IsPin(pin()); }
    static bool IsPin(const QByteArray &digits);
    uint8_t heartbeat() const { return u8(81); }
    void setHeartbeat(uint8_t days) { putU8(81, days); }
    uint8_t switches() const { return u8(82); }
    void setSwitches(uint8_t v) { putU8(82, v); }
    bool invert() const { return u8(147) != 0; }
    void setInvert(bool on) { putU8(147, on ? 1 : 0); }

    // The record from an answer's data bytes (missing bytes 0).
    static AlarmSettings FromData(const uint8_t *data, int size);
    QByteArray toBytes() const { return QByteArray(reinterpret_cast<const char *>(data()), kSize); }

private:
    static int textOffset(Text field);
    // `text` as at most `bytes - 1` characters, NUL-padded over the field.
    void putTerminated(int offset, int bytes, const QString &text);
};

// What the alarm page holds when it sends.
struct AlarmLineInput {
    int item = 0;           // channel combo index (-1 none)
    int conditionItem = -1; // condition combo index
    QString valueText;
};
struct AlarmPageState {
    std::array<AlarmLineInput, AlarmSettings::kLines> lines{};
    QString telSms, anlage, telEigen, telSms2;
    QString modemText;      // the modem combo's text
    QStringList modemItems; // its items
    QString pinText;
    int heartbeat = 0;
    bool testSms = false, simWithoutPin = false, invert = false;
};

// The names the record gives its lines: the short names by channel and the
// text that names channel 7.
struct AlarmNames {
    const std::array<QString, kNameTableSize> *shortNames = nullptr;
    QString stoerungSolar;
};

struct AlarmEncodeResult {
    enum Kind { Ok, ValueRefused, PinRefused } kind = Ok;
    int line = -1; // the refused line of ValueRefused
};

// Puts the page into `record`; a refused page leaves it unchanged. An "Aus"
// line keeps its name bytes; a modem text that is none of the items keeps the
// byte; a PIN text that is not four digits keeps the stored PIN, and a record
// whose PIN is then still not four digits is refused unless the SIM card has
// no PIN (zero bytes must never go out as a PIN: a modem would try them until
// the SIM locks).
AlarmEncodeResult EncodeAlarmSettings(AlarmSettings &record, const AlarmPageState &page,
                                      const TriggerChannelMap &map, const ChannelTable &table,
                                      const AlarmNames &names);

// What the page shows of a record read back (the alarm lines go through
// DecodeTrigger).
struct AlarmView {
    QString telSms, anlage, telEigen, telSms2;
    int modemItem = -1; // -1: a modem type the combo does not list
    int heartbeat = 0;
    bool testSms = false, simWithoutPin = false, invert = false;
};
AlarmView DecodeAlarmSettings(const AlarmSettings &record, int modemItems);

// The fifteen texts of the SMS messages, one table: the label that holds each
// text, its field in command 26 (words) or 27 (texts) and the field's length.
struct SmsField {
    const char *label;
    uint8_t command;
    int length;
};
inline constexpr int kSmsTextCount = 15;
inline constexpr SmsField kSmsFields[kSmsTextCount] = {
    {"Lbl_Auto1", 26, 8},     {"Lbl_Auto2", 26, 8},    {"Lbl_Auto3", 26, 8},    {"Lbl_Heizen", 26, 8},
    {"Lbl_Komfort", 26, 8},   {"Lbl_Absenk", 26, 8},   {"Lbl_Sommer", 26, 8},   {"Lbl_Aus", 26, 8},
    {"Lbl_Sonder", 26, 8},    {"Lbl_Routine", 26, 24}, {"Lbl_Start", 26, 24},   {"Lbl_ExtAlarm", 27, 24},
    {"Lbl_NoHeiz", 27, 24},   {"Lbl_Abk", 27, 16},     {"Lbl_NoRegler", 27, 24},
};
using SmsTexts = std::array<QString, kSmsTextCount>;

// The payload of command 26 or 27: the command byte, then each of its texts
// in table order, cut to its field (a text as long as its field has no
// terminator), NUL-padded.
QByteArray BuildSmsPayload(uint8_t command, const SmsTexts &texts);
inline QByteArray BuildSmsWords(const SmsTexts &texts) { return BuildSmsPayload(26, texts); }
inline QByteArray BuildSmsTexts(const SmsTexts &texts) { return BuildSmsPayload(27, texts); }

} // namespace logger
