// The cascade's rules over their model: the type rules, the layout of the
// cascade group, the base-load byte both ways, the variant and the count
// rules, each a table.
#include "dialogs/comfort/sikasfields.h"
#include "support/testenv.h"

#include <QtTest>

using sikas::Types;
// The data tables hold their cells as QVariant, so addColumn<Types> and QFETCH need Types
// registered as a metatype before the class uses it.
Q_DECLARE_METATYPE(Types)

class TestSikasFields : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // The four entries are the types of generators 1 to 4, before and after the rules. Type 3 is
    // Modbus. Types 2 and 3 count as one group; 0 and 1 are groups of their own. A cascade may
    // hold two groups.
    void typeRules_data() {
        QTest::addColumn<Types>("types");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("shown3");
        QTest::addColumn<bool>("shown4");
        QTest::addColumn<Types>("after");
        using T = Types;
        QTest::newRow("one group stays") << T{0, 0, 0, 0} << 0 << true << true << T{0, 0, 0, 0};
        QTest::newRow("pellets are one group") << T{2, 2, 2, 2} << 0 << true << true << T{2, 2, 2, 2};
        // In variant 0 generator 1 decides for the whole cascade, so its 3 overwrites 0, 1 and 2
        // alike.
        QTest::newRow("variant 0: Modbus 1 makes all Modbus") << T{3, 0, 1, 2} << 0 << true << true << T{3, 3, 3, 3};
        // Here the Modbus type of generator 1 is taken back to 0 instead of spreading, and the
        // other three stay as they were.
        QTest::newRow("variant 1: Modbus 1 becomes single stage") << T{3, 0, 0, 0} << 1 << true << true
                                                                   << T{0, 0, 0, 0};
        // The spread starts at generator 2 and leaves generator 1 at 0, so the result still has
        // two groups.
        QTest::newRow("variant 1: Modbus 2 makes 3 and 4 Modbus") << T{0, 3, 0, 1} << 1 << true << true
                                                                   << T{0, 3, 3, 3};
        QTest::newRow("variant 2: no Modbus in 1 to 3") << T{3, 3, 3, 0} << 2 << true << true << T{0, 0, 0, 0};
        QTest::newRow("variant 2: Modbus 4 stays") << T{0, 0, 0, 3} << 2 << true << true << T{0, 0, 0, 3};
        // Generators 1 and 2 already make the groups 0 and 1. Type 2 at generator 3 would be a
        // third, so it falls back to generator 1's type 0.
        QTest::newRow("a third group for 3 takes 1's type") << T{0, 1, 2, 0} << 0 << true << true << T{0, 1, 0, 0};
        QTest::newRow("3 hidden keeps a third group") << T{0, 1, 2, 0} << 0 << false << true << T{0, 1, 2, 0};
        // Generators 1 and 2 share type 0, so generator 3 may open a group with 1. That leaves no
        // room for type 2 at generator 4, which falls back to 0.
        QTest::newRow("3 opens the second group") << T{0, 0, 1, 2} << 0 << true << true << T{0, 0, 1, 0};
        QTest::newRow("4 hidden keeps a third group") << T{0, 0, 1, 2} << 0 << true << false << T{0, 0, 1, 2};
        // The result has two groups, not three: 2 and 3 belong together, and only generator 2 with
        // type 0 stands outside.
        QTest::newRow("Modbus 3 makes 4 Modbus") << T{2, 0, 3, 1} << 0 << true << true << T{2, 0, 3, 3};
        QTest::newRow("4 alone outside, no other group") << T{0, 0, 0, 1} << 0 << true << true << T{0, 0, 0, 1};
    }
    void typeRules() {
        QFETCH(Types, types);
        QFETCH(int, variant);
        QFETCH(bool, shown3);
        QFETCH(bool, shown4);
        QFETCH(Types, after);
        QCOMPARE(sikas::ApplyTypeRules(types, variant, shown3, shown4), after);
    }

    // The count is the index of the selection: -1 is none, 0 is one boiler and 3 is four, so the
    // caption shows count + 1.
    void layout_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<Types>("types");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("shown"); // 2Stufig, 2Kessel, WEZ1..4 as 0/1
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("groups");
        QTest::addColumn<QString>("reversal");
        using T = Types;
        const QString one = QStringLiteral("Zeit bis zur Folgeumkehr :");
        const QString base = QStringLiteral("Zeit bis zur Folgeumkehr Grundlastgruppe :");
        const QStringList single{QStringLiteral("1:Einstufig"), QStringLiteral("1:Einstufig")};
        QTest::newRow("none") << -1 << T{0, 0, 0, 0} << 0 << "000000" << "" << single << false << one;
        QTest::newRow("one boiler") << 0 << T{0, 0, 0, 0} << 0 << "100000" << "" << single << false << one;
        QTest::newRow("two, one group") << 1 << T{0, 0, 0, 0} << 0 << "011100" << "Kaskade aus 2 Kesseln" << single
                                        << false << one;
        // Generators 1 and 2 have types 3 and 2, which is one group, so the second item begins at
        // generator 3. The number in an item is the first generator of its group.
        QTest::newRow("three, pellet groups") << 2 << T{3, 2, 1, 0} << 1 << "011110" << "Kaskade aus 3 Kesseln"
                                              << QStringList{"1:Pelletskessel", "3:Gasbrennwert"} << true << base;
        QTest::newRow("four, second group") << 3 << T{1, 0, 1, 0} << 0 << "011111" << "Kaskade aus 4 Kesseln"
                                            << QStringList{"1:Gasbrennwert", "2:Einstufig"} << true << base;
        // The items still name both groups, but without a base selection the group flag stays off
        // and the reversal caption is the one for a single group.
        QTest::newRow("no base selected") << 3 << T{1, 0, 1, 0} << -1 << "011111" << "Kaskade aus 4 Kesseln"
                                          << QStringList{"1:Gasbrennwert", "2:Einstufig"} << false << one;
    }
    void layout() {
        QFETCH(int, count);
        QFETCH(Types, types);
        QFETCH(int, base);
        QFETCH(QString, shown);
        QFETCH(QString, caption);
        QFETCH(QStringList, items);
        QFETCH(bool, groups);
        QFETCH(QString, reversal);
        sikas::Layout before;
        // Starts with the flag off, so that a 1 in the first place of the string can only come
        // from UpdateLayout.
        before.twoStage = false;
        const sikas::Layout l = sikas::UpdateLayout(before, count, types, base, true);
        QString got;
        // The order must match the string in the "shown" column: two-stage, several boilers, then
        // generators 1 to 4.
        for (bool b : {l.twoStage, l.severalBoilers, l.generators[0], l.generators[1], l.generators[2],
                       l.generators[3]})
            got += b ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(got, shown);
        QCOMPARE(l.severalCaption, caption);
        QCOMPARE((QStringList{l.groupItems[0], l.groupItems[1]}), items);
        QCOMPARE(l.groups, groups);
        QCOMPARE(l.reversalCaption, reversal);
        // While the cascade group is hidden nothing changes.
        QCOMPARE(sikas::UpdateLayout(before, count, types, base, false), before);
    }

    // Byte 2107 shown and stored against the types: the generator it names
    // must be outside generator 1's group.
    void baseLoad_data() {
        // The byte counts generators from 0, so 1 names generator 2. Index 0 stands for generator
        // 1's group and index 1 for the other group.
        QTest::addColumn<int>("byte");
        QTest::addColumn<Types>("types");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("stored"); // byte stored for index 1
        using T = Types;
        QTest::newRow("0") << 0 << T{0, 1, 0, 0} << 0 << 1;
        QTest::newRow("names 2, outside") << 1 << T{0, 1, 0, 0} << 1 << 1;
        QTest::newRow("names 3, outside") << 2 << T{0, 0, 1, 0} << 1 << 2;
        // Types 2 and 3 are one group, so generator 2 is not outside and the index is 0. The first
        // generator outside is the third, so index 1 stores 2.
        QTest::newRow("names 2, same group") << 1 << T{2, 3, 1, 0} << 0 << 2;
        QTest::newRow("names 4, outside") << 3 << T{0, 0, 0, 2} << 1 << 3;
        QTest::newRow("4 is beyond") << 4 << T{0, 1, 1, 1} << 0 << 1;
        // With no generator outside the first group there is nothing to name, and even index 1
        // stores 0.
        QTest::newRow("all one group") << 1 << T{0, 0, 0, 0} << 0 << 0;
    }
    void baseLoad() {
        QFETCH(int, byte);
        QFETCH(Types, types);
        QFETCH(int, index);
        QFETCH(int, stored);
        QCOMPARE(sikas::BaseLoadIndex(uint8_t(byte), types), index);
        QCOMPARE(int(sikas::BaseLoadByte(1, types)), stored);
        QCOMPARE(int(sikas::BaseLoadByte(0, types)), 0);
    }

    // The variant is never reset; in variant 2 the count holds at three.
    void variantAndCount() {
        QCOMPARE(sikas::VariantOf(0, 0), 0);
        QCOMPARE(sikas::VariantOf(0x100000, 0), 1);
        QCOMPARE(sikas::VariantOf(0x900000, 1), 2);
        QCOMPARE(sikas::VariantOf(0x400000, 2), 2);
        QCOMPARE(sikas::VariantOf(0, 1), 1);
        // Index 2 is three boilers. Variant 2 treats it as a minimum: 0 and 1 are raised to 2,
        // while 3 passes unchanged.
        for (int index : {0, 1, 2, 3}) {
            QCOMPARE(sikas::ChosenCount(index, 2), std::max(index, 2));
            QCOMPARE(sikas::ChosenCount(index, 1), index);
        }
        // The count is dropped to -1, no selection, when the second number is above the third.
        // Equal numbers keep it, so 20201 alone does not decide.
        QCOMPARE(sikas::LoadedCount(2, 20201, 20200), -1);
        QCOMPARE(sikas::LoadedCount(2, 20200, 20200), 2);
        QCOMPARE(sikas::LoadedCount(2, 20201, 20201), 2);
    }
};

QTEST_MAIN(TestSikasFields)
#include "test_sikasfields.moc"
