#pragma once

#include <array>
#include <vector>

#include "app/Game.h"
#include "enums/CurrencyType.h"
#include "enums/LayerId.h"
#include "ui/SkelSpritePool.h"

namespace skv {

class ResourceEvent;
class TreasureEvent;

// Where every change of gold, diamonds and supplies ends. A gain with a point on the screen flies from there to the
// panel, and is booked when it lands; any other change is booked at once.
class CurrencyFlow : public GameConcern {
public:
    explicit CurrencyFlow(Game& game);

    // Makes the record's balances the context's; a new player gets the starting ones.
    void openAccount();
    void showBalances();
    // Hears the ResourceEvents of a source in the shelter.
    void listenTo(EventDispatcher& source);
    void connect();

    void change(CurrencyType currency, int amount, std::string_view source, std::optional<Point> from = std::nullopt);
    // Books what is still flying. The icons fly on, and book nothing more.
    void landAll();

private:
    void onChange(ResourceEvent& event);
    void onSocialInTunnelChange(ResourceEvent& event);
    // Answers whether the change is to fly.
    bool announce(ResourceEvent& event);
    SkelSprite* launch(ResourceEvent& event, LayerId layer, Point from, Point to);
    void hover(Ref<SkelSprite> icon, Ref<ResourceEvent> event, Point to);
    void dart(Ref<SkelSprite> icon, Ref<ResourceEvent> event, Point to);
    void land(Ref<ResourceEvent> event);
    void book(const ResourceEvent& event);

    void onTreasureEvent(TreasureEvent& treasure);
    void onTreasureRewardAnimationComplete();

    // By currency.
    std::array<SkelSpritePool, 3> _icons;
    std::vector<Ref<ResourceEvent>> _inFlight;
};

}  // namespace skv
