-- What the game takes for granted of its content. Each row answered here is a fault that stops the build:
-- the table, the row (NULL for the table as a whole) and what is wrong.

CREATE TEMP VIEW AllDesigns AS
    SELECT 'Floors' AS tbl, rowid AS row, id, Name, Type, background FROM Floors
    UNION ALL SELECT 'FloorPremium', rowid, id, Name, Type, background FROM FloorPremium
    UNION ALL SELECT 'CrossPromotion', rowid, id, Name, Type, background FROM CrossPromotion
    UNION ALL SELECT 'CelebritiesFloors', rowid, IdCelebrity, CelebrityFloorName, Type, background FROM CelebritiesFloors;
CREATE TEMP VIEW ProductionTypes AS SELECT type FROM Kinds WHERE produces;
CREATE TEMP VIEW ProductionDesigns AS SELECT * FROM AllDesigns WHERE Type IN ProductionTypes;
CREATE TEMP VIEW TunnelFloors AS
    SELECT n FROM Numbers, Parameters one, Parameters two, Parameters step
    WHERE one.Name = 'FirstTunnelFloor' AND two.Name = 'SecondTunnelFloor' AND step.Name = 'TunnelOffset'
      AND (n = one.Value OR (n >= two.Value AND (n - two.Value) % step.Value = 0));

-- Texts: each exists, and has no more placeholders than the game fills.

WITH uses(tbl, row, id, placeholders) AS (
    SELECT tbl, row, Name, 0 FROM AllDesigns
    UNION ALL SELECT 'Goods', rowid, Name, 0 FROM Goods
    UNION ALL SELECT 'KeeplingsName', rowid, Firstname, 0 FROM KeeplingsName
    UNION ALL SELECT 'KeeplingsName', rowid, Surname, 0 FROM KeeplingsName
    UNION ALL SELECT 'Celebrities', rowid, NameId, 0 FROM Celebrities
    UNION ALL SELECT 'Celebrities', rowid, Surname, 0 FROM Celebrities
    UNION ALL SELECT 'Celebrities', rowid, BiographyId, 0 FROM Celebrities
    UNION ALL SELECT 'Celebrities', rowid, HintId, 0 FROM Celebrities
    UNION ALL SELECT 'Achievements', rowid, NameId, 0 FROM Achievements
    UNION ALL SELECT 'Achievements', rowid, TextId,
        1 + (ifnull(RequirementValue2, 0) > 0) + (ifnull(RequirementValue3, 0) > 0) FROM Achievements
    UNION ALL SELECT 'Feeds', rowid, NameId, 0 FROM Feeds
    UNION ALL SELECT 'Feeds', rowid, TextId, 1 FROM Feeds
    UNION ALL SELECT 'Notifications', rowid, NameId, 0 FROM Notifications
    UNION ALL SELECT 'Notifications', rowid, TextId, id = 3 FROM Notifications
    UNION ALL SELECT 'Treasures', rowid, "Desc", 0 FROM Treasures
    UNION ALL SELECT 'Tutorial', rowid, HeadlineId, 0 FROM Tutorial
    UNION ALL SELECT 'Tutorial', rowid, TextId, (Id IN (19, 37, 38)) + 2 * (Id = 39) FROM Tutorial
    UNION ALL SELECT 'LoadingHints', rowid, HintText, 0 FROM LoadingHints
    UNION ALL SELECT 'Avatar', rowid, FlagNameId, 0 FROM Avatar
    UNION ALL SELECT 'Language', rowid, LanguageId, 0 FROM Language)
SELECT tbl, row, printf(iif(text IS NULL, 'there is no text %s', 'text %s has a ^ that nothing fills'), id)
FROM uses LEFT JOIN Texts USING (id)
WHERE text IS NULL OR length(text) - length(replace(text, '^', '')) > placeholders;

-- Rows that the game asks for by number, and waits for in vain if they are missing.

