#include "link/lan/lanprotocol.h"

#include "platform/text.h"

#include <algorithm>
#include <cstring>

namespace lan {

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The token at `p`: up to the next white space or `end`.
QByteArray TokenAt(const char *p, const char *end) {
    const char *q = p;
    while (q < end && !IsWhite(*q))
        ++q;
    return QByteArray(p, q - p);
}

// The n-th token (from 1) of the text [p, end); empty when the text has fewer.
const char *NthToken(const char *p, const char *end, int n) {
    for (int i = 1; i < n && p < end; ++i)
        p = NextToken(p, end);
    return p;
}

struct Kind {
    const char *text;
    bool vlt;
    bool kv2;
};
constexpr Kind kKinds[] = {{"VLT", true, false}, {"KV2", false, true}, {"KP2", false, false}};

// An answer's text ends at its first NUL: the rest of the buffer is filler.
QByteArray AnswerText(const QByteArray &answer) {
    const qsizetype textEnd = answer.indexOf('\0');
    return textEnd < 0 ? answer : answer.left(textEnd);
}

} // namespace

namespace LanCommand {

QByteArray Discovery() { return QByteArrayLiteral("0 1 A"); }

QByteArray Query(const QString &mac, const QString &command) { return platform::ToBytes(mac + QStringLiteral(" 6 ") + command); }

QString Read(const QString &key) { return QStringLiteral("R ") + key; }

QString Write(const QString &key, const QString &value) { return QStringLiteral("W ") + key + QLatin1Char(' ') + value; }

QByteArray IpCommand(const QString &mac, bool dhcp, const QString &ip, const QString &mask, const QString &gateway) {
    const QString two = QStringLiteral("  ");
    return platform::ToBytes(mac + QStringLiteral("  5  ") + (dhcp ? QStringLiteral("1") : QStringLiteral("0")) + two + ip +
                             two + mask + two + gateway);
}

} // namespace LanCommand

const char *NextToken(const char *p, const char *end) {
    while (p < end && *p != ' ')
        ++p;
    while (p < end && IsWhite(*p))
        ++p;
    return p;
}

uint8_t HexByte(const char *p, const char *end) {
    int value = 0;
    for (int i = 0; i < 2 && p + i < end; ++i) {
        const int digit = platform::HexDigit(p[i]);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return uint8_t(value);
}

bool IsDigits(const QString &text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<qulonglong> DecimalNumber(const QString &text) {
    if (!IsDigits(text))
        return std::nullopt;
    bool ok = false;
    const qulonglong v = text.toULongLong(&ok);
    return ok ? std::optional<qulonglong>(v) : std::nullopt;
}

QString CorrectPortText(const QString &text) {
    if (text.isEmpty())
        return text;
    if (!IsDigits(text))
        return {};
    // Digits only, so the number cannot be negative; many digits overflow.
    const std::optional<qulonglong> value = DecimalNumber(text);
    return !value || *value >= 65536 ? QStringLiteral("65535") : text;
}

// The text goes verbatim into the blank-separated IP command, so anything
// but four plain numbers (a letter, a second word) must be refused here.
bool IsInvalidIp(const QString &text, bool zeroAllowed) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == u' ')
        ++from;
    while (to > from && text.at(to - 1) == u' ')
        --to;
    const QStringList parts = text.mid(from, to - from).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return true;
    for (int i = 0; i < 4; ++i) {
        const QString &part = parts.at(i);
        if (part.size() > 3 || !IsDigits(part))
            return true;
        const int value = part.toInt();
        if (value > 255 || (i == 0 && value == 0 && !zeroAllowed))
            return true;
    }
    return false;
}

