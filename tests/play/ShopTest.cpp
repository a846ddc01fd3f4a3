/*
 * Plays through buying: packs paid for through the stores, the shop and shortage windows, the
 * price list, and the timed offers. Tests set device, settings, server and prepare first and then
 * call start(), since the game and its store account are set up from them. After that they act
 * through taps or dispatched events, let game time pass, and compare balances with the starting
 * values in SavedShelter. The store account of the test platform plays the store's part: its
 * outcome, reachability and lists of undelivered and unavailable products decide what a purchase
 * meets. A gallery scene at the end takes pictures of the same windows.
 */
#include "app/PurchaseFlow.h"
#include "events/PurchaseEvent.h"
#include "events/WindowEvents.h"
#include "hud/TopPanel.h"
#include "lang/Language.h"
#include "platform/DeviceExtension.h"
#include "platform/Stores.h"
#include "platform/UrlMonitor.h"
#include "play/MetaMoves.h"
#include "play/gallery/Gallery.h"
#include "popups/meta/AchievementsWindow.h"
#include "popups/shop/CashShopWindow.h"
#include "popups/shop/NotEnoughFundsWindow.h"
#include "popups/shop/PromotionTeaser.h"
#include "popups/shop/PromotionWindow.h"
#include "popups/shop/ShopSlot.h"
#include "presentation/CheatManager.h"
#include "residents/Keepling.h"
#include "shelter/production/ProductionFloor.h"
#include "shop/PromotionManager.h"
#include "shop/PurchaseItem.h"
#include "shop/PurchaseManager.h"
#include "shop/stores/GoogleCSV.h"
#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "support/TestServer.h"
#include "ui/Layers.h"
#include "ui/Layout.h"
#include "vantor/text/TextField.h"

using namespace skv;
using namespace test;
using Outcome = platform::StoreAccount::Outcome;

namespace {

// Must equal the gold that SavedShelter's constructor gives, because the expected balances are
// counted from it.
constexpr int GOLD = 12480;
constexpr int FIRST_GOLD_PACK = 5000;

struct ShopTest : PlayTest {
    ShopTest() { server = &host; }
    // The game is stopped here, while host still exists; members are destroyed after this body and
    // before the base class, so leaving it to PlayTest would let the game outlive its server.
    ~ShopTest() override { kill(); }

    void buyFirstGoldPack() {
        // An open shop is used again, so a test can buy several times in a row without stacking
        // windows.
        if (!windows().find<CashShopWindow>()) game().dispatch<CashShopWindowEvent>(CurrencyType::GOLD);
        for (ShopSlot* slot : findAll<ShopSlot>(window<CashShopWindow>())) {
            if (slot->currencyType() != CurrencyType::GOLD) continue;
            tap(slot);
            // Returns after the first gold tile, and the half second lets the store's answer
            // arrive. When the shop has no gold tile nothing is tapped, so callers have to check
            // the balance themselves.
            return wait(SECOND / 2);
        }
    }
    // The dimmer counts as present when the object hit in the middle of the screen lies directly
    // in the TEXT layer.
    bool dimmed() const { return contains(context().layers().layer(LayerId::TEXT).objects(), hitAt({320, 600})); }
    platform::StoreAccount& account() const { return platform().stores->account; }

    TestServer host;
};

// One platform and store to run the purchase tests on. A null goldPack marks a platform without a
// paying store; otherwise it is the first gold pack's id as that store spells it.
struct Store {
    const char* name;
    platform::Device device;
    const char* owner;
    const char* goldPack;
};

// GoogleTest finds this by its name and prints the store's name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const Store& store, std::ostream* out) {
    *out << store.name;
}

struct EveryStore : ShopTest, testing::WithParamInterface<Store> {
    EveryStore() {
        device = GetParam().device;
        settings[Config::STORE_OWNER] = GetParam().owner;
    }
    bool takesPayment() const { return GetParam().goldPack; }
};

