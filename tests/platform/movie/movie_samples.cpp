/*
 * Builds a sample movie and compares display trees, so that tests can check what writing and
 * reading a movie keeps. richMovie assembles the document from the small builders above it,
 * placing the dress either as a symbol instance or as the equal expanded copy. treeDifference
 * walks two trees together and stops at the first difference, using the helpers for paints,
 * keyframe states and coordinates. These round the authored number the way the writer does before
 * comparing, so the authored tree has to be the first argument. The remaining helpers enter first
 * frames and give each test an empty folder.
 */
#include "movie_samples.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/movie/movie_numbers.h"
#include "platform/movie/symbol_instance.h"

namespace frk::test {

namespace {

ClipPtr makeDress() {
  auto dress = Clip::create(3);
  dress->setClassName("DressItem");
  dress->setName("dressTop");
  dress->setScale(2);  // replaced by the instance's placement
  dress->addLabel("worn", 2);
  auto cloth = Shape::create();
  cloth->setName("cloth");
  cloth->fill(0xFFCC3366).roundRect(0, 0, 40, 80, 6);
  dress->addChild(cloth);
  return dress;
}

TextFieldPtr makeCaption() {
  auto t = TextField::create(TextMeasurer::rough());
  t->setName("caption");
  // The escaped bytes are two UTF-8 characters of three bytes each, so the text covers non-ASCII
  // content as well as a line break, which JSON has to escape.
  t->setText("Hello, \xE4\xB8\x96\xE7\x95\x8C\nline two");
  TextFormat f;
  f.font = "Comfortaa";
  f.size = 18.5;
  f.color = 0xFF102030;
  f.bold = true;
  f.italic = true;
  f.align = TextAlign::Center;
  t->setFormat(f);
  t->setEmbedFonts(true);
  t->setBoxSize(200, 40);
  t->setWordWrap(false);
  t->setMultiline(true);
  t->setAutoSize(AutoSize::Center);
  t->setBackground(true, 0x80FFEEDD);
  t->setSelectable(false);
  return t;
}

ShapePtr makeArt() {
  auto s = Shape::create();
  s->setName("art");
  // The y value is smaller than a stored coordinate can show and comes back as 0, which the
  // comparison accepts because it rounds the authored side too.
  s->setPosition(-12.5, 1e-7);
  s->setScaleX(-1);
  s->setScaleY(0.3333333333333333);
  s->setRotation(-30);
  s->setAlpha(0.25);
  s->setVisible(false);
  s->setTouchable(false);
  s->setDoubleTapEnabled(true);
  Path& p1 = s->addPart(Paint::linear(0, 0, 10, 20, {{0, 0xFF0000FF}, {0.5, 0x8000FF00}, {1, 0x00FF0000}})).path;
  // Uses each kind of segment once, move, line, quadratic, cubic and close, so a mistake in the
  // number of coordinates for one of them shifts those after it.
  p1.moveTo(0, 0).lineTo(10, 0).quadTo(15, 5, 10, 10).cubicTo(8, 12, 4, 12, 0, 10).close();
  Stroke stroke{Paint::radial(5, 5, 7.5, {{0, 0xFFFFFFFF}, {1, 0xFF000000}}), 2.5};
  stroke.paint.argb = 0xFF123456;  // a fallback colour of its own
  // The three parts cover fill only, stroke only, and both. The last one has a stroke of width 0,
  // which must not be read back as no stroke.
  s->addPart(std::nullopt, stroke).path.circle(3, 3, 2);
  s->addPart(Paint::solid(0xFFABCDEF), Stroke{Paint::solid(0xFF000000), 0}).path.rect(1, 2, 3, 4);
  return s;
}

}  // namespace

MovieFile richMovie(bool instances) {
  MovieFile m;
  m.className = "Doc";
  m.key = "themeA";
  m.width = 480;
  m.height = 800;
  m.frameRate = 30;
  m.symbols["Dress"] = makeDress();
  m.symbols["Caption"] = makeCaption();

  auto root = Clip::create(12);
  root->setName("main");
  // The scenes cover 4 + 8 = 12 frames, the length of the clip. The second begins at frame 5,
  // where the "loop" label also sits.
  root->addScene("intro", 4);
  root->addScene("play", 8);
  root->addLabel("start", 1);
  root->addLabel("loop", 5);
  // The track refers to its child by name, so it can be set before "arm" is added below. The
  // values are x, y, scaleX, scaleY, rotation, alpha and visible, followed by the tween flag of
  // the key.
  root->setKeyframes("arm", {Keyframe{1, ChildState{10, 0, {}, {}, 0, 1, true}, true},
                             Keyframe{6, ChildState{20, {}, 1.5, 1.5, 90, 0.5, false}, false}});
  root->setTouchChildren(false);

  auto arm = Container::create();
  arm->setName("arm");
  arm->addChild(makeArt());
  root->addChild(arm);
  root->addChild(makeCaption());

  auto spinner = Clip::create(5);
  spinner->setName("spinner");
  spinner->setClassName("Spinner");
  // Whether a clip is playing is part of what treeDifference compares, so a stopped clip checks
  // that this state is stored.
  spinner->stop();
  root->addChild(spinner);

  if (instances) {
    // The instance sets its own name, position, rotation and class, and these win over the ones in
    // the symbol. Whatever is changed here has to be changed in the other branch too, or the two
    // forms stop being equal.
    auto ref = SymbolInstance::create("Dress");
    ref->setName("dress1");
    ref->setPosition(50, 60);
    ref->setRotation(15);
    ref->setClassName("FancyDress");
    root->addChild(ref);
  } else {
    auto copy = makeDress();
    copy->setName("dress1");
    // Undoes the scale of 2 from makeDress: the instance leaves its scale at 1, and its placement
    // replaces the symbol's.
    copy->setScale(1);
    copy->setPosition(50, 60);
    copy->setRotation(15);
    copy->setClassName("FancyDress");
    root->addChild(copy);
  }
  m.root = root;
  return m;
}

namespace {

using P = NumberPrecision;

// Whether `read` is what a file written from `authored` gives back.
bool same(double authored, double read, NumberPrecision p) { return movieNumber(authored, p) == read; }
// Being unset is a state of its own: an unset number matches only another unset one and never a
// stored 0. The presence check comes first, so both sides hold a value when they are read.
bool same(const std::optional<double>& authored, const std::optional<double>& read, NumberPrecision p) {
  return authored.has_value() == read.has_value() && (!authored || same(*authored, *read, p));
}

std::string paintDifference(const Paint& a, const Paint& b) {
  if (a.kind != b.kind) return "kind";
  // Compared for gradients as well, since they carry a fallback colour beside their stops.
  if (a.argb != b.argb) return "argb";
  // A solid paint is fully described by its colour, so its geometry and stops are not looked at.
  if (a.kind == Paint::Kind::Solid) return {};
  if (!same(a.x0, b.x0, P::Coordinate) || !same(a.y0, b.y0, P::Coordinate) || !same(a.x1, b.x1, P::Coordinate) ||
      !same(a.y1, b.y1, P::Coordinate) || !same(a.r, b.r, P::Coordinate))
    return "geometry";
  // Equal counts are settled first, because the loop uses one index for both lists.
  if (a.stops.size() != b.stops.size()) return "stop count";
  for (std::size_t i = 0; i < a.stops.size(); ++i)
    if (!same(a.stops[i].offset, b.stops[i].offset, P::Fraction) || a.stops[i].argb != b.stops[i].argb)
      return "stop " + std::to_string(i);
  return {};
}

// Returns the name of the first field that differs, or an empty string, and leaves it to the
// caller to add the track.
std::string stateDifference(const ChildState& a, const ChildState& b) {
  if (!same(a.x, b.x, P::Coordinate)) return "x";
  if (!same(a.y, b.y, P::Coordinate)) return "y";
  if (!same(a.scaleX, b.scaleX, P::Scale)) return "scaleX";
  if (!same(a.scaleY, b.scaleY, P::Scale)) return "scaleY";
  if (!same(a.rotation, b.rotation, P::Angle)) return "rotation";
  if (!same(a.alpha, b.alpha, P::Fraction)) return "alpha";
  if (a.visible != b.visible) return "visible";
  return {};
}

bool sameCoords(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same(a[i], b[i], P::Coordinate)) return false;
  return true;
}

}  // namespace

