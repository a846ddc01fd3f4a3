#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "platform/Text.h"
#include "support/TestPlatform.h"

namespace test {

// An X server whose screen, 1000 by 800, can be read from a file.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        const std::string writeEnd = platform::toText(ends[1]);
        const char* arguments[] = {"Xvfb",      "-displayfd",  writeEnd.c_str(), "-screen",
                                   "0",         "1000x800x24", "-fbdir",         _folder.path().c_str(),
                                   "-nocursor", "-noreset",    nullptr};
        if (posix_spawnp(&_server, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            throw std::runtime_error("cannot start Xvfb");
        }
        close(ends[1]);
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
    }
    ~VirtualDisplay() {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

    std::uint32_t colorAt(int x, int y) const {
        const std::string dump = readFile(_folder.path() + "/Xvfb_screen0");
        std::uint32_t color = 0;
        std::memcpy(&color, &dump.at(dump.size() - sizeof(color) * ((800 - y) * 1000 - x)), sizeof(color));
        return color & 0xFFFFFF;
    }

    std::string name = ":";

private:
    TempFolder _folder;
    pid_t _server = 0;
};

}  // namespace test
