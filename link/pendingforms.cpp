#include "link/pendingforms.h"

TKommComfortForm *KommComfortForm = nullptr;
TKommSolarForm *KommSolarForm = nullptr;
TKommSolar2Form *KommSolar2Form = nullptr;
TKommCompactForm *KommCompactForm = nullptr;
TKommFrischForm *KommFrischForm = nullptr;
TEthernetForm *EthernetForm = nullptr;
