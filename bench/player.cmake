# bench/player.sh: the preview player hosted at the side pane's size.
add_executable(bench_player ${CMAKE_CURRENT_LIST_DIR}/bench_player.cpp)
target_link_libraries(bench_player PRIVATE qs_gui qs_warnings)
