// NrbfGraph: the objects of one MS-NRBF stream as read, keyed by object id. Member values are
// inline primitives, nulls or references; objects written inline (nested value types, strings)
// are stored under their own id and referenced like any other.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/nrbf_types.h"

namespace handhold {

struct NrbfNull {};

struct NrbfReference {
  int32_t id = 0;
};

// A primitive keeps its little-endian bits (floats bit for bit; a char its UTF-8 bytes).
struct NrbfPrimitive {
  NrbfPrimitiveType type = NrbfPrimitiveType::Int32;
  uint64_t bits = 0;
};

using NrbfValue = std::variant<NrbfNull, NrbfPrimitive, NrbfReference>;

// Member names and types, shared by every record that reuses them through ClassWithId.
struct NrbfClassMetadata {
  std::string name;
  int32_t libraryId = 0;
  std::vector<NrbfMemberType> members;
};

struct NrbfClass {
  std::shared_ptr<const NrbfClassMetadata> metadata;
  std::vector<NrbfValue> values;

  // The value of the member with this name, or nothing when the class has no such member.
  const NrbfValue* Member(std::string_view memberName) const;
};

struct NrbfString {
  std::string value;
};

// A single-dimension array of one primitive type; elements are widened to 64 bits.
struct NrbfPrimitiveArray {
  NrbfPrimitiveType type = NrbfPrimitiveType::Boolean;
  std::vector<uint64_t> items;
};

using NrbfObject = std::variant<NrbfClass, NrbfString, NrbfPrimitiveArray>;

struct NrbfGraph {
  int32_t rootId = 0;
  std::map<int32_t, NrbfObject> objects;
  std::map<int32_t, std::string> libraries;

  // The object a value refers to, or nothing for nulls, primitives and dangling references.
  const NrbfObject* Resolve(const NrbfValue& value) const;
  const NrbfObject* Root() const;
};

}  // namespace handhold
