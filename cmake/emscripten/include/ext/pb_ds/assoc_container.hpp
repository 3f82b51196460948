// The game includes the backend's endpoint table for its request and answer types, which names
// the service's methods, whose boards keep a GNU policy-based tree; libc++ has none. The browser
// build never runs the service (it reaches handhold-backend over the network), so a tree that
// can only be declared, moved and swapped is enough for those headers to compile.
#pragma once

namespace __gnu_pbds {
struct null_type {};
struct rb_tree_tag {};
template <class Key, class Mapped, class Compare, class Tag, template <class...> class Update>
class tree {
 public:
  void swap(tree&) noexcept {}
};
}  // namespace __gnu_pbds
