#pragma once
// A network device of the family as its text protocol shows it: it listens
// on port 8001 of the wildcard address and answers from there the discovery
// "0 1 A", the reads "R key" and writes "W key value" of its own MAC and the
// IP command. Knobs make it misbehave as a real network can: a repeated
// answer, a stray datagram, answers from another address or port, late
// answers, keys left unanswered, an answer without its second text, a
// refused or unanswered IP command. It records every datagram it receives.
//
// The socket belongs to the network namespace of the thread that makes the
// device: tests make it inside a namespace of their own (EnterNetworkNamespace),
// never on the machine's own interfaces. Answers go only to the sender.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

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
};

class LanDevice {
public:
    explicit LanDevice(const LanIdentity &identity, uint16_t port = 8001);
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
        bool fromAnswerSource;
    };
    void loop();
    void handle(const QByteArray &datagram, uint32_t ip, uint16_t port);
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
};

} // namespace sim
