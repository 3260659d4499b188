frk_bench(bench_archive ${CMAKE_CURRENT_SOURCE_DIR}/archive.cpp)
target_link_libraries(bench_archive PRIVATE frk_services frk_packs frk_shell_data PkgConfig::LIBZIP)
