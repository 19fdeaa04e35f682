#pragma once
// Forms still without their content: the download dialog and the network device settings dialog.
#include "platform/pendingform.h"

class TDownForm;
class TEthernet_config;

extern TDownForm *DownForm;
extern TEthernet_config *Ethernet_config;

MV_PENDING_FORM(TDownForm, DownForm)
MV_PENDING_FORM(TEthernet_config, Ethernet_config)
