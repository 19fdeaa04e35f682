/*
 * Describes three circulation pump settings as one constant table whose offsets count from 0, so
 * it has to be applied to an image that starts with these values; the two one-byte values come
 * first, then the signed difference in tenths.
 */
#include "dialogs/comfort/zirkfields.h"

namespace zirk {
namespace {

using fields::Conversion;
using fields::Field;
using fields::Label;

constexpr Field kFields[] = {
    {.control = "Ed_CF_ZirkNL", .offset = 0, .conversion = Conversion::Whole, .width = 1, .minimum = 1,
     .maximum = 60, .fallback = 3, .label = Label{"_SPumpennachlauf"}, .file = 0},
    {.control = "Ed_CF_ZirkSperr", .offset = 1, .conversion = Conversion::Whole, .width = 1, .minimum = 0,
     .maximum = 60, .fallback = 15, .label = Label{"_SPumpensperrzeit"}, .file = 1},
    {.control = "Ed_CF_ZirkDiff", .offset = 2, .conversion = Conversion::Tenths, .isSigned = true, .minimum = 2,
     .maximum = 50, .fallback = 5, .label = Label{"_SZirkulationsdifferenz"}, .file = 2},
};

} // namespace

fields::Table Fields() { return kFields; }

} // namespace zirk
