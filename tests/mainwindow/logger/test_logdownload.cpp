// The log download against a scripted logger on a fake serial line: the
// requests it sends, the file it writes, lost, late and stray answers.
#include "link/comlink.h"
#include "link/dispatcher.h"
#include "link/linksettings.h"
#include "mainwindow/logger/logdownload.h"
#include "platform/clock.h"
#include "support/bytes.h"
#include "support/expectedlog.h"
#include "support/testenv.h"

#include <QBuffer>
#include <QTimer>
#include <QtTest>

using namespace logger;
using testbytes::Data;
using testbytes::Telegram;

namespace {

// The logger: a memory of records (time, date, two words) and knobs.
struct FakeLogger : ByteLink {
    ComLink *link = nullptr;
    QByteArray memory;
    QList<QByteArray> requests;
    // A block request carries only its offset within a page, so the selected page has to be kept
    // from one write to the next.
    int page = 0;
    int loseBlock = -1, loseCount = 0; // answers to the block at this offset that go missing
    int losePage = -1, losePageCount = 0;
    bool duplicate = false, stray = false;
    int answerDelayMs = 0;
    int lateBlock = -1, lateMs = 0; // the first answer to this block comes after so many ms

    bool isOpen() const override { return true; }
    void write(const uint8_t *data, int n) override {
        const QByteArray t(reinterpret_cast<const char *>(data), n);
        const QByteArray payload = t.mid(2, uint8_t(t[1]));
        requests << payload;
        QByteArray answer;
        const int cmd = uint8_t(payload[0]);
        if (cmd == 16) {
            page = uint8_t(payload[1]) << 8 | uint8_t(payload[2]);
            if (page == losePage && losePageCount > 0) {
                --losePageCount;
                return;
            }
            answer = QByteArray(1, char(16));
        } else if (cmd == 17) {
            // Pages are 512 bytes and the offset comes high byte first: on page 1 the bytes 0x00
            // 0x80 mean 512 + 128 = 640. loseBlock and lateBlock count in the same way, from the
            // start of the memory.
            const int offset = page * 512 + (uint8_t(payload[1]) << 8 | uint8_t(payload[2]));
            if (offset == loseBlock && loseCount > 0) {
                --loseCount;
                return;
            }
            // Past the end of the memory mid() returns less or nothing, and the padding keeps each
            // block answer at 128 data bytes. 20 records are 160 bytes, so their second block has
            // 32 bytes of records and 96 zeros.
            answer = QByteArray(1, char(17)) + memory.mid(offset, 128).leftJustified(128, '\0');
            if (offset == lateBlock) {
                // Cleared at the first hit, so the repeated request for this block gets a normal
                // answer below.
                lateBlock = -1;
                const QByteArray a = Telegram(10, answer);
                // The answer is captured by value because write() has returned long before the
                // timer fires.
                QTimer::singleShot(lateMs, [this, a] { link->PortAfterReceive(Data(a), int(a.size())); });
                return;
            }
        }
        QList<QByteArray> out;
        if (stray)
            out << Telegram(10, QByteArray("\x09\x00", 2)); // an interface answer, not the logger's
        out << Telegram(10, answer);
        if (duplicate)
            out << Telegram(10, answer);
        // Even with a delay of 0 the answer is delivered from the event loop, never from inside
        // the write() that asked for it.
        for (const QByteArray &a : out)
            QTimer::singleShot(answerDelayMs, [this, a] { link->PortAfterReceive(Data(a), int(a.size())); });
    }
};

// Two decimal digits, one per half byte, for 0 to 99: 59 becomes 0x59.
QByteArray bcd(int v) { return QByteArray(1, char((v / 10) << 4 | v % 10)); }

// Records of date, time, TSA = r / 10, TSE = -r / 10.
QByteArray memoryOf(int records) {
    QByteArray m;
    for (int r = 0; r < records; ++r) {
        // A record takes 8 bytes, so a block holds 16 records and a page 64; the offsets in the
        // rows below rest on this.
        m += bcd(r / 60 % 24) + bcd(r % 60) + bcd(1 + r % 28) + bcd(1 + r % 12);
        m += char(r >> 8) + QByteArray(1, char(r));
        // Two's complement, high byte first like the word before it: r = 5 gives 0xFFFB, which
        // reads as -0.5.
        const int16_t n = int16_t(-r);
        m += char(uint16_t(n) >> 8) + QByteArray(1, char(n));
    }
    return m;
}

LogSettings tsaTse() {
    LogSettings s;
    // Four bits for the four words of a record, which must agree with the 8 bytes that memoryOf()
    // writes.
    s.setMask(0, 0b1111);
    return s;
}

// A device that takes only so many bytes.
struct ShortDevice : QIODevice {
    qint64 room;
    explicit ShortDevice(qint64 r) : room(r) { open(WriteOnly); }
    qint64 readData(char *, qint64) override { return -1; }
    // A write that does not fit is refused whole and leaves the room as it was; there are no
    // partial writes.
    qint64 writeData(const char *, qint64 n) override {
        if (n > room)
            return -1;
        room -= n;
        return n;
    }
};

// The link with its router and the logger on its serial side.
struct Line {
    ComLink link;
    VersionRequests requests;
    TelegramRouter router{link, requests};
    FakeLogger device;
    explicit Line(const LinkSettings &settings) : link(settings) {
        link.setDispatcher(&router);
        // The fake answers through this pointer, so it is set before the link gets the device to
        // write to.
        device.link = &link;
        link.setSerial(&device);
    }
};

} // namespace

