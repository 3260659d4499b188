frk_bench(bench_long_path ${CMAKE_CURRENT_SOURCE_DIR}/long_path.cpp)
target_link_libraries(bench_long_path PRIVATE frk_render)
