#pragma once
// The bus monitor's logic without widgets: the bus-load statistics, the text
// of one monitor line, and the running log file "templog.txt".
#include <QDateTime>
#include <QFile>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

// The wall-clock time for the "hh:mm" of each line and the log header; tests
// fix it.
using WallClock = std::function<QDateTime()>;
QDateTime SystemWallClock();

// Formats a printf-style text with unsigned numbers: "%u", "%X" and "%x" with
// an optional '0' flag and width, and "%%". A placeholder without a value left
// (or one this formatter does not know) stays as it is, so that a translated
// text with a wrong placeholder shows wrongly but cannot do harm.
QString FormatUnsigned(const QString &format, std::initializer_list<uint64_t> values);

// Load of the bus in percent, shown in the monitor's load label.
struct LoadFigures {
    uint64_t maximum = 0;
    uint64_t average = 0;
    uint64_t current = 0;
    bool operator==(const LoadFigures &) const = default;
};

// The label text for the figures.
QString BusLoadText(const LoadFigures &figures);

// Statistics over the last 32 telegrams and over everything since the window
// was shown. The entries keep the whole gap (a bus that is silent for more
// than 65 s must not look busy) and the sums are 64-bit, so no figure wraps.
class BusLoad {
public:
    static constexpr int kRingSize = 32;

    struct Counted {
        uint32_t gap = 0;                   // ms since the previous telegram
        std::optional<LoadFigures> figures; // none: the label stays as it is
    };

    // The next telegram only restarts the statistics (the window was shown).
    void RequestRestart() { m_index = -1; }

    // Counts a telegram of `bytes` bytes (n + 3) that arrived at `t` ms. The
    // figures come once the ring has been filled, and only while the time of
    // the ring and the total time are not 0. `t` becomes the last time.
    Counted Count(uint32_t t, uint32_t bytes);

    // The highest current load shown since the program started.
    uint64_t maximum() const { return m_maximum; }

private:
    struct Entry {
        uint32_t ms = 0;
        uint32_t bytes = 0;
    };

    int m_index = -1; // -1: the next telegram restarts
    Entry m_ring[kRingSize] = {};
    uint64_t m_ringMs = 0;
    uint64_t m_ringBytes = 0;
    uint64_t m_totalMs = 0;
    uint64_t m_totalBytes = 0;
    bool m_ringNotFull = true;
    uint64_t m_maximum = 0;
    uint32_t m_lastTime = 0;
};

// The monitor line of a telegram: the wall-clock "hh:mm", the telegram's time
// (minutes mod 10, seconds, ms), the gap (seconds mod 10, ms), which together
// take always 24 characters, then the code, the length and the payload in
// hexadecimal (not the checksum), at most kMaxLineBytes bytes. The SIM PIN
// of an alarm record answer shows as "**" for each of its bytes.
// `telegram` holds `length` = n + 3 bytes.
constexpr int kMaxLineBytes = 132;
QString FormatMonitorLine(const QDateTime &now, uint32_t t, uint32_t gap, const uint8_t *telegram, int length);

// The running log, for its owner only. Each opening appends a header with
// the date and time, each line is followed by a line end. The file keeps the bytes of the files the
// program always wrote: every line end is CR CR LF, on every platform.
class MonitorLog {
public:
    explicit MonitorLog(QString fileName, WallClock clock = SystemWallClock);
    ~MonitorLog();

    // The file name for a log in the process's current directory.
    static QString DefaultFileName();

    const QString &fileName() const { return m_fileName; }
    bool isOpen() const { return m_file.isOpen(); }
    void SetClock(WallClock clock) { m_clock = std::move(clock); }

    // Opens for appending and writes the header; nothing when the log is
    // already open (it keeps one header) or the file cannot be opened.
    void OpenLogFile();
    // Line + line end, when the log is open.
    void WriteLogLine(const QString &line);
    // Closes when open.
    void CloseLogFile();
    // Open: close, delete the file and open it again; closed: delete the file.
    void RestartLogFile();
    // Hands what is buffered to the file.
    void Flush();

    // Copies the log, every line written so far included, to `target`,
    // replacing it. A target that is the log file itself stays as it is.
    // False when there was nothing to copy or the copy failed.
    bool SaveCopy(const QString &target);

private:
    void write(const QString &text);

    QString m_fileName;
    WallClock m_clock;
    QFile m_file;
};
