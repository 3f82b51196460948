// See assoc_container.hpp beside this file.
#pragma once

namespace __gnu_pbds {
template <class... Args>
struct tree_order_statistics_node_update {};
}  // namespace __gnu_pbds
