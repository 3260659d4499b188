// frk-artpreview: renders art to PNG so that it can be looked at.
//   frk-artpreview MOVIE.fmv OUT.png [SYMBOL]   the movie's root (or one library symbol)
//   frk-artpreview --sheet WORD OUT.png [KIND [STYLE]]  items 1..14 of a category word, each on a figure
//   frk-artpreview --styles OUT.png WORD/STYLE[/KIND]...  a row of items 1..7 per style
//   frk-artpreview --looks OUTDIR [ID...]       each theme's thumbnail beside its start look, with a strip
//                                               of each category's items (every theme when no id is given)
//   frk-artpreview --look-pages OUTDIR          every theme's thumbnail and start look, twelve to a page
//   frk-artpreview --figures OUT.png            every figure kind
//   frk-artpreview --buttons OUT.png            category, icon and text buttons, a dialog, sceneries
//   frk-artpreview --stage THEME KINDS OUT.png [N]  a dress-up stage, figures "girl" or "girl,boy", items N
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/display/bitmap_data.h"
#include "platform/movie/logic_registry.h"
#include "platform/movie/movie.h"
#include "platform/render/draw.h"
#include "platform/render/fonts.h"
#include "platform/render/text_layout.h"
#include "platform/services/png_codec.h"
#include "tools/artpreview/contact_sheet.h"
#include "tools/artpreview/look_sheet.h"

namespace {

int usage() {
  std::cerr << "usage: frk-artpreview MOVIE.fmv OUT.png [SYMBOL]\n"
               "       frk-artpreview --sheet WORD OUT.png [FIGUREKIND [STYLE]]\n"
               "       frk-artpreview --styles OUT.png WORD/STYLE[/KIND]...\n"
               "       frk-artpreview --looks OUTDIR [ID...]\n"
               "       frk-artpreview --look-pages OUTDIR\n"
               "       frk-artpreview --figures OUT.png\n"
               "       frk-artpreview --buttons OUT.png\n"
               "       frk-artpreview --stage THEME KINDS OUT.png [N]\n";
  return 2;
}

// Draws `art` (its own transform ignored) into a bitmap fitted to its bounds, capped in size.
bool renderToPng(const frk::DisplayObject& art, double width, double height, const std::string& out,
                 frk::Trace& trace) {
  frk::Rect box{0, 0, width, height};
  if (!(width > 0 && height > 0)) {
    const auto b = art.boundsIn(&art);
    if (!b || b->w <= 0 || b->h <= 0) {
      std::cerr << "frk-artpreview: nothing to draw\n";
      return false;
    }
    box = *b;
  }
  const double k = std::min(1.0, 4096.0 / std::max(box.w, box.h));
  frk::BitmapData bmp(int(std::lround(box.w * k)), int(std::lround(box.h * k)), true, 0xFFFFFFFF);
  frk::drawInto(bmp, art, trace, frk::Matrix::translation(-box.x, -box.y).then(frk::Matrix::scaling(k, k)));
  if (!frk::writePngFile(out, bmp, trace)) {
    std::cerr << "frk-artpreview: cannot write " << out << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  frk::Trace trace;  // on stderr
  frk::fonts::init({}, trace);
  const frk::text::TextLayout textLayout(trace);  // measures the movie's text, so boxes fit it as on screen
  const std::string first = argv[1];
  if (first == "--stage") {
    if (argc < 5) return usage();
    auto sheet = frk::preview::stageSheet(argv[2], argv[3], argc > 5 ? std::max(1, std::atoi(argv[5])) : 1);
    if (!sheet) return usage();
    return renderToPng(*sheet, 0, 0, argv[4], trace) ? 0 : 1;
  }
  if (first == "--looks" || first == "--look-pages") {
    std::vector<std::string> ids(argv + 3, argv + argc);
    if (ids.empty()) ids = frk::preview::everyLookId();
    std::error_code ec;
    std::filesystem::create_directories(argv[2], ec);
    std::string why;
    const bool ok = first == "--looks" ? frk::preview::writeLookSheets(ids, argv[2], why)
                                       : frk::preview::writeLookPages(ids, argv[2], why);
    if (!ok) std::cerr << "frk-artpreview: " << why << "\n";
    return ok ? 0 : 1;
  }
  if (first == "--styles") {
    if (argc < 4) return usage();
    auto sheet = frk::preview::styleRows(std::vector<std::string>(argv + 3, argv + argc));
    if (!sheet) return usage();
    return renderToPng(*sheet, 0, 0, argv[2], trace) ? 0 : 1;
  }
  if (first == "--sheet" || first == "--figures" || first == "--buttons") {
    frk::ContainerPtr sheet;
    std::string out;
    if (first == "--sheet") {
      if (argc < 4) return usage();
      out = argv[3];
      sheet = frk::preview::itemSheet(argv[2], argc > 4 ? argv[4] : "girl", argc > 5 ? argv[5] : "auto");
    } else {
      out = argv[2];
      sheet = first == "--figures" ? frk::preview::figureSheet() : frk::preview::uiSheet();
    }
    if (!sheet) return usage();
    return renderToPng(*sheet, 0, 0, out, trace) ? 0 : 1;
  }
  frk::LogicRegistry none;  // art only: no logic runs
  std::string error;
  auto movie = frk::loadMovieFile(first, {none, textLayout, trace}, &error);
  if (!movie) {
    std::cerr << "frk-artpreview: " << error << "\n";
    return 1;
  }
  if (argc > 3) {
    auto symbol = movie->library().create(argv[3]);
    if (!symbol) {
      std::cerr << "frk-artpreview: the movie has no symbol \"" << argv[3] << "\"\n";
      return 1;
    }
    return renderToPng(*symbol, 0, 0, argv[2], trace) ? 0 : 1;
  }
  return renderToPng(*movie->root(), movie->width(), movie->height(), argv[2], trace) ? 0 : 1;
}
