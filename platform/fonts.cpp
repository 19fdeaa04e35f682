#include "platform/fonts.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace platform {
namespace {

struct Substitute {
    const char *family;
    const char *with;
};

// Same advance widths, glyph for glyph.
constexpr Substitute kSubstitutes[] = {
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

// Where fonts-wine puts them: no font folder of the system's.
constexpr const char *kTahomaFolder = "/usr/share/wine/fonts";

} // namespace

void UseCompatibleFonts() {
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        const QDir dir{QString::fromLatin1(kTahomaFolder)};
        for (const char *file : {"tahoma.ttf", "tahomabd.ttf"})
            if (QFile::exists(dir.filePath(QLatin1String(file))))
                QFontDatabase::addApplicationFont(dir.filePath(QLatin1String(file)));
    }
    for (const Substitute &s : kSubstitutes) {
        const QString family = QLatin1String(s.family);
        // A family the system has (or already maps itself) keeps its own font.
        if (!QFontDatabase::hasFamily(family) && QFont::substitutes(family).isEmpty())
            QFont::insertSubstitution(family, QLatin1String(s.with));
    }
}

} // namespace platform
