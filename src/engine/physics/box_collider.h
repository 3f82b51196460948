// BoxCollider: a rectangle of a given size (metres, before the object's scale), centred on the
// collider's offset.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}) : size_(size) {}
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  void AddShapes(b2Body& body, b2FixtureDef& def, Vec2 scale) override;

 private:
  Vec2 size_;
};

}  // namespace engine
