/*
 * Chooses files through one replaceable object: Qt's dialogs, unless another sink has been set in
 * a global pointer. The scripted sink puts itself there while it lives, takes its answers from a
 * queue and notes each question.
 */
#include "platform/filedialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace platform {
namespace {

// The filters come as "Text file|*.txt|..." pairs; Qt wants "Text file (*.txt);;...".
QString qtFilter(const QString &filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // "Text|*.txt|All|*" becomes "Text (*.txt);;All (*)". A last part without a partner, as after
    // a closing '|', is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return out.join(QStringLiteral(";;"));
}

class QtFileDialogs : public FileDialogSink {
public:
    QString saveFile(QWidget *parent, const QString &fileName, const QString &filter,
                     const QString &defaultSuffix) override {
        QFileDialog dlg(parent, QString(), fileName, qtFilter(filter));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        QString suffix = defaultSuffix;
        // Turns "*.txt" or ".txt" into the bare "txt".
        suffix.remove(QStringLiteral("*.")).remove(QLatin1Char('.'));
        dlg.setDefaultSuffix(suffix);
        return dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first()
                                                                                   : QString();
    }
    QString openFile(QWidget *parent, const QString &fileName, const QString &filter) override {
        return QFileDialog::getOpenFileName(parent, QString(), fileName, qtFilter(filter));
    }
};

// Not owned: a sink must be taken out before it is destroyed.
FileDialogSink *g_sink = nullptr;

} // namespace

FileDialogSink &FileDialogs() {
    static QtFileDialogs real;
    return g_sink ? *g_sink : real;
}

void SetFileDialogSink(FileDialogSink *sink) { g_sink = sink; }

ScriptedFileDialogs::ScriptedFileDialogs() { SetFileDialogSink(this); }
ScriptedFileDialogs::~ScriptedFileDialogs() {
    // Takes out only itself: a sink set later stays in place when this one goes.
    if (&FileDialogs() == this)
        SetFileDialogSink(nullptr);
}

QString ScriptedFileDialogs::saveFile(QWidget *, const QString &fileName, const QString &filter, const QString &) {
    asked << fileName + QLatin1Char('|') + filter;
    // An empty queue counts as a cancelled dialog; takeFirst needs at least one entry.
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

QString ScriptedFileDialogs::openFile(QWidget *, const QString &fileName, const QString &filter) {
    asked << fileName + QLatin1Char('|') + filter;
    return answers.isEmpty() ? QString() : answers.takeFirst();
}

} // namespace platform
