// The art-only movies of the rigged pack themes: one per rigging table, built from the table itself so
// that every item, button and control the rigging looks up is there, spelt as the table spells it. The
// movies carry no logic; the shell's rigging wires them.
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "packs/column_metrics.h"
#include "packs/rigging_table.h"
#include "tools/artgen/generators.h"
#include "tools/artgen/movie_controls.h"
#include "tools/artkit/button.h"
#include "tools/artkit/dressup_stage.h"
#include "tools/artkit/movie_builder.h"

namespace frk::artgen {

namespace {

using packs::Figure;
using packs::RigTable;

constexpr double kW = 1080, kH = 1920;
// The dress-up stage is wider than the screen it was drawn for, so the rigging's cover fit overhangs
// the sides and the scene can be dragged along them; the movie centres it.
constexpr double kStageW = 1200;
constexpr double kButtonW = 150, kButtonH = 120;  // not square: the rigging squares category buttons

struct Backdrop {
  std::string_view word;  // found in the theme id, in lower case
  art::Scenery scenery;
  int variant;
};
constexpr std::array kBackdrops = {
    Backdrop{"santa", art::Scenery::Snow, 1},       Backdrop{"xmas", art::Scenery::Snow, 0},
    Backdrop{"winter", art::Scenery::Snow, 2},      Backdrop{"halloween", art::Scenery::Night, 1},
    Backdrop{"mermaid", art::Scenery::Ocean, 1},    Backdrop{"swim", art::Scenery::Beach, 1},
    Backdrop{"beach", art::Scenery::Beach, 0},      Backdrop{"fairy", art::Scenery::Sky, 1},
    Backdrop{"queen", art::Scenery::Castle, 0},     Backdrop{"cleopatra", art::Scenery::Castle, 1},
    Backdrop{"warrior", art::Scenery::Castle, 2},   Backdrop{"party", art::Scenery::Party, 0},
    Backdrop{"redcarpet", art::Scenery::Party, 1},  Backdrop{"retro", art::Scenery::Party, 2},
    Backdrop{"punk", art::Scenery::Room, 1},        Backdrop{"office", art::Scenery::City, 0},
    Backdrop{"secretary", art::Scenery::City, 1},   Backdrop{"detective", art::Scenery::City, 2},
    Backdrop{"selfie", art::Scenery::City, 1},      Backdrop{"college", art::Scenery::City, 0},
    Backdrop{"student", art::Scenery::City, 2},     Backdrop{"pilot", art::Scenery::Sky, 0},
    Backdrop{"stewardess", art::Scenery::Sky, 2},   Backdrop{"farm", art::Scenery::Garden, 1},
    Backdrop{"strawberry", art::Scenery::Garden, 2}, Backdrop{"park", art::Scenery::Garden, 0},
    Backdrop{"bench", art::Scenery::Garden, 1},     Backdrop{"wedding", art::Scenery::Garden, 0},
    Backdrop{"wadding", art::Scenery::Garden, 2},   Backdrop{"bride", art::Scenery::Castle, 2},
    Backdrop{"superhero", art::Scenery::Night, 0},
};

std::string lowered(std::string_view s) {
  std::string out;
  for (char ch : s) out.push_back(char(std::tolower(static_cast<unsigned char>(ch))));
  return out;
}

int seedOf(const RigTable& t) {
  unsigned h = 0;
  for (char ch : t.themeId) h = h * 31 + static_cast<unsigned char>(ch);
  return int(h % 997);
}

art::FigureParams figureOf(Figure who, int seed, int place) {
  art::FigureParams f;
  switch (who) {
    case Figure::Girl: f.kind = art::FigureKind::Girl; break;
    case Figure::Mother: f.kind = art::FigureKind::Girl; break;
    case Figure::Boy: f.kind = art::FigureKind::Boy; break;
    case Figure::Child: f.kind = art::FigureKind::KidGirl; break;
  }
  // Two figures of one scene take different skin and hair.
  f.skin = art::skinTone(seed % 4 + 3 * place);
  f.hair = art::hairColour(seed % 5 + 4 * place);
  return f;
}

ClipPtr makeStage(const RigTable& t) {
  const int seed = seedOf(t);
  art::StageParams params;
  params.width = kStageW;
  params.height = kH;
  const std::string id = lowered(t.themeId);
  params.theme = art::sceneryName(art::sceneryFor(id));
  for (const auto& b : kBackdrops) {
    if (id.find(b.word) == std::string::npos) continue;
    params.theme = art::sceneryName(b.scenery);
    params.themeVariant = b.variant;
    break;
  }
  for (std::size_t i = 0; i < t.cast.size(); ++i) params.figures.push_back(figureOf(t.cast[i], seed, int(i)));
  params.style.colourShift = seed % 14;
  const bool pair = t.cast.size() > 1;
  for (const auto* column : {&t.left, &t.right}) {
    const int figure = pair && column == &t.right ? 1 : 0;
    for (const auto& button : *column) {
      for (const auto& list : button.lists) {
        art::CategoryItems items;
        items.word = list.word;
        items.items = list.items;
        items.figure = figure;
        // The right figure's items take other colours and cuts than the left one's of the same kind.
        if (figure == 1) {
          items.colourShift = 6;
          items.indexShift = 2;
        }
        params.categories.push_back(std::move(items));
      }
    }
  }
  auto stage = art::makeDressupStage(params);
  // Shown as the rigging's start look will show it, so the art reads right before it is rigged.
  auto hideFirst = [&](packs::Role role) {
    for (const auto* column : {&t.left, &t.right})
      for (const auto& button : *column)
        for (const auto& list : button.lists)
          if (list.role == role && !list.items.empty())
            if (auto first = stage->childByName(list.items.front())) first->setVisible(false);
  };
  for (packs::Role role : t.startLookHides) hideFirst(role);
  return stage;
}

void addButtons(art::MovieBuilder& b, const RigTable& t) {
  // Where the rigging will put them on a screen of the movie's size, so the art looks laid out before.
  const packs::ColumnMetrics m = packs::columnMetricsFor({kW, kH});
  auto column = [&](const std::vector<packs::RigButton>& buttons, packs::Column side, double x) {
    const double squeeze = t.squeeze && t.squeeze->column == side ? t.squeeze->fraction * kH : 0;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
      const std::string& word = buttons[k].lists.front().word;
      b.add(art::makeCategoryButton(buttons[k].name, word, kButtonW, kButtonH), x,
            m.firstBtnHeight + double(k) * (m.padding - squeeze));
    }
  };
  column(t.left, packs::Column::Left, m.firstX);
  column(t.right, packs::Column::Right, m.secondX);
}

}  // namespace

MovieFile makePackMovie(const RigTable& t) {
  art::MovieBuilder b(kW, kH);
  b.add(makeStage(t), (kW - kStageW) / 2, 0);
  addButtons(b, t);
  // Inside the app the shell hides the three buttons; the rigging puts hide and show at the bottom right.
  addMovieControls(b, kW, kH, {kW - 150, kH - 150}, "btnsave");
  return b.take();
}

}  // namespace frk::artgen
