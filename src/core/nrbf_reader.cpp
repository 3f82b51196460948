/*
 * Turns the bytes of an MS-NRBF stream into an NrbfGraph, or into nothing with a reason.
 * ReadStream checks the header and then hands record after record to Record, which stores objects
 * in the graph by id; a class reads its members through ClassValues, which calls Record again for
 * nested ones. The small readers share one cursor and check the bytes left before they move it. A
 * failure returns false up through the callers, so a half-built graph is not handed out.
 */
#include "core/nrbf_reader.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utf8_text.h"

namespace handhold {

namespace {

// Good for one Run, which moves the graph out. It keeps a view and not a copy, so the caller's
// bytes must stay alive meanwhile.
class Parser {
 public:
  explicit Parser(std::span<const uint8_t> bytes) : bytes(bytes) {}

  std::optional<NrbfGraph> Run(std::string* error) {
    if (ReadStream()) return std::move(graph);
    if (error != nullptr) *error = fmt::format("{} at byte {}", failure, position);
    return std::nullopt;
  }

 private:
  // Cannot wrap below zero, because position is moved forward only after a check against this
  // value.
  size_t Left() const { return bytes.size() - position; }

  bool Fail(std::string reason) {
    // The first reason is kept, as it is the one nearest the cause.
    if (failure.empty()) failure = std::move(reason);
    return false;
  }

  bool Byte(uint8_t& out) {
    if (Left() < 1) return Fail("stream ends early");
    out = bytes[position++];
    return true;
  }

  bool Little(uint64_t& out, int byteCount) {
    if (Left() < static_cast<size_t>(byteCount)) return Fail("stream ends early");
    out = 0;
    // Lowest byte first: 2C 01 gives 0x2C + 0x01 * 256 = 300. Each byte is widened before the
    // shift, which goes up to 56 bits for an 8-byte value.
    for (int i = 0; i < byteCount; ++i) out |= static_cast<uint64_t>(bytes[position++]) << (8 * i);
    return true;
  }

  bool Int32(int32_t& out) {
    uint64_t raw = 0;
    if (!Little(raw, 4)) return false;
    out = static_cast<int32_t>(static_cast<uint32_t>(raw));
    return true;
  }

  // A count that will size a container: never negative, and never more items than the bytes left
  // could hold at minItemBytes each.
  bool Count(int32_t& out, size_t minItemBytes) {
    if (!Int32(out)) return false;
    if (out < 0) return Fail("negative count");
    // Dividing needs no product that could overflow. With 11 bytes left and 2 per item, 5 passes
    // and 6 fails.
    if (static_cast<size_t>(out) > Left() / minItemBytes) return Fail("count exceeds stream");
    return true;
  }

  // The length comes first, seven bits per byte with the lowest group first, and a set top bit
  // means another byte follows. AC 02 gives 0x2C + 2 * 128 = 300.
  bool String(std::string& out) {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      uint8_t b = 0;
      if (!Byte(b)) return false;
      // The fifth byte may add only three bits, which keeps the length below 2^31. The mask also
      // covers the top bit, so the loop ends here at the latest.
      if (shift == 28 && (b & 0xF8) != 0) return Fail("string length out of range");
      length |= static_cast<uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    if (length > Left()) return Fail("string length exceeds stream");
    // As a standard reader decodes it: ill-formed bytes become U+FFFD instead of reaching the
    // game (JSON, the backend and the screen all need well-formed text).
    out = Utf8Text::Repaired(
        std::string_view(reinterpret_cast<const char*>(bytes.data() + position), length));
    // Moves by the length in the stream, since the repaired text can have another length.
    position += length;
    return true;
  }

