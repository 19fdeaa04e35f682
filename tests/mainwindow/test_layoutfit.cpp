// Every window the program makes, at the fonts this machine has (with the
// program's compatible fonts for Tahoma, Arial and Courier New), in German
// and in English: no label, button, check box or group title needs more
// room than its rectangle gives, and no control sticks out of the control
// that holds it. The Comfort monitor is checked with every column shown and
// with every text its live-value pages can put into it, the Solar and
// Compact monitors with their widest values and every state and mode; the
// plant-data dialog as a Comfort circuit and as the Compact's.
#include "dialogs/comfort/anlageform.h"
#include "dialogs/monitors/comfortlivepages.h"
#include "dialogs/monitors/monicomfortform.h"
#include "dialogs/monitors/monicompactform.h"
#include "dialogs/monitors/monitorsolar.h"
#include "dialogs/monitors/widgetlivecontrols.h"
#include "mainwindow/forms.h"
#include "mainwindow/haupt.h"
#include "mainwindow/program.h"
#include "platform/fonts.h"
#include "platform/localizer.h"
#include "platform/netifaces.h"
#include "platform/serialports.h"
#include "support/bytes.h"
#include "support/livepages.h"
#include "support/plausiblecomfort.h"
#include "support/testenv.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

// Designed controls carry the layout's names; Qt's own parts have none.
bool designed(const QWidget *w) {
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

QString where(const QWidget *w) { return w->window()->objectName() + QLatin1Char('.') + w->objectName(); }

QString needs(const QWidget *w, const QString &text, QSize need, QSize room) {
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(where(w), text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

bool fitsIn(QSize need, QSize room) { return need.width() <= room.width() && need.height() <= room.height(); }

// The text of a button in the room its style leaves for it.
void checkButton(QAbstractButton *b, QStringList &out) {
    if (b->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(b))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton *>(b))
        return;
    const QRect room = b->style()->subElementRect(contents, &option, b);
    const QSize need = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    if (!fitsIn(need, room.size()))
        out << needs(b, b->text(), need, room.size());
}

void checkLabel(QLabel *label, QStringList &out) {
    // A label's blanks are room for a value still to come.
    if (label->text().trimmed().isEmpty())
        return;
    const QSize room = label->size();
    QSize need = label->sizeHint();
    if (label->wordWrap())
        need = QSize(room.width(), label->heightForWidth(room.width()));
    if (!fitsIn(need, room))
        out << needs(label, label->text(), need, room);
}

void checkGroup(QGroupBox *group, QStringList &out) {
    if (group->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (group->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    if (!group->rect().contains(title))
        out << needs(group, group->title(), QSize(title.right() + 1, title.bottom() + 1), group->size());
}

// Where a control is placed by its coordinates, the control holding it
// must contain it: what lies outside is cut off.
void checkPlace(QWidget *w, QStringList &out) {
    QWidget *parent = w->parentWidget();
    if (!parent || w->isWindow() || w->isHidden() || parent->layout() || qobject_cast<QStackedWidget *>(parent))
        return;
    if (!parent->rect().contains(w->geometry()))
        out << QStringLiteral("%1: %2,%3 %4 x %5 lies outside %6 (%7 x %8)")
                   .arg(where(w))
                   .arg(w->x())
                   .arg(w->y())
                   .arg(w->width())
                   .arg(w->height())
                   .arg(parent->objectName())
                   .arg(parent->width())
                   .arg(parent->height());
}

// Layout requests beget more of them, one level of nesting a round.
void settle() {
    for (int round = 0; round < 8; ++round)
        QCoreApplication::processEvents();
}

// Eats a window's own show event: its show handler would start the
// window's work (open the link, search the network, send requests).
class ShowWithoutWork : public QObject {
public:
    explicit ShowWithoutWork(QWidget *window) : m_window(window) { window->installEventFilter(this); }
    ~ShowWithoutWork() override { m_window->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        return watched == m_window && event->type() == QEvent::Show;
    }

private:
    QWidget *m_window;
};

QStringList misfits(QWidget *window) {
    QStringList out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // A layout sizes its controls only while they are shown; a control
        // placed by its coordinates has its size shown or not.
        const bool sized = w->isVisible() || (w->parentWidget() && !w->parentWidget()->layout());
        if (!designed(w) || !sized)
            continue;
        w->ensurePolished();
        if (auto *label = qobject_cast<QLabel *>(w))
            checkLabel(label, out);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            checkButton(button, out);
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            checkGroup(group, out);
        checkPlace(w, out);
    }
    return out;
}

// The state, mode and level bytes of the Comfort's live-value pages: each
// selects a text of a table (page, Tk).
struct TextByte {
    int page, at;
};
constexpr TextByte kTextBytes[] = {
    {1, 34}, {1, 35}, {1, 36}, {1, 41}, {1, 42}, {2, 29}, {2, 30}, {2, 31}, {2, 32}, {2, 36}, {2, 41}, {2, 42},
    {3, 11}, {4, 12}, {4, 13}, {4, 15}, {4, 16}, {4, 17}, {5, 14}, {5, 15}, {5, 16}, {6, 35}, {6, 36}, {7, 16},
};
// Where a page shows the cooling view: the byte, and the bits that select it
// (set in the widest pages, where they are clear).
struct CoolingView {
    int page, at;
    uint8_t bits;
};
constexpr CoolingView kCooling[] = {{1, 36, 18}, {2, 16, 0x20}, {4, 15, 18}};

// Pages 1 to 7 with the widest values an installation shows: three digits
// before the point, counters of a boiler's life, a cascade's power.
QList<QByteArray> widestPages() {
    using testbytes::LivePayload;
    using testbytes::W;
    const auto u32 = [](uint32_t v) { return W(int(v >> 16)) + W(int(v & 0xFFFF)); };
    const auto temperatures = [](int from, int to) {
        QByteArray b;
        for (int at = from; at < to; at += 2)
            b += W(1999);
        return b;
    };
    return QList<QByteArray>{} << LivePayload(1, 41, {{8, temperatures(8, 34)}})
          << LivePayload(2, 41, {{4, temperatures(4, 16)}, {18, u32(199999)}, {22, u32(999999)}, {26, W(999)},
                                 {28, QByteArray(1, char(99))}, {33, QByteArray(3, char(100))}})
          << LivePayload(3, 12, {{4, W(1999) + W(1999) + W(1999)}, {10, QByteArray(1, char(0xFF))}})
          << LivePayload(4, 17, {{4, temperatures(4, 12)}, {14, QByteArray(1, char(0x83))}})
          << LivePayload(5, 18, {{4, temperatures(4, 14)}, {17, QByteArray(1, char(0x83))}})
          << LivePayload(6, 36, {{4, W(2999) + W(1999) + W(2999) + W(1999)}, {12, QByteArray(1, char(100))},
                                 {13, W(9999)}, {17, W(999)}, {19, W(999)}, {21, W(72) + W(999)},
                                 {25, u32(99999)}, {29, u32(0xFFFFFFFF) + W(0xFFFF)}})
          << LivePayload(7, 46, {{4, temperatures(4, 12)}, {17, QByteArray(1, char(0xFF))},
                                 {19, temperatures(19, 25)}, {25, W(9999) + W(9999) + W(9999)},
                                 {31, QByteArray(1, char(1))}, {33, QByteArray(1, char(4))}, {34, W(999)},
                                 {36, W(1999) + W(9999) + W(999) + W(1999) + W(9999) + W(999)}});
}

// The Solar's and the Compact's telegrams with their widest numbers, each
// text byte through its table and beyond it.
QList<QByteArray> solarAndCompactTelegrams() {
    using testbytes::LivePayload;
    using testbytes::W;
    const auto b = [](int v) { return QByteArray(1, char(v)); };
    QList<QByteArray> out;
    for (int state = 0; state <= 9; ++state)
        out << LivePayload(0, 22,
                           {{4, W(-1999) + W(-1999) + W(-1999) + W(-1999)}, {12, b(255) + b(255) + b(state) + b(255)},
                            {16, b(std::min(state, 7)) + b(255)}, {18, testbytes::Hex("23 59 31 12")}, {22, W(-32768)}},
                           11);
    for (int mode = 0; mode <= 33; ++mode)
        out << LivePayload(1, 28,
                           {{4, testbytes::Hex("31 12 59 23")},
                            {8, W(-1999) + W(-1999) + W(-1999) + W(-1999) + W(-1999) + W(-1999) + W(-1999) + W(-1999)},
                            {24, b(254) + b(mode) + b(std::min(mode, 4))}, {27, W(-1999)}},
                           13);
    return out;
}

// The plausible installation's pages, the widest pages, the pellet stove's
// modes with their numbers, and on the widest pages each text byte through
// every entry of its table and beyond it, in the heating and the cooling view.
QList<QByteArray> sweepPages() {
    using testbytes::LivePayload;
    using testbytes::W;
    QList<QByteArray> out = plausible::ComfortLivePages() + widestPages();
    for (int mode : {10, 12, 20, 27, 29, 30, 50, 60, 70, 77, 999})
        out << LivePayload(6, 36, {{21, W(mode) + W(999)}});
    QList<int> values;
    for (int v = 0; v <= 33; ++v)
        values << v;
    values << 255;
    for (const QByteArray &wide : widestPages()) {
        const int page = wide[1];
        for (bool cooling : {false, true}) {
            QByteArray base = wide;
            for (const CoolingView &c : kCooling)
                if (c.page == page && cooling)
                    base[c.at - 2] = char(uint8_t(base[c.at - 2]) | c.bits);
            if (cooling && base == wide)
                continue;
            // In the cooling view the byte that selects it stays.
            const auto selectsView = [&](const TextByte &b) {
                return cooling && std::any_of(std::begin(kCooling), std::end(kCooling), [&](const CoolingView &c) {
                           return c.page == b.page && c.at == b.at;
                       });
            };
            for (int v : values) {
                QByteArray p = base;
                for (const TextByte &b : kTextBytes)
                    if (b.page == page && !selectsView(b))
                        p[b.at - 2] = char(v);
                out << p;
            }
        }
    }
    return out;
}

constexpr uint32_t kAllColumns = 0x20200 | 0x40400 | 0x800 | 0x10100 | 0x580000;

} // namespace

class TestLayoutFit : public QObject {
    Q_OBJECT
    TestEnv env;
    platform::FakeSerialPortEnumerator ports;
    platform::FakeNetworkInterfaceSource nics;
    std::unique_ptr<ProgramForms> forms;
    QStringList systemFonts; // the layouts' fonts the system has itself
    ComfortSettings comfort;
    QByteArray compact = QByteArray(647, '\0');

    // As the main window's first show connects it: the tables the monitor
    // and the pages take their item texts from follow the language.
    void switchTo(const QString &language) {
        QVERIFY(platform::Localizer::instance().SetLanguage(language));
        QCoreApplication::processEvents();
        Haupt->AfterLanguageChange();
    }

private slots:
    void initTestCase() {
        for (const char *family : {"Tahoma", "Arial", "Courier New"})
            if (QFontDatabase::hasFamily(QLatin1String(family)))
                systemFonts << QLatin1String(family);
        platform::UseCompatibleFonts();
        platform::Localizer::instance().setDirectory(QStringLiteral(MV_BUILD_DIR));
        forms = std::make_unique<ProgramForms>();
        QVERIFY(FindForm(QStringLiteral("PassForm")) && FindForm(QStringLiteral("Haupt")));
    }
    void cleanupTestCase() {
        switchTo(QStringLiteral("de"));
        forms.reset();
    }

    // The fonts of the layouts are there, or ones with their metrics
    // (scripts/setup installs them).
    void compatibleFonts_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Tahoma") << "Tahoma" << "Tahoma";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
    }
    void compatibleFonts() {
        QFETCH(QString, family);
        QFETCH(QString, shown);
        if (systemFonts.contains(family))
            QSKIP("the system has the font itself");
        const QString used = QFontInfo(QFont(family)).family();
        QVERIFY2(used == shown, qPrintable(used));
    }

    void everyWindowFits_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("English") << "en";
    }
    void everyWindowFits() {
        QFETCH(QString, language);
        switchTo(language);
        QStringList names = RegisteredFormNames();
        names.sort();
        QSet<QString> found;
        // Shown, so that every layout has given its controls their room;
        // each page of a tab control in turn.
        const auto look = [&](QWidget *window) {
            const ShowWithoutWork quiet(window);
            window->show();
            settle();
            for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
                const int current = tabs->currentIndex();
                for (int i = 0; i < tabs->count(); ++i) {
                    const bool visible = tabs->isTabVisible(i);
                    tabs->setTabVisible(i, true);
                    tabs->setCurrentIndex(i);
                    settle();
                    for (const QString &m : misfits(window))
                        found.insert(m);
                    tabs->setTabVisible(i, visible);
                }
                tabs->setCurrentIndex(current);
            }
            for (const QString &m : misfits(window))
                found.insert(m);
            window->hide();
        };
        for (const QString &name : names)
            look(FindForm(name));

        // The monitor with every column, and with every text of its pages.
        QVERIFY(MoniComfortForm);
        MoniComfortForm->BoilerCount = 4;
        MoniComfortForm->AdaptLayout(kAllColumns);
        WidgetLiveControls controls(MoniComfortForm);
        for (const QByteArray &payload : sweepPages()) {
            QByteArray t;
            t.append(char(0xFC)).append(char(payload.size())).append(payload).append('\0');
            uint8_t boilers = 4;
            ShowComfortLiveValues(reinterpret_cast<const uint8_t *>(t.constData()), int(t.size()), true, controls,
                                  boilers);
            MoniComfortForm->AdaptLayout(kAllColumns);
            look(MoniComfortForm);
        }

        // The Solar monitor for both variants, the Compact's with every control.
        QVERIFY(MonitorSolar && MoniCompactForm && Haupt);
        Haupt->state().Versions.CompactII = true;
        MoniCompactForm->AdaptLayout();
        for (bool large : {false, true}) {
            Haupt->state().SolarLargePlant = large;
            for (const QByteArray &payload : solarAndCompactTelegrams()) {
                const QByteArray t = testbytes::Telegram(0xFC, payload);
                MonitorWindow *window = payload[0] == 11 ? static_cast<MonitorWindow *>(MonitorSolar) : MoniCompactForm;
                window->OnLiveValues(testbytes::Data(t), int(t.size()));
                look(window);
            }
        }
        Haupt->state().Versions.CompactII = false;
        Haupt->state().SolarLargePlant = false;

        // The plant-data dialog as a Comfort circuit and as the Compact's.
        QVERIFY(AnlageForm);
        for (bool comfortFlag : {true, false}) {
            const SettingsView compactView(std::span(reinterpret_cast<uint8_t *>(compact.data()), compact.size()),
                                           ByteOrder::Big);
            AnlageForm->state().ComfortImage = comfort;
            AnlageForm->SetCompactImage(compactView);
            AnlageForm->ShowValues(0, comfortFlag);
            look(AnlageForm);
        }

        QStringList list = found.values();
        list.sort();
        for (const QString &m : list)
            qWarning("%s", qPrintable(m));
        QCOMPARE(list.size(), 0);
    }
};

QTEST_MAIN(TestLayoutFit)
#include "test_layoutfit.moc"
