#pragma once
// Live-value telegrams as the tests build them (the Comfort's pages by
// default). Qt Core only.
#include <QByteArray>
#include <initializer_list>
#include <utility>

namespace testbytes {

// A value at its byte number Tk, counted in the whole telegram (code and
// length first), so at Tk - 2 in the payload.
using LiveField = std::pair<int, QByteArray>;

// The payload of live-value page `page` with length n: the device, the
// page, zeros, and `fields` at their Tk; what lies beyond n is cut off.
inline QByteArray LivePayload(int page, int n, std::initializer_list<LiveField> fields = {}, int device = 12) {
    QByteArray p(n, '\0');
    p[0] = char(device);
    p[1] = char(page);
    for (const LiveField &f : fields)
        for (int i = 0; i < f.second.size() && f.first - 2 + i < n; ++i)
            p[f.first - 2 + i] = f.second[i];
    return p;
}

// A 16-bit value, high byte first.
inline QByteArray W(int v) {
    QByteArray b;
    b.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
    return b;
}

} // namespace testbytes
