// mv-screenshots: the README's pictures, taken from the program itself as it
// runs against the device simulator (started beside it by
// scripts/screenshots, which also makes the settings that point the program
// at the simulator and hold the access code given here).
//   mv-screenshots <folder> <access code>
// Writes the README's pictures (the list is in scripts/screenshots) into
// <folder>. Fails, without pictures, when the link does not open, a message
// box comes up or the read does not complete.
#include "dialogs/comfort/anlageholzform.h"
#include "dialogs/comfort/anlagekkform.h"
#include "dialogs/comfort/anlagepelletform.h"
#include "dialogs/comfort/anlagesbform.h"
#include "dialogs/comfort/anlagesikasform.h"
#include "dialogs/comfort/hk3form.h"
#include "dialogs/comfort/kkform.h"
#include "dialogs/comfort/pelletform.h"
#include "dialogs/comfort/sbform.h"
#include "dialogs/comfort/zirkform.h"
#include "dialogs/fresh/formhistorie.h"
#include "dialogs/fresh/fwranlform.h"
#include "dialogs/fresh/parafwrform.h"
#include "dialogs/fresh/freshfields.h"
#include "dialogs/monitors/monicompactform.h"
#include "dialogs/monitors/monifwrform.h"
#include "dialogs/monitors/monitorsolar.h"
#include "dialogs/monitors/monitorsolar2.h"
#include "dialogs/solar/anlsol2form.h"
#include "dialogs/solar/solarform.h"
#include "link/com.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/compact/compactpage.h"
#include "mainwindow/haupt.h"
#include "mainwindow/passform.h"
#include "mainwindow/program.h"
#include "platform/messages.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include "mainwindow/fresh/freshpage.h"
#include "mainwindow/solar/solarpage.h"
#include "mainwindow/solar2/solar2page.h"
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// Far beyond a read all at full speed (about 3 s); a hang ends the run.
constexpr int kGiveUpMs = 60000;

[[noreturn]] void fail(const QString &why) {
    std::fprintf(stderr, "mv-screenshots: %s\n", qPrintable(why));
    // The program may sit in a nested wait; nothing below would unwind it.
    std::_Exit(1);
}

