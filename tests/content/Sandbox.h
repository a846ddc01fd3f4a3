/*
 * Lets a test write, extend and copy files in a temporary folder by relative name, creating parent
 * folders on the way.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TestPlatform.h"

namespace test {

// A temporary folder to lay files out in.
class Sandbox : public TempFolder {
public:
    std::string operator/(std::string_view name) const { return path() + "/" + std::string(name); }

    void write(std::string_view name, std::string_view bytes) const {
        std::ofstream(prepare(name), std::ios::binary) << bytes;
    }
    void append(std::string_view name, std::string_view bytes) const {
        // The old bytes are read before write() opens the file, which empties it.
        write(name, readFile(*this / name).append(bytes));
    }
    void copy(const std::string& from, std::string_view name) const {
        // Copies whole folders too, but throws if a target file already exists.
        std::filesystem::copy(from, prepare(name), std::filesystem::copy_options::recursive);
    }

private:
    std::filesystem::path prepare(std::string_view name) const {
        const std::filesystem::path file = *this / name;
        std::filesystem::create_directories(file.parent_path());
        return file;
    }
};

}  // namespace test
