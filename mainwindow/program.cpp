#include "mainwindow/program.h"

#include "dialogs/clock/schaltform.h"
#include "dialogs/comfort/anlageform.h"
#include "dialogs/comfort/kesselform.h"
#include "dialogs/monitors/monicomfortform.h"
#include "dialogs/pendingforms.h"
#include "dialogs/sms/smsform.h"
#include "firmware/downform.h"
#include "link/com.h"
#include "link/exchange/kommcomfortform.h"
#include "link/exchange/kommcompactform.h"
#include "link/lan/ethernet_config.h"
#include "link/lan/ethernetform.h"
#include "link/modemcallform.h"
#include "link/monitorform.h"
#include "link/optionform.h"
#include "link/pendingforms.h"
#include "mainwindow/forms.h"
#include "mainwindow/frageform.h"
#include "mainwindow/haupt.h"
#include "mainwindow/logo.h"
#include "mainwindow/passform.h"
#include "mainwindow/progressform.h"
#include "platform/localizer.h"
#include "platform/messageboxes.h"
#include "platform/messages.h"

#include <QApplication>
#include <exception>
#include <memory>
#include <vector>

namespace {

// Every form lives from here to the end of the run and is destroyed in the
// reverse order of its creation.
class Forms {
public:
    template <class Form, class... Args> Form *make(const char *name, Args &&...args) {
        auto *form = new Form(std::forward<Args>(args)...);
        m_forms.emplace_back(form);
        RegisterForm(QString::fromLatin1(name), form);
        return form;
    }
    ~Forms() {
        UnregisterForms();
        while (!m_forms.empty())
            m_forms.pop_back();
    }

private:
    std::vector<std::unique_ptr<QWidget>> m_forms;
};

void showFailure(const QString &text) {
    platform::MessageBox(text, QApplication::applicationName(), platform::msg::ButtonsOk);
}

} // namespace

int RunProgram(QApplication &app) {
    platform::UseMessageBoxes();
    QApplication::setApplicationName(QStringLiteral("Morvantek Service"));
    QApplication::setWindowIcon(ProgramIcon());
    try {
        Forms forms;

        forms.make<TPassForm>("PassForm", QApplication::arguments().mid(1));
        auto *down = forms.make<TDownForm>("DownForm");
        auto *options = forms.make<TOptionForm>("OptionForm");
        auto *com = forms.make<TCom>("Com", *options);
        options->SetDeviceAccess(com);
        down->SetCom(com);
        com->router().setDownload(down);
        auto *monitor = forms.make<TfrmMonitor>("frmMonitor", com);
        com->router().setBusMonitor(monitor);
        auto *comfortTransfer = forms.make<TKommComfortForm>("KommComfortForm", *com);
        forms.make<TProgressForm>("ProgressForm");
        forms.make<TMoniComfortForm>("MoniComfortForm", com);
        forms.make<TMonitorSolar>("MonitorSolar");
        forms.make<TSchaltForm>("SchaltForm");
        forms.make<TKommSolarForm>("KommSolarForm");
        forms.make<TKommSolar2Form>("KommSolar2Form");
        auto *compactTransfer = forms.make<TKommCompactForm>("KommCompactForm", *com);
        forms.make<TMoniCompactForm>("MoniCompactForm");
        forms.make<TAnlageHolzForm>("AnlageHolzForm");
        forms.make<TZirkForm>("ZirkForm");
        forms.make<TKesselForm>("KesselForm");
        forms.make<TSolarForm>("SolarForm");
        forms.make<TKommFrischForm>("KommFrischForm");
        forms.make<TMoniFWRForm>("MoniFWRForm");
        forms.make<TModemCallForm>("ModemCallForm", *com, *options);
        forms.make<TSMS_Form>("SMS_Form");
        forms.make<TFrageForm>("FrageForm");
        forms.make<TForm_Historie>("Form_Historie");
        forms.make<TFWR_Anl_Form>("FWR_Anl_Form");
        forms.make<TParaFWRForm>("ParaFWRForm");
        forms.make<TPelletForm>("PelletForm");
        forms.make<TKKForm>("KKForm");
        forms.make<TAnlageKKForm>("AnlageKKForm");
        forms.make<TSBForm>("SBForm");
        forms.make<TAnlageSBForm>("AnlageSBForm");
        forms.make<TAnlagePelletForm>("AnlagePelletForm");
        forms.make<TAnlSol2Form>("AnlSol2Form");
        forms.make<TEthernetForm>("EthernetForm", *options, *com->UDP);
        forms.make<TEthernet_config>("Ethernet_config", *options, *com->UDP);
        forms.make<TMonitorSolar2>("MonitorSolar2");
        forms.make<TAnlageSiKasForm>("AnlageSiKasForm");
        forms.make<THK3Form>("HK3Form");
        forms.make<TAnlageForm>("AnlageForm", std::span<uint8_t>(comfortTransfer->BitsBlock),
                                std::span<uint8_t>(compactTransfer->BitsBlock).first(TKommCompactForm::kBitsSize));
        forms.make<THaupt>("Haupt", *options, *com, *monitor);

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
