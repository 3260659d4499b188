#pragma once
// The two kinds of text face: the art's embedded font (named "MyFont" in the art, really Comfortaa) and
// the device's fonts, one fallback list that covers every script the collection shows.

#include <string>
#include <vector>

namespace frk {
class Trace;
}

namespace frk::fonts {

// The app's own copies of the embedded font, as the art generator writes them into <assets>/fonts/.
inline constexpr const char* kAssetRegular = "MyFont-Regular.ttf";
inline constexpr const char* kAssetBold = "MyFont-Bold.ttf";
inline std::vector<std::string> assetFontFiles(const std::string& assetsDir) {
  return {assetsDir + "/fonts/" + kAssetRegular, assetsDir + "/fonts/" + kAssetBold};
}

// The system copies, used when the app's own copies in <assets>/fonts/ are missing.
inline constexpr const char* kSystemRegular = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
inline constexpr const char* kSystemBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// Registers the embedded font's faces as application fonts, for the whole process (fontconfig keeps one
// configuration). Files are tried in order, then the system copies; for each face (regular, bold, ...)
// the first readable file wins. Missing or unreadable files are lines in `trace`, and skipped. Call
// before laying out text; later calls refresh the font map.
void init(const std::vector<std::string>& embeddedFontFiles, Trace& trace);
// The family text with embedFonts() is drawn in: "Comfortaa".
std::string embeddedFamily();
// The family list every device font name maps to: Noto Sans CJK, then DejaVu Sans.
std::string deviceFamilies();

}  // namespace frk::fonts
