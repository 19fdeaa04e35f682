// The transfer dialogs through the link form and its router, one device a
// row: version polling, reads and writes of the device's job table, which
// answers count, and the dialog's place in the router and its global
// instance. The interface device is a scripted modem line: it records the
// telegrams the link writes and answers on the program clock, counted from
// the first telegram of the job.
#include "link/com.h"
#include "link/exchange/kommcomfortform.h"
#include "link/exchange/kommcompactform.h"
#include "link/exchange/kommfrischform.h"
#include "link/exchange/kommsolar2form.h"
#include "link/exchange/kommsolarform.h"
#include "link/optionform.h"
#include "platform/clock.h"
#include "platform/modemline.h"
#include "platform/serialports.h"
#include "support/bytes.h"
#include "support/testenv.h"

#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The expected telegrams spell these values out by hand as hex text: position 200 is 00c8 and
// count 8 is 08, as in 0300c808. Whoever changes a constant here has to change those literals as
// well. The block must also lie wholly inside the image, as it does now with 200 + 8 = 208 of 300
// bytes.
constexpr int kImageSize = 300;
constexpr uint16_t kPosition = 200;
constexpr uint8_t kCount = 8;

// Compared whole with the message texts the test environment collected, so both must match what
// the dialogs show letter by letter.
const QString kNoParameters = QStringLiteral("Keine Parameter empfangen");
const QString kNotTransferred = QStringLiteral("Übetragung nicht erfolgreich");

// (clock ms after the job's first telegram, telegram)
using Arrivals = QList<QPair<int, QByteArray>>;
// What a job changed of the dialog's results, by name.
using Results = QMap<QString, QByteArray>;

// A logged-in modem line to the interface device.
class ScriptedLine : public platform::ModemLine {
public:
    QStringList devices() const override { return {QStringLiteral("line")}; }
    void Call() override {}
    void HangUp() override {}
    // Connected from the start and to the end, so no row depends on dialling.
    bool isConnected() const override { return true; }
    void clearInput() override {}
    // Bytes may come in pieces of any size; they collect in m_written until a telegram is
    // complete. A payload of n bytes makes n + 3 in all: 1c 0c 14 has n = 3 and takes 6 bytes on
    // the line. The cast to uint8_t matters because a plain char may be signed, and a length byte
    // above 127 would then count as negative.
    void write(const uint8_t *data, int n) override {
        m_written.append(reinterpret_cast<const char *>(data), n);
        // Whole telegrams only: code, n, payload, checksum.
        while (m_written.size() >= 2 && m_written.size() >= uint8_t(m_written[1]) + 3) {
            const int length = uint8_t(m_written[1]) + 3;
            // An empty list marks the first telegram of the job, so this has to be asked before
            // the append below. A resend finds the list filled and starts nothing, which keeps all
            // times relative to the first request.
            if (payloads.isEmpty())
                scheduleArrivals();
            // Keeps the n payload bytes and drops code, length and checksum, none of which is
            // compared by the rows.
            payloads.append(m_written.mid(2, length - 3).toHex());
            m_written.remove(0, length);
        }
    }
    // The login's bytes are no telegrams.
    void startJob(const Arrivals &arrivals) {
        // Call this after the link form has logged in and before the job runs. Leftover login
        // bytes in the buffer would be read as the head of the first telegram and shift all that
        // follow.
        m_written.clear();
        payloads.clear();
        m_arrivals = arrivals;
        // Timers of an earlier job may still fire, but they return before they count down, so
        // starting again from zero can't lead to a negative count.
        m_pending = 0;
        ++m_job; // what an earlier job still had coming stays away
    }
    // Both halves are needed: before the first telegram nothing is pending though answers are
    // still waiting in m_arrivals. A job that writes nothing never schedules them, so a row
    // expecting no telegram must have an empty arrivals list, or the wait for this runs into its
    // limit.
    bool allArrived() const { return m_pending == 0 && m_arrivals.isEmpty(); }

    QList<QByteArray> payloads; // hex, in the order written

private:
    // Timed from the job's first telegram; timers of one time fire in the order they were started.
    void scheduleArrivals() {
        // as_const keeps the range loop from detaching the shared list.
        for (const auto &[at, telegram] : std::as_const(m_arrivals)) {
            ++m_pending;
            // The telegram and the job number are captured by value, since the list is cleared
            // below and m_job moves on with the next job. With the line as context object, a timer
            // still running when the line is destroyed calls nothing.
            QTimer::singleShot(at, this, [this, t = telegram, job = m_job] {
                if (job != m_job)
                    return;
                // Counted down before the signal goes out, so the count is already right for
                // whatever the receivers do in response.
                --m_pending;
                emit received(t);
            });
        }
        // From here on m_pending alone tells whether something is still to come.
        m_arrivals.clear();
    }

    QByteArray m_written;
    Arrivals m_arrivals; // in the order of their times
    // Timers of the current job that have not fired yet.
    int m_pending = 0;
    // Number of the current job; a timer whose captured number differs belongs to an earlier one
    // and stays silent.
    int m_job = 0;
};

// What the dialogs hand to the main window, as lines in the order of arrival.
struct Sinks : SolarVariantSink,
               FrostVariablesSink,
               SolarErrorEntrySink,
               FwrErrorEntrySink,
               ModuleVersionDisplay {
    // One list for all five interfaces, so the order between different kinds of call is kept and a
    // call made twice shows up as two lines.
    QStringList calls;
    // Level first, then a word for each flag that is set: level 220 with both flags gives "220 MWh
    // large", level 0 with neither gives "0".
    static QString variant(const SolarVariant &v) {
        return QStringLiteral("%1%2%3").arg(v.fwLevel).arg(v.hasMWh ? " MWh" : "").arg(v.largePlant ? " large" : "");
    }
    void SetSolarVariant(const SolarVariant &v) override { calls << "variant " + variant(v); }
    // bytes[0] is the telegram's code and bytes[1] its payload length, so a frost answer of 2 + 58
    // payload bytes is written down as n=60.
    void ShowFrostVariables(const ReceivedTelegram &t) override { calls << "frost n=" + QString::number(t.bytes[1]); }
    void WriteSolarErrorEntry(const ReceivedTelegram &t, uint8_t index, const SolarVariant &v) override {
        calls << QStringLiteral("entry %1 n=%2 as %3").arg(index).arg(t.bytes[1]).arg(variant(v));
    }
    void WriteFwrErrorEntry(const ReceivedTelegram &t, uint8_t index) override {
        calls << QStringLiteral("fresh entry %1 n=%2").arg(index).arg(t.bytes[1]);
    }
    void ShowModuleVersions(uint32_t flags, const ReceivedTelegram &t) override {
        // Hexadecimal without padding or prefix: flags 0x345678 appear as 345678.
        calls << QStringLiteral("modules %1 n=%2").arg(flags, 0, 16).arg(t.bytes[1]);
    }
};

