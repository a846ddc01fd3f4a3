#pragma once

#include "ui/SkelSprite.h"

namespace skv {

// A fixed ring of copies of one picture, for short-lived flying icons. It does not know which copies are in use.
class SkelSpritePool {
public:
    SkelSpritePool(IContext& context, std::string_view assetName, int size)
        : _context(context), _assetName(assetName), _maxPoolSize(size) {}

    // The next copy in the ring, as its last user left it.
    Ref<SkelSprite> getObject();
    // Empty until the first getObject.
    const std::vector<Ref<SkelSprite>>& objects() const { return _objects; }

private:
    IContext& _context;
    std::string _assetName;
    int _maxPoolSize;
    int _currentIndex = 0;
    std::vector<Ref<SkelSprite>> _objects;
};

}  // namespace skv
