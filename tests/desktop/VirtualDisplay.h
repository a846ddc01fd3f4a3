/*
 * Runs an Xvfb process for as long as the object lives and reads pixels from the screen file that
 * it keeps in a temporary folder. The constructor waits for the server to report its display
 * number, so name can be used as DISPLAY once it returns.
 */
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "platform/Text.h"
#include "support/TestPlatform.h"

namespace test {

// An X server of its own, without a window manager, whose screen (1000 by 800 unless asked) can be read from a file.
class VirtualDisplay {
public:
    explicit VirtualDisplay(int width = 1000, int height = 800) : _width(width), _height(height) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        const std::string writeEnd = platform::toText(ends[1]);
        const std::string screen = platform::concat(width, 'x', height, "x24");
        const char* arguments[] = {"Xvfb",      "-displayfd",   writeEnd.c_str(), "-screen",
                                   "0",         screen.c_str(), "-fbdir",         _folder.path().c_str(),
                                   "-nocursor", "-noreset",     nullptr};
        if (posix_spawnp(&_server, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            throw std::runtime_error("cannot start Xvfb");
        }
        // The server holds its own copy of this end. Were ours left open, the read below would
        // never see the end of the pipe if the server died without answering.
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
        // Pixels are the last part of the dump, four bytes each, so the offset is counted from the
        // end and the header's size does not matter: (240, 100) on 1000 by 800 starts 2,799,040
        // bytes before it.
        std::memcpy(&color, &dump.at(dump.size() - sizeof(color) * ((_height - y) * _width - x)), sizeof(color));
        return color & 0xFFFFFF;
    }

    std::string name = ":";

private:
    int _width, _height;
    TempFolder _folder;
    pid_t _server = 0;
};

}  // namespace test
