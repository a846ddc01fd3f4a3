-- Every picture and skin that the database names must have been built. Each row answered is a fault.
-- Pictures (name, lastPart, pack) and Skins (name) list what the other steps made.

CREATE TEMP VIEW RoomArt AS
    SELECT 'Floors' AS tbl, rowid AS row, background, front, corner, entrance, header, title FROM Floors
    UNION ALL SELECT 'FloorPremium', rowid, background, front, corner, entrance, header, title FROM FloorPremium
    UNION ALL SELECT 'CrossPromotion', rowid, background, front, corner, entrance, header, title FROM CrossPromotion
    UNION ALL SELECT 'CelebritiesFloors', rowid, background, front, corner, entrance, header, title FROM CelebritiesFloors;

CREATE TEMP VIEW Characters AS
    SELECT 'KeeplingAnimation' AS tbl, rowid AS row, replace(Animation, '_idle1_', '_') AS skin
    FROM KeeplingAnimation WHERE Animation GLOB '*_idle1_*'
    UNION ALL SELECT 'Celebrities', rowid, FileName FROM Celebrities
    UNION ALL SELECT 'Couriers', rowid, 'courier' || Id FROM Couriers;

-- Where a pack is given, the game looks there alone, and by the last part of the name.
WITH wanted(tbl, row, name, pack) AS (
    SELECT tbl, row, background, 'floors' FROM RoomArt
    UNION ALL SELECT tbl, row, front, 'fronts' FROM RoomArt
    UNION ALL SELECT tbl, row, corner, NULL FROM RoomArt
    UNION ALL SELECT tbl, row, entrance, NULL FROM RoomArt
    UNION ALL SELECT tbl, row, header, NULL FROM RoomArt
    UNION ALL SELECT tbl, row, title, NULL FROM RoomArt
    UNION ALL SELECT 'FloorPremium', rowid, ButtonImage, 'premiumfloors' FROM FloorPremium
    UNION ALL SELECT 'Goods', rowid, FileName, 'goods' FROM Goods
    UNION ALL SELECT 'Achievements', rowid, Icon, 'achievements' FROM Achievements
    UNION ALL SELECT 'Achievements', rowid, Icon || '_grey', 'achievements' FROM Achievements
    UNION ALL SELECT 'Treasures', rowid, Icon, NULL FROM Treasures
    UNION ALL SELECT 'Feeds', rowid, Icon, NULL FROM Feeds
    UNION ALL SELECT 'Avatar', rowid, FlagHouse, NULL FROM Avatar
    UNION ALL SELECT 'Avatar', rowid, FlagIcon, NULL FROM Avatar
    UNION ALL SELECT tbl, row, skin || '_avatar', NULL FROM Characters WHERE tbl != 'Couriers')
SELECT tbl, row, printf('there is no picture "%s"%s', name, ' in the pack ' || pack) FROM wanted
WHERE NOT EXISTS (SELECT 1 FROM Pictures WHERE Pictures.name = wanted.name AND wanted.pack IS NULL)
  AND NOT EXISTS (SELECT 1 FROM Pictures WHERE Pictures.pack = wanted.pack AND wanted.name IN (lastPart, pack || '/' || lastPart));

SELECT tbl, row, printf('there is no skin "%s"', skin) FROM Characters WHERE skin NOT IN Skins;
