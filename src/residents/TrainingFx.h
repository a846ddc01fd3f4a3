#pragma once

#include "ui/SkelSprite.h"

namespace skv {

class Celebrity;
class Floor;

// The scene in which an expert trains a worker. It sends CUTSCENE_ON, CUTSCENE_OFF and FX_FINISHED.
class TrainingFx : public EventDispatcher {
public:
    // The expert must have its trainee, who works on the floor.
    TrainingFx(IContext& context, Celebrity& celebrity, Floor& floorWithTraining);

    void init();
    // The elevator has let the expert out.
    void onCelebrityOnFloor();
    // Shows the scene in full colour during a tutorial.
    void hightLight();

private:
    void onCelebrityInPlace();
    void startScan(int number);
    void runScan(const Ref<SkelSprite>& scan, int number, int step);
    void onScanOver(SkelSprite& scan);
    void startStar();
    void dropStar(const Ref<SkelSprite>& star, double drift);
    void train();
    void showText();
    void onTextShown();
    void finish();

    IContext& _context;
    Ref<Keepling> _trainedKeepling;
    Ref<Celebrity> _celebrity;
    Ref<Floor> _floorWithTraining;
    Ref<SkelSprite> _scansCanvas;
    Ref<SkelSprite> _starsCanvas;
    int _scansOver = 0;
    bool _trained = false;
};

}  // namespace skv