bool save(QWidget *w, const QString &path) {
    if (!w->grab().save(path)) {
        std::fprintf(stderr, "mv-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A dialog as it opens, shown without its modal run; a circuit dialog shows
// its values itself.
bool saveDialog(PlantDataDialog *d, bool circuit, const QString &path) {
    if (!d)
        return false;
    if (!circuit)
        d->ShowValues();
    d->show();
    // Groups its values showed or hid ask for their room by posted events,
    // which a modal dialog's loop would have run before its first paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const bool ok = save(d, path);
    d->hide();
    return ok;
}

// A live-value telegram of `payload` (device, page, values) with its checksum.
QByteArray liveTelegram(const QByteArray &payload) {
    QByteArray t;
    t.append(char(0xFC)).append(char(payload.size())).append(payload);
    uint8_t sum = 0;
    for (char c : t)
        sum = uint8_t(sum + uint8_t(c));
    return t.append(char(uint8_t(-sum)));
}

// The window with `payload`'s values, as its picture.
bool saveMonitor(MonitorWindow *window, const QByteArray &payload, const QString &path) {
    const QByteArray t = liveTelegram(payload);
    window->OnLiveValues(reinterpret_cast<const uint8_t *>(t.constData()), int(t.size()));
    return save(window, path);
}

// The fresh-water dialogs on a plausible station's image of their own (the
// simulator serves no station yet), and its monitor as a factory code sees it.
bool freshPictures(const QDir &folder) {
    static SettingsImage<fresh::kImageSize, ByteOrder::Big> image;
    SettingsView v = image.view();
    const std::pair<int, int> bytes[] = {{1, 40}, {4, 50}, {5, 30}, {6, 15}, {7, 3}, {8, 6}, {9, 80}, {10, 120},
                                         {11, 5}, {12, 40}, {22, 25}, {24, 1}, {27, 12}, {33, 5}, {34, 10}, {37, 5},
                                         {47, 20}, {48, 50}, {53, 110}, {54, 85}, {63, 2}, {64, 1}, {65, 10},
                                         {66, 20}, {67, 30}, {70, 1}, {71, 1}};
    for (const auto &[at, value] : bytes)
        v.putU8(at, uint8_t(value));
    const std::pair<int, int> words[] = {{2, 250}, {28, 30}, {35, 250}, {45, 120}, {49, 85},
                                         {51, 162}, {55, 120}, {57, 95}, {59, 280}, {61, 60}};
    for (const auto &[at, value] : words)
        v.putU16(at, uint16_t(value));
    FWR_Anl_Form->SetImage(v);
    ParaFWRForm->SetImage(v);
    FWR_Anl_Form->Pnl_Werk->setVisible(true);
    bool ok = saveDialog(FWR_Anl_Form, false, folder.filePath(QStringLiteral("fresh-plant-dialog.png")));
    ok = saveDialog(ParaFWRForm, false, folder.filePath(QStringLiteral("fresh-parameter-dialog.png"))) && ok;
    Form_Historie->SetImage(v);
    Form_Historie->SetBlockRead([](uint16_t, uint8_t) { return true; });
    Form_Historie->show();
    ok = save(Form_Historie, folder.filePath(QStringLiteral("fresh-history.png"))) && ok;
    Form_Historie->hide();
    const AccessRole role = Haupt->state().Role;
    Haupt->state().Role = AccessRole::Factory1;
    MoniFWRForm->show();
    ok = saveMonitor(MoniFWRForm,
                     QByteArray::fromHex("1401025d23ab007b022800760055028a00480226005afffb025800fa0000000c3202ffd8001e"
                                         "000a00500096007800dc0f00000001"),
                     folder.filePath(QStringLiteral("fresh-monitor.png"))) &&
         ok;
    MoniFWRForm->close();
    Haupt->state().Role = role;
    return ok;
}

// The simulator has no Solar controller yet: the block is a plausible small
// plant's, shown by the dialog as "Anlagendaten" opens it; then "Abbrechen".
bool solarPlantData(const QString &path) {
    SolarSettings block;
    block.putU8(solar::Medium, 1);
    block.putU16(solar::Storage1Maximum, 600);
    block.putU16(solar::Storage2Maximum, 550);
    block.putU16(solar::SwitchOnDifference, 80);
    block.putU8(solar::Varell, 1);
    block.putU8(solar::MinimumPumpPower, 50);
    block.putU16(solar::SetFlow, 25);
    block.putU8(solar::FlowPipeLength, 8);
    block.putU8(solar::ExtraFunction, 1);
    block.putU8(solar::FrostProtection, 1);
    block.putU8(solar::GravityCounter, 0x07);
    block.putU32(solar::FrostRunTime, (12 * 60 + 5) * 1200);
    bool ok = false;
    QTimer shown;
    shown.setInterval(50);
    QObject::connect(&shown, &QTimer::timeout, [&] {
        if (!SolarForm->isVisible())
            return;
        shown.stop();
        ok = save(SolarForm, path);
        SolarForm->Btn_Abbruch->click();
    });
    shown.start();
    SolarForm->Edit(block, false);
    return ok;
}

} // namespace

// The Solar page after "Alles Auslesen" from the simulator's Solar, and the
// frost page after its "Auslesen" (the tab grabbed by itself: the
// installer's level hides it).
bool solarPages(const QDir &folder) {
    Haupt->PageControl->setCurrentWidget(Haupt->Tab_Solar);
    Haupt->solarPage()->BtnAuslesen->click();
    if (!Haupt->state().SolarDataValid)
        fail(QStringLiteral("the Solar's read all did not complete"));
    bool ok = save(Haupt, folder.filePath(QStringLiteral("solar-page.png")));
    Haupt->solarPage()->Btn_ReadFrost->click();
    Haupt->Tab_Frost->resize(Haupt->Tab_Solar->size());
    return save(Haupt->Tab_Frost, folder.filePath(QStringLiteral("frost-page.png"))) && ok;
}

// The Solar II page after "Alles Auslesen" from the simulator's Solar II,
// its plant data and its monitor with a telegram of a sunny noon.
bool solar2Pictures(const QDir &folder) {
    Haupt->PageControl->setCurrentWidget(Haupt->TabSheet1);
    Haupt->solar2Page()->BitBtn9->click();
    if (!Haupt->state().Solar2DataValid)
        fail(QStringLiteral("the Solar II's read all did not complete"));
    bool ok = save(Haupt, folder.filePath(QStringLiteral("solar2-page.png")));
    ok = saveDialog(AnlSol2Form, false, folder.filePath(QStringLiteral("solar2-plant-data.png"))) && ok;
    return saveMonitor(MonitorSolar2,
                       QByteArray::fromHex("24008f02ba01a4012c01f4ffa80119009001010400000c000c1e0f0618"
                                           "00030c000000a0860100"),
                       folder.filePath(QStringLiteral("solar2-monitor.png"))) &&
           ok;
}

// The fresh-water page after its show found the simulator's station and
// "Alles Auslesen" read it.
bool freshPage(const QDir &folder) {
    Haupt->PageControl->setCurrentWidget(Haupt->Tab_Frischwasser);
    Haupt->freshPage()->Btn_FWRGetAll->click();
    if (!Haupt->state().FwrDataValid)
        fail(QStringLiteral("the fresh-water read all did not complete"));
    return save(Haupt, folder.filePath(QStringLiteral("fresh-page.png")));
}

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mv-screenshots <folder> <access code>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString code = QString::fromLocal8Bit(argv[2]);
    // The program reads its own arguments: only the program's name is left to it.
    int programArgc = 1;
    QApplication app(programArgc, argv);

    // Every box the program would show is a failure here, never a wait for a click.
    platform::RecordingMessageSink messages;
    QTimer::singleShot(kGiveUpMs, [] { fail(QStringLiteral("no pictures after %1 s").arg(kGiveUpMs / 1000)); });

    bool ok = false;
    // Two timers: Qt does not fire a timer again while its own slot runs, and
    // the start dialog's click runs the whole main window.
    QTimer pictures;
    pictures.setInterval(50);
    QObject::connect(&pictures, &QTimer::timeout, [&] {
        if (!messages.entries().isEmpty())
            fail(QStringLiteral("message box: ") + messages.entries().first().text);
        // The status bar shows the link once the main window has looked at it.
        if (!Haupt || !Haupt->isVisible() || !Com || !Com->serialOpen() || Haupt->Status->currentMessage().isEmpty())
            return;
        pictures.stop();
        ok = save(Haupt, folder.filePath(QStringLiteral("main-window.png")));
        Haupt->PageControl->setCurrentWidget(Haupt->Tab_Update);
        ok = save(Haupt, folder.filePath(QStringLiteral("update-page.png"))) && ok;
        Haupt->PageControl->setCurrentWidget(Haupt->Tab_Comfort);
        // Runs the whole read, its transfer dialogs and waits, before it returns.
        Haupt->comfortPage()->Btn_ComfortGetAll->click();
        if (!messages.entries().isEmpty())
            fail(QStringLiteral("message box: ") + messages.entries().first().text);
        if (!Haupt->state().ComfortDataValid)
            fail(QStringLiteral("the read all did not complete"));
        ok = save(Haupt, folder.filePath(QStringLiteral("comfort-page.png"))) && ok;
        // The Comfort's dialogs while the main window still knows the
        // Comfort's version: the Compact's read all runs the version job
        // again, which leaves it cleared.
        ok = saveDialog(AnlageHolzForm, false, folder.filePath(QStringLiteral("wood-boiler-dialog.png"))) && ok;
        ok = saveDialog(PelletForm, true, folder.filePath(QStringLiteral("pellet-dialog.png"))) && ok;
        ok = saveDialog(AnlagePelletForm, false, folder.filePath(QStringLiteral("pellet-plant-dialog.png"))) && ok;
        ok = saveDialog(ZirkForm, false, folder.filePath(QStringLiteral("circulation-dialog.png"))) && ok;
        ok = saveDialog(KKForm, true, folder.filePath(QStringLiteral("cooling-dialog.png"))) && ok;
        ok = saveDialog(AnlageKKForm, false, folder.filePath(QStringLiteral("cooling-plant-dialog.png"))) && ok;
        ok = saveDialog(SBForm, true, folder.filePath(QStringLiteral("pool-dialog.png"))) && ok;
        ok = saveDialog(AnlageSBForm, false, folder.filePath(QStringLiteral("pool-plant-dialog.png"))) && ok;
        ok = saveDialog(HK3Form, true, folder.filePath(QStringLiteral("heating-circuit-3-dialog.png"))) && ok;
        ok = saveDialog(AnlageSiKasForm, false, folder.filePath(QStringLiteral("cascade-dialog.png"))) && ok;
        Haupt->PageControl->setCurrentWidget(Haupt->Tab_Compact);
        Haupt->compactPage()->Btn_CompactGetAll->click();
        if (!messages.entries().isEmpty())
            fail(QStringLiteral("message box: ") + messages.entries().first().text);
        if (!Haupt->state().CompactDataValid)
            fail(QStringLiteral("the Compact's read all did not complete"));
        ok = save(Haupt, folder.filePath(QStringLiteral("compact-page.png"))) && ok;
        ok = saveMonitor(MonitorSolar,
                         QByteArray::fromHex("0b00028f00f601a401a4050103000025103015060007"),
                         folder.filePath(QStringLiteral("solar-monitor.png"))) &&
             ok;
        Haupt->state().Versions.CompactII = true;
        MoniCompactForm->AdaptLayout();
        ok = saveMonitor(MoniCompactForm,
                         QByteArray::fromHex("0d01150630100019020901f6019400d400d7019a01f403010101db05"),
                         folder.filePath(QStringLiteral("compact-monitor.png"))) &&
             ok;
        ok = solarPlantData(folder.filePath(QStringLiteral("solar-plant-data.png"))) && ok;
        ok = solarPages(folder) && ok;
        ok = solar2Pictures(folder) && ok;
        ok = freshPage(folder) && ok;
        ok = freshPictures(folder) && ok;
        Haupt->close();
    });
    QTimer start;
    start.setInterval(50);
    QObject::connect(&start, &QTimer::timeout, [&] {
        if (!PassForm || !PassForm->isVisible())
            return;
        start.stop();
        pictures.start();
        PassForm->Edt_Pass->setText(code);
        PassForm->Button1->click();
    });
    start.start();
    RunProgram(app);
    return ok ? 0 : 1;
}
