// The update page's rules: which "Down" may start at all, the modules an
// extension row writes and their order, and what the interface device's
// own version answer shows and enables, read only from the bytes its
// answer carried.
#include "mainwindow/update/updaterules.h"
#include "support/bytes.h"
#include "support/testenv.h"

#include <QtTest>

using update::DownGate;
using update::DownRule;

// Checks the update page's decisions without a device or a window, mostly from tables. gate() asks
// whether a download may start, extensionCodes() which codes it writes and in what order, and
// interfaceVersion() turns a received copy into two version texts and the state of six buttons.
// Those states are squeezed into one short string by buttons(), so that a row can name them all in
// one column. The metatype declarations let QTest carry these types in its data columns through
// QVariant.
Q_DECLARE_METATYPE(DownRule)
Q_DECLARE_METATYPE(DownGate)
Q_DECLARE_METATYPE(QList<int>)

namespace {
// "s+ l- c+ p+ C- P." for the six buttons (service, service LAN, Comfort,
// Compact, Comfort II, Compact II): enabled, disabled, left as it is.
QString buttons(const update::DownButtons &b) {
    QStringList out;
    const std::pair<char, const std::optional<bool> *> all[] = {
        {'s', &b.service}, {'l', &b.serviceLan}, {'c', &b.comfort},
        {'p', &b.compact}, {'C', &b.comfortII},  {'P', &b.compactII},
    };
    // *state is the optional itself and **state its value: an unset optional means that the button
    // is not touched and prints a point, which differs from false.
    for (const auto &[name, state] : all)
        out << QString(QLatin1Char(name)) + (!*state ? QLatin1Char('.') : **state ? QLatin1Char('+') : QLatin1Char('-'));
    return out.join(QLatin1Char(' '));
}
} // namespace

