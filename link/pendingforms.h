#pragma once
// Forms still without their content: the transfer dialogs and the LAN connection dialog.
#include "mainwindow/pendingform.h"

class TKommComfortForm;
class TKommSolarForm;
class TKommSolar2Form;
class TKommCompactForm;
class TKommFrischForm;
class TEthernetForm;

extern TKommComfortForm *KommComfortForm;
extern TKommSolarForm *KommSolarForm;
extern TKommSolar2Form *KommSolar2Form;
extern TKommCompactForm *KommCompactForm;
extern TKommFrischForm *KommFrischForm;
extern TEthernetForm *EthernetForm;

MV_PENDING_FORM(TKommComfortForm, KommComfortForm)
MV_PENDING_FORM(TKommSolarForm, KommSolarForm)
MV_PENDING_FORM(TKommSolar2Form, KommSolar2Form)
MV_PENDING_FORM(TKommCompactForm, KommCompactForm)
MV_PENDING_FORM(TKommFrischForm, KommFrischForm)
MV_PENDING_FORM(TEthernetForm, EthernetForm)
