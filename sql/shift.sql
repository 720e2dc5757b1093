-- The clerk's shift ("Shift"): a clerk signs in at a desk under the clerk's
-- own account, with the drawer's opening cash, and closes the shift with the
-- cash counted; the payments taken meanwhile belong to it. Run after
-- bayar.sql by an administrator, inside the hotel's database: the triggers
-- and procedures run with their creator's rights, and the accounts may only
-- read the shifts (account.sql). Safe to run again (it keeps existing rows).
--
-- Which desk a shift is at comes from the server, never from what a client
-- declares (@frontdesk_desk): the desk's own account, which logs in with
-- its certificate, asks for a one-time sign-in ticket (shift_tiket), and
-- the clerk's session, on its own account, claims it with shift_buka within
-- two minutes; the shift's desk is the user name of the account that issued
-- the ticket. A clerk's account (akunkasir, kept by add-clerk --password)
-- never issues one, and only a clerk's account claims one.
--
-- The program's own error numbers, raised by the server:
--   45050  a sign-in ticket that is unknown, claimed already or older than
--          two minutes
--   45051  opening a shift at a desk that has one open
--   45052  opening a shift for a clerk who has one open (at any desk)
--   45053  closing a shift where the session's clerk has none open
--   45054  changing or deleting a closed shift or a payment of one, or a
--          shift at all other than by opening and closing it
--   45055  opening or counted cash missing or below zero
--   45056  a ticket asked for by a clerk's account, or claimed by an account
--          that is not a clerk's

