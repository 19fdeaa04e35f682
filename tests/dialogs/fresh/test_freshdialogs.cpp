// The fresh-water dialogs on a 308-byte image: a typed text per row into its
// bytes (bounds, ties of the hundredths, t min raised to even), the first bad
// edit ending the store, an untouched OK, the circulation box that always
// shows its byte, the heat quantities, the panel by role, the file lines as
// bytes, and the history window with its read.
#include "dialogs/fresh/formhistorie.h"
#include "dialogs/fresh/fwranlform.h"
#include "dialogs/fresh/parafwrform.h"
#include "mainwindow/config/configfile.h"
#include "mainwindow/sharedstate.h"
#include "support/testenv.h"
#include "support/whenshown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

using Image = SettingsImage<308, ByteOrder::Big>;

// A plausible station: every value shown passes its own check. Odd t min
// (0,05 s) and tenths the whole-unit edits cut (2,5 K, 25,5 l/min).
void Plausible(Image &image) {
    // The offsets are byte positions in the image. A 16-bit value takes two bytes, the high one
    // first: A = 250 leaves 0 in byte 2 and puts 250 in byte 3. That is why the expected changes
    // below often name only the second byte of a pair. Changing a value here changes the "before"
    // part of the expectations in nearly every test.
    SettingsView v = image.view();
    v.putU8(1, 40);     // N
    v.putU16(2, 250);   // A 2,50
    v.putU8(4, 50);     // B 0,50
    v.putU8(5, 30);     // C 0,30
    v.putU8(6, 15);     // E 1,5
    v.putU8(7, 3);      // F
    // Odd on purpose: a parameter store raises 5 to 6, so the tests can tell whether the store got
    // as far as this row.
    v.putU8(8, 5);      // t min 0,05
    v.putU8(9, 80);     // Tau1
    v.putU8(10, 120);   // Tau2
    v.putU8(11, 5);     // T tot
    v.putU8(12, 40);    // wTau1
    v.putU8(22, 25);    // Vkw min 2,5
    v.putU8(24, 1);     // circulation
    v.putU8(27, 12);    // T kühl
    v.putU16(28, 25);   // 2,5 K
    v.putU8(33, 5);     // run-on
    v.putU8(34, 10);    // lock
    // 255 tenths are shown as the whole number 25. An OK without typing must still leave 255 and
    // not write back 250.
    v.putU16(35, 255);  // Vz max start 25,5
    v.putU8(37, 5);     // Vz max inc 0,5
    v.putU16(45, 120);  // Tref
    v.putU8(47, 20);    // Vsp%
    v.putU8(48, 50);    // dVsp max
    v.putU8(63, 2);     // Vkw range 100
    v.putU8(64, 1);     // Vsp range 40
    v.putU8(65, 10);    // Epsilon 0,10
    v.putU8(66, 20);    // F1 2,0
    v.putU8(67, 30);    // F2
    v.putU8(69, 0);     // no alarm
    v.putU8(70, 1);     // KorrStufe
    v.putU8(71, 1);     // ZirkErw
}

// Makes a deep copy, so a snapshot taken before a store does not follow the image. The length is
// given explicitly because the image contains zero bytes, which would otherwise end the string.
QByteArray Bytes(const Image &image) { return QByteArray(reinterpret_cast<const char *>(image.data()), 308); }

