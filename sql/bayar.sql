-- Payments ("Bayar"): what was paid on a bill, by which method, in as many
-- payments as the guest makes (a deposit then the rest, a split between
-- cash and a card). Run after schema.sql, riwayat.sql and tutuphari.sql by
-- an administrator, inside the hotel's database: the procedure and the
-- triggers run with their creator's rights. Safe to run again (it keeps
-- existing rows).
--
-- The program's own error numbers, raised by the server:
--   45031  a payment for a bill that is not there
--   45032  a payment by a method that is not one of pembayaran.metode's
--   45033  a payment of no amount (zero or none)
--   45034  a reversing payment (a negative amount) without a reason
--   45035  a payment that would make the bill's paid total exceed its amount
--   45036  a reversal of more than the bill's paid total
--   45037  a payment changed, deleted, or written other than by bayar_tambah
--   45038  deleting a bill that has payments
--   45039  a payment for a bill without an amount (its room is unknown)
-- and, as for any change of a bill, 45010 for a bill of a closed day and
-- 45019 while a restore runs (sql/tutuphari.sql, sql/schema.sql).

-- One row per payment, never changed or deleted: a mistake is put right by
-- a reversing payment (a negative amount with its reason). The rows are the
-- payments' trail too: waktu, akun and meja say when, by which account and
-- from which desk, filled by the server as riwayat's are. The bill is the
-- pair (noktp, tanggalcekout), as the bill's key has it; the payments follow
-- it when that key changes (bill_pembayaran_ikut below).
CREATE TABLE IF NOT EXISTS pembayaran (
    idpembayaran  BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
    noktp         VARCHAR(32)     NOT NULL,
    tanggalcekout DATE            NOT NULL,
    metode        ENUM('tunai', 'debit', 'kredit', 'transfer', 'qris', 'lainnya') NOT NULL,
    jumlah        DECIMAL(19, 4)  NOT NULL,
    referensi     VARCHAR(100)    NULL,
    alasan        VARCHAR(200)    NULL,
    waktu         DATETIME(6)     NOT NULL,
    akun          VARCHAR(400)    NOT NULL,
    meja          VARCHAR(255)    NULL,
    -- A bill's payments, and a day's by its first column.
    KEY pembayaran_noktp_tanggalcekout (noktp, tanggalcekout),
    KEY pembayaran_tanggalcekout (tanggalcekout)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- The connection that is writing payments by the rules (bayar_tambah, or a
-- bill's key carrying its payments along), while it writes them, inside its
-- transaction: how the triggers of pembayaran tell those writes from a
-- client's own. No account but the administrator's may read or write it.
CREATE TABLE IF NOT EXISTS pembayaran_menulis (
    koneksi BIGINT UNSIGNED NOT NULL,
    PRIMARY KEY (koneksi)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

DELIMITER //

-- Records a payment of in_jumlah (negative: a reversal, with its reason) on
-- the bill (in_noktp, in_tanggalcekout), and returns its number as a one-row
-- result (column idpembayaran). The bill's amount is its room's rate times
-- its nights (a bill of a closed day is refused before it is priced); the
-- paid total after the payment must lie between zero and that amount.
-- The bill's row is locked first, in the day index (as a change of the bill
-- locks it): two desks paying the same bill take turns, and a close
-- counting the day either waits for the payment or makes it wait until the
-- close has committed, when the locking read of hariditutup sees the close.
-- Runs in a transaction of its own (an open one of the caller is committed
-- first).
CREATE OR REPLACE PROCEDURE bayar_tambah(
    IN in_noktp         VARCHAR(32),
    IN in_tanggalcekout DATE,
    IN in_metode        VARCHAR(16),
    IN in_jumlah        DECIMAL(19, 4),
    IN in_referensi     VARCHAR(100),
    IN in_alasan        VARCHAR(200))
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_noktp VARCHAR(32);
    DECLARE v_tagihan DECIMAL(30, 4);
    DECLARE v_dibayar DECIMAL(30, 4);
    DECLARE v_penolakan VARCHAR(128);
    DECLARE v_id BIGINT UNSIGNED;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        ROLLBACK;
        RESIGNAL;
    END;
    IF in_metode IS NULL OR CAST(in_metode AS BINARY) NOT IN (BINARY 'tunai', BINARY 'debit', BINARY 'kredit',
                                                             BINARY 'transfer', BINARY 'qris', BINARY 'lainnya') THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45032, MESSAGE_TEXT = 'Cara bayar tidak dikenal';
    END IF;
    IF in_jumlah IS NULL OR in_jumlah = 0 THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45033, MESSAGE_TEXT = 'Jumlah pembayaran wajib diisi';
    END IF;
    IF in_jumlah < 0 AND tutuphari_alasan_kosong(in_alasan) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45034, MESSAGE_TEXT = 'Alasan pembatalan pembayaran wajib diisi';
    END IF;
    -- Locking reads take the gaps only below READ COMMITTED's isolation.
    SET TRANSACTION ISOLATION LEVEL REPEATABLE READ;
    START TRANSACTION;
    -- The bill's row exclusively, its room's shared: a close locks a day's
    -- bills and their rooms shared, bill by bill, and a room held
    -- exclusively by a payment on one of its bills would deadlock it (1213)
    -- with the close that holds the room through another bill.
    SELECT bill.noktp INTO v_noktp
      FROM bill FORCE INDEX (bill_tanggalcekout_noktp)
     WHERE bill.tanggalcekout = in_tanggalcekout AND bill.noktp = in_noktp
       FOR UPDATE;
    SELECT pajak_dibayar_tamu(kamar.tarif * bill.lamainap, bill.tanggalcekout)
      INTO v_tagihan
      FROM bill FORCE INDEX (bill_tanggalcekout_noktp)
      LEFT JOIN kamar ON kamar.idkamar = bill.idkamar
     WHERE bill.tanggalcekout = in_tanggalcekout AND bill.noktp = in_noktp
      LOCK IN SHARE MODE;
    IF v_noktp IS NULL THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45031, MESSAGE_TEXT = 'Tagihan yang dibayar tidak ada';
    END IF;
    IF EXISTS (SELECT 1 FROM pemulihan LOCK IN SHARE MODE) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45019, MESSAGE_TEXT = 'Basis data sedang dipulihkan';
    END IF;
    IF EXISTS (SELECT 1 FROM hariditutup WHERE tanggalcekout = in_tanggalcekout LOCK IN SHARE MODE) THEN
        SET v_penolakan = (SELECT penolakan FROM hariditutup WHERE tanggalcekout = in_tanggalcekout);
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45010, MESSAGE_TEXT = v_penolakan;
    END IF;
    IF v_tagihan IS NULL THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45039, MESSAGE_TEXT = 'Tagihan tanpa kamar belum punya jumlah';
    END IF;
    -- A plain read: every payment of the bill holds the bill's row, locked
    -- above, until it commits, and this transaction's first plain read comes
    -- after that lock, so it sees them all. A locking read would take the
    -- gap after the bill's payments, which two payments of neighbouring
    -- bills then both insert into: a deadlock (1213).
    SELECT COALESCE(SUM(jumlah), 0) INTO v_dibayar
      FROM pembayaran
     WHERE noktp = v_noktp AND tanggalcekout = in_tanggalcekout;
    IF v_dibayar + in_jumlah > v_tagihan THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45035, MESSAGE_TEXT = 'Pembayaran melebihi sisa tagihan';
    END IF;
    IF v_dibayar + in_jumlah < 0 THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45036, MESSAGE_TEXT = 'Pembatalan melebihi yang sudah dibayar';
    END IF;
    INSERT INTO pembayaran_menulis (koneksi) VALUES (CONNECTION_ID());
    INSERT INTO pembayaran (noktp, tanggalcekout, metode, jumlah, referensi, alasan, waktu, akun, meja)
    VALUES (v_noktp, in_tanggalcekout, in_metode, in_jumlah, NULLIF(in_referensi, ''),
            NULLIF(tutuphari_alasan_rapi(in_alasan), ''), NOW(6), USER(), LEFT(@frontdesk_desk, 255));
    SET v_id = LAST_INSERT_ID();
    DELETE FROM pembayaran_menulis WHERE koneksi = CONNECTION_ID();
    COMMIT;
    SELECT v_id AS idpembayaran;
END //

-- A payment is written by bayar_tambah alone, with the server's number,
-- time, account and desk; the restore's own copy keeps each as it was.
CREATE OR REPLACE TRIGGER pembayaran_dari_server
    BEFORE INSERT ON pembayaran FOR EACH ROW
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pembayaran_menulis WHERE koneksi = CONNECTION_ID())
       AND NOT pemulihan_sendiri() THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45037,
            MESSAGE_TEXT = 'Pembayaran hanya ditambah, tidak diubah atau dihapus';
    END IF;
END //

-- Never changed, from any account: only a bill's key carrying its payments
-- along changes theirs, and nothing else of them.
CREATE OR REPLACE TRIGGER pembayaran_tetap_update
    BEFORE UPDATE ON pembayaran FOR EACH ROW
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pembayaran_menulis WHERE koneksi = CONNECTION_ID())
       OR NOT (NEW.idpembayaran <=> OLD.idpembayaran AND NEW.metode <=> OLD.metode AND NEW.jumlah <=> OLD.jumlah
               AND NEW.referensi <=> OLD.referensi AND NEW.alasan <=> OLD.alasan AND NEW.waktu <=> OLD.waktu
               AND NEW.akun <=> OLD.akun AND NEW.meja <=> OLD.meja) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45037,
            MESSAGE_TEXT = 'Pembayaran hanya ditambah, tidak diubah atau dihapus';
    END IF;
