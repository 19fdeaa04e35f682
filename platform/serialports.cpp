#include "platform/serialports.h"

#include <QRegularExpression>
#include <QSerialPortInfo>

namespace platform {
namespace {

class QtSerialPortEnumerator : public SerialPortEnumerator {
public:
    QList<SerialPortEntry> ports() const override {
        QList<SerialPortEntry> out;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
            SerialPortEntry e;
            e.portName = info.portName();
            e.systemLocation = info.systemLocation();
            e.description = info.description();
            e.manufacturer = info.manufacturer();
            e.hasVendorId = info.hasVendorIdentifier();
            e.vendorId = info.vendorIdentifier();
            e.comNumber = ComNumberForName(e.portName);
            out.append(e);
        }
        return out;
    }
};

SerialPortEnumerator *g_enumerator = nullptr;

} // namespace

QString SerialPortEntry::entryText() const {
    QString text = comNumber > 0 ? QStringLiteral("COM%1").arg(comNumber) : portName;
    QString detail = systemLocation;
    if (!description.isEmpty())
        detail += QLatin1Char(' ') + description;
    return text + QStringLiteral(" (") + detail + QLatin1Char(')');
}

SerialPortEnumerator &SerialPorts() {
    static QtSerialPortEnumerator real;
    return g_enumerator ? *g_enumerator : real;
}

void SetSerialPortEnumerator(SerialPortEnumerator *enumerator) { g_enumerator = enumerator; }

int ComNumberForName(const QString &portName) {
#ifdef Q_OS_WIN
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    auto m = com.match(portName);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
#else
    static const QRegularExpression tty(QStringLiteral("^tty(USB|ACM|S)(\\d+)$"));
    auto m = tty.match(portName);
    if (!m.hasMatch())
        return 0;
    const int k = m.captured(2).toInt();
    if (k > 49)
        return 0;
    const QString kind = m.captured(1);
    if (kind == QLatin1String("USB"))
        return k + 1;
    if (kind == QLatin1String("ACM"))
        return k + 51;
    return k + 101;
#endif
}

QString LocationForComNumber(const QList<SerialPortEntry> &ports, int n) {
    for (const auto &p : ports)
        if (n > 0 && p.comNumber == n)
            return p.systemLocation;
    return {};
}

FakeSerialPortEnumerator::FakeSerialPortEnumerator() { SetSerialPortEnumerator(this); }

FakeSerialPortEnumerator::~FakeSerialPortEnumerator() {
    if (&SerialPorts() == this)
        SetSerialPortEnumerator(nullptr);
}

} // namespace platform
