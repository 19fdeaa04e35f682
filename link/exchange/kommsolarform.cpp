/*
 * Builds the Solar controller's transfer dialog as a set of answer rules on the common frame. The
 * constructor registers one rule each for settings, frost variables and error entries. Their
 * handlers pass results to the sinks, which are tested for null when the answer comes, so SetSinks
 * may be called after construction.
 */
#include "link/exchange/kommsolarform.h"

#include "link/exchange/answerrules.h"

#include <algorithm>

TKommSolarForm *KommSolarForm = nullptr;

namespace {

// The settings block as job 11 writes it.
constexpr int kSolarSettingsBytes = 77;

const TransferTraits kSolar{request::device::Solar, TelegramRouter::Solar, 100, false, {}};

} // namespace

TKommSolarForm::TKommSolarForm(TCom &com, QWidget *parent)
    : TransferDialog(com, kSolar, RouterSlot::InstanceOf(KommSolarForm, this), parent) {
    setObjectName(QStringLiteral("TKommSolarForm"));
    using request::device::Solar;
    m_session.AddAnswerRule(exchange::ImageAnswer(Solar, 2, 0, kSolarSettingsBytes, [this](const ReceivedTelegram &t) {
        // The length byte counts two bytes besides the block: 76 gives 74 carried bytes, 79 gives
        // the full 77. A longer answer is cut to 77.
        SettingsCarried = std::min(t.bytes[1] - 2, kSolarSettingsBytes);
        if (m_variant)
            m_variant->SetSolarVariant(SolarSettingsVariant(t.bytes[1]));
    }));
    exchange::AnswerRule frost = exchange::TelegramAnswer(Solar, 3, [this](const ReceivedTelegram &t) {
        if (m_frost)
            m_frost->ShowFrostVariables(t);
    });
    frost.waitingText = "_SWartenAufParameter";
    m_session.AddAnswerRule(frost);
    // The entry's length describes that entry; the settings' variant stays.
    exchange::AnswerRule entry =
        exchange::TelegramAnswer(request::device::SolarErrors, 18, [this](const ReceivedTelegram &t) {
            // ErrorIndex is read when the answer arrives, not when the job starts, so it must not
            // change while the job runs.
            if (m_entries)
                m_entries->WriteSolarErrorEntry(t, ErrorIndex, SolarEntryVariant(t.bytes[1]));
        });
    entry.waitingText = "_SWartenAufFehlerdaten";
    m_session.AddAnswerRule(entry);
    Retranslate();
}

void TKommSolarForm::SetSinks(SolarVariantSink *variant, FrostVariablesSink *frost, SolarErrorEntrySink *entries) {
    m_variant = variant;
    m_frost = frost;
    m_entries = entries;
}

request::JobParameters TKommSolarForm::parameters() const {
    request::JobParameters p;
    p.image = m_session.Image();
    p.imageSize = m_session.ImageSize();
    p.value = Contrast;
    p.clockBytes = ClockBytes;
    p.index = ErrorIndex;
    return p;
}

void TKommSolarForm::Retranslate() {
    TransferDialog::Retranslate();
    setWindowTitle(tr("Zugriff auf Solarregler"));
}