TEST_P(EveryStore, CreditsAPurchaseOnceAndAFailureNever) {
    // The first purchase is also made on the desktop, which takes no payment and yet credits the
    // pack.
    start(SavedShelter::small());
    buyFirstGoldPack();
    EXPECT_EQ(saved()->currencies->gold, GOLD + FIRST_GOLD_PACK);
    EXPECT_DOUBLE_EQ(saved()->summaryCash, 1.99);
    EXPECT_FALSE(dimmed());

    // Three troubles in turn: 0 fails and 1 is cancelled with the store in reach, while 2 would
    // succeed but cannot reach the store. Each has to take the dimmer away again and leave the
    // gold at 12480 + 5000 = 17480.
    for (int trouble = 0; takesPayment() && trouble < 3; ++trouble) {
        account().outcome = trouble == 0 ? Outcome::FAIL : trouble == 1 ? Outcome::CANCEL : Outcome::SUCCEED;
        account().reachable = trouble < 2;
        buyFirstGoldPack();
        EXPECT_FALSE(dimmed()) << trouble;
    }
    EXPECT_EQ(money().gold, GOLD + FIRST_GOLD_PACK);
}

TEST_P(EveryStore, CreditsWhatWasLeftPendingAndSellsDespiteAnUnavailableProduct) {
    if (!takesPayment()) return;
    prepare = [](TestPlatform& platform) {
        // The pack waits in the account before the game starts, as if an earlier run had paid for
        // it and ended too soon.
        platform.stores->account.undelivered = {GetParam().goldPack};
        // Two spellings, because the App Store ids are in mixed case and the Amazon ones in lower
        // case.
        platform.stores->account.unavailable = {"com.zentrae.skelvane.diamondpack1",
                                                "com.zentrae.skelvane.DiamondPack1"};
    };
    start(SavedShelter::small());
    wait(SECOND);
    EXPECT_EQ(saved()->currencies->gold, GOLD + FIRST_GOLD_PACK);
    // An empty list shows that the pack was also finished with the store, and so will not be
    // handed over again.
    EXPECT_TRUE(account().undelivered.empty());
    EXPECT_TRUE(context().purchaseManager().inited());
}

// The names become part of the test names, so they must be unique and hold no blanks or
// punctuation; hence "AppStore" in one word.
INSTANTIATE_TEST_SUITE_P(Shop, EveryStore,
                         testing::Values(Store{"Desktop", {.uid = "desktop"}, "googleplay", nullptr},
                                         Store{"AppStore", iPhone(), "googleplay", "com.zentrae.skelvane.GoldPack1"},
                                         Store{"Play", androidPhone(), "googleplay",
                                               "air.com.zentrae.skelvane.goldpack1"},
                                         Store{"Amazon", kindleFire(), "amazon", "com.zentrae.skelvane.goldpack1"}),
                         [](const auto& info) { return info.param.name; });

// A device whose extension can show a message thanks the player for a confirmed purchase; every device logs it.
TEST_F(ShopTest, AConfirmedPurchaseIsLoggedAndThankedForWhereTheDeviceShowsMessages) {
    device = androidPhone();
    for (const bool canShow : {false, true}) {
        SCOPED_TRACE(canShow);
        prepare = [canShow](TestPlatform& platform) { platform.deviceExtension->supported = canShow; };
        // A new capture for each pass, so that lines logged in the first cannot satisfy the checks
        // of the second.
        const LogCapture log;
        start(SavedShelter::small());
        buyFirstGoldPack();
        ASSERT_EQ(money().gold, GOLD + FIRST_GOLD_PACK);
        EXPECT_TRUE(log.hasLine("purchase log: started air.com.zentrae.skelvane.goldpack1"));
        EXPECT_TRUE(log.hasLine("purchase log: confirmed air.com.zentrae.skelvane.goldpack1"));
        const auto& shown = platform().deviceExtension->shown();
        ASSERT_EQ(shown.size(), canShow ? 1U : 0U);
        if (canShow) {
            EXPECT_EQ(std::tie(shown[0].title, shown[0].message, shown[0].button),
                      std::tie("Thank you!", "Your purchase has reached the shelter.", "OK"));
        }
    }
}

