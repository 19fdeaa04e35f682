// The Comfort and Compact transfer dialogs against simulated controllers
// over a pseudo-terminal: blocks, bits, expansion stage, clock and serial
// number, version polling, cancel, time-outs, and the answers that must not
// count (late, for another block, from another device, repeated).
#include "e2e.h"
#include "link/exchange/kommcomfortform.h"
#include "link/exchange/kommcompactform.h"
#include "linkforms.h"
#include "platform/serialports.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "support/testenv.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// Size in bytes of the buffer the Comfort dialog works on. The tests derive block limits from it,
// so the last valid position is 3721.
constexpr int kComfortImage = 3722;
constexpr int kCompactImage = 647;
using Fault = sim::ControllerModel::Fault;
using FaultPlan = sim::ControllerModel::FaultPlan;

// Compared verbatim with the text the dialogs show after a failed read, so both sides must agree
// letter by letter.
const QString kNoParameters = QStringLiteral("Keine Parameter empfangen");
// The counterpart for a write without acknowledgement, compared just as strictly.
const QString kNotTransferred = QStringLiteral("Übetragung nicht erfolgreich");

// What the router hands over while a dialog is shown, seen from the bus
// monitor's place, which comes first.
struct Watch : TelegramConsumer {
    // Set by link() once the link is open. While it is null, telegrams are filed under
    // whileHidden.
    const QWidget *dialog = nullptr;
    // Telegrams that came while the dialog was visible, so a test can tell a refused answer from
    // one that never arrived.
    QList<QByteArray> whileShown;
    QList<QByteArray> whileHidden;
    bool isShown() const override { return true; }
    void OnTelegram(const ReceivedTelegram &t) override {
        // Copies the bytes, so the record does not depend on the telegram's buffer after the call.
        const QByteArray b(reinterpret_cast<const char *>(t.bytes), t.length);
        (dialog && dialog->isVisible() ? whileShown : whileHidden).append(b);
    }
};

// Builds the telegram the controller sends for a block read, to be found in the watch's records by
// exact comparison. The position is split high byte first: 0x0E10 goes out as 0e 10. The code is
// fixed at 253, so it does not match a model set to answer with 250.
QByteArray blockAnswerFor(const sim::ControllerModel &m, uint16_t position, uint8_t count) {
    QByteArray p;
    p.append(char(m.device())).append(char(3)).append(char(position >> 8)).append(char(position)).append(char(count));
    p.append(m.memory().mid(position, count));
    return sim::encode(253, p);
}

} // namespace

// Each test calls link() for a fresh simulator, link and pair of dialogs, changes the model as it
// needs, runs one or more jobs and then compares the image, the messages and what the model
// received. cleanup() takes everything down between rows.
class TestE2eTransfer : public QObject, private LinkForms {
    Q_OBJECT
    TestEnv env;
    platform::FakeSerialPortEnumerator ports;
    std::unique_ptr<sim::PtyDevice> dev;
    // Shared with the simulated device, so faults, delays and answer codes set on it after link()
    // still take effect.
    std::shared_ptr<sim::ControllerModel> model;
    std::unique_ptr<TKommComfortForm> comfort;
    std::unique_ptr<TKommCompactForm> compact;
    // The Comfort dialog gets a raw pointer into this buffer. Resizing it, or changing it while a
    // copy shares its data, would move the bytes and leave the dialog working on the old ones.
    QByteArray comfortImage;
    QByteArray compactImage;
    Watch watch;

