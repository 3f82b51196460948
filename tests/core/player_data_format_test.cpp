// The save file's stream: the exact bytes of a first-launch record, round trips, what other
// standard writers produce, and refusal of anything malformed.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/nrbf_writer.h"
#include "core/player_data_format.h"
#include "stream_bytes.h"

namespace handhold {
namespace {

using test::StreamBytes;

constexpr const char* kList =
    "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

const char* const kMemberNames[] = {"advertisingConsent",
                                    "analyticsConsent",
                                    "appQuitTime",
                                    "storedPlayfabDay",
                                    "musicVolume",
                                    "effectVolume",
                                    "playerName",
                                    "introMessageShown",
                                    "currency",
                                    "accessoryUnlocks",
                                    "handUnlocks",
                                    "skinUnlocks",
                                    "selectedAccessory",
                                    "selectedHand",
                                    "selectedSkinColour",
                                    "dailyTries",
                                    "weeklyTries",
                                    "lastDailyChallengeStartTime",
                                    "hasShownDailyResults",
                                    "lastWeeklyChallengeStartTime",
                                    "hasShownWeeklyResults",
                                    "playedDailyToday",
                                    "playedWeeklyToday"};

// The first-launch file, spelled out record by record. Ids follow a standard writer: the root is
// 1 and the library 2; the two consent enums are value types written inline, so they take the
// negated next ids (-3, -4); the name string is met next (5); the three lists are queued as they
// are met (6, 7, 8) and written after the root, each queueing its backing array (9, 10, 11).
std::vector<uint8_t> FirstLaunchFixture() {
  StreamBytes s;
  s.U8(0).I32(1).I32(-1).I32(1).I32(0);  // header: root 1, no headers, version 1.0
  s.U8(12).I32(2).Str("Handhold, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  s.U8(5).I32(1).Str("PlayerData").I32(23);  // class with members and types
  for (const char* name : kMemberNames) s.Str(name);
  // Binary types: Class, Class, then primitives, String for the name, SystemClass for the lists.
  for (uint8_t t : {4, 4, 0, 0, 0, 0, 1, 0, 0, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) s.U8(t);
  s.Str("ConsentStatus").I32(2).Str("ConsentStatus").I32(2);
  s.U8(13).U8(8).U8(11).U8(11);  // DateTime, Int32, Single, Single (String needs nothing)
  s.U8(1).U8(8).Str(kList).Str(kList).Str(kList);
  s.U8(8).U8(8).U8(8).U8(8).U8(8).U8(13).U8(1).U8(13).U8(1).U8(1).U8(1);
  s.I32(2);  // library of PlayerData
  // Member values in order.
  s.U8(5).I32(-3).Str("ConsentStatus").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(0);
  s.U8(1).I32(-4).I32(-3).I32(0);  // second enum reuses the first one's metadata
  s.U64(0);                        // appQuitTime: no date
  s.I32(-1);                       // storedPlayfabDay
  s.F32(1.0f).F32(1.0f);           // volumes
  s.U8(6).I32(5).Str("Unnamed Climber");
  s.U8(0).I32(0);                            // introMessageShown, currency
  s.U8(9).I32(6).U8(9).I32(7).U8(9).I32(8);  // references to the three lists
  s.I32(0).I32(0).I32(0).I32(0).I32(0);      // selections and tries
  s.U64(0).U8(0).U64(0).U8(0).U8(0).U8(0);   // the never-used challenge stamps and flags
  // The lists: capacity equal to count, version 0.
  s.U8(4).I32(6).Str(kList).I32(3).Str("_items").Str("_size").Str("_version");
  s.U8(7).U8(0).U8(0).U8(1).U8(8).U8(8);
  s.U8(9).I32(9).I32(1).I32(0);
  s.U8(1).I32(7).I32(6).U8(9).I32(10).I32(1).I32(0);
  s.U8(1).I32(8).I32(6).U8(9).I32(11).I32(5).I32(0);
  s.U8(15).I32(9).I32(1).U8(1).U8(1);
  s.U8(15).I32(10).I32(1).U8(1).U8(1);
  s.U8(15).I32(11).I32(5).U8(1).U8(1).U8(1).U8(1).U8(1).U8(1);
  s.U8(11);
  return s.bytes;
}

PlayerData Customised() {
  PlayerData data;
  data.advertisingConsent = 1;
  data.analyticsConsent = 2;
  data.appQuitTime = DateTime::FromCivil(2024, 3, 15, 18, 45, 12, DateTimeKind::Local);
  data.storedPlayfabDay = 19797;
  data.musicVolume = 0.25f;
  data.effectVolume = 0.0f;
  data.playerName = "Ålpine Climber 🧗";
  data.introMessageShown = true;
  data.currency = 12345;
  data.accessoryUnlocks = {true,  false, false, true,  false, false, false,
                           false, false, false, false, false, true};
  data.handUnlocks = {true, true, false};
  data.skinUnlocks = std::vector<bool>(200, false);
  data.skinUnlocks[0] = data.skinUnlocks[199] = true;
  data.selectedAccessory = 12;
  data.selectedHand = 1;
  data.selectedSkinColour = 199;
  data.dailyTries = 2;
  data.weeklyTries = 1;
  data.lastDailyChallengeStartTime = DateTime::FromCivil(2023, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  data.hasShownDailyResults = true;
  data.lastWeeklyChallengeStartTime = DateTime(DateTime::kMaxTicks, DateTimeKind::Unspecified);
  data.hasShownWeeklyResults = true;
  data.playedDailyToday = true;
  data.playedWeeklyToday = true;
  return data;
}

TEST(PlayerDataFormat, FirstLaunchRecordMatchesTheHandWrittenStream) {
  EXPECT_EQ(PlayerDataFormat::Encode(PlayerData{}), FirstLaunchFixture());
}

TEST(PlayerDataFormat, FirstLaunchFixtureReadsAsTheDefaults) {
  std::string error;
  auto data = PlayerDataFormat::Decode(FirstLaunchFixture(), &error);
  ASSERT_TRUE(data) << error;
  EXPECT_EQ(*data, PlayerData{});
  EXPECT_EQ(data->storedPlayfabDay, -1);
  EXPECT_EQ(data->playerName, "Unnamed Climber");
}

TEST(PlayerDataFormat, EveryMemberSurvivesARoundTrip) {
  PlayerData data = Customised();
  std::string error;
  auto back = PlayerDataFormat::Decode(PlayerDataFormat::Encode(data), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, data);
  EXPECT_EQ(back->appQuitTime.kind, DateTimeKind::Local);
  EXPECT_EQ(back->ToJson(), data.ToJson());
}

// A name whose bytes are not UTF-8 (a flipped byte, another writer's bug) is read as a standard
// reader reads it, with U+FFFD in place of the bad bytes, so it can be shown, written as JSON and
// saved again without harm.
TEST(PlayerDataFormat, ANameThatIsNotUtf8ReadsWithReplacementCharacters) {
  PlayerData data;
  data.playerName = "RopeX";
  std::vector<uint8_t> bytes = PlayerDataFormat::Encode(data);
  const std::string_view name = "RopeX";
  auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
  ASSERT_NE(at, bytes.end());
  at[4] = 0xFF;
  std::string error;
  auto read = PlayerDataFormat::Decode(bytes, &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->playerName, "Rope\xEF\xBF\xBD");
  EXPECT_NO_THROW((void)read->ToJson().dump());
  auto again = PlayerDataFormat::Decode(PlayerDataFormat::Encode(*read), &error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(*again, *read);
  // A bad name that reaches the record some other way is still shown and written well-formed.
  data.playerName = "Rope\xC3";
  EXPECT_EQ(data.ToJson()["playerName"], "Rope\xEF\xBF\xBD");
  again = PlayerDataFormat::Decode(PlayerDataFormat::Encode(data), &error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->playerName, "Rope\xEF\xBF\xBD");
}

TEST(PlayerDataFormat, DateTimeKeepsTicksLowAndKindInTheTopBits) {
  DateTime local(638461000000000000, DateTimeKind::Local);
  EXPECT_EQ(local.ToBinaryRaw(), 638461000000000000ull | (2ull << 62));
  EXPECT_EQ(DateTime::FromBinaryRaw(local.ToBinaryRaw()), local);
  // Kind 3 is a local time in the repeated hour of a clock change.
  EXPECT_EQ(DateTime::FromBinaryRaw(5ull | (3ull << 62)), DateTime(5, DateTimeKind::Local));
  EXPECT_EQ(DateTime::FromCivil(1, 1, 1).ticks, 0);
  EXPECT_EQ(DateTime::FromCivil(2024, 3, 15).ticks, 638460576000000000);
}

// What another standard writer may produce for the same record: positive ids, an empty list
// sharing one empty array, a backing array longer than its list, the library announced late.
TEST(PlayerDataFormat, ReadsOtherWritersChoices) {
  NrbfWriter w;
  const NrbfMemberType consent{"", NrbfBinaryType::Class, {}, "Game.ConsentStatus", 7};
  const NrbfMemberType list{"", NrbfBinaryType::SystemClass, {}, kList, 0};
  auto prim = [](NrbfPrimitiveType t) {
    return NrbfMemberType{"", NrbfBinaryType::Primitive, t, {}, 0};
  };
  using P = NrbfPrimitiveType;
  std::vector<NrbfMemberType> members = {consent,
                                         consent,
                                         prim(P::DateTime),
                                         prim(P::Int32),
                                         prim(P::Single),
                                         prim(P::Single),
                                         {"", NrbfBinaryType::String, {}, {}, 0},
                                         prim(P::Boolean),
                                         prim(P::Int32),
                                         list,
                                         list,
                                         list,
                                         prim(P::Int32),
                                         prim(P::Int32),
                                         prim(P::Int32),
                                         prim(P::Int32),
                                         prim(P::Int32),
                                         prim(P::DateTime),
                                         prim(P::Boolean),
                                         prim(P::DateTime),
                                         prim(P::Boolean),
                                         prim(P::Boolean),
                                         prim(P::Boolean)};
  for (size_t i = 0; i < members.size(); ++i) members[i].name = kMemberNames[i];

  w.Header(1, -1);
  w.Library(7, "Game, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null");
  w.ClassWithMembersAndTypes(1, "Game.PlayerData", members, 7);
  const NrbfMemberType value[] = {{"value__", NrbfBinaryType::Primitive, P::Int32, {}, 0}};
  w.ClassWithMembersAndTypes(20, "Game.ConsentStatus", value, 7);
  w.Int32(2);
  w.ClassWithId(21, 20);
  w.Int32(1);
  w.DateTimeRaw(DateTime(1234, DateTimeKind::Utc).ToBinaryRaw());
  w.Int32(400);
  w.Single(0.5f);
  w.Single(0.75f);
  w.String(30, "Someone");
  w.Boolean(true);
  w.Int32(99);
  w.MemberReference(40);
  w.MemberReference(41);
  w.MemberReference(42);
  for (int32_t v : {3, 1, 4, 2, 1}) w.Int32(v);
  w.DateTimeRaw(0);
  w.Boolean(false);
  w.DateTimeRaw(0);
  w.Boolean(true);
  w.Boolean(false);
  w.Boolean(true);
  const NrbfMemberType listMembers[] = {
      {"_items", NrbfBinaryType::PrimitiveArray, P::Boolean, {}, 0},
      {"_size", NrbfBinaryType::Primitive, P::Int32, {}, 0},
      {"_version", NrbfBinaryType::Primitive, P::Int32, {}, 0}};
  w.SystemClassWithMembersAndTypes(40, kList, listMembers);
  w.MemberReference(50);  // capacity 8, count 3
  w.Int32(3);
  w.Int32(17);
  w.ClassWithId(41, 40);
  w.MemberReference(51);  // empty
  w.Int32(0);
  w.Int32(0);
  w.ClassWithId(42, 40);
  w.MemberReference(51);  // empty again, the same shared empty array
  w.Int32(0);
  w.Int32(0);
  w.BooleanArray(50, {true, false, true, false, false, false, false, false});
  w.BooleanArray(51, {});
  w.MessageEnd();

  std::string error;
  auto data = PlayerDataFormat::Decode(w.Bytes(), &error);
  ASSERT_TRUE(data) << error;
  EXPECT_EQ(data->advertisingConsent, 2);
  EXPECT_EQ(data->analyticsConsent, 1);
  EXPECT_EQ(data->appQuitTime, DateTime(1234, DateTimeKind::Utc));
  EXPECT_EQ(data->storedPlayfabDay, 400);
  EXPECT_EQ(data->musicVolume, 0.5f);
  EXPECT_EQ(data->playerName, "Someone");
  EXPECT_EQ(data->currency, 99);
  EXPECT_EQ(data->accessoryUnlocks, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(data->handUnlocks.empty());
  EXPECT_TRUE(data->skinUnlocks.empty());
  EXPECT_EQ(data->selectedSkinColour, 4);
  EXPECT_EQ(data->weeklyTries, 1);
  EXPECT_TRUE(data->hasShownWeeklyResults);
  EXPECT_FALSE(data->playedDailyToday);
  EXPECT_TRUE(data->playedWeeklyToday);
}

TEST(PlayerDataFormat, EveryTruncationIsRefused) {
  std::vector<uint8_t> full = PlayerDataFormat::Encode(Customised());
  for (size_t length = 0; length < full.size(); ++length) {
    std::vector<uint8_t> cut(full.begin(), full.begin() + length);
    EXPECT_FALSE(PlayerDataFormat::Decode(cut)) << length;
  }
}

// Single-field corruptions of a good stream, each of which must be refused, not guessed at.
TEST(PlayerDataFormat, MalformedStreamsAreRefusedWithAReason) {
  const std::vector<uint8_t> good = FirstLaunchFixture();
  auto find = [&](std::vector<uint8_t> needle) {
    auto it = std::search(good.begin(), good.end(), needle.begin(), needle.end());
    return static_cast<size_t>(it - good.begin());
  };
  auto patch32 = [](std::vector<uint8_t> bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
  };
  size_t rootCount = find({'P', 'l', 'a', 'y', 'e', 'r', 'D', 'a', 't', 'a'}) + 10;
  // The stream ends: array 11's id, length, Boolean code, five items, then the message end.
  size_t lastArray = good.size() - 15;
  size_t lastLength = good.size() - 11;
  size_t skinSize = find({9, 11, 0, 0, 0}) + 5;  // _size of the third list

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"not a stream", std::vector<uint8_t>(64, 'x')},
      {"wrong version", patch32(good, 9, 2)},
      {"negative member count", patch32(good, rootCount, -1)},
      {"member count past the end", patch32(good, rootCount, 0x7FFFFFFF)},
      {"array length past the end", patch32(good, lastLength, 1000)},
      {"negative array length", patch32(good, lastLength, -5)},
      {"list longer than its array", patch32(good, skinSize, 6)},
      {"negative list size", patch32(good, skinSize, -1)},
      {"duplicate object id", patch32(good, lastArray, 10)},
      {"dangling list reference", patch32(good, skinSize - 4, 77)},
  };
  std::vector<uint8_t> badRecord = good;
  badRecord[good.size() - 1] = 0x2A;  // unknown record type instead of the message end
  cases.push_back({"unknown record type", badRecord});
  std::vector<uint8_t> badBool = good;
  badBool[good.size() - 2] = 7;  // a boolean that is neither 0 nor 1
  cases.push_back({"bad boolean", badBool});
  std::vector<uint8_t> hugeString = good;
  size_t nameAt = find({6, 5, 0, 0, 0}) + 5;
  hugeString[nameAt] = 0xFF;  // a length prefix that never ends within range
  hugeString[nameAt + 1] = 0xFF;
  hugeString[nameAt + 2] = 0xFF;
  hugeString[nameAt + 3] = 0xFF;
  hugeString[nameAt + 4] = 0x7F;
  cases.push_back({"huge string length", hugeString});
  std::vector<uint8_t> notPlayerData = good;
  notPlayerData[find({'P', 'l', 'a', 'y', 'e', 'r', 'D'})] = 'Q';
  cases.push_back({"root of another class", notPlayerData});
  std::vector<uint8_t> wrongType = good;
  // storedPlayfabDay declared Single instead of Int32: same width, so only the type check sees it.
  wrongType[find({13, 8, 11, 11}) + 1] = 11;
  cases.push_back({"member of the wrong type", wrongType});

  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(PlayerDataFormat::Decode(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(PlayerDataFormat, DeepNestingIsRefused) {
  // A chain of inline class records, each holding the next: bounded, never a stack overflow.
  StreamBytes s;
  s.U8(0).I32(1).I32(-1).I32(1).I32(0);
  s.U8(12).I32(2).Str("L");
  for (int i = 0; i < 10000; ++i) {
    s.U8(5).I32(i + 10).Str("N").I32(1).Str("next").U8(2).I32(2);
  }
  EXPECT_FALSE(PlayerDataFormat::Decode(s.bytes));
}

// The fuzzer's seed files are real saves: they must keep reading while the format code changes.
TEST(PlayerDataFormat, FuzzSeedSavesStillRead) {
  const std::filesystem::path corpus = HANDHOLD_CORE_FUZZ_CORPUS;
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    EXPECT_TRUE(PlayerDataFormat::Decode(bytes, &error)) << entry.path() << ": " << error;
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace handhold
