#include "engine/platform/device_id.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/platform/persistent_storage.h"

namespace engine {

namespace {

// getentropy, which every C library the game builds with has (the browser's draws on
// crypto.getRandomValues), hands out at most 256 bytes a call.
bool FillSecureRandom(unsigned char* out, size_t size) {
  for (size_t done = 0; done < size;) {
    const size_t chunk = std::min<size_t>(size - done, 256);
    if (getentropy(out + done, chunk) != 0) return false;
    done += chunk;
  }
  return true;
}

std::string ReadIdFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Writes to a temporary file beside the target and renames it over, so a crash mid-write never
// leaves a half identifier that would log the player in as someone new.
bool WriteAtomically(const std::filesystem::path& path, const std::string& text) {
  std::string tmp = path.string() + ".XXXXXX";
  int fd = mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  std::string line = text + "\n";
  bool ok = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (ok && rename(tmp.c_str(), path.c_str()) == 0) {
    // The rename is only durable once the folder's entry is on disk too.
    int dir = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      fsync(dir);
      close(dir);
    }
    PersistDataDirectory();
    return true;
  }
  unlink(tmp.c_str());
  return false;
}

}  // namespace

std::string DeviceId::Generate() {
  std::array<unsigned char, 16> bytes{};
  if (!FillSecureRandom(bytes.data(), bytes.size())) {
    spdlog::warn("getrandom failed ({}); taking the device id from std::random_device",
                 std::strerror(errno));
    std::random_device device;
    for (auto& b : bytes) b = static_cast<unsigned char>(device());
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (unsigned char b : bytes) {
    id.push_back(kHex[b >> 4]);
    id.push_back(kHex[b & 15]);
  }
  return id;
}

bool DeviceId::IsValid(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string DeviceId::LoadOrCreate(const DataDirectory& directory) {
  auto path = directory.File(kFileName);
  if (!path) {
    spdlog::error("The device id cannot be kept in {}; this run uses a new one",
                  directory.Root().string());
    return Generate();
  }
  std::error_code ec;
  bool existed = std::filesystem::exists(*path, ec);
  if (existed) {
    std::string stored = ReadIdFile(*path);
    if (IsValid(stored)) return stored;
    spdlog::warn("The device id file {} is damaged; writing a new id", path->string());
  }
  std::string id = Generate();
  if (!WriteAtomically(*path, id)) {
    spdlog::error(
        "Cannot write the device id file {} ({}); this run uses an id that will not "
        "be kept. Check the data directory's permissions.",
        path->string(), std::strerror(errno));
  }
  return id;
}

}  // namespace engine
