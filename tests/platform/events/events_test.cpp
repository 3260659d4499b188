/*
 * Checks event dispatch on a small display tree: the path of a bubbling event, and listeners that
 * change the listener list or the tree while dispatch is running. The listeners write into locals
 * captured by reference, and the expectations read these as soon as dispatchEvent returns, so
 * delivery has to be synchronous.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/container.h"

using namespace frk;

TEST(Events, BubbleThroughParentsWithTargetAndCurrentTarget) {
  auto root = Container::create();
  auto mid = Container::create();
  auto leaf = Container::create();
  root->addChild(mid);
  mid->addChild(leaf);
  std::vector<std::string> seen;
  root->addEventListener("poke", [&](Event& e) {
    seen.push_back("root");
    EXPECT_EQ(e.target(), leaf.get());
    EXPECT_EQ(e.currentTarget(), root.get());
  });
  mid->addEventListener("poke", [&](Event&) { seen.push_back("mid"); });
  leaf->addEventListener("poke", [&](Event&) { seen.push_back("leaf"); });
  Event bubbling("poke", true);
  leaf->dispatchEvent(bubbling);
  EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "mid", "root"}));
  seen.clear();
  Event flat("poke", false);
  leaf->dispatchEvent(flat);
  EXPECT_EQ(seen, (std::vector<std::string>{"leaf"}));
}

TEST(Events, RemovalDuringDispatchIsSafe) {
  auto d = Container::create();
  int first = 0, second = 0, added = 0;
  // Declared ahead of the first listener, which captures it by reference: the real id exists once
  // the second listener is added, and is read at dispatch.
  ListenerId secondId = 0;
  d->addEventListener("x", [&](Event&) {
    ++first;
    d->removeEventListener("x", secondId);               // removes a later listener of this dispatch
    d->addEventListener("x", [&](Event&) { ++added; });  // waits for the next dispatch
  });
  secondId = d->addEventListener("x", [&](Event&) { ++second; });
  d->dispatchEvent("x");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(added, 0);
  // The first listener runs again and adds another one, yet added becomes 1, from the listener
  // added in the first dispatch.
  d->dispatchEvent("x");
  EXPECT_EQ(added, 1);

  // A listener that removes itself and destroys its own dispatcher.
  auto parent = Container::create();
  auto gone = Container::create();
  parent->addChild(gone);
  std::weak_ptr<DisplayObject> weak = gone;
  ListenerId self = 0;
  self = gone->addEventListener("y", [&](Event& e) {
    static_cast<DisplayObject*>(e.currentTarget())->removeEventListener("y", self);
    parent->removeChildren();
  });
  DisplayObject* raw = gone.get();
  // Leaves the parent holding the object, so removeChildren lets go of it in the middle of its own
  // dispatch; raw must not be used afterwards.
  gone.reset();
  raw->dispatchEvent("y");
  EXPECT_TRUE(weak.expired());
}
