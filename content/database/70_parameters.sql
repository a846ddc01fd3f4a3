-- Single tuning values.

INSERT INTO Parameters (Name, Value) VALUES
    -- A new player's purse. The first tutorial buys two floors with it.
    ('StartGoldValue', 400), ('StartSuppliesValue', 2), ('StartDiamondValue', 5),

    -- Ten times the factor from a finger's speed to the shelter's.
    ('ScreenSwipingSpeed', 2),

    -- Visitors' gifts: seconds of a borrowed elevator, and the share of the next floor's price that a rich one leaves.
    ('ElevatorUpgradeVip', 900), ('BestElevatorUpgradeVip', 600), ('VIPMoneyValue', 0.08),

    -- Arrivals: prices in diamonds, how many in a row may want a floor that is not built, hours between premium ones.
    ('SpeedUpQueue', 1), ('KeeplingPremiumCost', 1), ('KeeplingsWithoutSpecialityQueue', 3),
    ('KeeplingPremiumQueue1', 6), ('KeeplingPremiumQueue2', 10), ('KeeplingPremiumQueue3', 16), ('KeeplingPremiumQueue4', 24),

    -- Whole hours that the first to fourth expert of a kind prepares a lesson, and the diamonds that skip them.
    ('FirstExpertWasteTime', 3), ('SecondExpertWasteTime', 5), ('ThirdExpertWasteTime', 8), ('FourthExpertWasteTime', 12),
    ('FirstExpertSpeedUpCost', 2), ('SecondExpertSpeedUpCost', 3), ('ThirdExpertSpeedUpCost', 4), ('FourthExpertSpeedUpCost', 5),

    -- Floors between two inspections.
    ('ExpertAssessmentFloor', 6),

    -- The chance of an instant production for each worker in a dream job.
    ('InstantProduce', 0.08),

    -- The guided gifts wait for this many floors (construction) or openings of a floor's window (the others).
    ('TutorialPromotionsConstruction', 4), ('TutorialPromotionsProduction', 1), ('TutorialPromotionsSelling', 1),
    ('TutorialPromotionsSupplies', 8), ('TutorialPromotionsSpecialist', 3),

    -- The goods of every premium floor, at any depth: minutes to make, minutes to sell, gold.
    ('PremiumFloorGood1ProductionTime', 2), ('PremiumFloorGood1SellTime', 3), ('PremiumFloorGood1Gold', 200),
    ('PremiumFloorGood2ProductionTime', 10), ('PremiumFloorGood2SellTime', 12), ('PremiumFloorGood2Gold', 600),
    ('PremiumFloorGood3ProductionTime', 30), ('PremiumFloorGood3SellTime', 35), ('PremiumFloorGood3Gold', 1400),

    -- Timed offers in one run of the game, and hours between two gift codes.
    ('PromotionsSessionLimit', 1), ('GiftCodeCountdown', 24),

    -- Floor counts at which the player is asked for a rating, or to visit a page.
    ('FirstNotificationRate', 11), ('SecondNotificationRate', 21), ('ThirdNotificationRate', 33),
    ('Marketing_Studio', 0), ('Marketing_Zentra', 17), ('Marketing_OV', 26),

    -- The request to turn notifications on: seconds into a session, and sessions between two requests.
    ('TuronOnNotificationAskTime', 300), ('TuronOnNotificationSession', 10),

    -- Tunnel floors: the first, the second, and the step from there on; and the seconds that the walk takes at least.
    ('FirstTunnelFloor', 5), ('SecondTunnelFloor', 14), ('TunnelOffset', 15), ('LoadingTunnelTime', 2),

    -- Visitors to each tunnel floor: from Min to one less than Max in a cycle of LimitTimeout hours, ArrivalInterval
    -- hours apart. A value ending in New replaces its twin unless it is 0.
    ('FriendsVisitsPerTunnelMin', 1), ('FriendsVisitsPerTunnelMax', 4),
    ('FriendsVisitsPerTunnelLimitTimeout', 12), ('FriendsVisitsPerTunnelArrivalInterval', 0.5),
    ('FriendsVisitsPerTunnelMinNew', 0), ('FriendsVisitsPerTunnelMaxNew', 0),
    ('FriendsVisitsPerTunnelLimitTimeoutNew', 0), ('FriendsVisitsPerTunnelArrivalIntervalNew', 0);
