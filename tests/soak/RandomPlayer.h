#pragma once

#include <deque>

#include "play/Friends.h"
#include "support/TestServer.h"

namespace test {

// Does anything that a person, a clock or a network can do to the game, by the dice. The seed also decides the device
// and the saved game, if any. The first fault throws: a logged error, a broken rule of `checkShelter`, a state with no
// way back to the shelter, a save that has lost something, or objects that pile up.
class RandomPlayer : public Player {
public:
    explicit RandomPlayer(int number);
    ~RandomPlayer();

    void play(std::int64_t frames);
    // The last moves, oldest first.
    std::string trail() const;

private:
    struct Move {
        const char* name;
        int weight;
        void (RandomPlayer::*make)();
    };
    static const std::vector<Move> MOVES;

    void begin();
    void makeMove();
    void note(std::string words);
    void checkLog();
    std::int64_t framesPlayed() const;
    bool exited() const { return platform().testHost().exited; }
    void idle(int frames);

    vantor::Point anywhere();
    vantor::Point somethingToHit();
    vantor::Point someButton();

    void tapButton() { tapAt(someButton()); }
    void tapSomething() { tapAt(somethingToHit()); }
    void tapAnywhere() { tapAt(anywhere()); }
    void tapTwice();
    void tapTwoThings();
    void hold();
    void swipe();
    void scroll();
    void goToFloor();
    void leaveWindows();
    void escape() { pressBack(); }
    void typeSomething();
    void linger() { idle(60 + _dice.below(400)); }
    void jumpClock();
    void goAway();
    void startAgain();
    void crash();
    void troubleServer();
    void calmDown();

    Millis someTime();
    void startGame(Millis away);
    void checkControls();
    std::optional<vantor::Point> partOfLevelAt(double x) const;
    void checkLiveObjects();
    int spareObjects();

    platform::Random _dice;
    // Each move as often as he likes it.
    std::vector<const Move*> _tickets;
    TestServer _server;
    std::vector<std::string> _friendCodes;
    std::deque<std::string> _trail;
    std::vector<std::string> _errors;
    platform::LogRedirect _log;
    std::int64_t _earlierFrames = 0;
    std::size_t _objectsWithoutGame = 0;
    int _spareObjectsAtStart = 0;
};

}  // namespace test
