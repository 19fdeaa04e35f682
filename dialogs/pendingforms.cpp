#include "dialogs/pendingforms.h"

TMonitorSolar *MonitorSolar = nullptr;
TMoniCompactForm *MoniCompactForm = nullptr;
TAnlageHolzForm *AnlageHolzForm = nullptr;
TZirkForm *ZirkForm = nullptr;
TMoniFWRForm *MoniFWRForm = nullptr;
TForm_Historie *Form_Historie = nullptr;
TFWR_Anl_Form *FWR_Anl_Form = nullptr;
TParaFWRForm *ParaFWRForm = nullptr;
TPelletForm *PelletForm = nullptr;
TKKForm *KKForm = nullptr;
TAnlageKKForm *AnlageKKForm = nullptr;
TSBForm *SBForm = nullptr;
TAnlageSBForm *AnlageSBForm = nullptr;
TAnlagePelletForm *AnlagePelletForm = nullptr;
TAnlSol2Form *AnlSol2Form = nullptr;
TMonitorSolar2 *MonitorSolar2 = nullptr;
TAnlageSiKasForm *AnlageSiKasForm = nullptr;
THK3Form *HK3Form = nullptr;
