// The whole program as an installer starts it: start dialog with an access
// code, main window with the link open to the simulated interface, closing
// twice quickly, and the end of the program. With MV_SCREENSHOT set, a
// picture of the main window is saved there (the README shows it).
#include "link/com.h"
#include "mainwindow/accesscodes.h"
#include "mainwindow/haupt.h"
#include "mainwindow/passform.h"
#include "mainwindow/program.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/settings.h"
#include "sim/ptydevice.h"
#include "support/testenv.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

class TestProgram : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    void startWorkClose() {
        sim::PtyDevice dev;
        SetAccessCodeIterations(1000);
        QVERIFY(SetAccessCode(AccessRole::Installer, QStringLiteral("4711")));
        {
            auto s = platform::OpenSettings();
            s->setValue(QStringLiteral("PortName"), dev.slavePath());
            s->setValue(QStringLiteral("Auto"), QStringLiteral("0"));
        }
        platform::SetDecimalSeparator(QLatin1Char('.'));

        bool sawMainWindow = false, linkOpen = false, updatePage = false, frostPage = true, separator = false;
        QString caption;
        // Typed into the start dialog once it is up.
        QTimer::singleShot(300, [&] {
            QVERIFY(PassForm && PassForm->isVisible());
            PassForm->Edt_Pass->setText(QStringLiteral("4711"));
            // Looks at the main window from inside its modal run, then closes it twice.
            QTimer::singleShot(1500, [&] {
                sawMainWindow = Haupt && Haupt->isVisible();
                linkOpen = Com && Com->serialOpen();
                updatePage = Haupt->PageControl->isTabVisible(Haupt->PageControl->indexOf(Haupt->Tab_Update));
                frostPage = Haupt->PageControl->isTabVisible(Haupt->PageControl->indexOf(Haupt->Tab_Frost));
                separator = platform::DecimalSeparator() == QLatin1Char(',');
                caption = Haupt->windowTitle();
                const QString shot = qEnvironmentVariable("MV_SCREENSHOT");
                if (!shot.isEmpty())
                    Haupt->grab().save(shot);
                Haupt->close();
                Haupt->close();
            });
            QTest::mouseClick(PassForm->Button1, Qt::LeftButton);
        });

        const int rc = RunProgram(*qApp);
        QCOMPARE(rc, 0);
        QVERIFY(sawMainWindow);
        QVERIFY(linkOpen);
        QVERIFY(updatePage);
        QVERIFY(!frostPage);
        QVERIFY(separator);
        QCOMPARE(caption, QStringLiteral("Serviceprogramm Morvantek V1.60"));
        QVERIFY(PassForm == nullptr || !PassForm->isVisible());
    }
};

QTEST_MAIN(TestProgram)
#include "test_program.moc"
