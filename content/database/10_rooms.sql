-- Room designs and their goods. A room named `bakery` is drawn from room_bakery and front_bakery and is called by
-- the text Room.bakery; a good named `butter` has the picture good_butter and the text Good.butter.
-- Saved games hold these ids: never remove or renumber a room. The opening scene shows rooms 1 and 8.

CREATE TEMP TABLE Rooms (id INTEGER, kind TEXT, name TEXT, good1 TEXT, good2 TEXT, good3 TEXT);
INSERT INTO Rooms VALUES
    (1, 'culture', 'library', 'newspaper', 'novel', 'encyclopedia'),
    (2, 'culture', 'cinema', 'popcorn', 'ticket', 'premiere'),
    (3, 'culture', 'music_room', 'drum', 'guitar', 'violin'),
    (4, 'culture', 'art_studio', 'crayons', 'palette', 'landscape'),
    (5, 'culture', 'theatre', 'bouquet', 'top_hat', 'comedy'),
    (6, 'culture', 'arcade', 'dice', 'joystick', 'high_score'),
    (7, 'culture', 'school', 'pencil', 'satchel', 'diploma'),
    (8, 'culture', 'disco', 'mocktail', 'karaoke', 'hit_record'),

    (11, 'food', 'bakery', 'rye_loaf', 'croissant', 'apple_pie'),
    (12, 'food', 'greenhouse', 'tomatoes', 'carrots', 'strawberries'),
    (13, 'food', 'dairy', 'fresh_milk', 'butter', 'cave_cheese'),
    (14, 'food', 'coffee_bar', 'espresso', 'cookies', 'cheesecake'),
    (15, 'food', 'fish_farm', 'trout', 'shrimp', 'lobster'),
    (16, 'food', 'mushroom_cellar', 'mushrooms', 'garlic', 'forest_stew'),
    (17, 'food', 'hen_house', 'eggs', 'fry_up', 'pancakes'),
    (18, 'food', 'diner', 'fries', 'hot_dog', 'burger'),

    (21, 'science', 'chemistry_lab', 'soap', 'reagent', 'elixir'),
    (22, 'science', 'clinic', 'plasters', 'vitamins', 'check_up'),
    (23, 'science', 'computer_room', 'floppy_disk', 'keyboard', 'laptop'),
    (24, 'science', 'observatory', 'moon_chart', 'comet_photo', 'spyglass'),
    (25, 'science', 'power_plant', 'light_bulb', 'battery', 'high_voltage'),
    (26, 'science', 'fossil_lab', 'old_shell', 'big_bone', 'dino_model'),
    (27, 'science', 'water_works', 'clean_water', 'ice_cubes', 'hot_shower'),
    (28, 'science', 'robot_lab', 'magnet', 'robot_arm', 'home_robot'),

    (31, 'security', 'fire_station', 'sand_bucket', 'extinguisher', 'fire_engine'),
    (32, 'security', 'watch_room', 'torch', 'camera', 'alarm'),
    (33, 'security', 'boxing_gym', 'trainers', 'gloves', 'gold_medal'),
    (34, 'security', 'vault', 'spare_key', 'padlock', 'savings'),
    (35, 'security', 'archery_range', 'feathers', 'target', 'longbow'),
    (36, 'security', 'radio_post', 'pager', 'radio', 'antenna'),
    (37, 'security', 'kennels', 'dog_treats', 'tracking', 'guard_dog'),
    (38, 'security', 'jailhouse', 'fine', 'chains', 'fair_trial'),

    (41, 'workshop', 'carpentry', 'timber', 'ladder', 'chair'),
    (42, 'workshop', 'forge', 'bolts', 'hammer', 'axe'),
    (43, 'workshop', 'tailor', 'socks', 'scarf', 'warm_coat'),
    (44, 'workshop', 'pottery', 'bricks', 'teapot', 'amphora'),
    (45, 'workshop', 'garage', 'spanner', 'bicycle', 'scooter'),
    (46, 'workshop', 'laundry', 'sponge', 'clean_shirt', 'full_basket'),
    (47, 'workshop', 'toy_shop', 'yo_yo', 'kite', 'teddy_bear'),
    (48, 'workshop', 'mine', 'ore', 'pickaxe', 'dynamite'),

    (51, 'shelter', 'bunk_room', NULL, NULL, NULL),
    (52, 'shelter', 'family_flat', NULL, NULL, NULL),
    (53, 'shelter', 'grannys_parlour', NULL, NULL, NULL),
    (54, 'shelter', 'student_digs', NULL, NULL, NULL),
    (55, 'shelter', 'log_cabin', NULL, NULL, NULL),
    (56, 'shelter', 'sailors_berth', NULL, NULL, NULL),

    (101, 'food', 'chocolate_works', 'toffee', 'doughnut', 'chocolate'),
    (102, 'food', 'sushi_bar', 'rice_ball', 'ramen', 'sushi'),
    (103, 'science', 'rocket_bay', 'star_map', 'satellite', 'rocket'),
    (104, 'science', 'time_lab', 'spare_hour', 'dodo', 'mammoth'),
    (105, 'security', 'spy_den', 'dark_glasses', 'disguise', 'secret_file'),
    (106, 'security', 'knights_hall', 'shield', 'swords', 'crown'),
    (107, 'culture', 'circus', 'balloon', 'carousel', 'big_top'),
    (108, 'culture', 'lagoon', 'flip_flops', 'coconut', 'island_day'),
    (109, 'workshop', 'jeweller', 'beads', 'ring', 'crystal_ball'),
    (110, 'workshop', 'clockworks', 'cog', 'alarm_clock', 'mantel_clock'),

    (201, 'food', 'ice_cream_parlour', 'soft_ice', 'snow_cone', 'sundae'),
    (202, 'culture', 'bowling_alley', 'soda', 'strike', 'league_cup'),
    (203, 'workshop', 'print_shop', 'envelope', 'calendar', 'world_map');

