// The Solar plant-data dialog as a form: what Edit shows for each plant
// variant, feature level and role, what OK, "Abbrechen" and Esc store, the
// caption of the second storage edit by extra function and by the radios,
// and the show and store steps the configuration file runs unshown.
#include "dialogs/solar/solarform.h"
#include "platform/numbers.h"
#include "support/plausiblesolar.h"
#include "support/testenv.h"
#include "support/whenshown.h"

#include <QKeyEvent>
#include <QtTest>

namespace {

QByteArray bytesOf(const SolarSettings &s) { return QByteArray(reinterpret_cast<const char *>(s.data()), s.size()); }

const QString kSwitchOver = QStringLiteral("Umschalttemp. Solar VL:");
const QString kStorage2 = QStringLiteral("Speicher 2 Maximal Temp.:");

} // namespace

class TestSolarForm : public QObject {
    Q_OBJECT
    TestEnv env;
    SharedState state;
    std::unique_ptr<TSolarForm> form;

    // The controls of each group of the visibility column, in its order.
    QList<QList<QWidget *>> groups() const {
        TSolarForm &f = *form;
        return {{f.Edt_OpPress, f.Lbl_OpPress, f.Lbl_OpPress_Einheit, f.Edt_StHeight, f.Lbl_StHeight,
                 f.Lbl_StHeight_Einheit},
                {f.CB_HotStart},
                {f.RB_SpFrost, f.RB_LowFlow, f.RB_Umschaltung, f.RB_Zusatz_TWO, f.RB_Dampfsperre},
                {f.CB_Drehzahl},
                {f.CB_Varell, f.CB_Flach, f.RB_Glykol},
                {f.Lbl_History, f.Edt_History}};
    }

private slots:
    void initTestCase() { platform::SetDecimalSeparator(QLatin1Char(',')); }
    void init() {
        env.messages.clear();
        state = SharedState();
        form = std::make_unique<TSolarForm>();
        form->SetShared(state);
    }
    void cleanup() { form.reset(); }

