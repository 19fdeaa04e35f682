#pragma once
// Forms still without their content: the network device settings dialog.
#include "platform/pendingform.h"

class TEthernet_config;

extern TEthernet_config *Ethernet_config;

MV_PENDING_FORM(TEthernet_config, Ethernet_config)
