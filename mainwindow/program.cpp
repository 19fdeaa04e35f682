#include "mainwindow/program.h"

#include "dialogs/clock/schaltform.h"
#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/anlageholzform.h"
#include "dialogs/comfort/anlagekkform.h"
#include "dialogs/comfort/anlagepelletform.h"
#include "dialogs/comfort/anlagesbform.h"
#include "dialogs/comfort/anlagesikasform.h"
#include "dialogs/comfort/hk3form.h"
#include "dialogs/comfort/kesselform.h"
#include "dialogs/comfort/kkform.h"
#include "dialogs/comfort/pelletform.h"
#include "dialogs/comfort/sbform.h"
#include "dialogs/comfort/zirkform.h"
#include "dialogs/fresh/formhistorie.h"
#include "dialogs/fresh/fwranlform.h"
#include "dialogs/fresh/parafwrform.h"
#include "dialogs/monitors/monicomfortform.h"
#include "dialogs/monitors/monicompactform.h"
#include "dialogs/monitors/monifwrform.h"
#include "dialogs/monitors/monitorsolar.h"
#include "dialogs/monitors/monitorsolar2.h"
#include "dialogs/sms/smsform.h"
#include "dialogs/solar/anlsol2form.h"
#include "dialogs/solar/solarform.h"
#include "firmware/downform.h"
#include "link/com.h"
#include "link/exchange/kommcomfortform.h"
#include "link/exchange/kommcompactform.h"
#include "link/lan/ethernet_config.h"
#include "link/lan/ethernetform.h"
#include "link/modemcallform.h"
#include "link/monitorform.h"
#include "link/optionform.h"
#include "link/exchange/kommfrischform.h"
#include "link/exchange/kommsolar2form.h"
#include "link/exchange/kommsolarform.h"
#include "mainwindow/forms.h"
#include "mainwindow/frageform.h"
#include "mainwindow/haupt.h"
#include "mainwindow/logo.h"
#include "mainwindow/passform.h"
#include "mainwindow/progressform.h"
#include "platform/fonts.h"
#include "platform/localizer.h"
#include "platform/messageboxes.h"
#include "platform/messages.h"

#include <QApplication>
#include <exception>
#include <memory>
#include <vector>

namespace {

void showFailure(const QString &text) {
    platform::MessageBox(text, QApplication::applicationName(), platform::msg::ButtonsOk);
}

} // namespace

template <class Form, class... Args> Form *ProgramForms::make(const char *name, Args &&...args) {
    auto *form = new Form(std::forward<Args>(args)...);
    m_forms.emplace_back(form);
    RegisterForm(QString::fromLatin1(name), form);
    return form;
}

ProgramForms::ProgramForms() {
    try {
        make<TPassForm>("PassForm", QApplication::arguments().mid(1));
        auto *down = make<TDownForm>("DownForm");
        auto *options = make<TOptionForm>("OptionForm");
        auto *com = make<TCom>("Com", *options);
        options->SetDeviceAccess(com);
        down->SetCom(com);
        com->router().setDownload(down);
        auto *monitor = make<TfrmMonitor>("frmMonitor", com);
        com->router().setBusMonitor(monitor);
        auto *comfortTransfer = make<TKommComfortForm>("KommComfortForm", *com);
        make<TProgressForm>("ProgressForm");
        make<TMoniComfortForm>("MoniComfortForm", com);
        make<TMonitorSolar>("MonitorSolar", com);
        make<TSchaltForm>("SchaltForm");
        make<TKommSolarForm>("KommSolarForm", *com);
        make<TKommSolar2Form>("KommSolar2Form", *com);
        auto *compactTransfer = make<TKommCompactForm>("KommCompactForm", *com);
        make<TMoniCompactForm>("MoniCompactForm", com);
        make<TAnlageHolzForm>("AnlageHolzForm", std::span<uint8_t>(comfortTransfer->BitsBlock));
        make<TZirkForm>("ZirkForm");
        make<TKesselForm>("KesselForm");
        make<TSolarForm>("SolarForm");
        make<TKommFrischForm>("KommFrischForm", *com);
        make<TMoniFWRForm>("MoniFWRForm", com);
        make<TModemCallForm>("ModemCallForm", *com, *options);
        make<TSMS_Form>("SMS_Form");
        make<TFrageForm>("FrageForm");
        make<TForm_Historie>("Form_Historie");
        make<TFWR_Anl_Form>("FWR_Anl_Form");
        make<TParaFWRForm>("ParaFWRForm");
        make<TPelletForm>("PelletForm");
        make<TKKForm>("KKForm");
        make<TAnlageKKForm>("AnlageKKForm");
        make<TSBForm>("SBForm");
        make<TAnlageSBForm>("AnlageSBForm");
        make<TAnlagePelletForm>("AnlagePelletForm");
        make<TAnlSol2Form>("AnlSol2Form");
        make<TEthernetForm>("EthernetForm", *options, *com->UDP);
        make<TEthernet_config>("Ethernet_config", *options, *com->UDP);
        make<TMonitorSolar2>("MonitorSolar2", com);
        make<TAnlageSiKasForm>("AnlageSiKasForm");
        make<THK3Form>("HK3Form", std::span<uint8_t>(comfortTransfer->BitsBlock));
        make<TAnlageForm>("AnlageForm", std::span<uint8_t>(comfortTransfer->BitsBlock),
                          std::span<uint8_t>(compactTransfer->BitsBlock).first(TKommCompactForm::kBitsSize));
        make<THaupt>("Haupt", *options, *com, *monitor);
    } catch (...) {
        destroy();
        throw;
    }
}

ProgramForms::~ProgramForms() { destroy(); }

// Every form lives to the end of the run and is destroyed in the reverse
// order of its creation.
void ProgramForms::destroy() {
    UnregisterForms();
    while (!m_forms.empty())
        m_forms.pop_back();
}

int RunProgram(QApplication &app) {
    platform::UseMessageBoxes();
    QApplication::setApplicationName(QStringLiteral("Morvantek Service"));
    QApplication::setWindowIcon(ProgramIcon());
    try {
        platform::UseCompatibleFonts();
        ProgramForms forms;

        platform::Localizer::instance().InitReg();

        PassForm->SetTarget(Haupt);
        PassForm->show();
        app.exec();
    } catch (const std::exception &e) {
        showFailure(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showFailure(QString());
    }
    return 0;
}