END //

-- Never deleted, from any account; the restore's own copy replaces them.
CREATE OR REPLACE TRIGGER pembayaran_tetap_delete
    BEFORE DELETE ON pembayaran FOR EACH ROW
BEGIN
    IF NOT pemulihan_sendiri() THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45037,
            MESSAGE_TEXT = 'Pembayaran hanya ditambah, tidak diubah atau dihapus';
    END IF;
END //

-- A bill that has payments is not deleted (45038): its payments would be
-- left without a bill, and they cannot be deleted. Its key may change
-- ("Ganti No. KTP / Tanggal"): the payments follow it, in the same
-- statement. The restore's own copy replaces bills and payments alike.
CREATE OR REPLACE TRIGGER bill_pembayaran_hapus
    BEFORE DELETE ON bill FOR EACH ROW
BEGIN
    IF EXISTS (SELECT 1 FROM pembayaran WHERE noktp = OLD.noktp AND tanggalcekout = OLD.tanggalcekout)
       AND NOT pemulihan_sendiri() THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45038, MESSAGE_TEXT = 'Tagihan yang sudah dibayar tidak dihapus';
    END IF;
END //

CREATE OR REPLACE TRIGGER bill_pembayaran_ikut
    AFTER UPDATE ON bill FOR EACH ROW FOLLOWS bill_tutuphari_update
BEGIN
    IF NOT (NEW.noktp <=> BINARY OLD.noktp AND NEW.tanggalcekout <=> OLD.tanggalcekout) THEN
        INSERT IGNORE INTO pembayaran_menulis (koneksi) VALUES (CONNECTION_ID());
        UPDATE pembayaran SET noktp = NEW.noktp, tanggalcekout = NEW.tanggalcekout
         WHERE noktp = OLD.noktp AND tanggalcekout = OLD.tanggalcekout;
        DELETE FROM pembayaran_menulis WHERE koneksi = CONNECTION_ID();
    END IF;
END //

DELIMITER ;

-- A database of an earlier version: the restore's check had a copy here.
DROP FUNCTION IF EXISTS bayar_pemulihan_sendiri;
