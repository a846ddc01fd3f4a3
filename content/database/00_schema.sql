-- The tables of the content database. The other files of this folder fill them, in the order of their names.
-- The game reads rows in stored order, so ids are UNIQUE rather than PRIMARY KEY, which would sort them.
-- For the same reason no index may hold all the columns of a query that reads a whole table.

CREATE TABLE Floors (
    id INTEGER NOT NULL UNIQUE, Name INTEGER NOT NULL, Type INTEGER NOT NULL,
    background TEXT, front TEXT, corner TEXT, entrance TEXT, header TEXT, title TEXT);
CREATE TABLE FloorPremium (
    id INTEGER NOT NULL UNIQUE, Name INTEGER NOT NULL, Type INTEGER NOT NULL, Cost INTEGER NOT NULL, ButtonImage TEXT,
    background TEXT, front TEXT, corner TEXT, entrance TEXT, header TEXT, title TEXT);
CREATE TABLE CrossPromotion (
    id INTEGER NOT NULL UNIQUE, Code TEXT NOT NULL UNIQUE, IdFeed INTEGER NOT NULL,
    Name INTEGER NOT NULL, Type INTEGER NOT NULL,
    background TEXT, front TEXT, corner TEXT, entrance TEXT, header TEXT, title TEXT);
CREATE TABLE CelebritiesFloors (
    IdCelebrity INTEGER NOT NULL UNIQUE, CelebrityFloorName INTEGER NOT NULL, Type INTEGER NOT NULL,
    background TEXT, front TEXT, corner TEXT, entrance TEXT, header TEXT, title TEXT);
CREATE TABLE FloorParameters (
    FloorNumber INTEGER NOT NULL UNIQUE,
    BuildCost INTEGER NOT NULL, BuildCostSupplies INTEGER NOT NULL, BuildCostDiamonds INTEGER NOT NULL,
    BuildTimeHours REAL NOT NULL, SpeedUp INTEGER NOT NULL, SpeedTimeCost INTEGER NOT NULL);

CREATE TABLE Goods (Id INTEGER NOT NULL UNIQUE, Name INTEGER NOT NULL, FileName TEXT NOT NULL);
CREATE TABLE GoodsForFloors (IdFloor INTEGER NOT NULL, IdGood INTEGER NOT NULL);
CREATE TABLE GoodsParameters (
    FloorNumber INTEGER NOT NULL, SlotNumber INTEGER NOT NULL,
    ProductionTimeMin REAL NOT NULL, SellingTimeMin REAL NOT NULL, Reward INTEGER NOT NULL,
    UnlockCost INTEGER NOT NULL, SpeedCost INTEGER NOT NULL, SpeedCostAll INTEGER NOT NULL,
    UNIQUE (FloorNumber, SlotNumber));
CREATE TABLE SkillBonus (SkillLevel INTEGER NOT NULL UNIQUE, Bonus INTEGER NOT NULL);

CREATE TABLE KeeplingsGenerating (
    KeeplingType TEXT, MinSkill INTEGER NOT NULL, MaxSkill INTEGER NOT NULL, Total INTEGER NOT NULL);
CREATE TABLE KeeplingAnimation (Animation TEXT NOT NULL);
CREATE TABLE KeeplingsName (Firstname INTEGER NOT NULL, Surname INTEGER NOT NULL, Sex INTEGER NOT NULL);
CREATE TABLE Celebrities (
    Id INTEGER NOT NULL UNIQUE, UnlockFloorNumber INTEGER NOT NULL, SkillType INTEGER NOT NULL,
    NameId INTEGER NOT NULL, Surname INTEGER NOT NULL, Bonus INTEGER NOT NULL,
    BiographyId INTEGER NOT NULL, HintId INTEGER NOT NULL, FileName TEXT NOT NULL, Sex INTEGER NOT NULL);
CREATE TABLE Couriers (
    Id INTEGER NOT NULL UNIQUE, Frequency INTEGER NOT NULL, FloorBonus INTEGER NOT NULL, Reward INTEGER NOT NULL);
CREATE TABLE Queue (
    Place INTEGER NOT NULL UNIQUE,
    ArrivalTime1Sec INTEGER NOT NULL, ArrivalTime2Sec INTEGER NOT NULL, ArrivalTime3Sec INTEGER NOT NULL);