-- The rooms above that are bought with diamonds, and their prices.
CREATE TEMP TABLE PremiumRooms (room TEXT, diamonds INTEGER);
INSERT INTO PremiumRooms VALUES
    ('chocolate_works', 30), ('sushi_bar', 45), ('rocket_bay', 35), ('time_lab', 60), ('spy_den', 35),
    ('knights_hall', 50), ('circus', 30), ('lagoon', 55), ('jeweller', 40), ('clockworks', 50);

-- The rooms above that a gift code opens.
CREATE TEMP TABLE GiftRooms (room TEXT, code TEXT);
INSERT INTO GiftRooms VALUES ('ice_cream_parlour', 'sprinkles'), ('bowling_alley', 'strike'), ('print_shop', 'inkwell');

CREATE TEMP VIEW Designs AS
    SELECT id, name AS room, kind, text('Room.' || name) AS nameId,
           (SELECT type FROM Kinds WHERE Kinds.kind = Rooms.kind) AS type,
           'room_' || name AS background, 'front_' || name AS front
    FROM Rooms;

INSERT INTO Floors
    SELECT id, nameId, type, background, front,
           'floor_corner', 'floor_entrance_' || kind, 'floor_header', 'floor_title_' || kind
    FROM Designs WHERE room NOT IN (SELECT room FROM PremiumRooms UNION SELECT room FROM GiftRooms) ORDER BY id;

INSERT INTO FloorPremium
    SELECT id, nameId, type, diamonds, 'premiumfloors/' || room, background, front,
           'floor_corner', 'floor_entrance_premium', 'floor_header', 'floor_title_premium'
    FROM Designs JOIN PremiumRooms USING (room) ORDER BY id;

-- Each gift room is announced by the post with its own id.
INSERT INTO CrossPromotion
    SELECT id, code, id, nameId, type, background, front,
           'floor_corner', 'floor_entrance_' || kind, 'floor_header', 'floor_title_' || kind
    FROM Designs JOIN GiftRooms USING (room) ORDER BY id;

-- A good's id is its room's id followed by its slot.
CREATE TEMP VIEW RoomGoods AS
    SELECT id AS room, id * 10 + n AS id, CASE n WHEN 1 THEN good1 WHEN 2 THEN good2 ELSE good3 END AS good
    FROM Rooms JOIN Numbers ON n BETWEEN 1 AND 3 WHERE good IS NOT NULL;

INSERT INTO Goods SELECT id, text('Good.' || good), 'good_' || good FROM RoomGoods ORDER BY id;
INSERT INTO GoodsForFloors SELECT room, id FROM RoomGoods ORDER BY id;
