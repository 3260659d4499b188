#pragma once
// The stand-in art toolkit in one include. No original art exists for the games: every movie, button
// and dialog the app loads is composed by this code at build time (frk-artgen), from the same compiled-in
// names the app uses.
//
//   colour.h, palette.h   colour arithmetic; the cheerful palette and per-item colour schemes
//   path_kit.h, ink.h     path shapes and how paint goes on them (shading, outlines, shine)
//   figure.h, anchors.h   figures to dress and the points their items attach to
//   item_kind.h, item.h   category words to kinds and stacking; the drawn items themselves
//   button.h, icon.h      category, icon and text buttons; interface pictograms
//   panel.h, text.h       panels, dialogs, backdrops, banners, labels; text fields in the art's font
//   scenery.h             themed backdrops for the dress-up stage
//   dressup_stage.h       a whole dress-up stage: backdrop, figures and every item, named and stacked
//   movie_builder.h       building and writing movie files
//   test_movie.h          the generated test movie

#include "tools/artkit/anchors.h"
#include "tools/artkit/button.h"
#include "tools/artkit/colour.h"
#include "tools/artkit/dressup_stage.h"
#include "tools/artkit/figure.h"
#include "tools/artkit/icon.h"
#include "tools/artkit/ink.h"
#include "tools/artkit/item.h"
#include "tools/artkit/item_kind.h"
#include "tools/artkit/movie_builder.h"
#include "tools/artkit/palette.h"
#include "tools/artkit/panel.h"
#include "tools/artkit/path_kit.h"
#include "tools/artkit/scenery.h"
#include "tools/artkit/test_movie.h"
#include "tools/artkit/text.h"