// The error line goes to the purchase log, which a manager started without one does not keep.
TEST_F(ShopTest, APurchaseBeforeTheStoreHasDescribedItsProductsIsRefusedWithAnErrorLine) {
    start(SavedShelter::small());
    for (const bool withLogger : {true, false}) {
        SCOPED_TRACE(withLogger);
        const LogCapture log;
        // A second manager beside the game's own, asked for a purchase straight after init(), when
        // no answer of the store can have come in yet.
        const auto early = makeRef<PurchaseManager>(context());
        early->init(withLogger);
        const auto failures = recordEvents(*early, {SkelEvents::ON_PURCHASE_FAILURE, SkelEvents::ON_PURCHASED});
        EXPECT_FALSE(early->purchase("com.zentrae.skelvane.GoldPack1"));
        EXPECT_EQ(log.hasLine("purchase log: error: refused"), withLogger);
        EXPECT_EQ(log.hasLine("purchase log: opened"), withLogger);
        // The refusal must not disturb the start: the products still arrive, and neither a failure
        // nor a purchase is announced afterwards.
        wait(SECOND);
        EXPECT_TRUE(early->inited());
        EXPECT_TRUE(failures->types.empty());
    }
}

TEST_F(ShopTest, APurchaseThatTheStoreFailedToConsumeIsNotCreditedAgainAtTheNextStart) {
    const std::string pack = "air.com.zentrae.skelvane.goldpack1";
    device = androidPhone();
    start(SavedShelter::small());
    waitUntil([&] { return context().purchaseManager().inited(); });
    level().dispatch<PurchaseEvent>(pack);
    // Cut off only after the purchase was sent, so the pack is credited and it is the step after
    // it that fails.
    account().reachable = false;
    wait(SECOND / 2);
    EXPECT_EQ(money().gold, GOLD + FIRST_GOLD_PACK);

    // The second leftover is a new purchase.
    prepare = [&](TestPlatform& platform) { platform.stores->account.undelivered = {pack}; };
    // Both restarts find the same pack left over. The first is the purchase already credited, so
    // the gold stays at 17480; the second adds 5000 and makes 22480.
    for (const int packs : {1, 2}) {
        restart();
        wait(SECOND / 2);
        EXPECT_TRUE(account().undelivered.empty());
        EXPECT_EQ(money().gold, GOLD + packs * FIRST_GOLD_PACK);
    }
}

// The App Store may hand over a purchase left pending from before while the game is still offline. Its products are
// described all the same once the network comes, so the shop opens in that run.
TEST_F(ShopTest, AnAppStorePurchaseHandedOverOfflineLeavesTheProductsToBeDescribedOnline) {
    // Without a server the game starts offline, yet the store account can still hand over the
    // pack.
    server = nullptr;
    device = iPhone();
    prepare = [](TestPlatform& platform) { platform.stores->account.undelivered = {"com.zentrae.skelvane.GoldPack1"}; };
    start(SavedShelter::small());
    wait(SECOND);
    ASSERT_EQ(money().gold, GOLD + FIRST_GOLD_PACK);
    // Holds the point of the test: crediting the leftover must not count as having the products
    // described, or the later connection would have nothing to do.
    ASSERT_FALSE(context().purchaseManager().inited());

    context().internetConnectionMonitor().setAvailable(true);
    wait(SECOND);
    EXPECT_TRUE(context().purchaseManager().inited());
}

// The dimmer covers what can be seen, the spinner stands in the middle of the whole drawing surface.
TEST_F(ShopTest, TheSpinnerTurnsInTheMiddleOfTheDrawingSurface) {
    device = kindleFire();
    settings[Config::STORE_OWNER] = "amazon";
    start(SavedShelter::small());
    waitUntil([&] { return context().purchaseManager().inited(); });
    level().dispatch<PurchaseEvent>("com.zentrae.skelvane.goldpack1");
    // Checked without a wait in between: the dimmer comes up within the dispatch, and it has to be
    // measured before the purchase settles and removes it.
    ASSERT_TRUE(dimmed());
    const auto* dimmer = hitAt({320, 600});
    ASSERT_EQ(dimmer->numChildren(), 1);
    const Box spinner = boxOf(*dimmer->getChildAt(0));
    const double scale = context().scale();
    // The viewport is measured in device pixels and the spinner in game units, so the viewport is
    // divided by the scale before it is halved.
    EXPECT_NEAR(spinner.x + spinner.width / 2, context().viewportWidth() / scale / 2, 1);
    EXPECT_NEAR(spinner.y + spinner.height / 2, context().viewportHeight() / scale / 2, 1);
    EXPECT_NEAR(dimmer->height(), context().bounds().height, 1);
}

