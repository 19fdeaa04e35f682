#pragma once
// A controller's settings image: a byte array in the controller's own
// layout, whose offsets are the positions of block requests and of
// configuration-file values.
//
// The byte order belongs to the image type, not to the caller: every word
// goes through the image's own accessors, so that a little-endian image can
// never be read or written with big-endian words (nor the other way round),
// and nobody parks a word in host order between a read and a write.
#include "mainwindow/config/dates.h"
#include "platform/text.h"

#include <QDate>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

enum class ByteOrder : uint8_t { Big, Little };

// Which bits of each byte of an image (or a switch-bits block) this run of
// the program knows: read from the controller, or stored by a field, a file
// line, a dialog or the clock editor. What it does not know is still the
// controller's: "Alles Setzen" reads such bytes before it writes a block
// holding them, so that a loaded file never sends zeros for the settings it
// does not carry. A mask per byte, because a bits byte is shared between
// the page's check boxes and the controller's other switches.
class ByteRecord {
public:
    ByteRecord() = default;
    explicit ByteRecord(std::span<uint8_t> masks) : m_masks(masks) {}

    std::span<uint8_t> masks() const { return m_masks; }
    uint8_t known(int offset) const { return inside(offset) ? m_masks[size_t(offset)] : uint8_t(0xFF); }
    void record(int offset, int count, uint8_t mask = 0xFF) {
        for (int i = offset; i < offset + count; ++i)
            if (inside(i))
                m_masks[size_t(i)] |= mask;
    }
    void forget(int offset, int count) {
        for (int i = offset; i < offset + count; ++i)
            if (inside(i))
                m_masks[size_t(i)] = 0;
    }
    // The bytes of [offset, offset + count) not wholly known, as the first
    // of them and one past the last; {0, 0} when every one is known.
    // The masks of [offset, offset + count); a record without masks gives
    // one without masks (which knows every byte).
    ByteRecord slice(int offset, int count) const {
        if (m_masks.empty() || offset < 0 || count < 0 || size_t(offset) + size_t(count) > m_masks.size())
            return {};
        return ByteRecord(m_masks.subspan(size_t(offset), size_t(count)));
    }
    std::pair<int, int> unknownSpan(int offset, int count) const {
        int first = -1, end = 0;
        for (int i = offset; i < offset + count; ++i)
            if (known(i) != 0xFF) {
                if (first < 0)
                    first = i;
                end = i + 1;
            }
        return first < 0 ? std::pair{0, 0} : std::pair{first, end};
    }

private:
    bool inside(int offset) const { return offset >= 0 && size_t(offset) < m_masks.size(); }
    std::span<uint8_t> m_masks;
};

// A window on an image's bytes that carries the image's byte order; what the
// field engine converts through. Obtained from an image (`view()`), so the
// order always is the image's own. Every put records its bytes in the
// image's record, if the view has one.
class SettingsView {
public:
    SettingsView(std::span<uint8_t> bytes, ByteOrder order, ByteRecord record = {})
        : m_bytes(bytes), m_order(order), m_record(record) {}

    int size() const { return int(m_bytes.size()); }
    ByteOrder order() const { return m_order; }
    // Bytes written through `bytes()` are recorded by their writer.
    void record(int offset, int count) { m_record.record(offset, count); }
    // No bit of these bytes is known (a view without a record knows all).
    bool unknown(int offset, int count) const {
        for (int i = offset; i < offset + count; ++i)
            if (m_record.known(i) != 0)
                return false;
        return true;
    }

