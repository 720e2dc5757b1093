-- Closing the day ("Tutup Hari"): a closed day's bills cannot change, by any
-- account or client, until a manager reopens it with a reason. Run after
-- schema.sql and riwayat.sql by an administrator, inside the hotel's
-- database: the triggers and procedures run with their creator's rights.
-- Safe to run again (it keeps existing rows).
--
-- The program's own error numbers, raised by the server:
--   45010  a change of a bill whose check-out day is closed (insert into it,
--         update within it, update moving into or out of it, delete)
--   45011  closing a day that is closed already
--   45012  reopening a day that is not closed
--   45013  reopening without a reason
--   45014  closing with a seal that is not of the day's bills as they stand
--         (the day changed between printing the seal and closing)
--   45015  changing or deleting a row of tutuphari, or a closed bill's
--         stored amount (tagihanditutup), or writing one other than by
--         closing the day
--   45016  closing or reopening without a day
--   45017  a client writing a close's, a seal's or a trail row's number,
--         which the server gives (only the administrator, root, may)
--   45018  a seal marked as a close's (cara 'Close') written other than by
--         closing the day (tutuphari_tutup_segel)
--   45019  any write of a desk while a restore runs (schema.sql, pemulihan)
--   45020  closing a day whose bills another transaction holds: a prepared
--         XA transaction (named at once: it never ends by itself), or one
--         the close waited for 20 s, or the session's innodb_lock_wait_timeout
--         when shorter (in place of 1205); the text names each
--         (tutuphari_penahan)

