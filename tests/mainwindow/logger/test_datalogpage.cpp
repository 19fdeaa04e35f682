// The channel lists on the logger page: what the page shows when it is shown
// and when the filter changes, and the buttons, double clicks and Enter keys
// that move channels between the lists.
#include "mainwindow/logger/alarmpage.h"
#include "mainwindow/logger/datalogpage.h"
#include "mainwindow/logger/logtriggers.h"
#include "mainwindow/logger/loglists.h"
#include "support/barechannels.h"
#include "support/testenv.h"
#include "support/triggeritems.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace logger;

// QList<int> is a column type in the data tables below; addColumn and QFETCH need it known as a
// metatype.
Q_DECLARE_METATYPE(QList<int>)

namespace {
// Keeps the row order, so comparing the result with an expected list checks the order of the
// channels too.
QStringList texts(const QListWidget *box) {
    QStringList out;
    for (int r = 0; r < box->count(); ++r)
        out << box->item(r)->text();
    return out;
}
// A logging file of these bytes in `dir`; empty when it cannot be written.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes) {
    const QString name = dir.filePath(QStringLiteral("logging.cfg"));
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() ? name : QString();
}
QStringList names(const QList<int> &channels) {
    QStringList out;
    for (int c : channels)
        out << ChannelNameOf(c).longName;
    return out;
}
} // namespace

// QtTest runs init before every test function and data row, so each gets a fresh page, while env
// and state live as long as the test object. The _data functions run before init and must not
// touch page or tab. The channel table behind Channels() is shared by the page and the tests: a
// test changes it and then has the page refresh.
class TestDatalogPage : public QObject {
    Q_OBJECT
    TestEnv env;
    SharedState state;
    std::unique_ptr<QWidget> tab;
    std::unique_ptr<DatalogPage> page;

    // Changes the table alone; LB_Sel follows at the next show or RefreshChannelLists. Selections
    // add up until init resets the table.
    void select(std::initializer_list<int> channels) {
        for (int c : channels)
            Channels()[size_t(c)].selection = kSelected;
    }
    void mark(QListWidget *box, const QList<int> &rows) {
        box->clearSelection();
        for (int r : rows)
            box->item(r)->setSelected(true);
    }

private slots:
    void init() {
        // Put back first, since selections made or loaded by the previous test would otherwise
        // carry over into the new page.
        Channels() = BareChannels();
        tab = std::make_unique<QWidget>();
        page = std::make_unique<DatalogPage>(tab.get(), state);
        page->BeforeLanguageChange();
        page->RefreshLanguageTexts(); // fills CB_Filter
        page->SelectDefaults();
    }
    void cleanup() {
        page.reset();
        tab.reset();
    }

    // Showing the page fills both lists and the capacity; a filter change
    // refills LB_Unsel and leaves LB_Sel whole.
    void showAndFilter() {
        select({2, 62});
        QVERIFY(!texts(page->LB_Sel).contains(ChannelNameOf(62).longName));
        tab->show();
        QCOMPARE(texts(page->LB_Sel), names({0, 1, 2, 62}));
        QCOMPARE(page->LB_Unsel->count(), ListChannels(Channels(), 0).unselected.size());
        // Date, time, 2 and 62 make a record of four words, and 524288 / 4 = 131072.
        QCOMPARE(page->Lbl_MR->text(), QStringLiteral("131072"));
        page->CB_Filter->setCurrentIndex(6);
        QCOMPARE(texts(page->LB_Unsel), names({63, 64, 65, 66, 67, 103}));
        QCOMPARE(texts(page->LB_Sel), names({0, 1, 2, 62}));
    }

