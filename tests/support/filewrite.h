#pragma once
// A file of the given bytes in a test's folder, for the loaders' tests.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The file's path; empty when it could not be written.
inline QString WriteTestFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return f.fileName();
}
