#pragma once

#include "meta/MarketingType.h"
#include "popups/meta/Prompt.h"

namespace skv {

// Invites the player to a page on the social network.
class MarketingPopup : public Prompt {
public:
    static constexpr WindowName NAME = SkelWindows::MARKETING_POPUP;

    explicit MarketingPopup(IContext& context) : Prompt(context) {}

    void init(MarketingType type);
    const std::string& url() const { return _url; }

private:
    std::string _url;
};

}  // namespace skv
