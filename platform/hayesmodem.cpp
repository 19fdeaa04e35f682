/*
 * Drives a modem on a serial port with AT commands, as a state machine moved on by result lines
 * (onResult) and by one single-shot timer (onTimer). A call resets the modem, dials, and after
 * some failures pauses and tries again on the same open port. Once connected, received bytes are
 * passed on as data while they are searched for the modem's own "NO CARRIER". Hanging up a
 * connection takes a guard time, the escape "+++" and "ATH". A new state is set before the signal
 * that reports it, because handlers may call straight back in.
 */
#include "platform/hayesmodem.h"

#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <QSerialPort>
#include <algorithm>

namespace platform {

namespace {

constexpr char kNoCarrier[] = "NO CARRIER";
// sizeof counts the closing zero too: 11 - 1 = 10 characters.
constexpr int kNoCarrierLength = sizeof(kNoCarrier) - 1;
// A modem's result line is short; anything longer is noise.
constexpr int kMaxLine = 256;

QString withoutOuterBlanks(const QString &s) {
    qsizetype from = 0, to = s.size();
    while (from < to && s[from] == QLatin1Char(' '))
        ++from;
    while (to > from && s[to - 1] == QLatin1Char(' '))
        --to;
    return s.mid(from, to - from);
}

bool isDialCharacter(char16_t c) {
    switch (c) {
    case ' ': case '+': case '-': case '(': case ')': case '*': case '#': case ',':
    case 'W': case 'w': case 'P': case 'p': case 'T': case 't':
        return true;
    default:
        return c >= '0' && c <= '9';
    }
}

} // namespace

// Understands results as words or as numbers, in any letter case. The character after "CONNECT" is
// checked, so "CONNECTED" is no connection. An echoed command such as "ATZ" gives None, which no
// state acts on.
HayesResult ParseResultLine(const QByteArray &line) {
    const QByteArray t = line.trimmed().toUpper();
    if (t == "OK" || t == "0")
        return HayesResult::Ok;
    // "CONNECT", "CONNECT 9600", "CONNECT 9600/ARQ", "CONNECT/ARQ"
    if (t == "1" || (t.startsWith("CONNECT") && (t.size() == 7 || t[7] == ' ' || t[7] == '/')))
        return HayesResult::Connect;
    if (t == "RING" || t == "2")
        return HayesResult::Ring;
    if (t == kNoCarrier || t == "3")
        return HayesResult::NoCarrier;
    if (t == "ERROR" || t == "4")
        return HayesResult::Error;
    if (t == "NO DIALTONE" || t == "NO DIAL TONE" || t == "6")
        return HayesResult::NoDialtone;
    if (t == "BUSY" || t == "7")
        return HayesResult::Busy;
    if (t == "NO ANSWER" || t == "8")
        return HayesResult::NoAnswer;
    return HayesResult::None;
}

// Length is measured without the outer blanks, and at least one digit is needed, so "+-" fails.
// Control characters are refused: a CR inside the number would end the dial command early.
bool IsDialableNumber(const QString &number) {
    const QString n = withoutOuterBlanks(number);
    if (n.size() > kMaxDialLength)
        return false;
    int digits = 0;
    for (const QChar c : n) {
        if (!isDialCharacter(c.unicode()))
            return false;
        if (c.unicode() >= '0' && c.unicode() <= '9')
            ++digits;
    }
    return digits > 0;
}

HayesModemLine::HayesModemLine(QObject *parent) : ModemLine(parent), m_port(new QSerialPort(this)) {
    // The driver buffer the serial link has too (the platform layer sits below it).
    m_port->setReadBufferSize(4096);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HayesModemLine::onTimer);
    connect(m_port, &QSerialPort::readyRead, this, &HayesModemLine::onReadyRead);
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e == QSerialPort::ResourceError && m_port->isOpen())
            lost();
    });
}

HayesModemLine::~HayesModemLine() {
    m_timer.stop();
    if (m_port->isOpen())
        m_port->close();
}

