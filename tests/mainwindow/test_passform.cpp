// The start dialog: its look, the code from the command line, and what Start
// hands to the main window in which order.
#include "mainwindow/accesscodes.h"
#include "mainwindow/passform.h"
#include "platform/numbers.h"
#include "platform/settings.h"
#include "support/testenv.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <memory>

namespace {

// The main window as the start dialog sees it; it resolves the code the way
// the main window does, so that the level reached shows too.
class FakeTarget : public StartTarget {
public:
    // Not owned. makeForm() sets it for each new dialog, and it must be set before Start is
    // pressed, because RunModal() dereferences it unchecked.
    TPassForm *form = nullptr;
    // One log for both overrides and the dialog's finished signal, so a single comparison checks
    // order as well as content.
    QStringList calls;

    void SetUserLevel(int code) override {
        calls << QStringLiteral("SetUserLevel %1 level %2 separator %3")
                     .arg(code)
                     .arg(LevelForRole(ResolveAccessCode(code)))
                     .arg(platform::DecimalSeparator());
    }
    // Returns at once instead of running an event loop, so the dialog carries on straight away and
    // a test can check the whole sequence after one click.
    void RunModal() override {
        calls << QStringLiteral("RunModal visible %1 separator %2")
                     .arg(int(form->isVisible()))
                     .arg(platform::DecimalSeparator());
    }
};

// Every widget of `form` gets its own font with `family` (empty: kept) at
// `scale` times its size, as a machine with other fonts would show it.
void changeFonts(QWidget *form, const QString &family, qreal scale) {
    QList<QWidget *> widgets = form->findChildren<QWidget *>();
    widgets.prepend(form);
    // All fonts are read before one is set. A child without a font of its own inherits its
    // parent's, so reading it after the parent was scaled could scale it twice: 10 pt at 1.5 would
    // become 22.5 instead of 15.
    QList<QFont> fonts;
    for (QWidget *w : widgets) {
        QFont f = w->font();
        if (!family.isEmpty())
            f.setFamily(family);
        f.setPointSizeF(f.pointSizeF() * scale);
        fonts << f;
    }
    for (qsizetype i = 0; i < widgets.size(); ++i)
        widgets[i]->setFont(fonts[i]);
}

} // namespace

// Each test builds its dialog through makeForm(), which ties it to the shared target; start() then
// compares the target's log with the expected sequence.
class TestPassForm : public QObject {
    Q_OBJECT

    TestEnv env;
    std::unique_ptr<TPassForm> form;
    FakeTarget target;

    // cleanup() has emptied form by now. Otherwise the new dialog would be constructed before the
    // assignment destroyed the old one.
    void makeForm(const QStringList &arguments) {
        form = std::make_unique<TPassForm>(arguments);
        target.form = form.get();
        // The target outlives the dialogs, so entries of the previous row must go.
        target.calls.clear();
        form->SetTarget(&target);
        connect(form.get(), &QDialog::finished, this, [this] { target.calls << QStringLiteral("finished"); });
    }

private slots:
    void initTestCase() {
        platform::OpenSettings()->clear();
        SetAccessCodeIterations(1000);
        // start_data() relies on these two codes: 1357 gives level 1 and 0864 level 3, while 4242
        // is not set here and is expected to give level 0.
        QVERIFY(SetAccessCode(AccessRole::Installer, QStringLiteral("1357")));
        QVERIFY(SetAccessCode(AccessRole::Diagnostics, QStringLiteral("0864")));
    }
    // Qt Test calls this after every test function and data row, even when a check returned early,
    // so no dialog reaches the next row.
    void cleanup() { form.reset(); }