class TestUpdateRules : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void gate_data() {
        QTest::addColumn<DownRule>("rule");
        QTest::addColumn<bool>("comfortII");
        QTest::addColumn<bool>("compactII");
        QTest::addColumn<bool>("udp");
        QTest::addColumn<DownGate>("gate");
        QTest::newRow("Comfort I, first generation") << DownRule::FirstGenComfort << false << true << false << DownGate::Go;
        QTest::newRow("Comfort I, a Comfort II known") << DownRule::FirstGenComfort << true << false << true << DownGate::Refused;
        QTest::newRow("Compact I, first generation") << DownRule::FirstGenCompact << true << false << false << DownGate::Go;
        QTest::newRow("Compact I, a Compact II known") << DownRule::FirstGenCompact << false << true << true << DownGate::Refused;
        QTest::newRow("network device, UDP") << DownRule::NetworkDevice << false << false << true << DownGate::Go;
        QTest::newRow("network device, serial") << DownRule::NetworkDevice << true << true << false << DownGate::Nothing;
        QTest::newRow("direct, any link") << DownRule::Direct << true << true << false << DownGate::Go;
        QTest::newRow("extensions, a Comfort II") << DownRule::ExtensionsRev2 << true << false << true << DownGate::Go;
    }
    void gate() {
        QFETCH(DownRule, rule);
        QFETCH(bool, comfortII);
        QFETCH(bool, compactII);
        QFETCH(bool, udp);
        QFETCH(DownGate, gate);
        ControllerVersions v;
        v.ComfortII = comfortII;
        v.CompactII = compactII;
        QCOMPARE(update::GateDownload(rule, v, udp), gate);
    }

    void refusalTexts() {
        QCOMPARE(update::RefusalText(DownRule::FirstGenComfort), QStringLiteral("Es ist kein Comfort I angeschlossen"));
        QCOMPARE(update::RefusalText(DownRule::FirstGenCompact), QStringLiteral("Es ist kein Compact I angeschlossen"));
    }

    // Bits and codes of the first series: 0x200 gives 18, 0x400 gives 19, 0x100 gives 14 and
    // 0x4000 gives 22, written in that order. For Rev. 2 they are 0x20000 for 253, 0x40000 for
    // 252, 0x10000 for 254 and 0x8000 for 251.
    void extensionCodes_data() {
        QTest::addColumn<DownRule>("rule");
        QTest::addColumn<bool>("jobOk");
        QTest::addColumn<uint32_t>("flags");
        QTest::addColumn<QList<int>>("codes");
        const DownRule first = DownRule::Extensions, rev2 = DownRule::ExtensionsRev2;
        QTest::newRow("0x12 and 0x13") << first << true << 0x600u << QList<int>{18, 19};
        QTest::newRow("all four, not in bit order") << first << true << 0x4700u << QList<int>{18, 19, 14, 22};
        QTest::newRow("0x16 and 0x0E") << first << true << 0x4100u << QList<int>{14, 22};
        // 0x1B8FF has none of the bits 0x100, 0x200, 0x400 and 0x4000, so the list falls back to
        // the single code 14, as it does after a failed job.
        QTest::newRow("no module of the series") << first << true << 0x1B8FFu << QList<int>{14};
        QTest::newRow("failed job") << first << false << 0x4700u << QList<int>{14};
        QTest::newRow("Rev. 2, all four, not in bit order") << rev2 << true << 0x78000u << QList<int>{253, 252, 254, 251};
        QTest::newRow("Rev. 2, 0x16 and 0x13") << rev2 << true << 0x48000u << QList<int>{252, 251};
        QTest::newRow("Rev. 2, 0x17 beside 0x0E") << rev2 << true << 0x810000u << QList<int>{254};
        // Module 0x17 has no code here, yet it counts as found, so the list stays empty. The
        // fallback to 254 comes in the next row, where no Rev. 2 bit is set.
        QTest::newRow("Rev. 2, 0x17 alone: none") << rev2 << true << 0x800000u << QList<int>{};
        QTest::newRow("Rev. 2, only first-series modules") << rev2 << true << 0x4700u << QList<int>{254};
        QTest::newRow("Rev. 2, failed job") << rev2 << false << 0x878000u << QList<int>{254};
    }
    void extensionCodes() {
        QFETCH(DownRule, rule);
        QFETCH(bool, jobOk);
        QFETCH(uint32_t, flags);
        QFETCH(QList<int>, codes);
        QCOMPARE(update::ExtensionDownloadCodes(rule, jobOk, flags), codes);
    }

    // The copy holds code, n and the payload; what lies behind the payload
    // is stale (0x55 here) and must never count.
    void interfaceVersion_data() {
        QTest::addColumn<QByteArray>("copy");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("flags"); // "2" Comfort II, "p" Compact II, "u" UDP, "v" Vlt, "c" Cmf
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("lan");
        QTest::addColumn<QString>("buttons");
        const QString none = QStringLiteral("???");
        const QString fallback = QStringLiteral("s+ l- c+ p+ C- P-");
        // Byte 0 is the code, byte 1 is n, and the payload starts with 0x12, followed by major,
        // minor and build. The serial rows carry major 0 or 1 and the network rows 2 or 3, while n
        // = 4 occurs with both, so n does not tell them apart.
        QTest::newRow("serial device") << testbytes::Hex("0a 04 12 01 07 03") << true << "u" << "V1.07.3" << ""
                                       << "s+ l- c+ p+ C- P.";
        QTest::newRow("serial device, major 0") << testbytes::Hex("0a 04 12 00 00 01") << true << "" << "V0.00.1" << ""
                                                << "s+ l- c+ p+ C- P.";
        QTest::newRow("network device, n = 4") << testbytes::Hex("0a 04 12 02 01 05") << true << "" << "" << "V2.01.5"
                                               << "s- l+ c+ p+ C- P-";
        QTest::newRow("Comfort II direct") << testbytes::Hex("0a 06 12 03 00 09 00 00") << true << "2" << ""
                                           << "V3.00.9" << "s- l- c- p+ C+ P-";
        // 0x10 prints as 16: each byte is a plain number here, not a digit, and the payload byte
        // after the build is ignored.
        QTest::newRow("Compact II direct") << testbytes::Hex("0a 05 12 02 10 00 07") << true << "p" << "" << "V2.16.0"
                                           << "s- l- c+ p- C- P+";
        QTest::newRow("zeros, serial") << testbytes::Hex("0a 04 12 00 00 00") << true << "" << none << none << fallback;
        QTest::newRow("zeros, UDP, Service LAN chosen") << testbytes::Hex("0a 04 12 00 00 00") << true << "uvc" << none
                                                        << none << "s+ l+ c+ p+ C- P-";
        // The copy holds a readable 1.2.3, but answered is false, so it must not show; over UDP
        // the choice then comes from Vlt and Cmf, and with neither, as in the next row, Compact II
        // is enabled.
        QTest::newRow("no answer, UDP, Comfort II chosen") << testbytes::Hex("0a 04 12 01 02 03") << false << "uc"
                                                           << none << none << "s+ l- c+ p+ C+ P-";
        QTest::newRow("no answer, UDP, Compact II chosen") << testbytes::Hex("0a 01 12") << false << "u" << none
                                                           << none << "s+ l- c+ p+ C- P+";
        QTest::newRow("an acknowledgement only, an older version behind it")
            << testbytes::Hex("0a 01 12 01 07 03") << true << "" << none << none << fallback;
        // n = 3 covers 0x12, 1 and 7; the third version byte is missing, so the whole version is
        // dropped rather than shown in part.
        QTest::newRow("short answer: the build behind the payload")
            << testbytes::Hex("0a 03 12 01 07 03") << true << "" << none << none << fallback;
        QTest::newRow("another command's acknowledgement") << testbytes::Hex("0a 04 17 01 07 03") << true << "u"
                                                           << none << none << "s+ l- c+ p+ C- P+";
    }
    void interfaceVersion() {
        QFETCH(QByteArray, copy);
        QFETCH(bool, answered);
        QFETCH(QString, flags);
        QFETCH(QString, service);
        QFETCH(QString, lan);
        QFETCH(QString, buttons);
        // copySize below is the full 300 bytes, so the copy's size cannot stop a read behind the
        // payload; n in byte 1 has to.
        QByteArray buffer = copy + QByteArray(300 - copy.size(), '\x55');
        update::InterfaceVersionInput in;
        in.copy = testbytes::Data(buffer);
        in.copySize = int(buffer.size());
        in.answered = answered;
        in.comfortII = flags.contains(QLatin1Char('2'));
        in.compactII = flags.contains(QLatin1Char('p'));
        in.udpLink = flags.contains(QLatin1Char('u'));
        in.vlt = flags.contains(QLatin1Char('v'));
        in.cmf = flags.contains(QLatin1Char('c'));
        const update::InterfaceVersionView view = update::ReadInterfaceVersion(in);
        QCOMPARE(view.service, service);
        QCOMPARE(view.serviceLan, lan);
        // The qualifier is needed: QFETCH above declared a local QString named buttons, which
        // hides the function.
        QCOMPARE(::buttons(view.buttons), buttons);
    }
};

QTEST_GUILESS_MAIN(TestUpdateRules)
#include "test_updaterules.moc"
