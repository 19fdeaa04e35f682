#include "link/exchange/kommfrischform.h"

#include "link/catalogue.h"
#include "link/exchange/answerrules.h"

TKommFrischForm *KommFrischForm = nullptr;

namespace {

const TransferTraits kFresh{request::device::Fresh,
                            TelegramRouter::Fresh,
                            100,
                            true,
                            {&ControllerVersions::FWRVersion, nullptr, &VersionRequests::FwrVersionRequested, nullptr,
                             true, nullptr}};

struct Caption {
    int job;
    catalogue::Name text;
};
constexpr Caption kCaptions[] = {
    {1, "_SParameterSetzen"},        {2, "_SParameterHolen"},
    {4, "_SKalibrierung0C"},         {5, "_SKalibrierung100C"},
    {6, "_SInbetriebnahmeStarten"},  {8, "_SKontrastSetzen"},
    {9, "_SUhrzeitSetzen"},          {10, "_SPumpenleistungSetzen"},
    {12, "_SFehlerspeicherLesen"},   {14, "_SFehlerspeicherLoschen"},
    {15, "_SHardwareversionSetzen"}, {16, "_SSeriennummerSetzen"},
    {17, "_SVersionDesFrescadoErmitteln"}, {18, "_SVersionUberComfortIIErmitteln"},
};

} // namespace

TKommFrischForm::TKommFrischForm(TCom &com, QWidget *parent)
    : TransferDialog(com, kFresh, RouterSlot::InstanceOf(KommFrischForm, this), parent) {
    setObjectName(QStringLiteral("TKommFrischForm"));
    using request::device::Fresh;
    m_session.AddAnswerRule(exchange::PlainBlockAnswer(Fresh, 2));
    exchange::AnswerRule entry = exchange::TelegramAnswer(Fresh, 18, [this](const ReceivedTelegram &t) {
        if (m_entries)
            m_entries->WriteFwrErrorEntry(t, ErrorIndex);
    });
    entry.waitingText = "_SWartenAufFehlerdaten";
    m_session.AddAnswerRule(entry);
    m_session.AddAnswerRule(exchange::ExpansionAnswer(
        request::device::Comfort, request::ExpansionWidth::Upto24, ExpansionFlags,
        [this](uint32_t flags, const ReceivedTelegram &t) {
            if (m_moduleVersions)
                m_moduleVersions->ShowModuleVersions(flags, t);
        }));
    Retranslate();
}

bool TKommFrischForm::RunJob(int job) {
    QString caption;
    for (const Caption &c : kCaptions)
        if (c.job == job)
            caption = LoadText(c.text);
    Lbl_Job->setText(caption);
    return RunModal(job);
}

bool TKommFrischForm::block(uint16_t position, uint8_t count, int job) {
    BlockPosition = position;
    BlockCount = count;
    return RunJob(job);
}

bool TKommFrischForm::ReadBlock(uint16_t position, uint8_t count) { return block(position, count, 2); }
bool TKommFrischForm::WriteBlock(uint16_t position, uint8_t count) { return block(position, count, 1); }

bool TKommFrischForm::ReadBlock(const uint8_t *address, uint8_t count) {
    const auto position = positionOf(address);
    return position && ReadBlock(*position, count);
}

bool TKommFrischForm::WriteBlock(const uint8_t *address, uint8_t count) {
    const auto position = positionOf(address);
    return position && WriteBlock(*position, count);
}

std::optional<uint16_t> TKommFrischForm::positionOf(const uint8_t *address) const {
    const uint8_t *start = Image();
    if (!start || address < start || address - start > 0xFFFF)
        return std::nullopt;
    return uint16_t(address - start);
}

request::JobParameters TKommFrischForm::parameters() const {
    request::JobParameters p;
    p.position = BlockPosition;
    p.count = BlockCount;
    p.image = m_session.Image();
    p.imageSize = m_session.ImageSize();
    p.value = Value;
    p.clockDays = ClockDays;
    p.clockMinutes = ClockMinutes;
    p.index = ErrorIndex;
    p.serialText = SerialText;
    p.hardware = Hardware;
    return p;
}

void TKommFrischForm::Retranslate() {
    TransferDialog::Retranslate();
    setWindowTitle(tr("Zugriff auf Frischwasserregler"));
}