TEST_F(ShopTest, OfflineNothingIsSoldAndNoDimmerStays) {
    server = nullptr;
    start(SavedShelter::small());
    // A purchase is asked for in three ways, by a shop tile, by the shortage window's Buy and by
    // an event sent straight to the level. None may change the gold or leave the dimmer up.
    buyFirstGoldPack();
    game().purchases->showNotEnoughFunds(CurrencyType::GOLD, 20000);
    window<NotEnoughFundsWindow>();
    tapText(text::Buy);
    window(SkelWindows::NO_CONNECTION_POPUP);

    level().dispatch<PurchaseEvent>("com.zentrae.skelvane.GoldPack1");
    EXPECT_FALSE(dimmed());
    EXPECT_EQ(money().gold, GOLD);
}

TEST_F(ShopTest, AShortfallOffersTheSmallestPackThatCoversItAndLeadsToTheShop) {
    start(SavedShelter::small());
    // The last cost is more than even the x5,000 pack covers, and that pack is offered all the
    // same.
    for (const auto& [cost, pack] : {std::pair{15, "x300"}, {400, "x500"}, {99999, "x5,000"}}) {
        game().purchases->showNotEnoughFunds(CurrencyType::SOCIAL, cost);
        window<NotEnoughFundsWindow>();
        EXPECT_TRUE(sees(pack)) << describeScreen();
    }
    tapText(text::GoToShop);
    window<CashShopWindow>();
    // The shop opened from a social shortage has to show that currency.
    EXPECT_TRUE(game().topPanel->isSocialCurrentVisible());
}

// Without gold packs the shortage window offers none, even once a late answer of the store comes in after it has gone,
// and the shop leaves out what it cannot sell, however few tiles remain.
TEST_F(ShopTest, WindowsDoWithoutThePacksThatAreMissing) {
    start(SavedShelter::small());
    PurchaseManager& store = context().purchaseManager();
    waitUntil([&] { return store.inited(); });
    const auto goldPacks = store.getProductsByCurrency(CurrencyType::GOLD);
    // A pack without a currency can no longer be sold as gold. The list is fetched beforehand,
    // because it is looked up by the currency that this loop clears.
    for (PurchaseItem* pack : goldPacks) pack->currencyType.reset();

    game().purchases->showNotEnoughFunds(CurrencyType::GOLD, 20000);
    EXPECT_EQ(findAll<SkelButton>(window<NotEnoughFundsWindow>()).size(), 2U);
    windows().removeAll();
    waitForNoWindow();
    // Repeats the store's announcement when the shortage window is gone, so a listener left behind
    // by that window would be called now.
    store.dispatch(SkelEvents::INIT);
    wait(SECOND / 4);

    const auto packs = store.getProductsVisibleInShop();
    std::vector<Ref<PurchaseItem>> sellable;
    std::ranges::copy_if(packs, std::back_inserter(sellable),
                         [](const auto& item) { return item->currencyType.has_value(); });
    for (const std::size_t tiles : {sellable.size(), 3UL, 1UL}) {
        // One pack without a currency goes in front of the sellable ones. With three of those the
        // shop is given four items and must show three tiles.
        std::vector<Ref<PurchaseItem>> items = {goldPacks.front()};
        items.insert(items.end(), sellable.begin(), sellable.begin() + static_cast<std::ptrdiff_t>(tiles));
        windows().open<CashShopWindow>()->init(items, CurrencyType::SOCIAL);
        EXPECT_EQ(findAll<ShopSlot>(window<CashShopWindow>()).size(), tiles);
        windows().removeAll();
        waitForNoWindow();
    }
}

TEST(PriceList, ReadsWhatASpreadsheetSavesAndSkipsTheRest) {
    // Prices are in millionths. The "a" line has a quoted id that ends at the comma, a decimal
    // comma with an exponent (1,99E+07 is 19.9), a price cut to four decimals (7654321 is 7.6543),
    // a word for a price and an empty one. The two "b" lines show that the later one replaces the
    // earlier, and that the last line needs no line break.
    const GoogleCSV list(
        "header\r\n"
        "\"a,published\";Title;Text;false; US;1,99E+07;PL;7654321;DE;cheap;FR;;;\r\n"
        "b;Old;Text;false;US;1\n"
        "b;New;Text;false;US; 990000");
    EXPECT_EQ(list.price("a", "US"), 19.9);
    EXPECT_EQ(list.price("a", "PL"), 7.6543);
    EXPECT_FALSE(list.price("a", "DE") || list.price("a", "FR") || list.price("c", "US"));
    EXPECT_EQ(list.price("b", "US"), 0.99);
    EXPECT_EQ(list.getProduct("b")->title, "New");
}

