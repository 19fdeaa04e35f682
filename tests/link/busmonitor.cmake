# The bus monitor: its statistics, lines and log, and the window.
mv_add_test(test_busmonitor test_busmonitor.cpp)
mv_add_test(test_monitorform test_monitorform.cpp)
