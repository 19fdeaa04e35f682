#include "firmware/pendingforms.h"

TDownForm *DownForm = nullptr;
TEthernet_config *Ethernet_config = nullptr;
