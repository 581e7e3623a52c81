# Restore: reading a saved 10,000-row list back into the list model.
add_executable(qs_bench_restore ${CMAKE_CURRENT_LIST_DIR}/restore_bench.cpp)
target_link_libraries(qs_bench_restore PRIVATE qs_core qs_warnings)
