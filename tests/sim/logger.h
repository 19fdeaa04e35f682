#pragma once
// The data logger of the interface device: its logging record (35 bytes, or
// the older 27), state, counters and alarm byte, a memory image built from a
// record definition and samples, page selection and block reads. Fault knobs:
// silence, late or duplicate answers, a wrong echo, a short payload, lost
// answers of a page or block, a block's answer repeated later, and stray
// code-10 telegrams before an answer.
#include "sim/device.h"

#include <mutex>
#include <set>

namespace sim {

class LoggerDevice : public InterfaceDevice {
public:
    QList<Reply> onTelegram(const Received &t) override;

    // All set before use or under lock().
    std::mutex &lock() { return m_mutex; }
    QByteArray record = QByteArray(35, '\0'); // what command 2 answers (27 bytes: the older record)
    uint8_t state = 0;
    uint32_t recordsLogged = 0;
    uint32_t triggerRecord = 0;
    uint8_t alarmActive = 0;        // set by 25, cleared by 24
    QByteArray alarmRecord = QByteArray(168, '\0'); // stored by 10, answered by 11
    // An alarm record as a faulty device sends it: every text field filled to
    // its last byte (no terminator) and modem type 3.
    static QByteArray UnterminatedAlarmRecord();
    QByteArray memory; // the logger memory from offset 0
    std::set<uint8_t> silent;          // commands left unanswered
    std::set<uint8_t> wrongEcho;       // answered with another command number
    std::set<uint8_t> shortPayload;    // answered with one data byte too few
    std::set<uint8_t> duplicate;       // answered twice
    std::map<uint8_t, double> lateMs;  // answered this late
    int loseBlock = -1, loseBlockCount = 0; // byte offset whose answers go missing
    int losePage = -1, losePageCount = 0;
    // The answer to the block at this byte offset is sent a second time, so
    // many ms after the first was due (on a paced line never before the
    // first is through): the same bytes, which the program cannot tell from
    // the answer to a later request.
    int repeatBlock = -1;
    double repeatMs = 0;
    bool strayBefore = false;          // a code-10 telegram of another command before each answer

    // Builds `memory`: `records` records of `words` words, word 0 time, word 1
    // date (BCD), then sample(r, k) for k = 2.. (the rest padding).
    void fill(int records, int words, const std::function<uint16_t(int, int)> &sample);

    // Recording as the device does it, for tests that drive the states:
    // a trigger the test fires moves "before" to "after" and marks the
    // record; records are counted only while recording, and the record that
    // fills the memory (its bytes over the record size) ends it.
    static constexpr uint32_t kMemoryWords = 524288;
    void fireTrigger();
    void logRecords(uint32_t n);
    uint32_t capacity(); // records the memory holds at the current record size

    // The logger commands received so far (payloads).
    QList<QByteArray> requests();

private:
    std::mutex m_mutex;
    int m_page = 0;
    QList<QByteArray> m_requests;
};

} // namespace sim
