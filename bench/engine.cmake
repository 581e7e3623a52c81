# bench/engine.sh: one conversion job through ConversionJob, timed; the check
# of its output, timed apart (so that the job's program stays as lean as it was).
# The job and its temporary file only: no FFmpeg libraries to load at start.
add_executable(bench_engine ${CMAKE_CURRENT_LIST_DIR}/bench_engine.cpp ${CMAKE_SOURCE_DIR}/batch/partfile.cpp)
target_link_libraries(bench_engine PRIVATE qs_engine qs_warnings)
add_executable(bench_outputcheck ${CMAKE_CURRENT_LIST_DIR}/bench_outputcheck.cpp)
target_link_libraries(bench_outputcheck PRIVATE qs_core qs_warnings)
