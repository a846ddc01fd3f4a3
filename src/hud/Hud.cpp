/*
 * Draws a small bubble of text, icons or fixed art, rebuilding its contents on each change. The
 * show methods empty the container, put in new pieces and record the current type, which decides
 * whether a later speciality change redraws. The text field and the partner's avatar outlive these
 * rebuilds and are detached before the rest is destroyed. A timed bubble is counted down by
 * tick(), which must be called regularly for it to disappear.
 */
#include "hud/Hud.h"

#include "assets/IImageManager.h"
#include "enums/FriendType.h"
#include "ui/Layers.h"
#include "ui/windows/WindowFactory.h"
#include "utils/Utils.h"

namespace skv {
namespace {

constexpr int SMALLEST_WIDTH = 50;
constexpr int TEXT_HEIGHT = 40;
constexpr double TEXT_MARGINS = 15;
constexpr double RIGHT_END_INSET = 3;
constexpr double FIXED_ART_WIDTH = 48;
constexpr double BONUS_WIDTH = 125;
constexpr int GAIN_MILLIS = 800;
// Spaces that keep room for an icon before the words, and where that icon goes.
constexpr std::string_view ICON_ROOM = "   ";
constexpr Point COIN_ICON{16, 17};
constexpr Point BONUS_ICON{20, 17};
constexpr Point LONE_ICON{23, 17};

constexpr std::pair<std::string_view, std::string_view> BONUS_ICONS[] = {
    {FriendType::CONSUMENT, "vip_bonus_sell"},    {FriendType::INVENTOR, "vip_bonus_production"},
    {FriendType::MECHANIC, "vip_bonus_elevator"}, {FriendType::MECHANIC2, "vip_bonus_elevator_max"},
    {FriendType::MINER, "vip_bonus_construct"},
};

}  // namespace

Hud::Hud(IContext& context)
    : SkelSprite(context),
      _container(addGroup()),
      _text(makeRef<StyledTextField>(context, SMALLEST_WIDTH, TEXT_HEIGHT, FontStyle::PRODUCT_LABEL)),
      _partnerAvatar(context.imageManager().getSprite("ingame_facebook_avatar")) {
    _text->breaks = false;
    _text->setVAlign(VAlign::CENTER);
    _text->setY(-5);
    _text->addEventListener(Event::LOADED, this, &Hud::onFontLoaded);
    _partnerAvatar->setVisible(false);
}

void Hud::emptyBubble(double width) {
    // These two are reused, so they must leave the container before its children are destroyed.
    detach(_text);
    detach(_partnerAvatar);
    _container->destroyChildren();
    // Centres the bubble on the Hud's own x = 0.
    _container->setX(-width / 2);
}

void Hud::setWidth(double width, bool wide) {
    const std::string_view set = wide ? "_2" : "";
    emptyBubble(width);
    // The stretch between the end pieces. A plain width of 50 gives 22, starting at x = 13; a wide
    // one of 100 gives 56, starting at 22. Widths too small for the ends would turn negative
    // without abs.
    const double span = std::abs(std::ceil(width - 28 - (wide ? 16 : 0)));
    _container->addStretched(concat("black_1px_comic", set), {wide ? 22.0 : 13.0, 0}, span);
    _container->addPicture(concat("black_center_comic", set), {width / 2 - 4, 0});
    _container->addPicture(concat("black_left_comic", set));
    _container->addMirrored(concat("black_left_comic", set), {width - RIGHT_END_INSET, 0});
    _text->setWidth(width);
    _container->addChild(_text);
    keepHighlight();
}

void Hud::setText(std::string_view text) {
    // Callers that want another type have to set it after this call.
    _currentType = HudType::TEXT;
    _text->setText(text);
    // The text is set first because its row is measured here: a row of 60 gives a width of 75, and
    // one of 20 gives the minimum of 50.
    setWidth(std::max<double>(SMALLEST_WIDTH, _text->getRowWidth(0) + TEXT_MARGINS));
    _text->setX(platform::toUtf16(text).size() == 1 ? -5 : 0);
}

// The spaces alone are narrower than an icon.
void Hud::setTextAfterIcon(std::string_view text, double extraRoom) {
    setText(concat(ICON_ROOM, text));
    // Widens the bubble that setText has just sized, then replaces its x. Extra room of 8 puts the
    // text at x = 1, and 16 puts it at 5.
    setWidth(_text->containerWidth() + extraRoom);
    _text->setX(extraRoom / 2 - RIGHT_END_INSET);
}

std::string Hud::getText() const {
    return _text->text();
}

void Hud::onFontLoaded() {
    // Lays the bubble out again, as widths measured before the font arrived may differ. An empty
    // text is skipped, which leaves fixed art and avatars alone.
    if (_refreshOnFontLoaded && !getText().empty()) setText(getText());
}

// One index up, since the icon may come from another texture than the frame.
void Hud::addIcon(std::string_view name, Point centre, double scale) {
    _container->addCentred(name, {centre.x, centre.y}, scale)->setIndex(1);
    keepHighlight();
}

void Hud::addFloorIcon(FloorType type, Point centre) {
    if (const auto icon = WindowFactory::getIconName(type)) addIcon(*icon, centre, 0.375);
}

void Hud::showGoods(int millis) {
    setText(ICON_ROOM);
    addIcon("icon_supplies", LONE_ICON, 0.5);
    showTimed(millis);
}

void Hud::showGold(int amount) {
    setTextAfterIcon(concat("+", Utils::formatAmount(amount, _context)), 8);
    addIcon("gold_icon_comic", COIN_ICON);
    showTimed(GAIN_MILLIS);
}

void Hud::showBonus(std::string_view bonusType) {
    setText(concat(" +", translate(text::VisitorBonus), "!"));
    setWidth(BONUS_WIDTH);
    _text->setX(BONUS_ICON.x / 2);
    // A type not in the table gets no icon, but its bubble still shows.
    for (const auto& [type, icon] : BONUS_ICONS) {
        if (type == bonusType) addIcon(icon, BONUS_ICON);
    }
    showTimed(GAIN_MILLIS);
}

void Hud::showTimedSkillBonus(int millis, std::string_view text, FloorType floorType) {
    setTextAfterIcon(text, 16);
    addFloorIcon(floorType, BONUS_ICON);
    showTimed(millis);
}

void Hud::showHudWithSpeciality() {
    setText("");
    // Has to follow setText, which sets the type to TEXT.
    _currentType = HudType::SPECIALITY;
    if (_specialityType) addFloorIcon(*_specialityType, LONE_ICON);
}

void Hud::setSpecialityType(std::optional<FloorType> type) {
    _specialityType = type;
    if (_currentType == HudType::SPECIALITY) showHudWithSpeciality();
}

void Hud::showFixedArt(HudType type, std::string_view art, std::string_view symbol, Point centre) {
    _currentType = type;
    // Emptied so that a font loading later does not replace the art with a text bubble.
    _text->setText("");
    emptyBubble(FIXED_ART_WIDTH);
    _container->addPicture(art);
    addIcon(symbol, centre);
}

void Hud::showStar() {
    showFixedArt(HudType::STAR, "gold_comic", "star_comic", {FIXED_ART_WIDTH / 2, LONE_ICON.y});
}

void Hud::showVIP() {
    showFixedArt(HudType::VIP, "blue_comic", "vip_comic", {FIXED_ART_WIDTH / 2, LONE_ICON.y});
}

void Hud::showTimedHead(int millis, bool timed) {
    // This bubble has both art and text, and a refresh through setText would drop the art.
    _refreshOnFontLoaded = false;
    showFixedArt(HudType::TIMED_HEAD, "blue_comic", "head_comic", {11, LONE_ICON.y});
    _text->reset(SMALLEST_WIDTH, TEXT_HEIGHT, FontStyle::PRODUCT_LABEL, "  +1");
    // showFixedArt has detached the text, so it is put back on top of the art.
    _container->add(_text, {-3, _text->y()});
    keepHighlight();
    if (timed) showTimed(millis);
}

void Hud::showPartnerAvatar(double x) {
    if (!isFriend) return;
    _currentType = HudType::PARTNER_AVATAR;
    _text->setText("");
    emptyBubble(_partnerAvatar->width());
    _container->add(_partnerAvatar, {x, 0});
    keepHighlight();
}

void Hud::setPartnerAvatar(SkelSprite* picture) {
    // A new picture replaces the previous one instead of covering it.
    _partnerAvatar->removeChildren();
    _partnerAvatar->add(Ref(picture), {7, 6});
    _partnerAvatar->setVisible(true);
}

void Hud::show(std::optional<LayerId> layer) {
    if (destroyed()) return;
    // The layer counts only while the Hud has no parent. hide() merely makes it invisible, so a
    // later show() keeps the first layer.
    if (!parent()) _context.layers().addToLayer(this, layer.value_or(hudLayer));
    setVisible(true);
    keepHighlight();
}

void Hud::showTimed(int millis) {
    // A new time replaces what was left of the old one.
    _timeToHideHud = millis;
    show();
}

void Hud::hide(bool force) {
    // A friend's bubble falls back to the avatar and stays visible unless forced.
    if (isFriend && !force) {
        showPartnerAvatar();
    } else if (parent()) {
        setVisible(false);
    }
}

void Hud::tick(double elapsedMillis) {
    if (!_timeToHideHud) return;
    _timeToHideHud = cut(*_timeToHideHud - elapsedMillis);
    // Ends below zero, not at it: 800 with ticks of 100 reaches 0 on the eighth and hides on the
    // ninth.
    if (*_timeToHideHud >= 0) return;
    // Cleared before the event goes out, so that a listener may start a new timed bubble without
    // losing its time.
    _timeToHideHud.reset();
    // Comes before hide(), which may put the avatar into the container.
    emptyBubble(0);
    hide(false);
    dispatch(SkelEvents::TIMED_HUD_HIDDEN);
}

void Hud::keepHighlight() {
    // Freshly built pieces do not have the highlight yet.
    if (_highlighted) highlightAll();
}

void Hud::highlight() {
    _highlighted = true;
    SkelSprite::highlight();
    _container->highlightAll();
}

void Hud::greyOut() {
    _highlighted = false;
    SkelSprite::greyOut();
}

void Hud::destroy() {
    if (!destroyed()) _context.layers().removeFromLayer(this);
    SkelSprite::destroy();
    // The text and the avatar may be detached at this point, out of reach of the container, so
    // they are destroyed by name.
    _text->destroy();
    _partnerAvatar->destroy();
}

}  // namespace skv