WITH present(tbl, key) AS (
        SELECT 'FloorParameters', FloorNumber FROM FloorParameters
        UNION ALL SELECT 'MoveInKeeplings', Floor FROM MoveInKeeplings
        UNION ALL SELECT 'SkillBonus', SkillLevel FROM SkillBonus
        UNION ALL SELECT 'Queue', Place FROM Queue
        UNION ALL SELECT 'Elevators', Id FROM Elevators
        UNION ALL SELECT 'Promotions', id FROM Promotions
        UNION ALL SELECT 'Achievements', id FROM Achievements
        UNION ALL SELECT 'Notifications', id FROM Notifications
        UNION ALL SELECT 'DailyReward', Day FROM DailyReward
        UNION ALL SELECT 'Tutorial', Id FROM Tutorial
        UNION ALL SELECT 'Feeds', id FROM Feeds),
     needed(tbl, first, last) AS (VALUES
        ('FloorParameters', 0, 199), ('MoveInKeeplings', 1, 199), ('SkillBonus', 1, 10), ('Queue', 1, 4),
        ('Elevators', 1, 6), ('Promotions', 1, 7), ('Achievements', 1, 63), ('Notifications', 1, 6), ('DailyReward', 1, 7),
        ('Tutorial', 1, 26), ('Tutorial', 28, 49), ('Tutorial', 51, 62), ('Feeds', 16, 16))
SELECT tbl, NULL, 'number ' || n || ' is missing'
FROM (SELECT tbl, n FROM needed JOIN Numbers ON n BETWEEN first AND last EXCEPT SELECT * FROM present);

WITH counts(tbl, found, least, most, rows) AS (VALUES
    ('Floors', (SELECT count(*) FROM Floors WHERE Type = 472), 3, NULL, 'culture designs'),
    ('Floors', (SELECT count(*) FROM Floors WHERE Type = 472 AND id IN (1, 8)), 2, 2, 'culture designs with ids 1 and 8'),
    ('Floors', (SELECT count(DISTINCT Type) FROM Floors), 6, 6, 'kinds of floor'),
    ('Celebrities', (SELECT count(DISTINCT SkillType) FROM Celebrities), 5, 5, 'skills taught'),
    ('KeeplingsGenerating', (SELECT count(*) FROM KeeplingsGenerating), 3, 3, 'rows'),
    ('KeeplingsName', (SELECT count(DISTINCT Sex) FROM KeeplingsName), 2, 2, 'sexes'),
    ('Couriers', (SELECT count(*) FROM Couriers WHERE Frequency > 0), 1, NULL, 'couriers that ever come'),
    ('SkillBonus', (SELECT count(*) FROM SkillBonus), 10, 10, 'rows'),
    ('Elevators', (SELECT count(*) FROM Elevators), 6, 6, 'rows'),
    ('Achievements', (SELECT count(*) FROM Achievements), 63, 63, 'rows'),
    ('DailyReward', (SELECT count(*) FROM DailyReward), 7, 7, 'rows'),
    ('ExpertAssessment', (SELECT count(*) FROM ExpertAssessment WHERE Score = 0), 1, 1, 'rows with score 0'),
    ('PremiumShop', (SELECT count(DISTINCT CurrencyType) FROM PremiumShop WHERE VisibleInShop), 3, 3, 'currencies on sale'),
    ('PremiumShop', (SELECT count(*) FROM PremiumShop WHERE VisibleInShop), 5, NULL, 'visible packs'),
    ('PremiumShop', (SELECT count(*) FROM PremiumShop WHERE id = 23 AND ProductId = 'KeeplingFamily'), 1, 1, 'family packs with id 23'),
    ('LoadingHints', (SELECT count(*) FROM LoadingHints), 1, NULL, 'rows'),
    ('Avatar', (SELECT count(*) FROM Avatar), 1, NULL, 'rows'),
    ('Language', (SELECT count(*) FROM Language WHERE Code = 'EN_EN'), 1, 1, 'rows for English'))
SELECT tbl, NULL, printf('needs %s%d %s, but has %d', iif(most IS NULL, 'at least ', ''), least, rows, found)
FROM counts WHERE found < least OR found > most;

-- Tables that the game reads in rising order.

WITH keys(tbl, row, key) AS (
    SELECT 'Celebrities', rowid, UnlockFloorNumber FROM Celebrities
    UNION ALL SELECT 'Treasures', rowid, FloorNumber FROM Treasures
    UNION ALL SELECT 'ExpertAssessment', rowid, Score FROM ExpertAssessment
    UNION ALL SELECT 'Elevators', rowid, Id FROM Elevators)
SELECT tbl, row, 'must come after a row with a lower number'
FROM (SELECT *, lag(key) OVER (PARTITION BY tbl ORDER BY row) AS before FROM keys) WHERE key <= before;