// Where two images differ: "offset:before>after".
QStringList Changes(const QByteArray &before, const QByteArray &after) {
    // Entries come out in ascending offset, so expected lists must be written in that order,
    // whatever order the dialog stores its rows in. A 16-bit value gives up to two entries: 25 to
    // 300 is "28:0>1" and "29:25>44", as 300 = 256 + 44. The casts to uint8_t keep bytes above 127
    // from printing as negative numbers where char is signed.
    QStringList out;
    for (int i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            out << QStringLiteral("%1:%2>%3").arg(i).arg(uint8_t(before[i])).arg(uint8_t(after[i]));
    return out;
}

// Finds the control by its object name and tries the types in turn. For a checkbox only "1" means
// checked; for a combo box the text is the index of the item, not its caption. Everything else
// must be a line edit that exists, since the last branch uses the pointer unchecked. setText cuts
// the text at the edit's maximum length but does not ask a validator, so wrong texts do reach the
// store.
void SetControl(QWidget *form, const QString &name, const QString &text) {
    if (auto *box = form->findChild<QCheckBox *>(name))
        box->setChecked(text == QLatin1String("1"));
    else if (auto *combo = form->findChild<QComboBox *>(name))
        combo->setCurrentIndex(text.toInt());
    else
        form->findChild<QLineEdit *>(name)->setText(text);
}

// The part before the row's label in each refusal message; the tests append the label, for example
// "Vkw min", and compare the whole text.
const QString kBad = QString::fromUtf8("Ungültiger Wert für ");

// Both dialogs work on one image and one shared state. The dialogs write through the view they are
// given, so the image and the state have to outlive them: they are declared first and therefore
// destroyed last. A test may still change the image or the role after construction, as long as it
// does so before the dialog shows its values.
struct Forms {
    Image image;
    SharedState state;
    std::unique_ptr<TFWR_Anl_Form> plant = std::make_unique<TFWR_Anl_Form>();
    std::unique_ptr<TParaFWRForm> parameters = std::make_unique<TParaFWRForm>();
    Forms() {
        Plausible(image);
        // The casts give both pointers one common type, without which the braced list has no type
        // to deduce.
        for (FreshDialog *d : {static_cast<FreshDialog *>(plant.get()), static_cast<FreshDialog *>(parameters.get())}) {
            d->SetShared(state);
            d->SetImage(image.view());
        }
    }
    // Picks the dialog for the "parameterDialog" column, so one test body can serve both through
    // the base class.
    FreshDialog *form(bool parameterDialog) const {
        return parameterDialog ? static_cast<FreshDialog *>(parameters.get()) : plant.get();
    }
};

} // namespace

// Qt Test pairs a slot with the "_data" slot of the same name and runs it once for every row. The
// environment lives as long as the test object, so the messages it collects carry over between
// rows unless they are cleared.
class TestFreshDialogs : public QObject {
    Q_OBJECT
    TestEnv env;

private slots:
    // Runs before every data row, not just once per slot. Without it a refusal from one row would
    // be counted in the next.
    void init() { env.messages.clear(); }

