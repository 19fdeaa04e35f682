// The boiler and plant-data dialogs end to end: read all from a simulated
// Comfort at a gate version, open a dialog, change one value, OK, write
// all. Against a write all without the change, the controller's memory and
// switch bits differ in exactly the changed bytes.
#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/kesselform.h"
#include "comfortrig.h"
#include "e2e.h"
#include "sim/controllers.h"
#include "sim/ptydevice.h"
#include "support/plausiblecomfort.h"
#include "support/testenv.h"
#include "support/whenshown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace {

using Changes = QMap<int, QByteArray>;

} // namespace

// Qt Test runs all rows on one object of this class, so nothing may carry over from row to row:
// attach() builds the model, the rig's contents and both dialogs afresh, and cleanup() takes them
// down after each row, also after a failed one.
class TestE2ePlant : public QObject, private ComfortOnPty {
    Q_OBJECT
    TestEnv env;
    // Both dialogs are built for each row, whichever one it opens, and work on the rig's state, so
    // they must not outlive it.
    std::unique_ptr<TKesselForm> kessel;
    std::unique_ptr<TAnlageForm> anlage;

    void attach(int generation, int version) {
        auto m = std::make_shared<sim::ComfortModel>();
        m->setMemory(plausible::ComfortImage());
        m->setBits(plausible::ComfortBits());
        // The version comes as one decimal number with two digits each for the middle and last
        // part: 13102 gives 1, 31 and 2. The generation is passed separately.
        m->setVersion(generation, uint8_t(version / 10000), uint8_t(version / 100 % 100), uint8_t(version % 100));
        attachTo(std::move(m));
        rig->state.Role = AccessRole::Installer;
        kessel = std::make_unique<TKesselForm>();
        kessel->SetShared(rig->state);
        // The span is only a view of the transfer's switch bits, so the dialog can be built only
        // after attachTo() and sees the block itself, not a copy.
        anlage = std::make_unique<TAnlageForm>(std::span(rig->transfer->BitsBlock(), kComfortBitsSize),
                                               std::span<uint8_t>());
        anlage->SetShared(rig->state);
        // Messages raised while setting up do not count towards the row's checks.
        env.messages.clear();
    }

    // Write all, then what the controller holds.
    QByteArray writeAll() {
        rig->page->Btn_ComfortSetAllClick();
        // An empty result stands for a line that did not settle; the caller checks the first write
        // for it.
        if (!settled(*dev))
            return {};
        return model->memory() + model->bits();
    }

private slots:
    void cleanup() {
        // The dialogs go before detach(), as the plant dialog still holds the view into the
        // transfer's block.
        anlage.reset();
        kessel.reset();
        detach();
    }

    // dialog: -1 the boiler dialog, 0..2 the Comfort circuit. `control` is
    // typed `text`, or clicked (a radio or check box) when the text is
    // empty. Changes: controller memory offsets; bits behind the memory.
    void changeOneValue_data() {
        QTest::addColumn<int>("generation");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Changes>("changes");
        // Where the switch bits start in the joined array of writeAll(), so bits + 1 is their
        // second byte.
        const int bits = 3722;
        // Two-byte values are stored in tenths, high byte first: 80 becomes 800, which is 0x0320.
        QTest::newRow("I 1.31.01 buffer maximum") << 1 << 13101 << -1 << "Ed_CF_KesselMax" << "80"
                                                  << Changes{{1017, QByteArray::fromHex("0320")}};
        QTest::newRow("I 1.31.02 hot-water maximum") << 1 << 13102 << -1 << "Ed_WWMax" << "70"
                                                     << Changes{{1289, QByteArray::fromHex("02bc")}};
        QTest::newRow("I 1.31.02 storage type") << 1 << 13102 << -1 << "RB_PLP" << ""
                                                << Changes{{1288, QByteArray::fromHex("03")}};
        QTest::newRow("I 1.33.19 circuit 1 foot point") << 1 << 13319 << 0 << "Edt_HK_Fuss" << "33"
                                                        << Changes{{16, QByteArray::fromHex("014a")}};
        QTest::newRow("I 1.33.20 circuit 3 spread") << 1 << 13320 << 2 << "Ed_Anlage_Spreiz" << "12"
                                                    << Changes{{1334, QByteArray::fromHex("0078")}};
        QTest::newRow("II 1.12.00 circuit 2 name") << 2 << 11200 << 1 << "Ed_Name_HK" << "Gast"
                                                   << Changes{{2071, QByteArray("Gast")}};
        // The expected value is the whole switch byte, so it also pins the neighbouring bits.
        QTest::newRow("II 1.12.00 circuit 2 hot-water priority")
            << 2 << 11200 << 1 << "CB_WW_Vorrang" << "" << Changes{{bits + 1, QByteArray::fromHex("25")}};
        QTest::newRow("II 1.12.01 boiler type") << 2 << 11201 << -1 << "RB_Kessel_Pellet_MB" << ""
                                                << Changes{{2099, QByteArray::fromHex("05")}};
        // This one is stored halved in a single byte: 200 becomes 100, which is 0x64.
        QTest::newRow("II 2.01.13 circuit 1 pre-heating") << 2 << 20113 << 0 << "Edt_CP_Vorhalte" << "200"
                                                          << Changes{{35, QByteArray::fromHex("64")}};
        // A signed byte in tenths: -7,5 becomes -75, which is 0xb5 in two's complement. The text
        // is typed with a decimal comma.
        QTest::newRow("II 2.01.13 circuit 1 trim") << 2 << 20113 << 0 << "Edt_CP_Abgleich" << "-7,5"
                                                   << Changes{{43, QByteArray::fromHex("b5")}};
    }
    void changeOneValue() {
        QFETCH(int, generation);
        QFETCH(int, version);
        QFETCH(int, dialog);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(Changes, changes);
        attach(generation, version);
        rig->page->Btn_ComfortGetAllClick();
        QVERIFY(rig->valid);
        // The baseline is itself a write all, so whatever writing alone alters is in both images
        // and drops out of the comparison.
        const QByteArray without = writeAll();
        QVERIFY(!without.isEmpty());
        QCOMPARE(env.messages.texts(), QStringList());

        QDialog *form = dialog < 0 ? static_cast<QDialog *>(kessel.get()) : anlage.get();
        // Set up before Edit(), which comes back with its result only once the dialog has been
        // closed by the click on OK.
        whenShown(form, [&] {
            QWidget *w = form->findChild<QWidget *>(control);
            // A control that is hidden or disabled at this version fails here, so the row also
            // proves that the version offers it.
            QVERIFY(w && w->isVisible() && w->isEnabled());
            if (auto *e = qobject_cast<QLineEdit *>(w))
                e->setText(text);
            else
                qobject_cast<QAbstractButton *>(w)->click();
            form->findChild<QPushButton *>(QStringLiteral("Btn_Ok"))->click();
        });
        const int result = dialog < 0 ? kessel->Edit() : anlage->Edit(dialog, true);
        QCOMPARE(result, 1);
        QCOMPARE(env.messages.texts(), QStringList());
        const QByteArray with = writeAll();
        QCOMPARE(env.messages.texts(), QStringList());
        QCOMPARE(UnexpectedBytes(with, without, changes), QString());
        // The change was sent, not only kept in the page's image.
        QVERIFY(with != without);
    }
};

// The dialogs are widgets, so the test needs the application object with GUI support that this
// macro creates.
QTEST_MAIN(TestE2ePlant)
#include "test_e2e_plant.moc"
