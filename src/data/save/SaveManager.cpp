/*
 * Keeps one current record, writes it to the local file and mirrors it online. A save goes to disk
 * first; a stamped copy then goes to the server, whose reply comes back through the connector's
 * event to the callback bound to that copy. Those replies are heard only after loadOnline has
 * registered the listener. A record fetched from the server is held apart from the one in use
 * until a listener takes it.
 */
#include "data/save/SaveManager.h"

#include <nlohmann/json.hpp>

#include "context/IContext.h"
#include "data/net/HttpConnector.h"
#include "data/records/PlayerState.h"
#include "data/records/RecordCodec.h"
#include "platform/Host.h"
#include "platform/Platform.h"
#include "platform/Sql.h"
#include "utils/Utils.h"

namespace skv {

SaveManager::SaveManager(IContext& context) : _context(context), _file(context.platform()) {}

Ref<PlayerState> SaveManager::load(const LoadListener& listener) {
    try {
        _stateInUse = _file.open();
    } catch (const platform::SqlError& error) {
        // Saving goes off before the failure is reported, so the blank record returned below can't
        // replace the file that could not be opened.
        saveEnabled = false;
        _context.platform().host->fail(concat("Cannot open the saved game: ", error.what()));
        return makeRef<PlayerState>(_context.platform());
    }

    if (!_stateInUse) {
        listener.onNewGame();
        _stateInUse = makeRef<PlayerState>(_context.platform());
    }
    for (const Ref<FriendState>& known : _stateInUse->friends) {
        if (known->fakeFriend) listener.onFakeFriend(*known);
    }
    return _stateInUse;
}

void SaveManager::save(PlayerState& state) {
    if (!saveEnabled) return;
    _stateInUse = &state;
    _file.write(state);
    if (_onlyOffline) return;

    const auto stamped = makeRef<PlayerState>(state);
    const auto timestamp = cut<std::uint32_t>(static_cast<double>(_context.now()) / 1000);
    stamped->save_timestamp = timestamp;
    // The callback binds this record, stamp and number now, so a late reply still confirms the
    // right copy after further saves.
    _context.http().store(Utils::getEncodedPlayerState(*stamped), Utils::getEncodedPlayerInfo(*stamped),
                          [onConfirmed = weakCall(this, &SaveManager::confirm, _stateInUse, timestamp,
                                                  ++_lastCopySent)](const ReplyData&) { onConfirmed(); });
}

void SaveManager::loadOnline() {
    // Store confirmations only count from here on: without a social login the server keeps no copy to be in step with.
    _context.http().addEventListener(SkelEvents::DATA_LOADED, this, &SaveManager::onReply);
    _context.http().load();
}

void SaveManager::onReply(HttpDataEvent& reply) {
    if (!reply.ok()) return;
    if (reply.action() == HttpRequestType::STORE) {
        reply.runCallback();
    } else if (reply.action() == HttpRequestType::GET && reply.data().is_string()) {
        if (const auto state = decodeRecord<PlayerState>(reply.data().get_ref<const std::string&>())) {
            // Stored before the event, whose listeners can then read it through loadedPlayerState.
            _loadedPlayerState = state;
            dispatch(SkelEvents::SAVE_LOADED);
        }
    }
}

void SaveManager::confirm(const Ref<PlayerState>& state, std::uint32_t timestamp, int copy) {
    // After a logout, or once the server's copy has been taken, this record would overwrite its successor.
    if (!saveEnabled || state != _stateInUse) return;
    // Replies may come out of order: if copy 3 is confirmed before copy 2, both maxima keep the
    // values of copy 3.
    state->save_timestamp = std::max(state->save_timestamp, timestamp);
    _file.write(*state);
    _lastCopyConfirmed = std::max(_lastCopyConfirmed, copy);
    dispatch(COPY_CONFIRMED);
}

}  // namespace skv