-- Rooms and goods.

SELECT tbl, row, 'a design needs an id above 0 that no other has' FROM AllDesigns a
WHERE id <= 0 OR (SELECT count(*) FROM AllDesigns WHERE id = a.id) > 1;
SELECT tbl, row, 'a design needs a name of its own, which is no floor type' FROM AllDesigns a
WHERE Name = 2 OR Name IN (SELECT type FROM Kinds) OR (SELECT count(*) FROM AllDesigns WHERE Name = a.Name) > 1;
SELECT tbl, row, 'this table cannot hold that type' FROM AllDesigns
WHERE NOT CASE tbl WHEN 'CelebritiesFloors' THEN Type = 438
                   ELSE Type IN ProductionTypes OR (tbl = 'Floors' AND Type = 473) END;
SELECT tbl, row, 'a background cannot have a / in its name' FROM AllDesigns WHERE background GLOB '*/*';
SELECT tbl, row, 'a production design needs three goods' FROM ProductionDesigns
WHERE (SELECT count(*) FROM GoodsForFloors WHERE IdFloor = id) != 3;
SELECT 'GoodsForFloors', rowid, 'no such good or production design' FROM GoodsForFloors
WHERE IdGood <= 0 OR IdGood NOT IN (SELECT Id FROM Goods) OR IdFloor NOT IN (SELECT id FROM ProductionDesigns);
SELECT 'FloorPremium', rowid, 'a premium floor needs a price' FROM FloorPremium WHERE Cost <= 0;
SELECT 'CrossPromotion', rowid, 'a code has 1 to 20 characters and no capitals' FROM CrossPromotion
WHERE Code != lower(Code) OR length(Code) NOT BETWEEN 1 AND 20;
SELECT 'CrossPromotion', rowid, 'no such post' FROM CrossPromotion WHERE IdFeed NOT IN (SELECT id FROM Feeds);

-- Prices and times.

SELECT 'Parameters', rowid, 'does not cover the two floors of the first tutorial' FROM Parameters
WHERE Value < (SELECT sum(CASE Name WHEN 'StartGoldValue' THEN BuildCost WHEN 'StartSuppliesValue' THEN BuildCostSupplies
                                    WHEN 'StartDiamondValue' THEN BuildCostDiamonds END)
               FROM FloorParameters WHERE FloorNumber < 2);
SELECT 'FloorParameters', rowid, 'prices run from 0 to 2 000 000 000, and hurrying costs something' FROM FloorParameters
WHERE min(BuildCost, BuildCostSupplies, BuildCostDiamonds, BuildTimeHours) < 0 OR BuildCost > 2e9
   OR (SpeedUp AND SpeedTimeCost <= 0);
SELECT 'GoodsParameters', NULL, 'production floor ' || n || ' needs slots 1 to 3' FROM Numbers
WHERE n BETWEEN 1 AND (SELECT count(*) FROM ProductionDesigns)
  AND (SELECT count(*) FROM GoodsParameters WHERE FloorNumber = n AND SlotNumber BETWEEN 1 AND 3) != 3;
SELECT 'GoodsParameters', rowid, 'first slots and the slots of the first production floor must be free' FROM GoodsParameters
WHERE UnlockCost != 0 AND 1 IN (FloorNumber, SlotNumber);
SELECT 'GoodsParameters', rowid, 'a good takes time and pays' FROM GoodsParameters
WHERE min(Reward, ProductionTimeMin, SellingTimeMin) <= 0;
SELECT 'MoveInKeeplings', rowid, 'waits are under 24 days, and skipping one costs something' FROM MoveInKeeplings
WHERE PremiumKeeplingCost <= 0 OR max(Place1Sec, Place2Sec, Place3Sec, Place4Sec, Place5Sec) >= 24 * 86400;
SELECT 'Queue', rowid, 'a wait must outlast the 6 seconds of a drive' FROM Queue
WHERE min(ArrivalTime1Sec, ArrivalTime2Sec, ArrivalTime3Sec) <= 6;
SELECT 'Elevators', rowid, 'speeds are above 0 and rise by a factor of 1.6' FROM Elevators e
WHERE min(ArrivalTimeSec, ReturnTimeSec) <= 0
   OR abs(ArrivalTimeSec / (SELECT ArrivalTimeSec FROM Elevators WHERE Id = e.Id - 1) - 1.6) > 0.05;
