// Whole-file reads and atomic writes, and keeping an unreadable file aside.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& path);

// Writes a file atomically: a temporary file beside it is written, flushed to disk and renamed over
// the old one, so a crash leaves either the old or the new content. Creates missing folders.
// Returns false (and logs) on failure; the old content is then untouched.
bool WriteAtomic(const std::filesystem::path& path, std::string_view content);

// Renames an unreadable file to "<name>.corrupt" (replacing an older one) so that a fresh record
// can start without losing what was there. Returns the new path, or nothing when it failed.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

}  // namespace engine::files
