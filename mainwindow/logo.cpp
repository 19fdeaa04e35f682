#include "mainwindow/logo.h"

// Outside any namespace, as the resource's initialiser is a global function.
static void registerImages() {
    static bool registered = false;
    if (!registered) {
        Q_INIT_RESOURCE(images);
        registered = true;
    }
}

QPixmap ProgramLogo() {
    registerImages();
    QPixmap logo(QStringLiteral(":/images/logo.png"));
    logo.setDevicePixelRatio(2.0);
    return logo;
}

QIcon ProgramIcon() {
    const QPixmap logo = ProgramLogo();
    // The mark is the picture's left square.
    QPixmap mark = logo.copy(0, 0, logo.height(), logo.height());
    mark.setDevicePixelRatio(1.0);
    return QIcon(mark);
}
