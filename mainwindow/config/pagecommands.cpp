/*
 * Carries the page commands between edits, PC clock, controller and settings image. The clock
 * functions turn the two edits into a controller job or fill them from the PC; the button
 * functions route a click by its index to the caller's `edit`, and EditProgram opens the editor
 * directly on the image's bytes.
 */
#include "mainwindow/config/pagecommands.h"

#include "dialogs/clock/clockprogram.h"
#include "dialogs/clock/schaltform.h"
#include "mainwindow/config/dates.h"
#include "mainwindow/config/settingsrun.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/pcclock.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

bool SetControllerClock(ControllerTransfer *transfer, const QString &date, const QString &time) {
    platform::SetShortDateFormat(QStringLiteral("dd.mm.yy"));
    const auto clock = ControllerClockOf(date, time);
    if (!clock) {
        platform::ShowMessage(LoadText("_SBitteDasJahrImFormat"));
        return false;
    }
    return transfer && transfer->SetClock(clock->days, clock->minutes);
}

void PutPcClock(QLineEdit *date, QLineEdit *time) {
    // One reading of the clock serves both edits, so that date and time cannot fall on different
    // sides of midnight.
    const QDateTime now = platform::PcDateTime();
    date->setText(ClockDateText(now.date()));
    time->setText(ClockTimeText(now.time().hour(), now.time().minute()));
}

void PutPcClockInFormats(QLineEdit *time, QLineEdit *date) {
    platform::SetLongTimeFormat(QStringLiteral("hh:mm"));
    platform::SetShortDateFormat(QStringLiteral("dd.mm.yy"));
    const QDateTime now = platform::PcDateTime();
    time->setText(platform::FormatTime(now.time()));
    date->setText(platform::FormatDate(now.date()));
}

void ConnectProgramButtons(QWidget *tab, std::span<const ProgramButton> buttons, QObject *context,
                           const std::function<void(int)> &edit) {
    // A button not found is skipped without shifting the others: with the second of three missing,
    // the third still calls edit(2).
    for (size_t i = 0; i < buttons.size(); ++i)
        if (auto *b = tab->findChild<QPushButton *>(QString::fromLatin1(buttons[i].button)))
            QObject::connect(b, &QPushButton::clicked, context, [edit, i] { edit(int(i)); });
}

void EditProgram(TSchaltForm &editor, SettingsView image, const ProgramButton &p) {
    // bytes() clips to the image, so a program reaching over its end comes back short and is not
    // edited.
    const auto program = image.bytes(p.offset, kClockProgramBytes);
    if (program.size() != size_t(kClockProgramBytes))
        return;
    if (editor.Edit(LoadText(p.caption), program.data(), kDefaultClockPrograms[p.defaults].program.data(), p.kind) ==
        TSchaltForm::kOk)
        image.record(p.offset, kClockProgramBytes);
}

void RefillCombo(QComboBox *combo, std::span<const QString> items) {
    const int index = combo->currentIndex();
    // Set before clear(), which already changes the index. The saved index may be -1; setting it
    // again undoes the selection the first addItem makes.
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const QString &t : items)
        combo->addItem(t);
    combo->setCurrentIndex(index);
}
