-- The shop's packs, in the order of its tiles, and the timed offers.

INSERT INTO PremiumShop (id, ProductId, CurrencyType, Value, VisibleInShop) VALUES
    ( 1, 'DiamondPack1', 'diamonds',      15, 1),
    ( 2, 'DiamondPack2', 'diamonds',      40, 1),
    ( 3, 'DiamondPack3', 'diamonds',      90, 1),
    ( 4, 'DiamondPack4', 'diamonds',     150, 1),
    ( 5, 'DiamondPack5', 'diamonds',     220, 1),
    ( 6, 'DiamondPack6', 'diamonds',     600, 1),
    ( 7, 'DiamondPack7', 'diamonds',    1400, 1),
    ( 8, 'GoldPack1',    'gold',        5000, 1),
    ( 9, 'GoldPack2',    'gold',       15000, 1),
    (10, 'GoldPack3',    'gold',       40000, 1),
    (11, 'GoldPack4',    'gold',       75000, 1),
    (12, 'GoldPack5',    'gold',      120000, 1),
    (13, 'GoldPack6',    'gold',      400000, 1),
    (14, 'GoldPack7',    'gold',     1000000, 1),
    (15, 'SupplyPack1',  'supplies',      45, 1),
    (16, 'SupplyPack2',  'supplies',     130, 1),
    (17, 'SupplyPack3',  'supplies',     300, 1),
    (18, 'SupplyPack4',  'supplies',     500, 1),
    (19, 'SupplyPack5',  'supplies',    2000, 1),
    (20, 'SupplyPack6',  'supplies',    5000, 1),
    (21, 'PromotionCurrency',      '',     0, 0),
    (22, 'PromotionFloorCurrency', '',     0, 0),
    (23, 'KeeplingFamily',         '',     0, 0);

-- An offer is sold either as a pack of the shop or for Price diamonds. The game tries 1, 3 and 2 first, so they
-- rest longest; otherwise the others would never get a turn.
INSERT INTO Promotions
    (id, Promotion, PremiumShopId, Price, Gold, Supplies, Diamonds, TimeSec, NotificationTimeSec, TimeLimitHour) VALUES
    (1, 'currency_bundle',     21,  0, 10000, 40, 30, 60, 8, 168),
    (2, 'premium_floor',        0, 20,     0,  0,  0, 60, 8,  96),
    (3, 'floor_and_currency',  22,  0,  8000, 30,  0, 60, 8, 168),
    (4, 'floor_and_residents',  0, 15,     0,  0,  0, 60, 8,  72),
    (5, 'five_residents',       0,  8,     0,  0,  0, 45, 8,  48),
    (6, 'instant_production',   0,  6,     0,  0,  0, 30, 8,  24),
    (7, 'instant_sale',         0,  5,     0,  0,  0, 30, 8,  24);