class TestLogDownload : public QObject {
    Q_OBJECT
    TestEnv env;
    LinkSettings settings;

private slots:
    void download_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("loseBlock");
        QTest::addColumn<int>("loseCount");
        QTest::addColumn<int>("losePage");
        QTest::addColumn<int>("losePageCount");
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<bool>("stray");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("written");
        const int done = int(LogDownload::Result::Done);
        QTest::newRow("no records") << 0 << -1 << 0 << -1 << 0 << false << false << done << 0;
        QTest::newRow("ends inside a block") << 20 << -1 << 0 << -1 << 0 << false << false << done << 20;
        QTest::newRow("several pages") << 200 << -1 << 0 << -1 << 0 << false << false << done << 200;
        // 200 records fill 1600 bytes, 12 and a half blocks on four pages. Byte 640 is the second
        // block of page 1; after four losses the fifth and last try gets through.
        QTest::newRow("4 lost block answers") << 200 << 640 << 4 << -1 << 0 << false << false << done << 200;
        // The fifth loss uses up the tries. The 640 bytes in front of the block are 80 whole
        // records, and these stay in the file.
        QTest::newRow("5 lost block answers") << 200 << 640 << 5 << -1 << 0 << false << false
                                              << int(LogDownload::Result::BlockFailed) << 80;
        QTest::newRow("4 lost page answers") << 200 << -1 << 0 << 1 << 4 << false << false << done << 200;
        // Page 1 starts at byte 512, so only the 64 records of page 0 are written.
        QTest::newRow("5 lost page answers") << 200 << -1 << 0 << 1 << 5 << false << false
                                             << int(LogDownload::Result::PageFailed) << 64;
        QTest::newRow("duplicate answers") << 200 << -1 << 0 << -1 << 0 << true << false << done << 200;
        QTest::newRow("stray interface answers") << 200 << -1 << 0 << -1 << 0 << false << true << done << 200;
    }
    void download() {
        QFETCH(int, records);
        Line line(settings);
        ComLink &link = line.link;
        FakeLogger &device = line.device;
        device.memory = memoryOf(records);
        QFETCH(int, loseBlock);
        QFETCH(int, loseCount);
        QFETCH(int, losePage);
        QFETCH(int, losePageCount);
        QFETCH(bool, duplicate);
        QFETCH(bool, stray);
        device.loseBlock = loseBlock;
        device.loseCount = loseCount;
        device.losePage = losePage;
        device.losePageCount = losePageCount;
        device.duplicate = duplicate;
        device.stray = stray;

        LoggerExchange exchange(link);
        LogDownload download(exchange, tsaTse(), InitialChannels(), uint32_t(records));
        QCOMPARE(download.count(), uint32_t(records));
        QList<uint32_t> progress;
        download.progress = [&](uint32_t n) { progress << n; };
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QTEST(int(download.Run(file)), "result");
        QFETCH(int, written);
        QCOMPARE(file.data(), ExpectedTsaTseLog(written));
        if (!progress.isEmpty())
            QCOMPARE(progress.last(), uint32_t(written));

        // Page selections only when the page changes, blocks in order.
        QList<QByteArray> wanted;
        int lastPage = -1;
        for (int o = 0; o < records * 8; o += 128) {
            if (o / 512 != lastPage) {
                lastPage = o / 512;
                // One request per lost answer plus the one that succeeds, at most five: 4 losses
                // make 5 requests, and so do 5 losses.
                const int tries = lastPage == losePage ? std::min(losePageCount + 1, 5) : 1;
                for (int i = 0; i < tries; ++i)
                    wanted << QByteArray("\x10", 1) + char(lastPage >> 8) + char(lastPage);
                // Five tries alone do not tell success from failure, as 4 losses need five as
                // well; the loss count decides whether the download ended here.
                if (tries == 5 && losePageCount >= 5)
                    break;
            }
            const int tries = o == loseBlock ? std::min(loseCount + 1, 5) : 1;
            for (int i = 0; i < tries; ++i)
                wanted << QByteArray("\x11", 1) + char((o % 512) >> 8) + char(o % 512);
            if (tries == 5 && loseCount >= 5)
                break;
        }
        QCOMPARE(device.requests, wanted);
    }

    void countIsBoundByTheMemory() {
        ComLink link(settings);
        LoggerExchange exchange(link);
        // 131072 records of 8 bytes are 1 MiB. The second count times 8 no longer fits 32 bits, so
        // a limit applied only after such a product would come too late.
        QCOMPARE(LogDownload(exchange, tsaTse(), InitialChannels(), 1000000).count(), 131072u);
        QCOMPARE(LogDownload(exchange, tsaTse(), InitialChannels(), 0xFFFFFFFFu).count(), 131072u);
    }

    // The answer to a block's first request comes after the second request
    // went out: it is dropped, not taken for the next block's.
    void lateAnswerIsDropped() {
        Line line(settings);
        ComLink &link = line.link;
        FakeLogger &device = line.device;
        // 48 records are three blocks of page 0. The third is needed to show a late answer
        // slipping into the next block.
        device.memory = memoryOf(48);
        device.lateBlock = 128;
        // This holds as long as the second request leaves 1800 to 2200 ms after the first: its own
        // answer takes another 400 ms and must come after the late one.
        device.lateMs = 2200; // inside the second wait, before its own answer
        device.answerDelayMs = 400;
        LoggerExchange exchange(link);
        LogDownload download(exchange, tsaTse(), InitialChannels(), 48);
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QCOMPARE(download.Run(file), LogDownload::Result::Done);
        QCOMPARE(file.data(), ExpectedTsaTseLog(48));
        QCOMPARE(device.requests.count(QByteArray("\x11\x00\x80", 3)), 2);
    }

    void writeFailure() {
        Line line(settings);
        ComLink &link = line.link;
        FakeLogger &device = line.device;
        device.memory = memoryOf(40);
        LoggerExchange exchange(link);
        LogDownload download(exchange, tsaTse(), InitialChannels(), 40);
        ShortDevice file(100);
        QCOMPARE(download.Run(file), LogDownload::Result::WriteFailed);
    }
};

QTEST_GUILESS_MAIN(TestLogDownload)
#include "test_logdownload.moc"
