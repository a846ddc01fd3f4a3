-- Achievements, treasures and the daily reward.

-- The code decides what each id counts; the goal's text says it. `also` is the second amount of the one goal with two.
WITH goals(id, goal, amount, also, gold, supplies, diamonds) AS (VALUES
    ( 1, 'visitors',           3, NULL,   300,  0,  0),
    ( 2, 'visitors',          25, NULL,     0,  3,  1),
    ( 3, 'visitors',         150, NULL,     0, 10,  5),
    ( 4, 'rides',             10, NULL,   100,  0,  0),
    ( 5, 'rides',            200, NULL,  1000,  0,  1),
    ( 6, 'rides',           2000, NULL, 10000,  0,  5),
    ( 7, 'dreamJobs',          2, NULL,   200,  0,  0),
    ( 8, 'dreamJobs',         10, NULL,     0,  3,  2),
    ( 9, 'dreamJobs',         40, NULL,     0, 10,  5),
    (10, 'elevator',           2, NULL,   300,  0,  0),
    (11, 'elevator',           4, NULL,  3000,  0,  2),
    (12, 'elevator',           6, NULL, 20000, 10,  0),
    (13, 'sales',             10, NULL,   100,  1,  0),
    (14, 'sales',            250, NULL,  2000,  2,  0),
    (15, 'sales',           2500, NULL, 20000,  0,  5),
    (16, 'instant',            3, NULL,   200,  0,  0),
    (17, 'instant',           30, NULL,  2000,  0,  1),
    (18, 'instant',          300, NULL, 15000,  0,  5),
    (19, 'mastery',            2, NULL,     0,  2,  1),
    (20, 'mastery',           10, NULL,     0,  5,  3),
    (21, 'mastery',           40, NULL,     0, 10,  8),
    (22, 'hours',              2, NULL,   500,  0,  0),
    (23, 'hours',             12, NULL,  3000,  0,  2),
    (24, 'hours',             72, NULL, 20000,  0,  8),
    (25, 'taps',             250, NULL,   250,  0,  0),
    (26, 'taps',           10000, NULL,     0,  0,  5),
    (27, 'everything',         1, NULL, 99999, 99, 99),
    (28, 'firstTunnel',        1, NULL,     0,  2,  0),
    (29, 'tunnels',            3, NULL,     0,  8,  2),
    (30, 'lessons',            3, NULL,   500,  0,  0),
    (31, 'lessons',           30, NULL,  3000,  0,  2),
    (32, 'lessons',          200, NULL, 15000,  0,  5),
    (33, 'tutorials',          1, NULL,   500,  2,  2),
    (34, 'survivor',           1, NULL,     0,  0,  1),
    (35, 'residents',          5, NULL,   100,  0,  0),
    (36, 'residents',         15, NULL,   500,  1,  0),
    (37, 'residents',         30, NULL,  2000,  3,  0),
    (38, 'residents',         60, NULL,  8000,  0,  3),
    (39, 'residents',        120, NULL, 30000,  0,  8),
    (40, 'firstFriend',        1, NULL,     0,  2,  1),
    (41, 'friends',            3, NULL,     0,  3,  1),
    (42, 'friends',            5, NULL,     0,  5,  2),
    (43, 'friends',           10, NULL,     0,  8,  3),
    (44, 'friends',           15, NULL,     0, 10,  5),
    (45, 'friends',           25, NULL,     0, 15,  8),
    -- These three count in units of 500 floors.
    (46, 'shortHaul',          1, NULL,   750,  0,  0),
    (47, 'mediumHaul',        10, NULL,  5000,  0,  2),
    (48, 'longHaul',          50, NULL, 25000,  0,  5),
    (49, 'diamondsSpent',     50, NULL,     0,  0,  5),
    (50, 'goldSpent',     100000, NULL,     0,  5,  3),
    (51, 'suppliesSpent',    100, NULL,     0, 10,  0),
    (52, 'pickUps',            5, NULL,     0,  2,  0),
    (53, 'pickUps',           40, NULL,     0,  6,  1),
    (54, 'pickUps',          250, NULL,     0, 20,  5),
    (55, 'mixture',           10,    6,  3000,  3,  2),
    (56, 'floors',             5, NULL,   200,  0,  1),
    (57, 'floors',            15, NULL,  1500,  3,  2),
    (58, 'floors',            35, NULL, 10000,  5,  5),
    (59, 'floors',            70, NULL, 50000, 10, 10),
    (60, 'takings',            5, NULL,    75,  0,  0),
    (61, 'takings',          150, NULL,  1500,  0,  1),
    (62, 'takings',         2000, NULL, 15000,  0,  5),
    (63, 'newLook',            1, NULL,    50,  0,  0)),
-- The game wants an achievement's rewards packed to the left.
rewards AS (
    SELECT *, row_number() OVER (PARTITION BY id ORDER BY rank) AS place FROM (
        SELECT id, 1 AS rank, 'gold' AS currency, gold AS value FROM goals
        UNION ALL SELECT id, 2, 'supplies', supplies FROM goals
        UNION ALL SELECT id, 3, 'diamonds', diamonds FROM goals)
    WHERE value > 0)
INSERT INTO Achievements (id, NameId, TextId, Icon, RequirementValue1, RequirementValue2,
                          Reward1, Reward1Value, Reward2, Reward2Value, Reward3, Reward3Value)
    SELECT goals.id, text('Achievement.' || goals.id), text('Goal.' || goal), printf('achievements/a%02d', goals.id),
           amount, also, a.currency, a.value, b.currency, b.value, c.currency, c.value
    FROM goals
    LEFT JOIN rewards a ON a.id = goals.id AND a.place = 1
    LEFT JOIN rewards b ON b.id = goals.id AND b.place = 2
    LEFT JOIN rewards c ON c.id = goals.id AND c.place = 3
    ORDER BY goals.id;

WITH finds(floor, name, gold, supplies, diamonds) AS (VALUES
    ( 3, 'bone',         150,  0,  0),
    ( 7, 'boot',         300,  2,  0),
    (10, 'coins',       1200,  0,  1),
    (16, 'amphora',     1500,  4,  0),
    (20, 'fossil',      3000,  0,  3),
    (23, 'chest',       8000,  3,  2),
    (28, 'helmet',      8000,  8,  0),
    (34, 'crystal',        0,  0, 12),
    (41, 'meteorite',  25000, 10,  0),
    (50, 'crown',      60000,  0, 10),
    (65, 'idol',      150000, 15, 15),
    (85, 'saucer',    400000, 30, 40))
INSERT INTO Treasures SELECT floor, text('Treasure.' || name), 'treasure_' || name, gold, supplies, diamonds FROM finds;

INSERT INTO DailyReward (Day, RewardType, RewardAmount) VALUES
    (1, 'gold', 300), (2, 'supplies', 2), (3, 'diamond', 1), (4, 'gold', 1500), (5, 'supplies', 4), (6, 'diamond', 3),
    (7, 'keepling', 1);
