// The configuration reader through the Comfort page: any file is loaded, the
// page's file is taken (A), and a fresh page that loads A must give A again.
// Whatever a file holds, what the program saves from it is a fixed point:
// loading a saved file loses or changes nothing.
//
// The dialogs' lines are stood in for by an echo per slot (it keeps the
// value of its own key and writes it back), so that the gates of the slots
// take part.
#include "fuzzsupport.h"
#include "mainwindow/comfort/comfortpage.h"
#include "mainwindow/config/configfile.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <map>

namespace {

class EchoLines : public ComfortConfigLines {
public:
    static QString keyOf(Slot slot) { return QStringLiteral("Slot%1").arg(int(slot)); }
    void WriteLines(Slot slot, ConfigWriter &file, const ControllerVersions &) override {
        const auto it = values.find(int(slot));
        if (it != values.end())
            file.WriteCfgLine(keyOf(slot), it->second);
    }
    void ReadLine(Slot slot, const QString &line, const ControllerVersions &) override {
        QString value;
        if (ReadCfgText(line, keyOf(slot), &value))
            values[int(slot)] = value;
    }
    std::map<int, QString> values;
};

struct Page {
    QWidget tab;
    ComfortSettings image;
    ControllerVersions versions;
    bool valid = false;
    EchoLines lines;
    ComfortPage page{&tab, ComfortShared{image, versions, valid}, nullptr};
    Page() { page.setConfigLines(&lines); }
};

bool writeFile(const QString &name, const QByteArray &bytes) {
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    platform::SetDecimalSeparator(QLatin1Char(','));
    fuzz::WarmUp([] {
        fuzz::StartApplication();
        Page warm;
        warm.page.ComfortFileBytes();
        // A field laid out with every character a file can hold: the font
        // fallbacks that characters without a glyph look up are cached now,
        // not by a run (the font library's records are not counted as leaks).
        QByteArray every(256, '\0');
        for (int i = 0; i < every.size(); ++i)
            every[i] = char(i);
        QLineEdit field;
        field.setText(platform::FromBytes(every));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("fuzz.cfg"));
    FUZZ_CHECK(writeFile(name, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))));

    Page first;
    first.page.LoadComfortFile(name);
    const QByteArray saved = first.page.ComfortFileBytes();
    // Saved files are CR LF throughout and end with a line end.
    FUZZ_CHECK(saved.endsWith("\r\n") && saved.count('\n') == saved.count("\r\n"));

    FUZZ_CHECK(writeFile(name, saved));
    Page second;
    second.page.LoadComfortFile(name);
    FUZZ_CHECK(second.valid);
    const QByteArray again = second.page.ComfortFileBytes();
    if (again != saved) {
        std::fprintf(stderr, "saved:\n%s\nsaved again:\n%s\n", saved.constData(), again.constData());
        FUZZ_CHECK(again == saved);
    }
    return 0;
}
