/*
 * Fits the Solar II controller into the common transfer dialog: the constructor ties device,
 * router slot and the one answer rule together, and when a job starts the frame fetches the
 * caller's public fields through parameters().
 */
#include "link/exchange/kommsolar2form.h"

#include "link/exchange/answerrules.h"

TKommSolar2Form *KommSolar2Form = nullptr;

namespace {

const TransferTraits kSolar2{request::device::Solar2, TelegramRouter::Solar2, 100, false, {}};

} // namespace

TKommSolar2Form::TKommSolar2Form(TCom &com, QWidget *parent)
    : TransferDialog(com, kSolar2, RouterSlot::InstanceOf(KommSolar2Form, this), parent) {
    setObjectName(QStringLiteral("TKommSolar2Form"));
    // A shorter answer would leave stale bytes where the block lacks them.
    m_session.AddAnswerRule(exchange::ImageAnswer(request::device::Solar2, 2, kSettingsBytes, kSettingsBytes));
    // Called here because the frame's constructor cannot reach this class's override, so the
    // caption would stay unset.
    Retranslate();
}

request::JobParameters TKommSolar2Form::parameters() const {
    request::JobParameters p;
    p.image = m_session.Image();
    p.imageSize = m_session.ImageSize();
    p.clockBytes = ClockBytes;
    p.entryIndex = ManualIndex;
    p.entryValue = ManualValue;
    p.serialText = SerialText;
    p.hardware = Hardware;
    return p;
}

void TKommSolar2Form::Retranslate() {
    TransferDialog::Retranslate();
    setWindowTitle(tr(" Zugriff aud Solarregler II"));
}
