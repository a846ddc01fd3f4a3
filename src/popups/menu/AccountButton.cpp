/*
 * Holds back a logout until the server has confirmed a fresh copy of the game. logOut starts the
 * wait and asks for a save; a confirmation, an error or the time limit leads to endBackup, which
 * lets the base log out. Only if the copy was confirmed does startAfresh then replace the local
 * game with a new one.
 */
#include "popups/menu/AccountButton.h"

#include "data/net/HttpConnector.h"
#include "data/records/PlayerState.h"
#include "data/save/SaveManager.h"
#include "popups/system/ExitNotificationPopup.h"
#include "social/FriendManager.h"
#include "ui/windows/WindowManager.h"
#include "vantor/Vantor.h"

namespace skv {
namespace {

constexpr double LONGEST_BACKUP_SECONDS = 10;

}  // namespace

AccountButton::AccountButton(IContext& context, EventDispatcher& window)
    : PartnerButton(context, context.friendManager()) {
    // The window may be gone by the time the login succeeds.
    loginCallback = [owner = Weak(&window)] {
        if (owner) owner->dispatch(SkelEvents::TRY_TO_LOAD_ONLINE);
    };
    logoutCallback = weakCall(this, &AccountButton::startAfresh);
    context.friendManager().addEventListener(SkelEvents::TRY_TO_LOAD_ONLINE, this, &AccountButton::refresh);
}

void AccountButton::destroy() {
    _context.friendManager().removeListenersOf(this);
    PartnerButton::destroy();
}

void AccountButton::logOut() {
    // A second tap during the wait changes nothing.
    if (_awaitedCopy) return;
    _backedUp = false;
    // Without the tie the server keeps no game, though it confirms every store.
    HttpConnector& http = _context.http();
    if (!http.connectedWithPartner || !_context.playerState().connectedToFacebook) return PartnerButton::logOut();

    SaveManager& saves = _context.saveManager();
    // Read before the save is asked for. If 7 was the last copy sent, this waits for 8, and a late
    // confirmation of 7 does not end the wait.
    _awaitedCopy = saves.lastCopySent() + 1;
    saves.addEventListener(SaveManager::COPY_CONFIRMED, this, &AccountButton::onConfirmed);
    http.addEventListener(SkelEvents::DATA_LOADED, this, &AccountButton::onReply);
    http.addEventListener(SkelEvents::CONNECTION_ERROR, this, &AccountButton::onConnectionError);
    _context.engine().delay(LONGEST_BACKUP_SECONDS, this, &AccountButton::endBackup, *_awaitedCopy);
    // Comes last, so that the listeners are in place for any answer.
    _context.friendManager().dispatch(SkelEvents::SAVE_GAME);
}

void AccountButton::onConfirmed() {
    if (_context.saveManager().lastCopyConfirmed() >= _awaitedCopy) endBackup(_awaitedCopy.value());
}

void AccountButton::onReply(HttpDataEvent& reply) {
    // Replies to other requests, and stores that succeed, do not end the wait.
    if (reply.action() == HttpRequestType::STORE && !reply.ok()) onConnectionError();
}

void AccountButton::onConnectionError() {
    endBackup(_awaitedCopy.value());
}

void AccountButton::endBackup(int copy) {
    // The delay is not cancelled, so it may fire late: if 8 is settled and 9 is awaited, its call
    // with 8 is ignored.
    if (_awaitedCopy != copy) return;
    _awaitedCopy.reset();
    _context.saveManager().removeListenersOf(this);
    _context.http().removeListenersOf(this);
    // After an error or the time limit this is normally false, and the logout goes ahead with the
    // local game kept.
    _backedUp = _context.saveManager().lastCopyConfirmed() >= copy;
    PartnerButton::logOut();
}

void AccountButton::startAfresh() {
    if (!_backedUp) return;
    SaveManager& saves = _context.saveManager();
    // Set before the new game is saved, so that it is not sent over the copy just confirmed.
    saves.setOnlyOffline(true);
    saves.save(*makeRef<PlayerState>(_context.platform()));
    // The old game is still in memory until the restart, and another save would overwrite the new
    // one.
    saves.saveEnabled = false;
    _context.windowManager().open<ExitNotificationPopup>()->init(text::RestartNotice);
}

}  // namespace skv
