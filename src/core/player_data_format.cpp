/*
 * Converts PlayerData to and from the bytes of a save. Encode writes a fixed sequence with fixed
 * ids: the root class, its member values, the three lists, then their arrays. Decode has
 * NrbfReader build a graph, checks the root's class and fetches members by name through Extractor,
 * so their order does not matter when reading. A member missing from the root keeps its PlayerData
 * default, while one of the wrong shape rejects the whole stream.
 */
#include "core/player_data_format.h"

#include <array>
#include <bit>

#include <fmt/format.h>

#include "core/nrbf_reader.h"
#include "core/nrbf_writer.h"

namespace handhold {

namespace {

// Object ids in the order a standard writer hands them out: the root, then the library, then
// every object as its member is met. Enum values are value types written inline, which take the
// negated next id; the lists are queued and written after the root, and their arrays after them.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
// Also serves as the metadata id for the second consent value, which repeats this class.
constexpr int32_t kAdvertisingConsentId = -3;
constexpr int32_t kAnalyticsConsentId = -4;
constexpr int32_t kPlayerNameId = 5;
constexpr int32_t kFirstListId = 6;
// The lists take ids 6, 7 and 8, so their arrays take 9, 10 and 11. Another list would move this
// number.
constexpr int32_t kFirstArrayId = 9;

// The class name and library id stay empty because the writer emits neither for a primitive
// member.
NrbfMemberType Primitive(const char* name, NrbfPrimitiveType type) {
  return {name, NrbfBinaryType::Primitive, type, {}, 0};
}

// A Class member's type detail names its library as well as its class, so the library record with
// this id has to be in the stream too.
NrbfMemberType Consent(const char* name) {
  return {name, NrbfBinaryType::Class, {}, PlayerDataFormat::kConsentTypeName, kLibraryId};
}

NrbfMemberType List(const char* name) {
  return {name, NrbfBinaryType::SystemClass, {}, PlayerDataFormat::kBoolListTypeName, 0};
}

// This table fixes how the root's values are laid out. Primitive values follow without name or
// tag, so an entry added, moved or retyped here needs the same change in Encode, or every later
// value is read from the wrong place.
const std::array<NrbfMemberType, 23>& RootMembers() {
  using P = NrbfPrimitiveType;
  static const std::array<NrbfMemberType, 23> members = {
      Consent("advertisingConsent"),
      Consent("analyticsConsent"),
      Primitive("appQuitTime", P::DateTime),
      Primitive("storedPlayfabDay", P::Int32),
      Primitive("musicVolume", P::Single),
      Primitive("effectVolume", P::Single),
      NrbfMemberType{"playerName", NrbfBinaryType::String, {}, {}, 0},
      Primitive("introMessageShown", P::Boolean),
      Primitive("currency", P::Int32),
      List("accessoryUnlocks"),
      List("handUnlocks"),
      List("skinUnlocks"),
      Primitive("selectedAccessory", P::Int32),
      Primitive("selectedHand", P::Int32),
      Primitive("selectedSkinColour", P::Int32),
      Primitive("dailyTries", P::Int32),
      Primitive("weeklyTries", P::Int32),
      Primitive("lastDailyChallengeStartTime", P::DateTime),
      Primitive("hasShownDailyResults", P::Boolean),
      Primitive("lastWeeklyChallengeStartTime", P::DateTime),
      Primitive("hasShownWeeklyResults", P::Boolean),
      Primitive("playedDailyToday", P::Boolean),
      Primitive("playedWeeklyToday", P::Boolean),
  };
  return members;
}

}  // namespace

std::vector<uint8_t> PlayerDataFormat::Encode(const PlayerData& data) {
  NrbfWriter out;
  out.Header(kRootId, -1);
  out.Library(kLibraryId, kLibraryName);
  // Declares all 23 members; from here to the last Boolean below, each write supplies the next one
  // in table order.
  out.ClassWithMembersAndTypes(kRootId, kClassName, RootMembers(), kLibraryId);

  const NrbfMemberType consentMembers[] = {Primitive("value__", NrbfPrimitiveType::Int32)};
  // The first consent value needs a full class record, since nothing earlier in the stream
  // describes the enum's single value__ member.
  out.ClassWithMembersAndTypes(kAdvertisingConsentId, kConsentTypeName, consentMembers, kLibraryId);
  out.Int32(data.advertisingConsent);
  // The same enum again, so only its own id, -4, the metadata id, -3, and the number are written.
  out.ClassWithId(kAnalyticsConsentId, kAdvertisingConsentId);
  out.Int32(data.analyticsConsent);
  out.DateTimeRaw(data.appQuitTime.ToBinaryRaw());
  out.Int32(data.storedPlayfabDay);
  out.Single(data.musicVolume);
  out.Single(data.effectVolume);
  // Unlike the bare primitives around it, a string member is a record of its own with an object
  // id.
  out.String(kPlayerNameId, data.playerName);
  out.Boolean(data.introMessageShown);
  out.Int32(data.currency);
  // Forward references to ids 6, 7 and 8, whose records come after the root's values are complete.
  for (int32_t i = 0; i < 3; ++i) out.MemberReference(kFirstListId + i);
  out.Int32(data.selectedAccessory);
  out.Int32(data.selectedHand);
  out.Int32(data.selectedSkinColour);
  out.Int32(data.dailyTries);
  out.Int32(data.weeklyTries);
  out.DateTimeRaw(data.lastDailyChallengeStartTime.ToBinaryRaw());
  out.Boolean(data.hasShownDailyResults);
  out.DateTimeRaw(data.lastWeeklyChallengeStartTime.ToBinaryRaw());
  out.Boolean(data.hasShownWeeklyResults);
  out.Boolean(data.playedDailyToday);
  out.Boolean(data.playedWeeklyToday);

  // The lists as a list built from a collection looks: capacity equal to the count and no
  // modifications counted.
  const std::vector<bool>* lists[] = {&data.accessoryUnlocks, &data.handUnlocks, &data.skinUnlocks};
  const NrbfMemberType listMembers[] = {
      {"_items", NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Boolean, {}, 0},
      Primitive("_size", NrbfPrimitiveType::Int32),
      Primitive("_version", NrbfPrimitiveType::Int32),
  };
  for (int32_t i = 0; i < 3; ++i) {
    // Only the first list spells out the class; the others borrow its metadata. For i = 1 this
    // writes list 7 with metadata id 6, a reference to array 10, the count and a version of 0.
    if (i == 0) {
      out.SystemClassWithMembersAndTypes(kFirstListId, kBoolListTypeName, listMembers);
    } else {
      out.ClassWithId(kFirstListId + i, kFirstListId);
    }
    out.MemberReference(kFirstArrayId + i);
    out.Int32(static_cast<int32_t>(lists[i]->size()));
    out.Int32(0);
  }
  // Must run in the same order as the loop above, so that array 9 + i holds the items of list 6 +
  // i.
  for (int32_t i = 0; i < 3; ++i) out.BooleanArray(kFirstArrayId + i, *lists[i]);
  out.MessageEnd();
  return out.Take();
}

namespace {

// Pulls PlayerData members out of a read graph; the first failure is kept as the reason.
class Extractor {
 public:
  // Keeps references only, so the graph and its root must outlive the extractor.
  Extractor(const NrbfGraph& graph, const NrbfClass& root) : graph(graph), root(root) {}

