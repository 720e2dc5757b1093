-- Sample rooms and a few bills checking out on 29 October 2012, the day the
-- day picker opens on. Only fills empty tables.

INSERT INTO kamar (idkamar, kamar, tarif)
SELECT * FROM (
              SELECT '101' AS idkamar, 'Standard Single' AS kamar, 250000.0000 AS tarif
    UNION ALL SELECT '102', 'Standard Twin',   300000.0000
    UNION ALL SELECT '201', 'Superior Double', 450000.0000
    UNION ALL SELECT '202', 'Deluxe Garden',   600000.0000
    UNION ALL SELECT '301', 'Family Room',     750000.0000
    UNION ALL SELECT 'S1',  'Suite Seranti',  1500000.0000
) AS rooms
WHERE NOT EXISTS (SELECT 1 FROM kamar);

INSERT INTO bill (noktp, tanggalcekout, namatamu, idkamar, lamainap)
SELECT * FROM (
              SELECT '3171012305850001' AS noktp, DATE '2012-10-29' AS tanggalcekout,
                     'Budi Santoso' AS namatamu, '201' AS idkamar, 3 AS lamainap
    UNION ALL SELECT '3273045612900002', DATE '2012-10-29', 'Siti Rahmawati', '101', 1
    UNION ALL SELECT '3374021708780003', DATE '2012-10-29', 'Made Wirawan',   'S1',  2
    UNION ALL SELECT '5171034403880004', DATE '2012-10-29', 'Ni Luh Putu Ayu', '102', 4
) AS bills
WHERE NOT EXISTS (SELECT 1 FROM bill);
