// The decisions of the network device settings dialog without its
// controls: rate items, SKILLS bits, the checks before writing and the
// writes with their order, where keys nobody read or changed stay unwritten.
#include "link/lan/ethernetconfig.h"
#include "support/testenv.h"

#include <QtTest>

namespace {

// A state that passes every check, every tab shown and every key known.
lan::ConfigState Full() {
    // dhcp and wlanDhcp are not set here. The rows built on this state count on both being off:
    // with DHCP on, the address checks and the DNS and address writes change.
    lan::ConfigState s;
    s.ip = "192.168.0.20";
    s.mask = "255.255.255.0";
    s.gateway = "192.168.0.1";
    s.dnsValid = true;
    s.dns1 = "192.168.0.1";
    s.dns2 = "8.8.8.8";
    s.portalTab = true;
    s.portalServer = "portal.example";
    s.portalPort = "80";
    s.portalOn = true;
    // Both rates are positions in a combo, not the numbers sent. Position 3 reads "5 Min" and goes
    // out as "W WEPO RateN 150", position 0 goes out as 5.
    s.rateN = 3;
    s.rateF = 0;
    s.wlanTab = true;
    s.wlanIp = "10.0.0.2";
    s.wlanMask = "255.0.0.0";
    s.wlanGate = "10.0.0.1";
    s.wlanDns1 = "10.0.0.1";
    s.ssid = "Heizraum";
    // 3 is the highest item the auth combo has, see authItem_data().
    s.auth = 3;
    // The blank is deliberate: the key has to reach the write command whole, as "W WLAN Key
    // geheimer schluessel".
    s.wlanKey = "geheimer schluessel";
    s.gsmTab = true;
    s.puk = "12345678";
    s.pin = "1234";
    s.apn = "internet";
    s.user = "u";
    s.pass = "p";
    s.cryptVisible = true;
    s.cryptOn = true;
    s.cryptKey = "k1";
    // These names must match the keys in the write commands letter for letter. A key missing here
    // is treated as neither read nor typed, so its write disappears, and a bad text in its field
    // goes unnoticed. The Ethernet IP, mask and gateway have no entry; they are checked regardless
    // and appear in no expected write.
    for (const char *k : {"ENET DNS1", "ENET DNS2", "WEPO Serv", "WEPO Port", "WEPO RateN", "WEPO RateF", "WLAN DHCP",
                          "WLAN IP", "WLAN Mask", "WLAN Gate", "WLAN DNS1", "WLAN SSID", "WLAN Auth", "WLAN Key",
                          "GSM PUK", "GSM PIN", "GSM APN", "GSM USER", "GSM PASS", "WEPO Crypt on", "WEPO Crypt key"})
        s.known.insert(QString::fromLatin1(k));
    return s;
}

} // namespace