    // The link to a simulated Comfort (12) or Compact (13) with its memory
    // filled, and both dialogs on empty images.
    ControllerTransferDialog &link(int device, int generation = 1) {
        dev = std::make_unique<sim::PtyDevice>();
        if (device == 12)
            model = std::make_shared<sim::ComfortModel>();
        else
            model = std::make_shared<sim::CompactModel>();
        // The pattern is seeded with the device number, which lets writeBlock() compute the byte
        // expected at a position with patternByte().
        model->fillPattern(uint8_t(device));
        model->setVersion(generation, 2, 3, 114);
        dev->setPersonality(model);
        // Must come before the dialogs are made, since both are constructed on *com.
        makeLink(dev->slavePath());
        comfort = std::make_unique<TKommComfortForm>(*com);
        compact = std::make_unique<TKommCompactForm>(*com);
        comfortImage = QByteArray(kComfortImage, '\0');
        compactImage = QByteArray(kCompactImage, '\0');
        comfort->SetImage(reinterpret_cast<uint8_t *>(comfortImage.data()), int(comfortImage.size()));
        compact->SetImage(reinterpret_cast<uint8_t *>(compactImage.data()), int(compactImage.size()));
        // The test object lives through all rows, so what the previous one recorded has to be
        // dropped here.
        watch = Watch{};
        com->router().setBusMonitor(&watch);
        if (com->OpenLink() != 0)
            qFatal("no link to the simulator");
        // Cleared after opening, so that the message checks see what the job under test reports
        // and nothing from setting up.
        env.messages.clear();
        // The two forms are different types, so the conditional needs both sides cast to their
        // common base.
        ControllerTransferDialog &d = device == 12 ? static_cast<ControllerTransferDialog &>(*comfort)
                                                   : static_cast<ControllerTransferDialog &>(*compact);
        watch.dialog = &d;
        return d;
    }
    // Compares addresses: a dialog other than the Comfort's gets the Compact's image.
    QByteArray &imageOf(const ControllerTransferDialog &d) { return &d == comfort.get() ? comfortImage : compactImage; }

    // Picks the block reads, function 3, out of what the model received, so writes and other
    // functions do not disturb the count.
    QList<sim::ControllerModel::Request> blockReads() const {
        QList<sim::ControllerModel::Request> out;
        for (const auto &r : model->requests())
            if (!r.write && r.function == 3)
                out.append(r);
        return out;
    }

    // Clicks "Abbruch" `afterMs` into the job.
    void cancelAfter(ControllerTransferDialog &d, int afterMs) {
        // The click is delivered by the event loop that runs while the job waits, so this must be
        // called before the job. With the dialog as context, a pending click is dropped when the
        // dialog is destroyed.
        QTimer::singleShot(afterMs, &d, [&d] { d.Btn_Abbruch->click(); });
    }

private slots:
    // Qt Test also runs this after a failed row, possibly before link() made anything, hence the
    // check of com. The monitor is unhooked first, and the dialogs go before the link they refer
    // to.
    void cleanup() {
        if (com)
            com->router().setBusMonitor(nullptr);
        compact.reset();
        comfort.reset();
        dropLink();
        dev.reset();
        model.reset();
    }

