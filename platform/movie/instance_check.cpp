/*
 * Turns the instance nodes' reference numbers into symbol indexes, then works out how large the
 * movie would be if each instance were replaced by a copy of its symbol, and refuses it if that is
 * cyclic or over a limit. Each symbol's tree is first summarised alone; the summaries are then
 * combined depth first, so a symbol's total is ready before its users need it, and the root comes
 * last. Instance types are filled in only after this check, because following aliases to a real
 * node ends only when there is no cycle.
 */
#include "platform/movie/instance_check.h"

#include <algorithm>
#include <functional>

#include "platform/movie/movie_format.h"
#include "platform/movie/read_error.h"

namespace frk {

namespace {

namespace mf = movie_format;
using movie_read::quote;
using movie_read::reject;

// The root is visited first, then the symbols from last to first, so callers must not count on
// file order. `fn` may change a node's fields but must not add or remove nodes, since the stack
// holds raw pointers into the vectors.
void forEachInstance(MovieDescription& movie, const std::function<void(NodeDescription&)>& fn) {
  std::vector<NodeDescription*> stack;
  for (auto& s : movie.symbols) stack.push_back(&s.node);
  stack.push_back(&movie.root);
  while (!stack.empty()) {
    NodeDescription* n = stack.back();
    stack.pop_back();
    if (n->instance) fn(*n);
    for (auto& c : n->children) stack.push_back(&c);
  }
}

struct TreeSummary {
  std::size_t ownNodes = 0;
  int ownHeight = 0;
  std::uint64_t ownBytes = 0, ownText = 0;  // see movie_format.h for what counts
  std::vector<std::pair<int, int>> uses;    // level of the instance node, symbol index
};

std::uint64_t partBytes(const ShapePart& p) {
  std::uint64_t b = sizeof(ShapePart) + p.path.coords().size() * mf::kCoordCostBytes + p.path.ops().size();
  if (p.fill) b += p.fill->stops.size() * sizeof(GradientStop);
  if (p.stroke) b += p.stroke->paint.stops.size() * sizeof(GradientStop);
  return b;
}

std::uint64_t timelineBytes(const TimelineDescription& t) {
  std::uint64_t b = 0;
  for (const auto& [name, frame] : t.labels) b += sizeof(frame) + name.size();
  for (const auto& [name, frames] : t.scenes) b += sizeof(frames) + name.size();
  for (const auto& [child, keys] : t.tracks) b += child.size() + keys.size() * mf::kKeyframeCostBytes;
  return b;
}

// What the node itself costs, and its text: an instance node only its names, which its copy takes.
void ownCost(const NodeDescription& n, std::uint64_t& bytes, std::uint64_t& text) {
  bytes += n.name.size() + n.className.size();
  if (n.instance) return;
  bytes += mf::kNodeCostBytes;
  for (const ShapePart& p : n.parts) bytes += partBytes(p);
  if (n.text) {
    bytes += n.text->text.size() + n.text->format.font.size();
    text += n.text->text.size();
  }
  if (n.clip) bytes += timelineBytes(*n.clip);
}

// `level` is 1 for the top of a tree. An instance adds no node or height here, because combine()
// puts the symbol's own top in its place.
void summarize(const NodeDescription& n, int level, TreeSummary& s) {
  ownCost(n, s.ownBytes, s.ownText);
  if (n.instance) {
    s.uses.emplace_back(level, n.symbol);
    return;
  }
  ++s.ownNodes;
  s.ownHeight = std::max(s.ownHeight, level);
  for (const auto& c : n.children) summarize(c, level + 1, s);
}

struct Expansion {
  std::size_t nodes = 0;
  int height = 0;
  std::uint64_t bytes = 0, text = 0;
};

// Saturating: only "over the limit" matters, and a bomb must not overflow the count.
template <class T>
T addUpTo(T a, T b, T limit) {
  // With limit 10, a = 8 and b = 50 this computes 8 + 11 and cuts it to 11, which still reads as
  // over the limit. `a` must already be at most limit + 1, which is why combine() caps a tree's
  // own figures first.
  return std::min<T>(a + std::min(b, limit + 1), limit + 1);
}

class InstanceCheck {
 public:
  explicit InstanceCheck(const MovieDescription& movie)
      : movie_(movie), state_(movie.symbols.size(), 0), expanded_(movie.symbols.size()) {
    summaries_.resize(movie.symbols.size());
    for (std::size_t i = 0; i < movie.symbols.size(); ++i) summarize(movie.symbols[i].node, 1, summaries_[i]);
  }

  void run() {
    std::vector<int> chain;
    for (std::size_t i = 0; i < movie_.symbols.size(); ++i) visit(static_cast<int>(i), chain);
    TreeSummary root;
    summarize(movie_.root, 1, root);
    check(combine(root), "root");
  }

 private:
  std::string label(int i) const { return "symbols[" + std::to_string(i) + "] " + quote(movie_.symbols[i].name); }

