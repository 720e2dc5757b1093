-- The hotel's regional tax (PBJT, at most 10 % as the regency or city sets
-- it) and its service charge, as a history of settings each from a day on,
-- so that a month's tax summary reads the rates that held on each of its
-- days and never changes when a later setting is given. The administrator
-- and the role frontdesk_manager give a setting through pajak_atur alone;
-- every desk may read them. Run after kamar.sql by an administrator,
-- inside the hotel's database. Safe to run again (it keeps existing rows).
--
-- The server's error numbers for the tax settings:
--   45040  a PBJT rate that is no number from 0 to 10 percent with at most
--          two decimals ("10", "7.5")
--   45041  a service rate that is no number from 0 to 21 percent with at
--          most two decimals
--   45042  whether room rates include tax and service given as neither
--          'termasuk' (included) nor 'tidak' (added on top)
--   45043  a setting without the day it holds from
--   45044  a setting written other than by pajak_atur, or changed, or
--          deleted
--   45045  a setting from a day on or before a closed day: a closed day
--          keeps the rates it was closed under

-- The settings: one row per setting given, holding from berlaku on (of
-- two from one day, the later given). Rates in percent, exact to the
-- hundredth (10.00 is 10 %). Before the first row: no tax, no service.
-- akun, meja and waktu come from the server, as in the bills' trail.
CREATE TABLE IF NOT EXISTS pajakhotel (
    idpajakhotel BIGINT UNSIGNED NOT NULL AUTO_INCREMENT,
    berlaku      DATE            NOT NULL,
    tarifpajak   DECIMAL(4, 2)   NOT NULL,
    tariflayanan DECIMAL(4, 2)   NOT NULL,
    termasuk     BOOLEAN         NOT NULL,  -- room rates include tax and service
    akun         VARCHAR(400)    NOT NULL,
    meja         VARCHAR(255)    NULL,
    waktu        DATETIME(6)     NOT NULL,
    PRIMARY KEY (idpajakhotel),
    KEY pajakhotel_berlaku (berlaku, idpajakhotel),
    CONSTRAINT pajakhotel_tarifpajak CHECK (tarifpajak BETWEEN 0 AND 10),
    CONSTRAINT pajakhotel_tariflayanan CHECK (tariflayanan BETWEEN 0 AND 21)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

-- The connection inside pajak_atur, inside its transaction (no other
-- connection ever sees a row here): how the trigger tells it from a client
-- writing pajakhotel itself. No account but the administrator's may read
-- or write it.
CREATE TABLE IF NOT EXISTS pajakhotel_atur (
    koneksi BIGINT UNSIGNED NOT NULL,
    PRIMARY KEY (koneksi)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

DELIMITER //

-- A setting from in_berlaku on: the rates as the clerk typed them (digits,
-- at most two decimals after a point) and in_termasuk 'termasuk' when room
-- rates include tax and service, 'tidak' when they are added on top.
CREATE OR REPLACE PROCEDURE pajak_atur(IN in_berlaku DATE, IN in_pajak TEXT, IN in_layanan TEXT,
                                       IN in_termasuk TEXT)
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_ditutup DATE;
    DECLARE v_pesan VARCHAR(256);
    DECLARE EXIT HANDLER FOR SQLEXCEPTION
    BEGIN
        ROLLBACK;
        RESIGNAL;
    END;
    IF in_pajak IS NULL OR NOT in_pajak REGEXP '^[0-9]{1,2}([.][0-9]{1,2})?\\z'
       OR CAST(in_pajak AS DECIMAL(4, 2)) > 10 THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45040,
            MESSAGE_TEXT = 'Tarif PBJT: angka 0 sampai 10 persen, paling banyak dua desimal';
    END IF;
    IF in_layanan IS NULL OR NOT in_layanan REGEXP '^[0-9]{1,2}([.][0-9]{1,2})?\\z'
       OR CAST(in_layanan AS DECIMAL(4, 2)) > 21 THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45041,
            MESSAGE_TEXT = 'Tarif layanan: angka 0 sampai 21 persen, paling banyak dua desimal';
    END IF;
    IF in_termasuk IS NULL OR in_termasuk NOT IN ('termasuk', 'tidak') THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45042,
            MESSAGE_TEXT = 'Tarif kamar termasuk pajak dan layanan: ''termasuk'' atau ''tidak''';
    END IF;
    IF in_berlaku IS NULL THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45043, MESSAGE_TEXT = 'Tanggal berlaku pajak wajib diisi';
    END IF;
    START TRANSACTION;
    -- The latest closed day, read with a lock so that a close racing the
    -- setting waits for it or is seen.
    SELECT MAX(tanggalcekout) INTO v_ditutup FROM hariditutup WHERE tanggalcekout >= in_berlaku LOCK IN SHARE MODE;
    IF v_ditutup IS NOT NULL THEN
        SET v_pesan = LEFT(CONCAT('Pajak sejak ', tutuphari_nama_hari(in_berlaku),
                                  ' melewati hari yang sudah ditutup: ', tutuphari_nama_hari(v_ditutup)), 256);
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45045, MESSAGE_TEXT = v_pesan;
    END IF;
    INSERT INTO pajakhotel_atur (koneksi) VALUES (CONNECTION_ID());
    INSERT INTO pajakhotel (berlaku, tarifpajak, tariflayanan, termasuk)
    VALUES (in_berlaku, CAST(in_pajak AS DECIMAL(4, 2)), CAST(in_layanan AS DECIMAL(4, 2)), in_termasuk = 'termasuk');
    DELETE FROM pajakhotel_atur WHERE koneksi = CONNECTION_ID();
    COMMIT;
END //

-- A setting's who and when come from the server; rows are written by
-- pajak_atur alone (45044). The restore's own copy passes.
CREATE OR REPLACE TRIGGER pajakhotel_dari_server
    BEFORE INSERT ON pajakhotel FOR EACH ROW
pajakhotel_dari_server: BEGIN
    IF pemulihan_sendiri() THEN
        LEAVE pajakhotel_dari_server;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pajakhotel_atur WHERE koneksi = CONNECTION_ID()) THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45044,
            MESSAGE_TEXT = 'Pajak dan layanan hanya diatur sebagai setelan sejak suatu tanggal';
    END IF;
    IF NEW.idpajakhotel <> 0 AND USER() NOT LIKE 'root@%' THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45017, MESSAGE_TEXT = 'Nomor urut diberikan oleh server';
    END IF;
    SET NEW.akun = USER(), NEW.meja = LEFT(@frontdesk_desk, 255), NEW.waktu = NOW(6);
END //

CREATE OR REPLACE TRIGGER pajakhotel_tetap_update
    BEFORE UPDATE ON pajakhotel FOR EACH ROW
    SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45044,
        MESSAGE_TEXT = 'Pajak dan layanan hanya diatur sebagai setelan sejak suatu tanggal' //

CREATE OR REPLACE TRIGGER pajakhotel_tetap_delete
    BEFORE DELETE ON pajakhotel FOR EACH ROW
BEGIN
    IF NOT pemulihan_sendiri() THEN
        SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 45044,
            MESSAGE_TEXT = 'Pajak dan layanan hanya diatur sebagai setelan sejak suatu tanggal';
    END IF;
END //

-- What a guest pays in all for a bill of in_jumlah checking out on
-- in_tanggal, under the setting of that day: the amount itself where the
-- rates include service and PBJT (or there is no setting), else the amount
-- with service = amount x service rate and PBJT = (amount + service) x
-- PBJT rate on top, each rounded half away from zero to the rupiah: the
-- rule of the program's splitAmount (src/tax/taxsplit.cpp), which tests
-- hold the two to. Null for a bill without an amount.
CREATE OR REPLACE FUNCTION pajak_dibayar_tamu(in_jumlah DECIMAL(19, 4), in_tanggal DATE) RETURNS DECIMAL(30, 4)
    READS SQL DATA
    SQL SECURITY DEFINER
BEGIN
    DECLARE v_id BIGINT UNSIGNED DEFAULT (SELECT idpajakhotel FROM pajakhotel WHERE berlaku <= in_tanggal
                                           ORDER BY berlaku DESC, idpajakhotel DESC LIMIT 1);
    DECLARE v_layanan DECIMAL(30, 4);
    IF in_jumlah IS NULL OR v_id IS NULL OR (SELECT termasuk FROM pajakhotel WHERE idpajakhotel = v_id) THEN
        RETURN in_jumlah;
    END IF;
    SET v_layanan = ROUND(in_jumlah * (SELECT tariflayanan FROM pajakhotel WHERE idpajakhotel = v_id) / 100, 0);
    RETURN in_jumlah + v_layanan
           + ROUND((in_jumlah + v_layanan) * (SELECT tarifpajak FROM pajakhotel WHERE idpajakhotel = v_id) / 100, 0);
END //

DELIMITER ;

GRANT EXECUTE ON PROCEDURE pajak_atur TO frontdesk_manager;
