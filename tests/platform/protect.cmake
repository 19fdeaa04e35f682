mv_add_test(test_protect test_protect.cpp)
