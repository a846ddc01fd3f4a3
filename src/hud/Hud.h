#pragma once

#include "enums/FloorType.h"
#include "enums/HudType.h"
#include "enums/LayerId.h"
#include "ui/SkelSprite.h"

namespace skv {

// A speech bubble, centred on its x. It lives on a layer of its own, so its owner moves and ticks it.
// A timed bubble hides itself and sends TIMED_HUD_HIDDEN. The kinds that are not timed only change what the bubble
// holds.
class Hud : public SkelSprite {
public:
    explicit Hud(IContext& context);

    void setText(std::string_view text);
    std::string getText() const;
    // Rebuilds the frame around the text. The wide art is that of the player's name.
    void setWidth(double width, bool wide);
    void setWidth(double width) override { setWidth(width, false); }

    void showGoods(int millis = 0);
    void showGold(int amount);
    // The type is a FriendType.
    void showBonus(std::string_view bonusType);
    void showTimedHead(int millis, bool timed = true);
    void showTimedSkillBonus(int millis, std::string_view text, FloorType floorType);
    void showStar();
    void showVIP();
    void showHudWithSpeciality();
    void setSpecialityType(std::optional<FloorType> type);
    // Only a friend's bubble has a picture to show.
    void showPartnerAvatar(double x = 0);
    void setPartnerAvatar(SkelSprite* picture);

    // A bubble that is on no layer yet goes on this one, or on `hudLayer`.
    void show(std::optional<LayerId> layer = {});
    void showTimed(int millis);
    // Unless forced, a friend's bubble turns into the friend's picture instead.
    void hide(bool force = true);
    void tick(double elapsedMillis);

    void setY(double y) override { SkelSprite::setY(std::floor(y)); }
    void highlight() override;
    void greyOut() override;
    void destroy() override;

    LayerId hudLayer = LayerId::KEEPLING_HUD;
    bool isFriend = false;

private:
    void emptyBubble(double width);
    void setTextAfterIcon(std::string_view text, double extraRoom);
    void showFixedArt(HudType type, std::string_view art, std::string_view symbol, Point centre);
    void addIcon(std::string_view name, Point centre, double scale = 1);
    void addFloorIcon(FloorType type, Point centre);
    void keepHighlight();
    void onFontLoaded();

    Ref<SkelSprite> _container;
    Ref<StyledTextField> _text;
    Ref<SkelSprite> _partnerAvatar;
    HudType _currentType = HudType::TEXT;
    std::optional<FloorType> _specialityType;
    std::optional<int> _timeToHideHud;
    bool _highlighted = false;
    bool _refreshOnFontLoaded = true;
};

}  // namespace skv
