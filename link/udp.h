#pragma once
// UDP component: one socket per local network interface whose broadcast
// reaches BroadcastAdress, so that a broadcast leaves on every such interface.
// In callback mode received datagrams are handed to OnDataReceived on the
// main thread; in synchronous mode callers poll with ReceiveBuffer.
#include "link/linkconstants.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QUdpSocket;
class TUDP;

// The receive pump: in callback mode it reads each socket's datagrams into
// the component's buffer and hands them over, one at a time, on the main
// thread. (The sockets' notifiers replace a polling thread.)
class TUDPThread : public QObject {
    Q_OBJECT
public:
    explicit TUDPThread(TUDP *owner);
    void watch(QUdpSocket *socket);
    bool running() const { return m_running; }
    void terminate();

private:
    void socketReady(QUdpSocket *socket);
    TUDP *m_owner;
    bool m_running = true;
};

class TUDP : public QObject {
    Q_OBJECT
public:
    using DataReceivedHandler = std::function<void(TUDP *sender, int numberBytes, const QString &fromIp, int port)>;
    using ErrorHandler = std::function<void(TUDP *sender, const QString &errorMessage)>;

    explicit TUDP(QObject *parent = nullptr);
    ~TUDP() override;

    // Properties (defaults of a new component).
    bool Active() const { return m_active; }
    void SetActive(bool active);
    bool Callback() const { return m_callback; }
    void SetCallback(bool callback);
    int ReceiveTimeout() const { return m_receiveTimeout; }
    void SetReceiveTimeout(int ms);
    // Stored only: datagrams are delivered as their sockets signal them, so
    // there is no polling round for it to pause.
    quint16 ThreadInterval() const { return m_threadInterval; }
    void SetThreadInterval(quint16 ms) { m_threadInterval = ms; }
    bool Broadcasting() const { return m_broadcasting; }
    void SetBroadcasting(bool b);
    quint16 BufferLength() const { return m_bufferLength; }
    void SetBufferLength(quint16 n) { m_bufferLength = n; }
    QString BroadcastAdress() const { return m_broadcastAdress; }
    void SetBroadcastAdress(const QString &a) { m_broadcastAdress = a; }
    QString BroadcastNIC() const { return m_broadcastNic; }
    void SetBroadcastNIC(const QString &a) { m_broadcastNic = a; }
    int RemotePort() const { return m_remotePort; }
    void SetRemotePort(int p) { m_remotePort = p; }
    QString RemoteHost() const { return m_remoteHost; }
    void SetRemoteHost(const QString &h);
    // The IPv4 address RemoteHost names. A host name is looked up (which
    // blocks) once per SetRemoteHost, not for every datagram; null when it
    // names no IPv4 address.
    QHostAddress RemoteAddress();
    // Host-name lookups made so far (a dotted address needs none).
    int HostLookups() const { return m_hostLookups; }
    int LocalPort() const { return m_localPort; }
    void SetLocalPort(int p);
    int AnswerTimeout() const { return m_answerTimeout; }
    void SetAnswerTimeout(int ms) { m_answerTimeout = ms; }

    DataReceivedHandler OnDataReceived;
    ErrorHandler OnError;

    // Operations.
    int SendBuffer(const void *buffer, int size, int n);
    int BroadcastBuffer(const void *buffer, int size, int n);
    bool Send(const QString &text);
    int Broadcast(const QString &text);
    int ReceiveBuffer(void *buffer, int size, QString *fromIp, int *port);
    int ReceiveBuffer(void *buffer, int size, int *port);
    int ReadBuffer(void *buffer, int size, int n) const;

    // True when at least one interface socket exists, that is when anything
    // can be sent or received at all.
    bool HasUsableSocket() const;
    // The local addresses of the interface sockets, in creation order.
    QList<QHostAddress> SocketAddresses() const;
    // The local port of each interface socket, in creation order.
    QList<quint16> SocketPorts() const;
    // `address` lies in the network of an interface that has a socket: a
    // datagram to it needs no broadcast.
    bool InLocalSubnet(const QHostAddress &address) const;

private:
    friend class TUDPThread;
    void CreateSockets();
    void CloseSocket();
    void reportError(QUdpSocket *socket);
    void reportNoBytes();
    void report(const QString &message);
    void reportFailure(QUdpSocket *socket, qint64 result);
    // Reads one datagram of `socket` and hands it to OnDataReceived; false
    // when the socket could not be read (nothing was taken from it).
    bool deliver(QUdpSocket *socket);
    // Delivers every pending datagram, one per socket and round, in creation
    // order; `signalled` (the socket whose notification started it) is read
    // in any case.
    void pump(QUdpSocket *signalled = nullptr);
    bool deliveryWanted() const;
    qint64 sendOn(QUdpSocket *socket, const char *data, int count, const QHostAddress &to);
    // Objects may be in the middle of emitting a signal while a handler runs.
    void dispose(QObject *object);

    bool m_active = false;
    bool m_callback = false;
    int m_receiveTimeout = 1;
    quint16 m_threadInterval = kUdpThreadInterval;
    bool m_broadcasting = false;
    quint16 m_bufferLength = kUdpBufferLength;
    QString m_broadcastAdress = QStringLiteral("255.255.255.255");
    QString m_broadcastNic = QStringLiteral("255.255.255.255");
    int m_remotePort = 0;
    QString m_remoteHost = QStringLiteral("0.0.0.0");
    std::optional<QHostAddress> m_remoteAddress; // looked up for m_remoteHost
    int m_hostLookups = 0;
    int m_localPort = 0;
    int m_answerTimeout = 1;

    std::unique_ptr<QUdpSocket> m_primary;
    std::vector<std::unique_ptr<QUdpSocket>> m_sockets;
    // The network of each socket's interface (prefix -1: unknown).
    std::vector<std::pair<QHostAddress, int>> m_subnets;
    int m_roundRobin = 0;
    TUDPThread *m_thread = nullptr;
    std::vector<char> m_buffer; // the last datagram followed by a zero byte
    int m_lastCount = 0;
    QHostAddress m_lastDestination;
    bool m_delivering = false; // a handler of a datagram is running
    int m_callouts = 0;        // handlers (data or error) running
    unsigned m_generation = 0; // changes whenever the socket list is rebuilt or closed
};
