/*
 * Moves settings between controller, image and page as a list of steps. ReadAll and WriteAll both
 * find the controller first and then walk the steps in order, while the page's hooks in m_steps
 * show or take the fields. The masks of known bits link the two: reading and storing set them, and
 * writing first fetches from the controller what they leave open. m_busy refuses a second run
 * while one is on.
 */
#include "mainwindow/config/settingsrun.h"

#include "link/catalogue.h"
#include "platform/messages.h"

#include <algorithm>
#include <cstring>

void ShowBlockFields(std::span<const BlockFields> groups, int block, const SettingsView &image,
                     fields::FieldTexts &texts) {
    for (const BlockFields &g : groups)
        if (g.block == block)
            fields::ShowValues(g.table, image, texts, g.variant);
}

bool StoreBlockFields(std::span<const BlockFields> groups, int block, SettingsView &image,
                      const fields::FieldTexts &texts, const FileSection &section) {
    for (const BlockFields &g : groups) {
        if (g.block != block)
            continue;
        for (const fields::Field &f : g.table) {
            const QString control = QString::fromLatin1(f.control) + QString::fromLatin1(g.variant.suffix);
            const int at = g.variant.base + f.offset;
            // A field the file does not carry, with no bit known and its text still as the image
            // shows it, was not set by anyone. Storing it would mark its bytes known, and WriteAll
            // would send them instead of fetching the controller's own. A field without a width is
            // checked as a two-byte word.
            if (!FileCarries(section, control) && image.unknown(at, f.width > 0 ? f.width : 2) &&
                texts.text(control) == fields::ShownText(f, image, g.variant))
                continue;
            // The first text that cannot be stored ends the call; fields stored before it stay in
            // the image.
            if (!fields::StoreText(f, texts.text(control), image, g.variant))
                return false;
        }
    }
    return true;
}

