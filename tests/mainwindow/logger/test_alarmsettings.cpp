// The SMS alarm record as the page fills it (page state in, exact bytes out),
// the PIN rule, a record read back, and the SMS words and texts.
#include "mainwindow/logger/alarmsettings.h"
#include "support/bytes.h"
#include "support/testenv.h"
#include "support/triggeritems.h"

#include <QtTest>

using namespace logger;
using testbytes::Hex;
using testbytes::ToHex;

namespace {

const QStringList kModems{QStringLiteral("kein Modem"), QStringLiteral("Siemens TC35 GSM Modem"),
                          QStringLiteral("Cinterion MC55i GSM Modem")};

// The record as the device last sent it: line 1 named "Alt", PIN 1234, modem
// type 3, everything else 0. Written byte by byte, not by the accessors.
QByteArray deviceRecord() {
    QByteArray r(168, '\0');
    r.replace(83, 3, "Alt");
    r.replace(77, 4, "1234");
    r[76] = 3;
    return r;
}

// What a page with every line "Aus", empty texts, an unmatched modem text and
// "****" makes of deviceRecord().
QByteArray untouched() {
    QByteArray r = deviceRecord();
    for (int k = 0; k < 4; ++k)
        r[k] = char(0xFF);
    return r;
}

// "offset=hex;offset=hex" applied to `r`.
QByteArray patched(QByteArray r, const QString &patch) {
    for (const QString &part : patch.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int at = part.section(QLatin1Char('='), 0, 0).toInt();
        const QByteArray b = Hex(part.section(QLatin1Char('='), 1).toLatin1().constData());
        r.replace(at, b.size(), b);
    }
    return r;
}

QString hexText(const char *text, int field) {
    QByteArray b(text);
    b = b.leftJustified(field, '\0', true);
    return QString::fromLatin1(ToHex(b));
}

} // namespace

class TestAlarmSettings : public QObject {
    Q_OBJECT
    TestEnv env;
    ChannelNameTables names;
    TriggerChannelMap map;

    AlarmPageState basePage() const {
        AlarmPageState p;
        p.modemItems = kModems;
        p.pinText = QStringLiteral("****");
        return p;
    }
    AlarmNames alarmNames() const { return {&names.ShortNames, QStringLiteral("Stoerung Solar")}; }

private slots:
    void initTestCase() {
        names.LoadTexts();
        map = BuildTriggerChannelMap(InitialChannels());
    }

