#pragma once
// Forms still without their content: the monitor windows and the controller
// dialogs (the Comfort, Compact and Solar monitors have their own files in
// dialogs/monitors).
#include "platform/pendingform.h"

class TMoniFWRForm;
class TForm_Historie;
class TFWR_Anl_Form;
class TParaFWRForm;
class TAnlSol2Form;
class TMonitorSolar2;

extern TMoniFWRForm *MoniFWRForm;
extern TForm_Historie *Form_Historie;
extern TFWR_Anl_Form *FWR_Anl_Form;
extern TParaFWRForm *ParaFWRForm;
extern TAnlSol2Form *AnlSol2Form;
extern TMonitorSolar2 *MonitorSolar2;

MV_PENDING_FORM(TMoniFWRForm, MoniFWRForm)
MV_PENDING_FORM(TForm_Historie, Form_Historie)
MV_PENDING_FORM(TFWR_Anl_Form, FWR_Anl_Form)
MV_PENDING_FORM(TParaFWRForm, ParaFWRForm)
MV_PENDING_FORM(TAnlSol2Form, AnlSol2Form)
MV_PENDING_FORM(TMonitorSolar2, MonitorSolar2)