// The export puts one blank before a key, and nothing more is taken off; a line that stops after its id still stands
// for its product, which then has no title and no price.
TEST(PriceList, TakesOneBlankOffAKeyAndLetsALineOfAnIdAloneClearItsProduct) {
    // Two blanks before US leave the key " US", and the blank after GB stays in "GB ". The last
    // line also shows that the carriage return does not become part of the id.
    const GoogleCSV list(
        "header\r\n"
        "a;Title;Text;false;  US;1990000;GB ;990000\r\n"
        "b;Old;Text;false;US;1990000\r\n"
        "b\r\n");
    EXPECT_EQ(list.price("a", " US"), 1.99);
    EXPECT_EQ(list.price("a", "GB "), 0.99);
    EXPECT_FALSE(list.price("a", "US") || list.price("a", "GB"));
    ASSERT_TRUE(list.getProduct("b"));
    EXPECT_EQ(list.getProduct("b")->title, "");
    EXPECT_FALSE(list.price("b", "US"));
}

// The Play build's shop prices its packs from the price list, in which a pack's last line may stop after its id.
TEST_F(ShopTest, OnPlayAPackWhosePriceLineEndsAfterItsIdIsOfferedWithoutAPrice) {
    device = androidPhone();
    // The added line comes after the pack's full one and therefore replaces it. The shipped file
    // has to end with a line break, or the id would run into its last line.
    host.publish("products.csv",
                 readFile(assetsFolder() + "/../static/products.csv") + "air.com.zentrae.skelvane.goldpack2\n");
    start(SavedShelter::small());
    waitUntil([&] { return context().purchaseManager().inited(); });
    game().dispatch<CashShopWindowEvent>(CurrencyType::GOLD);
    std::vector<std::string> buttons;
    for (ShopSlot* slot : findAll<ShopSlot>(window<CashShopWindow>())) {
        if (slot->currencyType() == CurrencyType::GOLD) {
            // The price is the first text of a tile's first button.
            buttons.push_back(findAll<vantor::TextField>(*findAll<SkelButton>(*slot).at(0)).at(0)->text());
        }
    }
    ASSERT_GE(buttons.size(), 3U);
    EXPECT_EQ(buttons[0], "$0.99");
    // The tile stays in its place between its neighbours and reads Buy, so a missing price neither
    // hides the pack nor shifts the others.
    EXPECT_EQ(buttons[1], context().language().getText(text::Buy));
    EXPECT_EQ(buttons[2], "$3.99");
}

PromotionWindow& openOffer(Player& player) {
    PromotionManager& offers = player.context().promotionManager();
    // A teaser slides in and has arrived when its x is 0; a tap before that could miss it.
    player.waitUntil([&] { return offers.teaser() && offers.teaser()->x() == 0; }, "a teaser");
    player.tap(offers.teaser());
    return player.window<PromotionWindow>();
}

struct Offers : ShopTest {
    void startWithDue(SavedShelter shelter, PromotionTypes type) {
        // SavedShelter puts all offers a thousand days off. Without its entry this type is due at
        // once, and it is the only one that can come up.
        shelter->promotionsState->timesWhenNextPromotionCanOccur.erase(type);
        start(shelter);
        wait(2 * SECOND);
        EXPECT_FALSE(context().promotionManager().teaser()) << "not in the first half minute";
        // Together with the two seconds above this makes 32, just past the half minute in which
        // offers are held back.
        skip(30 * SECOND);
    }
    // Answers what the window showed.
    Ref<const Promotion> buy(PromotionTypes type) {
        PromotionWindow& window = openOffer(*this);
        // The reference keeps the promotion alive after its window has closed, since the balances
        // below and the caller still read it.
        const Ref<const Promotion> shown = &window.promotion();
        EXPECT_EQ(shown->promotionId, type);
        // The last button of the window is the one that buys.
        tap(findAll<SkelButton>(window).back());
        waitUntil([&] { return !windows().find<PromotionWindow>(); });
        wait(SECOND / 4);
        const int price = contentNumber(concat("SELECT Price FROM Promotions WHERE id = ", type));
        // 35 and 14 are the diamonds and social currency of a new SavedShelter. The price is paid
        // in diamonds, so an offer's own diamond bonus is set against it.
        EXPECT_EQ(saved()->currencies->premium, 35 - price + shown->diamondBonus);
        EXPECT_EQ(saved()->currencies->gold, GOLD + shown->goldBonus);
        EXPECT_EQ(saved()->currencies->social, 14 + shown->socialBonus);
        return shown;
    }
    // A shelter whose one good is in this state for the next hour.
    static SavedShelter busy(ProductionStateType state) {
        SavedShelter shelter = SavedShelter::small();
        ProductionState& good = *shelter.addGoods(2).front();
        // The choice below yields the field itself, so just the finish time that belongs to the
        // state is set. An hour outlasts the wait in startWithDue(), so the good is still busy
        // when its offer appears.
        good.state = state;
        (state == ProductionStateType::SELL ? good.sellingFinishTime : good.productionFinishTime) =
            VirtualClock::START + HOUR;
        return shelter;
    }
};

