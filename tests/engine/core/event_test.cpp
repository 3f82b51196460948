/*
 * Checks who is called when an event is raised while listeners, their components or the event's
 * own component come and go. Component-bound subscriptions are tested against destruction through
 * the engine, where a Destroy request and the Step that carries it out are checked apart. The
 * rules for changes made in the middle of a raise run from a table: each case wires its listeners
 * into a new event, raises it twice and compares the two call logs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/event.h"
#include "support/test_engine.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

struct Listener : Component {
  int heard = 0;
  float last = 0;
  void OnValue(float v) {
    ++heard;
    last = v;
  }
};

// Owns an event, like a climber owning healthChanged.
struct Source : Component {
  Event<float> changed;
};

TEST(EventTest, BoundListenerIsNeverCalledAfterItsComponentIsDestroyed) {
  TestEngine t;
  auto& source = t.Add<Source>("source");
  auto& listener = t.Add<Listener>("listener");
  source.changed.Subscribe(&listener, &Listener::OnValue);
  source.changed.Raise(1);
  EXPECT_EQ(listener.heard, 1);
  t.GetEngine().Destroy(listener.GetObject());
  // Before the sweep frees it, the request alone already silences it.
  source.changed.Raise(2);
  EXPECT_EQ(listener.heard, 1);
  t.Step();
  source.changed.Raise(3);
  // By now the destroyed component's subscription is no longer counted.
  EXPECT_EQ(source.changed.ListenerCount(), 0u);
}

TEST(EventTest, SourceDestroyedFirstLeavesTheListenerSafe) {
  TestEngine t;
  auto& source = t.Add<Source>("source");
  auto& listener = t.Add<Listener>("listener");
  source.changed.Subscribe(&listener, &Listener::OnValue);
  t.GetEngine().Destroy(source.GetObject());
  t.Step();
  t.GetEngine().Destroy(listener.GetObject());
  t.Step();  // nothing dangles either way (the sanitizer build checks)
  SUCCEED();
}

TEST(EventTest, DispatchRulesForListenersAddedAndRemovedDuringARaise) {
  struct Case {
    const char* name;
    // Builds the listeners; `log` records calls, returns nothing.
    std::function<void(Event<>&, std::vector<std::string>&)> setup;
    std::vector<std::string> firstRaise;
    std::vector<std::string> secondRaise;
  };
  std::vector<Case> cases = {
      {"a listener removed by an earlier one is skipped in the same raise",
       [](Event<>& e, std::vector<std::string>& log) {
         // The first listener needs an id that exists only after the second Subscribe returns, so
         // both sides share a slot that is filled in afterwards. On the second raise it
         // unsubscribes the same id again, which must do nothing.
         auto victim = std::make_shared<SubscriptionId>();
         e.Subscribe([&e, &log, victim] {
           log.push_back("a");
           e.Unsubscribe(*victim);
         });
         *victim = e.Subscribe([&log] { log.push_back("b"); });
       },
       {"a"},
       {"a"}},
      {"a listener removing itself still finishes and is gone next time",
       [](Event<>& e, std::vector<std::string>& log) {
         auto self = std::make_shared<SubscriptionId>();
         *self = e.Subscribe([&e, &log, self] {
           log.push_back("once");
           e.Unsubscribe(*self);
         });
         e.Subscribe([&log] { log.push_back("always"); });
       },
       {"once", "always"},
       {"always"}},
      {"a listener added during a raise first hears the next one",
       [](Event<>& e, std::vector<std::string>& log) {
         auto added = std::make_shared<bool>(false);
         e.Subscribe([&e, &log, added] {
           log.push_back("adder");
           // Without this guard each raise would add one more listener.
           if (*added) return;
           *added = true;
           e.Subscribe([&log] { log.push_back("new"); });
         });
       },
       {"adder"},
       {"adder", "new"}},
      {"a nested raise calls every listener in order",
       [](Event<>& e, std::vector<std::string>& log) {
         auto depth = std::make_shared<int>(0);
         e.Subscribe([&e, &log, depth] {
           log.push_back("outer" + std::to_string(*depth));
           // Only the first call raises again, or the recursion would not end. The first raise
           // logs outer0, the nested one logs outer1 and second, and then the outer one goes on to
           // its own second.
           if (++*depth == 1) e.Raise();
         });
         e.Subscribe([&log] { log.push_back("second"); });
       },
       {"outer0", "outer1", "second", "second"},
       {"outer2", "second"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Event<> e;
    std::vector<std::string> log;
    c.setup(e, log);
    e.Raise();
    EXPECT_EQ(log, c.firstRaise);
    log.clear();
    e.Raise();
    EXPECT_EQ(log, c.secondRaise);
  }
}

TEST(EventTest, ListenerDestroyedDuringARaiseIsNotCalledLaterInIt) {
  TestEngine t;
  auto& source = t.Add<Source>("source");
  auto& victim = t.Add<Listener>("victim");
  std::vector<std::string> log;
  // This one has no owner and is subscribed first, so its destroy request is made before the raise
  // reaches the victim's listener.
  source.changed.Subscribe([&](float) {
    log.push_back("killer");
    t.GetEngine().Destroy(victim.GetObject());
  });
  // Passing the component ties the lambda to its lifetime, just as a bound method would be.
  source.changed.Subscribe(victim, [&](float) { log.push_back("victim"); });
  source.changed.Raise(1);
  EXPECT_THAT(log, ElementsAre("killer"));
}

TEST(EventTest, UnsubscribeAllDropsOnlyThatOwner) {
  TestEngine t;
  auto& a = t.Add<Listener>("a");
  auto& b = t.Add<Listener>("b");
  Event<float> e;
  e.Subscribe(&a, &Listener::OnValue);
  e.Subscribe(&b, &Listener::OnValue);
  // Only the subscription of a goes; b still gets the 5.
  e.UnsubscribeAll(a);
  e.Raise(5);
  EXPECT_EQ(a.heard, 0);
  EXPECT_EQ(b.heard, 1);
  EXPECT_FLOAT_EQ(b.last, 5);
}

}  // namespace
}  // namespace engine::test
