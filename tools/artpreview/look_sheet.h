#pragma once
// Contact sheets of the themes' looks, to check that each theme's thumbnail and start look agree and
// show what its name promises: one sheet per theme (its thumbnail beside its start look, then a strip
// of each category's items) and pages of many themes at a glance.

#include <filesystem>
#include <string>
#include <vector>

namespace frk::preview {

// Every theme id of the catalogue, then the stems of the movies no entry opens.
std::vector<std::string> everyLookId();
// <out>/<id>.png for each id; false with the reason in `why` when one cannot be drawn or written.
bool writeLookSheets(const std::vector<std::string>& ids, const std::filesystem::path& out, std::string& why);
// <out>/looks-NN.png: the ids twelve to a page, each its thumbnail above its start look.
bool writeLookPages(const std::vector<std::string>& ids, const std::filesystem::path& out, std::string& why);

}  // namespace frk::preview
