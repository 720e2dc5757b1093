-- Rooms and their rates as the hotel keeps them: the managers add, rename,
-- reprice from a date and retire rooms through the procedures below, which
-- only the role frontdesk_manager may run (and the administrator); every
-- change of a room, by anyone, goes into the rooms' trail. Run after
-- tutuphari.sql by an administrator, inside the hotel's database. Safe to
-- run again (it keeps existing rows).
--
-- The server's error numbers for rooms:
--   45021  a room code that is no code: 1 to 10 letters, digits, '-', '.'
--         or '/', beginning with a letter or a digit
--   45022  adding a room whose code a room has already (as the room
--         look-up compares codes: without regard to case)
--   45023  a room that is not there
--   45024  a room's name that is empty, blank, longer than 60 characters or
--         holds a control character, a line or paragraph separator or a
--         character that turns the text's direction
--   45025  a rate below zero, or none
--   45026  a rate dated back across a day that is closed with bills of the
--         room: the day keeps its amounts, so the change would not reach it
--   45027  a new bill, or a bill moved, into a retired room; retiring a
--         room that is retired already
--   45028  a room's rate, or its dated rates, written other than by these
--         procedures (the administrator, root, may set a rate by hand: it
--         is recorded as a rate from that day)
--   45029  a dated rate without its date