CREATE TABLE MoveInKeeplings (
    Floor INTEGER NOT NULL UNIQUE, PremiumKeeplingCost INTEGER NOT NULL,
    Place1Sec INTEGER NOT NULL, Place2Sec INTEGER NOT NULL, Place3Sec INTEGER NOT NULL,
    Place4Sec INTEGER NOT NULL, Place5Sec INTEGER NOT NULL);
CREATE TABLE Elevators (
    Id INTEGER NOT NULL UNIQUE, ArrivalTimeSec REAL NOT NULL, ReturnTimeSec REAL NOT NULL,
    CostSocial TEXT NOT NULL, CostPremium TEXT NOT NULL);
CREATE TABLE ExpertAssessment (Score INTEGER NOT NULL, Month INTEGER, Year INTEGER);

CREATE TABLE PremiumShop (
    id INTEGER NOT NULL UNIQUE, ProductId TEXT NOT NULL UNIQUE COLLATE NOCASE, CurrencyType TEXT NOT NULL,
    Value INTEGER NOT NULL, VisibleInShop INTEGER NOT NULL);
CREATE TABLE Promotions (
    id INTEGER NOT NULL UNIQUE, Promotion TEXT NOT NULL, PremiumShopId INTEGER NOT NULL, Price INTEGER NOT NULL,
    Gold INTEGER NOT NULL, Supplies INTEGER NOT NULL, Diamonds INTEGER NOT NULL,
    TimeSec INTEGER NOT NULL, NotificationTimeSec INTEGER NOT NULL, TimeLimitHour INTEGER NOT NULL);
CREATE TABLE Achievements (
    id INTEGER NOT NULL UNIQUE, NameId INTEGER NOT NULL, TextId INTEGER NOT NULL, Icon TEXT NOT NULL,
    RequirementValue1 INTEGER NOT NULL, RequirementValue2 INTEGER, RequirementValue3 INTEGER,
    RequirementGood1 INTEGER, RequirementGood2 INTEGER, RequirementGood3 INTEGER,
    Reward1 TEXT, Reward1Value INTEGER, Reward2 TEXT, Reward2Value INTEGER, Reward3 TEXT, Reward3Value INTEGER);
CREATE TABLE Feeds (id INTEGER NOT NULL UNIQUE, NameId INTEGER NOT NULL, TextId INTEGER NOT NULL, Icon TEXT NOT NULL);
CREATE TABLE Notifications (
    id INTEGER NOT NULL UNIQUE, NameId INTEGER NOT NULL, TextId INTEGER NOT NULL, TimeDay INTEGER NOT NULL);
CREATE TABLE DailyReward (Day INTEGER NOT NULL UNIQUE, RewardType TEXT NOT NULL, RewardAmount INTEGER NOT NULL);
CREATE TABLE Treasures (
    FloorNumber INTEGER NOT NULL, "Desc" INTEGER NOT NULL, Icon TEXT NOT NULL,
    RewardGold INTEGER NOT NULL, RewardSupplies INTEGER NOT NULL, RewardDiamond INTEGER NOT NULL);

CREATE TABLE Tutorial (Id INTEGER NOT NULL UNIQUE, HeadlineId INTEGER NOT NULL, TextId INTEGER NOT NULL);
CREATE TABLE LoadingHints (HintText INTEGER NOT NULL);
CREATE TABLE Avatar (
    id INTEGER NOT NULL UNIQUE, FlagHouse TEXT NOT NULL, FlagIcon TEXT NOT NULL, FlagNameId INTEGER NOT NULL);
CREATE TABLE Language (LanguageId INTEGER NOT NULL, Code TEXT NOT NULL UNIQUE);
CREATE TABLE Parameters (Name TEXT NOT NULL UNIQUE, Value NUMERIC NOT NULL);
CREATE TABLE Config (Name TEXT NOT NULL UNIQUE, Value TEXT);

-- Helpers for the other files. Temporary tables stay out of the built database. The build adds the table
-- Texts (id, name, text), the English texts, and the function text(name), which answers the id of one of them.

CREATE TEMP TABLE Kinds (kind TEXT PRIMARY KEY, type INTEGER NOT NULL, produces INTEGER NOT NULL);
INSERT INTO Kinds VALUES
    ('security', 468, 1), ('food', 469, 1), ('science', 470, 1), ('workshop', 471, 1), ('culture', 472, 1),
    ('shelter', 473, 0), ('expert', 438, 0);

CREATE TEMP TABLE Numbers AS
    WITH RECURSIVE counted(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM counted WHERE n < 199) SELECT n FROM counted;
