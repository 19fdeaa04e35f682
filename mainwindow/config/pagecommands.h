#pragma once
// The commands the Comfort and Compact pages share: the controller clock
// from the page's date and time edits, and the clock-program buttons.
#include "mainwindow/config/programbutton.h"
#include "mainwindow/config/settingsimage.h"

#include <QString>
#include <functional>
#include <span>

class ControllerTransfer;
class QComboBox;
class QLineEdit;
class QObject;
class QWidget;
class TSchaltForm;

// "Stellen": the date "dd.mm.yy" (a format that stays set) and the time
// "hh:mm" to job 3; a text of another form shows the format message and
// sends nothing; so does a null `transfer` (none, or a run is on). True
// when job 3 succeeded.
bool SetControllerClock(ControllerTransfer *transfer, const QString &date, const QString &time);
// "von PC": the PC's date and time into the two edits.
void PutPcClock(QLineEdit *date, QLineEdit *time);
// "von PC" of the Solar pages: the long time format "hh:mm" and the short
// date format "dd.mm.yy" for the rest of the run, the PC's time and date in
// them into the two edits.
void PutPcClockInFormats(QLineEdit *time, QLineEdit *date);

// Each button of `buttons` found in `tab` calls `edit` with its index.
void ConnectProgramButtons(QWidget *tab, std::span<const ProgramButton> buttons, QObject *context,
                           const std::function<void(int)> &edit);
// The editor on the button's program in `image`; the program counts as
// known to this run once OK wrote it back.
void EditProgram(TSchaltForm &editor, SettingsView image, const ProgramButton &button);

// The combo's items anew (a language switch), keeping its selected index,
// without a change signal.
void RefillCombo(QComboBox *combo, std::span<const QString> items);
