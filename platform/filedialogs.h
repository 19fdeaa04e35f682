#pragma once
// Open and save file dialogs go through one sink, so that tests choose the
// file instead of a user.
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

class FileDialogSink {
public:
    virtual ~FileDialogSink() = default;
    // Returns the chosen file, empty when the user cancelled.
    virtual QString saveFile(QWidget *parent, const QString &fileName, const QString &filter,
                             const QString &defaultSuffix) = 0;
    virtual QString openFile(QWidget *parent, const QString &fileName, const QString &filter) = 0;
};

FileDialogSink &FileDialogs();
void SetFileDialogSink(FileDialogSink *sink);

// Test sink: answers with the next queued file name (empty: cancelled).
class ScriptedFileDialogs : public FileDialogSink {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    QString saveFile(QWidget *, const QString &fileName, const QString &filter, const QString &defaultSuffix) override;
    QString openFile(QWidget *, const QString &fileName, const QString &filter) override;
    QStringList answers;
    QStringList asked; // the file name and filter of each dialog, "name|filter"
};

} // namespace platform
