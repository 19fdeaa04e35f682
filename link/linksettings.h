#pragma once
// The persistent settings of the link and the firmware file paths, as plain
// fields. The settings form (TOptionForm) owns the one instance; other parts
// read the fields directly and change single values through its setters.
#include <QString>

struct LinkSettings {
    // n > 0 serial port COMn, 0 modem line, negative UDP over the network.
    int ComPort = 1;
    // Off Windows the device to open for the serial link, overriding the
    // COM-number mapping when set (also how tests reach a pseudo-terminal).
    QString PortName;
    int UdpPort = 0;
    QString UdpAdress;
    QString UdpPasswort; // clear in memory, protected in storage
    bool Direktverbindung = true;
    bool LokalesNetzwerk = false;
    bool TP_BC = false;
    QString Mac;
    bool Vlt = true;
    bool Cmf = false;
    QString Modem;
    QString AppService, AppServLAN, AppSolar, AppSolar2, AppComfort2, AppCompact2, AppHeizG, AppHeizU, AppFWR,
        AppExt, AppGate, AppKopp, AppLiXL, AppFrescado2, AppExt2;
    bool Auto = true;
    bool Monitor = false;
};
