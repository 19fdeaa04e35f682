#pragma once
// A network device of the family as its text protocol shows it: it listens
// on port 8001 of the wildcard address and answers from there the discovery
// "0 1 A", the reads "R key" and writes "W key value" of its own MAC and the
// IP command. Knobs make it misbehave as a real network can: a repeated
// answer, a stray datagram, answers from another address or port, late
// answers, keys left unanswered, an answer without its second text, a
// refused or unanswered IP command. It records every datagram it receives.
//
// It also takes the firmware update ("0 9 ..."): INFO, ENDAPP and CLEARAPP
// with the "UDP Pass" key as their password, the program packets stored in
// a memory of its own, CHECKSUM (accepted only when that memory holds the
// image the test expects) and RUN. Each answer can be dropped, delayed,
// doubled, replaced or sent from another address or port; a packet's also
// given a status, a wrong echo or cut short, by the order of arrival.
//
// The socket belongs to the network namespace of the thread that makes the
// device: tests make it inside a namespace of their own (EnterNetworkNamespace),
// never on the machine's own interfaces. Answers go only to the sender.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>

namespace sim {

// Runs the calling thread in the named namespace ("ip netns" name) until
// the object ends; isOpen() is false when that was not possible.
class EnterNetworkNamespace {
public:
    explicit EnterNetworkNamespace(const QByteArray &name);
    ~EnterNetworkNamespace();
    bool isOpen() const { return m_entered; }

private:
    int m_home = -1;
    bool m_entered = false;
};

struct LanIdentity {
    QByteArray kind = "VLT";
    bool dhcp = false;
    QByteArray ip = "10.231.0.2";
    QByteArray mask = "255.255.255.0";
    QByteArray gateway = "10.231.0.254";
    QByteArray name = "Service LAN";
    QByteArray versionField = "V1.0CB0005"; // 2.3.5
    bool flag = true;
    QByteArray mac = "00:1E:C0:00:00:01";
    // What INFO tells (hardware variant -1: '-').
    uint8_t deviceType = 0x21;
    int hardwareVariant = 11;
    uint16_t firmwareVersion = 150;
};

// How one answer of the update goes wrong.
struct LanAnswerFault {
    bool silent = false;
    int delayMs = 0; // real milliseconds
    bool twice = false;
    QByteArray replaceWith; // sent instead of the answer
    // Sent from this address of the device's namespace (and port) instead.
    QByteArray fromAddress;
    uint16_t fromPort = 8001;
};
struct LanPacketFault : LanAnswerFault {
    uint32_t status = 0; // not 0: not written
    bool wrongEcho = false;
    bool cutShort = false; // eight bytes only
};
// The answers to an accepted ENDAPP.
enum class EndAppForm { OkEnded, OkThenEndOk, OkThenOther, OkOnly };

class LanDevice {
public:
    // Bound to `address` (dotted) instead of the wildcard when given.
    explicit LanDevice(const LanIdentity &identity, uint16_t port = 8001, const QByteArray &address = QByteArray());
    ~LanDevice();
    LanDevice(const LanDevice &) = delete;
    LanDevice &operator=(const LanDevice &) = delete;

    bool isOpen() const { return m_socket >= 0; }
    LanIdentity identity() const;

    // ---- key store
    void setKey(const QByteArray &key, const QByteArray &value);
    QByteArray key(const QByteArray &key) const;
    QMap<QByteArray, QByteArray> keys() const;
    // Reads and writes of these keys get no answer (the write is still done).
    void setUnanswered(const QSet<QByteArray> &keys);

    // ---- knobs
    void setDiscoveryAnswered(bool answered);
    // Each discovery answer is sent twice.
    void setDuplicateAnswer(bool on);
    // A datagram that is no device answer goes out before the discovery answer.
    void setStrayDatagram(bool on);
    // The discovery answer ends after its first text, without the NUL.
    void setNoSecondText(bool on);
    // Query and IP-command answers come this many real milliseconds late.
    void setAnswerDelayMs(int ms);
    // Only the answers to reads and writes of these keys come late (none:
    // every answer as above).
    void setLateKeys(const QSet<QByteArray> &keys);
    // Query and IP-command answers leave from this address and port instead
    // (the address must be one of the namespace's own).
    void setAnswerSource(const QByteArray &address, uint16_t port);
    // The last character of the IP command's answer; none: no answer.
    void setIpCommandAnswer(std::optional<char> last);

