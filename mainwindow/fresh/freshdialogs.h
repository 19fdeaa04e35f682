#pragma once
// The fresh-water page's dialogs and monitor as the page uses them: the
// plant-data and parameter dialogs' Edit, the history and monitor windows
// shown modally, and the dialogs' lines of the [KelvoFrescado] file (plant
// data, then parameters; stored after a load parameters first). Behind an
// interface so that the page runs against the program's forms or a fake.
#include <QString>

class ConfigWriter;

class FreshDialogs {
public:
    virtual ~FreshDialogs() = default;
    virtual void EditPlant() = 0;
    virtual void EditParameters() = 0;
    virtual void ShowHistory() = 0;
    virtual void ShowMonitor() = 0;
    // Each dialog fills its edits from the image first.
    virtual void WriteLines(ConfigWriter &file) = 0;
    // True when a dialog's reader took the line.
    virtual bool ReadLine(const QString &line) = 0;
    // The dialogs' edits into the image, each stopping at its first bad value.
    virtual void StoreLoaded() = 0;
};
