#pragma once
// Reading and writing the link settings, without any widget, so that the
// settings form and the tests share one table of stored values.
//
// Numbers and flags are stored as text holding the decimal number ("1", "0",
// "-1"); a missing value, or a text that is not a number, reads as the
// default. A flag reads as set for any number other than 0.
#include "link/linksettings.h"

#include <QString>
#include <QStringList>

class QSettings;

// The default of every firmware path: the current directory followed by
// "Software" and "*.hex", with the platform's separators. The settings form
// takes it once, when it is created.
QString DefaultFirmwarePath();

// The settings of an empty store.
LinkSettings DefaultLinkSettings(const QString &defaultPath);

// Every stored value, in the order they are read and written ("PortName"
// last).
QStringList LinkSettingsKeys();

// Reads every value. "UdpPasswort" is stored protected; an old clear value is
// taken as the password itself and is protected by the next save.
LinkSettings LoadLinkSettings(QSettings &store, const QString &defaultPath = DefaultFirmwarePath());

// Writes every value, whether changed or not.
void SaveLinkSettings(QSettings &store, const LinkSettings &settings);
