/*
 * Reads whole files and replaces them by way of a temporary file, so that readers of the path see
 * either the old content or the new. Failures come back as false or an empty optional, not as
 * exceptions from the file system calls. KeepAside moves a file away so that a later write cannot
 * overwrite it.
 */
#include "engine/storage/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine::files {
namespace fs = std::filesystem;

std::optional<std::string> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  // An empty file does not set bad, so it yields an empty string, not nullopt.
  if (in.bad()) return std::nullopt;
  return content.str();
}

bool WriteAtomic(const fs::path& path, std::string_view content) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  static std::atomic<unsigned> counter{0};
  // The process id and counter keep concurrent writers apart; staying in the same folder keeps the
  // rename within one file system.
  const fs::path temp = path.string() + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Cannot write {}: {}", temp.string(), std::strerror(errno));
    return false;
  }
  const char* data = content.data();
  size_t left = content.size();
  bool ok = true;
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    // A write may be partial: if 4 of 10 bytes are taken, the next turn sends the remaining 6.
    data += written;
    left -= static_cast<size_t>(written);
  }
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete content.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
    fs::remove(temp, ec);
    return false;
  }
  // Make the rename itself durable.
  if (path.has_parent_path()) {
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return true;
}

std::optional<fs::path> KeepAside(const fs::path& path) {
  const fs::path aside = path.string() + ".corrupt";
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    Log::Error("Cannot keep {} aside: {}", path.string(), ec.message());
    return std::nullopt;
  }
  return aside;
}

}  // namespace engine::files