    void look() {
        makeForm({});
        // Constructing the dialog must also set the global PassForm.
        QCOMPARE(PassForm, form.get());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->Label1->text(), QStringLiteral("Serviceprogramm V1.60"));
        QCOMPARE(form->Label2->text(), QStringLiteral("Benutzerlevel :"));
        QCOMPARE(form->Button1->text(), QStringLiteral("&Start"));
        QVERIFY(form->Label1->font().bold());
        QCOMPARE(form->size(), QSize(320, 288));
        QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(form->Edt_Pass->echoMode(), QLineEdit::Password);
        // The echo mode only hides the text; which character is drawn comes from the style, asked
        // here for this very field. The hint is a character code, hence the int.
        QCOMPARE(form->Edt_Pass->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, form->Edt_Pass),
                 int('*'));
        QCOMPARE(QApplication::focusWidget(), form->Edt_Pass);

        // Escape does not end the program from the start dialog.
        QSignalSpy finished(form.get(), &QDialog::finished);
        // QDialog by default answers Escape with reject(), which would hide the dialog and emit
        // finished; both are ruled out below.
        QTest::keyClick(form->Edt_Pass, Qt::Key_Escape);
        QVERIFY(form->isVisible());
        QCOMPARE(finished.count(), 0);
    }

    // Whatever the font, every text of the dialog is shown whole: the
    // dialog grows rather than cutting it, and the logo is a picture.
    void textsFitWhateverTheFont_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("as designed") << "" << 1.0;
        QTest::newRow("DejaVu Sans, where Arial is missing") << "DejaVu Sans" << 1.0;
        QTest::newRow("unknown family") << "Mv No Such Font" << 1.0;
        QTest::newRow("larger system font") << "" << 1.5;
        QTest::newRow("DejaVu Sans, larger") << "DejaVu Sans" << 1.3;
    }
    void textsFitWhateverTheFont() {
        QFETCH(QString, family);
        QFETCH(qreal, scale);
        makeForm({});
        // The fonts change before show(), so the first layout the user would see already has to
        // cope with them.
        changeFonts(form.get(), family, scale);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->Label1->text(), QStringLiteral("Serviceprogramm V1.60"));
        for (QLabel *label : form->findChildren<QLabel *>()) {
            const QRect room = label->contentsRect();
            if (label == form->Image1) {
                // The pixmap size is divided by its pixel ratio to match widget coordinates: 200
                // pixels at ratio 2 take up 100.
                const QSizeF logo = label->pixmap().deviceIndependentSize();
                // An empty pixmap would fit any label, so the size check alone would not notice a
                // logo that failed to load.
                QVERIFY(!logo.isEmpty());
                QVERIFY2(logo.width() <= room.width() && logo.height() <= room.height(),
                         qPrintable(QStringLiteral("logo %1 x %2 in %3 x %4")
                                        .arg(logo.width()).arg(logo.height()).arg(room.width()).arg(room.height())));
                continue;
            }
            const QFontMetrics fm = label->fontMetrics();
            const int width = fm.horizontalAdvance(label->text());
            QVERIFY2(width <= room.width() && fm.height() <= room.height(),
                     qPrintable(QStringLiteral("%1: %2 in %3").arg(label->text()).arg(width).arg(room.width())));
        }
        QStyleOptionButton option;
        option.initFrom(form->Button1);
        const QRect room = form->style()->subElementRect(QStyle::SE_PushButtonContents, &option, form->Button1);
        const QFontMetrics fm = form->Button1->fontMetrics();
        // Measured without the ampersand of "&Start", which marks the shortcut key and is not
        // drawn as text.
        QVERIFY(fm.horizontalAdvance(QStringLiteral("Start")) <= room.width());
        QVERIFY(fm.height() <= form->Edt_Pass->contentsRect().height());
        // Never smaller than designed.
        QVERIFY(form->width() >= TPassForm::kBaseSize.width());
        QVERIFY(form->height() >= TPassForm::kBaseSize.height());
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("field");
        QTest::newRow("none") << QStringList{} << "";
        QTest::newRow("one") << QStringList{"1357"} << "1357";
        // With two arguments neither is taken as the code; the field stays empty.
        QTest::newRow("two") << QStringList{"1357", "2468"} << "";
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, field);
        makeForm(arguments);
        form->show();
        QCOMPARE(form->Edt_Pass->text(), field);
    }

    void start_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter"); // Enter in the field rather than the button
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("level");
        QTest::newRow("empty") << "" << false << 0 << 0;
        // Text that is not wholly a number counts as 0, like an empty field; "12ab" must not be
        // read as 12.
        QTest::newRow("not a number") << "12ab" << false << 0 << 0;
        QTest::newRow("unknown number") << "4242" << false << 4242 << 0;
        QTest::newRow("installer code") << "1357" << false << 1357 << 1;
        QTest::newRow("installer code, Enter") << "1357" << true << 1357 << 1;
        // The code travels as an int, so "0864" arrives as 864 and must still resolve to the
        // diagnostics role.
        QTest::newRow("diagnostics code as typed") << "0864" << false << 864 << 3;
        QTest::newRow("empty, Enter") << "" << true << 0 << 0;
    }

    void start() {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(int, code);
        QFETCH(int, level);
        makeForm({});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Set to a point first, so that the change to a comma shows in the log: SetUserLevel must
        // still see the point, RunModal already the comma.
        platform::SetDecimalSeparator(QLatin1Char('.'));
        QSignalSpy returnPressed(form->Edt_Pass, &QLineEdit::returnPressed);
        QTest::keyClicks(form->Edt_Pass, typed);
        QCOMPARE(form->Edt_Pass->text(), typed);
        if (enter)
            QTest::keyClick(form->Edt_Pass, Qt::Key_Return);
        else
            QTest::mouseClick(form->Button1, Qt::LeftButton);

        // For "0864" the log reads "SetUserLevel 864 level 3 separator .", then "RunModal visible
        // 0 separator ,", then "finished": the dialog is hidden before the main window runs and
        // finishes only after it returns.
        const QStringList expected{QStringLiteral("SetUserLevel %1 level %2 separator .").arg(code).arg(level),
                                   QStringLiteral("RunModal visible 0 separator ,"), QStringLiteral("finished")};
        QCOMPARE(target.calls, expected);
        QVERIFY(!form->isVisible());
        // Holds for the Enter rows too: the key starts the program without the field emitting its
        // own signal.
        QCOMPARE(returnPressed.count(), 0);
        QCOMPARE(platform::DecimalSeparator(), QLatin1Char(','));
    }
};

QTEST_MAIN(TestPassForm)
#include "test_passform.moc"
