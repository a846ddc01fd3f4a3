-- Prices, waits and pay. They are tuned for a player who buys nothing and has no friends but the built-in ones:
-- about 6 floors in the first hour, 15 after three days and 35 after a month of four visits a day.
-- Floors cost gold alone, which couriers never stop bringing, so that nobody can get stuck.
-- nice(x) rounds to two significant digits.

-- n floors are built already; the first tutorial buys rows 0 and 1.
WITH waits(n, minutes) AS (SELECT n, min(nice(1.2 * pow(max(n - 1, 1), 1.7)), 24 * 60) FROM Numbers)
INSERT INTO FloorParameters
    SELECT n, nice(100 + 100 * n + 9 * pow(n, 2) + 0.8 * pow(n, 3)), 0, 0,
           minutes / 60.0, 1, 1 + round(sqrt(minutes) / 2)
    FROM waits;

-- n counts production floors. Each slot takes longer and pays more than the one before, but less by the minute:
-- the first rewards staying, the third rewards coming back.
WITH slots(slot, minutesPerFloor, gold, freeFloors, supplies) AS (
        VALUES (1, 0.5, 25, 199, 0), (2, 1.5, 55, 3, 1), (3, 4.0, 110, 1, 2)),
     goods AS (
        SELECT *, minutesPerFloor * n AS minutes FROM Numbers, slots
        WHERE n BETWEEN 1 AND (SELECT count(DISTINCT IdFloor) FROM GoodsForFloors))
INSERT INTO GoodsParameters
    SELECT n, slot, minutes, minutes + 1.5, nice(gold * (0.7 + 0.3 * n)),
           iif(n <= freeFloors, 0, supplies * (1 + n / 6)),
           2 + floor(sqrt(minutes) / 3), 3 + floor(sqrt(minutes) / 2)
    FROM goods ORDER BY n, slot;

-- Percent added to a sale by each worker.
INSERT INTO SkillBonus SELECT n, iif(n = 10, 15, n) FROM Numbers WHERE n BETWEEN 1 AND 10;

-- n counts residential floors; each of their five places takes longer to fill than the one before.
WITH paces(n, pace) AS (SELECT n, min(pow(n, 1.5), 200) FROM Numbers WHERE n >= 1)
INSERT INTO MoveInKeeplings
    SELECT n, min(2 + n / 3, 10), nice(15 * pace), nice(25 * pace), nice(35 * pace), nice(55 * pace), nice(80 * pace)
    FROM paces;

-- Both "times" are speeds in floors a second, loaded and empty. The shop's badge is true only for steps of 1.6.
WITH models(id, supplies, diamonds) AS (
    VALUES (1, 'null', 'null'), (2, 4, 'null'), (3, 12, 'null'), (4, 30, 'null'), (5, 70, 'null'), (6, 'null', 120))
INSERT INTO Elevators
    SELECT id, round(pow(1.6, id - 1), 3), round(2 * pow(1.6, id - 1), 3), supplies, diamonds FROM models;

-- How long the inspector expects a shelter to last; a production floor scores 2.
INSERT INTO ExpertAssessment (Score, Month, Year) VALUES
    (0, 1, NULL), (4, 2, NULL), (6, 3, NULL), (8, 5, NULL), (10, 7, NULL), (12, 9, NULL), (14, 11, NULL),
    (16, NULL, 1), (20, NULL, 2), (24, NULL, 3), (28, NULL, 5), (34, NULL, 8), (40, NULL, 12), (48, NULL, 20),
    (56, NULL, 35), (66, NULL, 60), (78, NULL, 100), (90, NULL, 250), (104, NULL, 1000);
