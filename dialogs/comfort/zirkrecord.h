#pragma once
// The circulation pump's 4-byte record, which the Comfort and the Compact
// image both hold (the Comfort's at 1026, the Compact's in front of its
// circulation program): run-on minutes, lock minutes and the switching
// difference in tenths, big-endian. A view into the caller's image, so that
// the one dialog edits either without touching anything else.
#include "mainwindow/config/settingsimage.h"

class ZirkRecord {
public:
    static constexpr int kSize = 4;
    static constexpr int kComfortOffset = 1026;
    static constexpr int kCompactOffset = 531;

    // The record at `offset` of an image; one that does not lie wholly in
    // the image reads zeros and stores nothing. What the dialog stores is
    // recorded in the image's record: a write all must not read it back
    // from the controller over the stored values.
    ZirkRecord(SettingsView image, int offset) : m_view(image.window(offset, kSize)) {}
    static ZirkRecord Comfort(SettingsView image) { return {image, kComfortOffset}; }
    static ZirkRecord Compact(SettingsView image) { return {image, kCompactOffset}; }

    SettingsView view() const { return m_view; }

private:
    SettingsView m_view;
};