  // Stays empty while the reads succeed; Decode tests it once, after the last member.
  std::string failure;

  void Int32(const char* name, int32_t& out) {
    if (const NrbfPrimitive* p = Typed(name, NrbfPrimitiveType::Int32)) {
      // Takes the low 32 bits and rereads them as signed, so FFFFFFFF becomes -1.
      out = static_cast<int32_t>(static_cast<uint32_t>(p->bits));
    }
  }

  void Single(const char* name, float& out) {
    if (const NrbfPrimitive* p = Typed(name, NrbfPrimitiveType::Single)) {
      // bit_cast needs both types to be the same size, hence the narrowing to 32 bits first.
      out = std::bit_cast<float>(static_cast<uint32_t>(p->bits));
    }
  }

  void Boolean(const char* name, bool& out) {
    if (const NrbfPrimitive* p = Typed(name, NrbfPrimitiveType::Boolean)) out = p->bits != 0;
  }

  void Time(const char* name, DateTime& out) {
    if (const NrbfPrimitive* p = Typed(name, NrbfPrimitiveType::DateTime)) {
      DateTime time = DateTime::FromBinaryRaw(p->bits);
      // Checked on a local copy, so a bad date never reaches out.
      if (!time.IsValid()) return Mismatch(name, "a date past year 9999");
      out = time;
    }
  }

