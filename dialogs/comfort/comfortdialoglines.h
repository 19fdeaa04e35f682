#pragma once
// The lines of the Comfort dialogs in the [KelvoComfort] file: each slot of
// the section goes to the dialog records that own it, on the shared Comfort
// image and under the version and generation of the file. Slots whose
// dialogs are still to come write and read nothing.
#include "dialogs/dialoglines.h"
#include "mainwindow/comfort/comfortfields.h"

class TAnlageForm;
class TKesselForm;

class ComfortDialogLines : public ComfortConfigLines {
public:
    // The dialogs default to the program's instances.
    explicit ComfortDialogLines(TKesselForm *kessel = nullptr, TAnlageForm *anlage = nullptr);

    void WriteLines(Slot slot, ConfigWriter &file, const ControllerVersions &versions) override {
        m_lines.WriteLines(slot, file, versions);
    }
    void ReadLine(Slot slot, const QString &line, const ControllerVersions &stated) override {
        m_lines.ReadLine(slot, line, stated);
    }

private:
    DialogLines<Slot> m_lines;
};
