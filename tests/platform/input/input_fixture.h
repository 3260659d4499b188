#pragma once
// A virtual-time loop, a 400 x 800 stage and an input manager, plus boxes to touch.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/input/input_manager.h"
#include "platform/loop/event_loop.h"

namespace frk::input_test {

// A touchable container holding one filled rectangle (shapes alone pass touches to their parent).
inline ContainerPtr box(double x, double y, double w, double h, const std::string& name) {
  auto c = Container::create();
  auto art = Shape::create();
  art->fill(0xFF8844AA).rect(0, 0, w, h);
  c->addChild(art);
  c->setPosition(x, y);
  c->setName(name);
  return c;
}

// Counts events by "object:type", for the given types on the given objects.
struct EventLog {
  std::map<std::string, int> counts;
  std::map<std::string, Point> lastAt;
  void watch(DisplayObject& o, std::initializer_list<const char*> types) {
    for (const char* t : types)
      o.addEventListener(t, [this, name = o.name(), t](Event& e) {
        // Only the object's own events, not ones bubbling up from its children.
        if (e.target() != e.currentTarget()) return;
        const std::string key = name + ":" + t;
        ++counts[key];
        if (auto* te = e.as<TouchEvent>()) lastAt[key] = {te->stageX, te->stageY};
      });
  }
  int operator[](const std::string& key) const {
    auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
  }
};

class InputTest : public ::testing::Test {
 protected:
  void tap(Point p, int id = 1) {
    input.pointerDown(id, p);
    input.pointerUp(id, p);
  }

  EventLoop loop{TimeMode::Virtual};
  StagePtr stage = Stage::create(400, 800);
  InputManager input{*stage, loop.trace()};
};

}  // namespace frk::input_test
