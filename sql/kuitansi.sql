-- Receipts ("Kuitansi"): a guest's receipt of a bill, numbered by the
-- server. Run after bayar.sql by an administrator, inside the hotel's
-- database: the procedures and triggers run with their creator's rights, and
-- the program's account may only execute kuitansi_lihat and kuitansi_cetak
-- and read the two tables (account.sql). Safe to run again (it keeps
-- existing rows).
--
-- A receipt is issued once per state of its bill: the guest's name, the
-- room's code and name, the nights, the amount (as the daily report prices
-- it: an open day by the room's rate now, a closed day as its close kept
-- it) and the payments counted. A print while that state is the one the
-- bill's latest receipt was issued for reprints that receipt, with its
-- number, as a copy ("Salinan"); once the state differs (a payment added or
-- reversed, the bill corrected, the room repriced on an open day) the next
-- print issues a new receipt with the next number.
--
-- The server's error numbers for receipts:
--   45060  changing or deleting a receipt (kuitansi) or a print of one
--         (kuitansicetak), by any account (a restore alone replaces them)
--   45061  a receipt of a bill that is not there
--   45062  a receipt's or a print's number written by a client (the server
--         gives them; only the administrator, root, may)

-- The receipts issued, one row each, numbered by the server from 1 up
-- (AUTO_INCREMENT: a number handed out is never handed out again, also
-- when the print that took it was rolled back or failed). keadaan is the
-- SHA-256 (hex) of the bill's state it was issued for; tagihan and dibayar
-- what it printed as the amount and the payments' sum, idpembayaran the
-- last payment it counted (Null for none). waktu, akun and meja as in
-- riwayat: the server's time, USER() and the declared desk.
CREATE TABLE IF NOT EXISTS kuitansi (
    nokuitansi    BIGINT UNSIGNED NOT NULL AUTO_INCREMENT,
    noktp         VARCHAR(32)     NOT NULL,
    tanggalcekout DATE            NOT NULL,
    keadaan       CHAR(64)        NOT NULL,
    tagihan       DECIMAL(30, 4)  NULL,
    dibayar       DECIMAL(30, 4)  NOT NULL,
    idpembayaran  BIGINT UNSIGNED NULL,
    waktu         DATETIME(6)     NOT NULL,
    akun          VARCHAR(400)    NOT NULL,
    meja          VARCHAR(255)    NULL,
    PRIMARY KEY (nokuitansi),
    -- A bill's latest receipt.
    KEY kuitansi_tagihan (noktp, tanggalcekout, nokuitansi)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- Every print of a receipt, the original's and each copy's, to a printer
-- or a PDF: the trail of the receipts.
CREATE TABLE IF NOT EXISTS kuitansicetak (
    idcetak       BIGINT UNSIGNED NOT NULL AUTO_INCREMENT,
    waktu         DATETIME(6)     NOT NULL,
    akun          VARCHAR(400)    NOT NULL,
    meja          VARCHAR(255)    NULL,
    nokuitansi    BIGINT UNSIGNED NOT NULL,
    noktp         VARCHAR(32)     NOT NULL,
    tanggalcekout DATE            NOT NULL,
    salinan       BOOLEAN         NOT NULL,
    PRIMARY KEY (idcetak),
    -- A day's prints, for the history window.
    KEY kuitansicetak_tanggalcekout (tanggalcekout, idcetak),
    KEY kuitansicetak_nokuitansi (nokuitansi, idcetak)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

DELIMITER //
-- The server's time, account and desk on every row, whatever a client
-- wrote; the numbers are the server's; nothing is written while a restore
-- runs, except by the restore itself.
CREATE OR REPLACE TRIGGER kuitansi_dari_server BEFORE INSERT ON kuitansi FOR EACH ROW
kuitansi_dari_server: BEGIN
    DECLARE v_pemulihan CHAR(32) DEFAULT (SELECT kunci FROM pemulihan LOCK IN SHARE MODE);
    IF v_pemulihan = CAST(@frontdesk_pemulihan AS BINARY) THEN
        LEAVE kuitansi_dari_server;
    ELSEIF v_pemulihan IS NOT NULL THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45019, MESSAGE_TEXT = 'Basis data sedang dipulihkan';
    END IF;
    IF NEW.nokuitansi <> 0 AND USER() NOT LIKE 'root@%' THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45062, MESSAGE_TEXT = 'Nomor kuitansi diberikan oleh server';
    END IF;
    SET NEW.waktu = NOW(6), NEW.akun = USER(), NEW.meja = LEFT(@frontdesk_desk, 255);
END //

CREATE OR REPLACE TRIGGER kuitansicetak_dari_server BEFORE INSERT ON kuitansicetak FOR EACH ROW
kuitansicetak_dari_server: BEGIN
    DECLARE v_pemulihan CHAR(32) DEFAULT (SELECT kunci FROM pemulihan LOCK IN SHARE MODE);
    IF v_pemulihan = CAST(@frontdesk_pemulihan AS BINARY) THEN
        LEAVE kuitansicetak_dari_server;
    ELSEIF v_pemulihan IS NOT NULL THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45019, MESSAGE_TEXT = 'Basis data sedang dipulihkan';
    END IF;
    IF NEW.idcetak <> 0 AND USER() NOT LIKE 'root@%' THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45062, MESSAGE_TEXT = 'Nomor cetak diberikan oleh server';
    END IF;
    SET NEW.waktu = NOW(6), NEW.akun = USER(), NEW.meja = LEFT(@frontdesk_desk, 255);
END //

-- Receipts and their prints stay as written, for every account; only a
-- restore, which replaces every row with a backup's (the session holding
-- the restore's marker, see pemulihan in schema.sql), deletes them.
CREATE OR REPLACE PROCEDURE kuitansi_tetap(IN in_pulih BOOLEAN)
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    IF NOT in_pulih OR NOT EXISTS (SELECT 1 FROM pemulihan WHERE kunci = CAST(@frontdesk_pemulihan AS BINARY)) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45060, MESSAGE_TEXT = 'Kuitansi tidak dapat diubah atau dihapus';
    END IF;
END //

CREATE OR REPLACE TRIGGER kuitansi_tetap_update BEFORE UPDATE ON kuitansi FOR EACH ROW
    CALL kuitansi_tetap(FALSE) //
CREATE OR REPLACE TRIGGER kuitansi_tetap_delete BEFORE DELETE ON kuitansi FOR EACH ROW
    CALL kuitansi_tetap(TRUE) //
CREATE OR REPLACE TRIGGER kuitansicetak_tetap_update BEFORE UPDATE ON kuitansicetak FOR EACH ROW
    CALL kuitansi_tetap(FALSE) //
CREATE OR REPLACE TRIGGER kuitansicetak_tetap_delete BEFORE DELETE ON kuitansicetak FOR EACH ROW
    CALL kuitansi_tetap(TRUE) //

-- The receipt of a bill: one result row per payment counted (one row with
-- empty payment columns for none), each with the receipt's columns. With
-- in_cetak a print: the bill's latest receipt when its state is the bill's
-- now (salinan 1), else a new one, and a row of kuitansicetak, in one
-- transaction that holds the bill and its payments, so that two desks
-- printing the same bill take turns and a payment added meanwhile is in
-- the receipt's state or after it. Without in_cetak what a print would show
-- now, writing nothing: the latest receipt's number for a reprint, Null for
-- a new receipt. Called by kuitansi_lihat and kuitansi_cetak alone.
CREATE OR REPLACE PROCEDURE kuitansi_susun(IN in_noktp VARCHAR(32), IN in_tanggalcekout DATE, IN in_cetak BOOLEAN)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_namatamu TYPE OF bill.namatamu;
    DECLARE v_idkamar TYPE OF bill.idkamar;
    DECLARE v_kamar TYPE OF kamar.kamar;
    DECLARE v_lamainap TYPE OF bill.lamainap;
    DECLARE v_tagihan DECIMAL(30, 4);
    DECLARE v_dibayar DECIMAL(30, 4);
    DECLARE v_terakhir BIGINT UNSIGNED;
    DECLARE v_keadaan CHAR(64);
    DECLARE v_nomor BIGINT UNSIGNED;
    DECLARE v_salinan BOOLEAN DEFAULT FALSE;
    DECLARE v_penutupan BIGINT UNSIGNED;
    DECLARE v_ada INT;
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        ROLLBACK;
        RESIGNAL;
    END;
    START TRANSACTION;
    IF in_cetak THEN
        SET v_ada = (SELECT COUNT(*) FROM bill WHERE noktp = in_noktp AND tanggalcekout = in_tanggalcekout FOR UPDATE);
    ELSE
        SET v_ada = (SELECT COUNT(*) FROM bill WHERE noktp = in_noktp AND tanggalcekout = in_tanggalcekout);
    END IF;
    IF v_ada = 0 THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45061, MESSAGE_TEXT = 'Tagihan itu tidak ada';
    END IF;
    SET v_penutupan = (SELECT idtutuphari FROM hariditutup WHERE tanggalcekout = in_tanggalcekout);
    IF v_penutupan IS NULL THEN
        SELECT bill.namatamu, bill.idkamar, kamar.kamar, bill.lamainap, kamar.tarif * bill.lamainap
          INTO v_namatamu, v_idkamar, v_kamar, v_lamainap, v_tagihan
          FROM bill LEFT JOIN kamar ON kamar.idkamar = bill.idkamar
         WHERE bill.noktp = in_noktp AND bill.tanggalcekout = in_tanggalcekout;
    ELSE
        SELECT namatamu, idkamar, kamar, lamainap, tagihan
          INTO v_namatamu, v_idkamar, v_kamar, v_lamainap, v_tagihan
          FROM tagihanditutup
         WHERE idtutuphari = v_penutupan AND noktp = in_noktp;
    END IF;
    -- A locking read of the bill's range of payments: a payment being added
    -- is waited for and counted, a later one waits for the receipt.
    IF in_cetak THEN
        SELECT COALESCE(SUM(jumlah), 0), MAX(idpembayaran) INTO v_dibayar, v_terakhir FROM pembayaran
         WHERE noktp = in_noktp AND tanggalcekout = in_tanggalcekout LOCK IN SHARE MODE;
    ELSE
        SELECT COALESCE(SUM(jumlah), 0), MAX(idpembayaran) INTO v_dibayar, v_terakhir FROM pembayaran
         WHERE noktp = in_noktp AND tanggalcekout = in_tanggalcekout;
    END IF;
    SET v_keadaan = SHA2(CONCAT_WS(',', QUOTE(v_namatamu), QUOTE(v_idkamar), QUOTE(v_kamar), QUOTE(v_lamainap),
                                   QUOTE(v_tagihan), QUOTE(v_dibayar), QUOTE(v_terakhir)), 256);
    -- The bill's latest receipt, when it was issued for this state.
    SET v_nomor = (SELECT IF(keadaan = v_keadaan, nokuitansi, NULL) FROM kuitansi
                    WHERE noktp = in_noktp AND tanggalcekout = in_tanggalcekout
                    ORDER BY nokuitansi DESC LIMIT 1);
    SET v_salinan = v_nomor IS NOT NULL;
    IF in_cetak THEN
        IF v_nomor IS NULL THEN
            INSERT INTO kuitansi (noktp, tanggalcekout, keadaan, tagihan, dibayar, idpembayaran, akun)
            VALUES (in_noktp, in_tanggalcekout, v_keadaan, v_tagihan, v_dibayar, v_terakhir, '');
            SET v_nomor = LAST_INSERT_ID();
        END IF;
        INSERT INTO kuitansicetak (nokuitansi, noktp, tanggalcekout, salinan, akun)
        VALUES (v_nomor, in_noktp, in_tanggalcekout, v_salinan, '');
    END IF;
    COMMIT;
    SELECT v_nomor AS nokuitansi
         , v_salinan AS salinan
         , NOW() AS waktu
         , USER() AS akun
         , (SELECT nama FROM hotel) AS hotel
         , in_noktp AS noktp
         , in_tanggalcekout AS tanggalcekout
         , v_namatamu AS namatamu
         , v_idkamar AS idkamar
         , v_kamar AS kamar
         , v_lamainap AS lamainap
         , v_tagihan AS tagihan
         , v_dibayar AS dibayar
         , pembayaran.metode
         , pembayaran.jumlah
         , pembayaran.referensi
         , pembayaran.alasan
      FROM (SELECT 1) AS satu
      LEFT JOIN pembayaran ON pembayaran.noktp = in_noktp AND pembayaran.tanggalcekout = in_tanggalcekout
                          AND pembayaran.idpembayaran <= v_terakhir
     ORDER BY pembayaran.idpembayaran;
END //

-- What a print of the bill's receipt would show now; writes nothing.
CREATE OR REPLACE PROCEDURE kuitansi_lihat(IN in_noktp VARCHAR(32), IN in_tanggalcekout DATE)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    CALL kuitansi_susun(in_noktp, in_tanggalcekout, FALSE);
END //

-- Prints the bill's receipt: issues it or reprints it, recorded in
-- kuitansicetak, and returns what it prints.
CREATE OR REPLACE PROCEDURE kuitansi_cetak(IN in_noktp VARCHAR(32), IN in_tanggalcekout DATE)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    CALL kuitansi_susun(in_noktp, in_tanggalcekout, TRUE);
END //
DELIMITER ;
