/*
 * Turns a parsed description into live display trees and later takes their behaviour away again.
 * Both the root and the library's symbols go through build(), which makes the objects, and then
 * bind(), which attaches logic and enters first frames. Text and shape parts are not copied: the
 * objects get pointers into the description that share its ownership. The library remembers the
 * trees it made by weak pointer, so unload() can reach those still alive without keeping the
 * others.
 */
#include "platform/movie/movie.h"

#include <unordered_set>

#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/loop/trace.h"
#include "platform/movie/movie_description.h"
#include "platform/movie/movie_reader.h"

namespace frk {

namespace {

void applyCommon(DisplayObject& d, const NodeDescription& n) {
  d.setName(n.name);
  // An instance keeps its symbol's class unless it names one itself.
  if (!n.instance || !n.className.empty()) d.setClassName(n.className);
  d.setX(n.x);
  d.setY(n.y);
  d.setScaleX(n.scaleX);
  d.setScaleY(n.scaleY);
  d.setRotation(n.rotation);
  d.setAlpha(n.alpha);
  d.setVisible(n.visible);
  d.setTouchable(n.touchable);
  d.setDoubleTapEnabled(n.doubleTap);
}

// `owner` keeps the description, so the field can show its text without a copy.
void setUpText(TextField& t, const TextDescription& s, const std::shared_ptr<const MovieDescription>& owner) {
  t.shareText(std::shared_ptr<const std::string>(owner, &s.text));
  t.setFormat(s.format);
  t.setEmbedFonts(s.embedFonts);
  t.setBoxSize(s.boxWidth, s.boxHeight);
  t.setWordWrap(s.wordWrap);
  t.setMultiline(s.multiline);
  t.setAutoSize(s.autoSize);
  t.setBackground(s.background, s.backgroundColor);
  t.setSelectable(s.selectable);
}

void setUpClip(Clip& c, const TimelineDescription& s) {
  c.setTotalFrames(s.totalFrames);
  for (const auto& [name, frames] : s.scenes) c.addScene(name, frames);
  for (const auto& [name, frame] : s.labels) c.addLabel(name, frame);
  for (const auto& [child, keys] : s.tracks) c.setKeyframes(child, keys);
  if (!s.playing) c.stop();
}

// This order is what lets bind() attach children before parents: for a root holding clip a (with b
// inside) and clip c, the list is b, a, c, root.
void collectClipsPostOrder(const DisplayPtr& node, std::vector<ClipPtr>& out) {
  if (auto* c = dynamic_cast<Container*>(node.get()))
    for (const auto& k : c->children()) collectClipsPostOrder(k, out);
  if (node->type() == NodeType::Clip) out.push_back(std::static_pointer_cast<Clip>(node));
}

// Every node of the trees, parents first, each once (a library tree may have been added to the root's).
void collectNodes(const std::vector<DisplayPtr>& tops, std::vector<DisplayPtr>& out) {
  std::unordered_set<const DisplayObject*> seen;
  for (const auto& top : tops) {
    std::vector<DisplayPtr> stack{top};
    while (!stack.empty()) {
      DisplayPtr n = std::move(stack.back());
      stack.pop_back();
      if (!n || !seen.insert(n.get()).second) continue;
      out.push_back(n);
      // Pushed in reverse so that the stack gives the children back in display order, each subtree
      // finished before the next sibling.
      if (auto* c = dynamic_cast<Container*>(n.get()))
        for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) stack.push_back(*it);
    }
  }
}

}  // namespace

// --- MovieLibrary -----------------------------------------------------------------------------------

MovieLibrary::MovieLibrary(std::shared_ptr<const MovieDescription> parsed, const MovieHost& host)
    : parsed_(std::move(parsed)), host_(host) {}

bool MovieLibrary::has(const std::string& symbol) const { return parsed_->symbolIndex.count(symbol) != 0; }

std::vector<std::string> MovieLibrary::symbolNames() const {
  std::vector<std::string> names;
  names.reserve(parsed_->symbols.size());
  for (const auto& s : parsed_->symbols) names.push_back(s.name);
  return names;
}

DisplayPtr MovieLibrary::create(const std::string& symbol) const {
  if (closed_) {
    host_.trace("movie: library symbol \"" + symbol + "\" asked for after the movie was unloaded");
    return nullptr;
  }
  auto it = parsed_->symbolIndex.find(symbol);
  if (it == parsed_->symbolIndex.end()) {
    host_.trace("movie: no symbol \"" + symbol + "\" in the library");
    return nullptr;
  }
  DisplayPtr top = build(parsed_->symbols[it->second].node);
  // Dropping dead entries on each call keeps the list from growing with every tree ever made.
  std::erase_if(made_, [](const std::weak_ptr<DisplayObject>& w) { return w.expired(); });
  made_.push_back(top);
  bind(top, std::string());
  return top;
}

void MovieLibrary::traceWrongType(const std::string& symbol, const DisplayObject& made) const {
  host_.trace("movie: symbol \"" + symbol + "\" is a " + made.typeName() + ", not the type asked for");
}

