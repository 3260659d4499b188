frk_bench(bench_app ${CMAKE_CURRENT_SOURCE_DIR}/app.cpp)
target_link_libraries(bench_app PRIVATE frk_app frk_packinstall)
