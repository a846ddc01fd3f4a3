#pragma once

#include <map>

#include "enums/LayerId.h"
#include "ui/SkelLayer.h"

namespace skv {

// What a layer moves with. GAME_COLUMN is the game itself, shifted to the design column of a wider screen.
enum class LayerParent { NONE, GAME, GAME_COLUMN, LEVEL, TUNNEL };

// The fixed set of layers through which everything is drawn.
class Layers : public SkelSprite {
public:
    explicit Layers(IContext& context);

    const std::map<LayerId, Ref<SkelLayer>>& getLayers() const { return _layers; }
    SkelLayer& layer(LayerId id) const { return *_layers.at(id); }

    // Hangs every layer that moves with `kind` under `parent`.
    void attachLayers(LayerParent kind, DisplayObject& parent);

    // On a culled layer the object stays hidden until the next tick finds it on the screen.
    void addToLayer(DisplayObject* object, LayerId id);
    // Puts the object at that place first, since a layer is sorted as it is added to.
    void place(DisplayObject* object, Point at, LayerId id);
    // Takes the object off whatever layer or other parent holds it. Null is ignored.
    void removeFromLayer(DisplayObject* object);
    // The same, and destroys it.
    void discard(DisplayObject* object);

    void hideLayer(LayerId id) { layer(id).setVisible(false); }
    void showLayer(LayerId id) { layer(id).setVisible(true); }
    void setLevelVisibility(bool visible);
    void setTunnelVisibility(bool visible);
    void disableLayers();
    void enableLayers();

    // Culls the visible layers.
    void tick();

private:
    std::map<LayerId, Ref<SkelLayer>> _layers;
};

}  // namespace skv
