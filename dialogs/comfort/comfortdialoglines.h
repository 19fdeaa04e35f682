#pragma once
// The lines of the Comfort dialogs in the [KelvoComfort] file: each slot of
// the section goes to the dialog that owns it, on the main window's Comfort
// image and under the version and generation of the file. Slots whose
// dialogs are still to come write and read nothing.
#include "mainwindow/comfort/comfortfields.h"

class TAnlageForm;
class TKesselForm;

class ComfortDialogLines : public ComfortConfigLines {
public:
    // The dialogs default to the program's instances.
    ComfortDialogLines(ComfortSettings &image, TKesselForm *kessel = nullptr, TAnlageForm *anlage = nullptr);

    void WriteLines(Slot slot, ConfigWriter &file, const ControllerVersions &versions) override;
    void ReadLine(Slot slot, const QString &line, const ControllerVersions &stated) override;

private:
    TKesselForm *kessel() const;
    TAnlageForm *anlage() const;
    template <class Boiler, class Plant> void dispatch(Slot slot, const Boiler &boiler, const Plant &plant);

    ComfortSettings &m_image;
    TKesselForm *m_kessel;
    TAnlageForm *m_anlage;
};
