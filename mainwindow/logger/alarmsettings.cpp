/*
 * Packs the alarm page's state into the fixed SMS alarm record, unpacks a record for display, and
 * builds the payloads that carry the SMS words and texts. Encoding and decoding go through the
 * same accessors, so both directions share one set of byte offsets. The record's text setters use
 * one padded writer that keeps a terminator, whereas the SMS payloads may fill a field to its last
 * byte.
 */
#include "mainwindow/logger/alarmsettings.h"

#include "platform/text.h"

namespace logger {

void AlarmSettings::setAlarm(int line, const TriggerBytes &alarm) {
    putU8(line, alarm.channel);
    putU8(4 + line, alarm.condition);
    putU16(8 + 2 * line, uint16_t(alarm.value));
}

int AlarmSettings::textOffset(Text field) {
    switch (field) {
    case Text::TelSMS: return 16;
    case Text::Anlage: return 36;
    case Text::TelEigen: return 56;
    // Not next to the other number: it fills 148..167, the last 20 bytes of the record.
    case Text::TelSMS2: return 148;
    }
    return 16;
}

QString AlarmSettings::text(Text field) const { return view().terminatedText(textOffset(field), kTextBytes); }

void AlarmSettings::setText(Text field, const QString &text) { putTerminated(textOffset(field), kTextBytes, text); }

QString AlarmSettings::channelName(int line) const { return view().terminatedText(83 + kNameBytes * line, kNameBytes); }

void AlarmSettings::setChannelName(int line, const QString &name) {
    putTerminated(83 + kNameBytes * line, kNameBytes, name);
}

void AlarmSettings::putTerminated(int offset, int bytes, const QString &text) {
    const auto field = this->bytes(offset, bytes);
    // Clearing the whole field first removes the tail of a longer earlier text and supplies both
    // padding and terminator.
    std::fill(field.begin(), field.end(), uint8_t(0));
    // Cut by bytes: one per character, the last byte of the field stays 0.
    const QByteArray b = platform::ToBytes(text).left(qsizetype(field.size()) - 1);
    std::memcpy(field.data(), b.constData(), size_t(b.size()));
}

QByteArray AlarmSettings::pin() const {
    return QByteArray(reinterpret_cast<const char *>(data()) + kPinOffset, kPinLength);
}

bool AlarmSettings::IsPin(const QByteArray &digits) {
    if (digits.size() != kPinLength)
        return false;
    for (char c : digits)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool AlarmSettings::setPin(const QByteArray &digits) {
    if (!IsPin(digits))
        return false;
    std::memcpy(data() + kPinOffset, digits.constData(), kPinLength);
    return true;
}

AlarmSettings AlarmSettings::FromData(const uint8_t *data, int size) {
    AlarmSettings s;
    // A longer answer is cut at the record's end, a shorter one fills only the front: 100 bytes
    // set 0..99.
    if (data && size > 0)
        std::memcpy(s.data(), data, size_t(std::min(size, kSize)));
    return s;
}

AlarmEncodeResult EncodeAlarmSettings(AlarmSettings &record, const AlarmPageState &page,
                                      const TriggerChannelMap &map, const ChannelTable &table,
                                      const AlarmNames &names) {
    AlarmSettings out = record;
    for (int k = 0; k < AlarmSettings::kLines; ++k) {
        const AlarmLineInput &in = page.lines[size_t(k)];
        const auto line = EncodeTrigger(map, table, in.item, in.conditionItem, in.valueText);
        if (!line)
            return {AlarmEncodeResult::ValueRefused, k};
        out.setAlarm(k, *line);
        if (line->channel == kNoTrigger)
            continue; // the name field keeps its bytes
        const int c = line->channel;
        // Channel 7 takes the caller's text instead of a short name. A channel beyond the name
        // table, or a missing table, leaves the old name bytes.
        if (c == 7)
            out.setChannelName(k, names.stoerungSolar);
        else if (names.shortNames && c < kNameTableSize)
            out.setChannelName(k, (*names.shortNames)[size_t(c)]);
    }
    out.setText(AlarmSettings::Text::TelSMS, page.telSms);
    out.setText(AlarmSettings::Text::Anlage, page.anlage);
    out.setText(AlarmSettings::Text::TelEigen, page.telEigen);
    out.setText(AlarmSettings::Text::TelSMS2, page.telSms2);
    const int modem = page.modemItems.indexOf(page.modemText);
    if (!page.modemText.isEmpty() && modem >= 0)
        out.setModemType(uint8_t(modem));
    // The result is ignored because the next check judges whichever PIN the record then holds.
    // With "****" in the edit, setPin refuses and the stored PIN stays.
    out.setPin(page.pinText.toLatin1());
    if (!out.pinValid() && !page.simWithoutPin)
        return {AlarmEncodeResult::PinRefused, -1};
    // A value outside the range is limited, not refused: 120 goes out as 99, -1 as 0.
    out.setHeartbeat(uint8_t(std::clamp(page.heartbeat, 0, 99)));
    out.setSwitches(uint8_t((page.testSms ? AlarmSettings::kTestSms : 0) |
                            (page.simWithoutPin ? AlarmSettings::kNoPin : 0)));
    out.setInvert(page.invert);
    record = out;
    return {};
}

AlarmView DecodeAlarmSettings(const AlarmSettings &record, int modemItems) {
    AlarmView v;
    v.telSms = record.text(AlarmSettings::Text::TelSMS);
    v.anlage = record.text(AlarmSettings::Text::Anlage);
    v.telEigen = record.text(AlarmSettings::Text::TelEigen);
    v.telSms2 = record.text(AlarmSettings::Text::TelSMS2);
    // A type the combo does not list shows no item (the send keeps the byte).
    v.modemItem = record.modemType() < modemItems ? record.modemType() : -1;
    v.heartbeat = record.heartbeat();
    v.testSms = record.switches() & AlarmSettings::kTestSms;
    v.simWithoutPin = record.switches() & AlarmSettings::kNoPin;
    v.invert = record.invert();
    return v;
}

QByteArray BuildSmsPayload(uint8_t command, const SmsTexts &texts) {
    QByteArray out(1, char(command));
    // Table order is the order on the wire. Command 26 gives 1 + 9 * 8 + 2 * 24 = 121 bytes,
    // command 27 gives 1 + 3 * 24 + 16 = 89; a command without table entries yields just its own
    // byte.
    for (int i = 0; i < kSmsTextCount; ++i) {
        const SmsField &f = kSmsFields[i];
        if (f.command != command)
            continue;
        // Cut by bytes; a text as long as the field fills it without a terminator.
        const QByteArray b = platform::ToBytes(texts[size_t(i)]).left(f.length);
        out += b;
        out += QByteArray(f.length - b.size(), '\0');
    }
    return out;
}

} // namespace logger
