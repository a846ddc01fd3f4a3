/*
 * Passes the post's fields to the feed dialog and ignores the details of its answer.
 */
#include "popups/meta/WallPost.h"

#include "context/IContext.h"
#include "social/FacebookManager.h"

namespace skv {

void WallPost::share(IContext& context, std::function<void()> done) const {
    context.facebookManager().sendFeed(name, caption, description, picture, [done = std::move(done)](auto&&...) {
        // `done` is empty by default, and calling an empty std::function throws.
        if (done) done();
    });
}

}  // namespace skv