    // One control typed, the others as shown: the bytes that change (t min,
    // odd in the fixture, becomes even with every parameter store), or the
    // message and nothing of that row.
    void typedText_data() {
        // The values streamed in by the row helper must follow this column order and these types;
        // QFETCH later looks them up by name.
        QTest::addColumn<bool>("parameterDialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("message");
        // No label means that the row is accepted: the message stays empty and the test then
        // expects no message. Texts and labels go through fromUtf8 because some of them hold
        // umlauts, as in "T kühl".
        const auto row = [](bool parameterDialog, const char *name, const char *control, const char *text,
                            QStringList changes, const char *label) {
            QTest::newRow(name) << parameterDialog << control << QString::fromUtf8(text) << changes
                                << (label ? kBad + QString::fromUtf8(label) : QString());
        };
        const auto plant = [&](const char *name, const char *control, const char *text, QStringList changes,
                               const char *label = nullptr) { row(false, name, control, text, changes, label); };
        // A refused row ends the store: t min was stored (and raised) when
        // it stands before the refused row.
        const auto para = [&](const char *name, const char *control, const char *text, QStringList changes,
                              const char *label = nullptr) { row(true, name, control, text, changes, label); };
        // Expected whenever the store gets past t min without that row being typed. It stands
        // before or after the typed row's entry according to the offset: after byte 1 for N,
        // before byte 47 for Vsp%.
        const QString even = QStringLiteral("8:5>6");
        // Whole kelvins typed, tenths stored: 12 becomes 120, and the high byte in 28 stays 0.
        plant("Diff 12 K", "Ed_Diff", "12", {"29:25>120"});
        plant("Diff 0", "Ed_Diff", "0", {"29:25>0"});
        // The upper bound also crosses the byte limit: 30 K is 300 tenths, that is 1 in byte 28
        // and 44 in byte 29.
        plant("Diff 30", "Ed_Diff", "30", {"28:0>1", "29:25>44"});
        plant("Diff 31", "Ed_Diff", "31", {}, "Schaltdifferenz PZI");
        plant("Diff 2, no integer", "Ed_Diff", "2,", {}, "Schaltdifferenz PZI");
        // The edit keeps two characters, so the store sees 12 and accepts it; 123 itself would be
        // above the limit of 30.
        plant("Diff 123 cut to 12", "Ed_Diff", "123", {"29:25>120"});
        plant("run-on 1", "Ed_Nach", "1", {"33:5>1"});
        plant("run-on 30", "Ed_Nach", "30", {"33:5>30"});
        plant("run-on 0", "Ed_Nach", "0", {}, "Nachlaufzeit PZI");
        plant("lock 15", "Ed_Sperr", "15", {"34:10>15"});
        plant("lock 16", "Ed_Sperr", "16", {}, "Sperrlaufzeit PZI");
        // An empty text is refused, not taken as 0.
        plant("lock empty", "Ed_Sperr", "", {}, "Sperrlaufzeit PZI");
        plant("alarm on", "CB_Alarm_JN", "1", {"69:0>1"});
        plant("Vkw min 2,3", "Ed_min", "2,3", {"22:25>23"});
        plant("Vkw min 1,0", "Ed_min", "1,0", {"22:25>10"});
        plant("Vkw min 4", "Ed_min", "4", {"22:25>40"});
        // Three characters at most: the edit keeps "4,0" of "4,01".
        plant("Vkw min 4,01 cut", "Ed_min", "4,01", {"22:25>40"});
        plant("Vkw min 0,9", "Ed_min", "0,9", {}, "Vkw min");
        plant("Vkw min 4,1", "Ed_min", "4,1", {}, "Vkw min");
        // Only the comma is a decimal separator here; "2.3" is refused though 2,3 lies within the
        // bounds.
        plant("Vkw min with a point", "Ed_min", "2.3", {}, "Vkw min");
        para("N 10", "Ed_N", "10", {"1:40>10", even});
        para("N 100", "Ed_N", "100", {"1:40>100", even});
        para("N 9", "Ed_N", "9", {}, "N");
        // Rounded, not cut: 4,256 × 100 is about 425,6 and becomes 426, stored as 1 and 170 (256 +
        // 170).
        para("A 4,256", "Ed_A", "4,256", {"2:0>1", "3:250>170", even});
        para("A 1", "Ed_A", "1", {"3:250>100", even});
        para("A 5", "Ed_A", "5", {"2:0>1", "3:250>244", even});
        para("A 5,01", "Ed_A", "5,01", {}, "A");
        para("A 0,99", "Ed_A", "0,99", {}, "A");
        // Ties in single precision: 1,045 × 100 is 104,49997; 0,265 × 100 is 26,499998.
        para("A tie 1,045", "Ed_A", "1,045", {"3:250>104", even});
        // 1,125 has an exact binary form, so × 100 gives exactly 112,5. The half goes up to 113;
        // rounding halves to even would give 112.
        para("A tie 1,125 exact", "Ed_A", "1,125", {"3:250>113", even});
        para("B tie 0,265", "Ed_B", "0,265", {"4:50>26", even});
        para("B 0,99", "Ed_B", "0,99", {"4:50>99", even});
        para("B 0,1", "Ed_B", "0,1", {"4:50>10", even});
        para("B 0,09", "Ed_B", "0,09", {}, "B");
        // B and C must stay below 1 (0,99 still passes for B), unlike Epsilon further down, which
        // accepts 1 and stores 100.
        para("C 1", "Ed_C", "1", {}, "C");
        para("E 0,5", "Ed_E", "0,5", {"6:15>5", even});
        // One decimal is stored: 2,45 × 10 comes to the half in single precision and rounds up to
        // 25.
        para("E 2,45", "Ed_E", "2,45", {"6:15>25", even});
        para("E 5,1", "Ed_E", "5,1", {}, "E");
        para("F 10", "Ed_F", "10", {"7:3>10", even});
        para("F 0", "Ed_F", "0", {}, "F");
        // Typing the value already shown still changes the byte, since 5 hundredths are raised to
        // 6.
        para("t min 0,05 to 6", "Ed_Tmin", "0,05", {even});
        para("t min 0,04", "Ed_Tmin", "0,04", {"8:5>4"});
        para("t min 0,2", "Ed_Tmin", "0,2", {"8:5>20"});
        // 19 becomes 20, which is still the upper bound.
        para("t min 0,19 to 20", "Ed_Tmin", "0,19", {"8:5>20"});
        // The bounds are checked before the value is made even: raised first, 3 would become 4 and
        // pass.
        para("t min 0,03", "Ed_Tmin", "0,03", {}, "Tmin");
        para("t min 0,21", "Ed_Tmin", "0,21", {}, "Tmin");
        para("Vsp% 5", "Ed_Vsp", "5", {even, "47:20>5"});
        // Vsp% is stored after t min, so the refusal leaves the raised t min behind as the only
        // change.
        para("Vsp% 51", "Ed_Vsp", "51", {even}, "Vsp%");
        para("dVsp max 0", "Ed_dVsp", "0", {even, "48:50>0"});
        para("dVsp max 101", "Ed_dVsp", "101", {even}, "dVsp max");
        para("Epsilon 1", "Ed_Epsi", "1", {even, "65:10>100"});
        para("Epsilon 0", "Ed_Epsi", "0", {even}, "Epsilon");
        para("Tau1 2", "Ed_Tau1", "2", {even, "9:80>200"});
        para("Tau2 2,01", "Ed_Tau2", "2,01", {even}, "Tau2");
        para("T tot 0,1", "Ed_Ttot", "0,1", {even, "11:5>10"});
        para("T tot 0,11", "Ed_Ttot", "0,11", {even}, "T tot");
        para("wTau1 0", "Ed_wTau", "0", {even, "12:40>0"});
        para("wTau1 1,01", "Ed_wTau", "1,01", {even}, "wTau1");
        // The edit takes whole l/min and the image holds tenths: 50 becomes 500, which is 1 and
        // 244. Typing anything therefore loses the fixture's half litre.
        para("Vz max start 50", "Ed_VzStart", "50", {even, "35:0>1", "36:255>244"});
        para("Vz max start 10", "Ed_VzStart", "10", {even, "36:255>100"});
        para("Vz max start 9", "Ed_VzStart", "9", {even}, "Vz max start");
        // 0,05 × 10 is a half and rounds up to 1, so the smallest accepted text does not end as 0.
        para("Vz max inc 0,05", "Ed_VzInc", "0,05", {even, "37:5>1"});
        para("Vz max inc 1,1", "Ed_VzInc", "1,1", {even}, "Vz max inc");
        // Stored without scaling, but still in two bytes: 300 = 256 + 44.
        para("Tref 300", "Ed_Tref", "300", {even, "45:0>1", "46:120>44"});
        para("Tref 30", "Ed_Tref", "30", {even, "46:120>30"});
        para("Tref 29", "Ed_Tref", "29", {even}, "Tref");
        para("F1 5", "Ed_F1", "5", {even, "66:20>50"});
        para("F1 5,1", "Ed_F1", "5,1", {even}, "F1");
        para("F2 100", "Ed_F2", "100", {even, "67:30>100"});
        para("F2 101", "Ed_F2", "101", {even}, "F2");
        para("KorrStufe 2", "Ed_korr", "2", {even, "70:1>2"});
        para("KorrStufe 3", "Ed_korr", "3", {even}, "KorrStufe");
        para("ZirkErw off", "CB_ZirkErw", "0", {even, "71:1>0"});
        para("T kühl 30", "Ed_kuehl", "30", {even, "27:12>30"});
        para("T kühl 31", "Ed_kuehl", "31", {even}, "T kühl");
        // The text is an item index: item 3 reads "300", and the index itself is what the byte
        // holds.
        para("Vkw range 300", "CB_Scale_KW", "3", {even, "63:2>3"});
        para("Vsp range 20", "CB_Scale_SP", "0", {even, "64:1>0"});
    }
    void typedText() {
        QFETCH(bool, parameterDialog);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QStringList, changes);
        QFETCH(QString, message);
        Forms f;
        FreshDialog *form = f.form(parameterDialog);
        // Taken before ShowValues, so a write made by merely showing the values would also turn up
        // as a change.
        const QByteArray before = Bytes(f.image);
        // Must precede the typing: it fills every control from the image, and StoreValues then
        // reads all of them, not only the typed one.
        form->ShowValues();
        SetControl(form, control, text);
        form->StoreValues();
        QCOMPARE(Changes(before, Bytes(f.image)), changes);
        // Compares the whole list, so a second message from a later row would fail the test too.
        QCOMPARE(env.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // Every row typed anew, one of them bad: the rows before it stored, it
    // and those behind it not.
    void firstBadEndsStore_data() {
        QTest::addColumn<bool>("parameterDialog");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QStringList>("changes");
        // The list ends at F1: F2 and the rows behind it, KorrStufe, ZirkErw, T kühl and the two
        // ranges, keep their bytes although new values were typed for them. Vz max start 20 is 200
        // tenths and fits the low byte, so byte 35 does not appear.
        QTest::newRow("F2 stores N..Tref and F1") << true << "Ed_F2"
            << QStringList{"1:40>50", "3:250>200", "4:50>60", "5:30>40", "6:15>20", "7:3>4", "8:5>10", "9:80>90",
                           "10:120>130", "11:5>6", "12:40>50", "36:255>200", "37:5>6", "46:120>130", "47:20>25",
                           "48:50>60", "65:10>20", "66:20>30"};
        // t min was typed as 0,1, but A is refused before its turn. Byte 8 keeps its odd 5, which
        // shows that the raising belongs to the t min row and is not done ahead of the store.
        QTest::newRow("A before t min: the odd t min stays") << true << "Ed_A" << QStringList{"1:40>50"};
        QTest::newRow("run-on stores the difference only") << false << "Ed_Nach" << QStringList{"29:25>40"};
        // Nothing stands behind Vkw min, so this row shows that a refusal does not take back what
        // was already stored.
        QTest::newRow("Vkw min last: all else stored") << false << "Ed_min"
            << QStringList{"29:25>40", "33:5>6", "34:10>11", "69:0>1"};
    }
    void firstBadEndsStore() {
        QFETCH(bool, parameterDialog);
        QFETCH(QString, bad);
        QFETCH(QStringList, changes);
        Forms f;
        FreshDialog *form = f.form(parameterDialog);
        const QByteArray before = Bytes(f.image);
        form->ShowValues();
        // Every value is valid and differs from the fixture, so each stored row leaves a visible
        // change. A value equal to the fixture's would hide whether its row was reached. The order
        // of this list is only the order of typing; the dialog decides the order of storing.
        const QList<std::pair<const char *, const char *>> typed =
            parameterDialog
                ? QList<std::pair<const char *, const char *>>{{"Ed_N", "50"},       {"Ed_A", "2"},      {"Ed_B", "0,6"},
                                                               {"Ed_C", "0,4"},      {"Ed_E", "2"},      {"Ed_F", "4"},
                                                               {"Ed_Tmin", "0,1"},   {"Ed_Vsp", "25"},   {"Ed_dVsp", "60"},
                                                               {"Ed_Epsi", "0,2"},   {"Ed_Tau1", "0,9"}, {"Ed_Tau2", "1,3"},
                                                               {"Ed_Ttot", "0,06"},  {"Ed_wTau", "0,5"}, {"Ed_VzStart", "20"},
                                                               {"Ed_VzInc", "0,6"},  {"Ed_Tref", "130"}, {"Ed_F1", "3"},
                                                               {"Ed_F2", "40"},      {"Ed_korr", "2"},   {"CB_ZirkErw", "0"},
                                                               {"Ed_kuehl", "20"},   {"CB_Scale_KW", "0"},
                                                               {"CB_Scale_SP", "3"}}
                : QList<std::pair<const char *, const char *>>{
                      {"Ed_Diff", "4"}, {"Ed_Nach", "6"}, {"Ed_Sperr", "11"}, {"CB_Alarm_JN", "1"}, {"Ed_min", "3"}};
        for (const auto &[control, text] : typed)
            SetControl(form, QString::fromLatin1(control), QString::fromLatin1(text));
        // After the loop, so that it replaces the valid text just typed into the same edit.
        SetControl(form, bad, QStringLiteral("x"));
        form->StoreValues();
        QCOMPARE(Changes(before, Bytes(f.image)), changes);
        // Only the count matters here; the wording of the messages is covered by typedText.
        QCOMPARE(env.messages.texts().size(), 1);
    }

    // OK on the dialog as shown: only an odd t min changes, the cut tenths
    // and every other byte stay; "Abbrechen" and the close box store nothing.
    void untouchedOk_data() {
        QTest::addColumn<bool>("parameterDialog");
        QTest::addColumn<int>("way"); // 0 OK, 1 Abbrechen, 2 close box
        // The value Edit returns: 1 for OK, 2 for "Abbrechen", 0 for the close box.
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("plant data OK") << false << 0 << 1 << QStringList();
        QTest::newRow("plant data Abbrechen") << false << 1 << 2 << QStringList();
        QTest::newRow("parameters OK") << true << 0 << 1 << QStringList{"8:5>6"};
        QTest::newRow("parameters Abbrechen") << true << 1 << 2 << QStringList();
        QTest::newRow("parameters close box") << true << 2 << 0 << QStringList();
    }
    void untouchedOk() {
        QFETCH(bool, parameterDialog);
        QFETCH(int, way);
        QFETCH(int, result);
        QFETCH(QStringList, changes);
        Forms f;
        FreshDialog *form = f.form(parameterDialog);
        const QByteArray before = Bytes(f.image);
        // Set up before Edit is called, because Edit returns only once the dialog has ended; the
        // click has to happen while it is open.
        whenShown(form, [&] {
            if (way == 2)
                form->close();
            else
                form->findChild<QPushButton *>(way == 0 ? "Btn_Ok" : "Btn_Cancel")->click();
        });
        // No ShowValues beforehand: Edit has to fill the controls itself. With empty edits the OK
        // would be refused with a message.
        QCOMPARE(form->Edit(), result);
        QCOMPARE(Changes(before, Bytes(f.image)), changes);
        QCOMPARE(env.messages.texts(), QStringList());
    }

    // The circulation box shows byte 24 whatever changes it.
    void circulationBox_data() {
        QTest::addColumn<int>("stored");
        QTest::newRow("present") << 1;
        QTest::newRow("absent") << 0;
        // Any byte other than 0 counts as present, not only 1.
        QTest::newRow("any other value") << 7;
    }
    void circulationBox() {
        QFETCH(int, stored);
        Forms f;
        f.image.putU8(24, uint8_t(stored));
        const bool shown = stored != 0;
        TFWR_Anl_Form &form = *f.plant;
        form.ShowValues();
        QCOMPARE(form.CB_Zirk_JN->isChecked(), shown);
        form.show();
        // The click goes near the left edge, at half height, because a checkbox reacts only on its
        // indicator and label and not across its whole width. The form is shown first so that it
        // can take mouse input.
        QTest::mouseClick(form.CB_Zirk_JN, Qt::LeftButton, {}, QPoint(5, form.CB_Zirk_JN->height() / 2));
        QCOMPARE(form.CB_Zirk_JN->isChecked(), shown);
        // The same must hold for a change made by code, not only by the mouse.
        form.CB_Zirk_JN->setChecked(!shown);
        QCOMPARE(form.CB_Zirk_JN->isChecked(), shown);
        // The line carries the opposite value. It must be accepted as one of this dialog's lines
        // and yet leave the box alone.
        QVERIFY(form.ReadCfgLine(shown ? QStringLiteral("ZiAn= 0") : QStringLiteral("ZiAn= 1")));
        QCOMPARE(form.CB_Zirk_JN->isChecked(), shown);
        form.close();
    }

    // "Wärmemengen löschen": the page's two edits read 0; the image is not
    // touched, the next "Alles Setzen" writes them.
    void heatQuantities() {
        Forms f;
        // The page stands in for the window that holds the two edits. It owns them as their
        // parent, so they are deleted with it.
        QWidget page;
        auto *ww = new QLineEdit(QStringLiteral("1234"), &page);
        ww->setObjectName(QStringLiteral("Ed_FWR_WMWW"));
        auto *zirk = new QLineEdit(QStringLiteral("56"), &page);
        zirk->setObjectName(QStringLiteral("Ed_FWR_WMZirk"));
        const QByteArray before = Bytes(f.image);
        f.plant->Button1->click(); // no page: nothing
        QCOMPARE(ww->text(), QStringLiteral("1234"));
        f.plant->SetPage(&page);
        f.plant->Button1->click();
        QCOMPARE(ww->text(), QStringLiteral("0"));
        QCOMPARE(zirk->text(), QStringLiteral("0"));
        // Setting the edits to 0 must not reach the image by itself.
        QCOMPARE(Bytes(f.image), before);
    }

    // The factory panel for the codes allowed plant data.
    void factoryPanel_data() {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no code") << int(AccessRole::None) << false;
        QTest::newRow("installer") << int(AccessRole::Installer) << true;
        QTest::newRow("level 2") << int(AccessRole::Level2) << true;
        QTest::newRow("first factory") << int(AccessRole::Factory1) << true;
        QTest::newRow("second factory") << int(AccessRole::Factory2) << true;
        QTest::newRow("diagnostics") << int(AccessRole::Diagnostics) << false;
    }
    void factoryPanel() {
        QFETCH(int, role);
        QFETCH(bool, shown);
        Forms f;
        f.state.Role = AccessRole(role);
        // Tenths of l/min in bytes 57 and 58: 123 has to read as "12,3" in the label.
        f.image.putU16(57, 123);
        // Starts as the opposite of what is expected, so the test fails if the callback never
        // runs.
        bool visible = !shown;
        QString inb;
        // Read while the dialog is open: isVisible is false for every child of a closed window,
        // which would make the hidden cases pass for the wrong reason.
        whenShown(f.plant.get(), [&] {
            visible = f.plant->Pnl_Werk->isVisible();
            inb = f.plant->Lbl_Inb->text();
            f.plant->Btn_Cancel->click();
        });
        f.plant->Edit();
        QCOMPARE(visible, shown);
        QCOMPARE(inb, QStringLiteral("Vsp Inb = 12,3 l/min"));
    }

    // The order of the items is part of the data format, because the image and the file hold the
    // index: the fixture's 2 for the Vkw range means "100". Inserting or sorting items would
    // change the meaning of stored settings.
    void rangeItems() {
        Forms f;
        for (QComboBox *c : {f.parameters->CB_Scale_KW, f.parameters->CB_Scale_SP}) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            QCOMPARE(items, (QStringList{"20", "40", "100", "300"}));
        }
    }

    // The lines as the file holds them: CR LF, one byte a character, the
    // storage range before the cold-water range, "TKühl" with 0xFC.
    void fileLines() {
        Forms f;
        ConfigWriter plant(QStringLiteral("KelvoFrescado"));
        // Length of what the writer already holds before the first line, skipped in the
        // comparison. The second writer is built with the same name, so the length serves for it
        // too.
        const int head = int(plant.bytes().size());
        // Called without ShowValues, so the lines have to come from the image. The 25 tenths of
        // the difference appear as "ZiDiff= 2", like the whole number the edit shows.
        f.plant->WriteCfg(plant);
        QCOMPARE(plant.bytes().mid(head), QByteArray("ZiAn= 1\r\nZiDiff= 2\r\nZiNach= 5\r\nZiSperr= 10\r\nAkkAl= 0\r\n"
                                                     "VkwMin= 2,5\r\n"));
        ConfigWriter para(QStringLiteral("KelvoFrescado"));
        f.parameters->WriteCfg(para);
        // Compared as raw bytes, so that an umlaut written as two UTF-8 bytes would fail. The
        // escape \xFC ends before "hl" because h is not a hexadecimal digit.
        QCOMPARE(para.bytes().mid(head),
                 QByteArray("ParaN= 40\r\nParaA= 2,50\r\nParaB= 0,50\r\nParaC= 0,30\r\nParaE= 1,5\r\nParaF= 3\r\n"
                            "ParaMin= 0,05\r\nParaVsp%= 20\r\nParadVsp= 50\r\nParaEpsi= 0,10\r\nParaTau1= 0,80\r\n"
                            "ParaTau2= 1,20\r\nParaTtot= 0,05\r\nParawTau= 0,40\r\nParaVzStart= 25\r\n"
                            "ParaVzInc= 0,5\r\nParaTref= 120\r\nParaF1= 2,0\r\nParaF2= 30\r\nParaKorr= 1\r\n"
                            "ParaZErw= 1\r\nTK\xFChl= 12\r\nVsbSc= 1\r\nVkwSc= 2\r\n"));
        // Writing stores nothing.
        Image plausible;
        Plausible(plausible);
        // Compared with a freshly filled image, not with a snapshot of this one, so a write made
        // at any point since construction would show.
        QCOMPARE(Bytes(f.image), Bytes(plausible));
    }

    // Lines into the controls only; the load's StoreValues stores them.
    void readLines() {
        Forms f;
        // The lines below set only some of the controls; the others need their shown values or the
        // store would meet empty edits.
        f.parameters->ShowValues();
        const QByteArray before = Bytes(f.image);
        for (const char *line : {"ParaN= 60", "ParaVsp%= 30", "TK\xC3\xBChl= 7", "VsbSc= 3", "VkwSc= 0",
                                 "ParaZErw= 0", "ParaA= 1,5"})
            QVERIFY2(f.parameters->ReadCfgLine(QString::fromUtf8(line)), line);
        // A line of the other dialog is answered with false, so a caller can tell whose line it
        // is.
        QVERIFY(!f.parameters->ReadCfgLine(QStringLiteral("ZiAn= 1")));
        // Names must match in full: "ParaVs" is only the beginning of "ParaVsp%" and is not taken
        // for it.
        QVERIFY(!f.parameters->ReadCfgLine(QStringLiteral("ParaVs= 1")));
        QCOMPARE(Bytes(f.image), before);
        f.parameters->StoreValues();
        // t min changes although no line named it, because every full parameter store makes it
        // even.
        QCOMPARE(Changes(before, Bytes(f.image)),
                 (QStringList{"1:40>60", "3:250>150", "8:5>6", "27:12>7", "47:20>30", "63:2>0", "64:1>3", "71:1>0"}));
        f.plant->ShowValues();
        QVERIFY(f.plant->ReadCfgLine(QStringLiteral("ZiNach= 9")));
        QVERIFY(f.plant->ReadCfgLine(QStringLiteral("VkwMin= 3,1")));
        QVERIFY(!f.plant->ReadCfgLine(QStringLiteral("ParaN= 1")));
        f.plant->StoreValues();
        // Still measured from the first snapshot, so the list holds the parameter changes plus the
        // two new ones, bytes 22 and 33.
        QCOMPARE(Changes(before, Bytes(f.image)),
                 (QStringList{"1:40>60", "3:250>150", "8:5>6", "22:25>31", "27:12>7", "33:5>9", "47:20>30", "63:2>0",
                              "64:1>3", "71:1>0"}));
    }

    // The history: its seven labels from the image; read first when the
    // image is not complete or this run never read those bytes; a failed
    // read leaves the labels as they were.
    void history_data() {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("readOk");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("refreshed");
        // The only case without a request: the image has to be complete and the history bytes
        // known. Lacking either one is enough to cause a read.
        QTest::newRow("complete and read: no request") << true << true << true << false << true;
        QTest::newRow("complete, history never read") << true << false << true << true << true;
        QTest::newRow("not complete, history read") << false << true << true << true << true;
        QTest::newRow("not complete, read fails") << false << false << false << true << false;
    }
    void history() {
        QFETCH(bool, valid);
        QFETCH(bool, known);
        QFETCH(bool, readOk);
        QFETCH(bool, asked);
        QFETCH(bool, refreshed);
        Image image;
        SharedState state;
        state.FwrDataValid = valid;
        SettingsView v = image.view();
        // Signed tenths in two's complement: -55 is stored as 65481 and has to come back as "-5,5"
        // and not as 6548,1.
        v.putU16(49, uint16_t(int16_t(-55)));
        v.putU16(51, 182);
        v.putU8(53, 120);
        v.putU8(54, 7);
        v.putU16(55, 95);
        v.putU16(57, 0);
        v.putU16(59, 301);
        v.putU16(61, 40);
        // Drops only the knowledge that bytes 49 to 62 were read, not their values: the read below
        // delivers nothing, yet the labels still show the numbers. It has to come after the puts,
        // which would otherwise leave the bytes counted as known.
        if (!known)
            image.record().forget(49, 14);
        TForm_Historie form;
        form.SetShared(state);
        form.SetImage(v);
        using Requests = QList<std::pair<int, int>>;
        Requests requests;
        // Records each request and answers with the row's result without touching the image.
        form.SetBlockRead([&](uint16_t position, uint8_t count) {
            requests.append({position, count});
            return readOk;
        });
        // Only two labels get a marker; the other five keep their design texts. After a failed
        // read both kinds must be found unchanged.
        for (QLabel *l : {form.Label1, form.Label3})
            l->setText(QStringLiteral("before"));
        form.show();
        const Requests once{{49, 14}};
        // Exactly one request for the whole block, 14 bytes from 49, not one per value.
        QCOMPARE(requests, asked ? once : Requests());
        const QStringList expected = refreshed
            ? QStringList{"Vsp max = 30,1 l/min", "Vzi max = 4,0 l/min", QString::fromUtf8("Hist Tkw min = -5,5 °C"),
                          QString::fromUtf8("Hist Tkw max = 18,2 °C"), "Hist Vkorr min = 7 %", "Hist Vkorr max = 120 %",
                          "Hist Vspsp = 9,5 l/min"}
            : QStringList{"before", "Vzi max", "before", "Hist Tkw max", "Hist Vkorr min", "Hist Vkorr max",
                          "Hist Vspsp"};
        QCOMPARE((QStringList{form.Label1->text(), form.Label2->text(), form.Label3->text(), form.Label4->text(),
                              form.Label5->text(), form.Label6->text(), form.Label7->text()}),
                 expected);
        // A language switch keeps the values shown.
        QEvent switched(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&form, &switched);
        // After a failed read there is no value to keep, so the marker gives way to the plain
        // caption "Vsp max".
        QCOMPARE(form.Label1->text(), refreshed ? expected[0] : QStringLiteral("Vsp max"));
        QCOMPARE(form.Label2->text(), expected[1]);
        form.close();
        // Read once: the next showing asks only without a complete image.
        requests.clear();
        form.show();
        // A successful read makes the history known, so a complete image needs no second request.
        // An incomplete one is asked for again at every showing, even after a read that worked.
        QCOMPARE(requests.isEmpty(), valid && (known || readOk));
        form.close();
    }
};

// Supplies main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFreshDialogs)
#include "test_freshdialogs.moc"