struct Link {
    Sinks sinks;
    platform::FakeSerialPortEnumerator ports;
    // Declared before com, as options is, so that com is destroyed first, while the line and the
    // settings it was given still exist.
    ScriptedLine line;
    TOptionForm options;
    std::unique_ptr<TCom> com;
    QByteArray image; // the controller image the dialog works on
    Link() {
        // Both settings are made before the link form is built, so it never sees other values.
        options.Settings.Monitor = false;
        options.Settings.ComPort = 0; // the modem line
        com = std::make_unique<TCom>(options);
        com->SetModemLine(&line);
        // The connect signal and then the password prompt take the link form through its login;
        // the order is that of a real line. What the form writes in reply is dropped by startJob.
        emit line.lineConnected();
        emit line.received(QByteArrayLiteral("PASS?"));
    }
    // The version fields belong to the router's display, not to a dialog. The test presets them
    // here and the results read them back from the same place.
    ControllerVersions &versions() { return com->router().versionDisplay().versions(); }
};

// A device of the table: its dialog, how a caller runs a job on it, and the
// dialog's results as names and bytes.
struct Device {
    // The three functions of a device belong together: run and results cast the dialog down
    // without a check, to the type that make created, so a dialog of one device must not be passed
    // to another's functions.
    std::function<std::unique_ptr<TransferDialog>(Link &)> make;
    // Job numbers have a meaning only together with the device: job 2 writes a block on the
    // Comfort but reads the settings on the Solar.
    std::function<bool(TransferDialog &, int job)> run;
    // Called once before the job and once after it; what it returns is everything the test can
    // notice as changed.
    std::function<Results(TransferDialog &, Link &)> results;
};

// Steps of 7 modulo 256: dataOf(8, 1) is 01 08 0f 16 1d 24 2b 32. As 7 is odd, no value comes back
// within 256 bytes, so data copied from or to a wrong offset differs from what is expected.
QByteArray dataOf(int count, int seed) {
    QByteArray d;
    for (int i = 0; i < count; ++i)
        d.append(char((seed + 7 * i) & 0xFF));
    return d;
}

// At position 200 this holds b8 bf c6 cd d4 db e2 e9, since 0x40 + 7 * 200 = 1464 and 1464 mod 256
// is 0xb8. The block answers use seed 1, so each byte a read stores there is a visible change.
const QByteArray kImage = dataOf(kImageSize, 0x40);

QByteArray imageWith(uint16_t position, const QByteArray &data) {
    // Works on a copy, and replaces as many bytes as it inserts, so the length stays 300.
    QByteArray image = kImage;
    image.replace(position, data.size(), data);
    return image;
}

// The Comfort and Compact dialogs on a 300-byte image, with the block at
// 200, eight bytes long, the clock and the serial number set.
template <class Form>
Device controller(uint16_t ControllerVersions::*version, bool ControllerVersions::*generation) {
    // The two member pointers are all that tells the devices apart in the results; they pick this
    // controller's version and generation fields out of the shared ControllerVersions.
    Device d;
    d.make = [](Link &link) {
        auto form = std::make_unique<Form>(*link.com);
        link.image = kImage;
        // The assignment above shares kImage's buffer; the non-const data() detaches link.image
        // first, so a write through this pointer can't reach the constant that the expected values
        // are made from.
        form->SetImage(reinterpret_cast<uint8_t *>(link.image.data()), int(link.image.size()));
        // A filler that marks what a job left alone: the Compact takes 8 bytes of a bits answer,
        // and the other 8 must still read b0.
        form->BitsBlock.fill(0xB0);
        // Not zero, so that a job that clears the flags before its answer comes can be told from
        // one that never touches them.
        form->ExpansionFlags = 0xA5A5A5A5;
        form->BlockPosition = kPosition;
        form->BlockCount = kCount;
        // 754 is 02f2 and 9131 is 23ab in hex. The controllers send the minutes first, giving
        // 02f223ab; the fresh-water station has the same two values but sends the days first,
        // giving 23ab02f2.
        form->ClockMinutes = 754;
        form->ClockDays = 9131;
        // On the wire these become 0078, 03 and 0012d687: two bytes, one byte and four bytes, high
        // byte first.
        form->SerialHardware = 120;
        form->SerialRevision = 3;
        form->SerialNumber = 1234567;
        return form;
    };
    d.run = [](TransferDialog &dialog, int job) {
        // The cast to the common base serves both controllers. The text passed along is not among
        // the results, so it can be anything.
        return static_cast<ControllerTransferDialog &>(dialog).RunJob(QStringLiteral("job"), job);
    };
    // The member pointers are captured by value, as this function outlives the call to
    // controller().
    d.results = [version, generation](TransferDialog &dialog, Link &link) {
        auto &c = static_cast<ControllerTransferDialog &>(dialog);
        const ControllerVersions &v = link.versions();
        return Results{
            {"image", QByteArray(reinterpret_cast<const char *>(c.Image()), c.ImageSize()).toHex()},
            {"bits", QByteArray(reinterpret_cast<const char *>(c.BitsBlock.data()), int(c.BitsBlock.size())).toHex()},
            {"flags", QByteArray::number(c.ExpansionFlags, 16)},
            {"version", QByteArray::number(v.*version) + (v.*generation ? " II" : "")},
        };
    };
    return d;
}

QString hexOf(const uint8_t *data, int size) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(data), size).toHex());
}

// The Solar dialog on its 77-byte block, the Solar II's on a block longer
// than its answer, the fresh-water station's on the 300-byte image with the
// block at 200; each with its parameters set and its answers recorded.
constexpr int kSolarSize = 77, kSolar2Size = 110;

