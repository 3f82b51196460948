/*
 * Serialises records by appending to one byte buffer in call order, never going back, so a length
 * or count goes out before the data it covers. Each record method puts its type byte first and its
 * fields after it; the two full class records share ClassInfo and MemberTypeInfo, and multi-byte
 * numbers go through Little. A class record holds only names and types: the caller must follow it
 * with one value or record per member, in member order.
 */
#include "core/nrbf_writer.h"

#include <bit>
#include <string>

#include "core/utf8_text.h"

namespace handhold {

// Shifting instead of copying memory gives low byte first on any host: 0x01020304 with byteCount 4
// becomes 04 03 02 01. byteCount must not exceed 8, as a shift by 64 or more is undefined.
void NrbfWriter::Little(uint64_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void NrbfWriter::LengthPrefixedString(std::string_view text) {
  // Strings are written as well-formed UTF-8, whatever bytes they hold in memory.
  const std::string value = Utf8Text::Repaired(text);
  // Length in UTF-8 bytes, seven bits per byte, high bit set on all but the last.
  auto length = static_cast<uint32_t>(value.size());
  // The test comes last so that an empty string still writes its one length byte, 0. A length of
  // 300 writes AC (44 with the high bit set), then 02.
  do {
    uint8_t b = length & 0x7F;
    length >>= 7;
    bytes.push_back(length != 0 ? (b | 0x80) : b);
  } while (length != 0);
  bytes.insert(bytes.end(), value.begin(), value.end());
}

void NrbfWriter::Header(int32_t rootId, int32_t headerId) {
  Record(NrbfRecordType::SerializedStreamHeader);
  Int32(rootId);
  Int32(headerId);
  Int32(1);  // major version
  Int32(0);  // minor version
}

void NrbfWriter::Library(int32_t libraryId, std::string_view name) {
  Record(NrbfRecordType::BinaryLibrary);
  Int32(libraryId);
  LengthPrefixedString(name);
}

void NrbfWriter::ClassInfo(int32_t objectId, std::string_view className,
                           std::span<const NrbfMemberType> members) {
  Int32(objectId);
  LengthPrefixedString(className);
  Int32(static_cast<int32_t>(members.size()));
  for (const NrbfMemberType& member : members) LengthPrefixedString(member.name);
}

// Takes two passes because the format groups all the type bytes first and then the details of
// those types that need them. An Int32 member followed by a String member gives two type bytes and
// a single detail byte.
void NrbfWriter::MemberTypeInfo(std::span<const NrbfMemberType> members) {
  for (const NrbfMemberType& member : members) {
    bytes.push_back(static_cast<uint8_t>(member.binaryType));
  }
  for (const NrbfMemberType& member : members) {
    switch (member.binaryType) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray:
        bytes.push_back(static_cast<uint8_t>(member.primitiveType));
        break;
      case NrbfBinaryType::SystemClass:
        LengthPrefixedString(member.className);
        break;
      case NrbfBinaryType::Class:
        LengthPrefixedString(member.className);
        Int32(member.libraryId);
        break;
      default:
        break;
    }
  }
}

void NrbfWriter::ClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                          std::span<const NrbfMemberType> members,
                                          int32_t libraryId) {
  Record(NrbfRecordType::ClassWithMembersAndTypes);
  ClassInfo(objectId, className, members);
  MemberTypeInfo(members);
  Int32(libraryId);
}

void NrbfWriter::SystemClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                                std::span<const NrbfMemberType> members) {
  Record(NrbfRecordType::SystemClassWithMembersAndTypes);
  ClassInfo(objectId, className, members);
  MemberTypeInfo(members);
}

// Reuses the names and types of the class record whose object id is metadataId, so that record
// must already be in the stream. The member values follow directly.
void NrbfWriter::ClassWithId(int32_t objectId, int32_t metadataId) {
  Record(NrbfRecordType::ClassWithId);
  Int32(objectId);
  Int32(metadataId);
}

void NrbfWriter::String(int32_t objectId, std::string_view value) {
  Record(NrbfRecordType::BinaryObjectString);
  Int32(objectId);
  LengthPrefixedString(value);
}

void NrbfWriter::MemberReference(int32_t idRef) {
  Record(NrbfRecordType::MemberReference);
  Int32(idRef);
}

// Items take a whole byte each and are not packed into bits.
void NrbfWriter::BooleanArray(int32_t objectId, const std::vector<bool>& items) {
  Record(NrbfRecordType::ArraySinglePrimitive);
  Int32(objectId);
  Int32(static_cast<int32_t>(items.size()));
  bytes.push_back(static_cast<uint8_t>(NrbfPrimitiveType::Boolean));
  for (bool item : items) Boolean(item);
}

void NrbfWriter::MessageEnd() {
  Record(NrbfRecordType::MessageEnd);
}

void NrbfWriter::Int32(int32_t value) {
  Little(static_cast<uint32_t>(value), 4);
}

void NrbfWriter::Single(float value) {
  Little(std::bit_cast<uint32_t>(value), 4);
}

void NrbfWriter::Boolean(bool value) {
  bytes.push_back(value ? 1 : 0);
}

void NrbfWriter::DateTimeRaw(uint64_t value) {
  Little(value, 8);
}

}  // namespace handhold
