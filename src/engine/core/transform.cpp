/*
 * Computes world placement from local position, rotation and scale, lazily. Setters store local
 * values and mark the transform and its descendants dirty; the first world read runs UpdateWorld,
 * which brings ancestors up to date before itself. World setters convert through the parent into
 * local values, so local values remain the only source. The hierarchy itself lives in the scene
 * objects, and parent and child queries go through them.
 */
#include "engine/core/transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/scene_object.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Cosine and sine that are exact at multiples of 90 degrees, so unrotated and quarter-turned
// hierarchies carry no rounding noise.
void CosSin(float degrees, float& c, float& s) {
  float m = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -90 becomes 270 here and still meets an exact case.
  if (m < 0) m += 360.0f;
  if (m == 0) {
    c = 1;
    s = 0;
    return;
  }
  if (m == 90) {
    c = 0;
    s = 1;
    return;
  }
  if (m == 180) {
    c = -1;
    s = 0;
    return;
  }
  if (m == 270) {
    c = 0;
    s = -1;
    return;
  }
  c = std::cos(degrees * kDegToRad);
  s = std::sin(degrees * kDegToRad);
}
}  // namespace

Transform* Transform::Parent() const {
  SceneObject* p = object_.Parent();
  return p ? &p->GetTransform() : nullptr;
}

size_t Transform::ChildCount() const {
  return object_.children_.size();
}

// An index out of range throws std::out_of_range.
Transform& Transform::GetChild(size_t index) const {
  return object_.children_.at(index)->GetTransform();
}

// Walks down one name per slash, relative to this transform, which an empty path returns. The
// first child with a matching name is taken without backtracking, so a same-named later sibling is
// never searched.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : at->object_.children_) {
      if (child->Name() == name) {
        next = &child->GetTransform();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->Parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  object_.SetParent(newParent ? &newParent->GetObject() : nullptr, worldPositionStays);
}

void Transform::MarkDirty() {
  // A dirty transform's descendants are dirty already.
  if (dirty_) return;
  dirty_ = true;
  for (const auto& child : object_.children_) child->GetTransform().MarkDirty();
}

// Goes through the whole subtree even where it is already dirty, unlike MarkDirty.
void Transform::MarkSubtreeDirty() {
  dirty_ = true;
  for (const auto& child : object_.children_) child->GetTransform().MarkSubtreeDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::SetLocalPositionAndRotation(Vec3 p, float degrees) {
  localPosition_ = p;
  localRotation_ = degrees;
  MarkDirty();
}

void Transform::UpdateWorld() const {
  if (!dirty_) return;
  float c, s;
  CosSin(localRotation_, c, s);
  // Scale applies first, then rotation, then translation: with 90 degrees and scale (2, 1), the
  // local point (1, 0) goes to (0, 2) before the position is added.
  Affine local{c * localScale_.x, s * localScale_.x, -s * localScale_.y,
               c * localScale_.y, localPosition_.x,  localPosition_.y};
  if (Transform* p = Parent()) {
    // Updating the parent first means a clean transform never has a dirty ancestor, which is what
    // lets MarkDirty stop early.
    p->UpdateWorld();
    const Affine& m = p->world_;
    world_ = {m.a * local.a + m.c * local.b,          m.b * local.a + m.d * local.b,
              m.a * local.c + m.c * local.d,          m.b * local.c + m.d * local.d,
              m.a * local.tx + m.c * local.ty + m.tx, m.b * local.tx + m.d * local.ty + m.ty};
    // Depth only adds up; parent scale and rotation leave it alone.
    worldZ_ = p->worldZ_ + localPosition_.z;
    // Angles are summed without wrapping, so 270 under 180 reads as 450.
    worldRotation_ = p->worldRotation_ + localRotation_;
    // Multiplied per axis without regard to rotation, so it cannot express the skew that a rotated
    // child under an unevenly scaled parent gets in world_.
    worldScale_ = {p->worldScale_.x * localScale_.x, p->worldScale_.y * localScale_.y,
                   p->worldScale_.z * localScale_.z};
  } else {
    world_ = local;
    worldZ_ = localPosition_.z;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  dirty_ = false;
}

Vec3 Transform::Position() const {
  UpdateWorld();
  return {world_.tx, world_.ty, worldZ_};
}

// Under a parent whose x or y scale is zero, the local x and y become 0, since no inverse exists.
void Transform::SetPosition(Vec3 worldPosition) {
  Transform* p = Parent();
  SetLocalPosition(p ? p->InverseTransformPoint(worldPosition) : worldPosition);
}

float Transform::Rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Transform::SetRotation(float worldDegrees) {
  Transform* p = Parent();
  SetLocalRotation(p ? worldDegrees - p->Rotation() : worldDegrees);
}

Vec3 Transform::LossyScale() const {
  UpdateWorld();
  return worldScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  UpdateWorld();
  const Affine& m = world_;
  return {m.a * local.x + m.c * local.y + m.tx, m.b * local.x + m.d * local.y + m.ty,
          worldZ_ + local.z};
}

// Removes the translation, then applies the inverse of the 2x2 part. For scale (2, 4) without
// rotation, det is 8 and an offset of (2, 4) gives (1, 1).
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  UpdateWorld();
  const Affine& m = world_;
  float det = m.a * m.d - m.b * m.c;
  if (det == 0)
    return {0, 0, world.z - worldZ_};  // a zero scale flattens everything onto the origin
  float x = world.x - m.tx;
  float y = world.y - m.ty;
  return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, world.z - worldZ_};
}

// Uses the rotation alone, so scale does not change the length.
Vec2 Transform::TransformDirection(Vec2 local) const {
  float c, s;
  CosSin(Rotation(), c, s);
  return {c * local.x - s * local.y, s * local.x + c * local.y};
}

// The inverse of a rotation is its transpose, so only the signs of the sine terms swap.
Vec2 Transform::InverseTransformDirection(Vec2 world) const {
  float c, s;
  CosSin(Rotation(), c, s);
  return {c * world.x + s * world.y, -s * world.x + c * world.y};
}

// Applies rotation and scale but no translation, as suits an offset between two points.
Vec2 Transform::TransformVector(Vec2 local) const {
  UpdateWorld();
  const Affine& m = world_;
  return {m.a * local.x + m.c * local.y, m.b * local.x + m.d * local.y};
}

Vec2 Transform::InverseTransformVector(Vec2 world) const {
  UpdateWorld();
  const Affine& m = world_;
  float det = m.a * m.d - m.b * m.c;
  if (det == 0) return {};
  return {(m.d * world.x - m.c * world.y) / det, (-m.b * world.x + m.a * world.y) / det};
}

}  // namespace engine
