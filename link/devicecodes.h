#pragma once
// The program's device codes and telegram start codes, by name, in one
// place. The device simulator (tests/sim) keeps its own on purpose: a code
// wrong here must not be wrong there too.
#include <cstdint>

// The devices on the bus, as requests and answers name them (T2 of a
// request, T3 of a version answer, T2 of live values).
namespace device {
constexpr uint8_t Solar = 11;
constexpr uint8_t Comfort = 12;
constexpr uint8_t Compact = 13;
constexpr uint8_t Fresh = 20; // the fresh-water station (Frescado)
constexpr uint8_t Solar2 = 36;
// The Solar controller's error-memory answers carry this device byte.
constexpr uint8_t SolarErrors = 17;
} // namespace device

// The first byte (T0) of the telegrams the program tells apart.
namespace code {
// The interface device: its commands, the controller requests it forwards,
// and its acknowledgements.
constexpr uint8_t Interface = 10;
// The connection module's version telegram (with kModuleMark at T2).
constexpr uint8_t Module = 36;
// Data and version answers: the controllers use both start codes.
constexpr uint8_t DataAnswer250 = 250;
constexpr uint8_t DataAnswer253 = 253;
constexpr uint8_t LiveValues = 0xFC;
constexpr uint8_t Bootloader = 0xFE;

// T2 of a version answer and of the module's version telegram.
constexpr uint8_t kVersionMark = 0xAA;
constexpr uint8_t kModuleMark = 0xD0;

constexpr bool IsDataAnswer(uint8_t t0) { return t0 == DataAnswer250 || t0 == DataAnswer253; }
} // namespace code
