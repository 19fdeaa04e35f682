#pragma once
// Common setup of every test: settings and the protection key in a fresh
// temporary config folder, the message recorder, the decimal comma.
#include "platform/messages.h"
#include "platform/netifaces.h"

#include <QTemporaryDir>
#include <memory>

class TestEnv {
public:
    TestEnv();

    platform::RecordingMessageSink messages;
    QString configDir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// A loopback address the UDP component may use as if it were a network
// interface; its "broadcast" stays on loopback, so nothing leaves the machine.
platform::InterfaceAddress LoopbackTestInterface(const QString &ip = QStringLiteral("127.0.0.2"));

// The peer namespaces udp_netns.sh --lan made for a test (MV_LAN_NETNS_A
// and _B). `problem` says why the test cannot run: not inside them (the
// test skips), or an interface address that is not the script's (it fails:
// it would broadcast on a real network).
struct LanTestNamespaces {
    QByteArray a, b;
    bool outside = false;
    QString problem;
};
LanTestNamespaces LanNamespaces();
