// The channel lists of the logger page as walks over the channel table: what
// each filter item lets into the list of offered channels, and which channels
// marked rows select and deselect.
#include "mainwindow/logger/loglists.h"
#include "support/barechannels.h"
#include "support/testenv.h"

#include <QtTest>
#include <algorithm>

using namespace logger;

Q_DECLARE_METATYPE(QList<int>)

namespace {
// The offered channels of each device group, typed from the channel table.
const QList<int> kSolarChannels{2, 3, 4, 5, 6, 7, 8, 9, 41, 43, 60, 61};
const QList<int> kComfortChannels{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                  28, 29, 31, 33, 34, 35, 36, 37, 38, 39, 99, 100, 101, 102};
const QList<int> kCompactChannels{10, 11, 12, 13, 14, 22, 23, 25, 27, 34, 36, 98};
const QList<int> kFreshChannels{45, 46, 47, 48, 49, 50, 53, 107};
const QList<int> kCircuit3Channels{62, 63, 64, 65, 66, 67, 103};
const QList<int> kPoolChannels{69, 70, 71, 72, 73, 74, 75, 76, 104};
const QList<int> kPelletChannels{78, 80, 81, 82, 83, 84, 85, 86, 87, 89, 91, 92, 97, 105};
const QList<int> kWoodChannels{93, 94, 95, 96, 106};
const QList<int> kSolar2Channels{2, 3, 41, 43, 108, 109, 110, 111, 112, 113, 114};

QList<int> joined(std::initializer_list<QList<int>> lists) {
    QList<int> out;
    for (const QList<int> &l : lists)
        for (int c : l)
            if (!out.contains(c))
                out << c;
    std::sort(out.begin(), out.end());
    return out;
}
QList<int> without(QList<int> list, const QList<int> &gone) {
    for (int c : gone)
        list.removeAll(c);
    return list;
}
} // namespace

