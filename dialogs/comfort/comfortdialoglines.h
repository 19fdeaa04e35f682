#pragma once
// The lines of the Comfort dialogs in the [KelvoComfort] file: each slot of
// the section goes to the dialog records that own it, on the shared Comfort
// image and under the version and generation of the file. Slots whose
// dialogs are still to come write and read nothing.
#include "dialogs/dialoglines.h"
#include "mainwindow/comfort/comfortfields.h"

class TAnlageForm;
class TAnlageHolzForm;
class TAnlageSiKasForm;
class THK3Form;
class TAnlagePelletForm;
class TAnlageSBForm;
class TKesselForm;
class TPelletForm;
class TSBForm;
class TZirkForm;

// The dialogs of the slots; each one not given is the program's instance.
struct ComfortDialogs {
    TKesselForm *kessel = nullptr;
    TAnlageForm *anlage = nullptr;
    TZirkForm *zirk = nullptr;
    TPelletForm *pellet = nullptr;
    TAnlagePelletForm *plantPellet = nullptr;
    TAnlageHolzForm *wood = nullptr;
    TSBForm *pool = nullptr;
    TAnlageSBForm *plantPool = nullptr;
    THK3Form *hk3 = nullptr;
    TAnlageSiKasForm *cascade = nullptr;
};

class ComfortDialogLines : public ComfortConfigLines {
public:
    explicit ComfortDialogLines(const ComfortDialogs &dialogs = {});
    ComfortDialogLines(TKesselForm *kessel, TAnlageForm *anlage)
        : ComfortDialogLines(ComfortDialogs{.kessel = kessel, .anlage = anlage}) {}

    void WriteLines(Slot slot, ConfigWriter &file, const ControllerVersions &versions) override {
        m_lines.WriteLines(slot, file, versions);
    }
    void ReadLine(Slot slot, const QString &line, const ControllerVersions &stated) override {
        m_lines.ReadLine(slot, line, stated);
    }

private:
    DialogLines<Slot> m_lines;
};
