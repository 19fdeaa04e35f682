target_sources(morvantek_core PRIVATE busmonitor.cpp busmonitor.h monitorform.cpp monitorform.h monitorform.ui)
