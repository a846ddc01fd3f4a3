/*
 * Stamps events into two queues by importance and turns them into Base64 packages of JSON for the
 * sender to post. One timer moves packages from the queues to the sender, and a slower one brings
 * stored packages back from the database. Both timers start and stop with the host's reachability,
 * so events pile up in the queues while it is away. storeStatsQueue() empties the queues and the
 * sender into the database, or hands everything to the sender if that fails.
 */
#include "usage_stats/statistics/MobileStatisticsManager.h"

#include "platform/Loop.h"
#include "platform/Platform.h"
#include "usage_stats/statistics/MobileStatisticMediator.h"
#include "usage_stats/statistics/StatisticDatabase.h"
#include "utils/Base64.h"
#include "vantor/Timer.h"

namespace skv {
namespace {

constexpr double SEND_INTERVAL = 1000;
constexpr double REPLAY_INTERVAL = 5000;
constexpr int MILLIS_PER_MINUTE = 60'000;

}  // namespace

MobileStatisticsManager::MobileStatisticsManager(platform::Platform& platform, std::string host,
                                                 EventStatisticParameters parameters)
    : _platform(platform),
      _parameters(std::move(parameters)),
      _database(std::make_unique<StatisticDatabase>(platform, "statistics.db")),
      _sender(makeRef<MobileStatisticMediator>(platform, std::move(host), _parameters.game_name)),
      _sendTimer(makeRef<Timer>(*platform.loop, SEND_INTERVAL)),
      _replayTimer(makeRef<Timer>(*platform.loop, REPLAY_INTERVAL)) {
    _sender->addEventListener(MobileStatisticMediator::CHANGE, this, &MobileStatisticsManager::onReachability);
    _sendTimer->addEventListener(Timer::TIMER, this, &MobileStatisticsManager::onSendTick);
    _replayTimer->addEventListener(Timer::TIMER, this, &MobileStatisticsManager::onReplayTick);
    // Posted to the loop rather than called here, so that the login event is stamped with the
    // parameters as they stand when the loop gets to it.
    platform.loop->post(weakCall(this, &MobileStatisticsManager::pruneAndLogIn));
}

// Defined here because the header only declares StatisticDatabase, and unique_ptr needs the
// complete type to delete it.
MobileStatisticsManager::~MobileStatisticsManager() = default;

void MobileStatisticsManager::sendLoginStatistics(bool registers) {
    add(_important, LoginDataStatistic(registers));
}

void MobileStatisticsManager::sendPaymentStatistics(std::string_view package, int count, std::string_view currency,
                                                    int amount, int test, StatFields additional) {
    add(_important, PaymentStatistic(package, count, currency, amount, test, std::move(additional)));
}

void MobileStatisticsManager::sendActionStatistics(std::string_view type, StatFields additional, bool important) {
    // The queue decides the type stored with the package, and with it whether the ten-day pruning
    // can remove it.
    add(important ? _important : _unimportant, ActionStatistic(type, std::move(additional)));
}

void MobileStatisticsManager::sendResourceStatistic(std::string_view type, std::string_view source, int amount,
                                                    StatFields additional) {
    add(_unimportant, ResourceStatistic(type, source, amount, std::move(additional)));
}

void MobileStatisticsManager::sendOnlineStatusStatistics() {
    add(_unimportant, OnlineStatus(_sender->online()));
}

void MobileStatisticsManager::sendSystemInfoStatistics(std::string_view os) {
    add(_unimportant, SystemInfoStatistic(os));
}

void MobileStatisticsManager::sendUserDataStatistics(UserData user) {
    const platform::Clock& clock = *_platform.clock;
    // The offset is taken for the present moment and its sign is turned: two hours ahead of UTC is
    // 7,200,000 ms, which gives -120.
    const auto timeZone = static_cast<int>(-clock.utcOffsetMillis(clock.epochMillis()) / MILLIS_PER_MINUTE);
    add(_unimportant, UserDataStatistics(std::move(user), timeZone));
}

void MobileStatisticsManager::sendInterfaceClick(std::string_view type, StatFields additional) {
    add(_unimportant, InterfaceClickStatistic(type, std::move(additional)));
}

void MobileStatisticsManager::sendShowWindowStatistics(std::string_view type, StatFields additional) {
    add(_unimportant, WindowShowStatistic(type, std::move(additional)));
}

void MobileStatisticsManager::sendFeedStatistics(StatFields properties, StatFields additional) {
    add(_unimportant, FeedStatistic(std::move(properties), std::move(additional)));
}

void MobileStatisticsManager::sendQuestStatistics(std::string_view id, std::string_view type) {
    add(_unimportant, QuestStatistic(id, type));
}

void MobileStatisticsManager::storeStatsQueue() {
    std::vector<StatisticMessage> packages;
    // Each queue is drained completely, so 40 waiting events become packages of 16, 16 and 8.
    for (Queue* queue : {&_important, &_unimportant}) {
        while (!queue->events.empty()) packages.push_back(queue->takePackage());
    }
    while (_sender->messageCount() > 0) packages.push_back(_sender->removeMessage());
    // With A and B at the sender and P from a queue, the list is P, B, A. Adding it back in
    // reverse leaves the sender with A, B, P, which the next call takes from the back as P, B, A
    // again.
    if (_database->storeStatistics(packages)) return;
    // None of them was kept, as when another program held the file too long. They wait with the sender, to be posted
    // or stored the next time, in the order that gives them to the database as they were given this time.
    for (auto package = packages.rbegin(); package != packages.rend(); ++package) _sender->addMessage(*package);
}

StatisticMessage MobileStatisticsManager::Queue::takePackage() {
    const int taken = std::min(count(events), packageSize);
    // Of 20 events the first package holds the 20th down to the 5th, and the oldest four stay. The
    // package must be built before the resize, which drops the events that these iterators point
    // to.
    const StatValue package = StatValue::array({events.rbegin(), events.rbegin() + taken});
    events.resize(events.size() - taken);
    return {std::string(type), Base64::encode(package.json())};
}

void MobileStatisticsManager::add(Queue& queue, const BaseStatistic& event) {
    // Time and identity are fixed here, so an event that is posted much later still tells when it
    // happened.
    queue.events.push_back(event.stamped(_parameters, _platform.clock->epochSeconds()));
}

void MobileStatisticsManager::pruneAndLogIn() {
    // An empty optional compares below any number, so a count that failed reads as not too many
    // rows.
    const bool tooManyRows = _database->getStatisticsLength() > dbLimit;
    if (tooManyRows) _database->removeImportant();
    // tooManyRows still tells the count from before the first removal, so this one follows even if
    // that brought the table under the limit.
    if (tooManyRows || _database->fileSize() > dbLimit) _database->removeUnimportant();

    const std::optional<bool> firstTime = _database->getFirstTime();
    // Without an answer it is unknown whether this is a first run, so no login is reported and no
    // mark is written.
    if (!firstTime) return;
    sendLoginStatistics(*firstTime);
    if (*firstTime) _database->storeFirstTime();
}

void MobileStatisticsManager::onReachability() {
    sendOnlineStatusStatistics();
    for (Timer* timer : {_sendTimer, _replayTimer}) _sender->online() ? timer->start() : timer->stop();
}

void MobileStatisticsManager::onSendTick() {
    for (Queue* queue : {&_important, &_unimportant}) {
        // Takes one package from each queue per tick, so a long queue leaves over several ticks.
        if (!queue->events.empty()) _sender->addMessage(queue->takePackage());
    }
    // Needed even when both queues are empty, since this is what retries a package whose post
    // failed.
    _sender->tryToPost();
}

void MobileStatisticsManager::onReplayTick() {
    const std::optional<StatisticMessage> stored = _database->getStatistics();
    if (!stored) return;
    _sender->addMessage(*stored);
    // Without this the next tick could fetch the same package again. If it is still unposted when
    // storeStatsQueue() runs, it is written back from the sender's list.
    _database->removeStatistic(stored->data);
}

}  // namespace skv