-- One row per close and per reopening of a day, oldest first; the day is
-- closed while its latest row is a close. akun is USER() of the session,
-- meja the desk it declared (@frontdesk_desk, as in riwayat), waktu the
-- server's time; all three are filled by the server whatever a client
-- writes. A close keeps the day's bill count and exact total (the report's
-- "Total Pendapatan": the sum of rate times nights of the bills whose room
-- and nights are known) and the seal the closing desk printed of the day
-- (idsegel, Null when it printed none); a reopening keeps its reason. The
-- numbers are the server's (45017 for a client that writes one).
CREATE TABLE IF NOT EXISTS tutuphari (
    idtutuphari   BIGINT UNSIGNED NOT NULL AUTO_INCREMENT,
    tanggalcekout DATE            NOT NULL,
    tindakan      ENUM('close', 'reopen') NOT NULL,
    waktu         DATETIME(6)     NOT NULL,
    akun          VARCHAR(400)    NOT NULL,
    meja          VARCHAR(255)    NULL,
    jumlahtagihan INT             NULL,
    total         DECIMAL(30, 4)  NULL,
    idsegel       BIGINT UNSIGNED NULL,
    alasan        VARCHAR(500)    NULL,
    PRIMARY KEY (idtutuphari),
    -- A day's rows in order, for the history window and the derivation of
    -- hariditutup below.
    KEY tutuphari_tanggalcekout (tanggalcekout, idtutuphari)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- A database made when seal numbers were signed: tutuphari's reference to
-- a seal follows the seal's own number (schema.sql), once.
SET @frontdesk_upgrade = IF(
    (SELECT column_type FROM information_schema.columns
      WHERE table_schema = DATABASE() AND table_name = 'tutuphari' AND column_name = 'idsegel') LIKE '%unsigned',
    'DO 0', 'ALTER TABLE tutuphari MODIFY idsegel BIGINT UNSIGNED NULL');
PREPARE frontdesk_upgrade FROM @frontdesk_upgrade;
EXECUTE frontdesk_upgrade;
DEALLOCATE PREPARE frontdesk_upgrade;

-- What a close keeps of each bill of its day: the bill as the day's
-- report showed it as it closed (the guest, the room's code, name and
-- rate, the nights and the amount), so that a closed day keeps its income
-- when a room's rate or name changes later; tagihan_select reads a closed
-- day from here alone. One row per close and bill (its identity-card
-- number: a day holds each once), in the report's order, written in the
-- close's transaction, under the same locks as its count, by the close
-- alone; no account may change or delete them (45015), the restore's own
-- copy alone replaces them. A reopened day is priced by the rooms again;
-- its next close keeps rows of its own.
CREATE TABLE IF NOT EXISTS tagihanditutup (
    idtutuphari   BIGINT UNSIGNED NOT NULL,
    noktp         VARCHAR(32)     NOT NULL,
    tanggalcekout DATE            NOT NULL,
    namatamu      VARCHAR(100)    NULL,
    idkamar       VARCHAR(10)     NULL,
    kamar         VARCHAR(60)     NULL,
    tarif         DECIMAL(19, 4)  NULL,
    lamainap      INT             NULL,
    tagihan       DECIMAL(30, 4)  NULL,
    PRIMARY KEY (idtutuphari, noktp)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- The connection that is writing a close's seal and its bills' amounts,
-- while the close writes them, inside its transaction (so no other
-- connection ever sees a row here): how the triggers of segel and
-- tagihanditutup tell the close's own rows from ones a client wrote. No
-- account but the administrator's may read or write it.
CREATE TABLE IF NOT EXISTS segel_tutuphari (
    koneksi BIGINT UNSIGNED NOT NULL,
    PRIMARY KEY (koneksi)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- The days closed now, one row each, with the refusal a change of the day
-- gets: what the lock reads at every save, by its key (a lookup of
-- tutuphari's latest row of the day costs a save far more, and so does a
-- stored routine the lock's triggers name). Kept by tutuphari's insert
-- trigger below and derived again from tutuphari each time this file runs.
-- Desks read it (which close a closed day shows); only the administrator
-- writes it.
-- idtutuphari is the close's, whose stored amounts the day shows.
CREATE TABLE IF NOT EXISTS hariditutup (
    tanggalcekout DATE            NOT NULL,
    idtutuphari   BIGINT UNSIGNED NULL,
    penolakan     VARCHAR(128)    NOT NULL,
    PRIMARY KEY (tanggalcekout)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;
-- A database made before closes kept their amounts.
ALTER TABLE hariditutup ADD COLUMN IF NOT EXISTS idtutuphari BIGINT UNSIGNED NULL AFTER tanggalcekout;

DELIMITER //

-- "12 Desember 2026": the day in Indonesian, whatever lc_time_names says.
CREATE OR REPLACE FUNCTION tutuphari_nama_hari(in_tanggal DATE) RETURNS VARCHAR(40)
    DETERMINISTIC
    NO SQL
    SQL SECURITY DEFINER
RETURN CONCAT(DAYOFMONTH(in_tanggal), ' ',
              ELT(MONTH(in_tanggal), 'Januari', 'Februari', 'Maret', 'April', 'Mei', 'Juni', 'Juli',
                  'Agustus', 'September', 'Oktober', 'November', 'Desember'),
              ' ', YEAR(in_tanggal)) //

-- A reopening's reason without the characters that show nothing around it
-- (kept), and whether anything is left once every such character is taken
-- out (a reason of Hangul fillers, braille blanks or zero-width characters
-- says nothing). Such characters: Unicode's white space and
-- default-ignorable code points, and the blank braille pattern; the program
-- checks the same list before sending (reasonIsBlank in
-- src/close/closestatements.cpp).
CREATE OR REPLACE FUNCTION tutuphari_alasan_rapi(in_alasan VARCHAR(500)) RETURNS VARCHAR(500)
    DETERMINISTIC
    NO SQL
    SQL SECURITY DEFINER
RETURN REGEXP_REPLACE(in_alasan, '^[\\x{0009}-\\x{000D}\\x{0020}\\x{0085}\\x{00A0}\\x{00AD}\\x{034F}\\x{061C}\\x{115F}\\x{1160}\\x{1680}\\x{17B4}\\x{17B5}\\x{180B}-\\x{180F}\\x{2000}-\\x{200F}\\x{2028}-\\x{202F}\\x{205F}-\\x{206F}\\x{2800}\\x{3000}\\x{3164}\\x{FE00}-\\x{FE0F}\\x{FEFF}\\x{FFA0}\\x{FFF0}-\\x{FFF8}\\x{1BCA0}-\\x{1BCA3}\\x{1D173}-\\x{1D17A}\\x{E0000}-\\x{E0FFF}]+|[\\x{0009}-\\x{000D}\\x{0020}\\x{0085}\\x{00A0}\\x{00AD}\\x{034F}\\x{061C}\\x{115F}\\x{1160}\\x{1680}\\x{17B4}\\x{17B5}\\x{180B}-\\x{180F}\\x{2000}-\\x{200F}\\x{2028}-\\x{202F}\\x{205F}-\\x{206F}\\x{2800}\\x{3000}\\x{3164}\\x{FE00}-\\x{FE0F}\\x{FEFF}\\x{FFA0}\\x{FFF0}-\\x{FFF8}\\x{1BCA0}-\\x{1BCA3}\\x{1D173}-\\x{1D17A}\\x{E0000}-\\x{E0FFF}]+$', '') //

CREATE OR REPLACE FUNCTION tutuphari_alasan_kosong(in_alasan VARCHAR(500)) RETURNS BOOLEAN
    DETERMINISTIC
    NO SQL
    SQL SECURITY DEFINER
RETURN COALESCE(REGEXP_REPLACE(in_alasan, '[\\x{0009}-\\x{000D}\\x{0020}\\x{0085}\\x{00A0}\\x{00AD}\\x{034F}\\x{061C}\\x{115F}\\x{1160}\\x{1680}\\x{17B4}\\x{17B5}\\x{180B}-\\x{180F}\\x{2000}-\\x{200F}\\x{2028}-\\x{202F}\\x{205F}-\\x{206F}\\x{2800}\\x{3000}\\x{3164}\\x{FE00}-\\x{FE0F}\\x{FEFF}\\x{FFA0}\\x{FFF0}-\\x{FFF8}\\x{1BCA0}-\\x{1BCA3}\\x{1D173}-\\x{1D17A}\\x{E0000}-\\x{E0FFF}]', ''), '') = '' //

-- Whether the day is closed, read as committed now (a locking read), so that
-- a statement waiting for a close to commit sees that close.
CREATE OR REPLACE FUNCTION tutuphari_ditutup(in_tanggal DATE) RETURNS BOOLEAN
    READS SQL DATA
    SQL SECURITY DEFINER
RETURN EXISTS (SELECT 1 FROM hariditutup WHERE tanggalcekout = in_tanggal LOCK IN SHARE MODE) //

-- What a change of a bill of the closed day gets (45010): "Hari 12
-- Desember 2026 sudah ditutup".
CREATE OR REPLACE FUNCTION tutuphari_penolakan(in_tanggal DATE) RETURNS VARCHAR(128)
    DETERMINISTIC
    NO SQL
    SQL SECURITY DEFINER
RETURN CONCAT('Hari ', tutuphari_nama_hari(in_tanggal), ' sudah ditutup') //

-- The lock. The check runs after the row is written, in the same statement
-- (a refusal undoes the row, and it precedes the trail's trigger, so no
-- trail row is written): by then the change holds its row's locks in the
-- day index, so a close counting the day either waited for it (and counts
-- it) or made it wait until the close committed, and the check then sees
-- that close: it reads hariditutup as committed now (a locking read), by
-- its key, and names no stored routine, as it runs for every save; the
-- refusal's text is read only when refusing.
-- A check before the row would let a change that passed it land after a
-- close that did not count it.
-- A restore under way refuses every change first (45019), read as
-- committed now too; the restore's own copy passes (schema.sql, pemulihan).
CREATE OR REPLACE TRIGGER bill_tutuphari_insert
    AFTER INSERT ON bill FOR EACH ROW PRECEDES bill_riwayat_insert
BEGIN
    DECLARE v_pemulihan CHAR(32) DEFAULT (SELECT kunci FROM pemulihan LOCK IN SHARE MODE);
    IF v_pemulihan IS NOT NULL THEN
        IF NOT v_pemulihan <=> CAST(@frontdesk_pemulihan AS BINARY) THEN
            SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45019, MESSAGE_TEXT = 'Basis data sedang dipulihkan';
        END IF;
    ELSEIF EXISTS (SELECT 1 FROM hariditutup WHERE tanggalcekout = NEW.tanggalcekout LOCK IN SHARE MODE) THEN
        BEGIN
            DECLARE v_penolakan VARCHAR(128) DEFAULT
                (SELECT penolakan FROM hariditutup WHERE tanggalcekout = NEW.tanggalcekout);
            SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45010, MESSAGE_TEXT = v_penolakan;
        END;
    END IF;
END //

-- The day the bill leaves first, then the day it moves into.
CREATE OR REPLACE TRIGGER bill_tutuphari_update
    AFTER UPDATE ON bill FOR EACH ROW PRECEDES bill_riwayat_update
BEGIN
    DECLARE v_pemulihan CHAR(32) DEFAULT (SELECT kunci FROM pemulihan LOCK IN SHARE MODE);
    DECLARE v_ditutup DATE DEFAULT NULL;
    IF v_pemulihan IS NOT NULL THEN
        IF NOT v_pemulihan <=> CAST(@frontdesk_pemulihan AS BINARY) THEN
            SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45019, MESSAGE_TEXT = 'Basis data sedang dipulihkan';
        END IF;
    ELSEIF EXISTS (SELECT 1 FROM hariditutup WHERE tanggalcekout = OLD.tanggalcekout LOCK IN SHARE MODE) THEN
        SET v_ditutup = OLD.tanggalcekout;
    ELSEIF NEW.tanggalcekout <> OLD.tanggalcekout
       AND EXISTS (SELECT 1 FROM hariditutup WHERE tanggalcekout = NEW.tanggalcekout LOCK IN SHARE MODE) THEN
        SET v_ditutup = NEW.tanggalcekout;
    END IF;
    IF v_ditutup IS NOT NULL THEN
        BEGIN
            DECLARE v_penolakan VARCHAR(128) DEFAULT
                (SELECT penolakan FROM hariditutup WHERE tanggalcekout = v_ditutup);
            SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45010, MESSAGE_TEXT = v_penolakan;
        END;
    END IF;
END //

CREATE OR REPLACE TRIGGER bill_tutuphari_delete
    AFTER DELETE ON bill FOR EACH ROW PRECEDES bill_riwayat_delete
BEGIN
    DECLARE v_pemulihan CHAR(32) DEFAULT (SELECT kunci FROM pemulihan LOCK IN SHARE MODE);
    IF v_pemulihan IS NOT NULL THEN
        IF NOT v_pemulihan <=> CAST(@frontdesk_pemulihan AS BINARY) THEN
            SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45019, MESSAGE_TEXT = 'Basis data sedang dipulihkan';
        END IF;
    ELSEIF EXISTS (SELECT 1 FROM hariditutup WHERE tanggalcekout = OLD.tanggalcekout LOCK IN SHARE MODE) THEN
        BEGIN
            DECLARE v_penolakan VARCHAR(128) DEFAULT
                (SELECT penolakan FROM hariditutup WHERE tanggalcekout = OLD.tanggalcekout);
            SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45010, MESSAGE_TEXT = v_penolakan;
        END;
    END IF;
END //

-- Routines of earlier versions of this file: the checks are inline now.
DROP PROCEDURE IF EXISTS tutuphari_periksa //
DROP PROCEDURE IF EXISTS tutuphari_tolak //

-- What a row says of when, by whom and from which desk comes from the
-- server, and its number (45017); a reopening needs a reason that is not
-- blank (tutuphari_alasan_kosong; what shows nothing around it is dropped).
-- While a restore runs, a close or reopening is refused (45019), and the
-- restore's own copy keeps each row as it was.
CREATE OR REPLACE TRIGGER tutuphari_dari_server
    BEFORE INSERT ON tutuphari FOR EACH ROW
tutuphari_dari_server: BEGIN
    DECLARE v_pemulihan CHAR(32) DEFAULT (SELECT kunci FROM pemulihan LOCK IN SHARE MODE);
    IF v_pemulihan = CAST(@frontdesk_pemulihan AS BINARY) THEN
        LEAVE tutuphari_dari_server;
    ELSEIF v_pemulihan IS NOT NULL THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45019, MESSAGE_TEXT = 'Basis data sedang dipulihkan';
    END IF;
    IF NEW.idtutuphari <> 0 AND USER() NOT LIKE 'root@%' THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45017, MESSAGE_TEXT = 'Nomor urut diberikan oleh server';
    END IF;
    SET NEW.waktu = NOW(6), NEW.akun = USER(), NEW.meja = LEFT(@frontdesk_desk, 255);
    SET NEW.alasan = tutuphari_alasan_rapi(NEW.alasan);
    IF NEW.tindakan = 'reopen' AND tutuphari_alasan_kosong(NEW.alasan) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45013, MESSAGE_TEXT = 'Alasan membuka kembali hari wajib diisi';
    END IF;
END //

-- A close adds its day to hariditutup, a reopening takes it out.
CREATE OR REPLACE TRIGGER tutuphari_hariditutup
    AFTER INSERT ON tutuphari FOR EACH ROW
BEGIN
    IF NEW.tindakan = 'close' THEN
        INSERT INTO hariditutup (tanggalcekout, idtutuphari, penolakan)
        VALUES (NEW.tanggalcekout, NEW.idtutuphari, tutuphari_penolakan(NEW.tanggalcekout))
            ON DUPLICATE KEY UPDATE idtutuphari = VALUES(idtutuphari), penolakan = VALUES(penolakan);
    ELSE
        DELETE FROM hariditutup WHERE tanggalcekout = NEW.tanggalcekout;
    END IF;
END //

-- What a close or reopening recorded (tutuphari, tagihanditutup) is never
-- changed (45015); with in_pulih, the restore's own copy may replace it
-- (schema.sql, pemulihan).
CREATE OR REPLACE PROCEDURE tutuphari_catatan_tetap(IN in_pulih BOOLEAN)
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    IF NOT in_pulih OR NOT EXISTS (SELECT 1 FROM pemulihan WHERE kunci = CAST(@frontdesk_pemulihan AS BINARY)) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45015,
            MESSAGE_TEXT = 'Catatan tutup hari tidak dapat diubah atau dihapus';
    END IF;
END //

CREATE OR REPLACE TRIGGER tutuphari_tetap_update
    BEFORE UPDATE ON tutuphari FOR EACH ROW
    CALL tutuphari_catatan_tetap(FALSE) //

CREATE OR REPLACE TRIGGER tutuphari_tetap_delete
    BEFORE DELETE ON tutuphari FOR EACH ROW
    CALL tutuphari_catatan_tetap(TRUE) //

-- A seal marked as a close's is the one tutuphari_tutup_segel writes with
-- the close, from any account (45018): one a client wrote itself, with a
-- digest of its own making, would pass for the day as it was closed.
CREATE OR REPLACE TRIGGER segel_tutup_dari_tutuphari
    BEFORE INSERT ON segel FOR EACH ROW
BEGIN
    IF NEW.cara = 'Close' AND NOT EXISTS (SELECT 1 FROM segel_tutuphari WHERE koneksi = CONNECTION_ID())
       AND NOT EXISTS (SELECT 1 FROM pemulihan WHERE kunci = CAST(@frontdesk_pemulihan AS BINARY)) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45018,
            MESSAGE_TEXT = 'Segel tutup hari hanya ditulis saat hari ditutup';
    END IF;
END //

-- A closed bill's kept amount is written by the close alone (while its
-- connection is in segel_tutuphari) and never changed or deleted, from any
-- account (45015).
CREATE OR REPLACE TRIGGER tagihanditutup_dari_tutuphari
    BEFORE INSERT ON tagihanditutup FOR EACH ROW
BEGIN
    IF NOT EXISTS (SELECT 1 FROM segel_tutuphari WHERE koneksi = CONNECTION_ID()) THEN
        CALL tutuphari_catatan_tetap(TRUE);
    END IF;
END //

CREATE OR REPLACE TRIGGER tagihanditutup_tetap_update
    BEFORE UPDATE ON tagihanditutup FOR EACH ROW
    CALL tutuphari_catatan_tetap(FALSE) //

CREATE OR REPLACE TRIGGER tagihanditutup_tetap_delete
    BEFORE DELETE ON tagihanditutup FOR EACH ROW
    CALL tutuphari_catatan_tetap(TRUE) //

-- The transactions that hold up a close of in_tanggal, as one text for the
-- refusal 45020, or Null for none: each other transaction holding locks,
-- open for at least in_lama seconds (those the close may have waited for),
-- with its account and session; with in_xa_saja, prepared XA transactions
-- only. A transaction without a session is a prepared XA transaction whose
-- session ended (or that outlived a restart of the server): it ends only by
-- XA COMMIT or XA ROLLBACK of its xid, which only XA RECOVER shows (no view
-- does, and the desks' connector cannot read XA RECOVER): the text points
-- to the administrator's status, which lists it. The server no longer
-- knows its account: the day's trail rows it wrote and has not committed
-- name it (rows read uncommitted, less those no transaction holds locked).
-- Runs in transactions of its own (the caller's must be over); reads
-- information_schema.innodb_trx and processlist with the creator's PROCESS
-- right. Called by tutuphari_tutup_hari alone.
CREATE OR REPLACE PROCEDURE tutuphari_penahan(
    IN  in_tanggal  DATE,
    IN  in_lama     INT,
    IN  in_xa_saja  BOOLEAN,
    OUT out_penahan TEXT)
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_akun_xa TEXT;
    SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED;
    START TRANSACTION;
    -- One index per locking read, and a wait of a second at most: after a
    -- day of many changes the read over both indexes at once waited for
    -- the prepared transaction's rows instead of skipping them, until the
    -- close's whole lock wait ran out. Should a read wait all the same,
    -- the account stays unknown.
    BEGIN
        DECLARE CONTINUE HANDLER FOR 1205 SET v_akun_xa = NULL;
        SET STATEMENT innodb_lock_wait_timeout = 1 FOR
            SELECT GROUP_CONCAT(DISTINCT akun ORDER BY akun SEPARATOR ', ') INTO v_akun_xa
              FROM riwayat
             WHERE (tanggalcekout_baru = in_tanggal OR tanggalcekout_lama = in_tanggal)
               AND idriwayat NOT IN ((SELECT idriwayat FROM riwayat FORCE INDEX (riwayat_tanggalcekout_baru)
                                       WHERE tanggalcekout_baru = in_tanggal LOCK IN SHARE MODE SKIP LOCKED)
                                     UNION
                                     (SELECT idriwayat FROM riwayat FORCE INDEX (riwayat_tanggalcekout_lama)
                                       WHERE tanggalcekout_lama = in_tanggal LOCK IN SHARE MODE SKIP LOCKED));
    END;
    COMMIT;
    SELECT GROUP_CONCAT(
               IF(t.trx_mysql_thread_id = 0,
                  CONCAT('transaksi XA yang disiapkan (prepared), tanpa sesi, sejak ', t.trx_started,
                         ', akun ', COALESCE(v_akun_xa, 'tidak diketahui'),
                         ' (xid-nya dalam frontdesk-admin status atau XA RECOVER)'),
                  CONCAT('transaksi akun ', p.user, '@', p.host, ' (sesi ', t.trx_mysql_thread_id, '), sejak ',
                         t.trx_started))
               ORDER BY t.trx_started, t.trx_id SEPARATOR '; ')
      INTO out_penahan
      FROM information_schema.innodb_trx AS t
      LEFT JOIN information_schema.processlist AS p ON p.id = t.trx_mysql_thread_id
     WHERE t.trx_mysql_thread_id <> CONNECTION_ID()
       AND (t.trx_mysql_thread_id = 0 OR NOT in_xa_saja)
       AND t.trx_lock_structs > 0
       AND t.trx_started <= NOW() - INTERVAL in_lama SECOND;
END //

-- Closes a day: counts and totals its bills as the report does and records
-- the close with each bill's amount (tagihanditutup), in one transaction of
-- its own (an open transaction of the
-- caller is committed first). The count is a locking read of the day's
-- range of the day index: a change of the day that is under way is waited
-- for and counted; one that comes later waits for this close and is then
-- refused (45010).
-- With in_sealed, the close writes the seal of the day as the desk printed
-- it as it closes it (cara 'Close'; in_jumlahtagihan, in_total, in_digest
-- and in_baris as segel holds them, in_baris in hexadecimal), in the same
-- transaction; else in_idsegel, when given, is a seal the desk printed of
-- the day before. A seal of another day, count or total is refused (45014):
-- the day changed since it was printed. A close held up by another
-- transaction is refused naming it (45020): at once when a prepared XA
-- transaction holds the day's bills, else when the wait for it ran out
-- (1205, after 20 s at most). While a restore runs it is refused before it
-- counts (45019).
-- Called by tutuphari_tutup and tutuphari_tutup_segel alone.
CREATE OR REPLACE PROCEDURE tutuphari_tutup_hari(
    IN in_tanggal       DATE,
    IN in_idsegel       BIGINT UNSIGNED,
    IN in_sealed        BOOLEAN,
    IN in_jumlahtagihan INT,
    IN in_total         DECIMAL(19, 4),
    IN in_digest        CHAR(64),
    IN in_baris         LONGTEXT)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_jumlah INT;
    DECLARE v_total DECIMAL(30, 4);
    DECLARE v_cocok INT DEFAULT 0;
    DECLARE v_idsegel BIGINT UNSIGNED DEFAULT in_idsegel;
    DECLARE v_pesan VARCHAR(512);
    DECLARE v_penahan TEXT;
    DECLARE v_tertahan BOOLEAN DEFAULT FALSE;
    -- The wait for the day's bills, at most 20 s: it ends inside a desk's
    -- statement time-out (30 s, StatementTimeoutSeconds in src/db/desk.h),
    -- so that the desk hears 45020 naming what holds the day instead of
    -- losing its connection with the close's outcome unknown. The session's
    -- own lock wait is put back when the close ends, however it ends.
    DECLARE v_tunggu_sesi INT DEFAULT @@SESSION.innodb_lock_wait_timeout;
    DECLARE v_tunggu INT DEFAULT LEAST(@@SESSION.innodb_lock_wait_timeout, 20);
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        ROLLBACK;
        SET SESSION innodb_lock_wait_timeout = v_tunggu_sesi;
        RESIGNAL;
    END;
    -- Waited for that long: named, where a transaction open that long is
    -- still there.
    DECLARE EXIT HANDLER FOR 1205
    BEGIN
        ROLLBACK;
        SET SESSION innodb_lock_wait_timeout = v_tunggu_sesi;
        CALL tutuphari_penahan(in_tanggal, v_tunggu, FALSE, v_penahan);
        IF v_penahan IS NULL THEN
            RESIGNAL;
        END IF;
        SET v_pesan = LEFT(CONCAT('Hari ', tutuphari_nama_hari(in_tanggal), ' tertahan oleh ', v_penahan), 512);
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45020, MESSAGE_TEXT = v_pesan;
    END;
    IF in_tanggal IS NULL THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45016, MESSAGE_TEXT = 'Hari yang ditutup tidak disebut';
    END IF;
    -- The day's bills still locked by another transaction after a second (a
    -- desk's save takes milliseconds): when a prepared XA transaction is
    -- there, waiting would only end in 1205.
    SET TRANSACTION ISOLATION LEVEL REPEATABLE READ;
    START TRANSACTION;
    BEGIN
        DECLARE CONTINUE HANDLER FOR 1205 SET v_tertahan = TRUE;
        SET STATEMENT innodb_lock_wait_timeout = 1 FOR
            SELECT COUNT(*) INTO v_jumlah FROM bill FORCE INDEX (bill_tanggalcekout_noktp)
             WHERE tanggalcekout = in_tanggal LOCK IN SHARE MODE;
    END;
    COMMIT;
    IF v_tertahan THEN
        CALL tutuphari_penahan(in_tanggal, 0, TRUE, v_penahan);
        IF v_penahan IS NOT NULL THEN
            SET v_pesan = LEFT(CONCAT('Hari ', tutuphari_nama_hari(in_tanggal), ' tertahan oleh ', v_penahan), 512);
            SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45020, MESSAGE_TEXT = v_pesan;
        END IF;
    END IF;
    -- Locking reads take the gaps of the range only below READ COMMITTED's
    -- isolation.
    SET SESSION innodb_lock_wait_timeout = v_tunggu;
    SET TRANSACTION ISOLATION LEVEL REPEATABLE READ;
    START TRANSACTION;
    IF EXISTS (SELECT 1 FROM pemulihan LOCK IN SHARE MODE) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45019, MESSAGE_TEXT = 'Basis data sedang dipulihkan';
    END IF;
    -- The day's bills through the index a payment and a change lock them
    -- by, so that all lock a bill in the same order (its index entry, then
    -- its row): a scan of the whole table, which the server chooses for a
    -- small one, would lock rows first and deadlock (1213) with a payment.
    SELECT COUNT(*), COALESCE(SUM(kamar.tarif * bill.lamainap), 0)
      INTO v_jumlah, v_total
      FROM bill FORCE INDEX (bill_tanggalcekout_noktp)
      LEFT JOIN kamar ON kamar.idkamar = bill.idkamar
     WHERE bill.tanggalcekout = in_tanggal
      LOCK IN SHARE MODE;
    IF tutuphari_ditutup(in_tanggal) THEN
        SET v_pesan = CONCAT('Hari ', tutuphari_nama_hari(in_tanggal), ' sudah ditutup sebelumnya');
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45011, MESSAGE_TEXT = v_pesan;
    END IF;
    IF in_sealed THEN
        SET v_cocok = (in_jumlahtagihan <=> v_jumlah AND in_total <=> v_total);
    ELSEIF in_idsegel IS NOT NULL THEN
        SELECT COUNT(*) INTO v_cocok FROM segel
         WHERE idsegel = in_idsegel AND tanggalcekout = in_tanggal AND jumlahtagihan = v_jumlah AND total = v_total;
    ELSE
        SET v_cocok = 1;
    END IF;
    IF v_cocok = 0 THEN
        SET v_pesan = CONCAT('Tagihan hari ', tutuphari_nama_hari(in_tanggal),
                             ' berubah setelah dicetak; tutup hari sekali lagi');
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45014, MESSAGE_TEXT = v_pesan;
    END IF;
    INSERT INTO segel_tutuphari (koneksi) VALUES (CONNECTION_ID());
    IF in_sealed THEN
        INSERT INTO segel (tanggalcekout, jumlahtagihan, total, digest, baris, cara, dicetak, akun)
        VALUES (in_tanggal, in_jumlahtagihan, in_total, in_digest, UNHEX(in_baris), 'Close', NOW(), USER());
        SET v_idsegel = LAST_INSERT_ID();
    END IF;
    INSERT INTO tutuphari (tanggalcekout, tindakan, jumlahtagihan, total, idsegel)
    VALUES (in_tanggal, 'close', v_jumlah, v_total, v_idsegel);
    -- The amounts as counted above: the bills and rooms are locked since.
    INSERT INTO tagihanditutup (idtutuphari, noktp, tanggalcekout, namatamu, idkamar, kamar, tarif, lamainap, tagihan)
    SELECT LAST_INSERT_ID(), bill.noktp, bill.tanggalcekout, bill.namatamu, bill.idkamar, kamar.kamar, kamar.tarif,
           bill.lamainap, kamar.tarif * bill.lamainap
      FROM bill FORCE INDEX (bill_tanggalcekout_noktp)
      LEFT JOIN kamar ON kamar.idkamar = bill.idkamar
     WHERE bill.tanggalcekout = in_tanggal;
    DELETE FROM segel_tutuphari WHERE koneksi = CONNECTION_ID();
    COMMIT;
    SET SESSION innodb_lock_wait_timeout = v_tunggu_sesi;
END //

-- Closes a day without a seal, or with one the desk printed before
-- (in_idsegel); see tutuphari_tutup_hari.
CREATE OR REPLACE PROCEDURE tutuphari_tutup(IN in_tanggal DATE, IN in_idsegel BIGINT UNSIGNED)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
CALL tutuphari_tutup_hari(in_tanggal, in_idsegel, FALSE, NULL, NULL, NULL, NULL) //

-- Closes a day and writes the seal of the day as the desk printed it as it
-- closes it; see tutuphari_tutup_hari.
CREATE OR REPLACE PROCEDURE tutuphari_tutup_segel(
    IN in_tanggal       DATE,
    IN in_jumlahtagihan INT,
    IN in_total         DECIMAL(19, 4),
    IN in_digest        CHAR(64),
    IN in_baris         LONGTEXT)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
CALL tutuphari_tutup_hari(in_tanggal, NULL, TRUE, in_jumlahtagihan, in_total, in_digest, in_baris) //

-- Reopens a closed day with a reason (45012 when it is not closed, 45013
-- without a reason, or with one that shows nothing; 45019 while a restore
-- runs). Only the role frontdesk_manager may execute it.
CREATE OR REPLACE PROCEDURE tutuphari_buka(IN in_tanggal DATE, IN in_alasan VARCHAR(500))
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_pesan VARCHAR(128);
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        ROLLBACK;
        RESIGNAL;
    END;
    IF in_tanggal IS NULL THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45016, MESSAGE_TEXT = 'Hari yang dibuka tidak disebut';
    END IF;
    IF tutuphari_alasan_kosong(in_alasan) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45013, MESSAGE_TEXT = 'Alasan membuka kembali hari wajib diisi';
    END IF;
    SET TRANSACTION ISOLATION LEVEL REPEATABLE READ;
    START TRANSACTION;
    IF EXISTS (SELECT 1 FROM pemulihan LOCK IN SHARE MODE) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45019, MESSAGE_TEXT = 'Basis data sedang dipulihkan';
    END IF;
    -- Exclusive, so that of two reopenings at once the second waits for the
    -- first and then finds the day open (45012), where two shared locks on
    -- the row would deadlock when each deletes it.
    IF NOT EXISTS (SELECT 1 FROM hariditutup WHERE tanggalcekout = in_tanggal FOR UPDATE) THEN
        SET v_pesan = CONCAT('Hari ', tutuphari_nama_hari(in_tanggal), ' tidak sedang ditutup');
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45012, MESSAGE_TEXT = v_pesan;
    END IF;
    INSERT INTO tutuphari (tanggalcekout, tindakan, alasan) VALUES (in_tanggal, 'reopen', in_alasan);
    COMMIT;
END //

DELIMITER ;

-- The days tutuphari says are closed: those whose latest row is a close.
CREATE OR REPLACE SQL SECURITY DEFINER VIEW hariditutup_menurut_tutuphari AS
SELECT terakhir.tanggalcekout, terakhir.idtutuphari
  FROM tutuphari AS terakhir
 WHERE terakhir.tindakan = 'close'
   AND NOT EXISTS (SELECT 1 FROM tutuphari AS sesudahnya
                    WHERE sesudahnya.tanggalcekout = terakhir.tanggalcekout
                      AND sesudahnya.idtutuphari > terakhir.idtutuphari);

-- hariditutup as tutuphari says: filled on an upgrade from a version
-- without it, and mended where the administrator changed either by hand;
-- rows that are right stay untouched, so a run on a sound database writes
-- nothing. The locking reads of tutuphari wait for a close or reopening
-- under way.
START TRANSACTION;
DELETE FROM hariditutup
 WHERE tanggalcekout NOT IN (SELECT tanggalcekout FROM hariditutup_menurut_tutuphari);
INSERT INTO hariditutup (tanggalcekout, idtutuphari, penolakan)
SELECT tanggalcekout, idtutuphari, tutuphari_penolakan(tanggalcekout)
  FROM hariditutup_menurut_tutuphari
 WHERE tanggalcekout NOT IN (SELECT tanggalcekout FROM hariditutup)
  LOCK IN SHARE MODE;
UPDATE hariditutup
  JOIN hariditutup_menurut_tutuphari AS menurut ON menurut.tanggalcekout = hariditutup.tanggalcekout
   SET hariditutup.idtutuphari = menurut.idtutuphari
 WHERE NOT hariditutup.idtutuphari <=> menurut.idtutuphari;
COMMIT;

-- Days closed before closes kept their amounts: kept now, as the rooms
-- price them today (what such a day showed until now), once per close.
START TRANSACTION;
INSERT INTO segel_tutuphari (koneksi) VALUES (CONNECTION_ID());
INSERT INTO tagihanditutup (idtutuphari, noktp, tanggalcekout, namatamu, idkamar, kamar, tarif, lamainap, tagihan)
SELECT hariditutup.idtutuphari, bill.noktp, bill.tanggalcekout, bill.namatamu, bill.idkamar, kamar.kamar, kamar.tarif,
       bill.lamainap, kamar.tarif * bill.lamainap
  FROM hariditutup
  JOIN bill ON bill.tanggalcekout = hariditutup.tanggalcekout
  LEFT JOIN kamar ON kamar.idkamar = bill.idkamar
 WHERE NOT EXISTS (SELECT 1 FROM tagihanditutup WHERE tagihanditutup.idtutuphari = hariditutup.idtutuphari)
  LOCK IN SHARE MODE;
DELETE FROM segel_tutuphari WHERE koneksi = CONNECTION_ID();
COMMIT;

-- The managers' role: reopening a day. scripts/db add-manager grants it to
-- an account as its default role.
CREATE ROLE IF NOT EXISTS frontdesk_manager;
GRANT EXECUTE ON PROCEDURE tutuphari_buka TO frontdesk_manager;
