#pragma once
// The interface device's SMS alarm record as far as the link must know it:
// the logger command whose answer carries the record, and where the SIM PIN
// lies in it. The bus monitor hides that PIN in every answer it shows and
// logs; the record itself is the main window's (mainwindow/logger/alarmsettings).
#include <cstdint>

namespace alarmrecord {

// The answer: 0A n 0B, then the record from telegram byte kAnswerData on.
inline constexpr uint8_t kGetCommand = 11;
inline constexpr int kAnswerData = 3;
inline constexpr int kSize = 168;
// Four ASCII digits.
inline constexpr int kPinOffset = 77;
inline constexpr int kPinLength = 4;

} // namespace alarmrecord
