-- Tables and the report procedure of the front desk, for MariaDB 10.11 in
-- strict mode with utf8mb4. Run inside the database that the data source
-- "wisnara" names; safe to run again (it keeps existing rows).

CREATE TABLE IF NOT EXISTS kamar (
    idkamar VARCHAR(10)    NOT NULL,
    kamar   VARCHAR(60)    NOT NULL,
    tarif   DECIMAL(19, 4) NOT NULL,
    PRIMARY KEY (idkamar)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- A bill is identified by the guest's identity-card number and the check-out
-- day, so the same stay saved twice is refused instead of counted twice. The
-- day index serves the day list, the report and the month: it holds every
-- column they read, so a day's bills are read from its few adjacent pages
-- alone (not from pages all over the key, as a day's identity-card numbers
-- lie), and it orders a day's bills by identity-card number, the order the
-- day list shows and the report prints.
CREATE TABLE IF NOT EXISTS bill (
    noktp         VARCHAR(32)  NOT NULL,
    tanggalcekout DATE         NOT NULL,
    namatamu      VARCHAR(100) NULL,
    idkamar       VARCHAR(10)  NULL,
    lamainap      INT          NULL,
    PRIMARY KEY (noktp, tanggalcekout),
    KEY bill_tanggalcekout_noktp (tanggalcekout, noktp, namatamu, idkamar, lamainap)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- A database made before the day index held every column: the new index
-- replaces the one on the day alone.
CREATE INDEX IF NOT EXISTS bill_tanggalcekout_noktp ON bill (tanggalcekout, noktp, namatamu, idkamar, lamainap);
DROP INDEX IF EXISTS bill_tanggalcekout ON bill;

-- The daily income report's rows: one per bill checking out on that day, in
-- identity-card order, numbered from 1 by the procedure itself, with the
-- bill's room code last. Bills whose room is unknown are kept, with Null
-- room name, rate and amount. A closed day (hariditutup, sql/tutuphari.sql)
-- is read as its close kept it (tagihanditutup: its bills cannot change
-- while it is closed), with the rooms' names, rates and amounts then,
-- whatever the rooms say now; an open day is priced by the rooms as they
-- are.
DELIMITER //
CREATE OR REPLACE PROCEDURE tagihan_select(IN checkout DATE)
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_penutupan BIGINT UNSIGNED DEFAULT
        (SELECT idtutuphari FROM hariditutup WHERE tanggalcekout = checkout);
    IF v_penutupan IS NULL THEN
        SELECT ROW_NUMBER() OVER (ORDER BY bill.noktp) AS no
             , bill.noktp
             , bill.namatamu
             , kamar.kamar
             , kamar.tarif
             , bill.lamainap
             , kamar.tarif * bill.lamainap AS tagihan
             , bill.idkamar
          FROM bill
          LEFT JOIN kamar ON kamar.idkamar = bill.idkamar
         WHERE bill.tanggalcekout = checkout
         ORDER BY bill.noktp;
    ELSE
        SELECT ROW_NUMBER() OVER (ORDER BY noktp) AS no
             , noktp
             , namatamu
             , kamar
             , tarif
             , lamainap
             , tagihan
             , idkamar
          FROM tagihanditutup
         WHERE idtutuphari = v_penutupan
         ORDER BY noktp;
    END IF;
END //
DELIMITER ;

-- The seal of a printed day: one row each time a day's report is printed or
-- exported, with what it showed, so that a later reprint that differs can
-- say so. The program inserts and reads seals and never changes them.
-- `baris` holds 16 bytes per detail line in the report's order: the first 8
-- bytes of the SHA-256 of the line's identity-card number, then the first 8
-- of the SHA-256 of its other printed cells. `digest` is the SHA-256 (hex)
-- of all lines as printed and the printed total. `akun` and `meja` are
-- filled by the server: the account, and the desk the program names in the
-- session variable @frontdesk_desk (Null when it names none).
CREATE TABLE IF NOT EXISTS segel (
    idsegel       BIGINT UNSIGNED NOT NULL AUTO_INCREMENT,
    tanggalcekout DATE           NOT NULL,
    jumlahtagihan INT            NOT NULL,
    total         DECIMAL(19, 4) NOT NULL,
    digest        CHAR(64)       NOT NULL,
    baris         MEDIUMBLOB     NOT NULL,
    cara          VARCHAR(10)    NOT NULL,
    dicetak       DATETIME       NOT NULL,
    akun          VARCHAR(400)   NOT NULL,
    meja          VARCHAR(400)   NULL,
    PRIMARY KEY (idsegel),
    KEY segel_tanggalcekout (tanggalcekout, idsegel)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- A database made when seal numbers were signed: one number written by a
-- client near the signed end left every later seal without a number. Made
-- unsigned once; a run on a sound database changes nothing.
SET @frontdesk_upgrade = IF(
    (SELECT column_type FROM information_schema.columns
      WHERE table_schema = DATABASE() AND table_name = 'segel' AND column_name = 'idsegel') LIKE '%unsigned',
    'DO 0', 'ALTER TABLE segel MODIFY idsegel BIGINT UNSIGNED NOT NULL AUTO_INCREMENT');
PREPARE frontdesk_upgrade FROM @frontdesk_upgrade;
EXECUTE frontdesk_upgrade;
DEALLOCATE PREPARE frontdesk_upgrade;

-- A restore under way (server/database.sh): its one row, written and
-- committed before the restore waits for open transactions and removed
-- however it ends. Every write of a desk reads it as committed now (a
-- locking read, so that a transaction begun before it still sees it) and
-- is refused while it is there (45019, "Basis data sedang dipulihkan"); the
-- restore's own connection, which names the row's key in the session
-- variable @frontdesk_pemulihan, copies the restored rows in past the
-- rules. The key is compared as bytes: a variable a client set in its own
-- collation would otherwise fail the comparison (1267) instead of being
-- refused. Never backed up or restored; no account but the administrator's
-- may read or write it.
CREATE TABLE IF NOT EXISTS pemulihan (
    satu  TINYINT UNSIGNED NOT NULL DEFAULT 1,
    kunci CHAR(32)         NOT NULL,
    sejak DATETIME         NOT NULL,
    PRIMARY KEY (satu),
    CONSTRAINT pemulihan_satu_baris CHECK (satu = 1)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

DELIMITER //
-- Whether this connection is the restore's own copy, which the rules of
-- every table let write the restored rows as they were.
CREATE OR REPLACE FUNCTION pemulihan_sendiri() RETURNS BOOLEAN
    READS SQL DATA
    SQL SECURITY DEFINER
RETURN EXISTS (SELECT 1 FROM pemulihan WHERE kunci = CAST(@frontdesk_pemulihan AS BINARY)) //
DELIMITER ;

-- What a seal says of when, by whom and from which desk comes from the
-- server, whatever the client sends: a client that wrote its own time,
-- account or desk could make a day look printed by someone else. Its number
-- is the server's too (45017): a client that wrote the largest number
-- would leave every later seal, and every close with a seal, without one.
-- Only the administrator (root) may write a number, to mend by hand.
DELIMITER //
-- While a restore runs, a seal is refused (45019), and the restore's own
-- copy keeps each seal as it was.
CREATE OR REPLACE TRIGGER segel_dari_server BEFORE INSERT ON segel FOR EACH ROW
segel_dari_server: BEGIN
    DECLARE v_pemulihan CHAR(32) DEFAULT (SELECT kunci FROM pemulihan LOCK IN SHARE MODE);
    IF v_pemulihan = CAST(@frontdesk_pemulihan AS BINARY) THEN
        LEAVE segel_dari_server;
    ELSEIF v_pemulihan IS NOT NULL THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45019, MESSAGE_TEXT = 'Basis data sedang dipulihkan';
    END IF;
    IF NEW.idsegel <> 0 AND USER() NOT LIKE 'root@%' THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45017, MESSAGE_TEXT = 'Nomor urut diberikan oleh server';
    END IF;
    SET NEW.dicetak = NOW(), NEW.akun = USER(), NEW.meja = @frontdesk_desk;
END //
DELIMITER ;

-- The hotel's own name for the entry window's heading and the report's
-- title, where the administrator set one (frontdesk-admin hotel-name): one
-- row at most; without it the program shows the form's. Written by
-- hotel_nama_atur alone, as the administrator; every account may read it.
CREATE TABLE IF NOT EXISTS hotel (
    satu TINYINT UNSIGNED NOT NULL DEFAULT 1,
    nama VARCHAR(40)      NOT NULL,
    PRIMARY KEY (satu),
    CONSTRAINT hotel_satu_baris CHECK (satu = 1)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- Sets the hotel's name (45030 for one that is blank, longer than 40
-- characters or holds a control character, a line or paragraph separator
-- or a character that turns the text's direction); empty or Null: back to
-- the form's.
DELIMITER //
CREATE OR REPLACE PROCEDURE hotel_nama_atur(IN in_nama TEXT)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    -- Lengths, not comparisons: the collation pads, so 'x ' = 'x' and '   ' = ''.
    IF in_nama IS NULL OR CHAR_LENGTH(in_nama) = 0 THEN
        DELETE FROM hotel;
    ELSEIF CHAR_LENGTH(in_nama) > 40 OR CHAR_LENGTH(TRIM(in_nama)) = 0
           OR CHAR_LENGTH(in_nama) <> CHAR_LENGTH(TRIM(in_nama))
           OR in_nama REGEXP '[\\p{Cc}\\p{Zl}\\p{Zp}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]' THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45030,
            MESSAGE_TEXT = 'Nama hotel: 1 sampai 40 karakter, tanpa spasi di tepi dan tanpa karakter kendali';
    ELSE
        INSERT INTO hotel (satu, nama) VALUES (1, in_nama) ON DUPLICATE KEY UPDATE nama = VALUES(nama);
    END IF;
END //
DELIMITER ;
