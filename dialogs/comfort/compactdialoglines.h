#pragma once
// The lines of the Compact's dialogs in the [KelvoCompact] file: the
// circuit's plant data (AnlHK) on the Compact image, under the version and
// generation of the file. The circulation slot (AnlZirk) writes and reads
// nothing until its dialog exists.
#include "dialogs/dialoglines.h"
#include "mainwindow/compact/compactfields.h"

class TAnlageForm;

class CompactDialogLines : public FileSlots {
public:
    // The dialog defaults to the program's instance.
    explicit CompactDialogLines(TAnlageForm *anlage = nullptr);

    void WriteSlot(int slot, ConfigWriter &file, const ControllerVersions &versions) override {
        m_lines.WriteLines(CompactSlot(slot), file, versions);
    }
    void ReadSlot(int slot, const QString &line, const ControllerVersions &stated) override {
        m_lines.ReadLine(CompactSlot(slot), line, stated);
    }

private:
    DialogLines<CompactSlot> m_lines;
};
