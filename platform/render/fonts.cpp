/*
 * Registers the embedded font's files with fontconfig and names the families text is drawn in.
 * init tries the caller's files before the system copies and remembers each registered face by
 * family and style, so a later file with the same face is passed over. A file that fails is traced
 * and does not stop the others.
 */
#include "platform/render/fonts.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <set>
#include <system_error>

#include "platform/loop/trace.h"
#include "platform/render/text_layout.h"

namespace frk::fonts {

namespace {

// The first value of a property, or empty when there is none. Fontconfig owns the string it hands
// out, so it is copied before faceOf destroys the pattern.
std::string patternString(FcPattern* p, const char* object) {
  FcChar8* s = nullptr;
  return FcPatternGetString(p, object, 0, &s) == FcResultMatch && s ? reinterpret_cast<const char*>(s) : "";
}

// The face a file holds ("Comfortaa/Bold"), or empty when fontconfig cannot read it as a font.
std::string faceOf(const std::string& file) {
  int count = 0;
  // Index 0 reads only the first face of a collection file.
  FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &count);
  if (!p) return {};
  std::string face = patternString(p, FC_FAMILY) + "/" + patternString(p, FC_STYLE);
  FcPatternDestroy(p);
  return face;
}

}  // namespace

void init(const std::vector<std::string>& embeddedFontFiles, Trace& trace) {
  FcInit();
  FcConfig* config = FcConfigGetCurrent();
  // A rescan rebuilds the configuration from disk and would forget the application fonts.
  FcConfigSetRescanInterval(config, 0);

  std::vector<std::string> candidates = embeddedFontFiles;
  candidates.push_back(kSystemRegular);
  candidates.push_back(kSystemBold);

  std::set<std::string> faces;
  for (const std::string& file : candidates) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      trace("fonts: no font file at " + file + "; trying the next one");
      continue;
    }
    const std::string face = faceOf(file);
    if (face.empty()) {
      trace("fonts: " + file + " is not a readable font; skipped");
      continue;
    }
    if (faces.contains(face)) continue;
    if (!face.starts_with(embeddedFamily() + "/"))
      trace("fonts: " + file + " holds " + face + ", not " + embeddedFamily() + "; registered anyway");
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()))) {
      trace("fonts: fontconfig refused " + file);
      continue;
    }
    // Entered only once fontconfig has accepted the file, so a refused copy leaves its face open
    // to the next candidate.
    faces.insert(face);
  }
  if (faces.empty()) trace("fonts: no " + embeddedFamily() + " face found; embedded text uses a fallback font");
  // Runs last, so the new faces are in place when the text layout hears of the change.
  text::fontsChanged();
}

std::string embeddedFamily() { return "Comfortaa"; }

std::string deviceFamilies() { return "Noto Sans CJK SC,DejaVu Sans"; }

}  // namespace frk::fonts
