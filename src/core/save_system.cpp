#include "core/save_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <spdlog/spdlog.h>

#include "core/player_data_format.h"
#include "engine/platform/persistent_storage.h"

namespace handhold {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself survive a power cut.
void SyncDirectory(const fs::path& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Renames from to to unless to exists; 0 or the errno (EEXIST when to is taken). Where the file
// system cannot rename that way, a hard link and an unlink do the same.
int MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
#if defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
#else
  // No such rename (the browser's file system, which has no hard links either); nothing else
  // writes the folder meanwhile, since the page runs on one thread.
  std::error_code ec;
  if (fs::exists(to, ec) || fs::is_symlink(to, ec)) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#endif
}

enum class ReadResult { Missing, Unreadable, Read };

ReadResult ReadFile(const fs::path& path, std::vector<uint8_t>& bytes, std::string& why) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return ReadResult::Missing;
  auto size = fs::file_size(path, ec);
  if (ec) {
    why = ec.message();
    return ReadResult::Unreadable;
  }
  if (size > SaveSystem::kMaxFileBytes) {
    why = fmt::format("file is {} bytes, larger than any save", size);
    return ReadResult::Unreadable;
  }
  std::ifstream in(path, std::ios::binary);
  bytes.resize(size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (!in || in.gcount() != static_cast<std::streamsize>(size)) {
    why = "could not read the file";
    return ReadResult::Unreadable;
  }
  return ReadResult::Read;
}

}  // namespace

SaveSystem::SaveSystem(fs::path dataDirectory) : dataDirectory(std::move(dataDirectory)) {}

bool SaveSystem::SavePlayerData(const PlayerData& DataToSave) const {
  std::error_code ec;
  fs::create_directories(dataDirectory, ec);
  std::vector<uint8_t> bytes = PlayerDataFormat::Encode(DataToSave);
  std::string temporary = (dataDirectory / (std::string(kFileName) + ".XXXXXX")).string();
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    spdlog::error("Could not save the player data: cannot create a file in {}: {}",
                  dataDirectory.string(), std::strerror(errno));
    return false;
  }
  bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int writeErrno = errno;
  written = ::close(fd) == 0 && written;
  if (written && ::rename(temporary.c_str(), FilePath().c_str()) == 0) {
    SyncDirectory(dataDirectory);
    engine::PersistDataDirectory();
    return true;
  }
  spdlog::error("Could not save the player data to {}: {}; the previous save is kept",
                FilePath().string(), std::strerror(written ? errno : writeErrno));
  ::unlink(temporary.c_str());
  return false;
}

void SaveSystem::MoveAside() const {
  // Never overwrite an earlier unreadable file: it may be the one worth recovering. The first free
  // name of ".unreadable", ".unreadable.1", ".unreadable.2", ... is taken, however many there are,
  // and the move itself refuses to replace a file that appears in the meantime.
  for (uint64_t n = 0;; ++n) {
    fs::path aside = FilePath();
    aside += n == 0 ? std::string(kUnreadableSuffix) : fmt::format("{}.{}", kUnreadableSuffix, n);
    std::error_code ec;
    if (fs::exists(aside, ec) || fs::is_symlink(aside, ec)) continue;
    int error = MoveWithoutReplacing(FilePath(), aside);
    if (error == EEXIST) continue;
    if (error != 0) {
      spdlog::error("Could not move the unreadable save {} aside: {}", FilePath().string(),
                    std::strerror(error));
      return;
    }
    spdlog::warn("Moved the unreadable save to {}", aside.string());
    return;
  }
}

PlayerData SaveSystem::LoadPlayerData() const {
  std::vector<uint8_t> bytes;
  std::string why;
  ReadResult result = ReadFile(FilePath(), bytes, why);
  if (result == ReadResult::Read) {
    std::optional<PlayerData> data = PlayerDataFormat::Decode(bytes, &why);
    if (data) return *data;
    result = ReadResult::Unreadable;
  }
  if (result == ReadResult::Unreadable) {
    spdlog::error("The save {} cannot be read ({}); starting from a fresh record",
                  FilePath().string(), why);
    MoveAside();
    std::error_code ec;
    if (fs::exists(FilePath(), ec)) return PlayerData{};  // still there: leave it untouched
  }
  // No file (first launch, or the unreadable one is out of the way): write the default record and
  // read it back, so what the game holds is what the disk holds.
  if (!SavePlayerData(PlayerData{})) return PlayerData{};
  bytes.clear();
  if (ReadFile(FilePath(), bytes, why) == ReadResult::Read) {
    if (std::optional<PlayerData> data = PlayerDataFormat::Decode(bytes, &why)) return *data;
  }
  spdlog::error("The fresh save {} cannot be read back ({})", FilePath().string(), why);
  return PlayerData{};
}

}  // namespace handhold
