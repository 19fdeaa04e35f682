// What each role shows, hides, enables and makes editable, on stand-ins of
// the registered forms that carry the controls by their names.
#include "mainwindow/forms.h"
#include "mainwindow/userlevelcontrols.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

// Test data columns hold their values as QVariant, which has to know the type for addColumn and
// QFETCH.
Q_DECLARE_METATYPE(AccessRole)

namespace {

enum class Prop { Visible, Enabled, ReadOnly };

// Expected state per column: levels 0, 1, 2, 3 and the diagnostics code.
struct Expect {
    const char *form;
    const char *control;
    Prop prop;
    // Indexed by the column from roles_data(), so it needs five characters. "00111" for Bus1 means
    // hidden in columns 0 and 1 and visible from 2 on. Level 3 has two columns because the
    // diagnostics role shows controls, such as lblAuslastung, that the factory roles do not.
    const char *states; // '1' true, '0' false
};

// Controls hidden by the forms themselves start hidden: "-" must leave them so.
const Expect kExpected[] = {
    {"Haupt", "Tab_Update", Prop::Visible, "01111"},
    {"Haupt", "Tab_Frost", Prop::Visible, "00011"},
    {"Haupt", "Tab_Solar", Prop::Visible, "11111"},
    {"Haupt", "Bus1", Prop::Visible, "00111"},
    {"Haupt", "GB_Kal", Prop::Visible, "01111"},
    {"Haupt", "Btn_KalSolarN0", Prop::Visible, "10011"},
    {"Haupt", "Btn_Err_Clear", Prop::Visible, "00111"},
    {"Haupt", "Ed_TagesEnerg", Prop::Enabled, "01111"},
    {"Haupt", "Ed_CF_NWart", Prop::ReadOnly, "10000"},
    {"Haupt", "Ed_CP_Tel", Prop::ReadOnly, "10000"},
    {"Haupt", "Edt_S2_Gesamt", Prop::ReadOnly, "10000"},
    {"Haupt", "Btn_FWR_ClearErr", Prop::Visible, "10111"},
    {"Haupt", "Btn_FWR_Para", Prop::Visible, "00011"},
    {"Haupt", "GB_Seriennummer", Prop::Visible, "00011"},
    {"Haupt", "Label8", Prop::Visible, "00011"},
    {"Haupt", "Button32", Prop::Visible, "00011"},
    {"Haupt", "Btn_DefFWR", Prop::Visible, "11111"},
    {"SolarForm", "RB_Wasser", Prop::Enabled, "01111"},
    {"SolarForm", "Ed_Schwer", Prop::Enabled, "00111"},
    {"frmMonitor", "lblAuslastung", Prop::Visible, "00001"},
    {"EthernetForm", "cbTP_BC", Prop::Visible, "00001"},
};

// Builds and registers the four forms on construction and unregisters them on destruction, so a
// test controls their presence through the object's lifetime.
struct FakeForms {
    QMainWindow haupt;
    QDialog solar;
    QWidget monitor;
    QDialog ethernet;

    template <class W>
    W *add(QWidget *parent, const char *name) {
        auto *w = new W(parent);
        w->setObjectName(QString::fromLatin1(name));
        // A parent's layout must exist before controls are added to it; without one the control is
        // merely a child, which is still enough for lookup by name.
        if (parent->layout())
            parent->layout()->addWidget(w);
        return w;
    }