QStringList HayesModemLine::devices() const {
    auto store = OpenSettings();
    store->beginGroup(QLatin1String(kSettingsGroup));
    return store->childKeys();
}

// The names are read afresh each time, so the index counts in the order childKeys gives at that
// moment. An index out of range gives an empty path, which Call reports as no device.
QString HayesModemLine::devicePath(int index) const {
    const QStringList names = devices();
    if (index < 0 || index >= names.size())
        return {};
    auto store = OpenSettings();
    store->beginGroup(QLatin1String(kSettingsGroup));
    return store->value(names[index]).toString().trimmed();
}

bool HayesModemLine::dialling() const {
    return m_state == State::Resetting || m_state == State::Dialling || m_state == State::Pausing;
}

// ---- the call ---------------------------------------------------------------------

void HayesModemLine::Call() {
    if (m_state != State::Idle) {
        // A hang-up still running: the call follows once the line is free.
        // A call or connection in progress is left alone.
        if (!dialling() && m_state != State::Connected)
            m_callPending = true;
        return;
    }
    // startAttempt counts up before it sends, so the first attempt is number 1.
    m_attempt = 0;
    if (!IsDialableNumber(PhoneNumber)) {
        emit lineError(ErrorInvalidNumber);
        return;
    }
    const QString path = devicePath(DeviceIndex());
    if (path.isEmpty()) {
        emit lineError(ErrorNoDevice);
        return;
    }
    // Copied for the whole call: repeated attempts dial this number even if PhoneNumber changes
    // meanwhile.
    m_number = ToBytes(withoutOuterBlanks(PhoneNumber));
    m_port->setPortName(path);
    if (!m_port->open(QIODevice::ReadWrite)) {
        emit lineError(ErrorOpenFailed);
        return;
    }
    m_port->setBaudRate(QSerialPort::Baud115200);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    // Leftovers of earlier traffic must not be taken for the answer to the first command.
    m_port->clear();
    m_line.clear();
    m_recent.clear();
    m_skipLf = false;
    startAttempt();
}

void HayesModemLine::startAttempt() {
    ++m_attempt;
    m_line.clear();
    m_state = State::Resetting;
    sendCommand("ATZ\r");
    startTimer(ResetTimeout);
}

// m_attempt already includes the attempt that failed, so Retries is the total: with 3, attempts 1
// and 2 lead to a pause and the third closes the port. Busy is reported after each attempt,
// another failure only when none is left.
void HayesModemLine::failedAttempt(int code, bool busy) {
    if (m_attempt < Retries) {
        m_state = State::Pausing;
        startTimer(PauseOnRepeat);
    } else {
        closePort();
        m_state = State::Idle;
    }
    // Reported last: a handler may hang up or call again.
    if (busy)
        emit lineBusy();
    else if (m_state == State::Idle)
        emit lineError(code);
}

// Ends the call at once, whatever attempts remain, for results that are not retried.
void HayesModemLine::finishCall(int errorCode) {
    closePort();
    m_state = State::Idle;
    emit lineError(errorCode);
}

