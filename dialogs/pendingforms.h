#pragma once
// Forms still without their content: the monitor windows and the controller
// dialogs (the Comfort, Compact, Solar and fresh-water monitors have their own
// files in dialogs/monitors, the fresh-water dialogs in dialogs/fresh).
#include "platform/pendingform.h"

class TKKForm;
class TAnlageKKForm;
class TSBForm;
class TAnlageSBForm;
class TAnlSol2Form;
class TMonitorSolar2;
class TAnlageSiKasForm;
class THK3Form;

extern TKKForm *KKForm;
extern TAnlageKKForm *AnlageKKForm;
extern TSBForm *SBForm;
extern TAnlageSBForm *AnlageSBForm;
extern TAnlSol2Form *AnlSol2Form;
extern TMonitorSolar2 *MonitorSolar2;
extern TAnlageSiKasForm *AnlageSiKasForm;
extern THK3Form *HK3Form;

MV_PENDING_FORM(TKKForm, KKForm)
MV_PENDING_FORM(TAnlageKKForm, AnlageKKForm)
MV_PENDING_FORM(TSBForm, SBForm)
MV_PENDING_FORM(TAnlageSBForm, AnlageSBForm)
MV_PENDING_FORM(TAnlSol2Form, AnlSol2Form)
MV_PENDING_FORM(TMonitorSolar2, MonitorSolar2)
MV_PENDING_FORM(TAnlageSiKasForm, AnlageSiKasForm)
MV_PENDING_FORM(THK3Form, HK3Form)