  void Text(const char* name, std::string& out) {
    const NrbfValue* value = root.Member(name);
    if (value == nullptr) return;
    // A stored null becomes an empty name, whereas a missing member returns above and leaves the
    // default name in place.
    if (std::holds_alternative<NrbfNull>(*value)) {
      out.clear();
      return;
    }
    const auto* text = Object<NrbfString>(*value);
    if (text == nullptr) return Mismatch(name, "not a string");
    out = text->value;
  }

  // An enum record with its value__, or a plain Int32 from a writer that flattened the enum.
  void Consent(const char* name, int32_t& out) {
    const NrbfValue* value = root.Member(name);
    if (value == nullptr) return;
    if (const auto* p = std::get_if<NrbfPrimitive>(value)) {
      if (p->type != NrbfPrimitiveType::Int32) return Mismatch(name, "not an Int32");
      out = static_cast<int32_t>(static_cast<uint32_t>(p->bits));
      return;
    }
    // Each step passes null on to the next, so the one test below covers a value that is no class
    // object, one without value__, and a value__ that is not a primitive.
    const auto* object = Object<NrbfClass>(*value);
    const NrbfValue* inner = object != nullptr ? object->Member("value__") : nullptr;
    const auto* p = inner != nullptr ? std::get_if<NrbfPrimitive>(inner) : nullptr;
    if (p == nullptr || p->type != NrbfPrimitiveType::Int32) {
      return Mismatch(name, "not an enum of Int32");
    }
    out = static_cast<int32_t>(static_cast<uint32_t>(p->bits));
  }

  // A list's first _size entries of _items; the backing array may be longer than the count.
  void BoolList(const char* name, std::vector<bool>& out) {
    const NrbfValue* value = root.Member(name);
    if (value == nullptr) return;
    const auto* list = Object<NrbfClass>(*value);
    if (list == nullptr) return Mismatch(name, "not a list");
    const NrbfValue* itemsValue = list->Member("_items");
    const NrbfValue* sizeValue = list->Member("_size");
    const auto* items = itemsValue != nullptr ? Object<NrbfPrimitiveArray>(*itemsValue) : nullptr;
    const auto* size = sizeValue != nullptr ? std::get_if<NrbfPrimitive>(sizeValue) : nullptr;
    if (items == nullptr || items->type != NrbfPrimitiveType::Boolean) {
      return Mismatch(name, "has no boolean _items");
    }
    if (size == nullptr || size->type != NrbfPrimitiveType::Int32) {
      return Mismatch(name, "has no Int32 _size");
    }
    auto count = static_cast<int32_t>(static_cast<uint32_t>(size->bits));
    // Has to come before the copy, because stepping an iterator past the end is undefined. With 8
    // items, a size of 5 keeps the first five and a size of 9 is refused.
    if (count < 0 || static_cast<size_t>(count) > items->items.size()) {
      return Mismatch(name, "has a _size outside its _items");
    }
    // Replaces the default unlocks completely, so a size of 0 leaves an empty list.
    out.assign(items->items.begin(), items->items.begin() + count);
  }

 private:
  void Mismatch(const char* name, const char* what) {
    // Later failures do not overwrite the first, and reading goes on after one.
    if (failure.empty()) failure = fmt::format("member {} is {}", name, what);
  }

