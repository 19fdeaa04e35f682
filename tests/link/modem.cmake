# The modem line: number check, result lines, line devices, dial settings.
mv_add_test(test_modem test_modem.cpp)