    // ---- the firmware update
    // The answer of "INFO", "ENDAPP", "CLEARAPP", "CHECKSUM" or "RUN".
    void setFault(const QByteArray &command, const LanAnswerFault &fault);
    void setEndAppForm(EndAppForm form);
    // CLEARAPP's number: 0 erases.
    void setClearAppResult(uint32_t result);
    // Packets `first` to `first + count - 1` in the order they arrive
    // (repeats counted) are answered so; a silent one is not written either.
    void setPacketFault(int first, int count, const LanPacketFault &fault);
    // Every packet is answered this many real milliseconds after it came.
    void setPacketDelayMs(int ms);
    // What CHECKSUM wants its memory to hold: bytes by address.
    void setExpectedImage(const QList<std::pair<uint32_t, QByteArray>> &image);
    // The memory: the packets written since the last erase, by address,
    // on top of what a test put there.
    void setMemory(const QMap<uint32_t, QByteArray> &packets);
    QMap<uint32_t, QByteArray> memory() const;
    // `length` bytes from `address`, 0xFF where nothing is written.
    QByteArray memoryAt(uint32_t address, int length) const;
    bool applicationEnded() const;
    int erases() const;

    // ---- record
    QList<QByteArray> received() const;
    // The commands of received "MAC 6 ..." datagrams for this MAC, in order.
    QList<QByteArray> commands() const;
    // Those commands and the answers sent to them ("-> " and the answer's
    // text after "MAC 6 " or "MAC 5 "), in the order they happened.
    QList<QByteArray> transcript() const;
    int ipCommands() const;
    void clearRecord();

private:
    struct Pending {
        QByteArray bytes;
        uint32_t ip;
        uint16_t port;
        std::chrono::steady_clock::time_point due;
        int socket;
    };
    void loop();
    void handle(const QByteArray &datagram, uint32_t ip, uint16_t port);
    // An update command; false when `datagram` is none.
    bool handleUpdate(const QByteArray &datagram, uint32_t ip, uint16_t port);
    void answerUpdate(const QList<QByteArray> &answers, const LanAnswerFault &fault, int extraDelayMs, uint32_t ip,
                      uint16_t port);
    int sourceSocket(const QByteArray &address, uint16_t port);
    bool holdsExpectedImage() const;
    QByteArray matchKey(const QByteArray &text) const;
    void sendNow(const Pending &p);

    int m_socket = -1;
    int m_answerSocket = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    LanIdentity m_id;
    QMap<QByteArray, QByteArray> m_keys;
    QSet<QByteArray> m_unanswered;
    QSet<QByteArray> m_lateKeys;
    bool m_discovery = true;
    bool m_duplicate = false;
    bool m_stray = false;
    bool m_noSecond = false;
    int m_delayMs = 0;
    std::optional<char> m_ipAnswer = '1';
    QList<QByteArray> m_received;
    QList<QByteArray> m_transcript;
    QList<Pending> m_pending;
    // The update.
    QMap<QByteArray, LanAnswerFault> m_faults;
    EndAppForm m_endAppForm = EndAppForm::OkEnded;
    uint32_t m_clearAppResult = 0;
    QList<std::tuple<int, int, LanPacketFault>> m_packetFaults;
    int m_packetDelayMs = 0;
    int m_packetsArrived = 0;
    QList<std::pair<uint32_t, QByteArray>> m_expected;
    QMap<uint32_t, QByteArray> m_memory;
    bool m_ended = false;
    int m_erases = 0;
    QMap<std::pair<QByteArray, uint16_t>, int> m_sources;
    // When the datagram being handled came.
    std::chrono::steady_clock::time_point m_arrival;
};

} // namespace sim