    FakeForms() {
        auto *pages = new QTabWidget(&haupt);
        pages->setObjectName(QStringLiteral("PageControl"));
        haupt.setCentralWidget(pages);
        QWidget *update = nullptr;
        QWidget *solarPage = nullptr;
        // The order of the names matters: the first page becomes update, the second solarPage, and
        // Tab_Frost stays empty because only its tab is checked.
        for (const char *name : {"Tab_Update", "Tab_Solar", "Tab_Frost"}) {
            auto *page = new QWidget;
            page->setObjectName(QString::fromLatin1(name));
            new QVBoxLayout(page);
            pages->addTab(page, QString::fromLatin1(name));
            if (!update)
                update = page;
            else if (!solarPage)
                solarPage = page;
        }
        QMenu *options = haupt.menuBar()->addMenu(QStringLiteral("&Optionen"));
        // Bus1 is a QAction and not a widget, which is why state() and dashKeepsState() search for
        // actions separately.
        options->addAction(QStringLiteral("&Busmonitor"))->setObjectName(QStringLiteral("Bus1"));

        // The explicit hide() is what counts: a child of a form that was never shown is not
        // visible, yet isHidden() is false until someone hides it.
        add<QLabel>(update, "Label8")->hide();
        add<QPushButton>(update, "Button32")->hide();
        // Starts hidden although kExpected wants it visible in every column, so each role has to
        // show it actively.
        add<QPushButton>(update, "Btn_DefFWR")->hide();
        auto *kal = add<QGroupBox>(solarPage, "GB_Kal");
        new QVBoxLayout(kal);
        // Nested in GB_Kal to keep the two flags apart: in column 0 the box is hidden while the
        // button's own flag stays visible.
        add<QPushButton>(kal, "Btn_KalSolarN0");
        auto *err = add<QGroupBox>(solarPage, "GB_Err");
        new QVBoxLayout(err);
        add<QPushButton>(err, "Btn_Err_Clear");
        add<QLineEdit>(solarPage, "Ed_TagesEnerg");
        add<QLineEdit>(solarPage, "Ed_CF_NWart");
        add<QLineEdit>(solarPage, "Ed_CP_Tel");
        add<QSpinBox>(solarPage, "Edt_S2_Gesamt");
        add<QPushButton>(solarPage, "Btn_FWR_ClearErr");
        add<QPushButton>(solarPage, "Btn_FWR_Para");
        add<QGroupBox>(solarPage, "GB_Seriennummer")->hide();

        new QVBoxLayout(&solar);
        add<QRadioButton>(&solar, "RB_Wasser");
        add<QLineEdit>(&solar, "Ed_Schwer");
        new QVBoxLayout(&monitor);
        add<QLabel>(&monitor, "lblAuslastung")->hide();
        new QVBoxLayout(&ethernet);
        add<QCheckBox>(&ethernet, "cbTP_BC")->hide();

        // The names must match the form column of kExpected, since state() looks the forms up by
        // them and uses the result unchecked.
        RegisterForm(QStringLiteral("Haupt"), &haupt);
        RegisterForm(QStringLiteral("SolarForm"), &solar);
        RegisterForm(QStringLiteral("frmMonitor"), &monitor);
        RegisterForm(QStringLiteral("EthernetForm"), &ethernet);
    }

    // The body runs before the members are destroyed, so the registry lets go of the forms while
    // they still exist.
    ~FakeForms() { UnregisterForms(); }

    // The control's own state (the forms are never shown, so a control's
    // visibility is its own flag, not its parents').
    bool state(const QString &formName, const QString &control, Prop prop) const {
        QWidget *form = FindForm(formName);
        if (prop == Prop::Visible) {
            // A page's own hidden flag depends on which tab is current, so for pages the tab's
            // visibility is asked instead.
            for (QTabWidget *tabs : form->findChildren<QTabWidget *>())
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->objectName() == control)
                        return tabs->isTabVisible(i);
            if (auto *action = form->findChild<QAction *>(control))
                return action->isVisible();
        }
        QWidget *w = form->findChild<QWidget *>(control);
        // A missing control reads as false, the same as a '0', so every name in kExpected must be
        // created in the constructor.
        if (!w)
            return false;
        switch (prop) {
        case Prop::Visible:
            return !w->isHidden();
        case Prop::Enabled:
            return w->isEnabled();
        case Prop::ReadOnly:
            // Read by property name, which serves QLineEdit and QSpinBox alike; a widget without
            // such a property gives false.
            return w->property("readOnly").toBool();
        }
        return false;
    }
};

// Global because recordOffer() is a free function with no object to store into; init() empties it.
QList<int> g_offered;
void recordOffer(int channel) { g_offered.append(channel); }

} // namespace

class TestUserLevels : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeForms> forms;

