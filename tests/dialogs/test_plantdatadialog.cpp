// The pattern of the plant-data dialogs where no dialog's own tests see it:
// the circuit-dialog form (its plant-data button by the start code's role,
// OK storing by itself) beside the Edit form, each way out; that only the
// record's own line makes the dialog adapt; the layout's texts after a
// language switch.
#include "dialogs/comfort/kesselform.h"
#include "dialogs/plantdatadialog.h"
#include "support/testenv.h"
#include "support/whenshown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

constexpr int kAt = 100;

constexpr fields::Field kRows[] = {
    {.control = "Ed_Soll", .offset = kAt, .conversion = fields::Conversion::Whole, .width = 1, .minimum = 10,
     .maximum = 90, .fallback = 50, .label = fields::Label{"_SKesselnachlauf"}, .file = 0},
};

// A dialog of one edit on one image byte, either form of the pattern.
class OneFieldDialog : public PlantDataDialog {
public:
    explicit OneFieldDialog(bool circuit) : PlantDataDialog(circuit ? Form::Circuit : Form::PlantData) {
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Ed_Soll"));
        ok = new QPushButton(QStringLiteral("OK"), this);
        cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
        plantData = new QPushButton(QStringLiteral("Anlagendaten"), this);
        SetUpButtons(ok, cancel, {plantData});
        m_keys = {QStringLiteral("Eins"), QStringLiteral("Zwei")};
        m_rows = kRows;
    }
    QLineEdit *edit;
    QPushButton *ok, *cancel, *plantData;
    int adapted = 0;

protected:
    void AdaptToFirmware() override { ++adapted; }
    void Retranslate() override {}
};

} // namespace

class TestPlantDataDialog : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // A circuit dialog is shown by its page and stores on OK itself; a
    // plant-data dialog stores when Edit sees 1. Neither stores on
    // "Abbrechen" or Esc. The plant-data button is the allowed codes' only.
    void waysOut_data() {
        QTest::addColumn<bool>("circuit");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("way"); // 0 OK, 1 Abbrechen, 2 Esc
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("plantDataShown");
        QTest::newRow("circuit, installer, OK") << true << int(AccessRole::Installer) << 0 << 1 << 60 << true;
        QTest::newRow("circuit, level 2, Abbrechen") << true << int(AccessRole::Level2) << 1 << 2 << 42 << true;
        QTest::newRow("circuit, diagnostics, Esc") << true << int(AccessRole::Diagnostics) << 2 << 0 << 42 << false;
        QTest::newRow("circuit, no code, OK") << true << int(AccessRole::None) << 0 << 1 << 60 << false;
        QTest::newRow("plant data, OK") << false << int(AccessRole::None) << 0 << 1 << 60 << true;
        QTest::newRow("plant data, Abbrechen") << false << int(AccessRole::None) << 1 << 2 << 42 << true;
        QTest::newRow("plant data, Esc") << false << int(AccessRole::None) << 2 << 0 << 42 << true;
    }
    void waysOut() {
        QFETCH(bool, circuit);
        QFETCH(int, role);
        QFETCH(int, way);
        QFETCH(int, result);
        QFETCH(int, stored);
        QFETCH(bool, plantDataShown);
        SharedState state;
        state.Role = AccessRole(role);
        state.ComfortImage.putU8(kAt, 42);
        OneFieldDialog d(circuit);
        d.SetShared(state);
        QString shown;
        bool plantData = false;
        whenShown(&d, [&] {
            shown = d.edit->text();
            plantData = !d.plantData->isHidden();
            d.edit->setText(QStringLiteral("60"));
            if (way == 0)
                d.ok->click();
            else if (way == 1)
                d.cancel->click();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
        });
        QCOMPARE(circuit ? d.exec() : d.Edit(), result);
        QCOMPARE(shown, QStringLiteral("42"));
        QCOMPARE(plantData, plantDataShown);
        QCOMPARE(int(state.ComfortImage.u8(kAt)), stored);
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // Every line of a section is offered to every record of its slot: only
    // the record's own key adapts the dialog and reaches the bytes.
    void onlyItsOwnLine() {
        SharedState state;
        OneFieldDialog d(false);
        d.SetShared(state);
        d.SetRecord(1);
        QVERIFY(!d.ReadCfgLine(QStringLiteral("Eins= 30")));
        QVERIFY(!d.ReadCfgLine(QStringLiteral("Zweite= 30")));
        QCOMPARE(d.adapted, 0);
        QCOMPARE(int(state.ComfortImage.u8(kAt)), 0);
        QVERIFY(d.ReadCfgLine(QStringLiteral("Zwei= 30")));
        QCOMPARE(d.adapted, 1);
        QCOMPARE(int(state.ComfortImage.u8(kAt)), 30);
    }

    // A language switch gives the layout's texts anew, and back.
    void languageSwitch() {
        TKesselForm kessel;
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(MV_BUILD_DIR "/morvantek_en.qm")));
        // Qt posts the switch to the windows.
        QCoreApplication::installTranslator(&english);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(kessel.Lbl_CF_KesselNL->text(), QStringLiteral("Run-on pump PK/LP :"));
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(kessel.Lbl_CF_KesselNL->text(), QStringLiteral("Nachlauf Pumpe PK/LP :"));
    }
};

QTEST_MAIN(TestPlantDataDialog)
#include "test_plantdatadialog.moc"
