// NrbfWriter: appends MS-NRBF records and member values to a byte buffer. It writes what it is
// told; choosing object ids and record order is the caller's job.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/nrbf_types.h"

namespace handhold {

class NrbfWriter {
 public:
  void Header(int32_t rootId, int32_t headerId);
  void Library(int32_t libraryId, std::string_view name);
  void ClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                std::span<const NrbfMemberType> members, int32_t libraryId);
  void SystemClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                      std::span<const NrbfMemberType> members);
  void ClassWithId(int32_t objectId, int32_t metadataId);
  void String(int32_t objectId, std::string_view value);
  void MemberReference(int32_t idRef);
  void BooleanArray(int32_t objectId, const std::vector<bool>& items);
  void MessageEnd();

  // Inline member values.
  void Int32(int32_t value);
  void Single(float value);
  void Boolean(bool value);
  void DateTimeRaw(uint64_t value);

  const std::vector<uint8_t>& Bytes() const { return bytes; }
  std::vector<uint8_t> Take() { return std::move(bytes); }

 private:
  void Record(NrbfRecordType type) { bytes.push_back(static_cast<uint8_t>(type)); }
  void LengthPrefixedString(std::string_view text);
  void ClassInfo(int32_t objectId, std::string_view className,
                 std::span<const NrbfMemberType> members);
  void MemberTypeInfo(std::span<const NrbfMemberType> members);
  void Little(uint64_t value, int byteCount);

  std::vector<uint8_t> bytes;
};

}  // namespace handhold