    // `visible`: pressure and height, hot start, the large plant's
    // functions, speed control, the small plant's options, history.
    void edit_data() {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("label9");
        QTest::addColumn<int>("medium"); // byte 1 after OK, from 0
        const QString small = QStringLiteral("Anlagendaten Solar");
        const QString large = QString::fromUtf8("Anlagendaten Solar Großanlage");
        const int installer = int(AccessRole::Installer), level2 = int(AccessRole::Level2),
                  factory = int(AccessRole::Factory1);
        const auto add = [&](const char *name, bool l, int level, int role, int function, const char *visible) {
            QTest::newRow(name) << l << level << role << function << (l ? large : small) << QString::fromLatin1(visible)
                                << (function == 4 ? kSwitchOver : kStorage2) << (l ? 1 : 0);
        };
        add("small, level 0, installer", false, 0, installer, 1, "000010");
        add("small, level 0, level 2", false, 0, level2, 4, "000010");
        add("small, level 0, factory", false, 0, factory, 0, "000010");
        add("small, level 220, installer", false, 220, installer, 4, "000010");
        add("small, level 220, level 2", false, 220, level2, 1, "000111");
        add("small, level 220, factory", false, 220, factory, 5, "000111");
        add("large, level 0, installer", true, 0, installer, 4, "001000");
        add("large, level 0, level 2", true, 0, level2, 2, "101000");
        add("large, level 0, factory", true, 0, factory, 4, "111000");
        add("large, level 220, installer", true, 220, installer, 6, "001000");
        add("large, level 220, level 2", true, 220, level2, 4, "101001");
        add("large, level 220, factory", true, 220, factory, 3, "111001");
    }
    void edit() {
        QFETCH(bool, large);
        QFETCH(int, level);
        QFETCH(int, role);
        QFETCH(int, function);
        QFETCH(QString, caption);
        QFETCH(QString, visible);
        QFETCH(QString, label9);
        QFETCH(int, medium);
        state.SolarFwLevel = uint16_t(level);
        state.Role = AccessRole(role);
        SolarSettings image;
        PlausibleSolar(image, large);
        image.putU8(solar::Medium, 0);
        image.putU8(solar::ExtraFunction, uint8_t(function));
        form->Edt_History->setText(QStringLiteral("before"));
        QByteArray expected = bytesOf(image);
        expected[solar::Medium] = char(medium);
        whenShown(form.get(), [&] {
            QCOMPARE(form->windowTitle(), caption);
            const QList<QList<QWidget *>> g = groups();
            for (int i = 0; i < g.size(); ++i)
                for (QWidget *w : g[i])
                    QVERIFY2(w->isVisible() == (visible[i] == QLatin1Char('1')), qPrintable(w->objectName()));
            QCOMPARE(form->Label9->text(), label9);
            // Below level 220 the edit keeps what it had; hidden or not, it
            // is filled from 220 on.
            QCOMPARE(form->Edt_History->text(), level >= 220 ? QStringLiteral("1 35 ") : QStringLiteral("before"));
            form->Btn_Ok->click();
        });
        QCOMPARE(form->Edit(image, large), 1);
        QCOMPARE(bytesOf(image).toHex(), expected.toHex());
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // Only OK stores; "Abbrechen" and Esc leave the block and show nothing,
    // whatever was typed.
    void closing_data() {
        QTest::addColumn<int>("way"); // 0 OK, 1 Abbrechen, 2 Esc
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("stored");
        QTest::newRow("OK") << 0 << 1 << true;
        QTest::newRow("Abbrechen") << 1 << 2 << false;
        QTest::newRow("Esc") << 2 << 0 << false;
    }
    void closing() {
        QFETCH(int, way);
        QFETCH(int, result);
        QFETCH(bool, stored);
        SolarSettings image;
        PlausibleSolar(image, false);
        const QByteArray before = bytesOf(image);
        whenShown(form.get(), [&] {
            form->Edt_Max1->setText(QStringLiteral("75"));
            form->Ed_ZeitFrost->setText(QStringLiteral("1:75"));
            if (way == 0)
                form->Btn_Ok->click();
            else if (way == 1)
                form->Btn_Abbruch->click();
            else
                QTest::keyClick(form.get(), Qt::Key_Escape);
        });
        QCOMPARE(form->Edit(image, false), result);
        QByteArray expected = before;
        if (stored)
            expected.replace(solar::Storage1Maximum, 2, QByteArray::fromHex("02ee"));
        QCOMPARE(bytesOf(image).toHex(), expected.toHex());
        QCOMPARE(env.messages.texts(), stored ? QStringList{QString::fromUtf8("Ungültiger Wert für Laufzeit Frost")}
                                              : QStringList());
    }

    // The radios' handlers: "Umschaltung" names the switch-over
    // temperature, four others the second storage; the last two leave the
    // caption as it is.
    void label9ByRadio() {
        SolarSettings image;
        PlausibleSolar(image, true);
        form->SetLargePlant(true);
        form->ShowValues(image);
        QCOMPARE(form->Label9->text(), kStorage2);
        const auto click = [&](QAbstractButton *b, const QString &caption) {
            b->click();
            QVERIFY(b->isChecked());
            QCOMPARE(form->Label9->text(), caption);
        };
        click(form->RB_Umschaltung, kSwitchOver);
        click(form->RB_Zusatz_TWO, kSwitchOver);
        click(form->RB_Dampfsperre, kSwitchOver);
        click(form->RB_LowFlow, kStorage2);
        click(form->RB_Umschaltung, kSwitchOver);
        click(form->RB_SpFrost, kStorage2);
        click(form->RB_Umschaltung, kSwitchOver);
        click(form->RB_Zweispeicher, kStorage2);
        click(form->RB_Umschaltung, kSwitchOver);
        click(form->RB_NoFunc, kStorage2);
        // Only one of the group checked.
        int checked = 0;
        for (QRadioButton *b : form->GB_Zusatzfunktion->findChildren<QRadioButton *>())
            checked += b->isChecked();
        QCOMPARE(checked, 1);
    }

    // Unshown, as the configuration file uses it: the variant told decides
    // the tail's rows; a large plant shows water whatever the block says.
    void unshownShowAndStore() {
        SolarSettings image;
        PlausibleSolar(image, true);
        image.putU8(solar::Medium, 0);
        form->SetLargePlant(true);
        form->ShowValues(image);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->Edt_OpPress->text(), QStringLiteral("1,5"));
        QCOMPARE(form->Edt_StHeight->text(), QStringLiteral("8"));
        QCOMPARE(form->Ed_ZeitFrost->text(), QStringLiteral("12:05"));
        QVERIFY(form->RB_Wasser->isChecked());
        form->Edt_OpPress->setText(QStringLiteral("2,5"));
        SolarSettings stored = image;
        form->StoreValues(stored);
        QCOMPARE(int(stored.u16(solar::OperatingPressure)), 25);
        QCOMPARE(int(stored.u8(solar::Medium)), 1);

        // The small plant's rows on the same texts: byte 69 is the speed
        // control, 70 the history's first byte, both as they were.
        PlausibleSolar(image, false);
        form->SetLargePlant(false);
        form->ShowValues(image);
        form->CB_Drehzahl->setChecked(false);
        form->StoreValues(image);
        QCOMPARE(int(image.u8(solar::SpeedControl)), 0);
        QCOMPARE(image.ErrorHistory(false), 0x08000001u);
        QCOMPARE(env.messages.texts(), QStringList());
    }
};

QTEST_MAIN(TestSolarForm)
#include "test_solarform.moc"
