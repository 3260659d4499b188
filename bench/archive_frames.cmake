frk_bench(bench_archive_frames ${CMAKE_CURRENT_SOURCE_DIR}/archive_frames.cpp)
target_link_libraries(bench_archive_frames PRIVATE frk_services frk_packs frk_shell_data PkgConfig::LIBZIP)
