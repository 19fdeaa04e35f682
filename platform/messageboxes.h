#pragma once
// The program's message boxes: the message sink (platform/messages.h) as
// QMessageBox, parented to the active window and titled with the
// application's name.
namespace platform {

// Makes the message boxes the default sink for the rest of the run; a sink a
// test installs still takes precedence.
void UseMessageBoxes();

} // namespace platform
