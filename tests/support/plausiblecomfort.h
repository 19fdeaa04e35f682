#pragma once
// A Kelvo Comfort whose settings look like those of a real installation:
// two heating circuits with their own set points, holidays and heating
// curves, hot water, boiler and circulation data, a maintenance month, a
// service telephone number and everyday clock programs. The device
// simulator serves it, and the tests read it through the program.
//
// Written out here byte by byte in the controller's own layout (words
// big-endian, temperatures in tenths of a degree, dates as days since
// 1 January 2000) and never through the program's accessors: the simulator
// must not borrow the layout that it is there to check.
#include <QByteArray>
#include <QList>

namespace plausible {

constexpr int kComfortImageBytes = 3722;
constexpr int kComfortBitsBytes = 16;

// The settings image. Every byte that no field here names comes from
// `underneath` (a fill pattern, say); zero when it is empty or short.
QByteArray ComfortImage(const QByteArray &underneath = {});

// The switch bits: circulation 1 follows hot water, hot-water priority and
// optimisation for heating circuit 1, summer/winter automatic, surplus heat
// of heating circuit 1 carried off.
QByteArray ComfortBits();

// The live values this installation sends on a winter morning, as the
// payloads (device 12, page, values) of live-value pages 1 and 2: outside,
// hot-water, buffer and circuit temperatures close to the set points of
// the image, boiler and both circuits heating, the circuits' modes and
// levels, pump speeds and the boiler's counters.
QList<QByteArray> ComfortLivePages();

} // namespace plausible
