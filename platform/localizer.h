#pragma once
// Run-time language switch. German is built in (the source texts); every
// other language is a Qt language file "morvantek_<ext>.qm" beside the
// executable. Switching installs the file's translator, so that widgets get
// a LanguageChange event and the text catalogue answers in the new language.
// Qt's own texts (standard buttons, file dialogs) follow from Qt's language
// file "qtbase_<ext>.qm" of the same language, German included, when the
// system has it.
#include <QList>
#include <QObject>
#include <QString>
#include <QTranslator>
#include <memory>

namespace platform {

class Localizer : public QObject {
    Q_OBJECT
public:
    struct Language {
        QString ext;  // "de" for the built-in German, else the file's suffix
        QString name; // the language's own name ("Deutsch", "English")
    };

    static Localizer &instance();

    // Switches to the language kept in the settings value "LocalizerExt"
    // (German when none is kept or its file is missing); Qt's own texts are
    // switched even when that is the built-in German.
    void InitReg();

    QList<Language> languages() const;
    QString current() const { return m_current; }
    // Switches and remembers the choice; false when the language is unknown.
    bool SetLanguage(const QString &ext);

    // Folder of the language files; the executable's folder unless a test sets it.
    void setDirectory(const QString &dir) { m_dir = dir; }
    QString directory() const;

signals:
    void beforeLanguageChange();
    void afterLanguageChange();

private:
    QString fileFor(const QString &ext) const;
    // Qt's own translator for `ext`; null when Qt has no file for it (English).
    static std::unique_ptr<QTranslator> qtTranslatorFor(const QString &ext);

    QString m_dir;
    QString m_current = QStringLiteral("de");
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

} // namespace platform
