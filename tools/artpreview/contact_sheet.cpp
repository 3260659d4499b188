/*
 * Builds display trees for a caller to render; nothing is drawn to pixels here. The captioned
 * sheets start from a painted canvas and place art on it by cell arithmetic, while the stage sheet
 * wraps one whole stage in a bare container. Item and style sheets both dress their figures
 * through the same cell helper. Kind and style words are looked up before the art that needs them
 * is made, and a failed lookup gives up the whole sheet by returning null.
 */
#include "tools/artpreview/contact_sheet.h"

#include "platform/display/shape.h"
#include "tools/artkit/artkit.h"

namespace frk::preview {

using namespace frk::art;

namespace {
constexpr double kCellW = 300, kCellH = 620, kFigureH = 480;

ContainerPtr canvas(double w, double h) {
  auto c = Container::create();
  // The background goes in first, so it lies beneath everything added later, and its rectangle
  // gives the sheet its full extent even where cells stay empty.
  auto bg = Shape::create();
  bg->fill(0xFFF6F2FF).rect(0, 0, w, h);
  c->addChild(bg);
  return c;
}

void caption(Container& into, const std::string& text, double x, double y, double w) {
  auto t = makeText("caption", text, 22, pal::kInk, w, TextAlign::Center, true, true);
  t->setPosition(x, y);
  into.addChild(t);
}

// A figure wearing item `index` of `word` in a style, the item behind or in front as the stage puts it.
ContainerPtr dressedCell(FigureKind kind, double height, const std::string& word, int index, const ItemStyle& style) {
  FigureParams params;
  params.kind = kind;
  params.height = height;
  Anchors a;
  // The figure must be made before the item, because this call fills the anchors that makeItem
  // reads. Neither is moved inside the cell, so both share one origin and the item stays lined up.
  auto fig = makeFigure(params, &a);
  auto cell = Container::create();
  auto item = makeItem(word, index, a, style);
  // Child order is drawing order: a Back item is added before the figure and so is covered by it.
  // The layer depends on the figure's kind as well as the item's type.
  const bool behind = layerOf(itemKindFor(word).type, kind) == Layer::Back;
  if (behind) cell->addChild(item);
  cell->addChild(fig);
  if (!behind) cell->addChild(item);
  return cell;
}
}  // namespace

ContainerPtr itemSheet(const std::string& word, const std::string& figureKind, const std::string& styleName) {
  const auto kind = figureKindFromWord(figureKind);
  const auto style = styleNamed(styleName);
  if (!kind || !style) return nullptr;
  ItemStyle itemStyle;
  itemStyle.style = *style;
  // Fourteen items in seven columns fill exactly the two rows the canvas has height for, so
  // raising the count means raising the height too.
  constexpr int kCount = 14, kCols = 7;
  auto sheet = canvas(kCols * kCellW, 2 * kCellH);
  for (int i = 1; i <= kCount; ++i) {
    // Items count from 1 but cells from 0: item 8 gives 7 % 7 = 0 and 7 / 7 = 1, the first cell of
    // the second row. The integer division has to happen before the multiplication.
    const double cx = ((i - 1) % kCols) * kCellW, cy = ((i - 1) / kCols) * kCellH;
    auto cell = dressedCell(*kind, kFigureH, word, i, itemStyle);
    cell->setPosition(cx + kCellW / 2, cy + 70);
    sheet->addChild(cell);
    caption(*sheet, word + std::to_string(i), cx, cy + 16, kCellW);
  }
  return sheet;
}

ContainerPtr styleRows(const std::vector<std::string>& picks) {
  constexpr int kCount = 7;
  constexpr double kW = 210, kH = 420, kFig = 330;
  // The extra 240 is a left column for the pick's own text, so seven items make the sheet 7 * 210
  // + 240 = 1710 wide.
  auto sheet = canvas(kCount * kW + 240, double(picks.size()) * kH);
  for (std::size_t row = 0; row < picks.size(); ++row) {
    std::vector<std::string> part;
    std::size_t start = 0;
    // Splits at slashes. For "dress/kimono" the first slash is at 5, then the search finds none
    // and is cut to the length, 12; start becomes 13 and the loop ends. The <= lets even an empty
    // pick yield one part, so part[0] exists below.
    while (start <= picks[row].size()) {
      const std::size_t slash = std::min(picks[row].find('/', start), picks[row].size());
      part.push_back(picks[row].substr(start, slash - start));
      start = slash + 1;
    }
    // Only parts that are absent get the defaults. In "dress//boy" the middle part is present but
    // empty, so it is looked up as it stands. Parts after the third are ignored.
    const auto style = styleNamed(part.size() > 1 ? part[1] : "auto");
    const auto kind = figureKindFromWord(part.size() > 2 ? part[2] : "girl");
    if (!style || !kind) return nullptr;
    ItemStyle itemStyle;
    itemStyle.style = *style;
    const double y = double(row) * kH;
    caption(*sheet, picks[row], 0, y + kH / 2 - 12, 240);
    for (int i = 1; i <= kCount; ++i) {
      auto cell = dressedCell(*kind, kFig, part[0], i, itemStyle);
      cell->setPosition(240 + (i - 0.5) * kW, y + 50);
      sheet->addChild(cell);
    }
  }
  return sheet;
}

ContainerPtr figureSheet() {
  constexpr int kCols = 8;
  auto sheet = canvas(kCols * kCellW, 2 * kCellH);
  // Casts the numbers from 0 up to Panda, so a kind declared after Panda would not appear. The
  // canvas has room for 8 * 2 = 16 kinds.
  for (int k = 0; k <= int(FigureKind::Panda); ++k) {
    const double cx = (k % kCols) * kCellW, cy = (k / kCols) * kCellH;
    FigureParams params;
    params.kind = FigureKind(k);
    params.height = kFigureH;
    params.pose = k % 4;
    auto fig = makeFigure(params);
    fig->setPosition(cx + kCellW / 2, cy + 70);
    sheet->addChild(fig);
    caption(*sheet, figureKindName(params.kind), cx, cy + 16, kCellW);
  }
  return sheet;
}

ContainerPtr uiSheet() {
  auto sheet = canvas(2400, 1700);
  const char* words[] = {"hair", "top",   "bottom", "dress", "shoes",  "necklace", "earrings", "glasses",
                         "hat",  "tiara", "jacket", "purse", "object", "wings",    "tail",     "blank"};
  // Sixteen words at steps of 145 put the last button at 30 + 15 * 145 = 2205, ending near 2335 on
  // the 2400 wide canvas.
  double x = 30;
  for (const char* w : words) {
    auto b = makeCategoryButton(std::string("btn") + w, w, 130, 115);
    b->setPosition(x, 30);
    sheet->addChild(b);
    x += 145;
  }
  x = 30;
  for (int k = 0; k <= int(IconKind::Gift); ++k) {
    auto b = makeIconButton("icon", IconKind(k), 110, buttonColours(k));
    b->setPosition(x + (k % 15) * 150, 200 + (k / 15) * 140);
    sheet->addChild(b);
  }
  auto yes = makeTextButton("btnyes", "Yes", 260, 100, buttonColours(3));
  yes->setPosition(30, 500);
  sheet->addChild(yes);
  auto no = makeTextButton("btnno", "No thanks", 260, 100, buttonColours(6));
  no->setPosition(320, 500);
  sheet->addChild(no);
  DialogParams d;
  d.title = "Rate this game";
  d.message = "Do you like dressing up?\nTell us with five stars!";
  d.buttons = {{"btnok", "OK", std::nullopt, buttonColours(3)},
               {"btnlater", "Later", std::nullopt, buttonColours(1)},
               {"btnclose", "", IconKind::Close, buttonColours(6)}};
  auto dialog = makeDialog(d);
  dialog->setPosition(30, 640);
  sheet->addChild(dialog);
  auto banner = makeBanner("banner", "Princess Party", 700, 150, pal::kMagenta);
  banner->setPosition(950, 520);
  sheet->addChild(banner);
  auto label = makeLabel("savingLabel", "Saving...", 420, 140, pal::kPink, pal::kWhite);
  label->setPosition(1700, 520);
  sheet->addChild(label);
  // Pattern has to stay the last enumerator for every scenery to show. At a scale of 0.2 a
  // backdrop is 216 x 384, which fits the steps of 235 and 400.
  for (int s = 0; s <= int(Scenery::Pattern); ++s) {
    auto sc = makeScenery("scene", Scenery(s), 1080, 1920);
    sc->setScale(0.2);
    sc->setPosition(950 + (s % 6) * 235, 700 + (s / 6) * 400);
    sheet->addChild(sc);
  }
  return sheet;
}

ContainerPtr stageSheet(const std::string& theme, const std::string& kinds, int index) {
  StageParams params;
  params.theme = theme;
  std::size_t start = 0;
  // Runs at least once, so a sheet that is returned has at least one figure. A trailing comma adds
  // an empty word, which is looked up like the others.
  while (start <= kinds.size()) {
    const std::size_t comma = std::min(kinds.find(',', start), kinds.size());
    const auto kind = figureKindFromWord(kinds.substr(start, comma - start));
    if (!kind) return nullptr;
    FigureParams f;
    f.kind = *kind;
    f.pose = index % 4;
    params.figures.push_back(f);
    start = comma + 1;
  }
  // With two figures the side is put before each word, so index 3 gives the category "lefthair"
  // with the item "lefthair3". A single figure uses the plain words, and the outer loop stops
  // after one pass so that they are not added twice.
  const bool pair = params.figures.size() > 1;
  const char* words[] = {"hair", "top", "bottom", "shoes", "necklace", "earrings", "hat", "object", "bracelet"};
  for (const char* side : {"left", "right"}) {
    for (const char* w : words) {
      const std::string word = pair ? std::string(side) + w : std::string(w);
      params.categories.push_back({word, {word + std::to_string(index)}});
    }
    if (!pair) break;
  }
  auto sheet = Container::create();
  sheet->addChild(makeDressupStage(params));
  return sheet;
}

}  // namespace frk::preview
