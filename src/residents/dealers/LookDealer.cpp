/*
 * Groups the content's clips into looks by the name within each clip, and keeps one shuffled pile
 * of looks per sex. Residents who ask before the clips are there wait, and are served when onClips
 * has filled the piles. dress is static and uses none of this state, so the other dealers call it
 * with looks of their own.
 */
#include "residents/dealers/LookDealer.h"

#include "data/content/Content.h"
#include "residents/Keepling.h"
#include "social/FriendRecords.h"
#include "utils/Utils.h"

namespace skv {

void LookDealer::init() {
    _context.content().getKeeplingAnimations()->then(this, &LookDealer::onClips);
}

void LookDealer::onClips(const std::vector<std::string>& clips) {
    for (const std::string& clip : clips) {
        const std::string name = Utils::getKeeplingName(clip);
        const auto look = std::ranges::find(_looks, name, &KeeplingAnimation::name);
        if (look == _looks.end()) {
            _looks.push_back({name, {clip}});
        } else {
            look->animations.push_back(clip);
        }
    }
    // The piles hold pointers into _looks, so they may be filled only when the vector is complete.
    // A later push_back could move its elements and leave the pointers dangling.
    reshuffle(SexType::FEMALE);
    reshuffle(SexType::MALE);
    _loaded = true;
    for (const auto& keepling : std::exchange(_waiting, {})) give(*keepling);
}

void LookDealer::give(Keepling& keepling) {
    if (!_loaded) {
        _waiting.emplace_back(&keepling);
        return;
    }
    // A look found by name stays in its pile, so it can still be dealt to somebody else. The other
    // sex's pile is the last resort.
    const KeeplingAnimation* look = find(FriendRecords::lookName(keepling.animationName()));
    if (!look) look = deal(keepling.sex());
    if (!look) look = deal(keepling.sex() == SexType::MALE ? SexType::FEMALE : SexType::MALE);
    if (!look) return logError("The content has no look for a resident");
    dress(keepling, *look);
}

const KeeplingAnimation* LookDealer::find(std::string_view name) const {
    const auto look = std::ranges::find(_looks, name, &KeeplingAnimation::name);
    return look == _looks.end() ? nullptr : &*look;
}

void LookDealer::reshuffle(SexType sex) {
    auto& pile = _undealt[sex];
    for (const KeeplingAnimation& look : _looks) {
        if (look.male() == (sex == SexType::MALE)) pile.push_back(&look);
    }
    Utils::shuffle(pile, _context.random());
}

const KeeplingAnimation* LookDealer::deal(SexType sex) {
    if (!hasUndealt(sex)) reshuffle(sex);
    auto& pile = _undealt[sex];
    // Still empty after a reshuffle means that the content has no look of this sex.
    if (pile.empty()) return nullptr;
    const KeeplingAnimation* look = pile.front();
    pile.erase(pile.begin());
    return look;
}

void LookDealer::dress(Keepling& keepling, const KeeplingAnimation& look) {
    keepling.setAnimationName(look.name);
    // The look needs at least one clip, since front is undefined on an empty list.
    keepling.setAnimation(look.animations.front(), CharacterAnimation::stateOfClip(look.animations.front()));
    for (const std::string& clip : look.animations) keepling.setNrToName(CharacterAnimation::stateOfClip(clip), clip);
}

}  // namespace skv