  // Each symbol is expanded once and the result reused: in a chain of 21 symbols that each use the
  // next twice, the last stands for 1,048,576 copies, yet only 40 uses are followed.
  void visit(int i, std::vector<int>& chain) {
    if (state_[i] == kDone) return;
    // An active symbol is still on `chain`, so the walk has come back to it. With a, b, c on the
    // chain and b met again, the message shows b -> c -> b.
    if (state_[i] == kActive) {
      std::string path;
      auto from = std::find(chain.begin(), chain.end(), i);
      for (auto it = from; it != chain.end(); ++it) path += movie_.symbols[*it].name + " -> ";
      reject(label(i) + ": the symbol contains itself through instances: " + path + movie_.symbols[i].name);
    }
    // Bounds the recursion of visit() itself; the height test cannot, as heights are known only on
    // the way back up.
    if (static_cast<int>(chain.size()) >= mf::kMaxDepth)
      reject(label(i) + ": symbol instances nest deeper than " + std::to_string(mf::kMaxDepth) + " levels");
    state_[i] = kActive;
    chain.push_back(i);
    for (const auto& use : summaries_[i].uses) visit(use.second, chain);
    chain.pop_back();
    state_[i] = kDone;
    expanded_[i] = combine(summaries_[i]);
    check(expanded_[i], label(i));
  }

  Expansion combine(const TreeSummary& s) const {
    Expansion e{std::min(s.ownNodes, mf::kMaxNodes + 1), s.ownHeight, std::min(s.ownBytes, mf::kMaxExpandedBytes + 1),
                std::min(s.ownText, mf::kMaxExpandedTextBytes + 1)};
    for (const auto& [level, sym] : s.uses) {
      const Expansion& x = expanded_[sym];
      e.nodes = addUpTo(e.nodes, x.nodes, mf::kMaxNodes);
      // The symbol's top takes the instance's own level, hence the - 1: an instance at level 3 of
      // a symbol 2 levels high reaches level 4.
      e.height = std::max(e.height, level + x.height - 1);
      e.bytes = addUpTo(e.bytes, x.bytes, mf::kMaxExpandedBytes);
      e.text = addUpTo(e.text, x.text, mf::kMaxExpandedTextBytes);
    }
    return e;
  }

  static std::string mebibytes(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

  static void check(const Expansion& e, const std::string& what) {
    if (e.nodes > mf::kMaxNodes)
      reject(what + ": expands to more than " + std::to_string(mf::kMaxNodes) + " display nodes through instances");
    if (e.height > mf::kMaxDepth)
      reject(what + ": deeper than " + std::to_string(mf::kMaxDepth) + " levels once its instances are expanded");
    // Text is also part of `bytes`, so testing it first gives the more specific message.
    if (e.text > mf::kMaxExpandedTextBytes)
      reject(what + ": more than " + mebibytes(mf::kMaxExpandedTextBytes) + " of text once its instances are expanded");
    if (e.bytes > mf::kMaxExpandedBytes)
      reject(what + ": more than " + mebibytes(mf::kMaxExpandedBytes) +
             " of display data once its instances are expanded");
  }

  static constexpr char kActive = 1, kDone = 2;
  const MovieDescription& movie_;
  std::vector<char> state_;
  std::vector<TreeSummary> summaries_;
  std::vector<Expansion> expanded_;
};

}  // namespace

void resolveInstances(MovieDescription& movie, const std::vector<SymbolReference>& refs) {
  if (refs.empty()) {
    InstanceCheck(movie).run();  // what the trees cost counts all the same
    return;
  }
  std::vector<int> resolved;
  resolved.reserve(refs.size());
  // All names are looked up before any node changes, so the first unknown one in `refs` is the one
  // reported.
  for (const auto& ref : refs) {
    auto it = movie.symbolIndex.find(ref.name);
    if (it == movie.symbolIndex.end()) reject(ref.where + ": unknown symbol " + quote(ref.name));
    resolved.push_back(it->second);
  }
  // With refs b, a, b and symbols a = 0, b = 1, `resolved` is 1, 0, 1, and a node holding 2 now
  // holds 1. Run this once per node: the old and new values index different lists.
  forEachInstance(movie, [&](NodeDescription& n) {
    n.symbol = resolved[static_cast<std::size_t>(n.symbol)];
    n.type = NodeType::Container;  // settled below, once the expansion is known to be finite
  });
  InstanceCheck(movie).run();
  // An instance takes the type of what it expands to; alias chains are bounded by the check above.
  forEachInstance(movie, [&](NodeDescription& n) {
    const NodeDescription* target = &movie.symbols[static_cast<std::size_t>(n.symbol)].node;
    while (target->instance) target = &movie.symbols[static_cast<std::size_t>(target->symbol)].node;
    n.type = target->type;
  });
}

}  // namespace frk
