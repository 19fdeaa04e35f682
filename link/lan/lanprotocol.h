#pragma once
// The text protocol of the network devices (the LAN interface and the
// second-generation Comfort and Compact controllers): plain-text commands in
// single datagrams to port 8001, without the telegram frame and its prefix.
// Everything here is about texts and bytes; the exchanges over the UDP
// component are LanSession's.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace lan {

// The devices listen for text commands here and answer from here.
constexpr quint16 kLanCommandPort = 8001;
// What is read of one discovery answer and of one query answer.
constexpr int kDiscoveryAnswerBytes = 400;
constexpr int kQueryAnswerBytes = 100;
// How long the discovery and the queries wait for a datagram (ms).
constexpr int kAnswerTimeoutMs = 500;
// The wait of FlushUdp for datagrams still on their way (ms).
constexpr int kFlushTimeoutMs = 10;
// The IP command is broadcast up to this many times until an answer arrives.
constexpr int kIpCommandTries = 5;

// The command texts, as the bytes that go into one datagram (Windows-1252,
// no terminating NUL).
namespace LanCommand {
QByteArray Discovery();
// MAC + " 6 " + command, command "R key" or "W key value".
QByteArray Query(const QString &mac, const QString &command);
QString Read(const QString &key);
QString Write(const QString &key, const QString &value);
// MAC + "  5  " + D + "  " + IP + "  " + mask + "  " + gateway.
QByteArray IpCommand(const QString &mac, bool dhcp, const QString &ip, const QString &mask, const QString &gateway);
} // namespace LanCommand

// One device of the discovery list.
struct _Reglerdaten {
    bool DHCP = false;
    bool flag = false;
    QString IP;      // the sender address of the answer, not its IP token
    QString IpToken; // the IP address the device states in its answer
    QString Mask;
    QString Gateway;
    QString Name;
    QString MAC;
    QString Version;
    bool isVLT = false;
    bool isKV2 = false; // neither flag: a Compact II ("KP2")
};

// The start of the token after the one at `p`: past the next blank, then
// past any white space. Never beyond `end`.
const char *NextToken(const char *p, const char *end);
// At most two hexadecimal digits from `p` (not beyond `end`), stopping at
// the first other character. Not the firmware loader's reading of hex
// records, which takes exactly two digits.
uint8_t HexByte(const char *p, const char *end);
// True unless `text`, with blanks around it, is four dotted parts of 1 to 3
// digits, each up to 255, the first not 0 unless `zeroAllowed`.
bool IsInvalidIp(const QString &text, bool zeroAllowed);
// True when `text` is not empty and holds nothing but the digits 0-9.
bool IsDigits(const QString &text);
// The number of a decimal answer or edit text; none when it is not digits
// only, or too large.
std::optional<qulonglong> DecimalNumber(const QString &text);

// The port edit's rule: a number of 65536 or more becomes "65535", a text
// that is not a number becomes empty.
QString CorrectPortText(const QString &text);

// The version text of a discovery answer's version field.
QString VersionText(const QByteArray &field);
// The discovery answer `datagram` from `sender`, or none when it does not
// begin with a device kind. Only the bytes given are looked at: a text that
// is missing leaves its fields empty.
std::optional<_Reglerdaten> ParseDiscoveryAnswer(const QByteArray &datagram, const QString &sender);
// The value of a query answer: the text from 3 characters after its first
// blank (empty when there is no blank).
QString AnswerValue(const QByteArray &answer);
// The IP command was accepted: the answer's text ends in '1'.
bool IpCommandAccepted(const QByteArray &answer);

// The discovery list: every answer that describes a device, without
// repeats, then in the order of the MAC texts' bytes.
class DeviceList {
public:
    // Counts the datagram; keeps the device it describes unless a device
    // with the same MAC, name and sender address is already listed.
    void Take(const QByteArray &datagram, const QString &sender);
    // Ascending by the bytes of the MAC text; equal MACs keep their order.
    void SortByMac();
    void Clear();
    const QList<_Reglerdaten> &devices() const { return m_devices; }
    int deviceCount() const { return int(m_devices.size()); }
    int datagramCount() const { return m_datagrams; }

private:
    QList<_Reglerdaten> m_devices;
    int m_datagrams = 0;
};

} // namespace lan
