// The logger's channel table: masks, record size and capacity of a selection,
// the presets, the user level's offer, the logging record and the answers
// that count for a command.
#include "mainwindow/logger/logchannels.h"
#include "mainwindow/logger/loggercommand.h"
#include "mainwindow/logger/logtriggers.h"
#include "mainwindow/logger/logsettings.h"
#include "support/barechannels.h"
#include "support/testenv.h"

#include <QtTest>

using namespace logger;

Q_DECLARE_METATYPE(QList<int>)

namespace {
// The first n offered channels that take one word, in ascending order; fewer if the table has no
// more. Starts at 2, since date and time are in the record anyway, so n channels make n + 2 words.
QList<int> oneWordChannels(int n) {
    QList<int> out;
    const ChannelTable &t = InitialChannels();
    for (int c = 2; c < kChannelCount && out.size() < n; ++c)
        if (t[c].selection == kOffered && !IsTwoWordFormat(t[c].format))
            out << c;
    return out;
}
} // namespace

// Tests that change a channel table do so on their own copy, so they need no order among
// themselves. The selection values recur as plain numbers: 1 is selected, 0 offered, 255 (-1 in a
// signed byte) not offered. A record holds up to 64 words and is rounded up to a power of two; the
// capacity is 524288 divided by its size.
class TestLogChannels : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void masks_data() {
        // Must be ascending: the dropped channels are checked by their position in this list.
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<bool>("withDateTime");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("kept"); // selected channels still selected afterwards
        QTest::newRow("date and time only") << QList<int>{} << true << 2 << 262144 << 0;
        QTest::newRow("date and time missing") << QList<int>{} << false << 2 << 262144 << 0;
        QTest::newRow("missing with one channel") << QList<int>{2} << false << 4 << 131072 << 1;
        QTest::newRow("three words") << QList<int>{2} << true << 4 << 131072 << 1;
        // Two words for date and time plus two for channel 41 fill a record of 4 exactly.
        QTest::newRow("two-word channel") << QList<int>{41} << true << 4 << 131072 << 1;
        QTest::newRow("five words") << QList<int>{2, 3, 4} << true << 8 << 65536 << 3;
        // 61 channels plus date and time make 63 words, rounded up to 64; the last nine are
        // dropped.
        QTest::newRow("70 channels") << oneWordChannels(70) << true << 64 << 8192 << 61;
        QTest::newRow("61 channels") << oneWordChannels(61) << true << 64 << 8192 << 61;
        // 30 + 2 = 32 words fit a record of 32, while the next row's 33 words need 64 and halve
        // the capacity.
        QTest::newRow("30 channels") << oneWordChannels(30) << true << 32 << 16384 << 30;
        QTest::newRow("31 channels") << oneWordChannels(31) << true << 64 << 8192 << 31;
        // 60 one-word channels make 62 words: the two-word channel is kept
        // whole (64 words), the next one dropped.
        QList<int> limit = oneWordChannels(60);
        limit << 87 << 91;
        QTest::newRow("two-word at the limit") << limit << true << 64 << 8192 << 61;
    }
    void masks() {
        QFETCH(QList<int>, selected);
        QFETCH(bool, withDateTime);
        ChannelTable t = BareChannels();
        if (!withDateTime)
            t[0].selection = t[1].selection = kOffered;
        for (int c : selected)
            t[c].selection = kSelected;
        // Also writes to t: it selects date and time and puts channels that do not fit back to
        // offered.
        const ChannelMasks m = ComputeChannelMask(t);
        QTEST(int(m.recordSize), "size");
        QTEST(int(m.capacity), "capacity");
        QVERIFY(m.masks[0] & 3u);
        QCOMPARE(int(t[0].selection), 1);
        QCOMPARE(int(t[1].selection), 1);
        int kept = 0;
        for (int c : selected) {
            const bool on = t[c].selection == kSelected;
            kept += on;
            // Channel c is bit c % 32 of word c / 32: channel 41 is bit 9 of masks[1].
            QCOMPARE(bool(m.masks[c / 32] >> (c % 32) & 1u), on);
        }
        QTEST(kept, "kept");
        // Dropped ones are offered again, and always the last in channel order.
        for (int i = 0; i < selected.size(); ++i)
            QCOMPARE(int(t[selected[i]].selection), i < kept ? 1 : 0);
    }

    void twoWordChannelSetsTheNextBit() {
        ChannelTable t = BareChannels();
        t[87].selection = kSelected;
        const ChannelMasks m = ComputeChannelMask(t);
        QCOMPARE(m.masks[2], (1u << (87 - 64)) | (1u << (88 - 64)));
        // 88 is the second word of 87, not a channel to select, so its selection stays 255
        // although its bit is set.
        QCOMPARE(int(t[88].selection), 255);
    }

    void recordSize_data() {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("size");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 4;
        QTest::newRow("33") << 33 << 64;
        QTest::newRow("64") << 64 << 64;
    }
    // The size is the smallest power of two that holds the words: 0 gives 1, 3 gives 4, 33 gives
    // 64.
    void recordSize() {
        QFETCH(int, words);
        QTEST(int(RecordSizeFor(words)), "size");
    }

    void presets_data() {
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("factory");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("pre");
        QTest::newRow("Solar") << int(Preset::Solar) << false << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 41, 43, 60, 61} << 3;
        QList<int> comfort;
        for (int c = 10; c <= 39; ++c)
            if (c != 30 && c != 32)
                comfort << c;
        comfort << 99 << 100 << 101 << 102;
        QTest::newRow("Comfort") << int(Preset::Comfort) << false << comfort << 3;
        QTest::newRow("Compact") << int(Preset::Compact) << false << QList<int>{10, 11, 12, 13, 14, 23, 25, 27, 34, 36} << 3;
        QTest::newRow("Frescado installer") << int(Preset::Fresh) << false << QList<int>{45, 46, 47, 48, 49, 50, 53, 107} << 1;
        // The factory level adds 51, 52, 54, 56, 57, 58 and 59 to the installer's channels; 55
        // stays out at both.
        QTest::newRow("Frescado factory")
            << int(Preset::Fresh) << true << QList<int>{45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 56, 57, 58, 59, 107} << 1;
    }
    void presets() {
        QFETCH(int, preset);
        QFETCH(bool, factory);
        QFETCH(QList<int>, selected);
        ChannelTable t = InitialChannels();
        t[62].selection = kSelected; // cleared by every preset
        const PresetRates r = ApplyPreset(t, Preset(preset), factory);
        QTEST(r.pre, "pre");
        QCOMPARE(r.post, 0);
        // Goes through every channel past date and time, not just the listed ones, so a leftover
        // such as 62 fails too. The message gives the channel number.
        for (int c = 2; c < kChannelCount; ++c)
            QVERIFY2((t[c].selection == kSelected) == selected.contains(c), qPrintable(QString::number(c)));
        // A preset must not make a withdrawn channel available: 30 lies in the middle of the
        // Comfort range, 55 in that of the Frescado factory one.
        QCOMPARE(int(t[30].selection), 255);
        QCOMPARE(int(t[55].selection), 255);
    }

    void offer() {
        ChannelTable t = InitialChannels();
        OfferChannel(t, 51);
        QCOMPARE(int(t[51].selection), 0);
        // Offering must not deselect: 52 is already selected and keeps 1.
        t[52].selection = kSelected;
        OfferChannel(t, 52);
        QCOMPARE(int(t[52].selection), 1);
        OfferChannel(t, 200); // outside the table: nothing
    }

    void names() {
        QCOMPARE(ChannelNameOf(0).longName, QStringLiteral("Datum"));
        QCOMPARE(ChannelNameOf(1).shortName, QStringLiteral("Uhr"));
        QCOMPARE(ChannelNameOf(8).shortName, QStringLiteral("Stat. Frost#Ctr  "));
        QCOMPARE(ChannelNameOf(86).shortName, QString::fromUtf8("POfen#Schnecke#Zündung#Gebläse"));
        QCOMPARE(ChannelNameOf(114).longName, QString::fromUtf8("Solar II Status/Störung"));
        // Numbers without a channel give empty texts. 88 is one of them, the second word of 87.
        for (int c : {30, 32, 40, 42, 44, 79, 88, 90, 115, 127}) {
            QVERIFY(ChannelNameOf(c).longName.isEmpty());
            QVERIFY(ChannelNameOf(c).shortName.isEmpty());
        }
        int named = 0;
        for (int c = 0; c < kChannelCount; ++c)
            named += !ChannelNameOf(c).longName.isEmpty() && !ChannelNameOf(c).shortName.isEmpty();
        // Counts channels with both names, so a name lost or added anywhere in the table shows up
        // here.
        QCOMPARE(named, 107);
    }

    // Pins the byte layout of the record. Masks and trigger values are stored high byte first:
    // mask 0 in bytes 3 to 6, mask 3 in 31 to 34.
    void settingsBigEndian() {
        LogSettings s;
        s.setMask(0, 0x01020303);
        s.setMask(3, 0xA0B0C0D0);
        // For trigger 2 the channel goes to byte 13, the condition to byte 17 and the value to 23
        // and 24; -1000 is 0xFC18.
        s.setTrigger(2, 10, 1, -1000);
        const auto &b = s.bytes();
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(b.data()) + 3, 4), QByteArray("\x01\x02\x03\x03", 4));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(b.data()) + 31, 4), QByteArray("\xA0\xB0\xC0\xD0", 4));
        QCOMPARE(int(b[13]), 10);
        QCOMPARE(int(b[17]), 1);
        QCOMPARE(int(b[23]), 0xFC);
        QCOMPARE(int(b[24]), 0x18);
        QCOMPARE(int(s.triggerValue(2)), -1000);
        QVERIFY(s.recorded(1) && s.recorded(127) && !s.recorded(2));
    }

    void shortRecordClearsUpperMasks() {
        uint8_t data[35];
        std::fill(std::begin(data), std::end(data), 0xFF);
        // The buffer holds 35 bytes of 0xFF but 27 are announced: masks 2 and 3 lie past that
        // length and must read as 0, not as whatever follows.
        const LogSettings s = LogSettings::FromData(data, 27);
        QCOMPARE(s.mask(1), 0xFFFFFFFFu);
        QCOMPARE(s.mask(2), 0u);
        QCOMPARE(s.mask(3), 0u);
        QCOMPARE(LogSettings::FromData(data, 35).mask(3), 0xFFFFFFFFu);
    }

    void triggerMap() {
        const TriggerChannelMap map = BuildTriggerChannelMap(InitialChannels());
        // Item 0 stands for no trigger and not for channel 0; channels begin at item 1.
        QCOMPARE(int(map[0]), 0);
        QCOMPARE(int(map[1]), 2);
        QVERIFY(std::find(map.begin(), map.end(), 7) != map.end());   // kind 3
        QVERIFY(std::find(map.begin(), map.end(), 54) == map.end());  // not offered
        QVERIFY(std::find(map.begin(), map.end(), 6) == map.end());   // cannot trigger
        ChannelTable t = InitialChannels();
        OfferChannel(t, 54);
        // One more offered channel shifts the item numbers behind it, so a number is good only for
        // the map it was made with.
        QCOMPARE(BuildTriggerChannelMap(t).size(), map.size() + 1);
    }

    void encodeTrigger_data() {
        QTest::addColumn<int>("channel"); // -1: item 0; -2: no item; -3: beyond the list
        QTest::addColumn<int>("condition");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QByteArray>("bytes"); // channel, condition, value high, low
        // Item 0, no item and an item past the end all mean off: channel 0xff and the rest zero,
        // whatever condition and value are given. The length is passed since the literals contain
        // zero bytes.
        QTest::newRow("off") << -1 << 2 << "55" << true << QByteArray("\xff\x00\x00\x00", 4);
        QTest::newRow("no item") << -2 << 0 << "5" << true << QByteArray("\xff\x00\x00\x00", 4);
        QTest::newRow("beyond the list") << -3 << 0 << "5" << true << QByteArray("\xff\x00\x00\x00", 4);
        // Values are stored in tenths: 5 becomes 50, 0x0032, and -20 below becomes -200, 0xff38.
        QTest::newRow("analog <") << 10 << 0 << "5" << true << QByteArray("\x0a\x00\x00\x32", 4);
        QTest::newRow("analog =") << 10 << 1 << "0" << true << QByteArray("\x0a\x01\x00\x00", 4);
        QTest::newRow("analog >") << 10 << 2 << "-20" << true << QByteArray("\x0a\x02\xff\x38", 4);
        QTest::newRow("no condition") << 10 << -1 << "1" << true << QByteArray("\x0a\xff\x00\x0a", 4);
        QTest::newRow("free text condition 3") << 10 << 3 << "1" << true << QByteArray("\x0a\x03\x00\x0a", 4);
        // A comma is not read as a decimal point; the text counts as 0 and is still accepted.
        QTest::newRow("not a number") << 10 << 0 << "2,5" << true << QByteArray("\x0a\x00\x00\x00", 4);
        QTest::newRow("3276") << 10 << 0 << "3276" << true << QByteArray("\x0a\x00\x7f\xf8", 4);
        QTest::newRow("-3276") << 10 << 0 << "-3276" << true << QByteArray("\x0a\x00\x80\x08", 4);
        // 3277 is 32770 in tenths, beyond the 32767 of a signed 16-bit value, while 3276 gives
        // 32760 and fits.
        QTest::newRow("3277 refused") << 10 << 0 << "3277" << false << QByteArray();
        QTest::newRow("-3277 refused") << 10 << 0 << "-3277" << false << QByteArray();
        // For kinds 3 and 5 the condition byte is the kind itself and the given condition, 0 or
        // -1, is ignored.
        QTest::newRow("kind 3") << 7 << 0 << "0" << true << QByteArray("\x07\x03\x00\x00", 4);
        QTest::newRow("kind 5") << 34 << -1 << "0" << true << QByteArray("\x22\x05\x00\x00", 4);
    }
    void encodeTrigger() {
        QFETCH(int, channel);
        QFETCH(int, condition);
        QFETCH(QString, value);
        const ChannelTable &t = InitialChannels();
        const TriggerChannelMap map = BuildTriggerChannelMap(t);
        int item = channel == -1 ? 0 : channel == -2 ? -1 : channel == -3 ? int(map.size()) : 0;
        // A channel missing from the map gives map.size(), an item past the end, and would then
        // show up as off.
        if (channel >= 0)
            item = int(std::find(map.begin(), map.end(), uint8_t(channel)) - map.begin());
        const auto b = EncodeTrigger(map, t, item, condition, value);
        QTEST(b.has_value(), "accepted");
        if (b) {
            const char raw[4] = {char(b->channel), char(b->condition), char(uint16_t(b->value) >> 8), char(b->value)};
            const QByteArray got(raw, 4);
            QTEST(got, "bytes");
        }
    }

    void decodeTrigger_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("conditionItem");
        QTest::addColumn<bool>("free");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 255 << 0 << 0 << false << -1 << false << "";
        // 255 tenths are 25.5 and show as 25; -255 shows as -25, so the fraction is cut off
        // towards zero.
        QTest::newRow(">") << 10 << 2 << 255 << true << 2 << false << "25";
        QTest::newRow("<") << 10 << 0 << -255 << true << 0 << false << "-25";
        // Conditions 3 and 5 have no item in the condition list, hence -1 and the free flag.
        QTest::newRow("kind 3") << 7 << 3 << 0 << true << -1 << true << "0";
        QTest::newRow("kind 5") << 34 << 5 << 0 << true << -1 << true << "0";
        // 54 is not offered, so item 0 is shown, yet condition and value are still decoded.
        QTest::newRow("not listed") << 54 << 1 << 10 << false << 1 << false << "1";
    }
    void decodeTrigger() {
        QFETCH(int, channel);
        QFETCH(int, condition);
        QFETCH(int, value);
        const TriggerChannelMap map = BuildTriggerChannelMap(InitialChannels());
        const TriggerView v = DecodeTrigger(map, uint8_t(channel), uint8_t(condition), int16_t(value));
        QFETCH(bool, listed);
        QCOMPARE(v.item != 0, listed);
        if (listed)
            QCOMPARE(int(map[size_t(v.item)]), channel);
        QTEST(v.conditionItem, "conditionItem");
        QTEST(v.freeCondition, "free");
        QTEST(v.valueText, "text");
    }

    void answers_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("telegram");
        QTest::addColumn<bool>("accepted");
        // Builds a telegram: the byte 10, the payload length, then the payload, whose first byte
        // echoes the command.
        auto tel = [](QByteArray payload) { return QByteArray(1, 10) + char(payload.size()) + payload; };
        QTest::newRow("state") << 3 << tel(QByteArray("\x03\x01", 2)) << true;
        QTest::newRow("state without data") << 3 << tel(QByteArray("\x03", 1)) << false;
        QTest::newRow("state, wrong echo") << 3 << tel(QByteArray("\x09\x01", 2)) << false;
        QTest::newRow("state, other code") << 3 << (QByteArray(1, char(250)) + "\x02\x03\x01") << false;
        // The sizes include the echo byte: 10 bytes are the echo and 9 of data, and one less is
        // refused.
        QTest::newRow("counters") << 6 << tel(QByteArray(10, '\0').replace(0, 1, "\x06")) << true;
        QTest::newRow("counters short") << 6 << tel(QByteArray(9, '\0').replace(0, 1, "\x06")) << false;
        // Records of 35 and 27 bytes both count, the two lengths that FromData is given above; 26
        // is too short.
        QTest::newRow("record 35") << 2 << tel(QByteArray(36, '\0').replace(0, 1, "\x02")) << true;
        QTest::newRow("record 27") << 2 << tel(QByteArray(28, '\0').replace(0, 1, "\x02")) << true;
        QTest::newRow("record 26") << 2 << tel(QByteArray(27, '\0').replace(0, 1, "\x02")) << false;
        QTest::newRow("block") << 17 << tel(QByteArray(129, '\0').replace(0, 1, "\x11")) << true;
        QTest::newRow("block short") << 17 << tel(QByteArray(128, '\0').replace(0, 1, "\x11")) << false;
        QTest::newRow("alarm record") << 11 << tel(QByteArray(169, '\0').replace(0, 1, "\x0b")) << true;
        QTest::newRow("alarm short") << 11 << tel(QByteArray(168, '\0').replace(0, 1, "\x0b")) << false;
        QTest::newRow("start ack") << 4 << tel(QByteArray("\x04", 1)) << true;
        // The echo 5 belongs to another command, so a late answer is not taken as the start's own.
        QTest::newRow("start, late ack of stop") << 4 << tel(QByteArray("\x05", 1)) << false;
        // The length byte promises 5 bytes and one follows.
        QTest::newRow("truncated") << 3 << QByteArray("\x0a\x05\x03", 3) << false;
    }
    void answers() {
        QFETCH(int, command);
        QFETCH(QByteArray, telegram);
        const auto c = FindLoggerCommand(uint8_t(command));
        // Has to hold before c is dereferenced below; an unknown command number ends the row here.
        QVERIFY(c);
        QTEST(IsAnswerTo(*c, reinterpret_cast<const uint8_t *>(telegram.constData()), int(telegram.size())), "accepted");
    }
};

QTEST_GUILESS_MAIN(TestLogChannels)
#include "test_logchannels.moc"
