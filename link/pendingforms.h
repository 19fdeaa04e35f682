#pragma once
// Forms still without their content: the transfer dialogs and the LAN connection dialog.
#include "platform/pendingform.h"

class TKommSolarForm;
class TKommSolar2Form;
class TKommFrischForm;
class TEthernetForm;

extern TKommSolarForm *KommSolarForm;
extern TKommSolar2Form *KommSolar2Form;
extern TKommFrischForm *KommFrischForm;
extern TEthernetForm *EthernetForm;

MV_PENDING_FORM(TKommSolarForm, KommSolarForm)
MV_PENDING_FORM(TKommSolar2Form, KommSolar2Form)
MV_PENDING_FORM(TKommFrischForm, KommFrischForm)
MV_PENDING_FORM(TEthernetForm, EthernetForm)
