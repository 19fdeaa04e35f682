#pragma once
// The lines of the Compact's dialogs in the [KelvoCompact] file: the
// circuit's plant data (AnlHK) and the circulation record (AnlZirk) on the
// Compact image, under the version and generation of the file.
#include "dialogs/dialoglines.h"
#include "mainwindow/compact/compactfields.h"

class TAnlageForm;
class TZirkForm;

class CompactDialogLines : public FileSlots {
public:
    // Each dialog not given is the program's instance.
    explicit CompactDialogLines(TAnlageForm *anlage = nullptr, TZirkForm *zirk = nullptr);

    void WriteSlot(int slot, ConfigWriter &file, const ControllerVersions &versions) override {
        m_lines.WriteLines(CompactSlot(slot), file, versions);
    }
    void ReadSlot(int slot, const QString &line, const ControllerVersions &stated) override {
        m_lines.ReadLine(CompactSlot(slot), line, stated);
    }

private:
    DialogLines<CompactSlot> m_lines;
};
