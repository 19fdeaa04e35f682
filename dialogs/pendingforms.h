#pragma once
// Forms still without their content: the monitor windows and the controller
// dialogs (the Comfort, Compact, Solar and Solar II monitors have their own files
// in dialogs/monitors, the Solar II plant data in dialogs/solar).
#include "platform/pendingform.h"

class TMoniFWRForm;
class TForm_Historie;
class TFWR_Anl_Form;
class TParaFWRForm;

extern TMoniFWRForm *MoniFWRForm;
extern TForm_Historie *Form_Historie;
extern TFWR_Anl_Form *FWR_Anl_Form;
extern TParaFWRForm *ParaFWRForm;

MV_PENDING_FORM(TMoniFWRForm, MoniFWRForm)
MV_PENDING_FORM(TForm_Historie, Form_Historie)
MV_PENDING_FORM(TFWR_Anl_Form, FWR_Anl_Form)
MV_PENDING_FORM(TParaFWRForm, ParaFWRForm)
