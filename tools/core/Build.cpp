/*
 * Helpers that build steps share: reading and writing whole files, a result cache on disk, file
 * listing, parallel loops and text splitting. The cache rests on the others: a key is hashed to a
 * file name, a hit is read back, and on a miss the made bytes go through writeFile. Files that
 * cannot be opened or written end in an exception whose message starts with the path.
 */
#include "core/Build.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <fstream>
#include <future>
#include <stdexcept>
#include <thread>

namespace tools {

namespace fs = std::filesystem;

std::string Build::cached(std::string_view key, const std::function<std::string()>& make) const {
    const Path file = cache / digest(key);
    if (fs::exists(file)) {
        return readFile(file);
    }
    // If make throws, nothing is stored, so the next call with this key asks again.
    std::string bytes = make();
    writeFile(file, bytes);
    return bytes;
}

std::string readFile(const Path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(path.string() + ": cannot be read");
    }
    std::string bytes(fs::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && readFile(path) == bytes) {
        return;
    }
    // A bare file name has an empty parent path; absolute turns that into the working folder.
    fs::create_directories(fs::absolute(path).parent_path());
    // Renamed into place, so that an interrupted build never leaves half a file.
    const Path draft = path.string() + "." + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, because buffered bytes may be written only then. On a throw the file at
    // path is still as it was, since the rename comes last.
    if (!out) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
    fs::rename(draft, path);
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string digest(std::string_view bytes) {
    // 64-bit FNV-1a.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) {
        hash = (hash ^ byte) * 0x100000001b3;
    }
    return std::to_string(hash);
}

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, hence the floor of one. Keep next declared before
    // workers: if get throws, the remaining futures wait for their threads while being destroyed,
    // and those threads still use next.
    std::vector<std::future<void>> workers(
        std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < count; i = next++) {
                work(i);
            }
        });
    }
    for (auto& worker : workers) {
        worker.get();
    }
}

std::vector<std::string> split(std::string_view text, char separator) {
    constexpr std::string_view SPACE = " \t\r\n";
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end of the text. "a;; b ;" split at
        // ';' gives "a" and "b": the empty piece is dropped, so later pieces move up in the
        // result.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (const std::size_t first = piece.find_first_not_of(SPACE); first != std::string_view::npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(SPACE) + 1 - first));
        }
        start = end + 1;
    }
    return pieces;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    for (const unsigned char byte : text) {
        // The leading ones tell the byte's role: none for ASCII, one for a continuation, two to
        // four for a first byte, whose payload is what the shifted mask keeps. E2 82 AC becomes 2,
        // then 0x82, then 0x20AC, the euro sign.
        const int ones = std::countl_one(byte);
        if (ones == 1 && !codes.empty()) {
            codes.back() = codes.back() << 6 | (byte & 0x3FU);
        } else {
            codes.push_back(byte & (0x7FU >> ones));
        }
    }
    return codes;
}

}  // namespace tools
