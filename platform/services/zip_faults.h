#pragma once
// What is wrong with an archive, in plain words, from the error libzip reports: its own texts ("File
// already exists", "No such file") name its inner workings, not the fault of the archive.

#include <zip.h>

#include <string>

namespace frk {

// Says what is wrong with the archive (or, for `entry`, with that entry) for the error `err`.
std::string zipFault(const zip_error_t& err, bool entry = false);

}  // namespace frk
