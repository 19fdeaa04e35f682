// Routing of received telegrams: who sees a telegram, depending on which
// windows are shown, and what it changes.
#include "link/dispatcher.h"
#include "link/linksettings.h"
#include "support/testenv.h"

#include <QtTest>

namespace {

struct Consumer : TelegramConsumer {
    QString name;
    bool visible = false;
    QStringList *log = nullptr;
    bool isShown() const override { return visible; }
    void OnTelegram(const ReceivedTelegram &) override { *log << name; }
};

struct Download : DownloadConsumer {
    bool visible = false;
    QStringList *log = nullptr;
    bool isShown() const override { return visible; }
    void OnBootloaderAnswer(const uint8_t *from, int count) override {
        *log << QStringLiteral("download:bootloader:%1").arg(count);
        QCOMPARE(int(from[0]) + 2, count); // starts at the length byte
    }
    void OnVersionAnswer(const uint8_t *, int) override { *log << QStringLiteral("download:version"); }
    void OnModuleTelegram(const ReceivedTelegram &) override { *log << QStringLiteral("download:module"); }
};

// A telegram from its code and payload, with a correct checksum.
QByteArray tel(int code, const char *payloadHex) {
    const QByteArray p = QByteArray::fromHex(payloadHex);
    uint8_t out[telegram::kMaxLength];
    const int n = telegram::Build(uint8_t(code), reinterpret_cast<const uint8_t *>(p.constData()), int(p.size()), out);
    return QByteArray(reinterpret_cast<char *>(out), n);
}

QByteArray moduleTelegram(int n, int version) {
    QByteArray p(n, '\0');
    p[0] = char(0xD0);
    if (n > 10)
        p[10] = char(version);
    return tel(36, p.toHex().constData());
}

} // namespace

class TestDispatcher : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void routing_data() {
        QTest::addColumn<QByteArray>("telegram");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("receivers");
        QTest::addColumn<QStringList>("state"); // key=value pairs that must hold afterwards

        const QStringList none;
        QTest::newRow("Comfort 2.03.114") << tel(250, "aa0c020372") << none << none
                                          << QStringList{"Comfort=V2.03.114", "more=1", "ComfortVersion=20414",
                                                         "ComfortII=0", "awaited=1", "Compact=", "CompactVersion=0"};
        QTest::newRow("Comfort 2.03.113 hides more versions")
            << tel(250, "aa0c020371") << none << none << QStringList{"Comfort=V2.03.113", "more=0"};
        QTest::newRow("Comfort II 1.00.5 leaves the first-generation label")
            << tel(253, "aa0c0000010005ff") << none << none
            << QStringList{"Comfort2=V1.00.5", "Comfort=old", "ComfortII=1", "ComfortVersion=10005", "more=1"};
        QTest::newRow("old Comfort") << tel(250, "aa0c") << none << none
                                     << QStringList{"Comfort=< V1.20", "ComfortVersion=0", "ComfortII=0"};
        QTest::newRow("Comfort answer too short is unknown")
            << tel(250, "aa0c01") << none << none << QStringList{"Comfort=", "ComfortVersion=0", "more=0"};
        QTest::newRow("Compact 1.18.0 clears Comfort")
            << tel(253, "aa0d011200") << none << none
            << QStringList{"Compact=V1.18.0", "CompactVersion=11800", "Comfort=", "ComfortVersion=0", "Compact2="};
        QTest::newRow("Compact II") << tel(250, "aa0d0000020107") << none << none
                                    << QStringList{"Compact2=V2.01.7", "Compact=", "CompactII=1", "more=1"};
        QTest::newRow("Frescado 1.9.0 is the second generation")
            << tel(250, "aa14010900") << none << none << QStringList{"FWRVersion=190", "Frescado2=V1.90", "FWR=old"};
        QTest::newRow("Frescado 1.8.9") << tel(250, "aa14010809") << none << none
                                        << QStringList{"FWRVersion=189", "FWR=V1.89", "Frescado2=old"};
        QTest::newRow("Solar") << tel(250, "aa0b010203") << none << none << QStringList{"Solar=V1.23"};
        QTest::newRow("Solar II") << tel(250, "aa24020000") << none << none << QStringList{"Solar2=V2.00"};
        QTest::newRow("version answer too short to name a device")
            << tel(250, "aa") << none << none << QStringList{"Comfort=old", "Solar=old"};

