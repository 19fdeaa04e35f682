#include "firmware/pendingforms.h"

TEthernet_config *Ethernet_config = nullptr;