void HayesModemLine::onResult(HayesResult r) {
    switch (m_state) {
    case State::Resetting:
        // Other results are passed over while the reset timer runs on, so a late "NO CARRIER" from
        // the previous dial does not fail this attempt.
        if (r == HayesResult::Ok) {
            m_state = State::Dialling;
            sendCommand("ATDT" + m_number + "\r");
            startTimer(CallFailTimeout);
            emit doingConnection();
        } else if (r == HayesResult::Error) {
            finishCall(ErrorCommand);
        }
        break;
    case State::Dialling:
        switch (r) {
        case HayesResult::Connect:
            m_timer.stop();
            m_state = State::Connected;
            m_recent.clear();
            emit lineConnected();
            break;
        case HayesResult::Busy: failedAttempt(0, true); break;
        case HayesResult::NoCarrier: failedAttempt(ErrorNoCarrier, false); break;
        case HayesResult::NoAnswer: failedAttempt(ErrorNoAnswer, false); break;
        case HayesResult::NoDialtone: finishCall(ErrorNoDialtone); break;
        case HayesResult::Error: finishCall(ErrorCommand); break;
        default: break;
        }
        break;
    case State::Aborting:
        if (r == HayesResult::Connect) {
            // The connection came before the cancel: leave data mode first.
            m_state = State::GuardBefore;
            startTimer(GuardTime);
        } else if (r != HayesResult::None) {
            m_state = State::Hanging;
            sendCommand("ATH\r");
            startTimer(ResetTimeout);
        }
        break;
    case State::GuardBefore:
    case State::Escaping:
        // Data from the far end may still arrive here and is split into lines like results. An
        // "OK" therefore counts only after "+++" has gone out.
        if (r == HayesResult::NoCarrier) {
            finishHangUp(); // the far end was quicker
        } else if (r == HayesResult::Ok && m_state == State::Escaping) {
            m_state = State::Hanging;
            sendCommand("ATH\r");
            startTimer(ResetTimeout);
        }
        break;
    case State::Hanging:
        // Even ERROR ends the hang-up, since closing the port follows in any case.
        if (r != HayesResult::None)
            finishHangUp();
        break;
    default:
        break;
    }
}

void HayesModemLine::onTimer() {
    switch (m_state) {
    case State::Resetting:
        failedAttempt(ErrorNotResponding, false);
        break;
    case State::Dialling:
        // Any character cancels a dial still in progress.
        sendCommand("\r");
        // The modem's answer to the cancel arrives during the pause, where results are ignored.
        failedAttempt(ErrorTimeout, false);
        break;
    case State::Pausing:
        startAttempt();
        break;
    // The cancelled dial gave no result within the guard time, so the hang-up goes on without one.
    case State::Aborting:
        m_state = State::Hanging;
        sendCommand("ATH\r");
        startTimer(ResetTimeout);
        break;
    case State::GuardBefore:
        m_state = State::Escaping;
        sendCommand("+++");
        // The modem wants a guard time of silence after "+++" as well before it says "OK"; a
        // single one would run out just as the answer is due.
        startTimer(2 * GuardTime);
        break;
    case State::Escaping:
        // No "OK": try "ATH" all the same; closing drops DTR after it.
        m_state = State::Hanging;
        sendCommand("ATH\r");
        startTimer(ResetTimeout);
        break;
    case State::Hanging:
        finishHangUp();
        break;
    default:
        break;
    }
}

// ---- receiving --------------------------------------------------------------------

void HayesModemLine::onReadyRead() {
    // Asked again each round, because a result or a signal handler may have closed the port.
    while (m_port->isOpen() && m_port->bytesAvailable() > 0) {
        QByteArray bytes = m_port->readAll();
        takeLines(bytes);
    }
}

// The state is checked for each byte, since a result can change it in mid-buffer. With "CONNECT
// 9600\r\nabc" the CR completes the line and connects; the rest, "\nabc", goes to deliverData in
// one piece, which cuts the LF and passes on "abc".
void HayesModemLine::takeLines(QByteArray &bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (m_state == State::Idle)
            return;
        if (m_state == State::Connected) {
            deliverData(bytes.mid(i));
            return;
        }
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            if (m_line.size() >= kMaxLine)
                m_line.clear();
            m_line.append(c);
            continue;
        }
        // The LF of a CR/LF pair ends an empty line, which is no result.
        if (m_line.isEmpty())
            continue;
        const QByteArray line = m_line;
        m_line.clear();
        onResult(ParseResultLine(line));
        // The LF behind the CR of "CONNECT" is no data.
        if (m_state == State::Connected && c == '\r')
            m_skipLf = true;
    }
}

