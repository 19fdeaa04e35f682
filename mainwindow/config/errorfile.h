#pragma once
// An error file (".err"): a text report that the error-memory handlers of
// the Solar and the fresh-water pages open, to which each answered entry
// appends its lines, and which is closed after the last one. Lines are
// written as the Windows tool wrote them: CR LF, one byte per character
// (Windows-1252). Whatever was written stays on disk when a read fails.
#include <QFile>
#include <QString>

class ErrorFile {
public:
    // Creates (truncates) the file; false when it cannot be created.
    bool Open(const QString &fileName);
    bool isOpen() const { return m_file.isOpen(); }
    // `text` with "\n" line ends, appended in the file's form; nothing while
    // no file is open.
    void Append(const QString &text);
    void Close();

private:
    QFile m_file;
};
