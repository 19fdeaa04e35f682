#pragma once
// The product mark from the program's resources: the start dialog's logo and,
// cut from its left square, the icon of every window.
#include <QIcon>
#include <QPixmap>

// The whole mark, at twice its shown size (device pixel ratio 2).
QPixmap ProgramLogo();
QIcon ProgramIcon();
