#include "link/pendingforms.h"

TKommSolarForm *KommSolarForm = nullptr;
TKommSolar2Form *KommSolar2Form = nullptr;
TKommFrischForm *KommFrischForm = nullptr;