TEST_F(Offers, Currencies) {
    startWithDue(SavedShelter::small(), PromotionTypes::PREMIUM_CURRENCY);
    EXPECT_GT(buy(PromotionTypes::PREMIUM_CURRENCY)->diamondBonus, 0);
}

TEST_F(Offers, AFloorWithCurrencies) {
    startWithDue(SavedShelter::small(), PromotionTypes::FLOOR_AND_CURRENCY);
    const auto shown = buy(PromotionTypes::FLOOR_AND_CURRENCY);
    EXPECT_EQ(saved()->floors.back()->id, shown->newFloorId);
}

TEST_F(Offers, APremiumFloor) {
    startWithDue(SavedShelter::small(), PromotionTypes::PREMIUM_FLOOR);
    const auto shown = buy(PromotionTypes::PREMIUM_FLOOR);
    EXPECT_EQ(saved()->floors.back()->id, shown->premiumFloorId);
    EXPECT_TRUE(saved()->floors.back()->isPremium);
}

TEST_F(Offers, AHomeWithResidentsWhenTwoFloorsStandEmpty) {
    SavedShelter shelter;
    // No residents are added, so the food and science floors have nobody working there, and the
    // five counted at the end all come with the offer.
    for (const FloorType type : {FloorType::SHELTER, FloorType::FOOD, FloorType::SCIENCE}) shelter.addFloor(type);
    startWithDue(shelter, PromotionTypes::FLOOR_AND_FIVE_KEEPLINGS);
    const auto shown = buy(PromotionTypes::FLOOR_AND_FIVE_KEEPLINGS);
    EXPECT_EQ(level().floors()->back()->keeplings(), shown->newKeeplings);
    EXPECT_EQ(saved()->keeplings.size(), 5U);
}

TEST_F(Offers, ResidentsWhenAHomeOpens) {
    SavedShelter shelter = SavedShelter::small();
    // Replaces the opened state that addFloor() gives, so the home still has to be opened by hand.
    shelter.addFloor(FloorType::SHELTER).buildingState = BuildingState::READY_TO_OPEN;
    startWithDue(shelter, PromotionTypes::FILL_RESIDENTIAL_FLOOR);
    scrollToFloor(3);
    // Opening the home is what brings this offer up, so the tap comes before buy() waits for the
    // teaser.
    tap(floor(3).getOpenButton());
    buy(PromotionTypes::FILL_RESIDENTIAL_FLOOR);
    EXPECT_EQ(floor(3).numberOfKeeplings(), 5);
}

TEST_F(Offers, InstantProduction) {
    startWithDue(busy(ProductionStateType::PRODUCTION), PromotionTypes::INSTANT_PRODUCTION);
    buy(PromotionTypes::INSTANT_PRODUCTION);
    // The good had nearly an hour to go, so being ready now can only come from the offer.
    EXPECT_TRUE(floor<ProductionFloor>(2).isReadyToSell());
}

TEST_F(Offers, InstantSale) {
    startWithDue(busy(ProductionStateType::SELL), PromotionTypes::INSTANT_SELL);
    buy(PromotionTypes::INSTANT_SELL);
    EXPECT_TRUE(floor<ProductionFloor>(2).isCollect());
}

