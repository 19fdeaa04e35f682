#pragma once
// Which dialog writes and reads which lines of a page's configuration file:
// a table of the section's slots, each row a dialog and the record of it
// that owns lines there. Writing a slot writes the lines of its rows in
// table order; a line read in a slot is offered to each of its rows, and
// each takes only its own key. A slot without rows (its dialog is still to
// come, or not made) writes and reads nothing.
#include "dialogs/plantdatadialog.h"

#include <utility>
#include <vector>

template <class Slot> class DialogLines {
public:
    struct Row {
        Slot slot;
        PlantDataDialog *dialog; // null: the row is skipped
        int record = 0;
    };

    explicit DialogLines(std::vector<Row> rows) : m_rows(std::move(rows)) {}

    // Under the version and generation the file states: they decide what
    // the dialogs' lines hold, whatever the controller in memory is.
    void WriteLines(Slot slot, ConfigWriter &file, const ControllerVersions &versions) const {
        each(slot, [&](PlantDataDialog &d) { d.WriteCfgAs(file, versions); });
    }
    void ReadLine(Slot slot, const QString &line, const ControllerVersions &stated) const {
        each(slot, [&](PlantDataDialog &d) { d.ReadCfgLineAs(line, stated); });
    }

private:
    template <class Action> void each(Slot slot, const Action &action) const {
        for (const Row &r : m_rows)
            if (r.slot == slot && r.dialog) {
                r.dialog->SetRecord(r.record);
                action(*r.dialog);
            }
    }

    std::vector<Row> m_rows;
};