        QTest::newRow("connection module XL II") << moduleTelegram(30, 112) << none << none
                                                 << QStringList{"LiXL=V1.12.0", "module=Lind. Modul XL II :",
                                                                "moduleButton=1", "stopQueued=1"};
        QTest::newRow("FU BUS module") << moduleTelegram(5, 0) << none << none
                                       << QStringList{"LiXL=V0.10.1", "module=FU BUS :", "moduleButton=0",
                                                      "stopQueued=1"};
        QTest::newRow("module telegram under the bus monitor queues nothing")
            << moduleTelegram(30, 112) << QStringList{"monitor"} << QStringList{"monitor"}
            << QStringList{"stopQueued=0"};

        QTest::newRow("interface answer") << tel(10, "1601") << none << none
                                          << QStringList{"awaited=0", "copy=0a021601"};
        QTest::newRow("interface answer goes to a shown transfer dialog")
            << tel(10, "1601") << QStringList{"transfer:Comfort"} << QStringList{"transfer:Comfort"}
            << QStringList{"awaited=1", "copy="};
        QTest::newRow("first shown transfer dialog in order")
            << tel(250, "0c0000") << QStringList{"transfer:Comfort", "transfer:Solar", "monitor"}
            << QStringList{"monitor", "transfer:Solar"} << QStringList{};
        QTest::newRow("download takes the version answer after the labels")
            << tel(250, "aa0b010203") << QStringList{"download", "transfer:Solar"}
            << QStringList{"download:version"} << QStringList{"Solar=V1.23"};
        QTest::newRow("download takes bootloader answers")
            << tel(0xFE, "0102") << QStringList{"download"} << QStringList{"download:bootloader:4"} << QStringList{};
        QTest::newRow("download takes module telegrams")
            << tel(14, "01") << QStringList{"download", "transfer:Comfort"} << QStringList{"download:module"}
            << QStringList{};
        QTest::newRow("download shown: interface answer reaches nobody")
            << tel(10, "16") << QStringList{"download"} << none << QStringList{"awaited=1"};
        QTest::newRow("wrong checksum is seen by nobody")
            << tel(10, "16").replace(3, 1, "\x01") << QStringList{"monitor"} << none
            << QStringList{"awaited=1", "error=1", "ledCountdown=2"};
        QTest::newRow("Comfort live values reach the hidden monitor window")
            << tel(0xFC, "0c01") << none << QStringList{"live:Comfort"} << QStringList{};
        QTest::newRow("Solar live values need the shown window")
            << tel(0xFC, "0b01") << none << none << QStringList{};
        QTest::newRow("Solar live values, window shown")
            << tel(0xFC, "0b01") << QStringList{"live:Solar"} << QStringList{"live:Solar"} << QStringList{};
    }

    void routing() {
        QFETCH(QByteArray, telegram);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, receivers);
        QFETCH(QStringList, state);

        LinkSettings settings;
        ComLink link(settings);
        VersionRequests requests;
        requests.ComfortVersionRequested = requests.CompactVersionRequested = requests.FwrVersionRequested = true;
        TelegramRouter router(link, requests);
        RecordedVersionDisplay display;
        for (auto &t : display.texts)
            t = QStringLiteral("old");
        router.setVersionDisplay(&display);
        bool stopQueued = false;
        router.queueStopBusMonitor = [&] { stopQueued = true; };

        QStringList log;
        Consumer monitor, transferSolar, transferComfort, liveSolar, liveComfort;
        const std::pair<Consumer *, const char *> named[] = {{&monitor, "monitor"},
                                                             {&transferSolar, "transfer:Solar"},
                                                             {&transferComfort, "transfer:Comfort"},
                                                             {&liveSolar, "live:Solar"},
                                                             {&liveComfort, "live:Comfort"}};
        for (auto [c, name] : named) {
            c->name = QString::fromLatin1(name);
            c->log = &log;
            c->visible = shown.contains(c->name);
        }
        Download download;
        download.log = &log;
        download.visible = shown.contains("download");
        router.setBusMonitor(&monitor);
        router.setTransfer(TelegramRouter::Solar, &transferSolar);
        router.setTransfer(TelegramRouter::Comfort, &transferComfort);
        router.setLiveValues(TelegramRouter::LiveSolar, &liveSolar);
        router.setLiveValues(TelegramRouter::LiveComfort, &liveComfort);
        router.setDownload(&download);

        link.answerAwaited = true;
        const auto *bytes = reinterpret_cast<const uint8_t *>(telegram.constData());
        router.DispatchTelegram({bytes, int(telegram.size()), 0});
        QCOMPARE(log, receivers);

        const auto &v = display.state;
        auto text = [&](VersionLabel l) { return display.texts[size_t(l)]; };
        const QMap<QString, QString> actual{
            {"Comfort", text(VersionLabel::Comfort)},
            {"Comfort2", text(VersionLabel::Comfort2)},
            {"Compact", text(VersionLabel::Compact)},
            {"Compact2", text(VersionLabel::Compact2)},
            {"Solar", text(VersionLabel::Solar)},
            {"Solar2", text(VersionLabel::Solar2)},
            {"FWR", text(VersionLabel::FWR)},
            {"Frescado2", text(VersionLabel::Frescado2)},
            {"LiXL", text(VersionLabel::LiXL)},
            {"more", QString::number(display.moreVersionsVisible)},
            {"module", display.moduleCaption},
            {"moduleButton", QString::number(display.moduleButtonEnabled)},
            {"ComfortVersion", QString::number(v.ComfortVersion)},
            {"ComfortII", QString::number(v.ComfortII)},
            {"CompactVersion", QString::number(v.CompactVersion)},
            {"CompactII", QString::number(v.CompactII)},
            {"FWRVersion", QString::number(v.FWRVersion)},
            {"awaited", QString::number(link.answerAwaited)},
            {"copy", QByteArray(reinterpret_cast<const char *>(link.answerCopy),
                                int(qstrnlen(reinterpret_cast<const char *>(link.answerCopy), 10)))
                         .toHex()},
            {"error", QString::number(link.receiveError)},
            {"ledCountdown", QString::number(link.receiveLedCountdown)},
            {"stopQueued", QString::number(stopQueued)},
        };
        for (const QString &pair : state) {
            const QString key = pair.section(QLatin1Char('='), 0, 0);
            QVERIFY2(actual.contains(key), qPrintable(key));
            QCOMPARE(key + QLatin1Char('=') + actual.value(key), pair);
        }
    }

    void versionAnswersClearTheRequestFlags() {
        LinkSettings settings;
        ComLink link(settings);
        VersionRequests r;
        TelegramRouter router(link, r);
        auto send = [&](const QByteArray &t) {
            router.DispatchTelegram({reinterpret_cast<const uint8_t *>(t.constData()), int(t.size()), 0});
        };
        r = {true, true, true, {}, {}};
        send(tel(250, "aa0c020372"));
        QVERIFY(!r.ComfortVersionRequested && !r.FwrVersionRequested && r.CompactVersionRequested);
        send(tel(250, "aa0d011200"));
        QVERIFY(!r.CompactVersionRequested);
        r.FwrVersionRequested = true;
        send(tel(250, "aa14010900"));
        QVERIFY(!r.FwrVersionRequested);
    }
};

QTEST_GUILESS_MAIN(TestDispatcher)
#include "test_dispatcher.moc"
