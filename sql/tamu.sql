-- Finding a guest's stays across all days: each word of a bill's guest
-- name, kept by triggers on `bill` inside the statement that changed the
-- bill (a refused change keeps no word), so that a name is found by any of
-- its words' beginnings through an index, as the bill's own identity-card
-- number is through the bill's key. Run after kamar.sql by an
-- administrator, inside the hotel's database. Safe to run again.
--
-- A word is a longest run of letters, digits and combining marks: spaces,
-- punctuation and symbols separate words ("I Gusti Ayu", "O'Brien" gives
-- "O" and "Brien", "Abdul-Rahman" "Abdul" and "Rahman"). Words compare as
-- the names do (the database's collation: without regard to case or
-- accents). Derived from `bill` alone, the tables are not in backups: a
-- restore's copy of the bills writes them anew through the same triggers.
CREATE TABLE IF NOT EXISTS katanama (
    kata          VARCHAR(100) NOT NULL,
    noktp         VARCHAR(32)  NOT NULL,
    tanggalcekout DATE         NOT NULL,
    PRIMARY KEY (kata, noktp, tanggalcekout),
    KEY katanama_bill (noktp, tanggalcekout)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- The beginnings a clerk types first, for the stays newest first and
-- their count straight from one index range, with no sort and no
-- duplicates: the first three characters of each word of the name, and '#'
-- before the first four of the identity-card number (a word holds no '#').
-- One row per beginning and bill, as the collation compares them.
CREATE TABLE IF NOT EXISTS awalcari (
    awal          VARCHAR(5)  NOT NULL,
    tanggalcekout DATE        NOT NULL,
    noktp         VARCHAR(32) NOT NULL,
    PRIMARY KEY (awal, tanggalcekout DESC, noktp),
    KEY awalcari_bill (noktp, tanggalcekout)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- A whole name's beginning, for a search text that holds a separator
-- ("Budi San", "O'B"): the name's own index.
CREATE INDEX IF NOT EXISTS bill_namatamu ON bill (namatamu);

DELIMITER //

-- The words of one bill's name, for a pair that has none; called by the
-- triggers alone (the program's account may not execute it). No delete
-- here: on an insert it would lock the gap of a pair not yet there, where
-- the saves of other desks insert, and turn their race into deadlocks.
CREATE OR REPLACE PROCEDURE katanama_tulis(IN in_noktp VARCHAR(32), IN in_tanggalcekout DATE,
                                           IN in_namatamu VARCHAR(100))
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_sisa VARCHAR(400)
        DEFAULT TRIM(REGEXP_REPLACE(COALESCE(in_namatamu, ''), '(*UCP)[^\\p{L}\\p{N}\\p{M}]+', ' '));
    DECLARE v_kata VARCHAR(400);
    INSERT IGNORE INTO awalcari (awal, tanggalcekout, noktp)
        VALUES (CONCAT('#', LEFT(in_noktp, 4)), in_tanggalcekout, in_noktp);
    -- By length: the collation pads with spaces, so '' equals ' '.
    WHILE CHAR_LENGTH(v_sisa) > 0 DO
        SET v_kata = SUBSTRING_INDEX(v_sisa, ' ', 1);
        INSERT IGNORE INTO katanama (kata, noktp, tanggalcekout) VALUES (v_kata, in_noktp, in_tanggalcekout);
        INSERT IGNORE INTO awalcari (awal, tanggalcekout, noktp) VALUES (LEFT(v_kata, 3), in_tanggalcekout, in_noktp);
        SET v_sisa = SUBSTRING(v_sisa, CHAR_LENGTH(v_kata) + 2);
    END WHILE;
END //

-- A bill's words and beginnings gone, before its new ones or with it.
CREATE OR REPLACE PROCEDURE katanama_hapus(IN in_noktp VARCHAR(32), IN in_tanggalcekout DATE)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DELETE FROM katanama WHERE noktp = in_noktp AND tanggalcekout = in_tanggalcekout;
    DELETE FROM awalcari WHERE noktp = in_noktp AND tanggalcekout = in_tanggalcekout;
END //

CREATE OR REPLACE TRIGGER bill_katanama_insert
    AFTER INSERT ON bill FOR EACH ROW
    CALL katanama_tulis(NEW.noktp, NEW.tanggalcekout, NEW.namatamu) //

CREATE OR REPLACE TRIGGER bill_katanama_update
    AFTER UPDATE ON bill FOR EACH ROW
BEGIN
    -- A correction of the nights or the room leaves the words alone.
    IF NOT (BINARY NEW.namatamu <=> BINARY OLD.namatamu AND BINARY NEW.noktp <=> BINARY OLD.noktp
            AND NEW.tanggalcekout <=> OLD.tanggalcekout) THEN
        CALL katanama_hapus(OLD.noktp, OLD.tanggalcekout);
        CALL katanama_tulis(NEW.noktp, NEW.tanggalcekout, NEW.namatamu);
    END IF;
END //

CREATE OR REPLACE TRIGGER bill_katanama_delete
    AFTER DELETE ON bill FOR EACH ROW
    CALL katanama_hapus(OLD.noktp, OLD.tanggalcekout) //

DELIMITER ;

-- The bills stored before this version: their words, once (a database
-- whose bills all have words, or none, is left as it is).
INSERT IGNORE INTO katanama (kata, noktp, tanggalcekout)
WITH RECURSIVE kata_kata (noktp, tanggalcekout, kata, sisa) AS (
    SELECT noktp, tanggalcekout, CAST('' AS CHAR(400)),
           CAST(TRIM(REGEXP_REPLACE(COALESCE(namatamu, ''), '(*UCP)[^\\p{L}\\p{N}\\p{M}]+', ' ')) AS CHAR(400))
      FROM bill
     WHERE NOT EXISTS (SELECT 1 FROM katanama WHERE katanama.noktp = bill.noktp
                                                AND katanama.tanggalcekout = bill.tanggalcekout)
    UNION ALL
    SELECT noktp, tanggalcekout, SUBSTRING_INDEX(sisa, ' ', 1), SUBSTRING(sisa, CHAR_LENGTH(SUBSTRING_INDEX(sisa, ' ', 1)) + 2)
      FROM kata_kata
     WHERE CHAR_LENGTH(sisa) > 0
)
SELECT kata, noktp, tanggalcekout FROM kata_kata WHERE CHAR_LENGTH(kata) > 0;

-- The beginnings of the bills stored before them, once: from the words,
-- and the number's for every bill.
INSERT IGNORE INTO awalcari (awal, tanggalcekout, noktp)
SELECT LEFT(katanama.kata, 3), katanama.tanggalcekout, katanama.noktp
  FROM katanama
 WHERE NOT EXISTS (SELECT 1 FROM awalcari WHERE awalcari.noktp = katanama.noktp
                                            AND awalcari.tanggalcekout = katanama.tanggalcekout);
INSERT IGNORE INTO awalcari (awal, tanggalcekout, noktp)
SELECT CONCAT('#', LEFT(bill.noktp, 4)), bill.tanggalcekout, bill.noktp
  FROM bill
 WHERE NOT EXISTS (SELECT 1 FROM awalcari WHERE awalcari.noktp = bill.noktp
                                            AND awalcari.tanggalcekout = bill.tanggalcekout
                                            AND awalcari.awal = CONCAT('#', LEFT(bill.noktp, 4)));