namespace {

// Holds the busy flag for the duration of one operation.
class Busy {
public:
    // The destructor clears the flag on every way out, early returns included.
    explicit Busy(bool &flag) : m_flag(flag) { m_flag = true; }
    ~Busy() { m_flag = false; }

private:
    bool &m_flag;
};

QByteArray copyOf(std::span<const uint8_t> bytes) {
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

void putBack(std::span<uint8_t> to, const QByteArray &from) {
    std::memcpy(to.data(), from.constData(), std::min(to.size(), size_t(from.size())));
}

// What the controller sent, under the bits this run knows: those stay.
void keepKnown(std::span<uint8_t> bytes, const QByteArray &kept, std::span<const uint8_t> known) {
    // With known 0x0F, kept 0x35 and 0xA2 received, the low half stays and the high half is the
    // controller's: 0x05 | 0xA0 = 0xA5.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t((uint8_t(kept[qsizetype(i)]) & known[i]) | (bytes[i] & ~known[i]));
}

} // namespace

bool SettingsRun::findController(ControllerTransfer &t) {
    if (!t.FindController())
        return false;
    // Taken only after a successful search; otherwise m_found stays empty and endRun leaves the
    // versions alone.
    m_found = Found{m_subject.versions.*m_subject.version, m_subject.versions.*m_subject.secondGeneration};
    return true;
}

void SettingsRun::endRun() {
    // What was read or written belongs to the version found, whatever
    // answered the polling after it.
    if (m_found) {
        m_subject.versions.*m_subject.version = m_found->version;
        m_subject.versions.*m_subject.secondGeneration = m_found->secondGeneration;
    }
    m_found.reset();
}

bool SettingsRun::ReadAll(ControllerTransfer &t, std::span<const SettingsBlock> steps) {
    if (m_busy)
        return false;
    Busy busy(m_busy);
    // A run that fails must not leave a mix of what was there and what
    // arrived: "Alles Setzen" would send it.
    const std::span<uint8_t> bits(t.BitsBlock(), m_subject.bitsKnown.size());
    // Bytes and masks are saved together: old bytes under new masks would count as known.
    const QByteArray image = copyOf(m_subject.image), imageKnown = copyOf(m_subject.imageRecord.masks());
    const QByteArray bitsBefore = copyOf(bits), bitsKnown = copyOf(m_subject.bitsKnown);
    m_steps.KeepFields();
    bool complete = false;
    const bool ok = readSteps(t, steps, complete);
    endRun();
    // A run that fails behind its DataValid step keeps what arrived, yet still returns false.
    if (ok || complete) {
        m_subject.dataValid = true;
        return ok;
    }
    putBack(m_subject.image, image);
    putBack(m_subject.imageRecord.masks(), imageKnown);
    putBack(bits, bitsBefore);
    putBack(m_subject.bitsKnown, bitsKnown);
    m_steps.RestoreFields();
    return false;
}

bool SettingsRun::readSteps(ControllerTransfer &t, std::span<const SettingsBlock> steps, bool &complete) {
    if (!findController(t))
        return false;
    for (const SettingsBlock &b : steps) {
        switch (b.kind) {
        case SettingsBlock::Kind::DataValid:
            complete = true;
            m_subject.dataValid = true;
            continue;
        case SettingsBlock::Kind::Bits: {
            const bool ok = t.ReadBits();
            if (ok) {
                ByteRecord(m_subject.bitsKnown).record(0, int(m_subject.bitsKnown.size()));
                m_steps.ShowBits();
            }
            // Where stops() lets a failed step pass, its bytes stay unrecorded and its fields are
            // not shown anew.
            if (stops(t, ok, b.core))
                return false;
            continue;
        }
        case SettingsBlock::Kind::Block: break;
        }
        if (!open(b.gate)) {
            m_steps.BlockAbsent(b, false);
            continue;
        }
        const bool ok = t.ReadBlock(b.offset, b.length);
        if (ok) {
            m_subject.imageRecord.record(b.offset, b.length);
            m_steps.ShowBlock(b.offset);
        }
        if (stops(t, ok, b.core))
            return false;
    }
    return true;
}

bool SettingsRun::WriteAll(ControllerTransfer &t, std::span<const SettingsBlock> steps) {
    if (m_busy)
        return false;
    // Checked before the controller is asked for anything.
    if (!m_subject.dataValid) {
        platform::ShowMessage(LoadText("_SBitteErstEinenVollstandigen"));
        return false;
    }
    Busy busy(m_busy);
    const bool ok = writeSteps(t, steps);
    endRun();
    return ok;
}

bool SettingsRun::writeSteps(ControllerTransfer &t, std::span<const SettingsBlock> steps) {
    if (!findController(t))
        return false;
    for (const SettingsBlock &b : steps) {
        switch (b.kind) {
        case SettingsBlock::Kind::DataValid: continue;
        case SettingsBlock::Kind::Bits:
            // The page's bits go in first, because the controller's then fill only the bits not
            // known by that time.
            m_steps.TakeBits();
            if (!loadUnknownBits(t) || stops(t, t.WriteBits(), b.core))
                return false;
            continue;
        case SettingsBlock::Kind::Block: break;
        }
        if (!open(b.gate)) {
            m_steps.BlockAbsent(b, true);
            continue;
        }
        // A failure here ends the run whatever `core` says, before the block is sent with bytes
        // nobody knows.
        if (!m_steps.TakeBlock(b.offset) || !loadUnknownBytes(t, b.offset, b.length))
            return false;
        if (stops(t, t.WriteBlock(b.offset, b.length), b.core))
            return false;
    }
    return true;
}

bool ReadUnknownBytes(std::span<uint8_t> image, ByteRecord record, int offset, int count,
                      const std::function<bool(int position, int count)> &read) {
    // One read covers everything from the first to the last unknown byte. With offset 10, count 6
    // and bytes 11 and 14 unknown, the span is {11, 15}: four bytes are read from 11, and the
    // known 12 and 13 are put back afterwards. `read` must deliver into `image` itself.
    const auto [from, to] = record.unknownSpan(offset, count);
    if (from == to)
        return true;
    const auto bytes = image.subspan(size_t(from), size_t(to - from));
    const auto known = record.masks().subspan(size_t(from), size_t(to - from));
    const QByteArray kept = copyOf(bytes);
    if (!read(from, to - from)) {
        putBack(bytes, kept);
        return false;
    }
    // Merge first, record second: `known` looks at the record's own masks, so recording earlier
    // would make every old byte win over the one received.
    keepKnown(bytes, kept, known);
    record.record(from, to - from);
    return true;
}

bool SettingsRun::loadUnknownBytes(ControllerTransfer &t, int offset, int count) {
    return ReadUnknownBytes(m_subject.image, m_subject.imageRecord, offset, count,
                            [&t](int position, int n) { return t.ReadBlock(position, n); });
}

bool SettingsRun::loadUnknownBits(ControllerTransfer &t) {
    ByteRecord record(m_subject.bitsKnown);
    // Only the bytes in bitsSent decide whether a read is needed; a single unknown bit in one of
    // them is enough.
    if (std::all_of(m_subject.bitsSent.begin(), m_subject.bitsSent.end(),
                    [&](int i) { return record.known(i) == 0xFF; }))
        return true;
    const std::span<uint8_t> bits(t.BitsBlock(), m_subject.bitsKnown.size());
    const QByteArray kept = copyOf(bits);
    if (!t.ReadBits()) {
        putBack(bits, kept);
        return false;
    }
    keepKnown(bits, kept, m_subject.bitsKnown);
    // ReadBits fetched the whole block, so bytes outside bitsSent become known too.
    record.record(0, int(bits.size()));
    return true;
}
