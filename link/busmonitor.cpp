#include "link/busmonitor.h"

#include "link/alarmrecord.h"
#include "link/catalogue.h"
#include "link/devicecodes.h"

#include "platform/ownerfiles.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString BusLoadFormat() { return LoadText("_SBusAuslastungMaximal"); }

// The telegram bytes [first, end) that hold the SIM PIN of an alarm record
// answer; an empty range for every other telegram. An answer cut short hides
// what it has of the PIN.
struct Hidden {
    int first = 0;
    int end = 0;
    bool contains(int i) const { return i >= first && i < end; }
};
Hidden HiddenPin(const uint8_t *telegram, int length) {
    if (length < 3 || telegram[0] != code::Interface || telegram[2] != alarmrecord::kGetCommand)
        return {};
    const int first = alarmrecord::kAnswerData + alarmrecord::kPinOffset;
    return {first, first + alarmrecord::kPinLength};
}

// Two digits of a date or time field.
QString twoDigits(int value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); }

} // namespace

QDateTime SystemWallClock() { return QDateTime::currentDateTime(); }

QString FormatUnsigned(const QString &format, std::initializer_list<uint64_t> values) {
    QString out;
    out.reserve(format.size() + 16);
    auto next = values.begin();
    const qsizetype size = format.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = format.at(i);
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (i + 1 < size && format.at(i + 1) == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        QChar fill = QLatin1Char(' ');
        if (j < size && format.at(j) == QLatin1Char('0')) {
            fill = QLatin1Char('0');
            ++j;
        }
        int width = 0;
        while (j < size && format.at(j).isDigit() && width < 100)
            width = width * 10 + format.at(j++).digitValue();
        const QChar conv = j < size ? format.at(j) : QChar();
        int base = 0;
        bool upper = false;
        if (conv == QLatin1Char('u')) {
            base = 10;
        } else if (conv == QLatin1Char('X')) {
            base = 16;
            upper = true;
        } else if (conv == QLatin1Char('x')) {
            base = 16;
        }
        if (base == 0 || next == values.end()) {
            out += c; // not ours: the text goes on as written
            continue;
        }
        QString digits = QString::number(qulonglong(*next++), base);
        if (upper)
            digits = digits.toUpper();
        out += digits.rightJustified(width, fill);
        i = j;
    }
    return out;
}

QString BusLoadText(const LoadFigures &figures) {
    return FormatUnsigned(BusLoadFormat(), {figures.maximum, figures.average, figures.current});
}

BusLoad::Counted BusLoad::Count(uint32_t t, uint32_t bytes) {
    Counted result;
    if (m_index < 0) {
        m_lastTime = t;
        m_index = 0;
        m_ringNotFull = true;
        for (auto &entry : m_ring)
            entry = Entry{};
        m_ringMs = m_ringBytes = m_totalMs = m_totalBytes = 0;
        return result;
    }
    // Unsigned difference: right across the wrap of the 32-bit tick count.
    result.gap = t - m_lastTime;
    m_totalMs += result.gap;
    m_totalBytes += bytes;
    Entry &entry = m_ring[m_index];
    m_ringMs -= entry.ms;
    m_ringBytes -= entry.bytes;
    entry = Entry{result.gap, bytes};
    m_ringMs += entry.ms;
    m_ringBytes += entry.bytes;
    if (!m_ringNotFull && m_ringMs != 0 && m_totalMs != 0) {
        LoadFigures figures;
        figures.current = m_ringBytes * 104 / m_ringMs;
        figures.average = m_totalBytes * 104 / m_totalMs;
        if (figures.current > m_maximum)
            m_maximum = figures.current;
        figures.maximum = m_maximum;
        result.figures = figures;
    }
    if (++m_index == kRingSize) {
        m_index = 0;
        m_ringNotFull = false;
    }
    m_lastTime = t;
    return result;
}

QString FormatMonitorLine(const QDateTime &now, uint32_t t, uint32_t gap, const uint8_t *telegram, int length) {
    const QTime time = now.time();
    QString line = twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute());
    line += FormatUnsigned(QStringLiteral(" %1u:%02u:%03u - %01u.%03u: "),
                           {(t / 60000) % 10, (t / 1000) % 60, t % 1000, (gap / 1000) % 10, gap % 1000});
    // Code, length and payload; the checksum is the last byte.
    int shown = length - 1;
    if (shown > kMaxLineBytes)
        shown = kMaxLineBytes;
    static const char hex[] = "0123456789ABCDEF";
    line.reserve(line.size() + 3 * (shown > 0 ? shown : 0));
    // The list and the log are no place for the SIM PIN in clear.
    const Hidden pin = HiddenPin(telegram, length);
    for (int i = 0; i < shown; ++i) {
        if (pin.contains(i)) {
            line += QStringLiteral("** ");
            continue;
        }
        line += QLatin1Char(hex[telegram[i] >> 4]);
        line += QLatin1Char(hex[telegram[i] & 0x0F]);
        line += QLatin1Char(' ');
    }
    return line;
}

MonitorLog::MonitorLog(QString fileName, WallClock clock) : m_fileName(std::move(fileName)), m_clock(std::move(clock)) {
    m_file.setFileName(m_fileName);
}

MonitorLog::~MonitorLog() { CloseLogFile(); }

QString MonitorLog::DefaultFileName() { return QDir(QDir::currentPath()).filePath(QStringLiteral("templog.txt")); }

void MonitorLog::write(const QString &text) {
    // The files were always written in text mode on Windows, where each line
    // feed is stored as CR LF; with the CR the text carries itself, every line
    // end becomes CR CR LF. Writing in binary keeps those bytes everywhere.
    QByteArray bytes = platform::ToBytes(text);
    bytes.replace("\n", "\r\n");
    m_file.write(bytes);
}

void MonitorLog::OpenLogFile() {
    if (m_file.isOpen())
        return;
    // Made for the owner only before it is opened: the traffic it records is
    // the user's business (settings, phone numbers), not every user's.
    if (!platform::MakeOwnerOnlyFile(m_fileName, true) || !m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QDateTime now = m_clock();
    const QDate d = now.date();
    const QTime t = now.time();
    const QString stamp = QString::number(d.year()).rightJustified(4, QLatin1Char('0')) + QLatin1Char('-') +
                          twoDigits(d.month()) + QLatin1Char('-') + twoDigits(d.day()) + QLatin1Char(' ') +
                          twoDigits(t.hour()) + QLatin1Char(':') + twoDigits(t.minute()) + QLatin1Char(':') +
                          twoDigits(t.second());
    write(QStringLiteral("\r\n\r\nBus-Monitor ") + stamp + QStringLiteral("\r\n\r\n"));
}

void MonitorLog::WriteLogLine(const QString &line) {
    if (m_file.isOpen())
        write(line + QStringLiteral("\r\n"));
}

void MonitorLog::CloseLogFile() {
    if (m_file.isOpen())
        m_file.close();
}

void MonitorLog::RestartLogFile() {
    const bool wasOpen = m_file.isOpen();
    CloseLogFile();
    QFile::remove(m_fileName);
    if (wasOpen)
        OpenLogFile();
}

void MonitorLog::Flush() {
    if (m_file.isOpen())
        m_file.flush();
}

bool MonitorLog::SaveCopy(const QString &target) {
    Flush();
    const QFileInfo source(m_fileName);
    if (!source.exists())
        return false;
    // Copying the file onto itself would first delete it.
    const QFileInfo destination(target);
    if (destination.exists() && destination == source)
        return true;
    if (destination.exists() && !QFile::remove(target))
        return false;
    return QFile::copy(m_fileName, target);
}
