/*
 * Builds the context, reads the text styles and starts the game on them, and takes it all down
 * again in a fixed order. If the styles cannot be read, no game is made.
 */
#include "app/Main.h"

#include "app/Context.h"
#include "app/Game.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "vantor/Vantor.h"
#include "vantor/text/FontManager.h"

namespace skv {

Main::Main(platform::Platform& platform, const Config& config)
    : _platform(platform), _context(makeRef<Context>(platform, config)) {
    if (!_context->isAmazonBuild()) platform.host->setKeepAwake(true);

    const auto textStyles = platform.files->read(platform::Folder::APPLICATION, "text_styles");
    if (!textStyles) {
        platform.host->fail(
            concat("cannot read \"text_styles\" in ", platform.files->folder(platform::Folder::APPLICATION)));
        return;
    }
    _game = makeRef<Game>(*_context);
    _game->init();
    _context->engine().fonts().setTextStyles(*textStyles);
    logInfo("text styles set");
}

// The context goes last, since everything else refers to it.
Main::~Main() {
    // The host outlives this object, so its callbacks go first and none can reach a game half
    // taken down.
    _platform.host->onActivate = _platform.host->onDeactivate = _platform.host->onBackKey = nullptr;
    _context->destroy();
    _platform.loop->clear();
    _game = nullptr;
    // Frees what the game has let go while the context still stands, as the collaborators hold
    // plain references to it.
    RefCounted::freeUnreferenced();
    _context = nullptr;
    RefCounted::freeUnreferenced();
}

}  // namespace skv
