#pragma once
// A Hayes modem at the far end of the pseudo-terminal, with the remote
// interface device behind its line. In command mode it answers "AT" command
// lines (echoing them while echo is on); a dial command brings the result the
// test chose for that attempt. After "CONNECT" it sends the login prompt
// "PASS?" (whole or in chunks), takes the next four bytes as the password and
// from then on is the interface device (sim::InterfaceDevice answers, the
// device's script applies). Leaving data mode: "+++" as a chunk of its own
// (the guard time around it is the program's), answered "OK" after the guard
// time, then "ATH" drops the line and "ATO" goes back online. A pty has no DTR
// line, so that is the only way to hang up here; dropCarrier() is the far end
// hanging up.
//
// Bytes that follow the password in the same chunk are framed by the device
// as they are: test passwords should not hold bytes that can begin a telegram
// (10..38), which printable letters and digits never are.
#include "sim/ptydevice.h"

#include <QByteArray>
#include <QList>
#include <memory>
#include <mutex>

namespace sim {

enum class DialResult { Connect, Busy, NoCarrier, NoAnswer, Error, NoDialtone, Nothing };

class ModemPersonality : public Personality {
public:
    static constexpr double kGuardMs = 1000;

    // ---- script (any thread)
    // The result of each dial attempt in turn; the last one repeats. Default: Connect.
    void setDialResults(const QList<DialResult> &results);
    // From the dial command to its result.
    void setResultDelay(double ms);
    void setConnectText(const QByteArray &text);
    // The prompt follows "CONNECT" after `delayMs`, cut at `cuts` into chunks
    // `gapMs` apart.
    void setPrompt(double delayMs, const QList<int> &cuts = {}, double gapMs = 0);
    // The device behind the modem (default: a plain interface device).
    void setRemote(std::shared_ptr<Personality> remote);

    // ---- record (any thread)
    int dialAttempts() const;
    QList<QByteArray> dialledNumbers() const;
    // Every command line taken in command mode, as it came (without CR).
    QList<QByteArray> commandLines() const;
    int hangUps() const; // "ATH" commands
    int escapes() const; // "+++" taken in data mode
    int aborts() const;  // dials cancelled by a character
    bool online() const; // the line is up (data mode, login, or escaped)
    bool loggedIn() const;
    // The four bytes that answered the prompt.
    QByteArray password() const;
    // Bytes that came in data mode before the prompt had gone out.
    QByteArray earlyBytes() const;

    // ---- device thread
    QList<Reply> onTelegram(const Received &t) override;
    bool onBytes(const QByteArray &chunk, QList<Reply> &replies) override;
    // The far end hangs up; returns the result text to send.
    QByteArray dropCarrier();

private:
    enum class Mode { Command, Dialling, Login, Data, Escaped };

    void commandBytes(const QByteArray &bytes, QList<Reply> &replies);
    void commandLine(const QByteArray &line, QList<Reply> &replies);
    void dial(const QByteArray &number, QList<Reply> &replies);

    mutable std::mutex m_mutex;
    InterfaceDevice m_interface;
    std::shared_ptr<Personality> m_remote;
    Mode m_mode = Mode::Command;
    bool m_echo = true;
    QByteArray m_line;

    QList<DialResult> m_results{DialResult::Connect};
    double m_resultDelay = 50;
    QByteArray m_connectText = "CONNECT 9600";
    double m_promptDelay = 100;
    QList<int> m_promptCuts;
    double m_promptGap = 0;
    double m_promptDue = 0; // simulator clock

    int m_attempts = 0;
    QList<QByteArray> m_numbers;
    QList<QByteArray> m_commands;
    int m_hangUps = 0;
    int m_escapes = 0;
    int m_aborts = 0;
    bool m_loggedIn = false;
    QByteArray m_password;
    QByteArray m_early;
};

// The modem on a pseudo-terminal.
class ModemDevice : public PtyDevice {
public:
    ModemDevice();
    ModemPersonality &modem() { return *m_modem; }
    // The far end hangs up: "NO CARRIER", and the modem is back in command mode.
    void dropCarrier();

private:
    std::shared_ptr<ModemPersonality> m_modem;
};

} // namespace sim
