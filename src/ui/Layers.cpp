/*
 * Builds one SkelLayer for each row of a constant table, and takes parents and groups from that
 * table afterwards. The order of the rows is the drawing order among layers with the same parent.
 * Group and parent are independent: the group says what a layer is hidden with, the parent what it
 * hangs under. Work that concerns all layers, such as touch and culling, goes through the map
 * instead.
 */
#include "ui/Layers.h"

namespace skv {
namespace {

// Layers that are shown and hidden together.
enum class Group { NONE, LEVEL, TUNNEL };

constexpr bool CULLED = true;
constexpr bool WHOLE = false;

// One row of the table. The blend may be left out, and only CAR and ULTIMATE_TOP set it.
struct LayerPlan {
    LayerId id;
    bool culled;
    LayerType type;
    Group group;
    LayerParent parent;
    BlendType blend = BlendType::DEFAULT;
};

// From the back to the front.
constexpr LayerPlan PLANS[] = {
    {LayerId::TUNNEL_MASK, WHOLE, LayerType::FAST, Group::NONE, LayerParent::GAME},
    {LayerId::TUNNEL_BACKGROUND, CULLED, LayerType::FAST, Group::TUNNEL, LayerParent::TUNNEL},
    {LayerId::TUNNEL_BACK, WHOLE, LayerType::FAST, Group::TUNNEL, LayerParent::TUNNEL},
    {LayerId::TUNNEL_SHAFTS, WHOLE, LayerType::FAST, Group::TUNNEL, LayerParent::TUNNEL},
    {LayerId::TUNNEL_KEEPLING, WHOLE, LayerType::MOVIECLIP, Group::TUNNEL, LayerParent::TUNNEL},
    {LayerId::TUNNEL_ELEVATOR_BACK, WHOLE, LayerType::FAST, Group::TUNNEL, LayerParent::TUNNEL},
    {LayerId::TUNNEL_FRIEND, WHOLE, LayerType::MOVIECLIP, Group::TUNNEL, LayerParent::TUNNEL},
    {LayerId::TUNNEL_ELEVATOR_FRONT, WHOLE, LayerType::FAST, Group::TUNNEL, LayerParent::TUNNEL},
    {LayerId::TUNNEL_STATS, WHOLE, LayerType::FAST, Group::TUNNEL, LayerParent::TUNNEL},
    {LayerId::TUNNEL_FRONT, WHOLE, LayerType::FAST, Group::TUNNEL, LayerParent::TUNNEL},
    {LayerId::TUNNEL_INFO, WHOLE, LayerType::FAST, Group::TUNNEL, LayerParent::TUNNEL},
    {LayerId::GROUND_LEVEL_SKY, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::GAME},
    {LayerId::BACKGROUND, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::ELEVATOR_CORNER, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::ELEVATOR_BACK, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::STREET, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::FLOOR, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::STREET_MASK, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::KEEPLINGS_SHADOWS, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::EFFECTS_BEHIND_KEEPLINGS, WHOLE, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::KEEPLINGS, CULLED, LayerType::MOVIECLIP, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::ELEVATOR_FRONT, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::FLOOR_FRONT_REGULAR, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::FLOOR_FRONT, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::FLOOR_SHADOW, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::FLOOR_CANVAS, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::KEEPLING_HUD, WHOLE, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::FLOOR_STRIPES, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::FLOOR_GATES, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::STREET_2, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::KEEPLINGS_SHADOWS_ON_STREET, CULLED, LayerType::FAST, Group::NONE, LayerParent::LEVEL},
    {LayerId::KEEPLINGS_ON_STREET, CULLED, LayerType::MOVIECLIP, Group::NONE, LayerParent::LEVEL},
    {LayerId::CAR, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL, BlendType::ALPHA},
    {LayerId::TOP_LEVEL, CULLED, LayerType::FAST, Group::NONE, LayerParent::LEVEL},
    {LayerId::TRAINING_BLENDE, CULLED, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::WINDOW_BLENDE, WHOLE, LayerType::FAST, Group::NONE, LayerParent::NONE},
    {LayerId::INTERFACE, WHOLE, LayerType::FAST, Group::NONE, LayerParent::NONE},
    {LayerId::WINDOW, WHOLE, LayerType::DISPLAY_LIST, Group::NONE, LayerParent::GAME_COLUMN},
    {LayerId::CUTSCENE, WHOLE, LayerType::FAST, Group::NONE, LayerParent::NONE},
    {LayerId::TEXT, WHOLE, LayerType::FAST, Group::NONE, LayerParent::GAME_COLUMN},
    {LayerId::EFFECTS, WHOLE, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL},
    {LayerId::TUNNEL_ULTIMATE_TOP, WHOLE, LayerType::FAST, Group::TUNNEL, LayerParent::TUNNEL},
    {LayerId::ULTIMATE_TOP, WHOLE, LayerType::FAST, Group::LEVEL, LayerParent::LEVEL, BlendType::ALPHA},
};

// Keeps no earlier state: showing a group also shows a member that hideLayer had hidden singly.
void setGroupVisible(const Layers& layers, Group group, bool visible) {
    for (const LayerPlan& plan : PLANS) {
        if (plan.group == group) layers.layer(plan.id).setVisible(visible);
    }
}

}  // namespace

Layers::Layers(IContext& context) : SkelSprite(context) {
    for (const LayerPlan& plan : PLANS) {
        // The id is the key, so of two rows with the same id only the later layer would remain. An
        // id without a row makes layer() throw, since it uses at().
        _layers[plan.id] = makeRef<SkelLayer>(context, plan.culled, plan.type, plan.blend);
    }
    // Has to follow the loop, because it looks up every layer of the tunnel group.
    setTunnelVisibility(false);
}

// Adds the matching layers in table order, so the order holds within one parent. Between layers of
// different parents, it is the order of the parents themselves that counts.
void Layers::attachLayers(LayerParent kind, DisplayObject& parent) {
    for (const LayerPlan& plan : PLANS) {
        if (plan.parent != kind) continue;
        // The offset is read once, here. If it changed later, these layers would stay where they
        // are.
        if (kind == LayerParent::GAME_COLUMN) layer(plan.id).setX(_context.offset());
        parent.addChild(&layer(plan.id));
    }
}

// Sorts the whole layer on each call. An object that moves afterwards is not sorted again by this
// class until the next add to that layer.
void Layers::addToLayer(DisplayObject* object, LayerId id) {
    layer(id).add(object);
    layer(id).sort();
}

void Layers::place(DisplayObject* object, Point at, LayerId id) {
    object->setPosition(at);
    addToLayer(object, id);
}

// Nothing here records which layer holds an object, so each one is asked to remove it. The detach
// before that covers a parent that is not a layer.
void Layers::removeFromLayer(DisplayObject* object) {
    detach(object);
    for (const auto& [id, layer] : _layers) layer->remove(object);
}

// Null has to be stopped here, ahead of the call to destroy. The removal comes first so that no
// layer is left holding a destroyed object.
void Layers::discard(DisplayObject* object) {
    if (!object) return;
    removeFromLayer(object);
    object->destroy();
}

// TOP_LEVEL, KEEPLINGS_ON_STREET and KEEPLINGS_SHADOWS_ON_STREET hang under the level but belong
// to no group, so this leaves them as they are.
void Layers::setLevelVisibility(bool visible) {
    setGroupVisible(*this, Group::LEVEL, visible);
}

// Leaves the level group alone, so switching between level and tunnel takes both calls.
// TUNNEL_MASK is in no group and is not affected either.
void Layers::setTunnelVisibility(bool visible) {
    setGroupVisible(*this, Group::TUNNEL, visible);
}

void Layers::disableLayers() {
    for (const auto& [id, layer] : _layers) layer->setTouchable(false);
}

// Calls do not nest: one call undoes any number of disableLayers, and also makes touchable a layer
// that was switched off singly.
void Layers::enableLayers() {
    for (const auto& [id, layer] : _layers) layer->setTouchable(true);
}

void Layers::tick() {
    for (const auto& [id, layer] : _layers) {
        // A hidden layer is skipped, so objects added to it meanwhile wait for the first tick
        // after it is shown.
        if (layer->visible()) layer->clip();
    }
}

}  // namespace skv