void HayesModemLine::deliverData(QByteArray bytes) {
    // The flag outlasts a read, as the LF may come only with the next one.
    if (m_skipLf) {
        m_skipLf = false;
        if (!bytes.isEmpty() && bytes[0] == '\n')
            bytes.remove(0, 1);
    }
    if (bytes.isEmpty())
        return;
    // The result may be split between reads, so the last 9 bytes already delivered are searched
    // again. After "xxNO CAR", "RIER" gives a hit at 2; 2 - 8 is negative, so end becomes 0 and
    // nothing more is passed on.
    const QByteArray window = m_recent + bytes;
    const qsizetype hit = window.indexOf(kNoCarrier);
    if (hit < 0) {
        m_recent = window.right(kNoCarrierLength - 1);
        emit received(bytes);
        return;
    }
    // The carrier is gone. What came before the result is still data; the
    // CR/LF the modem puts in front of the result is not.
    qsizetype end = std::max<qsizetype>(0, hit - m_recent.size());
    // With "ab\r\nNO CARRIER" end goes from 4 to 2, and "ab" is delivered.
    while (end > 0 && (bytes[end - 1] == '\r' || bytes[end - 1] == '\n'))
        --end;
    if (end > 0)
        emit received(bytes.left(end));
    // A handler of received may have hung up; HangUp has then reported the end itself, and a
    // second signal would be wrong.
    if (m_state != State::Connected)
        return;
    closePort();
    m_state = State::Idle;
    emit lineDisconnected(true);
}

void HayesModemLine::lost() {
    // Kept before the state is reset, as it decides the report. During a hang-up nothing is
    // emitted, because HangUp already did so; only a waiting call is started.
    const State was = m_state;
    closePort();
    m_state = State::Idle;
    if (was == State::Connected) {
        emit lineDisconnected(true);
    } else if (was == State::Resetting || was == State::Dialling || was == State::Pausing) {
        emit lineError(ErrorDeviceLost);
    } else if (m_callPending) {
        m_callPending = false;
        Call();
    }
}

// ---- sending and hanging up -----------------------------------------------------------

void HayesModemLine::write(const uint8_t *data, int n) {
    // Dropping data outside a connection also keeps the line silent during the guard time.
    if (m_state != State::Connected || n <= 0)
        return;
    m_port->write(reinterpret_cast<const char *>(data), n);
    m_port->flush();
}

void HayesModemLine::clearInput() {
    if (m_port->isOpen())
        m_port->clear(QSerialPort::Input);
    m_line.clear();
}

void HayesModemLine::sendCommand(const QByteArray &text) {
    m_port->write(text);
    m_port->flush();
}

void HayesModemLine::startTimer(int clockMs) { m_timer.start(RealInterval(clockMs)); }

// Reports the disconnection at once, although from a dial or a connection the modem hangs up only
// later, driven by results and the timer. A Call made meanwhile waits in m_callPending; another
// HangUp withdraws it.
void HayesModemLine::HangUp() {
    m_callPending = false;
    switch (m_state) {
    // No dial is in progress in these states, so the port can be closed without "ATH".
    case State::Resetting:
    case State::Pausing:
        closePort();
        m_state = State::Idle;
        break;
    case State::Dialling:
        m_state = State::Aborting;
        sendCommand("\r");
        startTimer(GuardTime);
        break;
    case State::Connected:
        // No byte may go out during the guard time before "+++".
        m_state = State::GuardBefore;
        startTimer(GuardTime);
        break;
    default:
        return; // idle, or already hanging up
    }
    emit lineDisconnected(false);
}

void HayesModemLine::finishHangUp() {
    closePort();
    m_state = State::Idle;
    if (m_callPending) {
        // Cleared before Call, which finds the state idle and starts at once.
        m_callPending = false;
        Call();
    }
}

// Leaves m_state to the caller, which must set it to idle, and m_callPending untouched, so that a
// waiting call survives the closing.
void HayesModemLine::closePort() {
    m_timer.stop();
    if (m_port->isOpen()) {
        m_port->clear();
        m_port->close();
    }
    m_line.clear();
    m_recent.clear();
    m_skipLf = false;
}

} // namespace platform
