frk_bench(bench_encoder ${CMAKE_CURRENT_SOURCE_DIR}/encoder.cpp)
target_link_libraries(bench_encoder PRIVATE frk_services PkgConfig::LIBPNG)
