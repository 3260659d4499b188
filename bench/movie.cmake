frk_bench(bench_movie ${CMAKE_CURRENT_SOURCE_DIR}/movie.cpp)
target_link_libraries(bench_movie PRIVATE frk_movie)
