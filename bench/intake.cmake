# Intake: probe + thumbnail of files in process, and painting a long list.
add_executable(qs_bench_intake ${CMAKE_CURRENT_LIST_DIR}/intake_bench.cpp)
target_link_libraries(qs_bench_intake PRIVATE qs_gui qs_warnings)
# The probes go to the program's reading helpers, as in the program.
add_dependencies(qs_bench_intake free-quillstone)
target_compile_definitions(qs_bench_intake PRIVATE QS_PROGRAM_PATH="$<TARGET_FILE:free-quillstone>")
