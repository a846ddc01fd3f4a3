#pragma once

#include <array>
#include <memory>

#include "enums/HouseTypes.h"
#include "ui/SkelSprite.h"

namespace skv {

struct FlagRow;
struct Scenery;

// The surface in one scenery: five stages of skyline that slide at different speeds as the level scrolls, the flag,
// and the street with the elevator's hatch. A touch on any of them is sent as the skyline's own.
class Paralax : public SkelSprite {
public:
    // A STILL carries its street with it, and is placed by its owner.
    enum class Mode { STREET, STILL };

    static constexpr double PICTURE_WIDTH = 900;
    // Where the level rests to show the house, which is also the view of a still.
    static constexpr double HOUSE_VIEW_Y = -667;

    Paralax(IContext& context, HouseTypes type, Mode mode = Mode::STREET);

    HouseTypes type() const { return _type; }
    // The level's y at the top of its travel.
    double topLevelY() const;
    // None until one is set.
    const std::shared_ptr<const FlagRow>& currentFlag() const { return _currentFlag; }
    void setFlag(const std::shared_ptr<const FlagRow>& flag);

    void moveParalax(double levelY);
    void openStreet();
    void closeStreet();
    void show();
    void hide();

    void setIndex(int index) override;
    void destroy() override;

private:
    static constexpr int STAGES = 5;

    Ref<SkelSprite> picture(std::string_view name) const;
    std::array<SkelSprite*, 5> streetPieces() const {
        return {_street, _streetMask, _streetTop, _streetBot, _entrance};
    }
    void layStreet();
    void carryStreet();
    void cropStages();
    void placeFlag();
    void moveHatch(double openness);

    HouseTypes _type;
    Mode _mode;
    const Scenery& _scenery;
    // The nearest first.
    std::array<Ref<SkelSprite>, STAGES> _stages;
    Ref<SkelSprite> _street;
    Ref<SkelSprite> _streetMask;
    Ref<SkelSprite> _streetTop;
    Ref<SkelSprite> _streetBot;
    Ref<SkelSprite> _entrance;
    Ref<SkelSprite> _flagstaff;
    Ref<SkelSprite> _flag;
    std::shared_ptr<const FlagRow> _currentFlag;
    // Where the halves of the hatch lie when it is shut.
    Point _streetTopShut;
    Point _streetBotShut;
    double _levelY = 0;
};

}  // namespace skv
