#pragma once
// The log file a download of the test records must give (date, time, TSA =
// r / 10, TSE = -r / 10), written with the C library's conversion under the C
// locale: an oracle independent of the program's formatter.
#include <QByteArray>
#include <QString>

inline QByteArray ExpectedTsaTseLog(int records) {
    QByteArray f = "DatumUhr\tTSA\tTSE\t\r\n";
    for (int r = 0; r < records; ++r) {
        f += QString::asprintf("%02d.%02d %02d:%02d\t", 1 + r % 28, 1 + r % 12, r / 60 % 24, r % 60).toLatin1();
        f += QString::asprintf("% 4.1f\t% 4.1f\t\r\n", r * 0.1, -r * 0.1).replace('.', ',').toLatin1();
    }
    return f;
}
