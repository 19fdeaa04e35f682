#include "platform/localizer.h"

#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace platform {
namespace {
const char *const kBaseName = "morvantek_";
// The name a language file gives its own language.
const char *const kSelfName = QT_TRANSLATE_NOOP("Localizer", "Deutsch");
} // namespace

Localizer &Localizer::instance() {
    static Localizer localizer;
    return localizer;
}

QString Localizer::directory() const {
    return m_dir.isEmpty() ? QCoreApplication::applicationDirPath() : m_dir;
}

QString Localizer::fileFor(const QString &ext) const {
    return QDir(directory()).filePath(QLatin1String(kBaseName) + ext + QStringLiteral(".qm"));
}

std::unique_ptr<QTranslator> Localizer::qtTranslatorFor(const QString &ext) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral("qtbase_") + ext, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return t;
}

void Localizer::InitReg() {
    const QString ext = OpenSettings()->value(QStringLiteral("LocalizerExt")).toString();
    // Also with the built-in German: Qt's own texts start in English.
    if (ext.isEmpty() || !SetLanguage(ext))
        SetLanguage(QStringLiteral("de"));
}

QList<Localizer::Language> Localizer::languages() const {
    QList<Language> out{{QStringLiteral("de"), QStringLiteral("Deutsch")}};
    const QStringList files =
        QDir(directory()).entryList({QLatin1String(kBaseName) + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString ext = QFileInfo(file).completeBaseName().mid(int(qstrlen(kBaseName)));
        if (ext.isEmpty() || ext == QLatin1String("de"))
            continue;
        QTranslator t;
        QString name = ext;
        if (t.load(QDir(directory()).filePath(file))) {
            const QString own = t.translate("Localizer", kSelfName);
            if (!own.isEmpty())
                name = own;
        }
        out.append({ext, name});
    }
    return out;
}

bool Localizer::SetLanguage(const QString &ext) {
    std::unique_ptr<QTranslator> next;
    if (ext != QLatin1String("de")) {
        next = std::make_unique<QTranslator>();
        if (!next->load(fileFor(ext)))
            return false;
    }
    std::unique_ptr<QTranslator> nextQt = qtTranslatorFor(ext);
    emit beforeLanguageChange();
    for (QTranslator *old : {m_translator.get(), m_qtTranslator.get()})
        if (old)
            QCoreApplication::removeTranslator(old);
    m_translator = std::move(next);
    m_qtTranslator = std::move(nextQt);
    for (QTranslator *t : {m_qtTranslator.get(), m_translator.get()})
        if (t)
            QCoreApplication::installTranslator(t);
    m_current = ext;
    OpenSettings()->setValue(QStringLiteral("LocalizerExt"), ext);
    // The widgets' language-change events are posted: let every form switch
    // before the end of the switch is announced, as the forms' texts are
    // complete from then on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit afterLanguageChange();
    return true;
}

} // namespace platform
