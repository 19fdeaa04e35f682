#pragma once
// The fonts the layouts were drawn with (Tahoma, Arial, Courier New) where
// the system lacks them: fonts with the same metrics, so that every text
// keeps the room it was given.
namespace platform {

// Makes Tahoma known from Debian's Wine fonts (package fonts-wine, which
// installs them outside the system's font folders) and points Arial at
// Liberation Sans and Courier and Courier New at Liberation Mono (package
// fonts-liberation), each only where the system has no font of that name.
// Call once, before the first form is made.
void UseCompatibleFonts();

} // namespace platform
