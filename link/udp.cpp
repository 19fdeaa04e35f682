// Placeholder until the component lands.
#include "link/udp.h"
#include <QUdpSocket>
TUDPThread::TUDPThread(TUDP *owner) : m_owner(owner) {}
void TUDPThread::watch(QUdpSocket *) {}
void TUDPThread::terminate() { m_running = false; }
void TUDPThread::socketReady(QUdpSocket *) {}
TUDP::TUDP(QObject *parent) : QObject(parent) {}
TUDP::~TUDP() = default;
void TUDP::SetActive(bool a) { m_active = a; }
void TUDP::SetCallback(bool c) { m_callback = c; }
void TUDP::SetReceiveTimeout(int ms) { m_receiveTimeout = ms; }
void TUDP::SetBroadcasting(bool b) { m_broadcasting = b; }
void TUDP::SetLocalPort(int p) { m_localPort = p; }
int TUDP::SendBuffer(const void *, int, int) { return 0; }
int TUDP::BroadcastBuffer(const void *, int, int) { return 0; }
bool TUDP::Send(const QString &) { return false; }
int TUDP::Broadcast(const QString &) { return 0; }
int TUDP::ReceiveBuffer(void *, int, QString *, int *) { return 0; }
int TUDP::ReceiveBuffer(void *, int, int *) { return 0; }
int TUDP::ReadBuffer(void *, int, int) const { return 0; }
bool TUDP::HasUsableSocket() const { return false; }
QList<QHostAddress> TUDP::SocketAddresses() const { return {}; }
QList<quint16> TUDP::SocketPorts() const { return {}; }
void TUDP::CreateSockets() {}
void TUDP::CloseSocket() {}
void TUDP::reportError(QUdpSocket *) {}
void TUDP::deliver(QUdpSocket *) {}
