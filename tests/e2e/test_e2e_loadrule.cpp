// A file loaded into a run that never read the controller, then "Alles
// Setzen", on the Comfort and the Compact page through their real transfer
// dialogs against simulated controllers at 9600 baud: the controller
// differs in no byte the file lacks. Installation A is read and saved; the
// file goes to two other controllers, B and C, each with every byte its own:
// afterwards every byte is either the file's (A's on both) or the
// controller's own (B's and C's).
#include "comfortrig.h"
#include "e2e.h"
#include "sim/controllers.h"
#include "support/plausiblecomfort.h"
#include "support/plausiblecompact.h"
#include "support/testenv.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

QByteArray comfortMemory(uint8_t seed) {
    QByteArray m(sim::ComfortModel::kMemorySize, '\0');
    for (int i = 0; i < m.size(); ++i)
        m[i] = char(sim::ControllerModel::patternByte(i, seed));
    return plausible::ComfortImage(m);
}

struct Controller {
    QByteArray memory;
    QByteArray bits;
};

} // namespace

class TestE2eLoadRule : public QObject {
    Q_OBJECT
    TestEnv env;
    QTemporaryDir dir;
    ComfortOnPty comfort;
    CompactOnPty compact;

    template <class Pty, class Model> std::shared_ptr<Model> modelOf(const Controller &c, bool isComfort) {
        auto m = std::make_shared<Model>();
        m->setMemory(c.memory);
        m->setBits(c.bits);
        if (isComfort)
            m->setVersion(2, 2, 1, 13);
        else
            m->setVersion(1, 1, 99, 0);
        return m;
    }

    // Reads A and saves it, then loads the file into a fresh page over each
    // of the others and sets all: what each controller holds afterwards.
    template <class Pty, class Model> QList<Controller> throughFile(Pty &pty, bool isComfort, const Controller &a,
                                                                    const QList<Controller> &others) {
        const QString file = dir.filePath(QStringLiteral("a.cfg"));
        pty.attachTo(modelOf<Pty, Model>(a, isComfort));
        if constexpr (std::is_same_v<Model, sim::ComfortModel>) {
            pty.rig->page->Btn_ComfortGetAllClick();
            pty.rig->page->SaveComfortFile(file);
        } else {
            pty.rig->page->Btn_CompactGetAllClick();
            pty.rig->page->SaveCompactFile(file);
        }
        [&] { QVERIFY(pty.rig->valid); }();
        pty.detach();
        QList<Controller> after;
        for (const Controller &c : others) {
            pty.attachTo(modelOf<Pty, Model>(c, isComfort));
            if constexpr (std::is_same_v<Model, sim::ComfortModel>) {
                pty.rig->page->LoadComfortFile(file);
                pty.rig->page->Btn_ComfortSetAllClick();
            } else {
                pty.rig->page->LoadCompactFile(file);
                pty.rig->page->Btn_CP_SetAllClick();
            }
            settled(*pty.dev);
            after << Controller{pty.model->memory(), pty.model->bits()};
            pty.detach();
        }
        return after;
    }

private slots:
    void cleanup() {
        comfort.detach();
        compact.detach();
    }

    void loadedFileKeepsTheRest_data() {
        QTest::addColumn<bool>("isComfort");
        QTest::newRow("Comfort II 20113") << true;
        QTest::newRow("Compact 19900") << false;
    }
    void loadedFileKeepsTheRest() {
        QFETCH(bool, isComfort);
        env.messages.clear();
        Controller a, b, c;
        if (isComfort) {
            a = {comfortMemory(5), plausible::ComfortBits()};
            b = {comfortMemory(50), a.bits};
            c = {comfortMemory(100), a.bits};
        } else {
            a = {plausible::CompactImage(5), plausible::CompactBits()};
            b = {plausible::CompactImage(50), QByteArray("\xEA\x7E\x00\x00\x00\x00\x00\x00", 8)};
            c = {plausible::CompactImage(100), QByteArray("\x2A\x3C\x00\x00\x00\x00\x00\x00", 8)};
        }
        const QList<Controller> after = isComfort ? throughFile<ComfortOnPty, sim::ComfortModel>(comfort, true, a, {b, c})
                                                  : throughFile<CompactOnPty, sim::CompactModel>(compact, false, a, {b, c});
        QCOMPARE(env.messages.texts(), QStringList());
        QCOMPARE(after.size(), 2);
        int kept = 0, fromFile = 0;
        for (int i = 0; i < a.memory.size(); ++i) {
            const bool own = after[0].memory[i] == b.memory[i] && after[1].memory[i] == c.memory[i];
            const bool file = after[0].memory[i] == a.memory[i] && after[1].memory[i] == a.memory[i];
            QVERIFY2(own || file, qPrintable(QStringLiteral("byte %1: %2 and %3")
                                                 .arg(i)
                                                 .arg(uint8_t(after[0].memory[i]))
                                                 .arg(uint8_t(after[1].memory[i]))));
            kept += own && !file;
            fromFile += file && !own;
        }
        QVERIFY(kept > 0);
        QVERIFY(fromFile > 0);
        if (isComfort) {
            // The file carries bits bytes 0, 1, 10 and 11 whole.
            for (int i : {0, 1, 10, 11})
                QCOMPARE(uint8_t(after[0].bits[i]), uint8_t(a.bits[i]));
        } else {
            // Only bits 0 and 4 of byte 0 are the file's.
            for (int k = 0; k < 2; ++k) {
                const Controller &own = k == 0 ? b : c;
                QCOMPARE(uint8_t(after[k].bits[0]), uint8_t((own.bits[0] & ~0x11) | (a.bits[0] & 0x11)));
                QCOMPARE(uint8_t(after[k].bits[1]), uint8_t(own.bits[1]));
            }
        }
    }
};

QTEST_MAIN(TestE2eLoadRule)
#include "test_e2e_loadrule.moc"
