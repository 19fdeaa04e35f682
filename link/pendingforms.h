#pragma once
// Forms still without their content: the transfer dialogs.
#include "platform/pendingform.h"

class TKommSolarForm;
class TKommSolar2Form;
class TKommFrischForm;

extern TKommSolarForm *KommSolarForm;
extern TKommSolar2Form *KommSolar2Form;
extern TKommFrischForm *KommFrischForm;

MV_PENDING_FORM(TKommSolarForm, KommSolarForm)
MV_PENDING_FORM(TKommSolar2Form, KommSolar2Form)
MV_PENDING_FORM(TKommFrischForm, KommFrischForm)