  static bool ValidPrimitive(uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

  // Gives 0 for Char and Decimal, which have no fixed width here, so callers must deal with those
  // before using the result.
  static int PrimitiveWidth(NrbfPrimitiveType type) {
    switch (type) {
      case NrbfPrimitiveType::Boolean:
      case NrbfPrimitiveType::Byte:
      case NrbfPrimitiveType::SByte:
        return 1;
      case NrbfPrimitiveType::Int16:
      case NrbfPrimitiveType::UInt16:
        return 2;
      case NrbfPrimitiveType::Int32:
      case NrbfPrimitiveType::UInt32:
      case NrbfPrimitiveType::Single:
        return 4;
      case NrbfPrimitiveType::Int64:
      case NrbfPrimitiveType::UInt64:
      case NrbfPrimitiveType::Double:
      case NrbfPrimitiveType::TimeSpan:
      case NrbfPrimitiveType::DateTime:
        return 8;
      default:
        return 0;  // Char has a variable width
    }
  }

  bool PrimitiveType(NrbfPrimitiveType& out) {
    uint8_t code = 0;
    if (!Byte(code)) return false;
    if (!ValidPrimitive(code)) return Fail(fmt::format("unknown primitive type {}", code));
    out = static_cast<NrbfPrimitiveType>(code);
    return true;
  }

  bool Primitive(NrbfPrimitiveType type, NrbfPrimitive& out) {
    out.type = type;
    // Decimals never occur in this game's streams.
    if (type == NrbfPrimitiveType::Decimal) return Fail("decimal values not supported");
    if (type == NrbfPrimitiveType::Char) {
      // One UTF-8 encoded character; its lead byte says how many bytes follow.
      uint8_t lead = 0;
      if (!Byte(lead)) return false;
      // 41 needs no more bytes, C3 one, E2 two and F0 three; 80 to BF cannot start a character and
      // gives -1.
      int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
      if (extra < 0) return Fail("malformed char");
      out.bits = lead;
      for (int i = 0; i < extra; ++i) {
        uint8_t next = 0;
        if (!Byte(next)) return false;
        // Packed with the first byte highest, the reverse of Little: C3 A9 is kept as 0xC3A9.
        out.bits = (out.bits << 8) | next;
      }
      return true;
    }
    if (!Little(out.bits, PrimitiveWidth(type))) return false;
    if (type == NrbfPrimitiveType::Boolean && out.bits > 1) return Fail("boolean not 0 or 1");
    return true;
  }

  bool NewObject(int32_t id, NrbfObject object) {
    // emplace leaves an existing entry alone, so a repeated id is reported instead of replacing an
    // object that references may already name.
    if (!graph.objects.emplace(id, std::move(object)).second) {
      return Fail(fmt::format("object id {} used twice", id));
    }
    return true;
  }

  bool ReadStream() {
    uint8_t type = 0;
    if (!Byte(type)) return false;
    if (type != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
      return Fail("not a serialization stream");
    }
    int32_t headerId = 0, major = 0, minor = 0;
    if (!Int32(graph.rootId) || !Int32(headerId) || !Int32(major) || !Int32(minor)) return false;
    if (major != 1 || minor != 0) return Fail(fmt::format("unknown version {}.{}", major, minor));
    for (;;) {
      if (!Byte(type)) return false;
      if (type == static_cast<uint8_t>(NrbfRecordType::MessageEnd)) break;
      // Top-level values need no keeping: their objects are already in the graph, and the root is
      // found by id.
      NrbfValue ignored;
      if (!Record(type, 0, ignored)) return false;
    }
    // Checked only after the last record, because the root may come anywhere in the stream.
    if (graph.Root() == nullptr) return Fail("root object missing");
    return true;
  }

  // A record that stands for a value: a class, a string, an array, a reference or a null. Objects
  // are stored in the graph and the value refers to them.
  bool Record(uint8_t type, int depth, NrbfValue& out) {
    if (depth > NrbfReader::kMaxNesting) return Fail("objects nested too deeply");
    // A library record only announces a name; the value is the record after it.
    while (type == static_cast<uint8_t>(NrbfRecordType::BinaryLibrary)) {
      int32_t id = 0;
      std::string name;
      if (!Int32(id) || !String(name)) return false;
      if (!graph.libraries.emplace(id, std::move(name)).second) {
        return Fail(fmt::format("library id {} used twice", id));
      }
      if (!Byte(type)) return false;
      if (type == static_cast<uint8_t>(NrbfRecordType::MessageEnd)) {
        if (depth > 0) return Fail("stream ends inside an object");
        --position;  // the stream loop reads the end
        return true;
      }
    }
    switch (static_cast<NrbfRecordType>(type)) {
      case NrbfRecordType::ClassWithMembersAndTypes:
      case NrbfRecordType::SystemClassWithMembersAndTypes:
        return ClassWithTypes(static_cast<NrbfRecordType>(type), depth, out);
      case NrbfRecordType::ClassWithId: {
        int32_t id = 0, metadataId = 0;
        if (!Int32(id) || !Int32(metadataId)) return false;
        // Only a class already read can lend its layout; the id names the object that first
        // carried it.
        auto it = metadataById.find(metadataId);
        if (it == metadataById.end())
          return Fail(fmt::format("unknown metadata id {}", metadataId));
        return ClassValues(id, it->second, depth, out);
      }
      case NrbfRecordType::BinaryObjectString: {
        int32_t id = 0;
        NrbfString text;
        if (!Int32(id) || !String(text.value)) return false;
        out = NrbfReference{id};
        return NewObject(id, std::move(text));
      }
      case NrbfRecordType::ArraySinglePrimitive: {
        int32_t id = 0, length = 0;
        NrbfPrimitiveArray array;
        if (!Int32(id) || !Count(length, 1) || !PrimitiveType(array.type)) return false;
        size_t width = std::max(PrimitiveWidth(array.type), 1);
        // Count could test with one byte per item only, as the type comes after the length. Now
        // the width is known: 8 Int32 items with 20 bytes left fail, since 20 / 4 = 5.
        if (static_cast<size_t>(length) > Left() / width) return Fail("array exceeds stream");
        array.items.reserve(length);
        for (int32_t i = 0; i < length; ++i) {
          NrbfPrimitive item;
          if (!Primitive(array.type, item)) return false;
          array.items.push_back(item.bits);
        }
        out = NrbfReference{id};
        return NewObject(id, std::move(array));
      }
      case NrbfRecordType::MemberReference: {
        int32_t id = 0;
        if (!Int32(id)) return false;
        // The target is not looked up, since it may come later in the stream.
        out = NrbfReference{id};
        return true;
      }
      case NrbfRecordType::ObjectNull:
        out = NrbfNull{};
        return true;
      case NrbfRecordType::MemberPrimitiveTyped: {
        NrbfPrimitiveType primitiveType{};
        NrbfPrimitive value;
        if (!PrimitiveType(primitiveType) || !Primitive(primitiveType, value)) return false;
        out = std::move(value);
        return true;
      }
      default:
        return Fail(fmt::format("record type {} not supported", type));
    }
  }

  bool ClassWithTypes(NrbfRecordType type, int depth, NrbfValue& out) {
    int32_t id = 0, count = 0;
    auto metadata = std::make_shared<NrbfClassMetadata>();
    // Each member costs at least a one-byte name length and a one-byte binary type.
    if (!Int32(id) || !String(metadata->name) || !Count(count, 2)) return false;
    metadata->members.resize(count);
    // The stream lists all names, then all binary types, then the extra details of the types that
    // have any, so three passes are needed.
    for (NrbfMemberType& member : metadata->members) {
      if (!String(member.name)) return false;
    }
    for (NrbfMemberType& member : metadata->members) {
      uint8_t code = 0;
      if (!Byte(code)) return false;
      if (code > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray)) {
        return Fail(fmt::format("unknown binary type {}", code));
      }
      member.binaryType = static_cast<NrbfBinaryType>(code);
    }
    for (NrbfMemberType& member : metadata->members) {
      switch (member.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
          if (!PrimitiveType(member.primitiveType)) return false;
          break;
        case NrbfBinaryType::SystemClass:
          if (!String(member.className)) return false;
          break;
        case NrbfBinaryType::Class:
          if (!String(member.className) || !Int32(member.libraryId)) return false;
          break;
        default:
          break;
      }
    }
    if (type == NrbfRecordType::ClassWithMembersAndTypes) {
      if (!Int32(metadata->libraryId)) return false;
      if (!graph.libraries.contains(metadata->libraryId)) {
        return Fail(fmt::format("unknown library id {}", metadata->libraryId));
      }
    }
    // Registered before the values are read, so a member of the same class, such as the next node
    // of a list, can already reuse this layout through ClassWithId.
    if (!metadataById.emplace(id, metadata).second) {
      return Fail(fmt::format("object id {} used twice", id));
    }
    return ClassValues(id, std::move(metadata), depth, out);
  }

