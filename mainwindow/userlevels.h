#pragma once
// What each user level shows, hides, enables and makes editable, as one table
// of rows (form, control, what happens at levels 0..3). Controls are found by
// their object names in the registered forms (mainwindow/forms.h): a row whose
// form or control does not exist yet changes nothing, so a page that gains
// its controls later only has to give them their names. The table is plain
// data; applying it to the forms is the UI's (mainwindow/userlevelcontrols.h).
#include "mainwindow/accesscodes.h"

#include <QString>
#include <QList>

enum class LevelEffect {
    Keep,     // "-": as the form or an earlier step made it
    Show,
    Hide,
    On,       // enabled
    Off,      // disabled
    Edit,     // not read-only
    ReadOnly,
    Offered,  // a logger channel becomes selectable
};

struct LevelRow {
    QString form;    // registered form name, "Haupt", "SolarForm", "frmMonitor", ...
    QString control; // object name of the control (a page, a menu action, a widget)
    LevelEffect effect[4];
};

const QList<LevelRow> &UserLevelTable();

// The level leaves the control shown: its row shows it (a row that keeps it
// or no row at all leaves it as it is, which counts as shown).
bool LevelShows(const QString &form, const QString &control, int level);