// Indexes `symbols` and recurses without a check of its own, so it relies on resolveInstances()
// having resolved the indexes and refused cycles.
DisplayPtr MovieLibrary::build(const NodeDescription& n) const {
  if (n.instance) {
    DisplayPtr d = build(parsed_->symbols[static_cast<std::size_t>(n.symbol)].node);
    // Runs a second time on the same object, so the instance's values replace the symbol's and do
    // not add to them: a symbol node at x = 10 placed by an instance at x = 5 ends up at 5.
    // `touchChildren` is not among the common fields and stays the symbol's.
    applyCommon(*d, n);
    return d;
  }
  DisplayPtr d;
  switch (n.type) {
    case NodeType::Shape: {
      auto s = Shape::create();
      // Every instance of a symbol draws from the description's one copy of its paths.
      s->shareParts(std::shared_ptr<const std::vector<ShapePart>>(parsed_, &n.parts));
      d = s;
      break;
    }
    case NodeType::Text: {
      auto t = TextField::create(host_.measurer);
      if (n.text) setUpText(*t, *n.text, parsed_);
      d = t;
      break;
    }
    case NodeType::Clip: {
      auto c = Clip::create();
      if (n.clip) setUpClip(*c, *n.clip);
      d = c;
      break;
    }
    case NodeType::Container:
    case NodeType::Bitmap:  // never read from a file
      d = Container::create();
      break;
  }
  applyCommon(*d, n);
  if (auto* c = dynamic_cast<Container*>(d.get())) {
    c->setTouchChildren(n.touchChildren);
    for (const auto& child : n.children) c->addChild(build(child));
  }
  return d;
}

void MovieLibrary::bind(const DisplayPtr& top, const std::string& topKey) const {
  std::vector<ClipPtr> clips;
  // The list is taken before any logic runs, so a tree that a constructor makes through the
  // library is bound by its own create() and not again here. It also holds the clips alive if
  // logic removes one from the tree.
  collectClipsPostOrder(top, clips);
  for (const auto& clip : clips) {
    const std::string& cls = clip->className();
    if (cls.empty()) continue;
    // One arm is a temporary, so the result is a new string, which the reference keeps alive to
    // the end of the loop body.
    const std::string& key = clip.get() == top.get() ? topKey : std::string();
    const LogicFactory* factory = host_.logic.find(cls, key);
    if (!factory) {
      host_.trace("movie: no logic for class \"" + cls + "\" key \"" + key + "\" (clip \"" + clip->name() +
                  "\"): art only");
      continue;
    }
    clip->attachLogic((*factory)(*clip, *this));
  }
  // A separate loop, so that every constructor has had its chance to register frame scripts before
  // the first clip enters a frame. Clips without logic take part too.
  for (const auto& clip : clips) clip->enterFirstFrame();
}

// --- Movie --------------------------------------------------------------------------------------------

Movie::Movie(const std::shared_ptr<const MovieDescription>& parsed, const MovieHost& host)
    : parsed_(parsed), library_(parsed, host) {}

Movie::~Movie() { unload(); }

const std::string& Movie::className() const { return parsed_->className; }
const std::string& Movie::key() const { return parsed_->key; }
double Movie::frameRate() const { return parsed_->frameRate; }
double Movie::width() const { return parsed_->width; }
double Movie::height() const { return parsed_->height; }

void Movie::unload() {
  if (unloaded_) return;
  // Both flags are set before the teardown: logic that calls unload() while being released returns
  // at once, and create() can no longer add a tree that this pass would miss.
  unloaded_ = true;
  library_.closed_ = true;

  std::vector<DisplayPtr> tops;
  // The root goes first, so a library tree added below it is met through its parent and skipped
  // when its own turn comes.
  if (root_) tops.push_back(root_);
  for (const auto& w : library_.made_)
    if (auto t = w.lock()) tops.push_back(std::move(t));
  library_.made_.clear();
  std::vector<DisplayPtr> nodes;
  collectNodes(tops, nodes);

  // Raw pointers are enough because `nodes` owns every object until the function returns, even if
  // released logic takes clips out of the tree.
  std::vector<Clip*> clips;
  for (const auto& n : nodes)
    if (n->type() == NodeType::Clip) clips.push_back(static_cast<Clip*>(n.get()));
  for (Clip* c : clips) c->stop();
  // Parents first, the reverse of binding: a parent's logic may still reach its children's while it
  // unhooks itself.
  for (Clip* c : clips) c->detachLogic().reset();
  // Comes after the logic is gone, so this clears only what the logic did not undo itself.
  for (Clip* c : clips) c->clearFrameScripts();
  for (const auto& n : nodes) n->removeAllListeners();
}

std::shared_ptr<Movie> instantiateMovie(const std::shared_ptr<const MovieDescription>& parsed, const MovieHost& host) {
  if (!parsed) {
    host.trace("movie: nothing to instantiate (no parsed movie)");
    return nullptr;
  }
  // The constructor is private, which std::make_shared could not call; this function is a friend.
  std::shared_ptr<Movie> movie(new Movie(parsed, host));
  // The cast is unchecked and rests on the description's root being a clip.
  movie->root_ = std::static_pointer_cast<Clip>(movie->library_.build(parsed->root));
  // Must come before bind(), which looks the root's logic up by this class name; it replaces
  // whatever class the root node gave.
  movie->root_->setClassName(parsed->className);
  movie->library_.bind(movie->root_, parsed->key);
  return movie;
}

std::shared_ptr<Movie> loadMovieFile(const std::string& path, const MovieHost& host, std::string* error) {
  ParseResult parsed = readMovieFile(path);
  if (!parsed.description) {
    host.trace("movie: " + parsed.error);
    if (error) *error = parsed.error;
    return nullptr;
  }
  // Cleared so that a string reused between calls does not keep an earlier message.
  if (error) error->clear();
  return instantiateMovie(parsed.description, host);
}

}  // namespace frk