    // Page state -> bytes. `channel` -1 leaves line 1 at "Aus"; `item` -2
    // takes the item of `channel`, otherwise the item itself.
    void record_data() {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("condition");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shortName"); // replaces the channel's short name when set
        QTest::addColumn<QString>("anlage");
        QTest::addColumn<QString>("modem");
        QTest::addColumn<int>("heartbeat");
        QTest::addColumn<int>("switches"); // 1 test SMS, 2 SIM without PIN, 4 invert
        QTest::addColumn<QString>("patch"); // on untouched()
        const QString none;
        QTest::newRow("untouched") << -1 << -2 << -1 << none << none << none << none << 0 << 0 << "";
        QTest::newRow("analog channel") << 2 << -2 << 2 << "-12" << none << none << none << 0 << 0
                                        << "0=02;4=02;8=ff88;83=" + hexText("TSA", 16);
        QTest::newRow("analog at the limit") << 2 << -2 << 0 << "-3276" << none << none << none << 0 << 0
                                             << "0=02;4=00;8=8008;83=" + hexText("TSA", 16);
        QTest::newRow("value not a number") << 3 << -2 << 1 << "1,5" << none << none << none << 0 << 0
                                            << "0=03;4=01;8=0000;83=" + hexText("TSE", 16);
        QTest::newRow("kind 3 channel 7") << 7 << -2 << -1 << "0" << none << none << none << 0 << 0
                                          << "0=07;4=03;83=" + hexText("Stoerung Solar", 16);
        QTest::newRow("kind 3 Solar II") << 114 << -2 << -1 << "0" << none << none << none << 0 << 0
                                         << "0=72;4=03;83=" + hexText("Status#Stoer", 16);
        QTest::newRow("kind 5") << 34 << -2 << -1 << "0" << none << none << none << 0 << 0
                                << "0=22;4=05;83=" + hexText("Stoer.Kes", 16);
        QTest::newRow("name cut to 15") << 2 << -2 << 0 << "1" << "ABCDEFGHIJKLMNOPQ" << none << none << 0 << 0
                                        << "0=02;8=000a;83=" + hexText("ABCDEFGHIJKLMNO", 16);
        QTest::newRow("no item") << 2 << -1 << 0 << "5" << none << none << none << 0 << 0 << "";
        QTest::newRow("item beyond the list") << 2 << 200 << 0 << "5" << none << none << none << 0 << 0 << "";
        QTest::newRow("name of 18") << -1 << -2 << -1 << none << none << "ABCDEFGHIJKLMNOPQR" << none << 0 << 0
                                    << "36=" + hexText("ABCDEFGHIJKLMNOPQR", 20);
        QTest::newRow("name of 19") << -1 << -2 << -1 << none << none << "ABCDEFGHIJKLMNOPQRS" << none << 0 << 0
                                    << "36=" + hexText("ABCDEFGHIJKLMNOPQRS", 20);
        QTest::newRow("name of 20") << -1 << -2 << -1 << none << none << "ABCDEFGHIJKLMNOPQRST" << none << 0 << 0
                                    << "36=" + hexText("ABCDEFGHIJKLMNOPQRS", 20);
        QTest::newRow("umlaut") << -1 << -2 << -1 << none << none << QStringLiteral("Müller Straße") << none << 0
                                << 0 << "36=4d fc 6c 6c 65 72 20 53 74 72 61 df 65";
        QTest::newRow("no modem") << -1 << -2 << -1 << none << none << none << kModems[0] << 0 << 0 << "76=00";
        QTest::newRow("TC35") << -1 << -2 << -1 << none << none << none << kModems[1] << 0 << 0 << "76=01";
        QTest::newRow("MC55i") << -1 << -2 << -1 << none << none << none << kModems[2] << 0 << 0 << "76=02";
        QTest::newRow("other modem text") << -1 << -2 << -1 << none << none << none << "Modem" << 0 << 0 << "";
        QTest::newRow("heartbeat 99") << -1 << -2 << -1 << none << none << none << none << 99 << 0 << "81=63";
        QTest::newRow("test SMS") << -1 << -2 << -1 << none << none << none << none << 0 << 1 << "82=01";
        QTest::newRow("SIM without PIN") << -1 << -2 << -1 << none << none << none << none << 0 << 2 << "82=02";
        QTest::newRow("all switches") << -1 << -2 << -1 << none << none << none << none << 0 << 7
                                      << "82=03;147=01";
    }
    void record() {
        QFETCH(int, channel);
        QFETCH(int, item);
        QFETCH(int, condition);
        QFETCH(QString, value);
        QFETCH(QString, shortName);
        QFETCH(QString, anlage);
        QFETCH(QString, modem);
        QFETCH(int, heartbeat);
        QFETCH(int, switches);
        QFETCH(QString, patch);
        ChannelNameTables localNames = names;
        if (!shortName.isEmpty())
            localNames.ShortNames[size_t(channel)] = shortName;
        AlarmPageState p = basePage();
        if (channel >= 0)
            p.lines[0] = {item == -2 ? TriggerItemOf(map, channel) : item, condition, value};
        p.anlage = anlage;
        p.modemText = modem;
        p.heartbeat = heartbeat;
        p.testSms = switches & 1;
        p.simWithoutPin = switches & 2;
        p.invert = switches & 4;
        const QByteArray dev = deviceRecord();
        AlarmSettings r = AlarmSettings::FromData(testbytes::Data(dev), int(dev.size()));
        const AlarmEncodeResult result =
            EncodeAlarmSettings(r, p, map, InitialChannels(), {&localNames.ShortNames, QStringLiteral("Stoerung Solar")});
        QCOMPARE(result.kind, AlarmEncodeResult::Ok);
        QCOMPARE(ToHex(r.toBytes()), ToHex(patched(untouched(), patch)));
    }

