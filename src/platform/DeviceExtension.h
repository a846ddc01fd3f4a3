#pragma once

#include <string>
#include <vector>

namespace platform {

struct NativeDialog {
    std::string title;
    std::string message;
    std::string button;
};

// Stands in for a phone's device extension, of which the game uses the message box. The desktop has none, so by
// default it reports itself unsupported and shows nothing; it keeps and logs what it was asked to show.
class DeviceExtension {
public:
    bool isSupported() const { return supported; }
    // Nobody waits for the player to close it.
    void showDialog(NativeDialog dialog);
    const std::vector<NativeDialog>& shown() const { return _shown; }

    bool supported = false;

private:
    std::vector<NativeDialog> _shown;
};

}  // namespace platform
