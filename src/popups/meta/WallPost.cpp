#include "popups/meta/WallPost.h"

#include "context/IContext.h"
#include "social/FacebookManager.h"

namespace skv {

void WallPost::share(IContext& context, std::function<void()> done) const {
    FacebookManager& network = context.facebookManager();
    network.sendFeed(name, caption, description, picture, [&network, done = std::move(done)](auto&&...) {
        network.closeWebStage();
        network.removeCloseBtn();
        if (done) done();
    });
}

}  // namespace skv
