# bench/engine.sh: one conversion job through ConversionJob, timed; the check
# of its output, timed apart (so that the job's program stays as lean as it was).
add_executable(bench_engine ${CMAKE_CURRENT_LIST_DIR}/bench_engine.cpp)
target_link_libraries(bench_engine PRIVATE qs_app qs_warnings)
add_executable(bench_outputcheck ${CMAKE_CURRENT_LIST_DIR}/bench_outputcheck.cpp)
target_link_libraries(bench_outputcheck PRIVATE qs_probe qs_warnings)
