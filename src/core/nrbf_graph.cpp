/*
 * Finds class members by name and follows references to their objects; a failed lookup gives a
 * null pointer.
 */
#include "core/nrbf_graph.h"

namespace handhold {

const NrbfValue* NrbfClass::Member(std::string_view memberName) const {
  // Stops at the shorter list, so a class with fewer values than members is not overrun.
  for (size_t i = 0; i < metadata->members.size() && i < values.size(); ++i) {
    if (metadata->members[i].name == memberName) return &values[i];
  }
  return nullptr;
}

const NrbfObject* NrbfGraph::Resolve(const NrbfValue& value) const {
  const auto* reference = std::get_if<NrbfReference>(&value);
  if (reference == nullptr) return nullptr;
  auto it = objects.find(reference->id);
  return it == objects.end() ? nullptr : &it->second;
}

const NrbfObject* NrbfGraph::Root() const {
  return Resolve(NrbfReference{rootId});
}

}  // namespace handhold
