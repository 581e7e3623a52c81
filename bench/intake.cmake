# Intake: probe + thumbnail of files in process, and painting a long list.
add_executable(qs_bench_intake ${CMAKE_CURRENT_LIST_DIR}/intake_bench.cpp)
target_link_libraries(qs_bench_intake PRIVATE qs_gui qs_warnings)
