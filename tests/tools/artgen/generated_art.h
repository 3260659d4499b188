#pragma once
// The shell art, generated once per test run into a temporary folder and loaded as art only.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/loop/trace.h"
#include "platform/movie/logic_registry.h"
#include "platform/movie/movie.h"

namespace frk::testing {

struct GeneratedArt {
  std::filesystem::path folder;
  std::string error;  // why generating or loading failed; empty when both worked
  LogicRegistry noLogic;
  Trace trace;
  std::shared_ptr<Movie> movie;

  GeneratedArt() = default;
  GeneratedArt(const GeneratedArt&) = delete;
  GeneratedArt& operator=(const GeneratedArt&) = delete;
  ~GeneratedArt();
};

const GeneratedArt& generatedArt();

// The node at a slash-separated path of child names below `top` ("BckdownAlertBox/btndialogno/No").
DisplayPtr nodeAt(const DisplayPtr& top, const std::string& path);

}  // namespace frk::testing
