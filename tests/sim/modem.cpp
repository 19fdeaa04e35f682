#include "sim/modem.h"

namespace sim {

namespace {

QByteArray result(const QByteArray &text) { return "\r\n" + text + "\r\n"; }

QByteArray resultText(DialResult r, const QByteArray &connect) {
    switch (r) {
    case DialResult::Connect: return connect;
    case DialResult::Busy: return "BUSY";
    case DialResult::NoCarrier: return "NO CARRIER";
    case DialResult::NoAnswer: return "NO ANSWER";
    case DialResult::Error: return "ERROR";
    case DialResult::NoDialtone: return "NO DIALTONE";
    case DialResult::Nothing: break;
    }
    return {};
}

} // namespace

// ---- script and record ----------------------------------------------------------

void ModemPersonality::setDialResults(const QList<DialResult> &results) {
    std::lock_guard lock(m_mutex);
    m_results = results.isEmpty() ? QList<DialResult>{DialResult::Connect} : results;
}

void ModemPersonality::setResultDelay(double ms) {
    std::lock_guard lock(m_mutex);
    m_resultDelay = ms;
}

void ModemPersonality::setConnectText(const QByteArray &text) {
    std::lock_guard lock(m_mutex);
    m_connectText = text;
}

void ModemPersonality::setPrompt(double delayMs, const QList<int> &cuts, double gapMs) {
    std::lock_guard lock(m_mutex);
    m_promptDelay = delayMs;
    m_promptCuts = cuts;
    m_promptGap = gapMs;
}

int ModemPersonality::dialAttempts() const {
    std::lock_guard lock(m_mutex);
    return m_attempts;
}

QList<QByteArray> ModemPersonality::dialledNumbers() const {
    std::lock_guard lock(m_mutex);
    return m_numbers;
}

QList<QByteArray> ModemPersonality::commandLines() const {
    std::lock_guard lock(m_mutex);
    return m_commands;
}

int ModemPersonality::hangUps() const {
    std::lock_guard lock(m_mutex);
    return m_hangUps;
}

int ModemPersonality::escapes() const {
    std::lock_guard lock(m_mutex);
    return m_escapes;
}

int ModemPersonality::aborts() const {
    std::lock_guard lock(m_mutex);
    return m_aborts;
}

bool ModemPersonality::online() const {
    std::lock_guard lock(m_mutex);
    return m_mode == Mode::Login || m_mode == Mode::Data || m_mode == Mode::Escaped;
}

bool ModemPersonality::loggedIn() const {
    std::lock_guard lock(m_mutex);
    return m_loggedIn;
}

QByteArray ModemPersonality::password() const {
    std::lock_guard lock(m_mutex);
    return m_password;
}

QByteArray ModemPersonality::earlyBytes() const {
    std::lock_guard lock(m_mutex);
    return m_early;
}

// ---- device thread --------------------------------------------------------------

QList<Reply> ModemPersonality::onTelegram(const Received &t) {
    std::lock_guard lock(m_mutex);
    // Only the logged-in line reaches the interface device.
    if (m_mode != Mode::Data)
        return {};
    return m_remote ? m_remote->onTelegram(t) : m_interface.onTelegram(t);
}

void ModemPersonality::setRemote(std::shared_ptr<Personality> remote) {
    std::lock_guard lock(m_mutex);
    m_remote = std::move(remote);
}

QByteArray ModemPersonality::dropCarrier() {
    std::lock_guard lock(m_mutex);
    m_mode = Mode::Command;
    m_loggedIn = false;
    m_line.clear();
    return result("NO CARRIER");
}

bool ModemPersonality::onBytes(const QByteArray &chunk, QList<Reply> &replies) {
    std::lock_guard lock(m_mutex);
    switch (m_mode) {
    case Mode::Command:
    case Mode::Dialling:
    case Mode::Escaped:
        commandBytes(chunk, replies);
        return true;
    case Mode::Login:
    case Mode::Data:
        break;
    }
    if (chunk == "+++") {
        ++m_escapes;
        m_mode = Mode::Escaped;
        replies.append(Reply::raw(result("OK")).after(kGuardMs));
        return true;
    }
    if (m_mode == Mode::Data)
        return false;

    // Login: the four bytes after the prompt are the password.
    qsizetype i = 0;
    if (clockNow() < m_promptDue) {
        m_early.append(chunk);
        return true;
    }
    while (i < chunk.size() && m_password.size() < 4)
        m_password.append(chunk[i++]);
    if (m_password.size() == 4) {
        m_loggedIn = true;
        m_mode = Mode::Data;
    }
    // What follows the password is the first telegram traffic.
    return i == chunk.size();
}

void ModemPersonality::commandBytes(const QByteArray &bytes, QList<Reply> &replies) {
    if (bytes.isEmpty())
        return;
    if (m_echo && m_mode != Mode::Dialling)
        replies.append(Reply::raw(bytes));
    for (const char c : bytes) {
        if (m_mode == Mode::Dialling) {
            // Any character cancels a dial still waiting for its result.
            ++m_aborts;
            m_mode = Mode::Command;
            replies.append(Reply::raw(result("NO CARRIER")));
            continue;
        }
        if (m_mode == Mode::Login || m_mode == Mode::Data)
            break; // the rest of a chunk behind a dial that connected at once
        if (c == '\n')
            continue;
        if (c != '\r') {
            m_line.append(c);
            continue;
        }
        const QByteArray line = m_line;
        m_line.clear();
        commandLine(line, replies);
    }
}

void ModemPersonality::commandLine(const QByteArray &line, QList<Reply> &replies) {
    m_commands.append(line);
    const qsizetype at = line.toUpper().indexOf("AT");
    if (at < 0)
        return; // a modem ignores what does not begin with "AT"
    const QByteArray cmd = line.mid(at + 2).trimmed().toUpper();
    if (cmd.startsWith('D')) {
        dial(line.mid(at + 3).trimmed(), replies);
        return;
    }
    if (cmd == "H" || cmd == "H0") {
        ++m_hangUps;
        m_mode = Mode::Command;
        m_loggedIn = false;
    } else if (cmd == "O") {
        if (m_mode != Mode::Escaped) {
            replies.append(Reply::raw(result("NO CARRIER")));
            return;
        }
        m_mode = Mode::Data;
        replies.append(Reply::raw(result(m_connectText)));
        return;
    } else if (cmd.startsWith('Z') || cmd == "E1") {
        m_echo = true;
    } else if (cmd == "E0") {
        m_echo = false;
    }
    replies.append(Reply::raw(result("OK")));
}

void ModemPersonality::dial(const QByteArray &command, QList<Reply> &replies) {
    QByteArray number = command;
    if (number.startsWith('T') || number.startsWith('t') || number.startsWith('P') || number.startsWith('p'))
        number.remove(0, 1);
    ++m_attempts;
    m_numbers.append(number);
    const DialResult r = m_results.at(std::min<qsizetype>(m_attempts, m_results.size()) - 1);
    if (r == DialResult::Nothing) {
        m_mode = Mode::Dialling;
        return;
    }
    replies.append(Reply::raw(result(resultText(r, m_connectText))).after(m_resultDelay));
    if (r != DialResult::Connect)
        return;
    m_mode = Mode::Login;
    m_loggedIn = false;
    m_password.clear();
    m_early.clear();
    const double delay = m_resultDelay + m_promptDelay;
    replies.append(Reply::raw("PASS?").after(delay).splitAt(m_promptCuts, m_promptGap));
    m_promptDue = clockNow() + delay + m_promptGap * double(m_promptCuts.size());
}

// ---- the device -------------------------------------------------------------------

ModemDevice::ModemDevice() : m_modem(std::make_shared<ModemPersonality>()) { setPersonality(m_modem); }

void ModemDevice::dropCarrier() { inject(Reply::raw(m_modem->dropCarrier())); }

} // namespace sim
