#pragma once

#include <cstdint>
#include <functional>

#include "data/save/SaveFile.h"
#include "vantor/events/EventDispatcher.h"

namespace skv {

class FriendState;
class HttpDataEvent;
class IContext;

// Keeps the player's record on this device and mirrors it on the game server.
class SaveManager final : public EventDispatcher {
public:
    // Sent when the server has confirmed a copy.
    static constexpr EventType COPY_CONFIRMED = "COPY_CONFIRMED";

    // What loading has to tell the layers above.
    struct LoadListener {
        // No record of this device was found, which the publisher is to hear of.
        std::function<void()> onNewGame = [] {};
        // For each made-up friend in the record, whom the friends service is to hold.
        std::function<void(FriendState&)> onFakeFriend = [](FriendState&) {};
    };

    explicit SaveManager(IContext& context);

    // The saved record or a new one. A save that is there but cannot be opened ends the program, with saving off.
    Ref<PlayerState> load(const LoadListener& listener);
    // Whether the save that load found was damaged, and so kept aside under another name.
    bool keptDamagedSave() const { return _file.setAsideDamaged(); }
    // Writes the record here and, unless `onlyOffline`, sends a copy stamped with the time. The record itself takes
    // that stamp once the server has confirmed it.
    void save(PlayerState& state);

    // The copies of this run are numbered from 1: the last one sent, and the newest that the server has confirmed.
    int lastCopySent() const { return _lastCopySent; }
    int lastCopyConfirmed() const { return _lastCopyConfirmed; }

    // Asks for the server's copy. SAVE_LOADED follows if there is one.
    void loadOnline();
    const Ref<PlayerState>& loadedPlayerState() const { return _loadedPlayerState; }

    bool onlyOffline() const { return _onlyOffline; }
    void setOnlyOffline(bool onlyOffline) { _onlyOffline = onlyOffline; }

    // While false nothing is written or sent.
    bool saveEnabled = true;

private:
    void onReply(HttpDataEvent& reply);
    void confirm(const Ref<PlayerState>& state, std::uint32_t timestamp, int copy);

    IContext& _context;
    SaveFile _file;
    // The record that was last loaded or saved.
    Ref<PlayerState> _stateInUse;
    Ref<PlayerState> _loadedPlayerState;
    bool _onlyOffline = false;
    int _lastCopySent = 0;
    int _lastCopyConfirmed = 0;
};

}  // namespace skv
