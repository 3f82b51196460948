/*
 * Finds trigger overlaps of kinematic bodies by asking the world's broad phase about each of their
 * fixtures, then narrowing the hits in Query. The resulting pairs are sorted, stripped of
 * duplicates and compared with those kept from the previous run. Only differences become events,
 * ends before begins.
 */
#include "engine/physics/trigger_overlap_scan.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/physics/collider.h"

namespace engine {

namespace {
// Index in the high half, generation in the low: index 2, generation 3 gives 0x200000003. A reused
// slot with a new generation therefore counts as a different collider.
uint64_t Key(SlotId s) {
  return (static_cast<uint64_t>(s.index) << 32) | s.generation;
}
SlotId FromKey(uint64_t k) {
  return {static_cast<uint32_t>(k >> 32), static_cast<uint32_t>(k)};
}

// Box2D's default filter rule.
bool FiltersMeet(const b2Filter& a, const b2Filter& b) {
  // A shared non-zero group decides alone: two fixtures in group -2 never meet, whatever their
  // masks say.
  if (a.groupIndex == b.groupIndex && a.groupIndex != 0) return a.groupIndex > 0;
  return (a.maskBits & b.categoryBits) != 0 && (a.categoryBits & b.maskBits) != 0;
}

SlotId SlotOfFixture(b2Fixture* f) {
  auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
  return c ? c->Slot() : SlotId{};
}

class Query : public b2QueryCallback {
 public:
  Query(b2Fixture* self, std::vector<std::pair<uint64_t, uint64_t>>& found)
      : self_(self), found_(found) {}
  // Returning true tells Box2D to go on with the query, so a rejected fixture does not hide later
  // ones.
  bool ReportFixture(b2Fixture* other) override {
    b2Body* a = self_->GetBody();
    b2Body* b = other->GetBody();
    if (b == a || b->GetType() == b2_dynamicBody) return true;
    if (!self_->IsSensor() && !other->IsSensor()) return true;
    if (!FiltersMeet(self_->GetFilterData(), other->GetFilterData())) return true;
    // The query compares only bounding boxes, which Box2D keeps enlarged, so the real shapes are
    // tested here.
    if (!b2TestOverlap(self_->GetShape(), 0, other->GetShape(), 0, a->GetTransform(),
                       b->GetTransform()))
      return true;
    uint64_t x = Key(SlotOfFixture(self_));
    uint64_t y = Key(SlotOfFixture(other));
    if (x == y || x == 0 || y == 0) return true;
    // Two kinematic bodies find each other from both sides; ordering the keys makes (7, 4) and (4,
    // 7) the same pair, which Run then reduces to one.
    found_.emplace_back(std::min(x, y), std::max(x, y));
    return true;
  }

 private:
  b2Fixture* self_;
  std::vector<std::pair<uint64_t, uint64_t>>& found_;
};
}  // namespace

void TriggerOverlapScan::Run(b2World& world, const std::vector<b2Body*>& kinematicBodies,
                             std::vector<ContactEvent>& out) {
  std::vector<Pair> now;
  for (b2Body* body : kinematicBodies) {
    // A disabled body has no broad-phase proxies, which GetAABB needs. Its earlier pairs are
    // missing from now and so are reported as ended.
    if (!body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      Query q(f, now);
      world.QueryAABB(&q, f->GetAABB(0));
    }
  }
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  std::vector<Pair> ended;
  std::vector<Pair> begun;
  // Both lists must be sorted for this. With previous {A, B} and now {B, C}, A ends, C begins and
  // B stays silent.
  std::set_difference(previous_.begin(), previous_.end(), now.begin(), now.end(),
                      std::back_inserter(ended));
  std::set_difference(now.begin(), now.end(), previous_.begin(), previous_.end(),
                      std::back_inserter(begun));
  for (const Pair& p : ended) out.push_back({FromKey(p.first), FromKey(p.second), false, true});
  for (const Pair& p : begun) out.push_back({FromKey(p.first), FromKey(p.second), true, true});
  previous_ = std::move(now);
}

}  // namespace engine