TEST_F(Offers, CountDownAndDoNotComeBackTooSoon) {
    startWithDue(SavedShelter::small(), PromotionTypes::PREMIUM_FLOOR);
    openOffer(*this);
    skip(30 * SECOND);
    // Either number will do, because opening the window takes a little of the minute that the
    // offer lasts.
    EXPECT_TRUE(sees("29") || sees("30")) << describeScreen();
    skip(30 * SECOND);
    EXPECT_FALSE(windows().getWindowAtTop());
    // The offer ran out unbought: it must set its own cooldown, or it would be due again at once,
    // and it must cost nothing.
    wait(3 * SECOND);
    EXPECT_FALSE(context().promotionManager().teaser());
    EXPECT_EQ(money().premium, 35);
}

TEST_F(Offers, ThatHaveLostTheirShopItemOrTheirFloorChargeNothing) {
    SavedShelter shelter;
    // One row for each design that is not a home, so a type comes up as often as it has designs.
    // As addFloor() moves on to the next design each time, all of them get built and the floor
    // offer has none left to give.
    for (const std::string& type :
         contentColumn(concat("SELECT Type FROM Floors WHERE Type != ", FloorType::SHELTER))) {
        shelter.addFloor(static_cast<FloorType>(std::stoi(type)));
    }
    start(shelter);
    PromotionManager& offers = context().promotionManager();

    offers.startPromotion(PromotionTypes::FLOOR_AND_CURRENCY);
    waitUntil([&] { return offers.teaser() && offers.teaser()->x() == 0; }, "a teaser");
    tap(offers.teaser());
    wait(SECOND / 4);
    // The tap ends the offer without opening a window. The teaser must be gone before the next
    // offer is started below.
    EXPECT_FALSE(offers.teaser() || windows().getWindowAtTop());

    // With its id changed, the pack can no longer be found by the number that the promotion refers
    // to.
    context().purchaseManager().getProductById(contentNumber("SELECT PremiumShopId FROM Promotions WHERE id = 1"))->id =
        -1;
    offers.startPromotion(PromotionTypes::PREMIUM_CURRENCY);
    SkelButton* buy = findAll<SkelButton>(openOffer(*this)).back();
    // With no price to show, the button says nothing.
    const auto words = findAll<vantor::TextField>(*buy);
    ASSERT_EQ(words.size(), 1U);
    EXPECT_EQ(words[0]->text(), " ");
    tap(buy);
    waitForNoWindow();
    EXPECT_EQ(money().gold, GOLD);
    EXPECT_EQ(money().premium, 35);
}

// A store offer whose pack the store has not described yet has no price to show: its Buy reads so, not "0 ".
TEST_F(Offers, SoldByAPackThatTheStoreHasNotDescribedSayBuy) {
    start(SavedShelter::small());
    PurchaseItem& pack =
        *context().purchaseManager().getProductById(contentNumber("SELECT PremiumShopId FROM Promotions WHERE id = 1"));
    // Changed before the offer starts, so that the window is built from a pack that looks
    // undescribed.
    pack.loaded = false;
    pack.price = "0";
    pack.currencySymbol.clear();
    pack.currencyCode.clear();
    context().promotionManager().startPromotion(PromotionTypes::PREMIUM_CURRENCY);
    openOffer(*this);
    wait(SECOND);
    EXPECT_TRUE(sees(text::Buy)) << describeScreen();
    EXPECT_FALSE(sees(pack.getPrice()));
}

// Both lines of a teaser are written on its banner, 176 high, not below it.
TEST_F(Offers, KeepTheirTeasersTextOnTheBanner) {
    start(SavedShelter::small());
    PromotionManager& offers = context().promotionManager();
    offers.startPromotion(PromotionTypes::PREMIUM_CURRENCY);
    waitUntil([&] { return offers.teaser() && offers.teaser()->x() == 0; }, "a teaser");
    for (const int line : {text::TeaserCurrencies, text::TapToSee}) {
        // Kept in a variable because the search result is compared with the end of this same list;
        // a second call would return another one.
        const auto fields = textFields();
        const auto field = std::ranges::find(fields, context().language().getText(line), &vantor::TextField::text);
        ASSERT_NE(field, fields.end()) << line;
        // Measured relative to the teaser, so 0 is the banner's top edge wherever the teaser
        // stands on the screen.
        const platform::Rectangle written = (*field)->getBounds(offers.teaser());
        EXPECT_GT(written.height, 0) << line;
        EXPECT_GE(written.top(), 0) << line;
        EXPECT_LE(written.bottom(), 176) << line;
    }
}