    // Outside the image: read 0, write nothing.
    uint8_t u8(int offset) const { return inside(offset, 1) ? m_bytes[size_t(offset)] : 0; }
    void putU8(int offset, uint8_t value) {
        if (inside(offset, 1)) {
            m_bytes[size_t(offset)] = value;
            m_record.record(offset, 1);
        }
    }
    // The bits of `mask` in one byte; only they become known.
    void putBits(int offset, uint8_t mask, bool on) {
        if (!inside(offset, 1))
            return;
        uint8_t &b = m_bytes[size_t(offset)];
        b = uint8_t(on ? b | mask : b & ~mask);
        m_record.record(offset, 1, mask);
    }
    // Words in the view's byte order. A word reaching over the end reads
    // its outside bytes as 0; one that does not fit is not written.
    uint16_t u16(int offset) const {
        const uint8_t a = u8(offset), b = u8(offset + 1);
        return m_order == ByteOrder::Big ? uint16_t(a << 8 | b) : uint16_t(b << 8 | a);
    }
    void putU16(int offset, uint16_t value) { putWord(offset, 2, value); }
    uint32_t u32(int offset) const {
        const uint32_t high = u16(offset), low = u16(offset + 2);
        return m_order == ByteOrder::Big ? high << 16 | low : low << 16 | high;
    }
    void putU32(int offset, uint32_t value) { putWord(offset, 4, value); }
    // The same bytes as two's complement.
    int8_t s8(int offset) const { return int8_t(u8(offset)); }
    int16_t s16(int offset) const { return int16_t(u16(offset)); }
    int32_t s32(int offset) const { return int32_t(u32(offset)); }
    // `count` bytes from `offset`, clipped to the image.
    std::span<uint8_t> bytes(int offset, int count) const {
        if (offset < 0 || count <= 0 || offset >= size())
            return {};
        return m_bytes.subspan(size_t(offset), size_t(std::min(count, size() - offset)));
    }

    // The `count` bytes from `offset` as a view of their own (offset 0
    // there), recording into this view's record; empty unless wholly inside.
    SettingsView window(int offset, int count) const {
        if (!inside(offset, count))
            return SettingsView({}, m_order);
        return SettingsView(m_bytes.subspan(size_t(offset), size_t(count)), m_order, m_record.slice(offset, count));
    }

    // The text of a field of `count` bytes (Windows-1252): up to its first
    // NUL (a field never set, or padded with NULs), without trailing blanks.
    // NULs shown in an edit would be sent and saved.
    QString text(int offset, int count) const {
        QString t = terminatedText(offset, count);
        qsizetype end = t.size();
        while (end > 0 && t[end - 1] == QLatin1Char(' '))
            --end;
        t.truncate(end);
        return t;
    }
    // The text of a NUL-padded field as it stands: up to its first NUL (or
    // the field's end), blanks kept.
    QString terminatedText(int offset, int count) const {
        const auto b = bytes(offset, count);
        const auto nul = std::find(b.begin(), b.end(), uint8_t(0));
        return platform::FromBytes(reinterpret_cast<const char *>(b.data()), qsizetype(nul - b.begin()));
    }
    // Stores `text` in a field of `width` bytes: cut to the field, padded
    // with blanks; never beyond it.
    void putText(int offset, int width, const QString &text) {
        const auto field = bytes(offset, width);
        const QByteArray b = platform::ToBytes(text).left(qsizetype(field.size()));
        std::fill(field.begin(), field.end(), uint8_t(' '));
        std::memcpy(field.data(), b.constData(), size_t(b.size()));
        m_record.record(offset, int(field.size()));
    }

private:
    bool inside(int offset, int width) const { return offset >= 0 && offset + width <= size(); }
    // A word of `width` bytes, wholly inside or not written at all.
    void putWord(int offset, int width, uint32_t value) {
        if (!inside(offset, width))
            return;
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (m_order == ByteOrder::Big ? width - 1 - i : i);
            m_bytes[size_t(offset + i)] = uint8_t(value >> shift);
        }
        m_record.record(offset, width);
    }
    std::span<uint8_t> m_bytes;
    ByteOrder m_order;
    ByteRecord m_record;
};