    // Row numbers are positions in the list acted on, not channels. Under filter 6 LB_Unsel holds
    // 63, 64, 65, 66, 67 and 103, so rows 0 and 2 are channels 63 and 65; LB_Sel starts as 0, 1,
    // 2, 62.
    void moving_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<int>>("rows"); // marked rows, or the current row for Enter
        QTest::addColumn<QList<int>>("selected"); // LB_Sel afterwards
        QTest::addColumn<int>("current");         // the acted-on list's current row afterwards (-2: not checked)
        QTest::addColumn<QString>("currentText");
        // Before each row: channels 2 and 62 selected.
        QTest::newRow("select button") << 6 << "select" << QList<int>{0, 2} << QList<int>{0, 1, 2, 62, 63, 65}
                                       << -2 << "";
        QTest::newRow("double click in LB_Unsel") << 6 << "dclick unsel" << QList<int>{1}
                                                  << QList<int>{0, 1, 2, 62, 64} << -2 << "";
        // Row 1 is 64. Once it has moved, 65 slides into row 1 and becomes current, so pressing
        // Enter again goes on down the list.
        QTest::newRow("Enter in LB_Unsel") << 6 << "enter unsel" << QList<int>{1} << QList<int>{0, 1, 2, 62, 64}
                                           << 1 << ChannelNameOf(65).longName;
        // No row follows 106, so the list ends with no current row and currentText is not
        // compared.
        QTest::newRow("Enter on the last row") << 9 << "enter unsel" << QList<int>{4}
                                               << QList<int>{0, 1, 2, 62, 106} << -1 << "";
        QTest::newRow("deselect button") << 0 << "unselect" << QList<int>{0, 3} << QList<int>{0, 1, 2} << -2 << "";
        QTest::newRow("double click in LB_Sel") << 0 << "dclick sel" << QList<int>{2} << QList<int>{0, 1, 62}
                                                << -2 << "";
        QTest::newRow("Enter in LB_Sel") << 0 << "enter sel" << QList<int>{2} << QList<int>{0, 1, 62} << 2
                                         << ChannelNameOf(62).longName;
        // The time cannot be deselected, so nothing moves and row 1 stays current.
        QTest::newRow("Enter on the time") << 0 << "enter sel" << QList<int>{1} << QList<int>{0, 1, 2, 62} << 1
                                           << ChannelNameOf(1).longName;
        QTest::newRow("deselect date and time") << 0 << "unselect" << QList<int>{0, 1} << QList<int>{0, 1, 2, 62}
                                                << -2 << "";
        QTest::newRow("clear") << 0 << "clear" << QList<int>{} << QList<int>{0, 1} << -2 << "";
    }
    void moving() {
        QFETCH(int, filter);
        QFETCH(QString, action);
        QFETCH(QList<int>, rows);
        QFETCH(int, current);
        select({2, 62});
        page->CB_Filter->setCurrentIndex(filter);
        tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
        page->RefreshChannelLists();
        // "unselect" does not end in "unsel", so it falls to LB_Sel, as do the "sel" actions and
        // "clear".
        QListWidget *box = action.endsWith("unsel") || action == "select" ? page->LB_Unsel : page->LB_Sel;
        if (action == "select" || action == "unselect") {
            mark(box, rows);
            (action == "select" ? page->Btn_Select : page->Btn_UnSel)->click();
        } else if (action.startsWith("dclick")) {
            // visualItemRect is in viewport coordinates, so the clicks go to the viewport and not
            // to the list itself.
            const QRect r = box->visualItemRect(box->item(rows[0]));
            // The first click marks the row alone, the second makes it a double click.
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, r.center());
        } else if (action.startsWith("enter")) {
            box->setCurrentRow(rows[0]);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            page->Btn_Clear->click();
        }
        QFETCH(QList<int>, selected);
        QCOMPARE(texts(page->LB_Sel), names(selected));
        // The other side of the move is checked by count against the table, under the filter in
        // force.
        QCOMPARE(page->LB_Unsel->count(), ListChannels(Channels(), filter).unselected.size());
        // -2 skips the check; -1 is a real expectation, no current row, and then there is no item
        // to look at.
        if (current != -2) {
            QCOMPARE(box->currentRow(), current);
            if (current >= 0) {
                QTEST(box->currentItem()->text(), "currentText");
                QVERIFY(box->currentItem()->isSelected());
            }
        }
    }

    // A load that fails or breaks off: the page keeps what was not read.
    void loadKeepsWhatIsNotRead_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("preSample");
        QByteArray fifty = "Sel=";
        for (int c = 0; c < 50; ++c)
            fifty += "0;";
        // PreSample is read before the selection breaks off and takes effect. Channel 2 has a 0 in
        // the file and is deselected, 100 lies past the 50 values and stays, and date and time
        // stay in spite of their 0.
        QTest::newRow("50 selection values") << "[KelvoLogging]\r\nPreSample= 1\r\n" + fifty + "\r\n"
                                             << "Fehler im Aufbau des Konfigurationfiles" << QList<int>{0, 1, 100} << 1;
        // The keys stand in another section, so none of them counts: 2 stays selected and
        // CB_PreSample keeps index 5.
        QTest::newRow("no section") << QByteArray("[KelvoAlarm]\r\nPreSample= 1\r\nSel=0;0;0;\r\n")
                                    << "Keine KelvoLogging Konfiguration gefunden" << QList<int>{0, 1, 2, 100} << 5;
        // No item matches 8, which leaves the combo without a current item and gives no message.
        // Without a Sel line the selection is untouched.
        QTest::newRow("rate beyond its list") << QByteArray("[KelvoLogging]\r\nPreSample= 8\r\n") << ""
                                              << QList<int>{0, 1, 2, 100} << -1;
    }
    void loadKeepsWhatIsNotRead() {
        QFETCH(QByteArray, body);
        QTemporaryDir dir;
        const QString name = writeFile(dir, "// Konfigurationsfile System Kelvo \r\n" + body);
        QVERIFY(!name.isEmpty());
        select({2, 100});
        page->RefreshChannelLists();
        // Drops messages from before the load, as env outlives a row; the load's own are compared
        // exactly.
        env.messages.clear();
        page->LoadLogFile(name);
        QFETCH(QString, message);
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QFETCH(QList<int>, selected);
        QCOMPARE(texts(page->LB_Sel), names(selected));
        QTEST(page->CB_PreSample->currentIndex(), "preSample");
    }

    // A file whose selection offers another set of channels than the page:
    // its trigger and alarm items count in its own combo list, so the
    // combos are rebuilt from the file's selection before its items are set,
    // and stay so for every later refresh.
    void loadChangesTheOfferedChannels_data() {
        QTest::addColumn<int>("channel");    // its selection in the file
        QTest::addColumn<int>("selection");
        QTest::addColumn<int>("trigger");    // the channels the file's items name
        QTest::addColumn<int>("alarm");
        // One more channel ahead of 62 and 109 moves both one item down, so the old combos would
        // show a neighbour.
        QTest::newRow("55 offered") << 55 << 0 << 62 << 109;
        QTest::newRow("10 withdrawn") << 10 << -1 << 11 << 53;
        QTest::newRow("55 offered and named") << 55 << 0 << 55 << 62;
        // The file's list is one longer, so its last item number does not exist in the old combos.
        QTest::newRow("55 offered, the last items") << 55 << 0 << 114 << 113;
    }
    void loadChangesTheOfferedChannels() {
        QFETCH(int, channel);
        QFETCH(int, selection);
        QFETCH(int, trigger);
        QFETCH(int, alarm);
        QWidget alarmTab;
        AlarmPage alarmPage(&alarmTab, *page);
        page->FillChannelCombos();
        page->SelectChannelCombosDefault();
        const TriggerChannelMap before = page->TriggerChannelMap;

        // The file as a page with the file's selection wrote it.
        ChannelTable written = BareChannels();
        // -1 is stored as 255 and written to the file as -1 again by the int8_t cast below.
        written[size_t(channel)].selection = uint8_t(selection);
        const TriggerChannelMap map = BuildTriggerChannelMap(written);
        QByteArray sel = "Sel=";
        for (const LogChannel &c : written)
            sel += QByteArray::number(int8_t(c.selection)) + ';';
        // The item numbers stand before the Sel line, so setting them while reading would still
        // use the old combos.
        const QByteArray body = "// Konfigurationsfile System Kelvo \r\n[KelvoLogging]\r\nTrigg1= " +
                                QByteArray::number(TriggerItemOf(map, trigger)) + "\r\nAlarm1= " +
                                QByteArray::number(TriggerItemOf(map, alarm)) + "\r\n" + sel + "\r\n";
        QTemporaryDir dir;
        const QString name = writeFile(dir, body);
        QVERIFY(!name.isEmpty());
        // With equal maps the test would pass without any rebuild.
        QVERIFY(map != before);

        page->LoadLogFile(name);
        QVERIFY(env.messages.texts().isEmpty());
        // Combos from both pages, with and without an item in the file: all four must get the new
        // list.
        QComboBox *const combos[] = {page->CB_Trigg1, page->CB_Trigg2, alarmPage.CB_Alarm1, alarmPage.CB_Alarm4};
        for (QComboBox *cb : combos) {
            QCOMPARE(cb->count(), int(map.size()));
            QCOMPARE(cb->findText(ChannelNameOf(channel).longName) >= 0, selection != -1);
        }
        QCOMPARE(page->CB_Trigg1->currentText(), ChannelNameOf(trigger).longName);
        QCOMPARE(alarmPage.CB_Alarm1->currentText(), ChannelNameOf(alarm).longName);
        // Not in the file, so it stays at item 0, which means no trigger.
        QCOMPARE(page->CB_Trigg2->currentIndex(), 0);

        // Later refreshes keep what the items name.
        page->RefreshChannelLists();
        page->Btn_ClearClick();
        QCOMPARE(page->CB_Trigg1->currentText(), ChannelNameOf(trigger).longName);
        QCOMPARE(int(page->TriggerChannelMap[size_t(page->CB_Trigg1->currentIndex())]), trigger);
        // Alarm items count in the same map as the trigger items.
        QCOMPARE(int(page->TriggerChannelMap[size_t(alarmPage.CB_Alarm1->currentIndex())]), alarm);
    }

    // More than 64 words: the first channels in channel order stay.
    void selectingTooMany() {
        tab->show();
        page->LB_Unsel->selectAll();
        page->Btn_Select->click();
        const QList<int> offered = ListChannels(InitialChannels(), 0).unselected;
        const int kept = page->LB_Sel->count() - 2;
        // Guards the test itself: something must have been dropped, and more than 30 channels plus
        // date and time exceed 32 words. That forces the 64-word record, and 524288 / 64 = 8192.
        QVERIFY(kept > 30 && kept < offered.size());
        QCOMPARE(texts(page->LB_Sel), names(QList<int>{0, 1} + offered.mid(0, kept)));
        QCOMPARE(page->Lbl_MR->text(), QStringLiteral("8192"));
        QCOMPARE(texts(page->LB_Unsel), names(offered.mid(kept)));
    }
};

QTEST_MAIN(TestDatalogPage)
#include "test_datalogpage.moc"