QString VersionText(const QByteArray &field) {
    if (field.startsWith("0 "))
        return QStringLiteral("n.A.");
    if (field.startsWith('-'))
        return QStringLiteral("--.--.--");
    // Characters 4..5, 6..7 and 8..9 of the field, counted from 0; a field
    // that is shorter gives 0 for what it lacks (never the next token).
    const QByteArray token = TokenAt(field.constData(), field.constData() + field.size());
    const char *end = token.constData() + token.size();
    auto at = [&](int offset) { return token.constData() + std::min<qsizetype>(offset, token.size()); };
    const unsigned low = HexByte(at(4), end);
    const unsigned high = HexByte(at(6), end);
    const unsigned patch = HexByte(at(8), end);
    const unsigned v = high * 256 + low;
    return QStringLiteral("%1.%2.%3").arg(v / 100).arg(v % 100).arg(patch);
}

std::optional<_Reglerdaten> ParseDiscoveryAnswer(const QByteArray &datagram, const QString &sender) {
    const char *begin = datagram.constData();
    const char *stop = begin + datagram.size();
    const char *firstEnd = static_cast<const char *>(std::memchr(begin, 0, size_t(datagram.size())));
    if (!firstEnd)
        firstEnd = stop;

    _Reglerdaten node;
    const Kind *kind = nullptr;
    for (const Kind &k : kKinds)
        if (firstEnd - begin >= 3 && std::memcmp(begin, k.text, 3) == 0)
            kind = &k;
    if (!kind)
        return std::nullopt;
    node.isVLT = kind->vlt;
    node.isKV2 = kind->kv2;
    node.IP = sender;

    const char *p = NextToken(begin, firstEnd);
    node.DHCP = TokenAt(p, firstEnd) == "1";
    p = NextToken(p, firstEnd);
    node.IpToken = platform::FromBytes(TokenAt(p, firstEnd));
    p = NextToken(p, firstEnd);
    node.Mask = platform::FromBytes(TokenAt(p, firstEnd));
    p = NextToken(p, firstEnd);
    node.Gateway = platform::FromBytes(TokenAt(p, firstEnd));
    p = NextToken(p, firstEnd);
    node.Name = platform::FromBytes(p, firstEnd - p);

    // The second text exists only when the first one ended in its NUL
    // inside the datagram.
    if (firstEnd < stop) {
        const char *second = firstEnd + 1;
        const char *secondEnd = static_cast<const char *>(std::memchr(second, 0, size_t(stop - second)));
        if (!secondEnd)
            secondEnd = stop;
        const char *field = NthToken(second, secondEnd, 2);
        if (field < secondEnd)
            node.Version = VersionText(QByteArray(field, secondEnd - field));
        node.flag = TokenAt(NthToken(second, secondEnd, 3), secondEnd) == "1";
        node.MAC = platform::FromBytes(TokenAt(NthToken(second, secondEnd, 6), secondEnd));
    }
    return node;
}

QString AnswerValue(const QByteArray &answer) {
    const QByteArray text = AnswerText(answer);
    const qsizetype blank = text.indexOf(' ');
    if (blank < 0)
        return {};
    return platform::FromBytes(text.mid(blank + 3));
}

bool IpCommandAccepted(const QByteArray &answer) { return AnswerText(answer).endsWith('1'); }

void DeviceList::Take(const QByteArray &datagram, const QString &sender) {
    ++m_datagrams;
    std::optional<_Reglerdaten> node = ParseDiscoveryAnswer(datagram, sender);
    if (!node)
        return;
    const bool repeat = std::any_of(m_devices.begin(), m_devices.end(), [&](const _Reglerdaten &d) {
        return d.MAC == node->MAC && d.Name == node->Name && d.IP == node->IP;
    });
    if (!repeat)
        m_devices.append(*node);
}

void DeviceList::SortByMac() {
    std::stable_sort(m_devices.begin(), m_devices.end(), [](const _Reglerdaten &a, const _Reglerdaten &b) {
        const QByteArray x = platform::ToBytes(a.MAC);
        const QByteArray y = platform::ToBytes(b.MAC);
        // QByteArray compares its bytes unsigned.
        return x < y;
    });
}

void DeviceList::Clear() {
    m_devices.clear();
    m_datagrams = 0;
}

} // namespace lan
