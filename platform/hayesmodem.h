#pragma once
// The modem line on a Hayes (AT command) modem attached to a serial device.
//
// Line devices: the settings group "Modems" lists them, one value each: the
// key is the name of the line device (what the link settings keep as
// "Modem" and the settings form offers), the value the serial device to
// open, e.g. "COM4" or "/dev/ttyACM0". Names must not contain '/' or '\'.
//
// A call: the number is checked first (IsDialableNumber); then the device is
// opened (115200 baud, 8N1, no flow control), the modem reset with "ATZ" and,
// after its "OK", the number dialled with "ATDT<number>". "CONNECT" puts the
// line into data mode, in which every received byte goes out through
// `received`. "BUSY", "NO CARRIER", "NO ANSWER" and a result that does not come
// in time are failed attempts: the call is repeated `Retries` times in all,
// `PauseOnRepeat` ms apart (a busy attempt also reports lineBusy). "ERROR" and
// "NO DIALTONE" end the call at once. Every wait runs on timers of the program
// clock; nothing here blocks the thread.
//
// Hanging up always uses the escape sequence: a guard time of silence, "+++",
// the guard time again (the modem answers "OK"), then "ATH". That works on
// every Hayes modem whatever its DTR setting, and on lines without a DTR
// signal at all (a pseudo-terminal). Closing the port afterwards drops DTR
// where there is one, which hangs up a modem that ignored the escape.
// lineDisconnected(false) is reported at once; the sequence finishes in the
// background, and a call started meanwhile waits for it.
#include "platform/modemline.h"

#include <QByteArray>
#include <QTimer>

class QSerialPort;

namespace platform {

// What one line from the modem means. Verbose ("CONNECT 9600") and numeric
// ("1") result codes; anything else (the echo of a command, noise) is None.
enum class HayesResult { None, Ok, Connect, Ring, NoCarrier, Error, NoDialtone, Busy, NoAnswer };

// `line` without its CR/LF.
HayesResult ParseResultLine(const QByteArray &line);

// The longest number taken: what a modem's command line holds behind "ATDT".
constexpr int kMaxDialLength = 40;

// True when `number` (outer blanks aside) holds only dial characters: digits,
// blanks, '+', '-', '(', ')', '*', '#', ',' (pause), 'W' (wait for dial tone),
// 'P' and 'T' (pulse, tone), letters in either case; at least one digit and at
// most kMaxDialLength characters. Nothing else can ever reach the modem, so a
// typed ";" (back to command mode), CR, or "ATH" cannot become a command.
bool IsDialableNumber(const QString &number);

class HayesModemLine : public ModemLine {
    Q_OBJECT
public:
    // The codes of lineError. Those the modem reports carry its numeric
    // result code; those the line finds itself start at 100.
    enum ErrorCode {
        ErrorNoCarrier = 3,      // every attempt ended with "NO CARRIER"
        ErrorCommand = 4,        // the modem answered "ERROR"
        ErrorNoDialtone = 6,     // "NO DIALTONE"
        ErrorNoAnswer = 8,       // every attempt ended with "NO ANSWER"
        ErrorNoDevice = 100,     // no line device selected, or its name is not listed
        ErrorOpenFailed = 101,   // the serial device could not be opened
        ErrorInvalidNumber = 102, // the number holds characters that are no dial characters
        ErrorNotResponding = 103, // the modem did not answer the reset
        ErrorTimeout = 104,      // the last attempt brought no result in time
        ErrorDeviceLost = 105,   // the serial device went away while dialling
    };

    static constexpr char kSettingsGroup[] = "Modems";

    explicit HayesModemLine(QObject *parent = nullptr);
    ~HayesModemLine() override;

    // Program-clock milliseconds.
    int ResetTimeout = 3000;    // for the "OK" of the reset
    int CallFailTimeout = 60000; // for the result of a dial
    int GuardTime = 1000;       // silence around "+++"

    QStringList devices() const override;
    // The serial device of line device `index` (empty when there is none).
    QString devicePath(int index) const;

    void Call() override;
    void HangUp() override;
    bool isConnected() const override { return m_state == State::Connected; }
    // Data mode only; otherwise nothing is written.
    void write(const uint8_t *data, int n) override;
    void clearInput() override;

    // Attempts made by the current or last call.
    int attempts() const { return m_attempt; }
    // Nothing in progress and the device closed.
    bool isIdle() const { return m_state == State::Idle; }

private:
    enum class State {
        Idle,
        Resetting,  // "ATZ" sent, awaiting "OK"
        Dialling,   // "ATDT" sent, awaiting the result
        Pausing,    // between two attempts
        Connected,  // data mode
        Aborting,   // a dial is being cancelled
        GuardBefore, // silence before "+++"
        Escaping,   // "+++" sent, awaiting "OK"
        Hanging,    // "ATH" sent, awaiting "OK"
    };

    void startAttempt();
    void failedAttempt(int code, bool busy);
    void finishCall(int errorCode);
    void onReadyRead();
    void onTimer();
    void onResult(HayesResult r);
    void takeLines(QByteArray &bytes);
    void deliverData(QByteArray bytes);
    void sendCommand(const QByteArray &text);
    void startTimer(int clockMs);
    void closePort();
    void finishHangUp();
    void lost();
    bool dialling() const;

    QSerialPort *m_port = nullptr;
    QTimer m_timer;
    State m_state = State::Idle;
    int m_attempt = 0;
    QByteArray m_number;
    QByteArray m_line;    // a result line not yet complete
    QByteArray m_recent;  // the last bytes of data mode, for "NO CARRIER" across chunks
    bool m_skipLf = false; // the CR of "CONNECT" came at a chunk's end
    bool m_callPending = false;
};

} // namespace platform
