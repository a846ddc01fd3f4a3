#pragma once

#include <string>

#include "enums/Prelude.h"
#include "vantor/events/EventDispatcher.h"

namespace platform {
class Files;
struct HttpResponse;
}  // namespace platform

namespace skv {

class DataPrompts;
class IContext;

// Chooses the content database of this run, and downloads a newer one for the next.
class ContentUpdater final : public EventDispatcher {
public:
    ContentUpdater(IContext& context, const Ref<DataPrompts>& prompts);

    // Settles the stored files at once, then asks the static host. That ends in CONTENT_UPDATED or CONTENT_ERROR, or,
    // when the saved game needs newer content than is here, in a window that tries again.
    void checkForContent();
    // The path of the stored database if there is one, else of the packaged one.
    std::string getFile() const;

private:
    void settleFiles();
    void onVersion(const platform::HttpResponse& response);
    void onDatabase(int version, const platform::HttpResponse& response);
    bool keepDownload(int version, const std::string& bytes);
    bool isSoundDatabase(std::string_view name) const;
    void fail();
    std::string setting(std::string_view key) const;

    IContext& _context;
    platform::Files& _files;
    Ref<DataPrompts> _prompts;
    int _contentVersion = 0;
};

}  // namespace skv
