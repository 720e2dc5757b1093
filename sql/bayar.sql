-- Payments: one row for every amount a guest pays, or a reversal of one (a
-- negative amount), added through bayar_tambah alone and never changed or
-- deleted. The time, the account and the desk are the server's (NOW(6),
-- USER(), @frontdesk_desk as in riwayat.sql). Run after schema.sql by an
-- administrator; safe to run again.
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
    meja          VARCHAR(255)    NULL
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

DELIMITER //
CREATE OR REPLACE PROCEDURE bayar_tambah(
    IN in_noktp         VARCHAR(32),
    IN in_tanggalcekout DATE,
    IN in_metode        VARCHAR(10),
    IN in_jumlah        DECIMAL(19, 4),
    IN in_referensi     VARCHAR(100),
    IN in_alasan        VARCHAR(200))
    MODIFIES SQL DATA
    SQL SECURITY DEFINER
BEGIN
    INSERT INTO pembayaran (noktp, tanggalcekout, metode, jumlah, referensi, alasan, waktu, akun, meja)
    VALUES (in_noktp, in_tanggalcekout, in_metode, in_jumlah, in_referensi, in_alasan,
            NOW(6), USER(), LEFT(@frontdesk_desk, 255));
END //
DELIMITER ;