// A value times `factor` as a single-precision product, truncated toward
// zero: 20,3 in tenths gives 203, as the controller's own tool computes it;
// double arithmetic would give 202.
inline int32_t TruncatedProduct(float value, float factor) {
    // Kept in a float variable so that the product is rounded to single
    // precision before it is truncated.
    const volatile float product = value * factor;
    return int32_t(product);
}

// 1 January 2000 plus `days`, and back (whole days, any time of day dropped).
inline QDate ControllerDate(uint16_t days) { return AddDaysToDate(days, ControllerDateBase()); }
inline uint16_t ControllerDays(const QDate &date) { return uint16_t(ControllerDateBase().daysTo(date)); }

template <int Size, ByteOrder Order> class SettingsImage {
public:
    static constexpr ByteOrder kOrder = Order;

    SettingsImage() {
        m_bytes.fill(0);
        m_known.fill(0);
    }

    static constexpr int size() { return Size; }
    uint8_t *data() { return m_bytes.data(); }
    const uint8_t *data() const { return m_bytes.data(); }
    SettingsView view() { return SettingsView(m_bytes, Order, record()); }
    // A view for reading only; its put accessors are not used through a
    // const image.
    const SettingsView view() const {
        return SettingsView(std::span<uint8_t>(const_cast<uint8_t *>(m_bytes.data()), Size), Order);
    }

    // What this run knows of each byte (ByteRecord). Bytes written through
    // `data()` or `bytes()` are recorded by their writer.
    ByteRecord record() { return ByteRecord(m_known); }
    std::span<uint8_t> knownMasks() { return m_known; }
    uint8_t known(int offset) const { return offset >= 0 && offset < Size ? m_known[size_t(offset)] : uint8_t(0); }

    // `count` bytes from `offset`, clipped to the image.
    std::span<uint8_t> bytes(int offset, int count) { return view().bytes(offset, count); }
    std::span<const uint8_t> bytes(int offset, int count) const { return view().bytes(offset, count); }

    // Accessors outside the image read 0 and write nothing.
    uint8_t u8(int offset) const { return view().u8(offset); }
    void putU8(int offset, uint8_t value) { view().putU8(offset, value); }
    // Words in the image's byte order.
    uint16_t u16(int offset) const { return view().u16(offset); }
    void putU16(int offset, uint16_t value) { view().putU16(offset, value); }
    uint32_t u32(int offset) const { return view().u32(offset); }
    void putU32(int offset, uint32_t value) { view().putU32(offset, value); }
    int8_t s8(int offset) const { return view().s8(offset); }
    int16_t s16(int offset) const { return view().s16(offset); }
    int32_t s32(int offset) const { return view().s32(offset); }

    // A value in tenths shown as a number: word / 10.
    double tenths(int offset) const { return u16(offset) / 10.0; }
    static uint16_t TenthsOf(float value) { return uint16_t(TruncatedProduct(value, 10.0f)); }
    void putTenths(int offset, float value) { putU16(offset, TenthsOf(value)); }

    // Dates as days since 1 January 2000.
    QDate date(int offset) const { return ControllerDate(u16(offset)); }
    void putDate(int offset, const QDate &date) { putU16(offset, ControllerDays(date)); }

    QString text(int offset, int count) const { return view().text(offset, count); }
    void putText(int offset, int width, const QString &text) { view().putText(offset, width, text); }

protected:
    // Values of the controller's own defaults, which are no settings this
    // run read or stored: the controller keeps its own on "Alles Setzen".
    void putDefaultU8(int offset, uint8_t value) {
        putU8(offset, value);
        record().forget(offset, 1);
    }
    void putDefaultU16(int offset, uint16_t value) {
        putU16(offset, value);
        record().forget(offset, 2);
    }
    void putDefaultBytes(int offset, std::span<const uint8_t> value) {
        const auto field = bytes(offset, int(value.size()));
        std::copy_n(value.begin(), field.size(), field.begin());
        record().forget(offset, int(field.size()));
    }

    std::array<uint8_t, Size> m_bytes;
    std::array<uint8_t, Size> m_known;
};
