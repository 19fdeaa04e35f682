#pragma once
// The words (command 26) and texts (command 27) blocks with the German and
// the English captions, built field by field here so that a wrong field width in the
// program does not pass. Qt Core only.
#include <QByteArray>

namespace smsblocks {

// `text` cut or padded with zero bytes to `n`.
inline QByteArray field(const char *text, int n) { return QByteArray(text).leftJustified(n, '\0', true); }

inline const QByteArray kGermanWords = QByteArray(1, 26) + field("Auto 1", 8) + field("Auto 2", 8) +
                                       field("Auto 3", 8) + field("Heizen", 8) + field("Komfort", 8) +
                                       field("Absenk", 8) + field("Sommer", 8) + field("Aus", 8) +
                                       field("Sonder", 8) + field("Routinemeldung", 24) + field("Systemstart", 24);
inline const QByteArray kGermanTexts = QByteArray(1, 27) + field("Externer Alarm", 24) +
                                       field("Kein Heizungsregler", 24) + field("BAStk ATRTWW", 16) +
                                       field("Keine Daten empfangen", 24);
inline const QByteArray kEnglishWords = QByteArray(1, 26) + field("Auto 1", 8) + field("Auto 2", 8) +
                                        field("Auto 3", 8) + field("Heating", 8) + field("Comfort", 8) +
                                        field("Set-back", 8) + field("Summer", 8) + field("Off", 8) +
                                        field("Special", 8) + field("Routine message", 24) +
                                        field("System start", 24);
inline const QByteArray kEnglishTexts = QByteArray(1, 27) + field("External alarm", 24) +
                                        field("No heating controller", 24) + field("BAStk ATRTWW", 16) +
                                        field("No data received", 24);

} // namespace smsblocks
