mv_add_test(test_udp test_udp.cpp)

# Broadcast tests: udp_netns.sh runs them inside network namespaces it makes
# for them (root only; skipped otherwise), never on the machine's interfaces.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_executable(test_udp_netns test_udp_netns.cpp)
  target_link_libraries(test_udp_netns PRIVATE morvantek_core Qt6::Test mv_testsupport)
  add_test(NAME test_udp_netns
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/udp_netns.sh $<TARGET_FILE:test_udp_netns>)
  set_tests_properties(test_udp_netns PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
