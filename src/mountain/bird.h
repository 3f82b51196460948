// Bird: flies straight across the face at moveSpeed, towards the far side from where it entered.
// Its picture faces left and is mirrored for a bird flying right. The hurting is done by the
// DamagingObject beside it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SpriteRenderer;
}

namespace handhold {

class Bird : public engine::Component {
 public:
  float moveSpeed = 5;
  bool flyLeft = false;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace handhold