    // A block lands at its position and nowhere else; both start codes count.
    void readBlock_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("generation");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("code");
        QTest::newRow("Comfort I first block") << 12 << 1 << 0 << 119 << 253;
        // The block starts at 3722 - 119 = 3603 and ends on the last byte, 3721.
        QTest::newRow("Comfort II last block, code 250") << 12 << 2 << kComfortImage - 119 << 119 << 250;
        // 0x0E10 is 3600, so a position cut to its low byte would ask for 16 instead.
        QTest::newRow("Comfort high position byte") << 12 << 2 << 0x0E10 << 50 << 253;
        QTest::newRow("Compact last block") << 13 << 1 << kCompactImage - 60 << 60 << 250;
    }
    void readBlock() {
        QFETCH(int, device);
        QFETCH(int, generation);
        QFETCH(int, position);
        QFETCH(int, count);
        QFETCH(int, code);
        auto &d = link(device, generation);
        model->setAnswerCode(uint8_t(code));
        QVERIFY(d.ReadBlock(uint16_t(position), uint8_t(count)));
        QVERIFY(env.messages.texts().isEmpty());
        const QByteArray &image = imageOf(d);
        QCOMPARE(image.mid(position, count), model->memory().mid(position, count));
        // The image starts as zeros, so zeros before and after the block show that nothing was
        // written outside it.
        QCOMPARE(image.left(position), QByteArray(position, '\0'));
        QCOMPARE(image.mid(position + count), QByteArray(int(image.size()) - position - count, '\0'));
        const auto reads = blockReads();
        QCOMPARE(reads.size(), 1);
        // The request is 28, device, function 3, position high, position low, count. For the first
        // row that is 1c 0c 03 00 00 77.
        QCOMPARE(reads[0].payload.toHex(), (QByteArray::fromHex("1c") + char(device) + char(3) + char(position >> 8) +
                                            char(position) + char(count)).toHex());
        QCOMPARE(d.Lbl_Job->text(), QStringLiteral("Daten auslesen"));
        QCOMPARE(d.Label1->text(), QStringLiteral("Warten auf Daten ..........."));
    }

    // A block that does not lie in the image is not asked for.
    void blockOutsideImage() {
        auto &d = link(12);
        // 3712 + 11 = 3723, one byte past the end. The refusal is silent: false is returned
        // without a message.
        QVERIFY(!d.ReadBlock(kComfortImage - 10, 11));
        QVERIFY(!d.WriteBlock(kComfortImage - 10, 11));
        // Lets the line come to rest first; otherwise a request still on its way would go
        // unnoticed by the next check.
        QVERIFY(settled(*dev));
        QVERIFY(model->requests().isEmpty());
        QVERIFY(env.messages.texts().isEmpty());
    }

    void writeBlock_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("waitingText");
        QTest::newRow("Comfort") << 12 << QStringLiteral("Warten auf Bestätigung ............");
        // The Compact's dialog leaves the waiting label empty during a write, unlike the
        // Comfort's.
        QTest::newRow("Compact") << 13 << QString();
    }
    void writeBlock() {
        QFETCH(int, device);
        QFETCH(QString, waitingText);
        auto &d = link(device);
        QByteArray &image = imageOf(d);
        // The modulus 251 keeps the pattern from repeating every 256 bytes. Byte 300 holds 49
        // while byte 44, its position without the high byte, holds 44, so a truncated position
        // shows up.
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i % 251);
        QVERIFY(d.WriteBlock(300, 119));
        QCOMPARE(model->memory().mid(300, 119), image.mid(300, 119));
        // The block covers 300 to 418. Its neighbours 299 and 419 must still carry the model's own
        // pattern.
        QCOMPARE(model->memory().at(299), char(sim::ControllerModel::patternByte(299, uint8_t(device))));
        QCOMPARE(model->memory().at(419), char(sim::ControllerModel::patternByte(419, uint8_t(device))));
        QCOMPARE(model->requests().size(), 1);
        QCOMPARE(model->requests()[0].payload.size(), 119 + 9);
        QCOMPARE(d.Label1->text(), waitingText);
        QCOMPARE(d.Lbl_Job->text(), QStringLiteral("Daten senden"));
    }

    // Any code-10 telegram whose first payload byte is 29 acknowledges.
    void acknowledgements_data() {
        QTest::addColumn<QByteArray>("ack");
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("29 alone") << QByteArray::fromHex("1d") << true;
        // The telegram names device 20 (0x14) while the Comfort is 12, so the sender plays no part
        // in the decision.
        QTest::newRow("29 from the fresh-water station") << QByteArray::fromHex("1d1411") << true;
        QTest::newRow("28") << QByteArray::fromHex("1c0c11") << false;
    }
    void acknowledgements() {
        QFETCH(QByteArray, ack);
        QFETCH(bool, acknowledged);
        auto &d = link(12);
        model->setAckPayload(ack);
        // The refused row returns after the wait has run out, and the message then appears once.
        QCOMPARE(d.WriteBlock(0, 10), acknowledged);
        QCOMPARE(env.messages.texts(), acknowledged ? QStringList() : QStringList{kNotTransferred});
    }

    void writeNotAcknowledged_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("job");
        QTest::newRow("Comfort block") << 12 << 2;
        QTest::newRow("Comfort clock") << 12 << 3;
        QTest::newRow("Compact bits") << 13 << 5;
    }
    void writeNotAcknowledged() {
        QFETCH(int, device);
        QFETCH(int, job);
        auto &d = link(device);
        FaultPlan f;
        f.fault = Fault::NoAnswer;
        // One plan serves all rows: 17 is the block write, 9 the clock and 21 the bits.
        f.functions = {17, 9, 21};
        model->setFault(f);
        // Four blocks are requested by the block job, yet exactly one message is expected, so a
        // failure must not be reported per block. The other jobs do not depend on it here.
        d.BlockCount = 4;
        QVERIFY(!d.RunJob(QStringLiteral("x"), job));
        QCOMPARE(env.messages.texts(), QStringList{kNotTransferred});
        QVERIFY(!d.isVisible());
    }

    // No answer: the read gives up on the test clock and leaves the image.
    void readTimesOut() {
        auto &d = link(13);
        FaultPlan f;
        f.fault = Fault::NoAnswer;
        // The plan names no functions and still has to hit the block read.
        model->setFault(f);
        QVERIFY(!d.ReadBlock(0, 100));
        QCOMPARE(env.messages.texts(), QStringList{kNoParameters});
        QCOMPARE(compactImage, QByteArray(kCompactImage, '\0'));
    }

    // Answers for another block, cut short or from another controller are
    // refused; the wait runs into its time-out and the image stays as it was.
    void wrongAnswersRefused_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("fault");
        // The fault travels as an int because this file does not declare the enum as a metatype;
        // the test casts it back.
        QTest::newRow("Comfort wrong position") << 12 << int(Fault::WrongPosition);
        QTest::newRow("Comfort wrong count") << 12 << int(Fault::WrongCount);
        QTest::newRow("Comfort data cut short") << 12 << int(Fault::ShortData);
        QTest::newRow("Comfort block from the Compact") << 12 << int(Fault::OtherDevice);
        QTest::newRow("Compact block from the Comfort") << 13 << int(Fault::OtherDevice);
    }
    void wrongAnswersRefused() {
        QFETCH(int, device);
        QFETCH(int, fault);
        auto &d = link(device);
        FaultPlan f;
        f.fault = Fault(fault);
        model->setFault(f);
        QVERIFY(!d.ReadBlock(200, 80));
        QCOMPARE(env.messages.texts(), QStringList{kNoParameters});
        QCOMPARE(imageOf(d), QByteArray(int(imageOf(d).size()), '\0'));
        QCOMPARE(watch.whileShown.size(), 1); // the refused answer did reach the dialog
    }

    // An answer after the time-out changes nothing: while no dialog is shown
    // nobody takes it, and while the next block is awaited it does not match.
    void lateAnswer_data() {
        QTest::addColumn<double>("lateMs");
        QTest::addColumn<bool>("duringNext");
        // 21000 ms must stay longer than the read's wait, because the first ReadBlock() has to
        // fail before the answer comes.
        QTest::newRow("between the jobs") << 21000.0 << false;
        QTest::newRow("during the next block") << 21000.0 << true;
    }
    void lateAnswer() {
        QFETCH(double, lateMs);
        QFETCH(bool, duringNext);
        auto &d = link(12);
        FaultPlan f;
        f.fault = Fault::Late;
        // Ties the fault to the block at 0, so the read at 100 further down gets its regular
        // answer.
        f.position = 0;
        f.lateMs = lateMs;
        model->setFault(f);
        QVERIFY(!d.ReadBlock(0, 100));
        QCOMPARE(env.messages.texts(), QStringList{kNoParameters});
        // The exact bytes of the overdue answer, by which both branches recognise it in the
        // watch's records.
        const QByteArray late = blockAnswerFor(*model, 0, 100);
        if (!duringNext) {
            QVERIFY(waitUntil([&] { return watch.whileHidden.contains(late); }, 5000));
        } else {
            // The next block is answered only after the late one has come.
            model->setAnswerDelay(3000);
            // The late telegram carries position 0 while 100 is awaited. It must be passed over
            // and the wait go on until the right block arrives.
            QVERIFY(d.ReadBlock(100, 100));
            QVERIFY(watch.whileShown.contains(late));
        }
        QVERIFY(settled(*dev));
        QCOMPARE(comfortImage.left(100), QByteArray(100, '\0'));
        // Between the jobs the second hundred bytes were never requested and stay zero; in the
        // other row they hold the model's data.
        QCOMPARE(comfortImage.mid(100, 100), duringNext ? model->memory().mid(100, 100) : QByteArray(100, '\0'));
        QCOMPARE(comfortImage.mid(200), QByteArray(kComfortImage - 200, '\0'));
    }

    // A repeated answer or acknowledgement that comes during the next job
    // does not count for it.
    void duplicatesHarmless_data() {
        QTest::addColumn<int>("function");
        QTest::newRow("block answer") << 3;
        QTest::newRow("acknowledgement") << 17;
    }
    void duplicatesHarmless() {
        QFETCH(int, function);
        auto &d = link(12);
        FaultPlan f;
        f.fault = Fault::Duplicate;
        f.functions = {uint8_t(function)};
        // Only one answer is repeated, so the second read adds a single telegram to the count at
        // the end.
        f.times = 1;
        // The gap has to be shorter than the answer delay below. The first answer comes at about
        // 2000 ms and the next read starts; the repetition follows at about 3000 ms, before that
        // read's own answer at about 4000 ms.
        f.duplicateGapMs = 1000;
        model->setFault(f);
        model->setAnswerDelay(2000);
        if (function == 3)
            QVERIFY(d.ReadBlock(0, 50));
        else
            QVERIFY(d.WriteBlock(0, 50));
        QVERIFY(d.ReadBlock(50, 50));
        QVERIFY(settled(*dev));
        QVERIFY(env.messages.texts().isEmpty());
        QCOMPARE(comfortImage.mid(50, 50), model->memory().mid(50, 50));
        // After the write the first 50 bytes are still zero, since a write takes from the image
        // and does not fill it.
        QCOMPARE(comfortImage.left(50), function == 3 ? model->memory().left(50) : QByteArray(50, '\0'));
        QCOMPARE(comfortImage.mid(100), QByteArray(kComfortImage - 100, '\0'));
        QCOMPARE(watch.whileShown.size(), 3); // answer, its repetition during the next read, next answer
    }

    // Cancel during a read: closed at once, no message, and the answer that
    // comes afterwards changes nothing.
    void cancelDuringRead() {
        auto &d = link(12);
        // The answer is due at 4000 ms and the cancel at 2000 ms, so the dialog is already closed
        // when the telegram comes.
        model->setAnswerDelay(4000);
        cancelAfter(d, 2000);
        QVERIFY(!d.ReadBlock(0, 100));
        QVERIFY(!d.isVisible());
        QVERIFY(env.messages.texts().isEmpty());
        // Waits for the answer itself. Without this the image would be checked before there was
        // anything that could change it.
        QVERIFY(waitUntil([&] { return !watch.whileHidden.isEmpty(); }, 5000));
        QVERIFY(settled(*dev));
        QCOMPARE(comfortImage, QByteArray(kComfortImage, '\0'));
    }

    void bits_data() {
        // The bytes the answer carries and the bytes the dialog may keep: the smaller of the
        // answer's length and the device's own limit, 16 for the Comfort and 8 for the Compact. An
        // answer of 20 gives 16, one of 4 gives 4.
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("answerBytes");
        QTest::addColumn<int>("taken");
        QTest::newRow("Comfort 16") << 12 << 16 << 16;
        QTest::newRow("Comfort n = 14: 12 bytes") << 12 << 12 << 12;
        QTest::newRow("Comfort announcing 20") << 12 << 20 << 16;
        QTest::newRow("Compact 8") << 13 << 8 << 8;
        QTest::newRow("Compact announcing 12") << 13 << 12 << 8;
        QTest::newRow("Compact with 4") << 13 << 4 << 4;
    }
    void bits() {
        QFETCH(int, device);
        QFETCH(int, answerBytes);
        QFETCH(int, taken);
        auto &d = link(device);
        QByteArray bits;
        for (int i = 0; i < (device == 12 ? 16 : 8); ++i)
            bits.append(char(0x10 + i));
        model->setBits(bits);
        model->setBitsAnswerLength(answerBytes);
        // A marker that does not occur in the bits sent, 0x10 to 0x1F, so bytes beyond the answer
        // can be seen to be untouched.
        d.BitsBlock.fill(0xEE);
        // Reading bits must leave the expansion flags alone; this value is checked again after the
        // read.
        d.ExpansionFlags = 0x5A5A5A5A;
        QVERIFY(d.ReadBits());
        const QByteArray got(reinterpret_cast<const char *>(d.BitsBlock.data()), int(d.BitsBlock.size()));
        QCOMPARE(got.left(taken), (bits + QByteArray(16, '\0')).left(taken));
        QCOMPARE(got.mid(taken), QByteArray(16 - taken, char(0xEE)));
        QCOMPARE(d.ExpansionFlags, 0x5A5A5A5Au);
        QCOMPARE(d.Lbl_Job->text(), QStringLiteral("Bits auslesen"));

        // Written back: bytes 0, 1 (and the Comfort's 10, 11).
        d.BitsBlock[0] = 0xA0;
        d.BitsBlock[1] = 0xA1;
        // Set for the Compact as well, whose model must come out with just bytes 0 and 1 changed.
        d.BitsBlock[10] = 0xAA;
        d.BitsBlock[11] = 0xAB;
        // Drops the read request, so that entry 0 below is the write.
        model->clearRequests();
        QVERIFY(d.WriteBits());
        QCOMPARE(d.Lbl_Job->text(), QStringLiteral("Bits senden"));
        QByteArray expected = bits;
        expected[0] = char(0xA0);
        expected[1] = char(0xA1);
        if (device == 12) {
            expected[10] = char(0xAA);
            expected[11] = char(0xAB);
        }
        QCOMPARE(model->bits().toHex(), expected.toHex());
        // The Comfort's payload is two bytes longer, for bytes 10 and 11.
        QCOMPARE(model->requests().at(0).payload.size(), device == 12 ? 10 : 8);
    }

    // The expansion flags by the answer's length; the module versions go on
    // only when the answer carries more than the flags.
    void expansion_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("n");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<bool>("shown");
        // From 0x12345678 the Comfort keeps 16 bits at n = 6, giving 0x5678, 24 bits at 28 and 31,
        // giving 0x345678, and all 32 at n = 32. The Compact keeps 16 bits even at n = 32.
        QTest::newRow("Comfort n = 6") << 12 << 6 << 0x5678u << false;
        QTest::newRow("Comfort n = 28") << 12 << 28 << 0x345678u << true;
        QTest::newRow("Comfort n = 31") << 12 << 31 << 0x345678u << true;
        QTest::newRow("Comfort n = 32") << 12 << 32 << 0x12345678u << true;
        QTest::newRow("Compact n = 32") << 13 << 32 << 0x5678u << true;
    }
    void expansion() {
        QFETCH(int, device);
        QFETCH(int, n);
        QFETCH(uint, flags);
        QFETCH(bool, shown);
        auto &d = link(device);
        struct Display : ModuleVersionDisplay {
            QList<QPair<uint32_t, int>> calls;
            // Records the telegram's second byte, which must equal n, to show that the answer
            // itself is handed on along with the flags.
            void ShowModuleVersions(uint32_t f, const ReceivedTelegram &t) override { calls.append({f, t.bytes[1]}); }
        } display;
        d.SetModuleVersionDisplay(&display);
        model->setExpansion(0x12345678, n);
        QVERIFY(d.RunJob(QStringLiteral("Ausbaustufe ermitteln"), 7));
        QCOMPARE(d.ExpansionFlags, uint32_t(flags));
        QCOMPARE(display.calls.size(), shown ? 1 : 0);
        if (shown)
            QCOMPARE(display.calls[0], qMakePair(uint32_t(flags), n));
    }

    // A failed expansion read leaves no options behind.
    void expansionFails_data() {
        QTest::addColumn<int>("fault");
        QTest::newRow("no answer") << int(Fault::NoAnswer);
        QTest::newRow("answer of another device") << int(Fault::OtherDevice);
    }
    void expansionFails() {
        QFETCH(int, fault);
        auto &d = link(12);
        FaultPlan f;
        f.fault = Fault(fault);
        f.functions = {24};
        model->setFault(f);
        // Differs from the preset 0x1234, so a zero afterwards means the flags were neither left
        // over nor taken from the refused answer.
        model->setExpansion(0xFFFF, 32);
        d.ExpansionFlags = 0x1234;
        QVERIFY(!d.RunJob(QStringLiteral("Ausbaustufe ermitteln"), 7));
        QCOMPARE(d.ExpansionFlags, 0u);
        QCOMPARE(env.messages.texts(), QStringList{kNoParameters});
    }

    // A clock write whose acknowledgement is lost or comes too late fails
    // once, with the one message; a repeated one counts once.
    void clockFails_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("done");
        for (int device : {12, 13}) {
            const char *name = device == 12 ? "Comfort" : "Compact";
            // addRow() takes a printf-style format, which makes the row names unique for each
            // device.
            QTest::addRow("%s no acknowledgement", name) << device << int(Fault::NoAnswer) << false;
            QTest::addRow("%s late acknowledgement", name) << device << int(Fault::Late) << false;
            QTest::addRow("%s acknowledgement twice", name) << device << int(Fault::Duplicate) << true;
        }
    }
    void clockFails() {
        QFETCH(int, device);
        QFETCH(int, fault);
        QFETCH(bool, done);
        auto &d = link(device);
        FaultPlan f;
        f.fault = Fault(fault);
        f.functions = {9};
        model->setFault(f);
        // 1439 is 23 * 60 + 59, the last minute of a day.
        d.ClockMinutes = 1439;
        d.ClockDays = 365;
        QCOMPARE(d.RunJob(QStringLiteral("Uhrzeit setzen"), 3), done);
        QCOMPARE(env.messages.texts(), done ? QStringList() : QStringList{kNotTransferred});
        QVERIFY(settled(*dev));
        // One request for all rows: a clock write that fails is not sent again.
        QCOMPARE(model->requests().size(), 1);
    }

    // Clock and serial number go out big-endian and the caller's values stay
    // as they were, so that a second run sends the same.
    void clockAndSerial_data() {
        QTest::addColumn<int>("device");
        QTest::newRow("Comfort") << 12;
        QTest::newRow("Compact") << 13;
    }
    void clockAndSerial() {
        QFETCH(int, device);
        auto &d = link(device);
        d.ClockMinutes = 754;
        d.ClockDays = 9131;
        // The second run would expose a value swapped in place: 754 is 0x02F2 and would turn into
        // 0xF202, or 61954.
        for (int run = 0; run < 2; ++run) {
            QVERIFY(d.RunJob(QStringLiteral("Uhrzeit setzen"), 3));
            QVERIFY(model->lastClock());
            QCOMPARE(model->lastClock()->minutes, uint16_t(754));
            QCOMPARE(model->lastClock()->days, uint16_t(9131));
            QCOMPARE(d.ClockMinutes, uint16_t(754));
        }
        // 754 is 02 f2 and 9131 is 23 ab, each high byte first, after the letters UHR.
        QCOMPARE(model->requests().at(0).payload.toHex(),
                 (QByteArray::fromHex("1d") + char(device) + QByteArray::fromHex("09") + "UHR" +
                  QByteArray::fromHex("02f223ab")).toHex());
        // The Compact refuses job 8 and sends nothing, so the count stays at the two clock writes.
        if (device == 13) {
            QVERIFY(!d.RunJob(QStringLiteral("Seriennummer setzen"), 8)); // no such job
            QVERIFY(settled(*dev));
            QCOMPARE(model->requests().size(), 2);
            return;
        }
        d.SerialHardware = 120;
        d.SerialRevision = 3;
        d.SerialNumber = 1234567;
        for (int run = 0; run < 2; ++run) {
            QVERIFY(d.RunJob(QStringLiteral("Seriennummer setzen"), 8));
            QVERIFY(model->lastSerial());
            QCOMPARE(model->lastSerial()->hardware, uint16_t(120));
            QCOMPARE(model->lastSerial()->revision, uint8_t(3));
            QCOMPARE(model->lastSerial()->serial, 1234567u);
        }
        QCOMPARE(d.SerialNumber, 1234567u);
    }

    // Version polling: the version answer ends the wait and polling is
    // switched off again; without an answer the wait ends after 10000 ms
    // and polling stays on.
    void findController_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("generation");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("message");
        QTest::newRow("Comfort I") << 12 << 1 << true << 20314 << QString();
        QTest::newRow("Comfort II") << 12 << 2 << true << 20314 << QString();
        // Generation 0 does answer, so the job succeeds and polling is switched off, but the
        // version stays 0.
        QTest::newRow("old Comfort") << 12 << 0 << true << 0 << QString();
        QTest::newRow("Comfort silent") << 12 << 1 << false << 0 << QStringLiteral("Kein KelvoComfort gefunden");
        QTest::newRow("Compact I") << 13 << 1 << true << 20314 << QString();
        QTest::newRow("Compact II") << 13 << 2 << true << 20314 << QString();
        QTest::newRow("Compact silent") << 13 << 1 << false << 0 << QStringLiteral("Kein KelvoCompact gefunden");
    }
    void findController() {
        QFETCH(int, device);
        QFETCH(int, generation);
        QFETCH(bool, answers);
        QFETCH(int, version);
        QFETCH(QString, message);
        auto &d = link(device, generation);
        // Replaces the version set by link(). The expected number is 2 * 10000 + 3 * 100 + 14 =
        // 20314.
        model->setVersion(generation, 2, 3, 14);
        model->setAnswersVersion(answers);
        ControllerVersions &v = com->router().versionDisplay().versions();
        // A leftover value, so that the 0 expected in the silent rows proves the job cleared it.
        v.ComfortVersion = v.CompactVersion = 11111; // cleared by the job
        QCOMPARE(d.RunJob(QStringLiteral("Ermittle Version"), 6), answers);
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(device == 12 ? v.ComfortVersion : v.CompactVersion, uint16_t(version));
        QCOMPARE(device == 12 ? v.ComfortII : v.CompactII, answers && generation == 2);
        // The command that ends polling may still be on the line when the job returns, so the list
        // is read after it has settled.
        QVERIFY(settled(*dev));
        QList<QByteArray> commands;
        for (const auto &r : dev->received())
            commands.append(r.payload().toHex());
        // Hex 16 switches polling on and 17 switches it off; the silent rows must show the first
        // alone.
        const QList<QByteArray> expected = answers ? QList<QByteArray>{"16", "17"} : QList<QByteArray>{"16"};
        QCOMPARE(commands, expected);
    }

    // "Abbruch" ends the Comfort's version wait, but not the Compact's.
    void cancelDuringFind_data() {
        QTest::addColumn<int>("device");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("Comfort") << 12 << QStringList();
        QTest::newRow("Compact") << 13 << QStringList{QStringLiteral("Kein KelvoCompact gefunden")};
    }
    void cancelDuringFind() {
        QFETCH(int, device);
        QFETCH(QStringList, messages);
        auto &d = link(device);
        model->setAnswersVersion(false);
        bool shownAfterCancel = false;
        // Looks at the dialog 1000 ms after the click, well inside the 10000 ms wait. The Compact
        // must still be visible then. In the Comfort's row the job has ended, and the flag stays
        // false whether or not the inner timer still fires.
        QTimer::singleShot(2000, &d, [&] {
            d.Btn_Abbruch->click();
            QTimer::singleShot(1000, &d, [&] { shownAfterCancel = d.isVisible(); });
        });
        // The job fails for both devices; what tells them apart is the message and how long the
        // dialog stays.
        QVERIFY(!d.RunJob(QStringLiteral("Ermittle Version"), 6));
        QCOMPARE(env.messages.texts(), messages);
        QCOMPARE(shownAfterCancel, device == 13);
    }
};

QTEST_MAIN(TestE2eTransfer)
#include "test_e2e_transfer.moc"
