/*
 * Adds markers to a MarkerManager through its public methods and checks which of them reach its
 * container, where they stand and what the manager reports. Each case builds a fresh manager on
 * the fixture's root. The first test covers the choice and layout of the shown markers, the second
 * the events, which depend on the building state.
 */
#include "shelter/markers/MarkerManager.h"

#include "events/MarkerStateChangeEvent.h"
#include "support/UiTest.h"

namespace {

using namespace skv;
using Markers = test::UiTest;
using M = MarkerManager;

TEST_F(Markers, TheTwoMostUrgentShowAndChoresHideBehindGoods) {
    using Which = const Ref<Marker> M::*;
    const struct {
        std::vector<void (M::*)()> added;
        std::vector<Which> shown;
    } cases[] = {
        {{&M::addHireMarker, &M::addFreeMarker, &M::addGoodsMarker, &M::addSellMarker},
         {&M::sellMarker, &M::goodsMarker}},
        {{&M::addHireMarker, &M::addFreeMarker, &M::addSellMarker}, {&M::sellMarker}},
        {{&M::addGoodsMarker, &M::addFreeMarker, &M::addGoodsMarker}, {&M::goodsMarker}},
        {{&M::addHireMarker, &M::addFreeMarker}, {&M::freeMarker, &M::hireMarker}},
        {{&M::addStarMarker, &M::addSellMarker}, {&M::sellMarker, &M::starMarker}},
    };
    for (const auto& [added, shown] : cases) {
        const auto markers = makeRef<M>(context, *root);
        for (const auto add : added) (*markers.*add)();
        ASSERT_EQ(markers->container->numChildren(), count(shown));
        for (int i = 0; i < count(shown); ++i) {
            EXPECT_EQ(markers->container->getChildAt(i), (*markers.*shown[i]).get());
            // The last marker stands at 0 and each one before it 90 further left: of two, index 0
            // is at (0 + 1 - 2) * 90 = -90.
            EXPECT_EQ(markers->container->getChildAt(i)->x(), (i + 1 - count(shown)) * 90);
        }
    }
}

TEST_F(Markers, OnlyAnOpenedFloorReportsAndAClockIsNothingToDo) {
    const auto markers = makeRef<M>(context, *root);
    const auto reports = test::recordEvents(*markers, {SkelEvents::MARKER_STATE_CHANGED});
    markers->addClockMarker();
    markers->addHireMarker();
    EXPECT_TRUE(reports->events.empty());

    markers->setBuildingState(BuildingState::OPENED);
    EXPECT_TRUE(reports->last<MarkerStateChangeEvent>().somethingToDo);

    // The clock marker is still there, so the false report below means that it doesn't count.
    markers->enableHireMarker = false;
    markers->removeHireMarker();
    markers->addHireMarker();
    EXPECT_FALSE(reports->last<MarkerStateChangeEvent>().somethingToDo);
}

}  // namespace