  bool ClassValues(int32_t id, std::shared_ptr<const NrbfClassMetadata> metadata, int depth,
                   NrbfValue& out) {
    NrbfClass object;
    object.metadata = metadata;
    // Each value takes at least one byte, so the bytes left limit the reservation when a large
    // layout is reused near the end.
    object.values.reserve(std::min(metadata->members.size(), Left()));
    for (const NrbfMemberType& member : metadata->members) {
      NrbfValue value;
      // Primitive members stand bare, their type known from the layout; all others start with a
      // record type byte.
      if (member.binaryType == NrbfBinaryType::Primitive) {
        NrbfPrimitive primitive;
        if (!Primitive(member.primitiveType, primitive)) return false;
        value = std::move(primitive);
      } else {
        uint8_t type = 0;
        if (!Byte(type)) return false;
        if (type == static_cast<uint8_t>(NrbfRecordType::MessageEnd)) {
          return Fail("stream ends inside an object");
        }
        if (!Record(type, depth + 1, value)) return false;
      }
      object.values.push_back(std::move(value));
    }
    out = NrbfReference{id};
    // Stored after its members, so nested objects enter the graph first; a member may still refer
    // to this id, as references are not resolved while reading.
    return NewObject(id, std::move(object));
  }

  std::span<const uint8_t> bytes;
  size_t position = 0;
  std::string failure;
  NrbfGraph graph;
  std::map<int32_t, std::shared_ptr<const NrbfClassMetadata>> metadataById;
};

}  // namespace

std::optional<NrbfGraph> NrbfReader::Read(std::span<const uint8_t> bytes, std::string* error) {
  return Parser(bytes).Run(error);
}

}  // namespace handhold
