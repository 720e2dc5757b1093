-- The trail of the bills: one row for every bill inserted, updated or deleted,
-- by any client, written by triggers on `bill` inside the statement that made
-- the change, so that both commit together or not at all. Run after
-- schema.sql by an administrator: the triggers run with their creator's
-- rights, and the program's account may only read the trail (account.sql).
-- Safe to run again (it keeps existing rows).
--
-- akun is USER() of the session that made the change: the account and the
-- client host that the server itself vouches for. meja is what the client
-- declared with `set @frontdesk_desk = ...` after connecting (the program
-- sends "<operating-system user>@<host name>"); Null when a client declares
-- nothing, e.g. the MariaDB command-line client. The bill's amount is kept
-- as it stood at the time of the change (the room's rate then, times the
-- nights), Null where the room or the nights are unknown.
CREATE TABLE IF NOT EXISTS riwayat (
    idriwayat          BIGINT UNSIGNED NOT NULL AUTO_INCREMENT,
    waktu              DATETIME(6)     NOT NULL,
    akun               VARCHAR(400)    NOT NULL,
    meja               VARCHAR(255)    NULL,
    tindakan           ENUM('insert', 'update', 'delete') NOT NULL,
    noktp_lama         VARCHAR(32)     NULL,
    tanggalcekout_lama DATE            NULL,
    namatamu_lama      VARCHAR(100)    NULL,
    idkamar_lama       VARCHAR(10)     NULL,
    lamainap_lama      INT             NULL,
    tagihan_lama       DECIMAL(30, 4)  NULL,
    noktp_baru         VARCHAR(32)     NULL,
    tanggalcekout_baru DATE            NULL,
    namatamu_baru      VARCHAR(100)    NULL,
    idkamar_baru       VARCHAR(10)     NULL,
    lamainap_baru      INT             NULL,
    tagihan_baru       DECIMAL(30, 4)  NULL,
    PRIMARY KEY (idriwayat),
    -- A day's history: the changes of bills that checked out on that day
    -- before the change, and those that do after it.
    KEY riwayat_tanggalcekout_lama (tanggalcekout_lama),
    KEY riwayat_tanggalcekout_baru (tanggalcekout_baru)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- Writes one trail row; called by the triggers alone (the program's account
-- may not execute it). The declared desk is cut to its column so that a long
-- declaration cannot make the change itself fail. USER() is the session's
-- own account even here, where the creator's rights apply.
DELIMITER //
CREATE OR REPLACE PROCEDURE riwayat_tulis(
    IN in_tindakan           VARCHAR(6),
    IN in_noktp_lama         VARCHAR(32),
    IN in_tanggalcekout_lama DATE,
    IN in_namatamu_lama      VARCHAR(100),
    IN in_idkamar_lama       VARCHAR(10),
    IN in_lamainap_lama      INT,
    IN in_noktp_baru         VARCHAR(32),
    IN in_tanggalcekout_baru DATE,
    IN in_namatamu_baru      VARCHAR(100),
    IN in_idkamar_baru       VARCHAR(10),
    IN in_lamainap_baru      INT)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
riwayat_tulis: BEGIN
    -- The restore's own copy brings the trail rows of the backup instead
    -- (schema.sql, pemulihan).
    IF EXISTS (SELECT 1 FROM pemulihan WHERE kunci = CAST(@frontdesk_pemulihan AS BINARY)) THEN
        LEAVE riwayat_tulis;
    END IF;
    INSERT INTO riwayat (waktu, akun, meja, tindakan,
                         noktp_lama, tanggalcekout_lama, namatamu_lama, idkamar_lama, lamainap_lama, tagihan_lama,
                         noktp_baru, tanggalcekout_baru, namatamu_baru, idkamar_baru, lamainap_baru, tagihan_baru)
    VALUES (NOW(6), USER(), LEFT(@frontdesk_desk, 255), in_tindakan,
            in_noktp_lama, in_tanggalcekout_lama, in_namatamu_lama, in_idkamar_lama, in_lamainap_lama,
            (SELECT tarif FROM kamar WHERE kamar.idkamar = in_idkamar_lama) * in_lamainap_lama,
            in_noktp_baru, in_tanggalcekout_baru, in_namatamu_baru, in_idkamar_baru, in_lamainap_baru,
            (SELECT tarif FROM kamar WHERE kamar.idkamar = in_idkamar_baru) * in_lamainap_baru);
END //

-- A trail row's number is the server's (45017), as a seal's is
-- (schema.sql): only the administrator (root) may write one.
CREATE OR REPLACE TRIGGER riwayat_nomor_dari_server
    BEFORE INSERT ON riwayat FOR EACH ROW
BEGIN
    IF NEW.idriwayat <> 0 AND USER() NOT LIKE 'root@%' THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45017, MESSAGE_TEXT = 'Nomor urut diberikan oleh server';
    END IF;
END //

CREATE OR REPLACE TRIGGER bill_riwayat_insert
    AFTER INSERT ON bill FOR EACH ROW
    CALL riwayat_tulis('insert', NULL, NULL, NULL, NULL, NULL,
                       NEW.noktp, NEW.tanggalcekout, NEW.namatamu, NEW.idkamar, NEW.lamainap) //

CREATE OR REPLACE TRIGGER bill_riwayat_update
    AFTER UPDATE ON bill FOR EACH ROW
    CALL riwayat_tulis('update', OLD.noktp, OLD.tanggalcekout, OLD.namatamu, OLD.idkamar, OLD.lamainap,
                       NEW.noktp, NEW.tanggalcekout, NEW.namatamu, NEW.idkamar, NEW.lamainap) //

CREATE OR REPLACE TRIGGER bill_riwayat_delete
    AFTER DELETE ON bill FOR EACH ROW
    CALL riwayat_tulis('delete', OLD.noktp, OLD.tanggalcekout, OLD.namatamu, OLD.idkamar, OLD.lamainap,
                       NULL, NULL, NULL, NULL, NULL) //
DELIMITER ;