// The order of the arguments matters. With 281.1959594916 authored and 281.2 read, the first is
// rounded to 281.2 and they match; swapped, 281.2 stays as it is and does not equal the longer
// number.
std::string treeDifference(const DisplayObject& a, const DisplayObject& b, const std::string& where) {
  auto differ = [&](const std::string& what) { return where + ": " + what + " differs"; };
  // Has to come first: the casts further down check only the type of a and rely on b having the
  // same one.
  if (a.type() != b.type()) return differ("type");
  if (a.name() != b.name()) return differ("name");
  if (a.className() != b.className()) return differ("className");
  if (!same(a.x(), b.x(), P::Coordinate) || !same(a.y(), b.y(), P::Coordinate)) return differ("position");
  if (!same(a.scaleX(), b.scaleX(), P::Scale) || !same(a.scaleY(), b.scaleY(), P::Scale)) return differ("scale");
  if (!same(a.rotation(), b.rotation(), P::Angle)) return differ("rotation");
  if (!same(a.alpha(), b.alpha(), P::Fraction)) return differ("alpha");
  if (a.visible() != b.visible()) return differ("visible");
  if (a.touchable() != b.touchable()) return differ("touchable");
  if (a.doubleTapEnabled() != b.doubleTapEnabled()) return differ("doubleTapEnabled");

  if (a.type() == NodeType::Shape) {
    const auto& pa = static_cast<const Shape&>(a).parts();
    const auto& pb = static_cast<const Shape&>(b).parts();
    if (pa.size() != pb.size()) return differ("part count");
    for (std::size_t i = 0; i < pa.size(); ++i) {
      const std::string part = "parts[" + std::to_string(i) + "] ";
      if (pa[i].path.ops() != pb[i].path.ops()) return differ(part + "ops");
      if (!sameCoords(pa[i].path.coords(), pb[i].path.coords())) return differ(part + "coords");
      // Once presence is known to agree, testing one side is enough before both paints are
      // dereferenced.
      if (pa[i].fill.has_value() != pb[i].fill.has_value()) return differ(part + "fill presence");
      if (pa[i].fill)
        if (auto d = paintDifference(*pa[i].fill, *pb[i].fill); !d.empty()) return differ(part + "fill " + d);
      if (pa[i].stroke.has_value() != pb[i].stroke.has_value()) return differ(part + "stroke presence");
      if (pa[i].stroke) {
        if (!same(pa[i].stroke->width, pb[i].stroke->width, P::Coordinate)) return differ(part + "stroke width");
        if (auto d = paintDifference(pa[i].stroke->paint, pb[i].stroke->paint); !d.empty())
          return differ(part + "stroke " + d);
      }
    }
  }
  if (a.type() == NodeType::Text) {
    const auto& ta = static_cast<const TextField&>(a);
    const auto& tb = static_cast<const TextField&>(b);
    if (ta.text() != tb.text()) return differ("text");
    // The format is compared by its own equality, without rounding, so its numbers must come back
    // exactly.
    if (!(ta.format() == tb.format())) return differ("format");
    if (ta.embedFonts() != tb.embedFonts()) return differ("embedFonts");
    if (!same(ta.authoredBoxWidth(), tb.authoredBoxWidth(), P::Coordinate) ||
        !same(ta.authoredBoxHeight(), tb.authoredBoxHeight(), P::Coordinate))
      return differ("box size");
    if (ta.wordWrap() != tb.wordWrap()) return differ("wordWrap");
    if (ta.multiline() != tb.multiline()) return differ("multiline");
    if (ta.autoSize() != tb.autoSize()) return differ("autoSize");
    if (ta.background() != tb.background()) return differ("background");
    if (ta.backgroundColor() != tb.backgroundColor()) return differ("backgroundColor");
    if (ta.selectable() != tb.selectable()) return differ("selectable");
  }
  if (a.type() == NodeType::Clip) {
    const auto& ca = static_cast<const Clip&>(a);
    const auto& cb = static_cast<const Clip&>(b);
    if (ca.totalFrames() != cb.totalFrames()) return differ("totalFrames");
    if (ca.isPlaying() != cb.isPlaying()) return differ("playing");
    if (ca.currentFrame() != cb.currentFrame()) return differ("currentFrame");
    if (ca.labels() != cb.labels()) return differ("labels");
    if (ca.scenes().size() != cb.scenes().size()) return differ("scene count");
    for (std::size_t i = 0; i < ca.scenes().size(); ++i) {
      const Scene &sa = ca.scenes()[i], &sb = cb.scenes()[i];
      if (sa.name != sb.name || sa.firstFrame != sb.firstFrame || sa.numFrames != sb.numFrames)
        return differ("scenes[" + std::to_string(i) + "]");
    }
    // Only the tracks of a are walked below. Equal counts together with every track of a being
    // found in b leave no room for an extra one in b.
    if (ca.keyframes().size() != cb.keyframes().size()) return differ("track count");
    for (const auto& [child, keys] : ca.keyframes()) {
      auto it = cb.keyframes().find(child);
      if (it == cb.keyframes().end() || it->second.size() != keys.size()) return differ("track " + child);
      for (std::size_t i = 0; i < keys.size(); ++i) {
        const Keyframe &ka = keys[i], &kb = it->second[i];
        if (ka.frame != kb.frame || ka.tween != kb.tween) return differ("track " + child + " key frame/tween");
        if (auto d = stateDifference(ka.state, kb.state); !d.empty()) return differ("track " + child + " key " + d);
      }
    }
  }
  // A cast and not a test of type(), so every node that derives from Container has its children
  // compared, clips included.
  const auto* ka = dynamic_cast<const Container*>(&a);
  const auto* kb = dynamic_cast<const Container*>(&b);
  if (ka && kb) {
    if (ka->touchChildren() != kb->touchChildren()) return differ("touchChildren");
    if (ka->numChildren() != kb->numChildren()) return differ("child count");
    for (std::size_t i = 0; i < ka->numChildren(); ++i) {
      // The path grows with each level, so a wrong coordinate in the second part of the sample's
      // art reads "root.children[0].children[0]: parts[1] coords differs".
      auto d = treeDifference(*ka->children()[i], *kb->children()[i], where + ".children[" + std::to_string(i) + "]");
      if (!d.empty()) return d;
    }
  }
  return {};
}

// Recurses before it acts on the node itself, which gives the post-order. A node that is not a
// clip is only passed through, and top must not be null.
void enterFirstFrames(const DisplayPtr& top) {
  if (auto* c = dynamic_cast<Container*>(top.get()))
    for (const auto& k : c->children()) enterFirstFrames(k);
  if (top->type() == NodeType::Clip) static_cast<Clip&>(*top).enterFirstFrame();
}

std::filesystem::path freshDir(const std::string& name) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite and test name are part of the folder name, so tests do not share files. Outside a
  // running test there is no test info, and "x" stands in.
  std::string unique = name + "-" + (info ? std::string(info->test_suite_name()) + "." + info->name() : "x");
  for (char& c : unique)
    if (c == '/') c = '_';
  auto dir = std::filesystem::path(::testing::TempDir()) / "frk-movie" / unique;
  // Removes what an earlier run left behind. A second call with the same name in one test
  // therefore also wipes what the first call's folder held.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace frk::test
