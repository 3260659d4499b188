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
  std::vector<std::pair<int, int>> uses;  // level of the instance node, symbol index
};

void summarize(const NodeDescription& n, int level, TreeSummary& s) {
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
};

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

  void visit(int i, std::vector<int>& chain) {
    if (state_[i] == kDone) return;
    if (state_[i] == kActive) {
      std::string path;
      auto from = std::find(chain.begin(), chain.end(), i);
      for (auto it = from; it != chain.end(); ++it) path += movie_.symbols[*it].name + " -> ";
      reject(label(i) + ": the symbol contains itself through instances: " + path + movie_.symbols[i].name);
    }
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
    Expansion e{s.ownNodes, s.ownHeight};
    for (const auto& [level, sym] : s.uses) {
      // Saturating: only "over the limit" matters, and a bomb must not overflow the count.
      e.nodes = std::min(e.nodes + expanded_[sym].nodes, mf::kMaxNodes + 1);
      e.height = std::max(e.height, level + expanded_[sym].height - 1);
    }
    return e;
  }

  static void check(const Expansion& e, const std::string& what) {
    if (e.nodes > mf::kMaxNodes)
      reject(what + ": expands to more than " + std::to_string(mf::kMaxNodes) + " display nodes through instances");
    if (e.height > mf::kMaxDepth)
      reject(what + ": deeper than " + std::to_string(mf::kMaxDepth) + " levels once its instances are expanded");
  }

  static constexpr char kActive = 1, kDone = 2;
  const MovieDescription& movie_;
  std::vector<char> state_;
  std::vector<TreeSummary> summaries_;
  std::vector<Expansion> expanded_;
};

}  // namespace

void resolveInstances(MovieDescription& movie, const std::vector<SymbolReference>& refs) {
  if (refs.empty()) return;
  std::vector<int> resolved;
  resolved.reserve(refs.size());
  for (const auto& ref : refs) {
    auto it = movie.symbolIndex.find(ref.name);
    if (it == movie.symbolIndex.end()) reject(ref.where + ": unknown symbol " + quote(ref.name));
    resolved.push_back(it->second);
  }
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
