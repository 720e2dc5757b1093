-- A bill's payments: one row per payment, added through bayar_tambah and
-- never changed or deleted; a reversal is a row of a negative amount with
-- its reason. waktu, akun and meja are the server's. Run after kamar.sql
-- by an administrator, inside the hotel's database. Safe to run again.
CREATE TABLE IF NOT EXISTS pembayaran (
    idpembayaran  BIGINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY,
    noktp         VARCHAR(32)    NOT NULL,
    tanggalcekout DATE           NOT NULL,
    metode        ENUM('tunai', 'debit', 'kredit', 'transfer', 'qris', 'lainnya') NOT NULL,
    jumlah        DECIMAL(19, 4) NOT NULL,
    referensi     VARCHAR(100)   NULL,
    alasan        VARCHAR(200)   NULL,
    waktu         DATETIME(6)    NOT NULL,
    akun          VARCHAR(400)   NOT NULL,
    meja          VARCHAR(255)   NULL,
    KEY pembayaran_tagihan (noktp, tanggalcekout, idpembayaran)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

DELIMITER //
CREATE OR REPLACE PROCEDURE bayar_tambah(IN in_noktp VARCHAR(32), IN in_tanggalcekout DATE,
                                         IN in_metode VARCHAR(10), IN in_jumlah DECIMAL(19, 4),
                                         IN in_referensi VARCHAR(100), IN in_alasan VARCHAR(200))
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    INSERT INTO pembayaran (noktp, tanggalcekout, metode, jumlah, referensi, alasan, waktu, akun, meja)
    VALUES (in_noktp, in_tanggalcekout, in_metode, in_jumlah, in_referensi, in_alasan, NOW(6), USER(),
            LEFT(@frontdesk_desk, 255));
END //
DELIMITER ;
