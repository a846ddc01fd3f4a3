-- The tables that do little more than list texts.

-- No step shows rows 27 and 50.
INSERT INTO Tutorial
    SELECT n, text('Tutorial.' || n || '.headline'), text('Tutorial.' || n || '.text')
    FROM Numbers WHERE n BETWEEN 1 AND 62 AND n NOT IN (27, 50);

INSERT INTO LoadingHints SELECT id FROM Texts WHERE name GLOB 'Hint.*' ORDER BY id;

-- Only the two reminders wait for a number of days.
WITH notes(id, name, days) AS (VALUES
    (1, 'reminder', 2), (2, 'lastReminder', 7), (3, 'floorBuilt', 0), (4, 'canBuild', 0), (5, 'produced', 0), (6, 'sold', 0))
INSERT INTO Notifications
    SELECT id, text('Notification.' || name || '.title'), text('Notification.' || name || '.text'), days FROM notes;

INSERT INTO Feeds VALUES (16, text('Post.assessment.name'), text('Post.assessment.text'), 'posts/assessment');
INSERT INTO Feeds SELECT IdFeed, text('Post.gift.name'), text('Post.gift.text'), 'posts/' || background FROM CrossPromotion;

-- A new player flies flag 0.
INSERT INTO Avatar
    SELECT n - 1, printf('flag_house_%02d', n), printf('flag_icon_%02d', n), text('Flag.' || n)
    FROM Numbers WHERE n BETWEEN 1 AND 12;

INSERT INTO Language SELECT id, replace(name, 'Language.', '') FROM Texts WHERE name GLOB 'Language.*' ORDER BY id;