    // A value beyond what times ten fits 16 bits is refused with its line,
    // and nothing of the page reaches the record.
    void valueRefused_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("above") << "3277";
        QTest::newRow("below") << "-3277";
        QTest::newRow("far above") << "40000";
    }
    void valueRefused() {
        QFETCH(QString, value);
        AlarmPageState p = basePage();
        p.anlage = QStringLiteral("Neu");
        p.lines[2] = {TriggerItemOf(map, 2), 0, value};
        const QByteArray dev = deviceRecord();
        AlarmSettings r = AlarmSettings::FromData(testbytes::Data(dev), int(dev.size()));
        const AlarmEncodeResult result = EncodeAlarmSettings(r, p, map, InitialChannels(), alarmNames());
        QCOMPARE(result.kind, AlarmEncodeResult::ValueRefused);
        QCOMPARE(result.line, 2);
        QCOMPARE(ToHex(r.toBytes()), ToHex(dev));
    }

    void pin_data() {
        QTest::addColumn<QByteArray>("stored"); // bytes 77..80 before
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withoutPin");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QByteArray>("sent");
        const QByteArray zeros(4, '\0');
        QTest::newRow("four digits typed") << QByteArray("1234") << "4711" << false << false << QByteArray("4711");
        QTest::newRow("stars after a read") << QByteArray("1234") << "****" << false << false << QByteArray("1234");
        QTest::newRow("a letter among four") << QByteArray("1234") << "47a1" << false << false << QByteArray("1234");
        QTest::newRow("three digits") << QByteArray("1234") << "471" << false << false << QByteArray("1234");
        QTest::newRow("five digits") << QByteArray("1234") << "47110" << false << false << QByteArray("1234");
        QTest::newRow("digits of another script")
            << QByteArray("1234") << QString::fromUtf8("\u0661\u0662\u0663\u0664") << false << false
            << QByteArray("1234");
        QTest::newRow("no setting, nothing typed") << zeros << "" << false << true << zeros;
        QTest::newRow("no setting, stars") << zeros << "****" << false << true << zeros;
        QTest::newRow("no setting, three digits") << zeros << "123" << false << true << zeros;
        QTest::newRow("no setting, four typed") << zeros << "0815" << false << false << QByteArray("0815");
        QTest::newRow("no setting, SIM without PIN") << zeros << "" << true << false << zeros;
        QTest::newRow("setting, SIM without PIN") << QByteArray("1234") << "" << true << false << QByteArray("1234");
    }
    void pin() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, typed);
        QFETCH(bool, withoutPin);
        QFETCH(bool, refused);
        QFETCH(QByteArray, sent);
        QByteArray dev(168, '\0');
        dev.replace(77, 4, stored);
        AlarmSettings r = AlarmSettings::FromData(testbytes::Data(dev), int(dev.size()));
        AlarmPageState p = basePage();
        p.pinText = typed;
        p.simWithoutPin = withoutPin;
        const AlarmEncodeResult result = EncodeAlarmSettings(r, p, map, InitialChannels(), alarmNames());
        QCOMPARE(result.kind, refused ? AlarmEncodeResult::PinRefused : AlarmEncodeResult::Ok);
        QCOMPARE(r.toBytes().mid(77, 4), sent);
        if (refused)
            QCOMPARE(ToHex(r.toBytes()), ToHex(dev));
    }

    // A record read back: each text within its own bytes, a modem type the
    // combo lacks shows no item.
    void readBack() {
        QByteArray dev(168, '\0');
        dev.replace(16, 20, QByteArray(20, '1'));                // no terminator: would run into the name
        dev.replace(36, 20, QByteArray("Anlage M\xfc" "de").leftJustified(20, '\0'));
        dev.replace(56, 20, QByteArray(20, '5'));
        dev.replace(83 + 16, 16, QByteArray("TSA  ").leftJustified(16, '\0')); // NUL-padded: blanks are text
        dev.replace(148, 20, QByteArray(20, '9'));               // the record's end
        dev[76] = 3;
        dev[81] = 7;
        dev[82] = 3;
        dev[147] = 1;
        dev.replace(83, 16, QByteArray(16, 'N'));
        const AlarmSettings r = AlarmSettings::FromData(testbytes::Data(dev), int(dev.size()));
        const AlarmView v = DecodeAlarmSettings(r, int(kModems.size()));
        QCOMPARE(v.telSms, QString(20, QLatin1Char('1')));
        QCOMPARE(v.anlage, QStringLiteral("Anlage Müde"));
        QCOMPARE(v.telEigen, QString(20, QLatin1Char('5')));
        QCOMPARE(v.telSms2, QString(20, QLatin1Char('9')));
        QCOMPARE(r.channelName(0), QString(16, QLatin1Char('N')));
        QCOMPARE(r.channelName(1), QStringLiteral("TSA  "));
        QCOMPARE(v.modemItem, -1);
        QCOMPARE(v.heartbeat, 7);
        QVERIFY(v.testSms && v.simWithoutPin && v.invert);
        for (int type = 0; type < 3; ++type) {
            dev[76] = char(type);
            QCOMPARE(DecodeAlarmSettings(AlarmSettings::FromData(testbytes::Data(dev), 168), 3).modemItem, type);
        }
        // Sending what was shown keeps the unlisted modem type and sends the
        // texts with their terminators.
        AlarmSettings sent = r;
        AlarmPageState p = basePage();
        p.telSms = v.telSms;
        p.modemText = QString();
        p.simWithoutPin = true;
        QCOMPARE(EncodeAlarmSettings(sent, p, map, InitialChannels(), alarmNames()).kind, AlarmEncodeResult::Ok);
        QCOMPARE(uint8_t(sent.toBytes()[76]), uint8_t(3));
        QCOMPARE(sent.toBytes().mid(16, 20), QByteArray(19, '1') + QByteArray(1, '\0'));
    }

    void sms_data() {
        QTest::addColumn<int>("index"); // which text is changed (-1 none)
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<QByteArray>("texts");
        auto field = [](const char *t, int n) { return QByteArray(t).leftJustified(n, '\0', true); };
        const QByteArray words = QByteArray(1, 26) + field("Auto 1", 8) + field("Auto 2", 8) + field("Auto 3", 8) +
                                 field("Heizen", 8) + field("Komfort", 8) + field("Absenk", 8) +
                                 field("Sommer", 8) + field("Aus", 8) + field("Sonder", 8) +
                                 field("Routinemeldung", 24) + field("Systemstart", 24);
        const QByteArray texts = QByteArray(1, 27) + field("Externer Alarm", 24) + field("Kein Heizungsregler", 24) +
                                 field("BAStk ATRTWW", 16) + field("Keine Daten empfangen", 24);
        auto wordsWith = [&](int at, const QByteArray &b) {
            QByteArray w = words;
            w.replace(at, b.size(), b);
            return w;
        };
        auto textsWith = [&](int at, const QByteArray &b) {
            QByteArray w = texts;
            w.replace(at, b.size(), b);
            return w;
        };
        QTest::newRow("defaults") << -1 << QString() << words << texts;
        QTest::newRow("as long as its field") << 4 << "Comfort+" << wordsWith(33, "Comfort+") << texts;
        QTest::newRow("longer than its field") << 4 << "Komfortabel" << wordsWith(33, "Komforta") << texts;
        QTest::newRow("outside Windows-1252") << 7 << QString::fromUtf8("\u03a9ff") << wordsWith(57, "?ff")
                                              << texts;
        QTest::newRow("euro sign") << 8 << QString::fromUtf8("\u20ac") << wordsWith(65, QByteArray("\x80\0\0\0\0\0\0\0", 8))
                                   << texts;
        QTest::newRow("long field exactly")
            << 10 << QString(24, QLatin1Char('s')) << wordsWith(97, QByteArray(24, 's')) << texts;
        QTest::newRow("text field cut")
            << 13 << "Betriebsart Abkuerzung" << words << textsWith(49, "Betriebsart Abku");
        QTest::newRow("umlaut") << 14 << QString::fromUtf8("Keine Daten für") << words
                                << textsWith(65, QByteArray("Keine Daten f\xfcr").leftJustified(24, '\0'));
    }
    void sms() {
        QFETCH(int, index);
        QFETCH(QString, text);
        SmsTexts t = {QStringLiteral("Auto 1"),
                      QStringLiteral("Auto 2"),
                      QStringLiteral("Auto 3"),
                      QStringLiteral("Heizen"),
                      QStringLiteral("Komfort"),
                      QStringLiteral("Absenk"),
                      QStringLiteral("Sommer"),
                      QStringLiteral("Aus"),
                      QStringLiteral("Sonder"),
                      QStringLiteral("Routinemeldung"),
                      QStringLiteral("Systemstart"),
                      QStringLiteral("Externer Alarm"),
                      QStringLiteral("Kein Heizungsregler"),
                      QStringLiteral("BAStk ATRTWW"),
                      QStringLiteral("Keine Daten empfangen")};
        if (index >= 0)
            t[size_t(index)] = text;
        const QByteArray w = BuildSmsWords(t), x = BuildSmsTexts(t);
        QCOMPARE(w.size(), 121);
        QCOMPARE(x.size(), 89);
        QFETCH(QByteArray, words);
        QFETCH(QByteArray, texts);
        QCOMPARE(ToHex(w), ToHex(words));
        QCOMPARE(ToHex(x), ToHex(texts));
    }
};

QTEST_GUILESS_MAIN(TestAlarmSettings)
#include "test_alarmsettings.moc"