private slots:
    // Runs before every data row. Applying a role changes the controls, and "-" keeps what it
    // finds, so each row needs newly built forms.
    void init() {
        forms = std::make_unique<FakeForms>();
        g_offered.clear();
        SetLoggerChannelOffer(recordOffer);
    }
    void cleanup() {
        forms.reset();
        SetLoggerChannelOffer(nullptr);
    }

    void roles_data() {
        QTest::addColumn<AccessRole>("role");
        QTest::addColumn<int>("column");
        QTest::newRow("no code") << AccessRole::None << 0;
        QTest::newRow("installer") << AccessRole::Installer << 1;
        QTest::newRow("level 2") << AccessRole::Level2 << 2;
        QTest::newRow("first factory") << AccessRole::Factory1 << 3;
        // Shares column 3 with the first factory role: both must give the same result for every
        // listed control.
        QTest::newRow("second factory") << AccessRole::Factory2 << 3;
        QTest::newRow("diagnostics") << AccessRole::Diagnostics << 4;
    }

    void roles() {
        QFETCH(AccessRole, role);
        QFETCH(int, column);
        // The role is passed besides the level because the level alone cannot tell diagnostics
        // from the factory roles.
        ApplyUserLevel(LevelForRole(role), role);
        for (const Expect &e : kExpected) {
            const bool want = e.states[column] == '1';
            const bool got = forms->state(QString::fromLatin1(e.form), QString::fromLatin1(e.control), e.prop);
            QVERIFY2(got == want, qPrintable(QStringLiteral("%1.%2").arg(e.form, e.control)));
        }
        // The order is compared too. Columns 0 and 1 must offer nothing; from column 2 on it is
        // exactly these seven, with 53 and 55 left out.
        const QList<int> offered = column >= 2 ? QList<int>{51, 52, 54, 56, 57, 58, 59} : QList<int>{};
        QCOMPARE(g_offered, offered);
    }

    // "-" leaves what the form or an earlier step made, in either direction.
    void dashKeepsState_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("visibleBefore");
        // In kExpected Bus1 is visible at level 2 only because it starts that way; hidden
        // beforehand, it must stay hidden.
        QTest::newRow("bus monitor item hidden, level 2") << "Bus1" << 2 << false;
        QTest::newRow("bus monitor item hidden, level 3") << "Bus1" << 3 << false;
        QTest::newRow("fresh-water clear shown, level 0") << "Btn_FWR_ClearErr" << 0 << true;
        QTest::newRow("fresh-water clear hidden, level 0") << "Btn_FWR_ClearErr" << 0 << false;
        // The reverse case: the box normally starts hidden, and once shown, level 2 must not hide
        // it again.
        QTest::newRow("serial number shown, level 2") << "GB_Seriennummer" << 2 << true;
        QTest::newRow("update-page row shown, level 1") << "Label8" << 1 << true;
    }

    void dashKeepsState() {
        QFETCH(QString, control);
        QFETCH(int, level);
        QFETCH(bool, visibleBefore);
        if (auto *action = forms->haupt.findChild<QAction *>(control))
            action->setVisible(visibleBefore);
        else
            forms->haupt.findChild<QWidget *>(control)->setVisible(visibleBefore);
        // Levels below 3 are paired with AccessRole::None, so these rows turn on the level and not
        // on a matching role.
        ApplyUserLevel(level, level == 3 ? AccessRole::Factory1 : AccessRole::None);
        QCOMPARE(forms->state(QStringLiteral("Haupt"), control, Prop::Visible), visibleBefore);
    }

    // Forms and controls that do not exist (yet) are passed over; the rest
    // of the table still applies.
    void missingFormsAndControls() {
        forms.reset();
        ApplyUserLevel(3, AccessRole::Diagnostics);
        // The channel offer does not depend on the forms: all seven channels arrive with none
        // registered.
        QCOMPARE(g_offered.size(), 7);

        QMainWindow bare;
        RegisterForm(QStringLiteral("Haupt"), &bare);
        auto *label = new QLabel(&bare);
        label->setObjectName(QStringLiteral("Label8"));
        label->hide();
        ApplyUserLevel(3, AccessRole::Diagnostics);
        // Label8 is the only listed control on this window, so it shows that the lookups that
        // found nothing did not stop the rest.
        QVERIFY(!label->isHidden());

        // Before the logger page registers its hook the channels are passed over too.
        SetLoggerChannelOffer(nullptr);
        // The two calls above left 14 entries, which would hide whether this one adds more.
        g_offered.clear();
        ApplyUserLevel(3, AccessRole::Factory1);
        QVERIFY(g_offered.isEmpty());
        // bare is a local, and forms was reset at the top, so its destructor will not clear the
        // registry here.
        UnregisterForms();
    }
};

QTEST_MAIN(TestUserLevels)
#include "test_userlevels.moc"
