// The text protocol of the network devices without any socket: command
// bytes, the discovery answer's parser, the list's repeats and order, and
// the address and number checks.
#include "link/lan/lanprotocol.h"
#include "support/testenv.h"

#include <QtTest>

using lan::_Reglerdaten;

namespace {

// Both texts end in a NUL, as in a datagram. The NUL is appended as a char: a "\0" string literal
// would count as empty and add nothing, so the two texts would run together.
QByteArray Answer(const QByteArray &first, const QByteArray &second) { return first + '\0' + second + '\0'; }

// "kind dhcp ip mask gateway name" and "t1 version flag t4 t5 mac".
const QByteArray kFirst = "VLT 1 192.168.0.20 255.255.255.0 192.168.0.1 Heizung Keller";
// The version field gives "2.3.5": its first four characters are passed over, then come hex pairs,
// low byte first. CB and 00 make 0x00CB = 203, split by 100 into 2 and 3; 05 is the patch. The
// trailing x checks that the MAC ends at the blank.
const QByteArray kSecond = "7 V1.0CB0005 1 0 0 00:1E:C0:11:22:33 x";

} // namespace

// Qt Test runs the private slots as tests. A slot named like another plus _data fills that one's
// table first, and the test then runs once per row. Values in a row must follow the order and
// types of the addColumn calls.
class TestLanProtocol : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void commands() {
        QCOMPARE(lan::LanCommand::Discovery(), QByteArray("0 1 A"));
        // A query is the target, the number 6 and the inner command, joined by single blanks. A
        // blank within the parameter name goes out as it is, without quoting.
        QCOMPARE(lan::LanCommand::Query(QStringLiteral("00:1E"), lan::LanCommand::Read(QStringLiteral("UDP Port"))),
                 QByteArray("00:1E 6 R UDP Port"));
        // The value leaves as one byte per character: ü becomes FC, not the two bytes of UTF-8.
        QCOMPARE(lan::LanCommand::Query(QStringLiteral("M"), lan::LanCommand::Write(QStringLiteral("WLAN SSID"),
                                                                                      QString::fromUtf8("Büro"))),
                 QByteArray("M 6 W WLAN SSID B\xFCro"));
        // Unlike Query, this command separates its fields with two blanks. The bool goes out as 1
        // or 0.
        QCOMPARE(lan::LanCommand::IpCommand(QStringLiteral("M"), true, QStringLiteral("10.0.0.5"),
                                            QStringLiteral("255.0.0.0"), QStringLiteral("10.0.0.1")),
                 QByteArray("M  5  1  10.0.0.5  255.0.0.0  10.0.0.1"));
        // With false the three addresses are still sent, so the number of fields does not depend
        // on the flag.
        QCOMPARE(lan::LanCommand::IpCommand(QStringLiteral("M"), false, QStringLiteral("1.2.3.4"),
                                            QStringLiteral("5.6.7.8"), QStringLiteral("9.9.9.9")),
                 QByteArray("M  5  0  1.2.3.4  5.6.7.8  9.9.9.9"));
    }

    // Rows that expect no device still need a value for every column, though discovery() returns
    // before it compares them. There they are just fillers.
    void discovery_data() {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("device");
        QTest::addColumn<QString>("kind"); // VLT, KV2 or KP2 by the two flags
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QString>("ipToken");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("mac");

        const QString ip = QStringLiteral("192.168.0.20");
        const QString mask = QStringLiteral("255.255.255.0");
        const QString gw = QStringLiteral("192.168.0.1");
        const QString mac = QStringLiteral("00:1E:C0:11:22:33");
        QTest::newRow("interface, name with blanks") << Answer(kFirst, kSecond) << true << "VLT" << true << ip << mask
                                                      << gw << "Heizung Keller" << "2.3.5" << true << mac;
        // Runs of blanks count as one separator, so an empty field can't be expressed in this
        // format. The 0 as third token of the second text turns the flag off.
        QTest::newRow("Comfort II, blanks run together")
            << Answer("KV2  0   10.0.0.9 255.0.0.0  10.0.0.1   Haus", "1  V1.0CB0005  0 0 0  AA")
            << true << "KV2" << false << "10.0.0.9" << "255.0.0.0" << "10.0.0.1" << "Haus" << "2.3.5" << false << "AA";
        QTest::newRow("Compact II") << Answer("KP2 1 1.1.1.1 2.2.2.2 3.3.3.3 C", "1 V1.0CB0005 1 0 0 BB") << true
                                    << "KP2" << true << "1.1.1.1" << "2.2.2.2" << "3.3.3.3" << "C" << "2.3.5" << true
                                    << "BB";
        QTest::newRow("unknown kind") << Answer("XYZ 1 1.1.1.1 2.2.2.2 3.3.3.3 C", kSecond) << false << "" << false
                                      << "" << "" << "" << "" << "" << false << "";
        // The explicit length is needed because the bytes start with NULs; without it the array
        // would be empty. The leading NUL makes the first text empty, so there is no kind to
        // recognise.
        QTest::newRow("a telegram is no answer") << QByteArray("\x00\x00\x00\x01\x0A\x01\x16\xDF", 8) << false << ""
                                                 << false << "" << "" << "" << "" << "" << false << "";
        // A version that can't be given has its own display text, here and in the next row. The
        // flag and the MAC behind it are still read.
        QTest::newRow("version not available") << Answer(kFirst, "7 0 1 0 0 CC") << true << "VLT" << true << ip << mask
                                               << gw << "Heizung Keller" << "n.A." << true << "CC";
        QTest::newRow("version unknown") << Answer(kFirst, "7 -x 1 0 0 CC") << true << "VLT" << true << ip << mask
                                         << gw << "Heizung Keller" << "--.--.--" << true << "CC";
        // H = 0x12, L = 0x34: 0x1234 = 4660 -> 46.60, patch 0xFF.
        QTest::newRow("version, lower-case hex") << Answer(kFirst, "7 abcd3412ff 1 0 0 CC") << true << "VLT" << true
                                                 << ip << mask << gw << "Heizung Keller" << "46.60.255" << true << "CC";
        // A short field: what it lacks reads as 0, never the flag token behind it.
        QTest::newRow("version field short") << Answer(kFirst, "7 V1.0C 1 0 0 CC") << true << "VLT" << true << ip
                                             << mask << gw << "Heizung Keller" << "0.12.0" << true << "CC";
        // Without its NUL the first text runs to the end; there is no second text.
        QTest::newRow("no second text") << kFirst << true << "VLT" << true << ip << mask << gw << "Heizung Keller"
                                        << "" << false << "";
        // Tokens that did arrive are kept: version and flag are set, and just the MAC stays empty.
        QTest::newRow("second text cut short") << Answer(kFirst, "7 V1.0CB0005 1") << true << "VLT" << true << ip
                                               << mask << gw << "Heizung Keller" << "2.3.5" << true << "";
        // A known kind alone is enough for a device. Users of the result must therefore expect
        // empty address, name, version and MAC fields.
        QTest::newRow("first text only a kind") << QByteArray("KV2") << true << "KV2" << false << "" << "" << ""
                                                << "" << "" << false << "";
        // Six bytes, with the length given so that the NUL and what follows it stay in. The first
        // text ends at that NUL and is just "VL", which is no known kind.
        QTest::newRow("NUL in the kind") << QByteArray("VL\0T 1", 6) << false << "" << false << "" << "" << "" << ""
                                         << "" << false << "";
    }
    void discovery() {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, device);
        const std::optional<_Reglerdaten> node = lan::ParseDiscoveryAnswer(datagram, QStringLiteral("10.1.2.3"));
        // Compared before any access, since reading an empty optional is undefined. A failed
        // QCOMPARE leaves the function, so the lines below run only with the expected outcome.
        QCOMPARE(node.has_value(), device);
        if (!device)
            return;
        QFETCH(QString, kind);
        // KP2 has no flag checked here: it is what remains when isVLT and isKV2 are both false.
        QCOMPARE(node->isVLT ? "VLT" : node->isKV2 ? "KV2" : "KP2", kind);
        // IP is the sender address handed to the parser, even where the text names another one
        // such as 192.168.0.20. That one is kept apart in IpToken.
        QCOMPARE(node->IP, QStringLiteral("10.1.2.3"));
        QTEST(node->DHCP, "dhcp");
        QTEST(node->IpToken, "ipToken");
        QTEST(node->Mask, "mask");
        QTEST(node->Gateway, "gateway");
        QTEST(node->Name, "name");
        QTEST(node->Version, "version");
        QTEST(node->flag, "flag");
        QTEST(node->MAC, "mac");
    }

    void nameIsWindows1252() {
        // FC and DF are single-byte ü and ß and would not decode as UTF-8. The tokens a, b and c
        // show that the parser takes address fields unchecked.
        const auto node = lan::ParseDiscoveryAnswer(Answer("VLT 1 a b c Gr\xFC\xDF", kSecond), QStringLiteral("1.1.1.1"));
        QVERIFY(node);
        QCOMPARE(node->Name, QString::fromUtf8("Grüß"));
    }

    // Reading stops after two digits or at the first other character, and what was read so far
    // counts: "7x" gives 7, not 0x70. With no digit at all the result is 0, so it can't be told
    // from a real "00".
    void hexByte_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("two digits") << QByteArray("CB") << 0xCB;
        QTest::newRow("lower case") << QByteArray("0f") << 0x0F;
        QTest::newRow("one digit, then other") << QByteArray("7x") << 7;
        QTest::newRow("no digit") << QByteArray("g1") << 0;
        QTest::newRow("only two read") << QByteArray("123") << 0x12;
        QTest::newRow("one byte left") << QByteArray("A") << 0xA;
        QTest::newRow("nothing left") << QByteArray() << 0;
    }
    void hexByte() {
        QFETCH(QByteArray, text);
        // The second pointer is the end of the data, one past the last byte, and limits the
        // reading. The cast matches the int column, as QTEST needs the same type on both sides.
        QTEST(int(lan::HexByte(text.constData(), text.constData() + text.size())), "value");
    }

    // The offset is where the next token starts. A token ends at a blank, after which blanks and
    // tabs are both skipped: in "ab\tcd ef" the tab belongs to the first token, so the next one
    // starts at 6. Without a further token the result is the end of the text.
    void nextToken_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("offset");
        QTest::newRow("one blank") << QByteArray("ab cd") << 3;
        QTest::newRow("blanks and tabs skipped") << QByteArray("ab  \t cd") << 6;
        QTest::newRow("a tab alone does not end a token") << QByteArray("ab\tcd ef") << 6;
        QTest::newRow("no further token") << QByteArray("abc") << 3;
        QTest::newRow("trailing blanks") << QByteArray("ab   ") << 5;
        QTest::newRow("at a blank") << QByteArray(" x") << 1;
    }
    void nextToken() {
        QFETCH(QByteArray, text);
        const char *p = text.constData();
        QTEST(int(lan::NextToken(p, p + text.size()) - p), "offset");
    }

    // True means invalid. The zeroAllowed switch lifts just the ban on a first part of 0; letters
    // and an empty text stay invalid with it.
    void isInvalidIp_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("zeroAllowed");
        QTest::addColumn<bool>("invalid");
        QTest::newRow("plain") << "192.168.0.1" << false << false;
        QTest::newRow("blanks around") << "  10.0.0.1 " << false << false;
        QTest::newRow("first part 0") << "0.1.2.3" << false << true;
        QTest::newRow("first part 0 allowed") << "0.1.2.3" << true << false;
        QTest::newRow("all zero allowed") << "0.0.0.0" << true << false;
        QTest::newRow("256") << "256.1.1.1" << false << true;
        QTest::newRow("last 256") << "1.1.1.256" << false << true;
        QTest::newRow("three parts") << "1.2.3" << false << true;
        QTest::newRow("five parts") << "1.2.3.4.5" << false << true;
        QTest::newRow("letter after digit") << "1x.2.3.4" << false << true;
        QTest::newRow("second word") << "10.0.0.1 junk" << false << true;
        QTest::newRow("letters, zero allowed") << "a.b.c.d" << true << true;
        QTest::newRow("empty part") << "1..2.3" << false << true;
        // Refused for its length, although 0255 would be 255 as a number and within range.
        QTest::newRow("four digits") << "1.2.3.0255" << false << true;
        QTest::newRow("sign") << "1.+2.3.4" << false << true;
        QTest::newRow("blank inside") << "1. 2.3.4" << false << true;
        QTest::newRow("tab around") << "\t1.2.3.4" << false << true;
        QTest::newRow("empty") << "" << true << true;
        // The three bytes are U+FF14, a digit by Unicode's rules. Only ASCII digits may pass, so a
        // general digit test such as QChar::isDigit would not do here.
        QTest::newRow("full-width digit") << QString::fromUtf8("1.2.3.\xEF\xBC\x94") << false << true;
    }
    void isInvalidIp() {
        QFETCH(QString, text);
        QFETCH(bool, zeroAllowed);
        QTEST(lan::IsInvalidIp(text, zeroAllowed), "invalid");
    }

    // Stricter than a number conversion, which would accept a sign or a leading blank. An empty
    // text is not digits either.
    void isDigits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("digits");
        QTest::newRow("number") << "8001" << true;
        QTest::newRow("negative") << "-5" << false;
        QTest::newRow("plus") << "+5" << false;
        QTest::newRow("blank") << " 5" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isDigits() {
        QFETCH(QString, text);
        QTEST(lan::IsDigits(text), "digits");
    }

    void portText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("port") << "8001" << "8001";
        QTest::newRow("highest") << "65535" << "65535";
        QTest::newRow("above") << "65536" << "65535";
        // Too long for a 64-bit integer, yet still cut to 65535. An overflow in the conversion
        // must not be mistaken for "not a number", which gives an empty text.
        QTest::newRow("far above") << "99999999999999999999999" << "65535";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("not a number") << "80a" << "";
        QTest::newRow("negative") << "-5" << "";
    }
    void portText() {
        QFETCH(QString, typed);
        QTEST(lan::CorrectPortText(typed), "shown");
    }

    // Both functions get the same answers. The value is what follows the second blank, further
    // blanks included; acceptance depends on a final 1.
    void answers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("value") << QByteArray("00:1E 6 8002") << "8002" << false;
        QTest::newRow("value with blanks") << QByteArray("00:1E 6 Mein Netz") << "Mein Netz" << false;
        // A read value such as 8001 also counts as accepted, so the acceptance check has meaning
        // only for the answer to an IP command.
        QTest::newRow("value ending in 1") << QByteArray("00:1E 6 8001") << "8001" << true;
        QTest::newRow("no blank") << QByteArray("ABC") << "" << false;
        QTest::newRow("blank at end") << QByteArray("AB ") << "" << false;
        QTest::newRow("accepted") << QByteArray("5 1") << "" << true;
        // The text ends at the NUL, so the final character is the 1 and not the k of "junk". The
        // length of 10 keeps the bytes behind the NUL in the array.
        QTest::newRow("accepted, NUL behind") << QByteArray("5 0 1\0junk", 10) << "1" << true;
        QTest::newRow("refused") << QByteArray("5 0") << "" << false;
    }
    void answers() {
        QFETCH(QByteArray, answer);
        QTEST(lan::AnswerValue(answer), "value");
        QTEST(lan::IpCommandAccepted(answer), "accepted");
    }

    // Repeats go (same MAC, name and sender); the same MAC from elsewhere or
    // under another name stays; then the list is in MAC byte order, equal
    // MACs in arrival order.
    void listRepeatsAndOrder() {
        lan::DeviceList list;
        // Builds a full answer around the three things that identify an entry: name, MAC and
        // sender. The other fields stay the same, so they can't make two entries differ.
        auto take = [&](const char *name, const char *mac, const char *from) {
            list.Take(Answer(QByteArray("VLT 1 a b c ") + name, QByteArray("1 0 1 0 0 ") + mac), QString::fromLatin1(from));
        };
        take("one", "B0", "10.0.0.2");
        take("one", "B0", "10.0.0.2");  // repeat
        take("one", "B0", "10.0.0.3");  // another address
        take("two", "B0", "10.0.0.2");  // another name
        // As a signed char, E4 would be -28 and come before "A9".
        take("x", "\xE4", "10.0.0.4");  // sorts after ASCII: bytes are unsigned
        take("y", "A9", "10.0.0.5");
        // No device, but still counted as a datagram. The seven calls thus give 7 datagrams and 5
        // devices: one is noise and one a repeat.
        list.Take("noise", QStringLiteral("10.0.0.6"));
        QCOMPARE(list.datagramCount(), 7);
        QCOMPARE(list.deviceCount(), 5);
        // The three B0 entries have equal keys, so the sort must be stable to keep them in arrival
        // order.
        list.SortByMac();
        QStringList order;
        for (const _Reglerdaten &d : list.devices())
            order << d.Name + QLatin1Char('@') + d.IP;
        QCOMPARE(order, (QStringList{"y@10.0.0.5", "one@10.0.0.2", "one@10.0.0.3", "two@10.0.0.2", "x@10.0.0.4"}));
        // Clear resets the datagram counter as well as the entries.
        list.Clear();
        QCOMPARE(list.deviceCount(), 0);
        QCOMPARE(list.datagramCount(), 0);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLanProtocol)
#include "test_lanprotocol.moc"