Device solar() {
    Device d;
    d.make = [](Link &link) {
        auto form = std::make_unique<TKommSolarForm>(*link.com);
        // Cut to the exact block size, so a longer answer has to be shortened by the dialog to
        // fit.
        link.image = kImage.left(kSolarSize);
        form->SetImage(reinterpret_cast<uint8_t *>(link.image.data()), kSolarSize);
        // One object passed three times; each argument converts to the interface that parameter
        // wants, and all calls end up in the same list.
        form->SetSinks(&link.sinks, &link.sinks, &link.sinks);
        form->Contrast = 0x2C;
        // These bytes go out unchanged: 09 30 31 12 24 is sent as 0930311224. The Solar II is
        // given the same digits as decimal numbers and so sends 091e1f0c18.
        form->ClockBytes = {0x09, 0x30, 0x31, 0x12, 0x24};
        form->ErrorIndex = 3;
        return form;
    };
    d.run = [](TransferDialog &dialog, int job) { return static_cast<TKommSolarForm &>(dialog).RunJob(job); };
    d.results = [](TransferDialog &dialog, Link &link) {
        return Results{{"image", hexOf(static_cast<TKommSolarForm &>(dialog).Image(), kSolarSize).toLatin1()},
                       {"calls", link.sinks.calls.join(QStringLiteral("; ")).toUtf8()}};
    };
    return d;
}

Device solar2() {
    Device d;
    d.make = [](Link &link) {
        auto form = std::make_unique<TKommSolar2Form>(*link.com);
        link.image = kImage.left(kSolar2Size);
        form->SetImage(reinterpret_cast<uint8_t *>(link.image.data()), kSolar2Size);
        form->ClockBytes = {9, 30, 31, 12, 24};
        // Negative on purpose: as a two-byte number with the low byte first, -2 is sent as feff.
        // The value below follows in the same byte order as 04030201.
        form->ManualIndex = -2;
        form->ManualValue = 0x01020304;
        form->SerialText = request::SerialField(QStringLiteral("SN-12345"));
        // Two different bytes, so the order shows: this goes out as 0201.
        form->Hardware = 0x0102;
        return form;
    };
    d.run = [](TransferDialog &dialog, int job) { return static_cast<TKommSolar2Form &>(dialog).RunJob(job); };
    d.results = [](TransferDialog &dialog, Link &) {
        return Results{{"image", hexOf(static_cast<TKommSolar2Form &>(dialog).Image(), kSolar2Size).toLatin1()}};
    };
    return d;
}

Device fresh() {
    Device d;
    d.make = [](Link &link) {
        auto form = std::make_unique<TKommFrischForm>(*link.com);
        link.image = kImage;
        form->SetImage(reinterpret_cast<uint8_t *>(link.image.data()), int(link.image.size()));
        form->SetErrorEntrySink(&link.sinks);
        form->SetModuleVersionDisplay(&link.sinks);
        form->BlockPosition = kPosition;
        form->BlockCount = kCount;
        // 77 is 4d in hex. Jobs 8 and 10 both send it, job 8 before its CAL tag and job 10 after
        // its SET tag.
        form->Value = 77;
        form->ClockDays = 9131;
        form->ClockMinutes = 754;
        form->ErrorIndex = 4;
        form->SerialText = request::SerialField(QStringLiteral("FW-1"));
        // Job 16 sends both bytes, low one first, as 0302, while job 15 sends just the high byte
        // 02.
        form->Hardware = 0x0203;
        form->ExpansionFlags = 0xA5A5A5A5;
        return form;
    };
    d.run = [](TransferDialog &dialog, int job) { return static_cast<TKommFrischForm &>(dialog).RunJob(job); };
    d.results = [](TransferDialog &dialog, Link &link) {
        auto &f = static_cast<TKommFrischForm &>(dialog);
        // The label is read after the job has ended, so its text has to outlast the job.
        return Results{{"image", hexOf(f.Image(), f.ImageSize()).toLatin1()},
                       {"flags", QByteArray::number(f.ExpansionFlags, 16)},
                       {"version", QByteArray::number(link.versions().FWRVersion)},
                       {"caption", f.Lbl_Job->text().toUtf8()},
                       {"calls", link.sinks.calls.join(QStringLiteral("; ")).toUtf8()}};
    };
    return d;
}

// The descriptions are built on the first call and live to the end of the program, so the returned
// reference stays valid. A code without a case of its own gets the fresh-water station, so a new
// device needs a case here before it gets rows.
const Device &deviceOf(int code) {
    static const Device comfort =
        controller<TKommComfortForm>(&ControllerVersions::ComfortVersion, &ControllerVersions::ComfortII);
    static const Device compact =
        controller<TKommCompactForm>(&ControllerVersions::CompactVersion, &ControllerVersions::CompactII);
    static const Device solarDevice = solar(), solar2Device = solar2(), freshDevice = fresh();
    switch (code) {
    case 12: return comfort;
    case 13: return compact;
    case 11: return solarDevice;
    case 36: return solar2Device;
    default: return freshDevice;
    }
}

// "name=value" lines, for a readable comparison.
QStringList lines(const Results &results) {
    QStringList out;
    // QMap iterates in key order, so equal results give equal lists however they were filled, and
    // a failed comparison names the first line that differs. Captions are UTF-8 read as Latin-1,
    // which is harmless because both sides go through the same conversion.
    for (auto it = results.cbegin(); it != results.cend(); ++it)
        out << it.key() + QLatin1Char('=') + QString::fromLatin1(it.value());
    return out;
}

QByteArray answer(int code, const QByteArray &payload) { return testbytes::Telegram(code, payload); }
// 1d is 29, the first payload byte that acknowledges a write.
QByteArray ack() { return testbytes::Telegram(10, QByteArray::fromHex("1d")); }
// A version answer: the first generation's three digits, or the second's behind two zeros.
QByteArray versionAnswer(uint8_t device, int generation) {
    // The three digits 02 03 0e are 2, 3 and 14 and must come out as version 20314, that is 2 *
    // 10000 + 3 * 100 + 14.
    QByteArray p = QByteArray::fromHex("aa") + char(device);
    // Built from a count and a fill byte, as a string literal of zeros would end at its first one
    // and add nothing.
    if (generation == 2)
        p += QByteArray(2, '\0');
    return answer(253, p + QByteArray::fromHex("02030e"));
}
// The position goes high byte first, and the char casts keep the low eight bits: position 200 and
// count 8 give 00 c8 08. Count and data are separate arguments, so the caller has to keep them in
// step.
QByteArray blockAnswer(int code, uint8_t device, uint16_t position, uint8_t count, const QByteArray &data) {
    return answer(code, QByteArray(1, char(device)) + char(3) + char(position >> 8) + char(position) + char(count) + data);
}

} // namespace

