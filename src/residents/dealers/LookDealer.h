#pragma once

#include <map>
#include <vector>

#include "animation/KeeplingAnimation.h"
#include "context/IContext.h"
#include "enums/SexType.h"

namespace skv {

// Deals the residents' looks like cards: none comes twice until all of that sex have been dealt.
class LookDealer : public RefCounted {
public:
    explicit LookDealer(IContext& context) : _context(context) {}

    void init();
    // The look that the record names, if the content has it, or else the next one of the record's sex.
    void give(Keepling& keepling);
    const KeeplingAnimation* find(std::string_view name) const;
    bool hasUndealt(SexType sex) const { return _undealt.contains(sex) && !_undealt.at(sex).empty(); }

    // Shows the look's first clip, and makes all of them known to the figure.
    static void dress(Keepling& keepling, const KeeplingAnimation& look);

private:
    void onClips(const std::vector<std::string>& clips);
    void reshuffle(SexType sex);
    const KeeplingAnimation* deal(SexType sex);

    IContext& _context;
    bool _loaded = false;
    std::vector<KeeplingAnimation> _looks;
    std::map<SexType, std::vector<const KeeplingAnimation*>> _undealt;
    std::vector<Ref<Keepling>> _waiting;
};

}  // namespace skv