SELECT 'Elevators', rowid, 'kinds 2 to 5 cost supplies and 6 diamonds; the other prices are the text null' FROM Elevators
WHERE NOT iif(Id BETWEEN 2 AND 5, CAST(CostSocial AS INTEGER) > 0, CostSocial = 'null')
   OR NOT iif(Id = 6, CAST(CostPremium AS INTEGER) > 0, CostPremium = 'null');
SELECT 'ExpertAssessment', rowid, 'give either months or years' FROM ExpertAssessment WHERE (Month IS NULL) = (Year IS NULL);

-- People.

-- A premium resident, the third row, always has the highest skill once.
SELECT 'KeeplingsGenerating', rowid, 'no five skills from 0 to 10 fit these bounds' FROM KeeplingsGenerating
WHERE MinSkill < 0 OR MaxSkill > 10 OR Total NOT BETWEEN 5 * MinSkill AND 5 * MaxSkill
   OR (rowid = 3 AND Total - MaxSkill < 4 * MinSkill);
SELECT 'KeeplingAnimation', rowid, 'a clip is named sex_colour_kind_number' FROM KeeplingAnimation
WHERE NOT (Animation GLOB 'male_*_*_[0-9][0-9][0-9]' OR Animation GLOB 'female_*_*_[0-9][0-9][0-9]')
   OR Animation GLOB '*_*_*_*_*';
SELECT 'KeeplingAnimation', NULL, 'the code names ' || column1 || ', which is missing'
FROM (VALUES ('male_red_idle1_000'), ('male_white_idle1_001'), ('female_red_idle1_013'), ('male_black_idle1_007'))
WHERE column1 NOT IN KeeplingAnimation;
SELECT 'KeeplingAnimation', first.rowid, 'this look lacks the clip ' || column1
FROM KeeplingAnimation first, (VALUES ('idle2'), ('jump'), ('walk'), ('wave'))
WHERE Animation GLOB '*_idle1_*' AND replace(Animation, 'idle1', column1) NOT IN KeeplingAnimation;
SELECT 'Celebrities', rowid, 'an expert needs a floor, a production skill and a look named keepling_colour_number'
FROM Celebrities
WHERE Id NOT IN (SELECT IdCelebrity FROM CelebritiesFloors) OR SkillType NOT IN ProductionTypes
   OR FileName NOT GLOB 'keepling_*_[0-9][0-9][0-9]' OR FileName GLOB '*_*_*_*';
SELECT 'Celebrities', NULL, 'at most four experts teach one skill' FROM Celebrities GROUP BY SkillType HAVING count(*) > 4;
SELECT 'Celebrities', rowid, 'floors 1 and 2 belong to the first tutorial' FROM Celebrities WHERE UnlockFloorNumber < 3;

-- The shop and rewards.

SELECT 'PremiumShop', rowid, 'a visible pack holds gold, diamonds or supplies; a hidden one is the pack of an offer'
FROM PremiumShop
WHERE NOT iif(VisibleInShop, CurrencyType IN ('gold', 'diamonds', 'supplies') AND Value > 0,
              CurrencyType = '' AND (id = 23 OR id IN (SELECT PremiumShopId FROM Promotions)));
SELECT 'PremiumShop', rowid, 'the packs of a currency must grow' FROM PremiumShop p
WHERE VisibleInShop AND Value <= (SELECT max(Value) FROM PremiumShop WHERE CurrencyType = p.CurrencyType AND rowid < p.rowid);
SELECT 'Promotions', rowid, 'an offer lasts a while, and has a price or a pack of its own' FROM Promotions p
WHERE min(TimeSec, NotificationTimeSec) <= 0
   OR NOT iif(PremiumShopId = 0, Price > 0,
              PremiumShopId IN (SELECT id FROM PremiumShop)
              AND (SELECT count(*) FROM Promotions WHERE PremiumShopId = p.PremiumShopId) = 1);
