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
    // the image reads zeros and stores nothing.
    ZirkRecord(SettingsView image, int offset)
        : m_view(whole(image.bytes(offset, kSize)), image.order()) {}
    static ZirkRecord Comfort(SettingsView image) { return {image, kComfortOffset}; }
    static ZirkRecord Compact(SettingsView image) { return {image, kCompactOffset}; }

    SettingsView view() const { return m_view; }

private:
    static std::span<uint8_t> whole(std::span<uint8_t> b) {
        return b.size() == size_t(kSize) ? b : std::span<uint8_t>();
    }
    SettingsView m_view;
};
