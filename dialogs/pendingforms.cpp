#include "dialogs/pendingforms.h"

TMoniFWRForm *MoniFWRForm = nullptr;
TForm_Historie *Form_Historie = nullptr;
TFWR_Anl_Form *FWR_Anl_Form = nullptr;
TParaFWRForm *ParaFWRForm = nullptr;
TKKForm *KKForm = nullptr;
TAnlageKKForm *AnlageKKForm = nullptr;
TSBForm *SBForm = nullptr;
TAnlageSBForm *AnlageSBForm = nullptr;
TAnlageSiKasForm *AnlageSiKasForm = nullptr;
THK3Form *HK3Form = nullptr;