  // Null means either that the member is absent, which is no failure, or that it has the wrong
  // type, which is recorded here. Callers leave their output alone in both cases.
  const NrbfPrimitive* Typed(const char* name, NrbfPrimitiveType type) {
    const NrbfValue* value = root.Member(name);
    if (value == nullptr) return nullptr;
    const auto* p = std::get_if<NrbfPrimitive>(value);
    if (p == nullptr || p->type != type) {
      Mismatch(name, "of the wrong type");
      return nullptr;
    }
    return p;
  }

  // Null both when the value leads to no object and when the object is of another kind, so callers
  // need a single check.
  template <typename T>
  const T* Object(const NrbfValue& value) {
    const NrbfObject* object = graph.Resolve(value);
    return object != nullptr ? std::get_if<T>(object) : nullptr;
  }

  const NrbfGraph& graph;
  const NrbfClass& root;
};

// Besides the name Encode writes, accepts PlayerData in any namespace: Game.PlayerData passes. The
// size test refuses the bare suffix with nothing before its dot.
bool IsPlayerDataClass(const std::string& name) {
  constexpr std::string_view kSuffix = ".PlayerData";
  return name == PlayerDataFormat::kClassName ||
         (name.size() > kSuffix.size() && name.ends_with(kSuffix));
}

}  // namespace

// All or nothing: the caller gets a full PlayerData or nullopt, with the reason in error if one
// was passed. On success error is left untouched.
std::optional<PlayerData> PlayerDataFormat::Decode(std::span<const uint8_t> bytes,
                                                   std::string* error) {
  std::string failure;
  std::optional<NrbfGraph> graph = NrbfReader::Read(bytes, &failure);
  const NrbfClass* root = nullptr;
  if (graph) {
    // get_if returns null for a null pointer as well as for another kind of object, so a graph
    // without a root fails the next test too.
    root = std::get_if<NrbfClass>(graph->Root());
    if (root == nullptr || !IsPlayerDataClass(root->metadata->name)) {
      failure = "root object is not a PlayerData";
      root = nullptr;
    }
  }
  if (root == nullptr) {
    // Holds the reader's own reason if no graph was built, otherwise the one about the root's
    // class.
    if (error != nullptr) *error = failure;
    return std::nullopt;
  }

  // Starts from the member defaults, which is what lets a save lacking some members still load.
  PlayerData data;
  Extractor get(*graph, *root);
  get.Consent("advertisingConsent", data.advertisingConsent);
  get.Consent("analyticsConsent", data.analyticsConsent);
  get.Time("appQuitTime", data.appQuitTime);
  get.Int32("storedPlayfabDay", data.storedPlayfabDay);
  get.Single("musicVolume", data.musicVolume);
  get.Single("effectVolume", data.effectVolume);
  get.Text("playerName", data.playerName);
  get.Boolean("introMessageShown", data.introMessageShown);
  get.Int32("currency", data.currency);
  get.BoolList("accessoryUnlocks", data.accessoryUnlocks);
  get.BoolList("handUnlocks", data.handUnlocks);
  get.BoolList("skinUnlocks", data.skinUnlocks);
  get.Int32("selectedAccessory", data.selectedAccessory);
  get.Int32("selectedHand", data.selectedHand);
  get.Int32("selectedSkinColour", data.selectedSkinColour);
  get.Int32("dailyTries", data.dailyTries);
  get.Int32("weeklyTries", data.weeklyTries);
  get.Time("lastDailyChallengeStartTime", data.lastDailyChallengeStartTime);
  get.Boolean("hasShownDailyResults", data.hasShownDailyResults);
  get.Time("lastWeeklyChallengeStartTime", data.lastWeeklyChallengeStartTime);
  get.Boolean("hasShownWeeklyResults", data.hasShownWeeklyResults);
  get.Boolean("playedDailyToday", data.playedDailyToday);
  get.Boolean("playedWeeklyToday", data.playedWeeklyToday);
  // One test is enough for all the reads above, since a failed read only records its reason and
  // data is discarded here.
  if (!get.failure.empty()) {
    if (error != nullptr) *error = get.failure;
    return std::nullopt;
  }
  return data;
}

}  // namespace handhold
