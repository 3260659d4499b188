frk_bench(bench_download ${CMAKE_CURRENT_SOURCE_DIR}/download.cpp)
target_link_libraries(bench_download PRIVATE frk_app PkgConfig::LIBZIP)
target_compile_definitions(bench_download PRIVATE FRK_PACKSRV="$<TARGET_FILE:frockora-packsrv>")
add_dependencies(bench_download frockora-packsrv)
