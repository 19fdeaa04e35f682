#pragma once
// The lines of the Comfort dialogs in the [KelvoComfort] file: each slot of
// the section goes to the dialog records that own it, on the shared Comfort
// image and with the version and generation known at that line. Slots whose
// dialogs are still to come write and read nothing.
#include "dialogs/dialoglines.h"
#include "mainwindow/comfort/comfortfields.h"

class TAnlageForm;
class TKesselForm;

class ComfortDialogLines : public ComfortConfigLines {
public:
    // The dialogs default to the program's instances.
    explicit ComfortDialogLines(TKesselForm *kessel = nullptr, TAnlageForm *anlage = nullptr);

    void WriteLines(Slot slot, ConfigWriter &file) override { m_lines.WriteLines(slot, file); }
    void ReadLine(Slot slot, const QString &line) override { m_lines.ReadLine(slot, line); }

private:
    DialogLines<Slot> m_lines;
};
