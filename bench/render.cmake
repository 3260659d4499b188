frk_bench(bench_render ${CMAKE_CURRENT_SOURCE_DIR}/render.cpp)
target_link_libraries(bench_render PRIVATE frk_render)