// Row values travel through QVariant, so addColumn and QFETCH need both types declared as meta
// types. The macro must stand at global scope, hence below the end of the unnamed namespace.
Q_DECLARE_METATYPE(Arrivals)
Q_DECLARE_METATYPE(Results)

class TestTransferDialog : public QObject {
    Q_OBJECT
    TestEnv env;

    // The rows of one device; Comfort and Compact share them but for the
    // points their dialogs differ in.
    void addRows(const char *name, uint8_t dev) {
        // Besides the texts, this decides three things below: how many bytes of the bits are
        // taken, whether the upper half of the expansion flags counts, and whether there is a
        // serial number job.
        const bool comfort = dev == 12;
        const uint8_t other = comfort ? 13 : 12;
        const QByteArray d(1, char(dev));
        const QString notFound = comfort ? QStringLiteral("Kein KelvoComfort gefunden")
                                         : QStringLiteral("Kein KelvoCompact gefunden");
        const QByteArray block = dataOf(kCount, 1);
        const QByteArray bits = dataOf(16, 0x30);
        // All parts are hex text, not raw bytes: request 1c, the device, 03, position 00c8, count
        // 08. The Comfort's is 1c0c0300c808.
        const QByteArray readBlock = "1c" + d.toHex() + "0300c808";
        // The return type is written out because a plain auto would try to copy the QTestData,
        // which can't be copied. newRow copies the name, so the temporary string may go. Values
        // must then follow in the order and exact types of the columns, which is why the rows say
        // int(dev): a uint8_t would fail the type check.
        auto row = [&](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name, what)));
        };

        // Version polling: the command goes out, the controller's version answer ends the wait.
        row("find, first generation") << int(dev) << 6 << Arrivals{{500, versionAnswer(dev, 1)}}
                                      << QList<QByteArray>{"16", "17"} << true << QStringList()
                                      << Results{{"version", "20314"}};
        // The two zeros ahead of the digits must change the generation mark alone; the number
        // stays 20314.
        row("find, second generation") << int(dev) << 6 << Arrivals{{500, versionAnswer(dev, 2)}}
                                       << QList<QByteArray>{"16", "17"} << true << QStringList()
                                       << Results{{"version", "20314 II"}};
        // The version was 11111 before the job, so the 0 shows that polling clears the old value
        // first. Without an answer the second command, 17, is not sent.
        row("find, silent") << int(dev) << 6 << Arrivals{} << QList<QByteArray>{"16"} << false
                            << QStringList{notFound} << Results{{"version", "0"}};
        row("find, only the other controller answers")
            << int(dev) << 6 << Arrivals{{500, versionAnswer(other, 1)}} << QList<QByteArray>{"16"} << false
            << QStringList{notFound} << Results{{"version", "0"}};
        // The other's answer right behind clears this one's version field; its own answer stands.
        row("find, the other controller answers right behind")
            << int(dev) << 6 << Arrivals{{500, versionAnswer(dev, 2)}, {500, versionAnswer(other, 1)}}
            << QList<QByteArray>{"16", "17"} << true << QStringList() << Results{{"version", "20314 II"}};

        // Reads: only the answer to the request in flight counts.
        for (int code : {253, 250})
            row(qPrintable(QStringLiteral("block, code %1").arg(code)))
                << int(dev) << 1 << Arrivals{{500, blockAnswer(code, dev, kPosition, kCount, block)}}
                << QList<QByteArray>{readBlock} << true << QStringList()
                << Results{{"image", imageWith(kPosition, block).toHex()}};
        // The content is exactly what was asked for; the code alone makes it no answer. The image
        // must stay as it was.
        row("block, code 251") << int(dev) << 1 << Arrivals{{500, blockAnswer(251, dev, kPosition, kCount, block)}}
                               << QList<QByteArray>{readBlock} << false << QStringList{kNoParameters} << Results{};
        // Position 201 instead of 200, with everything else right: the dialog has to compare the
        // position too, or the data would land in the wrong place.
        row("block of another position")
            << int(dev) << 1 << Arrivals{{500, blockAnswer(253, dev, kPosition + 1, kCount, block)}}
            << QList<QByteArray>{readBlock} << false << QStringList{kNoParameters} << Results{};
        row("block of the other controller")
            << int(dev) << 1 << Arrivals{{500, blockAnswer(253, other, kPosition, kCount, block)}}
            << QList<QByteArray>{readBlock} << false << QStringList{kNoParameters} << Results{};
        // By 30 seconds the job has given up. The test still waits for this telegram to arrive,
        // and the image must not change even then.
        row("block after the time-out") << int(dev) << 1
                                        << Arrivals{{30000, blockAnswer(253, dev, kPosition, kCount, block)}}
                                        << QList<QByteArray>{readBlock} << false << QStringList{kNoParameters}
                                        << Results{};
        // A block one byte short and an answer to the bits request come first. Neither may end the
        // wait or be stored; the fitting one at 500 ms still has to be taken.
        row("block, refused ones first, then its answer")
            << int(dev) << 1
            << Arrivals{{300, blockAnswer(253, dev, kPosition, kCount - 1, block.left(kCount - 1))},
                        {400, answer(253, d + QByteArray::fromHex("14") + bits)},
                        {500, blockAnswer(253, dev, kPosition, kCount, block)}}
            << QList<QByteArray>{readBlock} << true << QStringList()
            << Results{{"image", imageWith(kPosition, block).toHex()}};
        // The Compact's expectation is the first 8 bytes of the answer followed by 8 bytes of the
        // filler b0; for the Comfort all 16 come from the answer.
        const int bitsTaken = comfort ? 16 : 8;
        row("bits") << int(dev) << 4 << Arrivals{{500, answer(250, d + QByteArray::fromHex("14") + bits)}}
                    << QList<QByteArray>{"1c" + d.toHex() + "14"} << true << QStringList()
                    << Results{{"bits", (bits.left(bitsTaken) + QByteArray(16, char(0xB0))).left(16).toHex()}};
        // Flags 0x5678 at T4 and T5, bits 16 to 23 at T29, 24 to 31 at T33.
        QByteArray expansion = d + QByteArray::fromHex("187856");
        // Counted with code and length as T0 and T1: device T2, 18 at T3, 78 56 at T4 and T5, then
        // 23 zeros up to T28. So 34 sits at T29 and, after three more zeros, 12 at T33. Low byte
        // first, that makes 0x12345678; the Compact takes the 5678 alone.
        expansion += QByteArray(23, '\0') + char(0x34) + QByteArray(3, '\0') + char(0x12);
        row("expansion stage") << int(dev) << 7 << Arrivals{{500, answer(253, expansion)}}
                               << QList<QByteArray>{"1c" + d.toHex() + "18"} << true << QStringList()
                               << Results{{"flags", comfort ? "12345678" : "5678"}};
        // The flags were a5a5a5a5, so 0 shows they are cleared even when no answer follows.
        row("expansion stage, silent") << int(dev) << 7 << Arrivals{} << QList<QByteArray>{"1c" + d.toHex() + "18"}
                                       << false << QStringList{kNoParameters} << Results{{"flags", "0"}};

        // Writes: any code-10 telegram whose first payload byte is 29 acknowledges.
        const QByteArray writeBlock = "1d" + d.toHex() + "11" + QByteArray("SET").toHex() + "00c808" +
                                      kImage.mid(kPosition, kCount).toHex();
        // An empty Results is a check as well: image, bits, flags and version must all be as
        // before the write.
        row("block write") << int(dev) << 2 << Arrivals{{500, ack()}} << QList<QByteArray>{writeBlock} << true
                           << QStringList() << Results{};
        // Device byte 14 and the 11 behind it fit neither controller's request in full, and the
        // write still counts as acknowledged: nothing after the first byte is compared.
        row("block write, acknowledged by another device")
            << int(dev) << 2 << Arrivals{{500, testbytes::Telegram(10, QByteArray::fromHex("1d1411"))}}
            << QList<QByteArray>{writeBlock} << true << QStringList() << Results{};
        // Same code 10, but the first payload byte is 1c instead of 1d, so the write runs out of
        // time.
        row("block write, a read's echo") << int(dev) << 2
                                          << Arrivals{{500, testbytes::Telegram(10, QByteArray::fromHex("1c0c11"))}}
                                          << QList<QByteArray>{writeBlock} << false << QStringList{kNotTransferred}
                                          << Results{};
        row("clock") << int(dev) << 3 << Arrivals{{500, ack()}}
                     << QList<QByteArray>{"1d" + d.toHex() + "09" + QByteArray("UHR").toHex() + "02f223ab"} << true
                     << QStringList() << Results{};
        row("clock, not acknowledged") << int(dev) << 3 << Arrivals{}
                                       << QList<QByteArray>{"1d" + d.toHex() + "09" + QByteArray("UHR").toHex() +
                                                            "02f223ab"}
                                       << false << QStringList{kNotTransferred} << Results{};
        // On the Compact job 8 writes nothing and fails without a message, which is not the same
        // as a time-out with its message.
        if (comfort)
            row("serial number") << int(dev) << 8 << Arrivals{{500, ack()}}
                                 << QList<QByteArray>{"1d0c04" + QByteArray("SET").toHex() + "0078030012d687"} << true
                                 << QStringList() << Results{};
        else
            row("no serial number") << int(dev) << 8 << Arrivals{} << QList<QByteArray>{} << false << QStringList()
                                    << Results{};
    }

    // A Solar settings answer of n payload bytes: n - 2 bytes of block from T4.
    static QByteArray solarSettings(int code, uint8_t dev, int n) {
        // n counts the whole payload, device and 02 included. The 77-byte block is filled exactly
        // at n = 79; n = 69 brings 67 bytes of it.
        return answer(code, QByteArray(1, char(dev)) + char(2) + dataOf(n - 2, 3));
    }
    static QByteArray solarEntry(int code, uint8_t dev, int n) {
        // Three bytes come before the data here, so n = 40 carries 37.
        return answer(code, QByteArray(1, char(dev)) + char(18) + "G" + dataOf(n - 3, 5));
    }
    static QByteArray solarImageWith(const QByteArray &data) {
        // Pads before it cuts, so it serves both cases: 67 bytes get ten zeros behind them, and 88
        // bytes lose their last eleven.
        return (data.left(kSolarSize) + QByteArray(kSolarSize, '\0')).left(kSolarSize).toHex();
    }

    void addSolarRows() {
        auto row = [](const QString &what) -> QTestData & { return QTest::newRow(qPrintable("Solar " + what)); };
        const QList<QByteArray> readSettings{"1c0b02"};
        // The length decides the variant; the block is taken as far as it
        // reaches, the rest zeroed.
        const struct {
            // The variant does not simply grow with n: 75 is large, 76 is not, and 78 is again.
            // Level 220 belongs to 76 and 79 alone among these lengths, so the dialog must not
            // treat them as plain thresholds.
            int n;
            const char *variant;
        } lengths[] = {{69, "0"}, {70, "0 MWh"}, {73, "0 MWh"}, {74, "0 MWh large"}, {75, "0 MWh large"},
                       {76, "220 MWh"}, {78, "0 MWh large"}, {79, "220 MWh large"}, {90, "0 MWh large"}};
        for (const auto &l : lengths)
            row(QStringLiteral("settings, n = %1").arg(l.n))
                << 11 << 2 << Arrivals{{500, solarSettings(253, 11, l.n)}} << readSettings << true << QStringList()
                << Results{{"image", solarImageWith(dataOf(l.n - 2, 3))},
                           {"calls", QByteArray("variant ") + l.variant}};
        // The Solar takes its settings under code 253 only, unlike the controllers, which also
        // accept 250.
        row("settings, code 250") << 11 << 2 << Arrivals{{500, solarSettings(250, 11, 79)}} << readSettings << false
                                  << QStringList{kNoParameters} << Results{};
        row("settings of another device") << 11 << 2 << Arrivals{{500, solarSettings(253, 12, 79)}} << readSettings
                                          << false << QStringList{kNoParameters} << Results{};
        // The second telegram, 20 ms behind, has another length. A second variant line or the
        // shorter block's zeros at the end of the image would show that it was taken.
        row("settings twice") << 11 << 2
                              << Arrivals{{500, solarSettings(253, 11, 79)}, {520, solarSettings(253, 11, 76)}}
                              << readSettings << true << QStringList()
                              << Results{{"image", solarImageWith(dataOf(77, 3))}, {"calls", "variant 220 MWh large"}};
        row("frost") << 11 << 3 << Arrivals{{500, answer(253, QByteArray::fromHex("0b03") + dataOf(58, 9))}}
                     << QList<QByteArray>{"1c0b03"} << true << QStringList() << Results{{"calls", "frost n=60"}};
        row("frost, code 250") << 11 << 3 << Arrivals{{500, answer(250, QByteArray::fromHex("0b03") + dataOf(58, 9))}}
                               << QList<QByteArray>{"1c0b03"} << false << QStringList{kNoParameters} << Results{};
        // Device byte 17; the entry's variant goes with it and the
        // settings' stays; a repeat within the second after is no entry.
        row("error entry") << 11 << 12
                           << Arrivals{{500, solarEntry(253, 17, 40)}, {900, solarEntry(253, 17, 40)},
                                       {1400, solarEntry(253, 17, 101)}}
                           << QList<QByteArray>{"1c0b1203"} << true << QStringList()
                           << Results{{"calls", "entry 3 n=40 as 0"}};
        // The entry's lengths differ from those of the settings: 101 and 98 here give the variants
        // that 79 and 76 give there, each 22 more.
        row("error entry, large") << 11 << 12 << Arrivals{{500, solarEntry(253, 17, 101)}}
                                  << QList<QByteArray>{"1c0b1203"} << true << QStringList()
                                  << Results{{"calls", "entry 3 n=101 as 220 MWh large"}};
        // The time counts from the first request, and by 12 seconds the second one has gone out.
        // An answer that late still makes the job succeed.
        row("error entry, answered after the resend")
            << 11 << 12 << Arrivals{{12000, solarEntry(253, 17, 98)}} << QList<QByteArray>{"1c0b1203", "1c0b1203"}
            << true << QStringList() << Results{{"calls", "entry 3 n=98 as 220 MWh"}};
        row("error entry, silent") << 11 << 12 << Arrivals{} << QList<QByteArray>{"1c0b1203", "1c0b1203"} << false
                                   << QStringList{kNoParameters} << Results{};
        // The request goes to device 11, but the entry has to come back with device byte 17. One
        // with 11 is ignored, so the resend follows and then the failure.
        row("error entry from device 11") << 11 << 12 << Arrivals{{500, solarEntry(253, 11, 40)}}
                                          << QList<QByteArray>{"1c0b1203", "1c0b1203"} << false
                                          << QStringList{kNoParameters} << Results{};
        row("error entry, code 250") << 11 << 12 << Arrivals{{500, solarEntry(250, 17, 40)}}
                                     << QList<QByteArray>{"1c0b1203", "1c0b1203"} << false
                                     << QStringList{kNoParameters} << Results{};
        const QByteArray cal = QByteArray("CAL").toHex();
        const struct {
            // The third payload byte is not simply the job number: jobs 4 and 5 send 05 and 04,
            // and jobs 6 and 7 send 07 and 06. Keep the pairs as they are when adding a job.
            int job;
            QByteArray payload;
        } writes[] = {
            {4, "1d0b05" + cal},
            {5, "1d0b04" + cal},
            {6, "1d0b07" + cal},
            {7, "1d0b06" + cal},
            {8, "1d0b082c" + cal},
            {9, "1d0b09" + QByteArray("UHR").toHex() + "0930311224"},
            {11, "1d0b11" + QByteArray("SET").toHex() + kImage.left(kSolarSize).toHex()},
            {14, "1d0b14" + QByteArray("SET").toHex()},
        };
        // Each job gets two rows with the same telegram. The second shows that silence brings the
        // message and no resend.
        for (const auto &w : writes) {
            row(QStringLiteral("write job %1").arg(w.job))
                << 11 << w.job << Arrivals{{500, ack()}} << QList<QByteArray>{w.payload} << true << QStringList()
                << Results{};
            row(QStringLiteral("write job %1, not acknowledged").arg(w.job))
                << 11 << w.job << Arrivals{} << QList<QByteArray>{w.payload} << false << QStringList{kNotTransferred}
                << Results{};
        }
    }

    void addSolar2Rows() {
        auto row = [](const QString &what) -> QTestData & { return QTest::newRow(qPrintable("Solar II " + what)); };
        auto settings = [](int code, uint8_t dev, int bytes) {
            // Unlike in solarSettings, the size counts the block's bytes alone; the payload is two
            // longer.
            return answer(code, QByteArray(1, char(dev)) + char(2) + dataOf(bytes, 11));
        };
        // The first 104 bytes of the block; the rest of it stays.
        const QByteArray taken = (dataOf(104, 11) + kImage.mid(104, kSolar2Size - 104)).toHex();
        row("settings") << 36 << 2 << Arrivals{{500, settings(253, 36, 104)}} << QList<QByteArray>{"1c2402"} << true
                        << QStringList() << Results{{"image", taken}};
        // 110 bytes would fill the whole block, but its last six keep their old values, so the
        // expected image is the same as for 104.
        row("settings, longer") << 36 << 2 << Arrivals{{500, settings(253, 36, 110)}} << QList<QByteArray>{"1c2402"}
                                << true << QStringList() << Results{{"image", taken}};
        // One byte too few and nothing at all is stored, not even the part that came.
        row("settings, short") << 36 << 2 << Arrivals{{500, settings(253, 36, 103)}} << QList<QByteArray>{"1c2402"}
                               << false << QStringList{kNoParameters} << Results{};
        row("settings, code 250") << 36 << 2 << Arrivals{{500, settings(250, 36, 104)}} << QList<QByteArray>{"1c2402"}
                                  << false << QStringList{kNoParameters} << Results{};
        // A short answer is passed over without ending the wait, so the whole one 200 ms later
        // still counts.
        row("settings, short, then whole") << 36 << 2
                                           << Arrivals{{500, settings(253, 36, 60)}, {700, settings(253, 36, 104)}}
                                           << QList<QByteArray>{"1c2402"} << true << QStringList()
                                           << Results{{"image", taken}};
        const QByteArray set = QByteArray("SET").toHex();
        const struct {
            // The serial text fills 11 bytes: 8 characters and 3 zeros, given with an explicit
            // length because the literal would otherwise end at the first zero. Job 5 sends the
            // last three clock bytes, 31, 12 and 24, where job 9 sends all five. Job 11 writes the
            // first 92 of the block's 110 bytes.
            int job;
            QByteArray payload;
        } writes[] = {
            {4, "1d2404" + set + QByteArray("SN-12345\0\0\0", 11).toHex() + "0201"},
            {5, "1d2405" + set + "1f0c18"},
            {6, "1d2406" + set + "feff04030201"},
            {9, "1d2409" + QByteArray("UHR").toHex() + "091e1f0c18"},
            {11, "1d2411" + set + kImage.left(92).toHex()},
        };
        for (const auto &w : writes)
            row(QStringLiteral("write job %1").arg(w.job))
                << 36 << w.job << Arrivals{{500, ack()}} << QList<QByteArray>{w.payload} << true << QStringList()
                << Results{};
    }

    void addFreshRows() {
        auto row = [](const QString &what) -> QTestData & { return QTest::newRow(qPrintable("fresh-water " + what)); };
        auto blockOf = [](int code, uint8_t dev, const QByteArray &data) {
            // The answer names neither position nor count, unlike the controllers' blocks, so just
            // code, device, the 02 and the length are there to check it by.
            return answer(code, QByteArray(1, char(dev)) + char(2) + data);
        };
        const QByteArray block = dataOf(kCount, 1);
        // The two pieces join to 1c140200c808: device 14, request 02, position 200, count 8.
        const QList<QByteArray> readBlock{"1c14020" + QByteArray("0c808")};
        row("block") << 20 << 2 << Arrivals{{500, blockOf(253, 20, block)}} << readBlock << true << QStringList()
                     << Results{{"image", imageWith(kPosition, block).toHex()}, {"caption", "Parameter holen"}};
        // The three surplus bytes must not reach the image; position 208 onwards keeps its old
        // data.
        row("block, longer") << 20 << 2 << Arrivals{{500, blockOf(253, 20, block + "xyz")}} << readBlock << true
                             << QStringList()
                             << Results{{"image", imageWith(kPosition, block).toHex()}, {"caption", "Parameter holen"}};
        // Seven bytes for a count of eight are refused whole. The caption changes all the same, as
        // it does not depend on the answer.
        row("block, short") << 20 << 2 << Arrivals{{500, blockOf(253, 20, block.left(kCount - 1))}} << readBlock
                            << false << QStringList{kNoParameters} << Results{{"caption", "Parameter holen"}};
        row("block, code 250") << 20 << 2 << Arrivals{{500, blockOf(250, 20, block)}} << readBlock << false
                               << QStringList{kNoParameters} << Results{{"caption", "Parameter holen"}};
        row("block of another device") << 20 << 2 << Arrivals{{500, blockOf(253, 11, block)}} << readBlock << false
                                       << QStringList{kNoParameters} << Results{{"caption", "Parameter holen"}};
        // The repeat 20 ms later must not be passed on again, so one call is expected.
        row("error entry") << 20 << 12
                           << Arrivals{{500, answer(253, QByteArray::fromHex("1412") + dataOf(30, 2))},
                                       {520, answer(253, QByteArray::fromHex("1412") + dataOf(30, 2))}}
                           << QList<QByteArray>{"1c141204"} << true << QStringList()
                           << Results{{"calls", "fresh entry 4 n=32"}, {"caption", "Fehlerspeicher lesen"}};
        QByteArray freshVersion = testbytes::Telegram(253, QByteArray::fromHex("aa14010905"));
        // Here the digits 1, 9 and 5 make 195, that is 1 * 100 + 9 * 10 + 5, not the five-figure
        // number of the controllers.
        row("find") << 20 << 17 << Arrivals{{500, freshVersion}} << QList<QByteArray>{"16", "17"} << true
                    << QStringList() << Results{{"version", "195"}, {"caption", "Version des Frescado ermitteln"}};
        // Silence fails without any message, whereas the controllers report that nothing was
        // found.
        row("find, silent") << 20 << 17 << Arrivals{} << QList<QByteArray>{"16"} << false << QStringList()
                            << Results{{"version", "0"}, {"caption", "Version des Frescado ermitteln"}};
        // The Comfort's expansion stage, code 250 too; bits 16 to 23 from T29, none from T33.
        QByteArray expansion = QByteArray::fromHex("0c187856");
        // The byte 12 at T33 is present on purpose: the flags must end at 345678, without the top
        // byte the Comfort dialog would take. The payload is 4 + 23 + 1 + 3 + 1 = 32 bytes, the
        // n=32 of the expected call.
        expansion += QByteArray(23, '\0') + char(0x34) + QByteArray(3, '\0') + char(0x12);
        const QString viaComfort = QStringLiteral("Version über Comfort II ermitteln");
        row("expansion stage") << 20 << 18 << Arrivals{{500, answer(250, expansion)}} << QList<QByteArray>{"1c0c18"}
                               << true << QStringList()
                               << Results{{"flags", "345678"}, {"calls", "modules 345678 n=32"},
                                          {"caption", viaComfort.toUtf8()}};
        // Four payload bytes hold no more than the low half of the flags. The job succeeds, but
        // the module versions are not passed on, so calls stays empty.
        row("expansion stage, flags only") << 20 << 18
                                           << Arrivals{{500, answer(253, QByteArray::fromHex("0c187856"))}}
                                           << QList<QByteArray>{"1c0c18"} << true << QStringList()
                                           << Results{{"flags", "5678"}, {"caption", viaComfort.toUtf8()}};
        // The request goes to the Comfort, so an answer with the station's own device byte 14 does
        // not count. The flags are cleared all the same.
        row("expansion stage of the station itself")
            << 20 << 18 << Arrivals{{500, answer(253, QByteArray::fromHex("14187856"))}} << QList<QByteArray>{"1c0c18"}
            << false << QStringList{kNoParameters} << Results{{"flags", "0"}, {"caption", viaComfort.toUtf8()}};
        const QByteArray set = QByteArray("SET").toHex(), cal = QByteArray("CAL").toHex();
        const struct {
            // Jobs 5 and 16 both send 04 as third byte; the tag behind it, CAL or SET, keeps them
            // apart. Job 6 sends no tag at all.
            int job;
            QByteArray payload;
            const char *caption;
        } writes[] = {
            {1, "1d1411" + set + "00c808" + kImage.mid(kPosition, kCount).toHex(), "Parameter setzen"},
            {4, "1d1405" + cal, "Kalibrierung 0°C"},
            {5, "1d1404" + cal, "Kalibrierung 100°C"},
            {6, "1d1406", "Inbetriebnahme starten"},
            {8, "1d14084d" + cal, "Kontrast setzen"},
            {9, "1d1409" + QByteArray("UHR").toHex() + "23ab02f2", "Uhrzeit setzen"},
            {10, "1d140a" + set + "4d", "Pumpenleistung setzen"},
            {14, "1d1414" + set, "Fehlerspeicher löschen"},
            {15, "1d1415" + set + "02", "Hardwareversion setzen"},
            {16, "1d1404" + set + QByteArray("FW-1\0\0\0\0\0\0\0", 11).toHex() + "0302", "Seriennummer setzen"},
        };
        for (const auto &w : writes)
            row(QStringLiteral("write job %1").arg(w.job))
                << 20 << w.job << Arrivals{{500, ack()}} << QList<QByteArray>{w.payload} << true << QStringList()
                << Results{{"caption", w.caption}};
    }

