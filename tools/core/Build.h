#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

using Path = std::filesystem::path;

// The folders that a step works with. A step reports a fault by throwing; the message names the source file.
struct Build {
    Path content;
    Path assets;
    Path cache;

    // The bytes that `make` gave the last time it was asked with this key, which must hold all that they depend on.
    std::string cached(std::string_view key, const std::function<std::string()>& make) const;
};

std::string readFile(const Path& path);

// Makes the folders on the way, and leaves a file that already holds these bytes untouched.
void writeFile(const Path& path, std::string_view bytes);

// The files below a folder that have this extension (".svg"), sorted.
std::vector<Path> listFiles(const Path& folder, std::string_view extension);

// A short fingerprint that is the same on every run.
std::string digest(std::string_view bytes);

// Calls `work` for 0 to count - 1 on several threads, and rethrows the first failure.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

// The non-empty pieces between separators, without the white space around them.
std::vector<std::string> split(std::string_view text, char separator);

std::u32string decodeUtf8(std::string_view text);

}  // namespace tools
