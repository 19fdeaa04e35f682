#pragma once
// Forms still without their content: the monitor windows and the controller
// dialogs (the Comfort, Compact, Solar and Solar II monitors have their own files
// in dialogs/monitors, the Solar II plant data in dialogs/solar).
#include "platform/pendingform.h"

class TMoniFWRForm;
class TForm_Historie;
class TFWR_Anl_Form;
class TParaFWRForm;
class TKKForm;
class TAnlageKKForm;
class TSBForm;
class TAnlageSBForm;
class TAnlageSiKasForm;
class THK3Form;

extern TMoniFWRForm *MoniFWRForm;
extern TForm_Historie *Form_Historie;
extern TFWR_Anl_Form *FWR_Anl_Form;
extern TParaFWRForm *ParaFWRForm;
extern TKKForm *KKForm;
extern TAnlageKKForm *AnlageKKForm;
extern TSBForm *SBForm;
extern TAnlageSBForm *AnlageSBForm;
extern TAnlageSiKasForm *AnlageSiKasForm;
extern THK3Form *HK3Form;

MV_PENDING_FORM(TMoniFWRForm, MoniFWRForm)
MV_PENDING_FORM(TForm_Historie, Form_Historie)
MV_PENDING_FORM(TFWR_Anl_Form, FWR_Anl_Form)
MV_PENDING_FORM(TParaFWRForm, ParaFWRForm)
MV_PENDING_FORM(TKKForm, KKForm)
MV_PENDING_FORM(TAnlageKKForm, AnlageKKForm)
MV_PENDING_FORM(TSBForm, SBForm)
MV_PENDING_FORM(TAnlageSBForm, AnlageSBForm)
MV_PENDING_FORM(TAnlageSiKasForm, AnlageSiKasForm)
MV_PENDING_FORM(THK3Form, HK3Form)