SELECT 'Achievements', rowid, 'needs a first amount above 0, which is 1 for 27, 33 and 34' FROM Achievements
WHERE RequirementValue1 <= 0 OR (id IN (27, 33, 34) AND RequirementValue1 != 1);
SELECT 'Achievements', a.rowid, 'rewards are gold, diamonds or supplies' FROM Achievements a, Numbers
WHERE CASE n WHEN 1 THEN Reward1 WHEN 2 THEN Reward2 WHEN 3 THEN Reward3 END NOT IN ('gold', 'diamonds', 'supplies');
SELECT 'DailyReward', rowid, 'days 1 to 6 give gold, supplies or diamond, and day 7 a keepling' FROM DailyReward
WHERE RewardAmount <= 0 OR NOT iif(Day = 7, RewardType = 'keepling', RewardType IN ('gold', 'supplies', 'diamond'));
SELECT 'Treasures', rowid, 'a treasure is worth something' FROM Treasures WHERE max(RewardGold, RewardSupplies, RewardDiamond) <= 0;
SELECT 'Treasures', rowid, 'no treasure lies in a tunnel or in floors 1 and 2' FROM Treasures
WHERE FloorNumber < 3 OR FloorNumber IN TunnelFloors;

-- Parameters: the names that the game reads, and the range of each.

CREATE TEMP VIEW Ranges(name, least, most) AS
    WITH places(n, word) AS (VALUES (1, 'First'), (2, 'Second'), (3, 'Third'), (4, 'Fourth'))
    VALUES ('StartGoldValue', 0, NULL), ('StartSuppliesValue', 0, NULL), ('StartDiamondValue', 0, NULL),
           ('ElevatorUpgradeVip', 1, 3599), ('BestElevatorUpgradeVip', 1, 3599), ('VIPMoneyValue', 0, NULL),
           ('ScreenSwipingSpeed', 1, NULL), ('SpeedUpQueue', 1, NULL), ('KeeplingPremiumCost', 0, NULL),
           ('KeeplingsWithoutSpecialityQueue', 0, NULL), ('ExpertAssessmentFloor', 3, NULL), ('InstantProduce', 0, 1),
           ('TutorialPromotionsConstruction', 3, NULL), ('TutorialPromotionsProduction', 0, NULL),
           ('TutorialPromotionsSelling', 0, NULL), ('TutorialPromotionsSupplies', 3, NULL),
           ('TutorialPromotionsSpecialist', 0, NULL), ('PromotionsSessionLimit', 0, NULL), ('GiftCodeCountdown', 0, NULL),
           ('TuronOnNotificationAskTime', 0, NULL), ('TuronOnNotificationSession', 0, NULL),
           ('Marketing_Studio', 0, NULL), ('Marketing_Zentra', 0, NULL), ('Marketing_OV', 0, NULL),
           ('LoadingTunnelTime', 0, 5), ('FirstTunnelFloor', 3, NULL), ('TunnelOffset', 1, NULL),
           ('SecondTunnelFloor', (SELECT Value + 1 FROM Parameters WHERE Name = 'FirstTunnelFloor'), NULL)
    UNION ALL SELECT word || 'ExpertWasteTime', 1, 575 FROM places
    UNION ALL SELECT word || 'ExpertSpeedUpCost', 1, NULL FROM places
    UNION ALL SELECT 'KeeplingPremiumQueue' || n, 1, NULL FROM places
    UNION ALL SELECT word || 'NotificationRate', 0, NULL FROM places WHERE n <= 3
    UNION ALL SELECT 'PremiumFloorGood' || n || column1, 0.1, NULL
              FROM places, (VALUES ('ProductionTime'), ('SellTime'), ('Gold')) WHERE n <= 3
    UNION ALL SELECT 'FriendsVisitsPerTunnel' || part.column1 || age.column1, 0, NULL
              FROM (VALUES ('ArrivalInterval'), ('LimitTimeout'), ('Min'), ('Max')) part, (VALUES (''), ('New')) age;

SELECT 'Parameters', NULL, name || ' is missing' FROM Ranges WHERE name NOT IN (SELECT Name FROM Parameters);
SELECT 'Parameters', p.rowid, iif(r.name IS NULL, 'the game reads no such parameter', 'out of range')
FROM Parameters p LEFT JOIN Ranges r ON r.name = p.Name
WHERE r.name IS NULL OR typeof(Value) = 'text' OR Value < least OR Value > most;
SELECT 'Parameters', rowid, 'visitors never come unless the cycle is longer than the interval' FROM Parameters
WHERE Name = 'FriendsVisitsPerTunnelLimitTimeout'
  AND Value <= (SELECT Value FROM Parameters WHERE Name = 'FriendsVisitsPerTunnelArrivalInterval');
