/*
 * Logs a dialog's title before moving the dialog into the list, or ignores it while unsupported.
 */
#include "platform/DeviceExtension.h"

#include "platform/Log.h"

namespace platform {

void DeviceExtension::showDialog(NativeDialog dialog) {
    if (!supported) return;
    logInfo("native dialog", dialog.title);
    _shown.push_back(std::move(dialog));
}

}  // namespace platform
