#pragma once
// Sizes and ports of the link's components, by name in one place. The
// receive path's own buffers are ComLink's (link/comlink.h).
#include <cstdint>

// The UDP component: the local port it is given (kept, not used by the
// sockets) and its receive buffer.
constexpr int kUdpLocalPort = 2842;
constexpr uint16_t kUdpBufferLength = 8192;
// How often the UDP component's receive thread looks (ms).
constexpr uint16_t kUdpThreadInterval = 10;

// The serial port's driver buffer (the modem line below the link layer keeps
// the same size of its own), and the piece the serial port hands over at a
// time, as the driver's buffer would.
constexpr int kSerialBufferBytes = 4096;
constexpr int kSerialReadChunk = 1024;

// The serial line and the modem line: 9600 baud, ten bits a byte.
constexpr uint32_t kLineBaud = 9600;
constexpr uint32_t kLineBitsPerByte = 10;
