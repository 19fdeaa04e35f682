#include "dialogs/pendingforms.h"

TMoniFWRForm *MoniFWRForm = nullptr;
TForm_Historie *Form_Historie = nullptr;
TFWR_Anl_Form *FWR_Anl_Form = nullptr;
TParaFWRForm *ParaFWRForm = nullptr;
