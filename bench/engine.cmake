# bench/engine.sh: one conversion job through ConversionJob, timed; the output check, timed.
add_executable(bench_engine ${CMAKE_CURRENT_LIST_DIR}/bench_engine.cpp)
target_link_libraries(bench_engine PRIVATE qs_engine qs_probe qs_warnings)