// The cheat menu walks through the offers, starting each as the last one's window closes. The offer that ends has
// told the banners it is gone before the next one says it is up, so a banner keeps out of the new teaser's way.
TEST_F(Offers, OneStartedAsTheLastOneEndsKeepsTheBannerBelowItsTeaser) {
    start(SavedShelter::small());
    context().cheatManager().showAllPromotions();
    openOffer(*this);
    // Closing the first offer is what starts the second, so the end of one and the start of the
    // other fall together.
    tapText(text::Cancel);
    PromotionManager& offers = context().promotionManager();
    waitUntil([&] { return offers.teaser() && offers.teaser()->x() == 0; }, "the next teaser");

    completeAchievement(*this, SkelAchievements::ACHI1);
    wait(SECOND);
    // This point lies below the 176 that a teaser takes up at the top. The achievements open only
    // if the banner has moved down there.
    tapAt({300, 300});
    window<AchievementsWindow>();
}

// A tutorial that starts while an offer's row is still on its way ends the offer for good: no teaser comes over the
// tutorial, and no cooldown is written for an offer that was never shown.
TEST_F(Offers, EndedBeforeItsRowHasArrivedShowNoTeaser) {
    start(SavedShelter::small());
    PromotionManager& offers = context().promotionManager();
    // A copy, not a reference, so it still holds the old times when it is compared after the offer
    // has ended.
    const auto cooldowns = offers.promotionsState()->timesWhenNextPromotionCanOccur;
    offers.startPromotion(PromotionTypes::PREMIUM_CURRENCY);
    // Called with no frame in between, so the row asked for by startPromotion() cannot have
    // arrived yet.
    offers.onTutorialStarted();
    wait(SECOND);
    EXPECT_FALSE(offers.teaser());
    EXPECT_EQ(offers.promotionsState()->timesWhenNextPromotionCanOccur, cooldowns);

    // The same wait without a tutorial does bring a teaser, which proves that a second is long
    // enough for the check above to mean something.
    offers.startPromotion(PromotionTypes::PREMIUM_CURRENCY);
    wait(SECOND);
    EXPECT_TRUE(offers.teaser()) << "the row does come";
}

TEST_F(Offers, PaidForInAnEarlierRunAreStillDelivered) {
    device = iPhone();
    prepare = [](TestPlatform& platform) {
        platform.stores->account.undelivered = {"com.zentrae.skelvane.PromotionFloorCurrency",
                                                "com.zentrae.skelvane.KeeplingFamily"};
    };
    start(SavedShelter::small());
    wait(SECOND);
    // The shelter starts with two floors and three residents. Each of the two purchases brings a
    // floor, and together they bring five residents, which makes eight.
    EXPECT_GE(saved()->floors.size(), 4U);
    EXPECT_EQ(saved()->keeplings.size(), 8U);
    EXPECT_GT(saved()->currencies->gold, GOLD);
}

}  // namespace

GALLERY_SCENE(shop) {
    // Set before start(), because the answer has to be in place when the game asks for its content
    // version.
    player.prepare = [](TestPlatform& platform) { platform.testHttp().answer("get_current_content_version", "15"); };
    player.start(SavedShelter::small());
    player.game().purchases->showNotEnoughFunds(CurrencyType::PREMIUM, 50);
    player.window<NotEnoughFundsWindow>();
    player.shot("not-enough-funds");
    player.tapText(text::GoToShop);
    player.window<CashShopWindow>();
    player.shot("shop");
    player.windows().removeAll();
    // The gold packs, from the gold slot's plus button.
    player.tapAt({100, 40});
    player.window<CashShopWindow>();
    player.shot("shop-gold");
    // Scrolls down to the gold packs that do not fit on the first picture.
    player.drag({320, 700}, {320, 450});
    player.wait(SECOND);
    player.shot("shop-gold-largest");
    player.windows().removeAll();

    PromotionManager& offers = player.context().promotionManager();
    // The numbers are cast straight to offer types, so 1 to 7 must all stand for an offer. Each is
    // cancelled before the next one starts, as one teaser is shown at a time.
    for (int type = 1; type <= 7; ++type) {
        offers.startPromotion(static_cast<PromotionTypes>(type));
        player.wait(SECOND);
        player.shot(concat("offer-", type, "-teaser"));
        openOffer(player);
        player.shot(concat("offer-", type));
        player.tapText(text::Cancel);
    }
}
