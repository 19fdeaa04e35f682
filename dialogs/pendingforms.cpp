/*
 * Defines the global form pointers, which are null from program start until something assigns
 * them.
 */
#include "dialogs/pendingforms.h"

TKKForm *KKForm = nullptr;
TAnlageKKForm *AnlageKKForm = nullptr;
TSBForm *SBForm = nullptr;
TAnlageSBForm *AnlageSBForm = nullptr;
TAnlSol2Form *AnlSol2Form = nullptr;
TMonitorSolar2 *MonitorSolar2 = nullptr;
TAnlageSiKasForm *AnlageSiKasForm = nullptr;
THK3Form *HK3Form = nullptr;