-- The retired rooms, since when: they take no new bills; their bills
-- stay. A room is never deleted by the program. (Apart from kamar, whose
-- columns other programs may insert by their place.)
CREATE TABLE IF NOT EXISTS kamarpensiun (
    idkamar      VARCHAR(10) NOT NULL,
    dipensiunkan DATETIME    NOT NULL,
    PRIMARY KEY (idkamar)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- The dated rates: one row per rate a room was given, with the day it
-- takes effect (berlaku) and, once it has, when kamar.tarif took it
-- (diterapkan). A room's rate on a day is that of its row with the latest
-- berlaku up to that day (of two on one day, the later written). akun,
-- meja and waktu come from the server, as in the bills' trail. A room's
-- first rate (as it was added, or as this table was first made) is kept
-- from 1000-01-01; a rate the administrator sets by hand from the day he
-- sets it.
CREATE TABLE IF NOT EXISTS tarifkamar (
    idtarifkamar BIGINT UNSIGNED NOT NULL AUTO_INCREMENT,
    idkamar      VARCHAR(10)     NOT NULL,
    tarif        DECIMAL(19, 4)  NULL,  -- Null only as the administrator set it by hand
    berlaku      DATE            NOT NULL,
    akun         VARCHAR(400)    NOT NULL,
    meja         VARCHAR(255)    NULL,
    waktu        DATETIME(6)     NOT NULL,
    diterapkan   DATETIME(6)     NULL,
    PRIMARY KEY (idtarifkamar),
    KEY tarifkamar_idkamar (idkamar, berlaku, idtarifkamar),
    KEY tarifkamar_menunggu (diterapkan, berlaku)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- The rooms' trail: one row for every room added, changed or deleted, by
-- any client, written by the triggers on kamar in the same statement.
CREATE TABLE IF NOT EXISTS riwayatkamar (
    idriwayatkamar BIGINT UNSIGNED NOT NULL AUTO_INCREMENT,
    waktu          DATETIME(6)     NOT NULL,
    akun           VARCHAR(400)    NOT NULL,
    meja           VARCHAR(255)    NULL,
    -- retire and unretire: the room of idkamar_baru was retired, or no
    -- longer is (the administrator's, by hand)
    tindakan       ENUM('insert', 'update', 'delete', 'retire', 'unretire') NOT NULL,
    idkamar_lama   VARCHAR(10)     NULL,
    kamar_lama     VARCHAR(60)     NULL,
    tarif_lama     DECIMAL(19, 4)  NULL,
    idkamar_baru   VARCHAR(10)     NULL,
    kamar_baru     VARCHAR(60)     NULL,
    tarif_baru     DECIMAL(19, 4)  NULL,
    PRIMARY KEY (idriwayatkamar),
    KEY riwayatkamar_idkamar_baru (idkamar_baru),
    KEY riwayatkamar_idkamar_lama (idkamar_lama)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- The connection that is changing rooms through the procedures below,
-- inside their transactions (no other connection ever sees a row here):
-- how the triggers tell them from a client writing kamar.tarif or
-- tarifkamar itself. No account but the administrator's may read or write
-- it.
CREATE TABLE IF NOT EXISTS kamar_ubah (
    koneksi BIGINT UNSIGNED NOT NULL,
    PRIMARY KEY (koneksi)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

DELIMITER //

-- Whether this connection is inside the procedures below.
CREATE OR REPLACE FUNCTION kamar_lewat_prosedur() RETURNS BOOLEAN
    READS SQL DATA
    SQL SECURITY DEFINER
RETURN EXISTS (SELECT 1 FROM kamar_ubah WHERE koneksi = CONNECTION_ID()) //

-- The codes of other rooms that a clerk could take for this one: equal
-- once the letter O is read as the digit 0 and the letter I (or l) as 1,
-- without regard to case. Null when there are none.
CREATE OR REPLACE FUNCTION kamar_mirip(in_idkamar TEXT) RETURNS TEXT
    READS SQL DATA
    SQL SECURITY DEFINER
RETURN (SELECT GROUP_CONCAT(idkamar ORDER BY idkamar SEPARATOR ', ') FROM kamar
         WHERE idkamar <> in_idkamar
           AND REPLACE(REPLACE(REPLACE(UPPER(idkamar), 'O', '0'), 'I', '1'), 'L', '1')
             = REPLACE(REPLACE(REPLACE(UPPER(in_idkamar), 'O', '0'), 'I', '1'), 'L', '1')) //

-- Refuses a room's code (45021) or name (45024) that is not one.
CREATE OR REPLACE PROCEDURE kamar_periksa(IN in_idkamar TEXT, IN in_kamar TEXT, IN in_nama BOOLEAN)
    NO SQL
    SQL SECURITY DEFINER
BEGIN
    IF in_idkamar IS NULL OR NOT in_idkamar REGEXP '^[A-Za-z0-9][A-Za-z0-9./-]{0,9}$' THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45021,
            MESSAGE_TEXT = 'Kode kamar: 1 sampai 10 huruf, angka, -, . atau /, diawali huruf atau angka';
    END IF;
    IF in_nama AND (in_kamar IS NULL OR CHAR_LENGTH(in_kamar) > 60 OR tutuphari_alasan_kosong(in_kamar)
                    OR in_kamar REGEXP '[\\p{Cc}\\p{Zl}\\p{Zp}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]') THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45024,
            MESSAGE_TEXT = 'Nama kamar wajib diisi, paling banyak 60 karakter, tanpa karakter kendali';
    END IF;
END //

-- Refuses a room that is not there (45023).
CREATE OR REPLACE PROCEDURE kamar_harus_ada(IN in_idkamar TEXT)
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_pesan VARCHAR(128);
    IF NOT EXISTS (SELECT 1 FROM kamar WHERE idkamar = in_idkamar FOR UPDATE) THEN
        SET v_pesan = CONCAT('Tidak ada kamar ', in_idkamar);
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45023, MESSAGE_TEXT = v_pesan;
    END IF;
END //

-- Every room whose dated rates have one due and not yet taken: kamar.tarif
-- becomes the rate of its latest row up to today (the server's date). Run
-- by the program as it starts and at each midnight while it runs, by the
-- procedures below and by frontdesk-admin; safe to run any number of
-- times, from any desk (a second run at once waits, then finds nothing).
CREATE OR REPLACE PROCEDURE kamar_terapkan_tarif()
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        ROLLBACK;
        RESIGNAL;
    END;
    IF NOT EXISTS (SELECT 1 FROM tarifkamar WHERE diterapkan IS NULL AND berlaku <= CURDATE()) THEN
        DO 0;
    ELSE
        START TRANSACTION;
        INSERT INTO kamar_ubah (koneksi) VALUES (CONNECTION_ID());
        UPDATE kamar
          JOIN (SELECT t.idkamar, t.tarif
                  FROM tarifkamar AS t
                 WHERE t.berlaku <= CURDATE()
                   AND t.idkamar IN (SELECT idkamar FROM tarifkamar WHERE diterapkan IS NULL AND berlaku <= CURDATE())
                   AND NOT EXISTS (SELECT 1 FROM tarifkamar AS l
                                    WHERE l.idkamar = t.idkamar AND l.berlaku <= CURDATE()
                                      AND (l.berlaku > t.berlaku
                                           OR (l.berlaku = t.berlaku AND l.idtarifkamar > t.idtarifkamar)))) AS baru
            ON baru.idkamar = kamar.idkamar
           SET kamar.tarif = baru.tarif
         WHERE NOT kamar.tarif <=> baru.tarif;
        UPDATE tarifkamar SET diterapkan = NOW(6) WHERE diterapkan IS NULL AND berlaku <= CURDATE();
        DELETE FROM kamar_ubah WHERE koneksi = CONNECTION_ID();
        COMMIT;
    END IF;
END //

-- Adds a room with its first rate, kept from 1000-01-01 (as the rates
-- found when the dated rates began): a rate dated back later reaches it.
CREATE OR REPLACE PROCEDURE kamar_tambah(IN in_idkamar TEXT, IN in_kamar TEXT,
                                         IN in_tarif DECIMAL(19, 4))
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_pesan VARCHAR(128);
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        ROLLBACK;
        RESIGNAL;
    END;
    CALL kamar_periksa(in_idkamar, in_kamar, TRUE);
    IF in_tarif IS NULL OR in_tarif < 0 THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45025, MESSAGE_TEXT = 'Tarif kamar wajib diisi, tidak boleh negatif';
    END IF;
    START TRANSACTION;
    IF EXISTS (SELECT 1 FROM kamar WHERE idkamar = in_idkamar FOR UPDATE) THEN
        SET v_pesan = CONCAT('Kamar ', (SELECT idkamar FROM kamar WHERE idkamar = in_idkamar), ' sudah ada');
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45022, MESSAGE_TEXT = v_pesan;
    END IF;
    INSERT INTO kamar_ubah (koneksi) VALUES (CONNECTION_ID());
    INSERT INTO kamar (idkamar, kamar, tarif) VALUES (in_idkamar, in_kamar, in_tarif);
    INSERT INTO tarifkamar (idkamar, tarif, berlaku, diterapkan)
    VALUES (in_idkamar, in_tarif, DATE '1000-01-01', NOW(6));
    DELETE FROM kamar_ubah WHERE koneksi = CONNECTION_ID();
    COMMIT;
END //

CREATE OR REPLACE PROCEDURE kamar_ganti_nama(IN in_idkamar TEXT, IN in_kamar TEXT)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        ROLLBACK;
        RESIGNAL;
    END;
    CALL kamar_periksa(in_idkamar, in_kamar, TRUE);
    START TRANSACTION;
    CALL kamar_harus_ada(in_idkamar);
    UPDATE kamar SET kamar = in_kamar WHERE idkamar = in_idkamar;
    COMMIT;
END //

-- A room's rate from a day on. From a later day it waits for that day
-- (kamar_terapkan_tarif); from today or an earlier day it is taken at
-- once, unless a day from then to today is closed with bills of the room
-- (45026: reopen it first, or date the rate after it). Every open day
-- with bills of the room is priced by the room's rate as it then stands
-- (kamar_hari_terbuka lists them).
CREATE OR REPLACE PROCEDURE kamar_ubah_tarif(IN in_idkamar TEXT, IN in_tarif DECIMAL(19, 4),
                                             IN in_berlaku DATE)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_ditutup TEXT;
    DECLARE v_pesan VARCHAR(512);
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        ROLLBACK;
        RESIGNAL;
    END;
    CALL kamar_periksa(in_idkamar, NULL, FALSE);
    IF in_tarif IS NULL OR in_tarif < 0 THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45025, MESSAGE_TEXT = 'Tarif kamar wajib diisi, tidak boleh negatif';
    END IF;
    IF in_berlaku IS NULL THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45029, MESSAGE_TEXT = 'Tanggal berlaku tarif wajib diisi';
    END IF;
    START TRANSACTION;
    CALL kamar_harus_ada(in_idkamar);
    IF in_berlaku < CURDATE() THEN
        SELECT GROUP_CONCAT(tutuphari_nama_hari(h.tanggalcekout) ORDER BY h.tanggalcekout SEPARATOR ', ')
          INTO v_ditutup
          FROM hariditutup AS h
         WHERE h.tanggalcekout BETWEEN in_berlaku AND CURDATE()
           AND EXISTS (SELECT 1 FROM bill WHERE bill.tanggalcekout = h.tanggalcekout AND bill.idkamar = in_idkamar);
        IF v_ditutup IS NOT NULL THEN
            SET v_pesan = LEFT(CONCAT('Tarif kamar ', in_idkamar, ' sejak ', tutuphari_nama_hari(in_berlaku),
                                      ' melewati hari yang sudah ditutup: ', v_ditutup), 512);
            SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45026, MESSAGE_TEXT = v_pesan;
        END IF;
    END IF;
    INSERT INTO kamar_ubah (koneksi) VALUES (CONNECTION_ID());
    INSERT INTO tarifkamar (idkamar, tarif, berlaku)
    VALUES ((SELECT idkamar FROM kamar WHERE idkamar = in_idkamar), in_tarif, in_berlaku);
    DELETE FROM kamar_ubah WHERE koneksi = CONNECTION_ID();
    COMMIT;
    CALL kamar_terapkan_tarif();
END //

CREATE OR REPLACE PROCEDURE kamar_pensiunkan(IN in_idkamar TEXT)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_pesan VARCHAR(128);
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        ROLLBACK;
        RESIGNAL;
    END;
    CALL kamar_periksa(in_idkamar, NULL, FALSE);
    START TRANSACTION;
    CALL kamar_harus_ada(in_idkamar);
    IF EXISTS (SELECT 1 FROM kamarpensiun WHERE idkamar = in_idkamar FOR UPDATE) THEN
        SET v_pesan = CONCAT('Kamar ', in_idkamar, ' sudah tidak dipakai');
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45027, MESSAGE_TEXT = v_pesan;
    END IF;
    INSERT INTO kamarpensiun (idkamar, dipensiunkan)
    VALUES ((SELECT idkamar FROM kamar WHERE idkamar = in_idkamar), NOW());
    COMMIT;
END //

-- The open days with bills of the room, with their total as the room's
-- rate prices them now and as in_tarif would: what a new rate of the room
-- reprices once it is taken. Closed days keep their amounts and are not
-- listed.
CREATE OR REPLACE PROCEDURE kamar_hari_terbuka(IN in_idkamar TEXT, IN in_tarif DECIMAL(19, 4))
    READS SQL DATA
    SQL SECURITY DEFINER
SELECT hari.tanggalcekout
     , SUM(kamar.tarif * bill.lamainap) AS total_sekarang
     , SUM(IF(bill.idkamar = in_idkamar, in_tarif, kamar.tarif) * bill.lamainap) AS total_baru
  FROM (SELECT DISTINCT tanggalcekout FROM bill WHERE idkamar = in_idkamar) AS hari
  JOIN bill ON bill.tanggalcekout = hari.tanggalcekout
  LEFT JOIN kamar ON kamar.idkamar = bill.idkamar
 WHERE NOT EXISTS (SELECT 1 FROM hariditutup WHERE hariditutup.tanggalcekout = hari.tanggalcekout)
 GROUP BY hari.tanggalcekout
 ORDER BY hari.tanggalcekout //

-- A room's rate is written by kamar_terapkan_tarif alone, or by the
-- administrator by hand (recorded below as a rate from that day); its
-- trail row in any case. The restore's own copy passes.
CREATE OR REPLACE TRIGGER kamar_tarif_tetap
    BEFORE UPDATE ON kamar FOR EACH ROW
BEGIN
    IF NOT NEW.tarif <=> OLD.tarif AND NOT kamar_lewat_prosedur() AND USER() NOT LIKE 'root@%'
       AND NOT pemulihan_sendiri() THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45028,
            MESSAGE_TEXT = 'Tarif kamar hanya diubah sebagai tarif sejak suatu tanggal';
    END IF;
END //

-- Writes one row of the rooms' trail; called by the triggers alone. The
-- restore's own copy brings the trail rows of the backup instead.
CREATE OR REPLACE PROCEDURE kamar_riwayat_tulis(
    IN in_tindakan     VARCHAR(8),
    IN in_idkamar_lama VARCHAR(10),
    IN in_kamar_lama   VARCHAR(60),
    IN in_tarif_lama   DECIMAL(19, 4),
    IN in_idkamar_baru VARCHAR(10),
    IN in_kamar_baru   VARCHAR(60),
    IN in_tarif_baru   DECIMAL(19, 4))
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    IF NOT pemulihan_sendiri() THEN
        INSERT INTO riwayatkamar (waktu, akun, meja, tindakan, idkamar_lama, kamar_lama, tarif_lama,
                                  idkamar_baru, kamar_baru, tarif_baru)
        VALUES (NOW(6), USER(), LEFT(@frontdesk_desk, 255), in_tindakan, in_idkamar_lama, in_kamar_lama,
                in_tarif_lama, in_idkamar_baru, in_kamar_baru, in_tarif_baru);
    END IF;
END //

-- A rate the administrator wrote into kamar by hand, recorded as a dated
-- rate taken at once: a room's first from 1000-01-01, a change from today.
CREATE OR REPLACE PROCEDURE kamar_tarif_tangan(IN in_idkamar VARCHAR(10), IN in_tarif DECIMAL(19, 4),
                                               IN in_berlaku DATE)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    IF NOT pemulihan_sendiri() AND NOT kamar_lewat_prosedur() THEN
        INSERT INTO kamar_ubah (koneksi) VALUES (CONNECTION_ID());
        INSERT INTO tarifkamar (idkamar, tarif, berlaku, diterapkan) VALUES (in_idkamar, in_tarif, in_berlaku, NOW(6));
        DELETE FROM kamar_ubah WHERE koneksi = CONNECTION_ID();
    END IF;
END //

CREATE OR REPLACE TRIGGER kamar_riwayat_insert
    AFTER INSERT ON kamar FOR EACH ROW
BEGIN
    CALL kamar_riwayat_tulis('insert', NULL, NULL, NULL, NEW.idkamar, NEW.kamar, NEW.tarif);
    CALL kamar_tarif_tangan(NEW.idkamar, NEW.tarif, DATE '1000-01-01');
END //

CREATE OR REPLACE TRIGGER kamar_riwayat_update
    AFTER UPDATE ON kamar FOR EACH ROW
BEGIN
    CALL kamar_riwayat_tulis('update', OLD.idkamar, OLD.kamar, OLD.tarif, NEW.idkamar, NEW.kamar, NEW.tarif);
    IF NOT NEW.tarif <=> OLD.tarif THEN
        CALL kamar_tarif_tangan(NEW.idkamar, NEW.tarif, CURDATE());
    END IF;
END //

CREATE OR REPLACE TRIGGER kamar_riwayat_delete
    AFTER DELETE ON kamar FOR EACH ROW
    CALL kamar_riwayat_tulis('delete', OLD.idkamar, OLD.kamar, OLD.tarif, NULL, NULL, NULL) //

CREATE OR REPLACE TRIGGER kamarpensiun_riwayat_insert
    AFTER INSERT ON kamarpensiun FOR EACH ROW
    CALL kamar_riwayat_tulis('retire', NULL, NULL, NULL, NEW.idkamar, NULL, NULL) //

CREATE OR REPLACE TRIGGER kamarpensiun_riwayat_delete
    AFTER DELETE ON kamarpensiun FOR EACH ROW
    CALL kamar_riwayat_tulis('unretire', NULL, NULL, NULL, OLD.idkamar, NULL, NULL) //

-- A dated rate's who and when come from the server; rows are written by
-- the procedures (and the triggers above) alone, and only their diterapkan
-- changes, by kamar_terapkan_tarif (45028). The restore's own copy passes.
CREATE OR REPLACE TRIGGER tarifkamar_dari_server
    BEFORE INSERT ON tarifkamar FOR EACH ROW
tarifkamar_dari_server: BEGIN
    IF pemulihan_sendiri() THEN
        LEAVE tarifkamar_dari_server;
    END IF;
    IF NOT kamar_lewat_prosedur() THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45028,
            MESSAGE_TEXT = 'Tarif kamar hanya diubah sebagai tarif sejak suatu tanggal';
    END IF;
    IF NEW.idtarifkamar <> 0 AND USER() NOT LIKE 'root@%' THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45017, MESSAGE_TEXT = 'Nomor urut diberikan oleh server';
    END IF;
    SET NEW.akun = USER(), NEW.meja = LEFT(@frontdesk_desk, 255), NEW.waktu = NOW(6);
END //

CREATE OR REPLACE TRIGGER tarifkamar_tetap_update
    BEFORE UPDATE ON tarifkamar FOR EACH ROW
BEGIN
    IF NOT kamar_lewat_prosedur()
       OR NOT (NEW.idtarifkamar <=> OLD.idtarifkamar AND NEW.idkamar <=> OLD.idkamar AND NEW.tarif <=> OLD.tarif
               AND NEW.berlaku <=> OLD.berlaku AND NEW.akun <=> OLD.akun AND NEW.meja <=> OLD.meja
               AND NEW.waktu <=> OLD.waktu) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45028,
            MESSAGE_TEXT = 'Tarif kamar hanya diubah sebagai tarif sejak suatu tanggal';
    END IF;
END //

CREATE OR REPLACE TRIGGER tarifkamar_tetap_delete
    BEFORE DELETE ON tarifkamar FOR EACH ROW
BEGIN
    IF NOT pemulihan_sendiri() THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45028,
            MESSAGE_TEXT = 'Tarif kamar hanya diubah sebagai tarif sejak suatu tanggal';
    END IF;
END //

-- A retired room takes no new bill, nor a bill moved into it (45027); its
-- bills may still be corrected. The restore's own copy passes. Inline, by
-- the key of kamarpensiun, as the checks of closed days are: they run for
-- every save (a stored routine named here would cost each save more).
CREATE OR REPLACE TRIGGER bill_kamar_insert
    BEFORE INSERT ON bill FOR EACH ROW
BEGIN
    IF EXISTS (SELECT 1 FROM kamarpensiun WHERE idkamar = NEW.idkamar) THEN
        IF NOT pemulihan_sendiri() THEN
            BEGIN
                DECLARE v_pesan VARCHAR(128) DEFAULT CONCAT('Kamar ', NEW.idkamar, ' sudah tidak dipakai');
                SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45027, MESSAGE_TEXT = v_pesan;
            END;
        END IF;
    END IF;
END //

CREATE OR REPLACE TRIGGER bill_kamar_update
    BEFORE UPDATE ON bill FOR EACH ROW
BEGIN
    IF NOT NEW.idkamar <=> OLD.idkamar AND EXISTS (SELECT 1 FROM kamarpensiun WHERE idkamar = NEW.idkamar) THEN
        IF NOT pemulihan_sendiri() THEN
            BEGIN
                DECLARE v_pesan VARCHAR(128) DEFAULT CONCAT('Kamar ', NEW.idkamar, ' sudah tidak dipakai');
                SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45027, MESSAGE_TEXT = v_pesan;
            END;
        END IF;
    END IF;
END //

DELIMITER ;

-- The rooms' rates as they stand when the dated rates begin, kept from
-- 1000-01-01, once per room.
START TRANSACTION;
INSERT INTO kamar_ubah (koneksi) VALUES (CONNECTION_ID());
INSERT INTO tarifkamar (idkamar, tarif, berlaku, diterapkan, akun, waktu)
SELECT idkamar, tarif, DATE '1000-01-01', NOW(6), USER(), NOW(6) FROM kamar
 WHERE NOT EXISTS (SELECT 1 FROM tarifkamar WHERE tarifkamar.idkamar = kamar.idkamar)
  LOCK IN SHARE MODE;
DELETE FROM kamar_ubah WHERE koneksi = CONNECTION_ID();
COMMIT;
CALL kamar_terapkan_tarif();

-- The managers keep the rooms; every desk takes the rates that are due.
CREATE ROLE IF NOT EXISTS frontdesk_manager;
GRANT EXECUTE ON PROCEDURE kamar_tambah TO frontdesk_manager;
GRANT EXECUTE ON PROCEDURE kamar_ganti_nama TO frontdesk_manager;
GRANT EXECUTE ON PROCEDURE kamar_ubah_tarif TO frontdesk_manager;
GRANT EXECUTE ON PROCEDURE kamar_pensiunkan TO frontdesk_manager;
GRANT EXECUTE ON PROCEDURE kamar_hari_terbuka TO frontdesk_manager;
GRANT EXECUTE ON FUNCTION kamar_mirip TO frontdesk_manager;

-- A database of an earlier version: the restore's check had a copy here.
DROP FUNCTION IF EXISTS kamar_dipulihkan;
