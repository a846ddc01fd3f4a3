-- Residents, experts and couriers.

-- A look is drawn from the skin <sex>_<colour>_<number>. Saved games and friends hold these names: never remove one.
CREATE TEMP TABLE Looks (sex TEXT, colour TEXT, number INTEGER);
INSERT INTO Looks VALUES
    ('female', 'red', 0), ('female', 'white', 1), ('female', 'blue', 2), ('female', 'green', 3),
    ('female', 'yellow', 4), ('female', 'purple', 5), ('female', 'orange', 6), ('female', 'black', 7),
    ('female', 'yellow', 8), ('female', 'pink', 9), ('female', 'teal', 10), ('female', 'grey', 11),
    ('female', 'brown', 12), ('female', 'red', 13), ('female', 'blue', 14), ('female', 'green', 15),
    ('female', 'purple', 16), ('female', 'orange', 17), ('female', 'pink', 18), ('female', 'white', 19),
    ('male', 'red', 0), ('male', 'white', 1), ('male', 'blue', 2), ('male', 'green', 3),
    ('male', 'yellow', 4), ('male', 'purple', 5), ('male', 'orange', 6), ('male', 'black', 7),
    ('male', 'brown', 8), ('male', 'teal', 9), ('male', 'grey', 10), ('male', 'pink', 11),
    ('male', 'red', 12), ('male', 'blue', 13), ('male', 'green', 14), ('male', 'yellow', 15),
    ('male', 'purple', 16), ('male', 'orange', 17), ('male', 'white', 18), ('male', 'teal', 19);

-- A look's first clip is the one it is first shown in.
WITH clips(place, clip) AS (VALUES (1, 'idle1'), (2, 'idle2'), (3, 'jump'), (4, 'walk'), (5, 'wave'))
INSERT INTO KeeplingAnimation
    SELECT printf('%s_%s_%s_%03d', sex, colour, clip, number) FROM Looks, clips ORDER BY Looks.rowid, place;

-- The game deals first names and surnames separately, so a row's pairing means nothing.
INSERT INTO KeeplingsName
    SELECT text(iif(n <= 30, 'Woman.' || n, 'Man.' || (n - 30))), text('Surname.' || n), n > 30
    FROM Numbers WHERE n BETWEEN 1 AND 60;

-- The least and the most of each of the five skills, and their sum. The game goes by the order of these rows.
INSERT INTO KeeplingsGenerating VALUES ('ordinary', 0, 7, 14), ('friend', 2, 9, 25), ('premium', 3, 10, 32);

-- The nth expert comes when the shelter has the floors of the nth row; which expert that is, the game decides.
CREATE TEMP TABLE Experts (id INTEGER, floors INTEGER, name TEXT, teaches TEXT, room TEXT, look TEXT, male INTEGER);
INSERT INTO Experts VALUES
    (301,  8, 'chef',        'food',     'chefs_kitchen',     'keepling_white_001',  1),
    (302, 13, 'beekeeper',   'food',     'bee_garden',        'keepling_yellow_002', 0),
    (303, 19, 'electrician', 'science',  'spark_study',       'keepling_grey_003',   1),
    (304, 25, 'geneticist',  'science',  'gene_lab',          'keepling_blue_004',   0),
    (305, 31, 'detective',   'security', 'detectives_office', 'keepling_brown_005',  1),
    (306, 38, 'sensei',      'security', 'dojo',              'keepling_black_006',  0),
    (307, 46, 'diva',        'culture',  'opera_box',         'keepling_red_007',    0),
    (308, 54, 'sculptor',    'culture',  'sculptors_loft',    'keepling_purple_008', 1),
    (309, 62, 'inventor',    'workshop', 'inventors_attic',   'keepling_orange_009', 1),
    (310, 70, 'architect',   'workshop', 'architects_office', 'keepling_teal_010',   0);

INSERT INTO Celebrities
    SELECT id, floors, (SELECT type FROM Kinds WHERE kind = teaches),
           text('Expert.' || name || '.name'), text('Expert.' || name || '.surname'), 1,
           text('Expert.' || name || '.biography'), text('Expert.' || name || '.hint'), look, male
    FROM Experts;

INSERT INTO CelebritiesFloors
    SELECT id, text('Room.' || room), (SELECT type FROM Kinds WHERE kind = 'expert'), 'room_' || room, 'front_' || room,
           'floor_corner', 'floor_entrance_expert', 'floor_header', 'floor_title_expert'
    FROM Experts;

-- A courier tips Reward, and FloorBonus for each floor down.
INSERT INTO Couriers (Id, Frequency, FloorBonus, Reward) VALUES (1, 5, 2, 12), (2, 3, 3, 20), (3, 1, 6, 45);

-- Seconds until the next courier, one of three at random, by the place in the street queue that is free.
INSERT INTO Queue VALUES (1, 20, 30, 40), (2, 30, 45, 60), (3, 50, 70, 90), (4, 80, 110, 140);
