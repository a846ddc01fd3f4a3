/*
 * Reads files into content and tells listeners how it went. Each loader sets content before report
 * sends the event, so a listener can use it at once. Raw data and XML report from within load, so
 * listeners must be added before that call; images report from a later turn of the loop.
 */
#include "com/ririvevizevoz/utils/Loaders.h"

#include <pugixml.hpp>

#include "com/ririvevizevoz/utils/Utils.h"
#include "platform/Loop.h"
#include "platform/Platform.h"

namespace skv::native {

bool Loader::report(bool success, std::string_view path) {
    if (!success) logError("Missing or malformed file:", path);
    dispatch(success ? LOADED : IO_ERROR);
    return success;
}

bool RawDataLoader::load(std::string_view path) {
    auto bytes = Utils::loadFile(_platform, path);
    content = bytes ? std::move(*bytes) : std::string();
    return report(bytes.has_value(), path);
}

bool XmlLoader::load(std::string_view path) {
    const auto bytes = Utils::loadFile(_platform, path);
    // A new document for each load leaves earlier ones intact for those who still share them.
    content = std::make_shared<pugi::xml_document>();
    return report(
        bytes && content->load_buffer(bytes->data(), bytes->size(), pugi::parse_default, pugi::encoding_latin1), path);
}

void ImageLoader::load(std::string_view path) {
    // The path is copied, since the caller's text may be gone when decode runs.
    _platform.loop->post(strongCall(this, &ImageLoader::decode, std::string(path)));
}

void ImageLoader::decode(const std::string& path) {
    // A missing file counts as empty bytes, which are no PNG, so it fails like a malformed one and
    // content keeps its earlier picture.
    const auto picture = platform::Bitmap::openPng(Utils::loadFile(_platform, path).value_or(""));
    if (picture) content = *picture;
    report(picture.has_value(), path);
}

}  // namespace skv::native