// QtTest runs each private slot as a test and calls a slot once per row when a sibling with the
// suffix _data exists. That sibling only fills the table, and the column names there must match
// the QFETCH and QTEST names exactly. One object serves the whole run, so env outlives every
// single test; the states are built anew inside each slot.
class TestEthernetConfig : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // The size and two positions pin the list, because the rest of the dialog logic passes rates
    // around as positions in it. An item inserted in the middle would shift what a stored position
    // means.
    void rates() {
        QCOMPARE(lan::RateTexts().size(), 11);
        QCOMPARE(lan::RateTexts().at(3), QStringLiteral("5 Min"));
        QCOMPARE(lan::RateTexts().last(), QStringLiteral("24 Std"));
    }

    void selectRate_data() {
        QTest::addColumn<bool>("rateN");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("portal"); // -1 untouched, 0 off, 1 on
        // For RateN a number below 5 means the portal is off. The combo then still needs an item
        // and gets position 2; text that is no number and an empty answer end the same way.
        QTest::newRow("N below 5: portal off") << true << "3" << 2 << 0;
        QTest::newRow("N not a number") << true << "x" << 2 << 0;
        QTest::newRow("N empty") << true << "" << 2 << 0;
        // 5 is the lowest value that counts as on, and it is also the value of the first item,
        // hence position 0.
        QTest::newRow("N exactly 5") << true << "5" << 0 << 1;
        // A value between two items takes the next larger one: 100 is not offered, the next item
        // up is 150 at position 3.
        QTest::newRow("N between") << true << "100" << 3 << 1;
        QTest::newRow("N exact entry") << true << "900" << 6 << 1;
        // Above the largest item the choice stays on the last one, position 10 of 11, instead of
        // leaving the combo without a selection.
        QTest::newRow("N beyond") << true << "50000" << 10 << 1;
        // RateF never decides about the portal, so in its rows the third result stays -1, even for
        // 0. Small values simply land on the first item.
        QTest::newRow("F 0") << false << "0" << 0 << -1;
        QTest::newRow("F 1") << false << "1" << 0 << -1;
        QTest::newRow("F between") << false << "16" << 2 << -1;
        QTest::newRow("F last offered") << false << "1800" << 7 << -1;
        // The RateF combo ends at position 7, earlier than the RateN list. 10800 is therefore held
        // at 7, though the longer list goes on to position 10.
        QTest::newRow("F beyond its items") << false << "10800" << 7 << -1;
        QTest::newRow("F negative is no number") << false << "-5" << 0 << -1;
    }
    void selectRate() {
        QFETCH(bool, rateN);
        QFETCH(QString, value);
        const lan::RateChoice c = lan::SelectRate(rateN ? lan::RateCombo::RateN : lan::RateCombo::RateF, value);
        QTEST(c.index, "index");
        // portalOn is optional: without a value the caller leaves the portal box alone. The
        // conversion to int folds the three outcomes into one column, -1, 0 and 1.
        QTEST(c.portalOn ? int(*c.portalOn) : -1, "portal");
    }

    void skills_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("tabs"); // P portal, W WLAN, G GSM, C encryption
        // 28 is 16 + 8 + 4 and 36 is 32 + 4. The shared 4 is the portal and 32 the encryption; 8
        // and 16 are WLAN and GSM, which these rows do not tell apart.
        QTest::newRow("28") << "28" << "PWG";
        QTest::newRow("36") << "36" << "PC";
        QTest::newRow("0") << "0" << "";
        QTest::newRow("not a number") << "abc" << "";
        QTest::newRow("no answer") << "" << "";
        // 3 is 2 + 1. Neither bit belongs to a tab, so they must not show anything.
        QTest::newRow("low bits only") << "3" << "";
    }
    void skills() {
        QFETCH(QString, answer);
        const lan::Skills s = lan::DecodeSkills(answer);
        // The letters are appended in the fixed order P, W, G, C. Expected strings have to keep
        // that order or the comparison fails.
        QString tabs;
        tabs += s.portal ? "P" : "";
        tabs += s.wlan ? "W" : "";
        tabs += s.gsm ? "G" : "";
        tabs += s.crypt ? "C" : "";
        QTEST(tabs, "tabs");
    }

    // "WLAN Auth" selects its combo item only as a single digit the combo has.
    void authItem_data() {
        // Rejected answers also give item 0, so only the row with 3 proves that a digit is really
        // taken over. "02" would be 2 if it were converted as a number, which is why it is listed.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("item");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("3, the last item") << "3" << 3;
        QTest::newRow("4, past the items") << "4" << 0;
        QTest::newRow("two digits") << "02" << 0;
        QTest::newRow("not a number") << "x" << 0;
        QTest::newRow("with a blank") << " 1" << 0;
        QTest::newRow("no answer") << "" << 0;
    }
    void authItem() {
        QFETCH(QString, answer);
        QTEST(lan::AuthItem(answer), "item");
    }

    void validation_data() {
        // Names the member to overwrite and must be a key of the map in validation(). An unknown
        // name would yield a null member pointer there, and writing through it is undefined.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QString>("message"); // empty: passes
        QTest::newRow("all good") << "ip" << "192.168.0.20" << false << "";
        QTest::newRow("IP") << "ip" << "192.168.0" << false << "Falsches Format IP-Adresse";
        // The zero address passes only with DHCP. The format is checked in both cases, as the row
        // with a second word shows: it fails although DHCP is on.
        QTest::newRow("IP 0.0.0.0 with DHCP") << "ip" << "0.0.0.0" << true << "";
        QTest::newRow("IP 0.0.0.0 without DHCP") << "ip" << "0.0.0.0" << false << "Falsches Format IP-Adresse";
        QTest::newRow("IP with a second word") << "ip" << "1.2.3.4 5" << true << "Falsches Format IP-Adresse";
        QTest::newRow("mask") << "mask" << "255.255.255.x" << false << "Falsches Format Subnetmaske";
        // Four numbers are not enough, each must also fit into 0 to 255.
        QTest::newRow("gateway") << "gateway" << "300.1.1.1" << false << "Falsches Format Gateway";
        QTest::newRow("DNS1") << "dns1" << "1.1.1" << false << "Falsches Format DNS1";
        QTest::newRow("DNS2") << "dns2" << "" << false << "Falsches Format DNS2";
        QTest::newRow("DNS not checked with DHCP") << "dns2" << "" << true << "";
        QTest::newRow("WLAN IP") << "wlanIp" << "a.b.c.d" << false << "Falsches Format WLAN IP-Adresse";
        QTest::newRow("WLAN mask") << "wlanMask" << "1" << false << "Falsches Format WLAN Subnetmaske";
        QTest::newRow("WLAN gateway") << "wlanGate" << "1" << false << "Falsches Format WLAN Gateway";
        QTest::newRow("WLAN DNS1") << "wlanDns1" << "1" << false << "Falsches Format WLAN DNS1";
        // One above the largest port, 65535. An empty port is accepted, unlike an empty DNS
        // address without DHCP.
        QTest::newRow("portal port") << "portalPort" << "65536" << false << QString::fromUtf8("Ungültige WebPortal-Porteinstellung");
        QTest::newRow("portal port negative") << "portalPort" << "-5" << false << QString::fromUtf8("Ungültige WebPortal-Porteinstellung");
        QTest::newRow("portal port empty") << "portalPort" << "" << false << "";
        // 999 and 1000 mark the lower limit: a PIN needs at least four digits. No PIN at all is
        // fine.
        QTest::newRow("PIN 999") << "pin" << "999" << false << QString::fromUtf8("Ungültige GSM-Pineinstellung");
        QTest::newRow("PIN with a letter") << "pin" << "12a4" << false << QString::fromUtf8("Ungültige GSM-Pineinstellung");
        QTest::newRow("PIN empty") << "pin" << "" << false << "";
        QTest::newRow("PIN 1000") << "pin" << "1000" << false << "";
    }
    void validation() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, dhcp);
        QFETCH(QString, message);
        // Starting from a state that passes, a message can only come from the one field
        // overwritten below.
        lan::ConfigState s = Full();
        s.dhcp = dhcp;
        const QMap<QString, QString lan::ConfigState::*> fields = {
            {"ip", &lan::ConfigState::ip},         {"mask", &lan::ConfigState::mask},
            {"gateway", &lan::ConfigState::gateway}, {"dns1", &lan::ConfigState::dns1},
            {"dns2", &lan::ConfigState::dns2},     {"wlanIp", &lan::ConfigState::wlanIp},
            {"wlanMask", &lan::ConfigState::wlanMask}, {"wlanGate", &lan::ConfigState::wlanGate},
            {"wlanDns1", &lan::ConfigState::wlanDns1}, {"portalPort", &lan::ConfigState::portalPort},
            {"pin", &lan::ConfigState::pin}};
        s.*fields.value(field) = text;
        // The result is empty when every check passes, otherwise it identifies a text for
        // LoadText. QString compares null and empty as equal, so QString() matches the "" of the
        // passing rows.
        const auto failed = lan::FirstInvalidField(s);
        QCOMPARE(failed ? LoadText(*failed) : QString(), message);
    }

    // Hidden tabs are not checked.
    void hiddenTabsNotChecked() {
        lan::ConfigState s = Full();
        s.wlanTab = s.portalTab = s.gsmTab = false;
        s.wlanIp = "x";
        s.portalPort = "x";
        s.pin = "1";
        QVERIFY(!lan::FirstInvalidField(s));
        // The WLAN tab is back with the bad address still in place. Now it is DHCP that suppresses
        // the address checks; the port and the PIN stay covered by their hidden tabs.
        s.wlanTab = true;
        s.wlanDhcp = true;
        QVERIFY(!lan::FirstInvalidField(s));
    }

    // A field whose read went unanswered is empty and not written, so it is
    // not checked either: it would block every other write. Typed, it is.
    void unansweredNotChecked_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");
        QTest::newRow("WLAN IP") << "WLAN IP" << "Falsches Format WLAN IP-Adresse";
        QTest::newRow("WLAN mask") << "WLAN Mask" << "Falsches Format WLAN Subnetmaske";
        QTest::newRow("WLAN gateway") << "WLAN Gate" << "Falsches Format WLAN Gateway";
        QTest::newRow("WLAN DNS1") << "WLAN DNS1" << "Falsches Format WLAN DNS1";
        QTest::newRow("portal port") << "WEPO Port" << QString::fromUtf8("Ungültige WebPortal-Porteinstellung");
        QTest::newRow("PIN") << "GSM PIN" << QString::fromUtf8("Ungültige GSM-Pineinstellung");
    }
    void unansweredNotChecked() {
        QFETCH(QString, key);
        QFETCH(QString, message);
        lan::ConfigState s = Full();
        // Texts no check passes.
        s.wlanIp = s.wlanMask = s.wlanGate = s.wlanDns1 = QStringLiteral("x");
        s.portalPort = QStringLiteral("x");
        s.pin = QStringLiteral("1");
        // The tabs stay visible and DHCP stays off, so the missing key alone is what keeps these
        // bad texts from being reported.
        for (const char *k : {"WLAN IP", "WLAN Mask", "WLAN Gate", "WLAN DNS1", "WEPO Port", "GSM PIN"})
            s.known.remove(QString::fromLatin1(k));
        QVERIFY(!lan::FirstInvalidField(s));
        // Exactly one key becomes known again. The other five texts are still bad, so the message
        // has to be that of this field and of no other.
        s.known.insert(key);
        const auto failed = lan::FirstInvalidField(s);
        QCOMPARE(failed ? LoadText(*failed) : QString(), message);
    }

    void writes_data() {
        // Selects the branch in writes() that alters the full state; 0 has no branch and leaves it
        // as it is.
        QTest::addColumn<int>("variant");
        QTest::addColumn<QStringList>("commands");
        // The WLAN access data and the GSM values are shared by several rows, since neither DHCP
        // nor the portal state affects them.
        const QStringList wlan = {"W WLAN SSID Heizraum", "W WLAN Auth 3", "W WLAN Key geheimer schluessel"};
        const QStringList gsm = {"W GSM PUK 12345678", "W GSM PIN 1234", "W GSM APN internet", "W GSM USER u",
                                 "W GSM PASS p"};
        QTest::newRow("everything") << 0
                                    << (QStringList{"W ENET DNS1 192.168.0.1", "W ENET DNS2 8.8.8.8",
                                                    "W WEPO Serv portal.example", "W WEPO Port 80",
                                                    "W WEPO RateN 150", "W WEPO RateF 5", "W WLAN DHCP 0",
                                                    "W WLAN IP 10.0.0.2", "W WLAN Mask 255.0.0.0",
                                                    "W WLAN Gate 10.0.0.1", "W WLAN DNS1 10.0.0.1"}
                                        + wlan + gsm + QStringList{"W WEPO Crypt on 1", "W WEPO Crypt key k1"});
        // DHCP drops the DNS and WLAN address writes. A portal switched off is written as RateN 0
        // with RateF 1 in place of the selected rates, while server and port still go out. With
        // encryption off its key is left out, although it is known.
        QTest::newRow("DHCP on, portal off, no encryption")
            << 1
            << (QStringList{"W WEPO Serv portal.example", "W WEPO Port 80", "W WEPO RateN 0", "W WEPO RateF 1",
                            "W WLAN DHCP 1"}
                + wlan + gsm + QStringList{"W WEPO Crypt on 0"});
        // The keys of the hidden tabs are still known here, so visibility alone suffices to hold
        // back their writes.
        QTest::newRow("Ethernet only") << 2 << QStringList{"W ENET DNS1 192.168.0.1", "W ENET DNS2 8.8.8.8"};
        // The WLAN key, the PIN and the rates were not answered and not changed.
        QTest::newRow("unanswered keys stay")
            << 3
            << (QStringList{"W ENET DNS1 192.168.0.1", "W ENET DNS2 8.8.8.8", "W WEPO Serv portal.example",
                            "W WEPO Port 80", "W WLAN DHCP 0", "W WLAN IP 10.0.0.2", "W WLAN Mask 255.0.0.0",
                            "W WLAN Gate 10.0.0.1", "W WLAN DNS1 10.0.0.1", "W WLAN SSID Heizraum", "W WLAN Auth 3",
                            "W GSM PUK 12345678", "W GSM APN internet", "W GSM USER u", "W GSM PASS p",
                            "W WEPO Crypt on 1", "W WEPO Crypt key k1"});
        // Off is then only the unchecked box: "WEPO RateF 1" would
        // overwrite the rate that was read.
        QTest::newRow("portal state unanswered")
            << 4
            << (QStringList{"W ENET DNS1 192.168.0.1", "W ENET DNS2 8.8.8.8", "W WEPO Serv portal.example",
                            "W WEPO Port 80", "W WLAN DHCP 0", "W WLAN IP 10.0.0.2", "W WLAN Mask 255.0.0.0",
                            "W WLAN Gate 10.0.0.1", "W WLAN DNS1 10.0.0.1"}
                + wlan + gsm + QStringList{"W WEPO Crypt on 1", "W WEPO Crypt key k1"});
        // The portal switched on by hand over a rate combo without an item.
        QTest::newRow("rate without an item")
            << 5
            << (QStringList{"W ENET DNS1 192.168.0.1", "W ENET DNS2 8.8.8.8", "W WEPO Serv portal.example",
                            "W WEPO Port 80", "W WEPO RateF 5", "W WLAN DHCP 0", "W WLAN IP 10.0.0.2",
                            "W WLAN Mask 255.0.0.0", "W WLAN Gate 10.0.0.1", "W WLAN DNS1 10.0.0.1"}
                + wlan + gsm + QStringList{"W WEPO Crypt on 1", "W WEPO Crypt key k1"});
    }
    void writes() {
        QFETCH(int, variant);
        lan::ConfigState s = Full();
        if (variant == 1) {
            // Two independent switches: dhcp governs the Ethernet DNS writes, wlanDhcp the WLAN
            // addresses.
            s.dhcp = true;
            s.wlanDhcp = true;
            s.portalOn = false;
            s.cryptOn = false;
        } else if (variant == 2) {
            s.portalTab = s.wlanTab = s.gsmTab = s.cryptVisible = false;
        } else if (variant == 3) {
            for (const char *k : {"WLAN Key", "GSM PIN", "WEPO RateN", "WEPO RateF"})
                s.known.remove(QString::fromLatin1(k));
        } else if (variant == 4) {
            // Only RateN is forgotten, because it is the answer that carries the portal state.
            // RateF stays known and must be held back nevertheless.
            s.known.remove(QStringLiteral("WEPO RateN"));
            s.portalOn = false;
        } else if (variant == 5) {
            // -1 is what a Qt combo box reports without a selection. No RateN value can be derived
            // from it, so that write is skipped while RateF still goes out.
            s.rateN = -1;
        }
        // Compares the lists element by element, so a wrong order fails just like a missing
        // command.
        QTEST(lan::WriteCommands(s), "commands");
    }

    void candidate_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("vlt");
        QTest::addColumn<bool>("cmf");
        QTest::addColumn<bool>("candidate");
        // In these rows a device is a candidate exactly when being a "KV2" agrees with the cmf
        // setting. The vlt setting does not exclude one by itself: "KP2" with vlt set remains a
        // candidate.
        QTest::newRow("interface, settings interface") << "VLT" << true << false << true;
        QTest::newRow("Comfort II, settings Comfort II") << "KV2" << false << true << true;
        QTest::newRow("Compact II, settings Compact II") << "KP2" << false << false << true;
        QTest::newRow("Compact II, settings interface") << "KP2" << true << false << true; // Cmf equal: the MAC decides
        QTest::newRow("interface, settings Comfort II") << "VLT" << false << true << false;
        QTest::newRow("Comfort II, settings interface") << "KV2" << true << false << false;
    }
    void candidate() {
        QFETCH(QString, kind);
        QFETCH(bool, vlt);
        QFETCH(bool, cmf);
        // The kind is passed as two flags. "KP2" has none of its own and shows up as both being
        // false.
        QTEST(lan::IsConfigCandidate(kind == "VLT", kind == "KV2", vlt, cmf), "candidate");
    }

    void takeOver_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("taken");
        QTest::newRow("same") << "10.0.0.2" << "10.0.0.2" << true << false;
        QTest::newRow("moved") << "10.0.0.2" << "10.0.0.7" << true << true;
        // Same addresses as in the direct cable row; only the local flag differs and turns the
        // result around. Without it nothing is taken over, however valid the sender is.
        QTest::newRow("from the broadcast setting") << "255.255.255.255" << "10.0.0.7" << true << true;
        QTest::newRow("sender not dotted") << "10.0.0.2" << "" << true << false;
        QTest::newRow("sender 0.x") << "10.0.0.2" << "0.0.0.0" << true << false;
        QTest::newRow("direct cable keeps broadcasting") << "255.255.255.255" << "10.0.0.7" << false << false;
        QTest::newRow("typed address kept") << "203.0.113.9" << "10.0.0.7" << false << false;
    }
    void takeOver() {
        QFETCH(QString, shown);
        QFETCH(QString, sender);
        QFETCH(bool, local);
        QTEST(lan::TakeOverAddress(shown, sender, local), "taken");
    }

    // portal, crypt, level -> box, labels, rates, reset and crypt box, key
    void portalEnabling_data() {
        QTest::addColumn<bool>("portal");
        QTest::addColumn<bool>("crypt");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("enabled"); // box labels rates reset key as 0/1
        // With the portal off only the box itself can be used, and only from level 1 up at the
        // earliest; at level 0 everything is disabled.
        QTest::newRow("off, level 3") << false << true << 3 << "10000";
        QTest::newRow("off, level 0") << false << false << 0 << "00000";
        QTest::newRow("on, level 0") << true << true << 0 << "01000";
        // Level 1 may switch the portal and reset it, but not change the rates. The key stays
        // disabled although encryption is on, since it needs level 2 as well.
        QTest::newRow("on, level 1") << true << true << 1 << "11010";
        QTest::newRow("on, level 2, no crypt") << true << false << 2 << "11110";
        QTest::newRow("on, level 2, crypt") << true << true << 2 << "11111";
        QTest::newRow("on, level 3, crypt") << true << true << 3 << "11111";
    }
    void portalEnabling() {
        QFETCH(bool, portal);
        QFETCH(bool, crypt);
        QFETCH(int, level);
        const lan::PortalEnabling e = lan::PortalControls(portal, crypt, level);
        QString got;
        // The order of this list defines the digits of the expected strings, so both have to be
        // changed together.
        for (bool b : {e.portalBox, e.labels, e.rates, e.resetAndCrypt, e.cryptKey})
            got += b ? '1' : '0';
        QTEST(got, "enabled");
    }

    void resetQuestion() {
        // The question is one string with line breaks. Checking the count and three lines catches
        // a lost break or lost indentation without repeating the whole text.
        const QStringList lines = lan::PortalResetQuestion().split('\n');
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines.first(), QString::fromUtf8("Der Zugang zum Portal wird hiermit zurückgesetzt!"));
        QCOMPARE(lines.at(4), QStringLiteral("   -> Profileinstellungen"));
        QCOMPARE(lines.last(), QString::fromUtf8("Sicher, dass Sie fortfahren möchten?"));
    }
};

// Supplies a main() with a QCoreApplication, so the test runs without a display. The moc include
// below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestEthernetConfig)
#include "test_ethernetconfig.moc"