class TestLogLists : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // Each filter item lets its groups' offered, unselected channels into
    // LB_Unsel; LB_Sel shows every selected channel whatever the filter.
    void filter_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QList<int>>("selected"); // besides date and time
        QTest::addColumn<QList<int>>("unselected");
        const QList<int> all = joined({kSolarChannels, kComfortChannels, kCompactChannels, kFreshChannels,
                                       kCircuit3Channels, kPoolChannels, kPelletChannels, kWoodChannels,
                                       kSolar2Channels});
        QTest::newRow("Alle") << 0 << QList<int>{} << all;
        QTest::newRow("no item") << -1 << QList<int>{} << all;
        QTest::newRow("KelvoSolar") << 1 << QList<int>{} << kSolarChannels;
        QTest::newRow("KelvoComfort") << 2 << QList<int>{} << kComfortChannels;
        QTest::newRow("KelvoCompact") << 3 << QList<int>{} << kCompactChannels;
        QTest::newRow("KelvoFrescado") << 4 << QList<int>{} << kFreshChannels;
        QTest::newRow("Comfort+Erw.") << 5 << QList<int>{}
                                      << joined({kComfortChannels, kCircuit3Channels, kPoolChannels, kPelletChannels,
                                                 kWoodChannels});
        QTest::newRow("Heizkreis 3") << 6 << QList<int>{} << kCircuit3Channels;
        QTest::newRow("Schwimmbad") << 7 << QList<int>{} << kPoolChannels;
        QTest::newRow("Pelletsofen") << 8 << QList<int>{} << kPelletChannels;
        QTest::newRow("Holzkessel") << 9 << QList<int>{} << kWoodChannels;
        QTest::newRow("KelvoSolar II") << 10 << QList<int>{} << kSolar2Channels;
        QTest::newRow("beyond the items") << 11 << QList<int>{} << all;
        // Selected channels leave LB_Unsel and appear in LB_Sel, also those
        // of other groups.
        QTest::newRow("Heizkreis 3 with a selection")
            << 6 << QList<int>{2, 63, 93} << without(kCircuit3Channels, {63});
        QTest::newRow("Solar with a selection") << 1 << QList<int>{10, 41, 114} << without(kSolarChannels, {41});
    }
    void filter() {
        QFETCH(int, item);
        QFETCH(QList<int>, selected);
        ChannelTable t = BareChannels();
        for (int c : selected)
            t[size_t(c)].selection = kSelected;
        const ChannelLists lists = ListChannels(t, item);
        QCOMPARE(lists.selected, (QList<int>{0, 1} + selected));
        QTEST(lists.unselected, "unselected");
        for (int c : lists.unselected)
            QVERIFY(ChannelPassesFilter(t, c, item));
    }

    // Marked rows refer to the lists as shown: LB_Unsel under the filter,
    // LB_Sel from date and time on.
    void walks_data() {
        QTest::addColumn<QList<int>>("before"); // selected besides date and time
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("walk");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<int>>("after"); // the whole LB_Sel afterwards
        QTest::newRow("select under a filter") << QList<int>{} << 6 << "select" << QList<int>{0, 2}
                                               << QList<int>{0, 1, 62, 64};
        QTest::newRow("select all rows") << QList<int>{} << 9 << "select" << QList<int>{0, 1, 2, 3, 4}
                                         << QList<int>{0, 1, 93, 94, 95, 96, 106};
        // Row 0 is channel 62 before it is selected: a selected channel in
        // front does not shift the rows.
        QTest::newRow("select behind a selected one") << QList<int>{62} << 6 << "select" << QList<int>{0}
                                                      << QList<int>{0, 1, 62, 63};
        QTest::newRow("select beyond the list") << QList<int>{} << 6 << "select" << QList<int>{7, -1}
                                                << QList<int>{0, 1};
        QTest::newRow("deselect") << QList<int>{2, 10, 62} << 0 << "deselect" << QList<int>{3}
                                  << QList<int>{0, 1, 2, 62};
        QTest::newRow("deselect several") << QList<int>{2, 10, 62} << 0 << "deselect" << QList<int>{2, 4}
                                          << QList<int>{0, 1, 10};
        QTest::newRow("date and time stay") << QList<int>{2} << 0 << "deselect" << QList<int>{0, 1}
                                            << QList<int>{0, 1, 2};
        QTest::newRow("date and time among others") << QList<int>{2, 3} << 0 << "deselect"
                                                    << QList<int>{0, 1, 2, 3} << QList<int>{0, 1};
        QTest::newRow("deselect beyond the list") << QList<int>{2} << 0 << "deselect" << QList<int>{3}
                                                  << QList<int>{0, 1, 2};
        QTest::newRow("clear") << QList<int>{2, 41, 114} << 0 << "clear" << QList<int>{} << QList<int>{0, 1};
    }
    void walks() {
        QFETCH(QList<int>, before);
        QFETCH(int, filter);
        QFETCH(QString, walk);
        QFETCH(QList<int>, rows);
        ChannelTable t = BareChannels();
        for (int c : before)
            t[size_t(c)].selection = kSelected;
        if (walk == "select")
            SelectRows(t, filter, rows);
        else if (walk == "deselect")
            DeselectRows(t, rows);
        else
            ClearSelection(t);
        QTEST(ListChannels(t, filter).selected, "after");
        for (int c = 0; c < kChannelCount; ++c)
            QCOMPARE(t[size_t(c)].selection == kNotOffered, InitialChannels()[size_t(c)].selection == kNotOffered);
    }

    // Every offered channel selected at once: the refresh keeps the first
    // ones in channel order, as many as fit 64 words.
    void moreThan64Words() {
        ChannelTable t = BareChannels();
        const QList<int> offered = ListChannels(t, 0).unselected;
        QList<int> rows;
        for (int r = 0; r < offered.size(); ++r)
            rows << r;
        SelectRows(t, 0, rows);
        const ChannelMasks m = ComputeChannelMask(t);
        QCOMPARE(int(m.recordSize), 64);
        const QList<int> kept = ListChannels(t, 0).selected;
        QVERIFY(kept.size() > 2 && kept.size() < offered.size() + 2);
        QCOMPARE(kept, (QList<int>{0, 1} + offered.mid(0, kept.size() - 2)));
        int words = 0;
        for (int c : kept)
            words += IsTwoWordFormat(t[size_t(c)].format) ? 2 : 1;
        // Full: the next channel would have been a 64th word at least.
        QVERIFY(words >= 63 && words <= 64);
    }
};

QTEST_GUILESS_MAIN(TestLogLists)
#include "test_loglists.moc"
