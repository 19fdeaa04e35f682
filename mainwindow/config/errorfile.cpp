/*
 * Holds at most one report open; opening another closes the earlier one first.
 */
#include "mainwindow/config/errorfile.h"

#include "platform/text.h"

bool ErrorFile::Open(const QString &fileName) {
    Close();
    m_file.setFileName(fileName);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void ErrorFile::Append(const QString &text) {
    if (!m_file.isOpen())
        return;
    QString lines = text;
    // Opened without QIODevice::Text, the file gets its CR only here.
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    m_file.write(platform::ToBytes(lines));
}

void ErrorFile::Close() {
    if (m_file.isOpen())
        m_file.close();
}