-- The clerks' accounts that sign in with a password (frontdesk-admin
-- add-clerk NAME --password): their user names. Written by the
-- administrator alone; never backed up (accounts are the server's).
CREATE TABLE IF NOT EXISTS akunkasir (
    nama VARCHAR(80) NOT NULL,
    PRIMARY KEY (nama)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

-- A desk's sign-in tickets, each claimed once within two minutes; claimed
-- and stale ones go. kode is 32 random bytes in hex, meja the user name of
-- the desk's account that asked for it.
CREATE TABLE IF NOT EXISTS shifttiket (
    kode   CHAR(64)    NOT NULL,
    meja   VARCHAR(80) NOT NULL,
    dibuat DATETIME(6) NOT NULL,
    PRIMARY KEY (kode),
    KEY shifttiket_dibuat (dibuat)
) ENGINE = InnoDB DEFAULT CHARSET = ascii COLLATE = ascii_bin;

-- The desks that asked for a ticket, one row each: the row an opening at
-- the desk locks for its turn (shift_buka).
CREATE TABLE IF NOT EXISTS shiftmeja (
    meja VARCHAR(80) NOT NULL,
    PRIMARY KEY (meja)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

-- One row per shift. akun is USER() of the clerk's session that opened it,
-- kasir that account's user name, meja the desk that issued the ticket;
-- dibuka, ditutup and akuntutup are the server's time and the closing
-- session's USER(). kasseharusnya is the opening cash plus the shift's cash
-- payments less its cash reversals, selisih the counted cash less it.
CREATE TABLE IF NOT EXISTS shift (
    idshift       BIGINT UNSIGNED NOT NULL AUTO_INCREMENT,
    meja          VARCHAR(80)     NOT NULL,
    akun          VARCHAR(400)    NOT NULL,
    kasir         VARCHAR(80)     NOT NULL,
    dibuka        DATETIME(6)     NOT NULL,
    kasawal       DECIMAL(19, 4)  NOT NULL,
    ditutup       DATETIME(6)     NULL,
    kasdihitung   DECIMAL(19, 4)  NULL,
    kasseharusnya DECIMAL(19, 4)  NULL,
    selisih       DECIMAL(19, 4)  NULL,
    akuntutup     VARCHAR(400)    NULL,
    PRIMARY KEY (idshift),
    -- A desk's shifts and a clerk's, newest last, for the report window's list.
    KEY shift_meja (meja, idshift),
    KEY shift_kasir (kasir, idshift)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- The shifts open now, one row each: its keys hold one open shift per desk
-- and per clerk, also for two sessions racing (the loser's insert meets the
-- key, 45051 or 45052). Written with the shift's opening and closing alone.
CREATE TABLE IF NOT EXISTS shiftterbuka (
    idshift BIGINT UNSIGNED NOT NULL,
    meja    VARCHAR(80)     NOT NULL,
    kasir   VARCHAR(80)     NOT NULL,
    PRIMARY KEY (idshift),
    UNIQUE KEY shiftterbuka_meja (meja),
    UNIQUE KEY shiftterbuka_kasir (kasir)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;

-- The shift a payment was taken in (Null: taken while its clerk had none).
ALTER TABLE pembayaran ADD COLUMN IF NOT EXISTS idshift BIGINT UNSIGNED NULL;
CREATE INDEX IF NOT EXISTS pembayaran_idshift ON pembayaran (idshift, idpembayaran);

DELIMITER //

-- The user name of the session's account, as USER() gives it (the account
-- the server vouches for, before the client's host).
CREATE OR REPLACE FUNCTION shift_akun_sesi() RETURNS VARCHAR(80) CHARSET utf8mb4 COLLATE utf8mb4_bin
    NO SQL
    SQL SECURITY DEFINER
    RETURN LEFT(SUBSTRING_INDEX(USER(), '@', 1), 80) //

-- Whether the hotel has clerks who sign in with a password: the program
-- then offers "Mulai Shift" as it starts.
CREATE OR REPLACE FUNCTION shift_ada_kasir() RETURNS BOOLEAN
    READS SQL DATA
    SQL SECURITY DEFINER
    RETURN EXISTS (SELECT 1 FROM akunkasir) //

-- Refuses opening a shift where the clerk (45052) or the desk (45051) has
-- one open now.
CREATE OR REPLACE PROCEDURE shift_sudah_terbuka(IN in_meja VARCHAR(80), IN in_kasir VARCHAR(80))
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    IF EXISTS (SELECT 1 FROM shiftterbuka WHERE kasir = in_kasir) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45052, MESSAGE_TEXT = 'Kasir ini masih memiliki shift terbuka';
    END IF;
    IF EXISTS (SELECT 1 FROM shiftterbuka WHERE meja = in_meja) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45051, MESSAGE_TEXT = 'Meja ini masih memiliki shift terbuka';
    END IF;
END //

-- A ticket for a clerk's sign-in at the asking desk, as one row (kode).
CREATE OR REPLACE PROCEDURE shift_tiket()
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_kode CHAR(64) DEFAULT HEX(RANDOM_BYTES(32));
    IF EXISTS (SELECT 1 FROM pemulihan LOCK IN SHARE MODE) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45019, MESSAGE_TEXT = 'Basis data sedang dipulihkan';
    END IF;
    IF EXISTS (SELECT 1 FROM akunkasir WHERE nama = shift_akun_sesi()) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45056,
            MESSAGE_TEXT = 'Tiket masuk shift hanya diminta oleh akun meja';
    END IF;
    DELETE FROM shifttiket WHERE dibuat < NOW(6) - INTERVAL 2 MINUTE;
    INSERT IGNORE INTO shiftmeja (meja) VALUES (shift_akun_sesi());
    INSERT INTO shifttiket (kode, meja, dibuat) VALUES (v_kode, shift_akun_sesi(), NOW(6));
    SELECT v_kode AS kode;
END //

-- Opens the session's clerk's shift at the ticket's desk with in_kasawal
-- of opening cash; one row (idshift). The ticket is used up by the opening;
-- a refused one leaves it as it was, for another try within its time.
CREATE OR REPLACE PROCEDURE shift_buka(IN in_kode VARCHAR(64), IN in_kasawal DECIMAL(19, 4))
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_meja VARCHAR(80);
    DECLARE v_kasir VARCHAR(80) DEFAULT shift_akun_sesi();
    DECLARE v_idshift BIGINT UNSIGNED;
    DECLARE v_giliran INT;
    DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_meja = NULL;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        SET @frontdesk_shift_menulis = NULL;
        ROLLBACK;
        RESIGNAL;
    END;
    -- An opening that got past the turns (another node of a cluster) meets
    -- a key of shiftterbuka, or the server undoes it in the collision: the
    -- shift open there is named.
    DECLARE EXIT HANDLER FOR 1062, 1213
    BEGIN
        SET @frontdesk_shift_menulis = NULL;
        ROLLBACK;
        CALL shift_sudah_terbuka(v_meja, v_kasir);
        RESIGNAL;
    END;
    IF EXISTS (SELECT 1 FROM pemulihan LOCK IN SHARE MODE) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45019, MESSAGE_TEXT = 'Basis data sedang dipulihkan';
    END IF;
    IF in_kasawal IS NULL OR in_kasawal < 0 THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45055, MESSAGE_TEXT = 'Jumlah kas wajib diisi dan tidak negatif';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM akunkasir WHERE nama = v_kasir) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45056, MESSAGE_TEXT = 'Shift hanya dibuka oleh akun kasir';
    END IF;
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SELECT meja INTO v_meja FROM shifttiket
     WHERE kode = CAST(in_kode AS CHAR CHARACTER SET ascii) AND dibuat >= NOW(6) - INTERVAL 2 MINUTE FOR UPDATE;
    IF v_meja IS NULL THEN
        ROLLBACK;
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45050, MESSAGE_TEXT = 'Tiket masuk shift tidak berlaku';
    END IF;
    DELETE FROM shifttiket WHERE kode = CAST(in_kode AS CHAR CHARACTER SET ascii);
    -- Openings at one desk, or of one clerk, take their turns on the desk's
    -- and the clerk's rows (always in this order), and each sees the
    -- shifts the one before committed (READ COMMITTED, which also takes no
    -- gap locks that two openings at two desks could collide on); the
    -- keys of shiftterbuka hold whatever gets past.
    SELECT 1 INTO v_giliran FROM shiftmeja WHERE meja = v_meja FOR UPDATE;
    SELECT 1 INTO v_giliran FROM akunkasir WHERE nama = v_kasir FOR UPDATE;
    CALL shift_sudah_terbuka(v_meja, v_kasir);
    SET @frontdesk_shift_menulis = CONNECTION_ID();
    INSERT INTO shift (meja, akun, kasir, dibuka, kasawal) VALUES (v_meja, USER(), v_kasir, NOW(6), in_kasawal);
    SET v_idshift = LAST_INSERT_ID();
    INSERT INTO shiftterbuka (idshift, meja, kasir) VALUES (v_idshift, v_meja, v_kasir);
    SET @frontdesk_shift_menulis = NULL;
    COMMIT;
    SELECT v_idshift AS idshift;
END //

-- Closes the session's clerk's open shift with in_kasdihitung of cash
-- counted in the drawer; one row (idshift, kasseharusnya, selisih). Waits
-- for payments into the shift under way, so none lands after its count.
CREATE OR REPLACE PROCEDURE shift_tutup(IN in_kasdihitung DECIMAL(19, 4))
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_idshift BIGINT UNSIGNED;
    DECLARE v_seharusnya DECIMAL(19, 4);
    DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_idshift = NULL;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        SET @frontdesk_shift_menulis = NULL;
        ROLLBACK;
        RESIGNAL;
    END;
    IF EXISTS (SELECT 1 FROM pemulihan LOCK IN SHARE MODE) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45019, MESSAGE_TEXT = 'Basis data sedang dipulihkan';
    END IF;
    IF in_kasdihitung IS NULL OR in_kasdihitung < 0 THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45055, MESSAGE_TEXT = 'Jumlah kas wajib diisi dan tidak negatif';
    END IF;
    START TRANSACTION;
    SELECT idshift INTO v_idshift FROM shiftterbuka WHERE kasir = shift_akun_sesi() FOR UPDATE;
    IF v_idshift IS NULL THEN
        ROLLBACK;
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45053, MESSAGE_TEXT = 'Tidak ada shift terbuka untuk ditutup';
    END IF;
    SELECT shift.kasawal + COALESCE((SELECT SUM(jumlah) FROM pembayaran
                                      WHERE pembayaran.idshift = v_idshift AND metode = 'tunai'), 0)
      INTO v_seharusnya FROM shift WHERE idshift = v_idshift;
    SET @frontdesk_shift_menulis = CONNECTION_ID();
    UPDATE shift SET ditutup = NOW(6), kasdihitung = in_kasdihitung, kasseharusnya = v_seharusnya,
                     selisih = in_kasdihitung - v_seharusnya, akuntutup = USER()
     WHERE idshift = v_idshift;
    DELETE FROM shiftterbuka WHERE idshift = v_idshift;
    SET @frontdesk_shift_menulis = NULL;
    COMMIT;
    SELECT idshift, kasseharusnya, selisih FROM shift WHERE idshift = v_idshift;
END //

-- A shift and the open shifts are written by opening and closing alone
-- (while their connection marks @frontdesk_shift_menulis, which no account
-- but the administrator reaches: the others may not write these tables),
-- and a closed shift never changes, for any account (45054); the restore's
-- own copy replaces them.
CREATE OR REPLACE PROCEDURE shift_tetap(IN in_ditutup BOOLEAN)
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    IF NOT pemulihan_sendiri()
       AND (in_ditutup OR NOT @frontdesk_shift_menulis <=> CONNECTION_ID()) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45054,
            MESSAGE_TEXT = 'Shift yang ditutup dan pembayarannya tidak dapat diubah';
    END IF;
END //

CREATE OR REPLACE TRIGGER shift_dari_prosedur_insert
    BEFORE INSERT ON shift FOR EACH ROW
    CALL shift_tetap(FALSE) //

CREATE OR REPLACE TRIGGER shift_tetap_update
    BEFORE UPDATE ON shift FOR EACH ROW
    CALL shift_tetap(OLD.ditutup IS NOT NULL) //

CREATE OR REPLACE TRIGGER shift_tetap_delete
    BEFORE DELETE ON shift FOR EACH ROW
    CALL shift_tetap(OLD.ditutup IS NOT NULL) //

CREATE OR REPLACE TRIGGER shiftterbuka_dari_prosedur_insert
    BEFORE INSERT ON shiftterbuka FOR EACH ROW
    CALL shift_tetap(FALSE) //

CREATE OR REPLACE TRIGGER shiftterbuka_dari_prosedur_update
    BEFORE UPDATE ON shiftterbuka FOR EACH ROW
    CALL shift_tetap(FALSE) //

CREATE OR REPLACE TRIGGER shiftterbuka_dari_prosedur_delete
    BEFORE DELETE ON shiftterbuka FOR EACH ROW
    CALL shift_tetap(FALSE) //

-- A payment belongs to its clerk's open shift, whatever the client sends;
-- a closing of that shift waits for it (and it for the closing), so no
-- payment lands in a closed shift. The restore's own copy keeps the row's.
CREATE OR REPLACE TRIGGER pembayaran_shift
    BEFORE INSERT ON pembayaran FOR EACH ROW
BEGIN
    IF NOT pemulihan_sendiri() THEN
        SET NEW.idshift = (SELECT idshift FROM shiftterbuka WHERE kasir = shift_akun_sesi() LOCK IN SHARE MODE);
    END IF;
END //

-- A payment of a closed shift never changes, nor moves into or out of one,
-- for any account (45054); the restore's own copy replaces it.
CREATE OR REPLACE PROCEDURE shift_pembayaran_tetap(IN in_lama BIGINT UNSIGNED, IN in_baru BIGINT UNSIGNED)
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    IF EXISTS (SELECT 1 FROM shift WHERE idshift IN (in_lama, in_baru) AND ditutup IS NOT NULL)
       AND NOT pemulihan_sendiri() THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45054,
            MESSAGE_TEXT = 'Shift yang ditutup dan pembayarannya tidak dapat diubah';
    END IF;
END //

CREATE OR REPLACE TRIGGER pembayaran_shift_tetap_update
    BEFORE UPDATE ON pembayaran FOR EACH ROW
    CALL shift_pembayaran_tetap(OLD.idshift, NEW.idshift) //

CREATE OR REPLACE TRIGGER pembayaran_shift_tetap_delete
    BEFORE DELETE ON pembayaran FOR EACH ROW
    CALL shift_pembayaran_tetap(OLD.idshift, NULL) //

DELIMITER ;

-- A database of an earlier version: the restore's check had a copy here.
DROP FUNCTION IF EXISTS shift_pemulihan;
