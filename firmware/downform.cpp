#include "firmware/downform.h"

#include "link/com.h"
#include "platform/clock.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TDownForm *DownForm = nullptr;

namespace {
constexpr int kStartDelayMs = 100;
}

TDownForm::TDownForm(QWidget *parent) : QDialog(parent), m_engine(*this) {
    setObjectName(QStringLiteral("TDownForm"));
    DownForm = this;
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    setFixedSize(size());
    // Fixed pitch, so that the dotted step texts line up.
    for (int n = 1; n <= 8; ++n) {
        QFont f = line(n)->font();
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
        line(n)->setFont(f);
    }
    Btn_Abbruch->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    Timer.setSingleShot(true);
    Timer.setTimerType(Qt::PreciseTimer);
    connect(&Timer, &QTimer::timeout, this, &TDownForm::TimerTimer);
    connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { reject(); });
}

TDownForm::~TDownForm() {
    if (DownForm == this)
        DownForm = nullptr;
}

QLabel *TDownForm::line(int n) const {
    QLabel *const lines[] = {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8};
    return n >= 1 && n <= 8 ? lines[n - 1] : nullptr;
}

int TDownForm::StartDownload(const QString &fileName, int deviceCode) {
    m_engine.Begin(fileName, deviceCode);
    if (const firmware::DeviceRow *row = firmware::DeviceRowFor(deviceCode))
        setWindowTitle(LoadText(row->caption));
    const bool overTheBus = deviceCode <= 255;
    if (overTheBus && m_com && m_com->UdpLink())
        m_com->PrepareLanDownload();
    m_closeOnReturn = false;
    exec();
    Timer.stop();
    m_engine.End();
    if (overTheBus && m_com)
        m_com->StartVersionPolling();
    return m_engine.DownloadResult;
}

void TDownForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormShow();
}

void TDownForm::FormShow() {
    for (int n = 1; n <= 8; ++n)
        line(n)->clear();
    Timer.setInterval(platform::RealInterval(kStartDelayMs));
    Timer.start();
    StartPending = true;
}

void TDownForm::TimerTimer() {
    Timer.stop();
    if (!StartPending)
        return;
    StartPending = false;
    m_engine.Run();
    if (m_engine.CloseRequested() || m_closeOnReturn)
        done(QDialog::Rejected);
}

void TDownForm::Btn_AbbruchClick() { m_engine.Abort(); }

void TDownForm::reject() {
    Btn_AbbruchClick();
    if (m_engine.Running()) {
        m_closeOnReturn = true;
        return;
    }
    Timer.stop();
    StartPending = false;
    QDialog::reject();
}

void TDownForm::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QDialog::changeEvent(event);
}

// ---- the engine's host --------------------------------------------------------------

void TDownForm::SendTelegram(uint8_t code, const uint8_t *data, int len) {
    if (m_com)
        m_com->SendTelegram(code, data, len);
}

namespace {
// Without a link nothing is switched.
class NoCommands : public InterfaceCommands {
public:
    void StartBusMonitor() override {}
    void StopBusMonitor() override {}
    void RequestInterfaceVersion() override {}
    void StartLiveValues() override {}
    void StopLiveValues() override {}
    void StartVersionPolling() override {}
    void StopVersionPolling() override {}
    void PrepareLanDownload() override {}
};
} // namespace

InterfaceCommands &TDownForm::Commands() {
    static NoCommands none;
    return m_com ? static_cast<InterfaceCommands &>(*m_com) : none;
}

uint32_t TDownForm::LineTimeMs(int bytes) const { return m_com ? m_com->LineTimeMs(bytes) : 0; }

// Without a link form nothing is carried.
bool TDownForm::LinkDown() const { return !m_com || m_com->LinkDown(); }

QString TDownForm::LinkName() const { return m_com ? m_com->LinkName() : QString(); }

bool TDownForm::BusMonitorShown() const { return m_com && m_com->router().BusMonitorShown(); }

void TDownForm::SetLabel(int n, const QString &text) {
    if (QLabel *l = line(n))
        l->setText(text);
}

TUDP *TDownForm::Udp() { return m_com ? m_com->UDP : nullptr; }

const LinkSettings &TDownForm::Settings() const {
    static const LinkSettings none;
    return m_com ? m_com->Settings() : none;
}

QString TDownForm::Label(int n) const {
    const QLabel *l = line(n);
    return l ? l->text() : QString();
}
