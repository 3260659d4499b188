#pragma once
// A placeholder in an authored tree for a copy of a library symbol. The writer stores it as a reference
// by name, so art that reuses a symbol (theme art placing item art) keeps one copy of it in the file;
// reading expands it into a fresh copy of the symbol's tree, whose top node takes this node's name,
// class name (when set) and placement. It has no children of its own.

#include <memory>
#include <string>

#include "platform/display/container.h"

namespace frk {

class SymbolInstance : public Container {
 public:
  static std::shared_ptr<SymbolInstance> create(std::string symbol) {
    auto s = std::shared_ptr<SymbolInstance>(new SymbolInstance());
    s->symbol_ = std::move(symbol);
    return s;
  }
  const std::string& symbol() const { return symbol_; }

 protected:
  SymbolInstance() = default;

 private:
  std::string symbol_;
};

using SymbolInstancePtr = std::shared_ptr<SymbolInstance>;

}  // namespace frk
