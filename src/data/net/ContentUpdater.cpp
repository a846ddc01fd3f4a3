/*
 * Picks the content database for this run and fetches a newer one, each step started by the answer
 * to the last. checkForContent() settles the stored files, then onVersion() compares the host's
 * version and onDatabase() stores the download. That file waits under NEXT_DATABASE until the next
 * settleFiles() renames it. getFile() looks at the disk when called, so it belongs after
 * checkForContent().
 */
#include "data/net/ContentUpdater.h"

#include "context/Config.h"
#include "context/IContext.h"
#include "data/DataPrompts.h"
#include "data/content/Content.h"
#include "data/net/LeadingNumber.h"
#include "data/records/PlayerState.h"
#include "events/SkelEvents.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Sql.h"

namespace skv {

using platform::Folder;
using platform::HttpRequest;

namespace {

constexpr std::string_view DATABASE = "content.s3db";
constexpr std::string_view NEXT_DATABASE = "newcontent.s3db";
// A download carries this name until it has passed the check; settleFiles() does not look for it,
// so a half-written file is never put in place.
constexpr std::string_view UNCHECKED_DATABASE = "newcontent.download";
constexpr std::string_view VERSION_FILE = "contentVersion";
constexpr std::size_t MAX_DATABASE_BYTES = 16 * HttpRequest::MEGABYTE;

}  // namespace

ContentUpdater::ContentUpdater(IContext& context, const Ref<DataPrompts>& prompts)
    : _context(context), _files(*context.platform().files), _prompts(prompts) {}

void ContentUpdater::checkForContent() {
    settleFiles();
    const std::string url =
        concat(setting(Config::GIFT_CODE), setting(Config::VERSION_NUMBER), "/get_current_content_version.php");
    _context.platform().http->send(HttpRequest::get(url), weakCall(this, &ContentUpdater::onVersion));
}

std::string ContentUpdater::getFile() const {
    return _files.path(_files.exists(Folder::STORAGE, DATABASE) ? Folder::STORAGE : Folder::APPLICATION, DATABASE)
        .value();
}

void ContentUpdater::settleFiles() {
    // Renaming leaves the old file whole for a connection that still has it open.
    if (_files.exists(Folder::STORAGE, NEXT_DATABASE) && !_files.rename(NEXT_DATABASE, DATABASE)) {
        logError("Cannot put the downloaded content in place");
    }

    const int packaged = leadingNumber(setting(Config::CONTENT_VERSION)).value_or(0);
    const auto stored = _files.read(Folder::STORAGE, VERSION_FILE);
    // A stored version counts unless the packaged one is higher. Stored 15 and packaged 12 keep
    // 15; with packaged 16 both stored files go, and getFile() falls back to the packaged
    // database.
    _contentVersion = stored ? leadingNumber(*stored).value_or(0) : packaged;
    if (packaged > _contentVersion && _files.exists(Folder::STORAGE, DATABASE)) {
        _files.remove(DATABASE);
        _files.remove(VERSION_FILE);
        _contentVersion = packaged;
    }
}

void ContentUpdater::onVersion(const platform::HttpResponse& response) {
    if (!response.ok()) return fail();
    const int version = leadingNumber(response.body).value_or(0);
    if (version <= _contentVersion) return dispatch(SkelEvents::CONTENT_UPDATED);

    auto request = HttpRequest::get(
        concat(setting(Config::GIFT_CODE), '/', setting(Config::VERSION_NUMBER), "/skelvane_content.s3db"));
    request.maxBytes = MAX_DATABASE_BYTES;
    _context.platform().http->send(std::move(request), weakCall(this, &ContentUpdater::onDatabase, version));
}

void ContentUpdater::onDatabase(int version, const platform::HttpResponse& response) {
    if (!response.ok() || !keepDownload(version, response.body)) return fail();
    // The player's state is marked at once, while _contentVersion stays as it is until
    // settleFiles() runs again.
    _context.playerState().contentVersion = version;
    dispatch(SkelEvents::CONTENT_UPDATED);
}

bool ContentUpdater::keepDownload(int version, const std::string& bytes) {
    // The chain stops at the first failure, so only a checked file gets the name that
    // settleFiles() puts in place, and the version is written last.
    const bool kept = _files.write(UNCHECKED_DATABASE, bytes) && isSoundDatabase(UNCHECKED_DATABASE) &&
                      _files.rename(UNCHECKED_DATABASE, NEXT_DATABASE) && _files.write(VERSION_FILE, concat(version));
    if (!kept) {
        logInfo("The downloaded content was not kept: version", version);
        _files.remove(UNCHECKED_DATABASE);
    }
    return kept;
}

bool ContentUpdater::isSoundDatabase(std::string_view name) const {
    try {
        const auto database =
            _context.platform().sql->open(_files.path(Folder::STORAGE, name).value(), platform::SqlMode::READ_ONLY);
        const auto hasTable = [&](std::string_view table) {
            constexpr std::string_view FIND =
                "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE";
            return !database->execute(FIND, {std::string(table)}).rows.empty();
        };
        // quick_check(1) stops at the first problem and answers "ok" in its only row when there is
        // none. An SqlError on the way counts as unsound too.
        return std::ranges::all_of(Content::TABLES, hasTable) &&
               database->execute("PRAGMA quick_check(1)").rows.at(0).at(0) == platform::SqlValue("ok");
    } catch (const platform::SqlError&) {
        return false;
    }
}

void ContentUpdater::fail() {
    // With a player's state at content 15 and only 12 here, a window offers to try again; with 15
    // or newer here the error is only reported.
    if (_contentVersion < _context.playerState().contentVersion) {
        _prompts->showContentError(weakCall(this, &ContentUpdater::checkForContent));
    } else {
        dispatch(SkelEvents::CONTENT_ERROR);
    }
}

std::string ContentUpdater::setting(std::string_view key) const {
    return _context.getConfigParam(key).value_or("");
}

}  // namespace skv
