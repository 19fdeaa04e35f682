#include "sim/logger.h"

#include <algorithm>

namespace sim {

namespace {
QByteArray be32(uint32_t v) {
    QByteArray b(4, '\0');
    b[0] = char(v >> 24);
    b[1] = char(v >> 16);
    b[2] = char(v >> 8);
    b[3] = char(v);
    return b;
}
char bcd(int v) { return char((v / 10) << 4 | v % 10); }
} // namespace

void LoggerDevice::fill(int records, int words, const std::function<uint16_t(int, int)> &sample) {
    memory.clear();
    for (int r = 0; r < records; ++r) {
        memory += bcd(r / 60 % 24);
        memory += bcd(r % 60);
        memory += bcd(1 + r % 28);
        memory += bcd(1 + r % 12);
        for (int k = 2; k < words; ++k) {
            const uint16_t v = sample(r, k);
            memory += char(v >> 8);
            memory += char(v);
        }
    }
}

uint32_t LoggerDevice::capacity() {
    std::lock_guard<std::mutex> g(m_mutex);
    const uint8_t words = uint8_t(record[2]);
    return words ? kMemoryWords / words : kMemoryWords;
}

void LoggerDevice::fireTrigger() {
    std::lock_guard<std::mutex> g(m_mutex);
    if (state != 1)
        return;
    state = 2;
    triggerRecord = recordsLogged;
}

void LoggerDevice::logRecords(uint32_t n) {
    const uint32_t full = capacity();
    std::lock_guard<std::mutex> g(m_mutex);
    if (state != 1 && state != 2)
        return;
    recordsLogged += std::min(n, full - std::min(full, recordsLogged));
    if (recordsLogged >= full)
        state = 3;
}

QByteArray LoggerDevice::UnterminatedAlarmRecord() {
    QByteArray r(168, '\0');
    r[0] = char(0xFF);
    r[1] = char(0xFF);
    r[2] = char(0xFF);
    r[3] = char(0xFF);
    r.replace(16, 20, QByteArray(20, '1'));
    r.replace(36, 20, QByteArray("Anlage Sonnenhof 12"));
    r[55] = 'X';
    r.replace(56, 20, QByteArray(20, '5'));
    r[76] = 3;
    r.replace(77, 4, "2468");
    r.replace(148, 20, QByteArray(20, '9'));
    return r;
}

QList<QByteArray> LoggerDevice::requests() {
    std::lock_guard<std::mutex> g(m_mutex);
    return m_requests;
}

QList<Reply> LoggerDevice::onTelegram(const Received &t) {
    const QByteArray p = t.payload();
    if (t.code() != 10 || p.isEmpty())
        return {};
    const uint8_t cmd = uint8_t(p[0]);
    static const std::set<uint8_t> mine{1, 2, 3, 4, 5, 6, 7, 10, 11, 16, 17, 24, 25, 26, 27};
    if (!mine.count(cmd))
        return InterfaceDevice::onTelegram(t);
    std::lock_guard<std::mutex> g(m_mutex);
    m_requests << p;
    QByteArray data;
    bool repeat = false;
    switch (cmd) {
    case 1:
        if (p.size() == 36)
            record = p.mid(1);
        break;
    case 2: data = record; break;
    case 3: data = QByteArray(1, char(state)); break;
    case 4:
        state = 1;
        recordsLogged = 0;
        break;
    case 5: state = 3; break;
    case 6: data = be32(recordsLogged) + be32(triggerRecord) + QByteArray(1, char(alarmActive)); break;
    case 10:
        if (p.size() == 169)
            alarmRecord = p.mid(1);
        break;
    case 11: data = alarmRecord; break;
    case 24: alarmActive = 0; break;
    case 25: alarmActive = 1; break;
    case 16:
        m_page = uint8_t(p[1]) << 8 | uint8_t(p[2]);
        if (m_page == losePage && losePageCount > 0) {
            --losePageCount;
            return {};
        }
        break;
    case 17: {
        const int offset = m_page * 512 + (uint8_t(p[1]) << 8 | uint8_t(p[2]));
        if (offset == loseBlock && loseBlockCount > 0) {
            --loseBlockCount;
            return {};
        }
        data = memory.mid(offset, 128).leftJustified(128, '\0');
        repeat = offset == repeatBlock;
        break;
    }
    default: break;
    }
    if (silent.count(cmd))
        return {};
    if (shortPayload.count(cmd) && !data.isEmpty())
        data.chop(1);
    const uint8_t echo = wrongEcho.count(cmd) ? uint8_t(cmd + 1) : cmd;
    const double at = lateMs.count(cmd) ? lateMs[cmd] : 0;
    QList<Reply> out;
    if (strayBefore)
        out << Reply::telegram(10, QByteArray(1, char(9)) + data).after(at);
    out << Reply::telegram(10, QByteArray(1, char(echo)) + data).after(at);
    if (duplicate.count(cmd))
        out << Reply::telegram(10, QByteArray(1, char(echo)) + data).after(at + 1);
    if (repeat) {
        // Once: the block asked again is answered once.
        repeatBlock = -1;
        out << Reply::telegram(10, QByteArray(1, char(echo)) + data).after(at + repeatMs);
    }
    return out;
}

} // namespace sim