private slots:
    void jobs_data() {
        // The rows stream their values in this order, and each QFETCH must name the same type as
        // its column.
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("job");
        QTest::addColumn<Arrivals>("arrivals");
        QTest::addColumn<QList<QByteArray>>("sent"); // payloads, hex
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<Results>("changed");
        addRows("Comfort", 12);
        addRows("Compact", 13);
        addSolarRows();
        addSolar2Rows();
        addFreshRows();
    }
    // Runs one row in fixed order: build the dialog, preset the versions, note all results, load
    // the answers, run the job, let late telegrams arrive, then compare.
    void jobs() {
        QFETCH(int, device);
        QFETCH(int, job);
        QFETCH(Arrivals, arrivals);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(bool, result);
        QFETCH(QStringList, messages);
        QFETCH(Results, changed);
        const Device &d = deviceOf(device);
        Link link;
        std::unique_ptr<TransferDialog> dialog = d.make(link);
        // Odd values instead of zeros, so that clearing a version is visible. They must be set
        // before the results are noted below, as those include the versions.
        link.versions().ComfortVersion = link.versions().CompactVersion = 11111;
        link.versions().FWRVersion = 111;
        // Starts from everything as it is before the job; the row then overrides what should
        // change. A result the row doesn't name must therefore be unchanged, and a misspelt name
        // adds a line that makes the comparison fail.
        Results expected = d.results(*dialog, link);
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            expected[it.key()] = it.value();
        // Drops what building the link may have left, so the comparison sees the job's messages
        // alone.
        env.messages.clear();
        link.line.startJob(arrivals);

        QCOMPARE(d.run(*dialog, job), result);
        QVERIFY(!dialog->isVisible());
        // A dialog that still waited here could take the telegrams that arrive below.
        QVERIFY(!dialog->Awaiting());
        // What comes after the job finds no dialog to take it.
        QVERIFY(platform::WaitUntil([&] { return link.line.allArrived(); }, 60000));
        // Time for anything the last arrival may still set off, such as another telegram written,
        // before the records are compared.
        platform::WaitFor(300);
        QCOMPARE(link.line.payloads, sent);
        QCOMPARE(env.messages.texts(), messages);
        // Read a second time, after the late telegrams, so a change they cause counts as a failure
        // too.
        QCOMPARE(lines(d.results(*dialog, link)), lines(expected));
    }

    // A dialog is the router's and the program's while it lives; a link
    // form gone first is left alone.
    void registration_data() {
        QTest::addColumn<int>("device");
        QTest::newRow("Comfort") << 12;
        QTest::newRow("Compact") << 13;
        QTest::newRow("Solar") << 11;
        QTest::newRow("Solar II") << 36;
        QTest::newRow("fresh-water") << 20;
    }
    void registration() {
        QFETCH(int, device);
        const Device &d = deviceOf(device);
        // Reads the global at each call instead of keeping a copy, so the same lambda shows its
        // value before and after a dialog goes.
        auto global = [device]() -> QObject * {
            switch (device) {
            case 12: return KommComfortForm;
            case 13: return KommCompactForm;
            case 11: return KommSolarForm;
            case 36: return KommSolar2Form;
            default: return KommFrischForm;
            }
        };
        {
            Link link;
            std::unique_ptr<TransferDialog> dialog = d.make(link);
            QCOMPARE(global(), static_cast<QObject *>(dialog.get()));
            // Destroyed while the link form still lives, which is when the dialog has a router
            // slot to give back.
            dialog.reset();
            QVERIFY(!global());
            // Its slot is empty again: a telegram goes to nobody.
            emit link.line.received(versionAnswer(uint8_t(device), 1));
        }
        {
            // One made while another lives takes the place; the older one
            // going then leaves it to the newer.
            Link link;
            std::unique_ptr<TransferDialog> older = d.make(link);
            std::unique_ptr<TransferDialog> newer = d.make(link);
            // The older dialog may clear the global and the slot only if they still point to
            // itself; clearing them blindly would cut off the newer one.
            older.reset();
            QCOMPARE(global(), static_cast<QObject *>(newer.get()));
            const TelegramRouter::Transfer slot = device == 12   ? TelegramRouter::Comfort
                                                  : device == 13 ? TelegramRouter::Compact
                                                  : device == 11 ? TelegramRouter::Solar
                                                  : device == 36 ? TelegramRouter::Solar2
                                                                 : TelegramRouter::Fresh;
            // The dialog is converted to TelegramConsumer before it becomes a void pointer, as
            // that base may lie at another address within the object; casting the dialog directly
            // could give two different addresses for the same thing.
            QCOMPARE(static_cast<void *>(link.com->router().transfer(slot)),
                     static_cast<void *>(static_cast<TelegramConsumer *>(newer.get())));
        }
        // On the heap so that it can go before the dialog. The dialog's destructor then runs with
        // no link form or router left and has to clear its global without touching them.
        auto link = std::make_unique<Link>();
        std::unique_ptr<TransferDialog> dialog = d.make(*link);
        link.reset();
        dialog.reset();
        QVERIFY(!global());
    }
};

// Creates the application object before the test object, so env, a member of the test class, is
// built with an application already in place.
QTEST_MAIN(TestTransferDialog)
#include "test_transferdialog.moc"
