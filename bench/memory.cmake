# Memory: resident bytes per row of a long list, and painting one screen of it.
add_executable(qs_bench_memory ${CMAKE_CURRENT_LIST_DIR}/memory_bench.cpp)
target_link_libraries(qs_bench_memory PRIVATE qs_gui qs_warnings)
