#include "platform/localizer.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvantek Service"));
    platform::Localizer::instance().InitReg();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Morvantek Service"));
    window.show();
    return app.exec();
}
