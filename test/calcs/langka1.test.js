// The langka set one: registration, texts and fields, every formula branch against
// hand-worked figures, the worked steps, the drawings over the inputs' range and bad input.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, byId, defaults, run, check, near, assertSvg, layout, values, verdicts, countClass, opts,
  assertIdentity, assertFields, sweepBadInput,
} from '../support/calc.js';
import { CALCS } from '../../core/core.js';

// The steel file loads before this one in the application and publishes the section library.
const steel = await catalogue('baja');
const defs = await catalogue('langka1');

/** The markup of every drawn element of class `cls` (the fill patterns left out), in drawing order. */
const elements = (svg, cls) => svg.split('</defs>')[1].match(new RegExp(`<[a-z]+ [^>]*class="${cls}"[^>]*>`, 'g')) || [];
/** The [x, y] points of a polygon's or polyline's markup. */
const points = (el) => el.match(/points="([^"]*)"/)[1].split(' ').map((p) => p.split(',').map(Number));
/** The numeric attribute `name` of an element's markup. */
const attr = (el, name) => Number(el.match(new RegExp(` ${name}="([^"]*)"`))[1]);

// ---------------------------------------------------------------- registration and texts

test('registers its thirteen calculators after the steel file, each under its own category', () => {
  assert.deepEqual(defs.map((d) => [d.id, d.cat]), [
    ['umur-kuat-beton', 'beton'], ['kontrol-retak', 'beton'], ['base-plate', 'baja'],
    ['gording-kanal', 'baja'], ['likuifaksi', 'geo'], ['lereng-tak-hingga', 'geo'],
    ['rangka-baja-ringan', 'umum'], ['plafon-gypsum', 'umum'], ['sand-cone', 'material'],
    ['waterproofing', 'material'], ['paving-block', 'material'], ['getaran-lantai', 'struktur'],
    ['story-drift', 'struktur'],
  ]);
  assert.equal(CALCS.indexOf(defs[0]), CALCS.indexOf(steel[steel.length - 1]) + 1);
  for (const d of defs) {
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
    assert.equal(typeof d.calc, 'function');
    assert.equal(typeof d.svg, 'function');
  }
});

test('names, standards and descriptions', () => {
  const table = [
    ['umur-kuat-beton', 'Perkembangan Kuat Tekan Beton & Waktu Bongkar Bekisting', ['ACI 209R-92', 'ACI 347R-14'],
      'Kuat tekan beton pada umur tertentu (3, 7, 14, 28 hari) dan jumlah hari sampai mencapai persentase kuat tekan yang disyaratkan untuk bongkar bekisting atau pembebanan.'],
    ['kontrol-retak', 'Kontrol Retak & Lebar Retak Beton', ['SNI 2847:2019 Ps. 24.3', 'Gergely–Lutz'],
      'Jarak tulangan maksimum untuk mengendalikan retak lentur serta perkiraan lebar retak (Gergely–Lutz) dibandingkan batas lebar retak menurut lingkungan.'],
    ['base-plate', 'Pelat Landasan Kolom Baja (Base Plate)', ['AISC Design Guide 1', 'SNI 1729:2020'],
      'Ukuran dan tebal pelat landasan kolom WF/H akibat beban aksial tekan, dengan kuat tumpu beton pedestal dan jumlah angkur minimum.'],
    ['gording-kanal', 'Gording Kanal C (Lentur Dua Arah)', ['SNI 1729:2020', 'SNI 1727:2020'],
      'Cek gording baja kanal C berlipat pada atap miring: momen dua arah dengan trekstang (sagrod), rasio interaksi, dan lendutan.'],
    ['likuifaksi', 'Potensi Likuifaksi (Metode SPT)', ['Youd et al. 2001 (NCEER)', 'SNI 8460:2017', 'SNI 1726:2019'],
      'Faktor keamanan terhadap likuifaksi pada satu kedalaman: CSR akibat gempa vs CRR dari N-SPT terkoreksi, termasuk koreksi kadar halus dan magnitudo.'],
    ['lereng-tak-hingga', 'Stabilitas Lereng Tak Hingga', ['Mekanika tanah (Taylor/Skempton)', 'SNI 8460:2017'],
      'Faktor keamanan lereng panjang dengan bidang longsor sejajar permukaan (longsoran dangkal), termasuk pengaruh muka air tanah di dalam lapisan.'],
    ['rangka-baja-ringan', 'Kebutuhan Rangka Atap Baja Ringan', ['SNI 8399:2017 (pembanding)'],
      'Estimasi jumlah kuda-kuda, batang kanal C, reng, dan sekrup untuk atap pelana baja ringan dari ukuran bangunan, kemiringan, dan jarak kuda-kuda.'],
    ['plafon-gypsum', 'Kebutuhan Plafon Gypsum & Rangka Hollow', ['Matematika konstruksi'],
      'Jumlah lembar gypsum, batang hollow rangka utama & pembagi, penggantung, sekrup, kompon, kertas tape, dan list profil untuk plafon datar.'],
    ['sand-cone', 'Uji Kepadatan Lapangan (Sand Cone) & Proctor', ['SNI 2828:2011', 'SNI 1742:2008'],
      'Berat isi kering lapangan dari uji kerucut pasir, derajat kepadatan terhadap γd maks Proctor, dan berat isi kering garis jenuh (ZAV).'],
    ['waterproofing', 'Kebutuhan Waterproofing', ['Matematika konstruksi'],
      'Luas pelapisan waterproofing (lantai + naik dinding), kebutuhan coating per lapis atau gulungan membran bakar dengan overlap, serta primer.'],
    ['paving-block', 'Kebutuhan Paving Block & Kanstin', ['SNI 03-0691-1996'],
      'Jumlah paving block, pasir alas, pasir pengisi nat, dan kanstin untuk area halaman, carport, atau jalan lingkungan.'],
    ['getaran-lantai', 'Getaran Lantai akibat Langkah Kaki', ['AISC Design Guide 11', 'SCI P354'],
      'Frekuensi alami lantai dari lendutan balok dan percepatan puncak akibat orang berjalan, dibandingkan batas kenyamanan kantor, mal, atau tempat ibadah.'],
    ['story-drift', 'Simpangan Antar Lantai (Story Drift)', ['SNI 1726:2019 Ps. 7.8.6 & 7.12'],
      'Simpangan antar lantai desain dari simpangan elastis hasil analisis, faktor pembesaran Cd, dan faktor keutamaan, dibandingkan simpangan izin per kategori risiko.'],
  ];
  assertIdentity(table);
});

const FIELDS = {
  'umur-kuat-beton': [
    ['fc', 'num', 'Kuat tekan 28 hari fc′', 'MPa', 25, 5, undefined, 'Mutu beton rencana.'],
    ['type', 'sel', 'Jenis semen & perawatan', undefined, '4|0.85', undefined, undefined, 'Konstanta a dan b ACI 209: fc(t) = t/(a + b·t) × fc′28.'],
    ['t', 'num', 'Umur yang ditinjau', 'hari', 7, 0.5, undefined, 'Umur beton saat ini.'],
    ['req', 'num', 'Persentase kuat tekan yang disyaratkan', '%', 70, 1, 100,
      'Bongkar bekisting samping balok/kolom ±10 MPa atau 50%; bekisting bawah pelat/balok umumnya 70–75% fc′ (dengan perancah ulang).'],
  ],
  'kontrol-retak': [
    ['fy', 'num', 'Mutu baja fy', 'MPa', 420, 240, undefined, 'Tegangan leleh tulangan.'],
    ['fs', 'num', 'Tegangan baja saat layan fs', 'MPa', 0, 0, undefined, 'Isi 0 untuk memakai fs = ⅔fy (diizinkan SNI 2847).'],
    ['cc', 'num', 'Selimut bersih ke tulangan lentur cc', 'mm', 40, 10, undefined, 'Jarak muka tarik ke permukaan tulangan utama.'],
    ['d', 'sel', 'Diameter tulangan', undefined, 16, undefined, undefined, 'Tulangan tarik.'],
    ['s', 'num', 'Jarak tulangan terpasang', 'mm', 150, 25, undefined, 'Jarak as ke as tulangan tarik.'],
    ['beta', 'sel', 'Jenis elemen (β)', undefined, 1.2, undefined, undefined, 'Rasio jarak sumbu netral ke serat tarik terhadap ke tulangan.'],
    ['lim', 'sel', 'Lingkungan (lebar retak izin)', undefined, 0.3, undefined, undefined, 'Acuan ACI 224R.'],
  ],
  'base-plate': [
    ['p', 'sel', 'Profil kolom', undefined, 11, undefined, undefined, 'Profil WF/H kolom.'],
    ['Pu', 'num', 'Beban aksial terfaktor Pu', 'kN', 900, 1, undefined, 'Gaya tekan ultimit.'],
    ['fc', 'num', 'fc′ pedestal / pondasi', 'MPa', 25, 15, undefined, 'Mutu beton di bawah pelat (grouting non-susut di atasnya).'],
    ['Fy', 'num', 'Fy pelat', 'MPa', 240, 200, undefined, 'BJ 37 = 240 MPa.'],
    ['N', 'num', 'Panjang pelat N (arah d)', 'mm', 350, 100, undefined, 'Minimal d + 2×50 mm untuk ruang angkur.'],
    ['B', 'num', 'Lebar pelat B (arah bf)', 'mm', 350, 100, undefined, 'Minimal bf + 2×50 mm.'],
    ['P', 'num', 'Sisi pedestal (bujur sangkar)', 'mm', 500, 100, undefined, 'Menentukan A2 untuk peningkatan kuat tumpu (√(A2/A1) ≤ 2).'],
  ],
  'gording-kanal': [
    ['p', 'sel', 'Profil gording', undefined, 3, undefined, undefined, 'Kanal C berlipat (lip channel).'],
    ['L', 'num', 'Bentang gording (jarak kuda-kuda)', 'm', 6, 1, undefined, 'Jarak antar kuda-kuda/balok.'],
    ['s', 'num', 'Jarak antar gording', 'm', 1.2, 0.3, undefined, 'Jarak miring antar gording.'],
    ['a', 'num', 'Kemiringan atap', '°', 20, 0, 60, 'Sudut atap.'],
    ['D', 'num', 'Beban mati penutup atap', 'kPa', 0.15, 0, undefined,
      'Spandek/metal ±0,05–0,10; genteng metal pasir 0,10; genteng beton ±0,50 kPa (+ plafon bila digantung).'],
    ['Lr', 'num', 'Beban hidup atap', 'kPa', 0.96, 0, undefined, 'SNI 1727: 0,96 kPa (atap datar/landai), dapat direduksi untuk atap miring.'],
    ['sag', 'sel', 'Trekstang (sagrod)', undefined, 2, undefined, undefined, 'Trekstang memperpendek bentang sumbu lemah.'],
    ['Fy', 'num', 'Fy', 'MPa', 240, 200, undefined, 'BJ 37 = 240 MPa (gording C hot/cold formed umumnya 240–275).'],
  ],
  likuifaksi: [
    ['z', 'num', 'Kedalaman titik tinjau', 'm', 6, 0.5, 23, 'Kedalaman lapisan pasir yang dicek (umumnya < 20 m).'],
    ['N', 'num', 'N-SPT lapangan', 'pukulan', 10, 0, undefined, 'Nilai N terukur pada kedalaman tersebut.'],
    ['ER', 'num', 'Efisiensi energi hammer', '%', 60, 30, 100, 'Donut hammer ±45%, safety ±60%, otomatis ±80%.'],
    ['FC', 'num', 'Kadar butir halus (lolos #200)', '%', 10, 0, 100, 'Dari analisis saringan.'],
    ['g', 'num', 'Berat isi tanah rata-rata', 'kN/m³', 18, 10, undefined, 'Rata-rata di atas titik tinjau.'],
    ['gw', 'num', 'Kedalaman muka air tanah', 'm', 1.5, 0, undefined, 'Likuifaksi hanya terjadi di bawah muka air tanah.'],
    ['amax', 'num', 'Percepatan tanah puncak PGAM', 'g', 0.35, 0.01, undefined, 'PGAM = FPGA × PGA dari peta SNI 1726:2019 (contoh Palu ±0,5–0,6 g).'],
    ['Mw', 'num', 'Magnitudo gempa rencana', 'Mw', 7, 5, 9, 'Umumnya 6,5–7,5.'],
  ],
  'lereng-tak-hingga': [
    ['b', 'num', 'Kemiringan lereng β', '°', 30, 1, 80, 'Sudut lereng terhadap horizontal.'],
    ['z', 'num', 'Kedalaman bidang longsor', 'm', 2, 0.1, undefined, 'Tebal lapisan lapuk/tanah di atas batuan atau lapisan keras.'],
    ['c', 'num', 'Kohesi efektif c′', 'kPa', 5, 0, undefined, 'Tanah residual 0–15 kPa.'],
    ['phi', 'num', 'Sudut geser efektif φ′', '°', 32, 0, 50, 'Pasir/lanau 28–36°.'],
    ['g', 'num', 'Berat isi tanah γ', 'kN/m³', 19, 10, undefined, 'Berat isi jenuh bila muka air tinggi.'],
    ['m', 'num', 'Rasio tinggi muka air m = hw/z', '', 0.5, 0, 1, '0 = kering; 1 = muka air di permukaan (hujan lebat).'],
  ],
  'rangka-baja-ringan': [
    ['L', 'num', 'Panjang bangunan', 'm', 12, 2, undefined, 'Panjang searah bubungan.'],
    ['W', 'num', 'Bentang kuda-kuda', 'm', 8, 2, undefined, 'Lebar bangunan (as ke as tumpuan).'],
    ['a', 'num', 'Kemiringan atap', '°', 30, 10, 60, 'Genteng keramik/beton ≥ 30°; genteng metal ≥ 15°.'],
    ['o', 'num', 'Overstek', 'm', 0.8, 0, undefined, 'Juluran atap.'],
    ['s', 'num', 'Jarak kuda-kuda', 'm', 1.2, 0.6, undefined, 'Genteng metal 1,2–1,5 m; genteng beton/keramik 1,0–1,2 m.'],
    ['rs', 'num', 'Jarak reng', 'cm', 30, 10, undefined, 'Sesuai genteng: metal ±30–40 cm, beton/keramik ±25–33 cm.'],
    ['kgC', 'num', 'Berat kanal C75 per m', 'kg/m', 0.85, 0.1, undefined, 'C75 tebal 0,75 mm ±0,85 kg/m (cek brosur).'],
    ['kgR', 'num', 'Berat reng per m', 'kg/m', 0.4, 0.1, undefined, 'Reng 0,45 mm ±0,40 kg/m.'],
  ],
  'plafon-gypsum': [
    ['L', 'num', 'Panjang ruang', 'm', 6, 0.5, undefined, 'Dimensi ruang.'],
    ['W', 'num', 'Lebar ruang', 'm', 4, 0.5, undefined, 'Dimensi ruang.'],
    ['bd', 'sel', 'Ukuran papan', undefined, '1.2x2.4', undefined, undefined, 'Papan gypsum 9 mm (umum) atau 12 mm.'],
    ['g1', 'num', 'Jarak rangka utama (40×40)', 'cm', 120, 30, undefined, 'Hollow 40×40 umumnya @120 cm.'],
    ['g2', 'num', 'Jarak rangka pembagi (20×40)', 'cm', 60, 20, undefined, 'Hollow 20×40 @60 cm (di bawah sambungan papan).'],
    ['hl', 'num', 'Panjang batang hollow', 'm', 4, 1, undefined, 'Hollow di pasaran 4 m.'],
    ['waste', 'num', 'Sisa papan', '%', 10, 0, undefined, 'Potongan 5–15%.'],
  ],
  'sand-cone': [
    ['Ms', 'num', 'Massa tanah basah dari lubang', 'g', 3200, 1, undefined, 'Seluruh tanah yang digali dari lubang uji.'],
    ['w', 'num', 'Kadar air tanah', '%', 14, 0, undefined, 'Dari uji kadar air (oven/speedy).'],
    ['Mu', 'num', 'Massa pasir terpakai (botol awal − akhir)', 'g', 3450, 1, undefined, 'Selisih massa alat sebelum dan sesudah uji.'],
    ['Mc', 'num', 'Massa pasir pengisi kerucut', 'g', 1550, 0, undefined, 'Dari kalibrasi kerucut.'],
    ['rs', 'num', 'Berat isi pasir Ottawa', 'g/cm³', 1.42, 1, undefined, 'Dari kalibrasi pasir (±1,40–1,45).'],
    ['dmax', 'num', 'Berat isi kering maksimum (Proctor)', 'g/cm³', 1.75, 0.5, undefined, 'Dari uji Proctor standar/modifikasi di laboratorium.'],
    ['wopt', 'num', 'Kadar air optimum (OMC)', '%', 15, 0, undefined, 'Dari uji Proctor.'],
    ['Gs', 'num', 'Berat jenis tanah Gs', '', 2.65, 2, undefined, 'Umumnya 2,6–2,75.'],
    ['req', 'num', 'Syarat derajat kepadatan', '%', 95, 50, undefined, 'Timbunan biasa 95% Proctor standar; lapis pondasi 100% Proctor modifikasi.'],
  ],
  waterproofing: [
    ['L', 'num', 'Panjang area', 'm', 6, 0.3, undefined, 'Dak, kamar mandi, kolam, atau tandon.'],
    ['W', 'num', 'Lebar area', 'm', 4, 0.3, undefined, 'Dimensi area.'],
    ['up', 'num', 'Tinggi naik ke dinding', 'cm', 30, 0, undefined, 'Dak: 20–30 cm; kamar mandi: 30 cm (area shower 180 cm).'],
    ['t', 'sel', 'Jenis waterproofing', undefined, 'cem', undefined, undefined, 'Cementitious untuk kamar mandi/tandon; membran untuk dak beton terpapar.'],
    ['cons', 'num', 'Konsumsi per lapis (coating)', 'kg/m²', 1.5, 0.1, undefined, 'Cementitious ±1,5 kg/m²/lapis; akrilik ±0,5–0,7 kg/m²/lapis (cek brosur).'],
    ['pack', 'num', 'Isi kemasan', 'kg', 20, 1, undefined, 'Cementitious 20 kg (2 komponen); akrilik 4 atau 20 kg.'],
  ],
  'paving-block': [
    ['L', 'num', 'Panjang area', 'm', 10, 0.5, undefined, 'Dimensi area.'],
    ['W', 'num', 'Lebar area', 'm', 6, 0.5, undefined, 'Dimensi area.'],
    ['type', 'sel', 'Bentuk paving', undefined, 44, undefined, undefined, 'Jumlah per m² dari brosur pabrik.'],
    ['mutu', 'sel', 'Mutu & tebal', undefined, 'B8', undefined, undefined, 'SNI 03-0691: mutu A ≥ 40 MPa, B ≥ 20 MPa, C ≥ 15 MPa.'],
    ['sand', 'num', 'Tebal pasir alas', 'cm', 4, 1, undefined, 'Pasir alas 3–5 cm di atas lapis pondasi/tanah padat.'],
    ['kl', 'num', 'Panjang kanstin per buah', 'cm', 50, 10, undefined, 'Kanstin umumnya 40–50 cm.'],
    ['waste', 'num', 'Sisa/pecah', '%', 5, 0, undefined, 'Potongan tepi 3–8%.'],
  ],
  'getaran-lantai': [
    ['L', 'num', 'Bentang balok lantai', 'm', 9, 1, undefined, 'Bentang balok anak.'],
    ['b', 'num', 'Lebar tributari balok', 'm', 3, 0.5, undefined, 'Jarak antar balok anak.'],
    ['w', 'num', 'Beban mati + hidup aktual', 'kPa', 4.5, 0.5, undefined,
      'Beban saat getaran: berat sendiri + finishing + ±0,5 kPa beban hidup aktual (kantor).'],
    ['E', 'sel', 'Material', undefined, 200000, undefined, undefined, 'Modulus elastisitas.'],
    ['I', 'num', 'Momen inersia balok (efektif komposit)', 'cm⁴', 30000, 10, undefined, 'Untuk komposit gunakan I transformasi (lebih besar dari profil baja).'],
    ['Beff', 'num', 'Lebar efektif panel ikut bergetar', 'm', 6, 0.5, undefined, 'Biasanya 2–3 × jarak balok (AISC DG11).'],
    ['occ', 'sel', 'Fungsi lantai', undefined, '0.005|0.03', undefined, undefined, 'Batas percepatan dan rasio redaman.'],
  ],
  'story-drift': [
    ['dt', 'num', 'Simpangan elastis lantai atas δxe', 'mm', 18, 0, undefined, 'Dari analisis struktur (ETABS/SAP) akibat gempa desain.'],
    ['db', 'num', 'Simpangan elastis lantai bawah δxe', 'mm', 12, 0, undefined, 'Lantai di bawahnya (0 untuk lantai dasar).'],
    ['h', 'num', 'Tinggi tingkat hsx', 'mm', 4000, 1000, undefined, 'Tinggi antar lantai.'],
    ['Cd', 'sel', 'Sistem struktur (Cd)', undefined, 5.5, undefined, undefined, 'Faktor pembesaran defleksi SNI 1726 Tabel 12.'],
    ['Ie', 'sel', 'Kategori risiko (Ie)', undefined, '1|0.02', undefined, undefined, 'Simpangan izin untuk struktur selain dinding pasangan bata.'],
    ['rho', 'sel', 'Faktor redundansi ρ (SRPM di KDS D–F)', undefined, 1, undefined, undefined, 'Untuk rangka pemikul momen di KDS D–F, Δa dibagi ρ.'],
  ],
};

test('input fields: ids, kinds, labels, units, defaults, limits and explanations in order', () => {
  assert.deepEqual(Object.keys(FIELDS), defs.map((d) => d.id));
  assertFields(FIELDS, ['id', 'type', 'label', 'unit', 'def', 'min', 'max', 'help']);
});

test('only the waterproofing coat fields come and go, with the kind of waterproofing', () => {
  for (const d of defs) {
    for (const i of d.inputs) if (d.id !== 'waterproofing') assert.equal(i.show, undefined, `${d.id}.${i.id} is always shown`);
  }
  const def = byId('waterproofing');
  const shown = (t) => def.inputs.filter((i) => !i.show || i.show({ ...defaults(def), t })).map((i) => i.id);
  assert.deepEqual(shown('cem'), ['L', 'W', 'up', 't', 'cons', 'pack']);
  assert.deepEqual(shown('acr'), ['L', 'W', 'up', 't', 'cons', 'pack']);
  assert.deepEqual(shown('mem'), ['L', 'W', 'up', 't']);
});

test('choice options carry their values and shown texts', () => {
  assert.deepEqual(opts('umur-kuat-beton', 'type'), [
    ['4|0.85', 'Semen tipe I (OPC/PCC), perawatan basah'],
    ['2.3|0.92', 'Semen tipe III (cepat keras), perawatan basah'],
    ['1|0.95', 'Semen tipe I, perawatan uap'],
  ]);
  assert.deepEqual(opts('kontrol-retak', 'd'), [[10, 'Ø10'], [13, 'D13'], [16, 'D16'], [19, 'D19'], [22, 'D22'], [25, 'D25'], [29, 'D29']]);
  assert.deepEqual(opts('kontrol-retak', 'beta'), [[1.2, 'Balok (β ≈ 1,2)'], [1.35, 'Pelat (β ≈ 1,35)']]);
  assert.deepEqual(opts('kontrol-retak', 'lim'), [
    [0.4, 'Kering / interior (0,40 mm)'], [0.3, 'Lembap, tanah (0,30 mm)'],
    [0.2, 'Air laut / percikan (0,15–0,20 mm)'], [0.1, 'Struktur penahan air (0,10 mm)'],
  ]);
  const profiles = opts('base-plate', 'p');
  assert.equal(profiles.length, 15);
  assert.deepEqual(profiles[11], [11, 'H 250×250×9×14']);
  assert.deepEqual(profiles[0], [0, 'WF 150×75×5×7']);
  assert.deepEqual(opts('gording-kanal', 'p'), [
    [0, 'C 100×50×20×2,3'], [1, 'C 125×50×20×2,3'], [2, 'C 150×50×20×2,3'],
    [3, 'C 150×50×20×3,2'], [4, 'C 150×65×20×3,2'], [5, 'C 200×75×20×3,2'],
  ]);
  assert.deepEqual(opts('gording-kanal', 'sag'), [[1, 'Tanpa'], [2, '1 baris di tengah bentang'], [3, '2 baris (sepertiga bentang)']]);
  assert.deepEqual(opts('plafon-gypsum', 'bd'), [['1.2x2.4', '120 × 240 cm'], ['1.2x2.7', '120 × 270 cm']]);
  assert.deepEqual(opts('waterproofing', 't'), [
    ['cem', 'Coating semen (cementitious) 2 lapis'], ['acr', 'Coating akrilik/PU 2 lapis'], ['mem', 'Membran bakar (torch-on) 1 lapis'],
  ]);
  assert.deepEqual(opts('paving-block', 'type'), [
    [44, 'Bata / holland 10,5×21 cm (±44 buah/m²)'], [40, 'Uni / cacing (±40 buah/m²)'],
    [29, 'Segi enam (±29 buah/m²)'], [6.25, 'Grass block 40×40 cm (6,25 buah/m²)'],
  ]);
  assert.deepEqual(opts('paving-block', 'mutu'), [
    ['C6', 'Mutu C, 6 cm — taman/pejalan kaki'], ['B8', 'Mutu B, 8 cm — parkir/carport'], ['A10', 'Mutu A, 10 cm — jalan/kendaraan berat'],
  ]);
  assert.deepEqual(opts('getaran-lantai', 'E'), [[200000, 'Baja / komposit (E 200 GPa)'], [26000, 'Beton (E ≈ 26 GPa)'], [10000, 'Kayu (E 10 GPa)']]);
  assert.deepEqual(opts('getaran-lantai', 'occ'), [
    ['0.005|0.03', 'Kantor / hunian (ap/g ≤ 0,5%, β 0,03)'], ['0.015|0.02', 'Mal / koridor (ap/g ≤ 1,5%, β 0,02)'],
    ['0.005|0.02', 'Kantor tanpa partisi (≤ 0,5%, β 0,02)'],
  ]);
  assert.deepEqual(opts('story-drift', 'Cd'), [
    [5.5, 'SRPMK beton/baja (Cd 5,5)'], [4.5, 'SRPMM beton (Cd 4,5)'], [2.5, 'SRPMB beton (Cd 2,5)'],
    [5, 'Dinding geser beton khusus (Cd 5)'], [5.5, 'Sistem ganda + SRPMK (Cd 5,5)'],
  ]);
  assert.deepEqual(opts('story-drift', 'Ie'), [
    ['1|0.02', 'I / II (Ie 1,0; Δa 0,020 hsx)'], ['1.25|0.015', 'III (Ie 1,25; Δa 0,015 hsx)'], ['1.5|0.01', 'IV (Ie 1,5; Δa 0,010 hsx)'],
  ]);
  assert.deepEqual(opts('story-drift', 'rho'), [[1, '1,0'], [1.3, '1,3']]);
});

// ---------------------------------------------------------------- umur-kuat-beton

test('umur-kuat-beton: type I cement with wet curing at the defaults', () => {
  const { out, steps, svg } = run('umur-kuat-beton');
  assert.deepEqual(layout(out), [
    ['Kuat tekan umur ditinjau', 'MPa', true, 1], ['Persentase terhadap fc′', '%', false, 0],
    ['Umur 3 hari', 'MPa', false, 1], ['Umur 7 hari', 'MPa', false, 1], ['Umur 14 hari', 'MPa', false, 1],
    ['Umur 28 hari', 'MPa', false, 1], ['Hari untuk mencapai 70%', 'hari', true, 1],
  ]);
  // F(t) = t/(4 + 0,85t): F(7) = 7/9,95, F(3) = 3/6,55, F(14) = 14/15,9, F(28) = 28/27,8
  const [now, pct, d3, d7, d14, d28, days] = values(out);
  near(now, 25 * 7 / 9.95);
  near(pct, 700 / 9.95);
  near(d3, 75 / 6.55);
  near(d7, 25 * 7 / 9.95);
  near(d14, 350 / 15.9);
  near(d28, 700 / 27.8);
  near(days, 2.8 / 0.405); // 4 × 0,7 / (1 − 0,595) = 6,91
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, ['Uji silinder/kubus lapangan tetap menjadi acuan akhir. Suhu tropis (28–32 °C) umumnya mempercepat perkembangan kuat tekan awal.']);
  assert.deepEqual(steps, [
    'fc(t) = fc′ × t/(a + b·t), a = 4, b = 0.85',
    'fc(7) = 25 × 7/(4 + 0.85×7) = 17,59 MPa',
    't perlu = a·r/(1 − b·r) = 4×0.7/(1 − 0.85×0.7) = 6,9 hari',
  ]);
  assertSvg(svg, 320, 200);
});

test('umur-kuat-beton: each cement and curing reaches the requirement on its own day', () => {
  const cases = [
    ['2.3|0.92', 70, 4.522471910112359, 't perlu = a·r/(1 − b·r) = 2.3×0.7/(1 − 0.92×0.7) = 4,5 hari'],
    ['1|0.95', 70, 2.0895522388059695, 't perlu = a·r/(1 − b·r) = 1×0.7/(1 − 0.95×0.7) = 2,1 hari'],
    ['4|0.85', 100, 26.666666666666664, 't perlu = a·r/(1 − b·r) = 4×1/(1 − 0.85×1) = 26,7 hari'],
  ];
  for (const [type, req, days, step] of cases) {
    const { out, steps } = run('umur-kuat-beton', { type, req });
    near(out.res[6].value, days, 1e-9, type);
    assert.equal(out.res[6].label, `Hari untuk mencapai ${req}%`);
    assert.equal(steps[2], step);
  }
  // type III at 14 days for 30 MPa concrete: 14/(2,3 + 12,88) = 92,2 %
  const early = run('umur-kuat-beton', { type: '2.3|0.92', fc: 30, t: 14 });
  near(early.out.res[0].value, 30 * 14 / 15.18);
  near(early.out.res[1].value, 1400 / 15.18);
  assert.equal(early.steps[1], 'fc(14) = 30 × 14/(2.3 + 0.92×14) = 27,67 MPa');
  // the type I curve passes 100 % a little before 28 days
  assert.ok(run('umur-kuat-beton').out.res[5].value > 25);
});

test('umur-kuat-beton: a share the curve never reaches reads "tidak tercapai" with no unit', () => {
  // type I levels off at 1/0,85 = 117,6 %; steam curing at 1/0,95 = 105,3 %
  for (const [type, req] of [['4|0.85', 118], ['4|0.85', 150], ['1|0.95', 106]]) {
    const { out, steps } = run('umur-kuat-beton', { type, req });
    assert.deepEqual(out.res[6], { label: `Hari untuk mencapai ${req}%`, value: 'tidak tercapai', unit: '', main: true, dec: 1 });
    assert.match(steps[2], / = ∞ hari$/);
  }
  // just below the level it is still reached, late
  const late = run('umur-kuat-beton', { req: 117 });
  near(late.out.res[6].value, 4 * 1.17 / (1 - 0.85 * 1.17));
  assert.equal(late.out.res[6].unit, 'hari');
});

test('umur-kuat-beton: the curve, the required level and the age looked at', () => {
  const { svg } = run('umur-kuat-beton');
  const curve = elements(svg, 'diag');
  assert.equal(curve.length, 1);
  assert.equal(points(curve[0]).length, 112);
  // X(7) = 40 + 7/56 × 260 = 72,5; Y = 170 − 150 × F(7)/1,2 with F(7) = 7/9,95
  const dot = elements(svg, 'bar')[0];
  near(attr(dot, 'cx'), 72.5);
  near(attr(dot, 'cy'), 170 - 125 * 7 / 9.95);
  // Yr = 170 − 150 × 0,7/1,2 = 82,5, then the 28-day marker
  const [level, marker] = elements(svg, 'dash');
  assert.deepEqual([attr(level, 'x1'), attr(level, 'x2')], [40, 300]);
  near(attr(level, 'y1'), 82.5);
  near(attr(level, 'y2'), 82.5);
  assert.equal(marker, '<line x1="170" y1="20" x2="170" y2="170" class="dash"/>');
  const label = svg.match(/<text x="44" y="([^"]*)" class="sm" text-anchor="start">70%<\/text>/);
  near(Number(label[1]), 78.5);
  assert.match(svg, />28 hari</);
  for (const over of [{ t: 0.5 }, { t: 56 }, { t: 400 }, { req: 1 }, { req: 100, type: '1|0.95' }, { fc: 80 }]) {
    assertSvg(run('umur-kuat-beton', over).svg, 320, 200);
  }
});

// ---------------------------------------------------------------- kontrol-retak

test('kontrol-retak: the defaults take fs = ⅔fy and fail the damp-soil crack limit', () => {
  const { out, steps, svg } = run('kontrol-retak');
  assert.deepEqual(layout(out), [
    ['Tegangan layan fs', 'MPa', false, 0], ['Jarak maksimum SNI 2847', 'mm', true, 0],
    ['Luas tarik efektif per batang A', 'mm²', false, 0], ['Perkiraan lebar retak', 'mm', true, 3],
    ['Batas lebar retak', 'mm', false, undefined],
  ]);
  // fs = 280; smax = min(380 − 100, 300) = 280; dc = 48; A = 2 × 48 × 150 = 14400
  const [fs, smax, A, w, lim] = values(out);
  near(fs, 280);
  near(smax, 280);
  near(A, 14400);
  near(w, 0.011 * 1.2 * 280 * Math.cbrt(48 * 14400) / 1000); // 0,327 mm
  assert.equal(lim, 0.3);
  assert.deepEqual(verdicts(out), [
    ['s = 150 ≤ 280 mm', true, 'AMAN / OK'],
    ['Lebar retak ≤ batas', false, 'TIDAK MEMENUHI'],
  ]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    's ≤ 380(280/fs) − 2,5cc = 280; s ≤ 300(280/fs) = 300 mm',
    'dc = 40 + 16/2 = 48 mm; A = 2·dc·s = 14.400 mm²',
    'w = 0,011·β·fs·∛(dc·A) × 10⁻³ = 0,327 mm',
  ]);
  assertSvg(svg, 320, 185);
  assert.match(svg, />w ≈ 0,33 mm</);
  assert.match(svg, />s = 150</);
});

test('kontrol-retak: a given service stress, slab β, a large bar and the other environments', () => {
  // fs 200: 380·1,4 − 125 = 407 and 300·1,4 = 420; dc = 50 + 12,5 = 62,5; A = 2 × 62,5 × 200 = 25000
  const slab = run('kontrol-retak', { fs: 200, cc: 50, d: 25, s: 200, beta: 1.35, lim: 0.4 });
  const [fs, smax, A, w] = values(slab.out);
  assert.equal(fs, 200);
  near(smax, 407);
  near(A, 25000);
  near(w, 0.3446379708957489);
  assert.deepEqual(verdicts(slab.out), [['s = 200 ≤ 407 mm', true, 'AMAN / OK'], ['Lebar retak ≤ batas', true, 'AMAN / OK']]);
  assert.equal(slab.steps[1], 'dc = 50 + 25/2 = 62.5 mm; A = 2·dc·s = 25.000 mm²');
  // the same crack against sea water fails
  assert.equal(check(run('kontrol-retak', { fs: 200, cc: 50, d: 25, s: 200, beta: 1.35, lim: 0.2 }).out, 'Lebar retak ≤ batas').ok, false);
  // a wide spacing fails the spacing check: 300 > 280 (w = 0,412 mm)
  const wide = run('kontrol-retak', { s: 300 });
  assert.deepEqual(verdicts(wide.out)[0], ['s = 300 ≤ 280 mm', false, 'TIDAK MEMENUHI']);
  near(wide.out.res[3].value, 0.4117274958967879);
  // a given stress wins over ⅔fy, whatever fy is
  assert.equal(run('kontrol-retak', { fs: 250, fy: 500 }).out.res[0].value, 250);
  near(run('kontrol-retak', { fy: 240 }).out.res[0].value, 160);
});

test('kontrol-retak: the drawing places the bars at the cover', () => {
  const { svg } = run('kontrol-retak', { cc: 60, s: 125 });
  const bars = elements(svg, 'bar');
  assert.deepEqual(bars.map((b) => attr(b, 'cx')), [50, 90, 130, 170, 210, 250]);
  for (const b of bars) near(attr(b, 'cy'), 104);
  assert.equal(countClass(svg, 'diag2'), 6);
  assert.match(svg, /<path d="M70 130 l2 -18 l-3 -10" class="diag2"\/>/);
  assert.match(svg, />s = 125</);
  for (const over of [{ cc: 10 }, { cc: 300 }, { s: 25 }, { s: 5000 }, { fs: 1 }]) assertSvg(run('kontrol-retak', over).svg, 320, 185);
});

// ---------------------------------------------------------------- base-plate

test('base-plate: H 250×250×9×14 under 900 kN at the defaults', () => {
  const { out, steps, svg } = run('base-plate');
  assert.deepEqual(layout(out), [
    ['Luas pelat A1', 'mm²', false, 0], ['√(A2/A1)', '', false, 2], ['Kuat tumpu φPp', 'kN', true, 0],
    ['m', 'mm', false, 1], ['n', 'mm', false, 1], ['λn′', 'mm', false, 1], ['Tebal perlu', 'mm', false, 1],
    ['Tebal pelat dipakai', 'mm', true, undefined], ['Angkur minimum', '', false, undefined],
  ]);
  const [A1, r, phiPp, m, n, ln, t, used, anchors] = values(out);
  assert.equal(A1, 122500);
  near(r, Math.sqrt(250000 / 122500)); // 1,43
  near(phiPp, 0.5525 * 25 * 122500 * (500 / 350) / 1000); // 2417 kN
  near(m, 56.25);
  near(n, 75);
  near(ln, 62.5);
  near(t, 75 * Math.sqrt(1.8e6 / (0.9 * 240 * 122500))); // 19,6 mm
  assert.equal(used, 20);
  assert.equal(anchors, '4 × M16 (OSHA)');
  assert.deepEqual(verdicts(out), [
    ['Pu ≤ φPp (tumpu beton)', true, 'AMAN / OK'],
    ['Pelat lebih besar dari profil + 2×50 mm', true, 'OK'], // 350 = 250 + 100 exactly
  ]);
  assert.deepEqual(out.notes, ['Untuk kolom dengan momen atau gaya tarik, angkur dan pelat harus didesain terhadap momen (eksentrisitas) — gunakan AISC DG1 Bab 3.']);
  assert.deepEqual(steps, [
    'A2 = P²·min(N, B)/max(N, B) = 250.000 mm² (sebangun dengan A1); φPp = 0,65 × 0,85fc′ × A1 × √(A2/A1) = 2.417 kN',
    'm = (N − 0,95d)/2 = 56,3; n = (B − 0,8bf)/2 = 75,0; λn′ = √(d·bf)/4 = 62,5 mm (λ = 1, konservatif)',
    't = ℓ√(2Pu/(0,9·Fy·B·N)) = 75,0 × √(2×900×10³/(0,9×240×350×350)) = 19,6 mm',
  ]);
  assertSvg(svg, 320, 250);
});

test('base-plate: another profile, the pedestal confinement bounds and thicknesses on offer', () => {
  // WF 400×200×8×13, N 500, B 320, pedestal 600, fc′ 30, Fy 250, Pu 1500
  const wf = run('base-plate', { p: 5, Pu: 1500, fc: 30, Fy: 250, N: 500, B: 320, P: 600 });
  const [A1, r, phiPp, m, n, ln, t, used] = values(wf.out);
  // A2 similar to the 500 × 320 plate: 600² × 320/500 = 230 400 mm², √(230 400/160 000) = 1,2;
  // φPp = 0,65 × 0,85 × 30 × 160 000 × 1,2 = 3 182 400 N (a full 600² would give 1,5 and 3978 kN)
  assert.equal(A1, 160000);
  near(r, 1.2);
  near(phiPp, 3182.4);
  near(m, 60);
  near(n, 80);
  near(ln, Math.sqrt(80000) / 4);
  near(t, 23.09401076758503);
  assert.equal(used, 25);
  assert.deepEqual(verdicts(wf.out), [
    ['Pu ≤ φPp (tumpu beton)', true, 'AMAN / OK'],
    ['Pelat lebih besar dari profil + 2×50 mm', true, 'OK'], // 500 ≥ 500, 320 ≥ 300
  ]);
  // a pedestal no larger than the plate gives no confinement; a very large one stops at 2
  near(run('base-plate', { P: 300 }).out.res[1].value, 1);
  near(run('base-plate', { P: 300 }).out.res[2].value, 1692.03125);
  near(run('base-plate', { P: 2000 }).out.res[1].value, 2);
  near(run('base-plate', { P: 2000 }).out.res[2].value, 3384.0625);
  // a heavy column: the bearing fails, and past 50 mm the thickness rounds up to a whole mm (92,2 → 93)
  const heavy = run('base-plate', { Pu: 20000 });
  near(heavy.out.res[6].value, 92.2138891954147);
  assert.equal(heavy.out.res[7].value, 93);
  assert.equal(check(heavy.out, 'Pu ≤ φPp (tumpu beton)').ok, false);
  // thicknesses exactly on offer are used as they are; the first above when between
  const offered = (t) => run('base-plate', { Pu: 900 * (t / (75 * Math.sqrt(1.8e6 / (0.9 * 240 * 122500)) )) ** 2 }).out.res[7].value;
  assert.equal(offered(12.5), 16);
  assert.equal(offered(45.5), 50);
  assert.equal(offered(9), 10);
  // a plate narrower than the flange plus 2 × 50 mm asks to be enlarged
  assert.deepEqual(verdicts(run('base-plate', { B: 349 }).out)[1], ['Pelat lebih besar dari profil + 2×50 mm', false, 'PERBESAR']);
  assert.equal(check(run('base-plate', { N: 349 }).out, 'Pelat lebih besar dari profil + 2×50 mm').text, 'PERBESAR');
});

test('base-plate: A2 is the pedestal area geometrically similar to the plate', () => {
  // AISC 360 §J8 / Design Guide 1: A2 is the largest area of the support geometrically similar to
  // and concentric with A1; on a square pedestal of side P its long side is P, so
  // A2 = P²·min(N, B)/max(N, B), and φPp = 0,65 × 0,85fc′ × A1 × min(√(A2/A1), 2) (fc′ 25 MPa).
  // [plate and pedestal, √(A2/A1), φPp kN]
  const cases = [
    // 400 × 300 on 500: A2 = 250 000 × 300/400 = 187 500, √(187 500/120 000) = 1,25;
    // φPp = 0,5525 × 25 × 120 000 × 1,25 = 2 071 875 N (the full 500² gave 1,443 and 2392 kN)
    [{ N: 400, B: 300 }, 1.25, 2071.875],
    [{ N: 300, B: 400 }, 1.25, 2071.875], // the long side may lie either way
    // square 350 plate: the similar area is the whole pedestal, √(250 000/122 500) = 1,4286;
    // φPp = 0,5525 × 25 × 122 500 × 1,4286 = 2 417 kN
    [{}, 500 / 350, 2417.1875],
    // 600 × 200 on 700: A2 = 490 000/3 = 163 333, √(163 333/120 000) = 1,1667;
    // φPp = 0,5525 × 25 × 120 000 × 1,1667 = 1933,75 kN (the full 700² passed the limit of 2)
    [{ N: 600, B: 200, P: 700 }, Math.sqrt(490000 / 3 / 120000), 1933.75],
    // 600 × 300 on 500: the similar area 500 × 250 = 125 000 is smaller than the plate's 180 000,
    // so no increase: r = 1, φPp = 0,5525 × 25 × 180 000 = 2486,25 kN
    [{ N: 600, B: 300 }, 1, 2486.25],
    // 400 × 300 on 2000: A2 = 3 000 000, √25 = 5 → the limit 2; φPp = 0,5525 × 25 × 120 000 × 2 = 3315 kN
    [{ N: 400, B: 300, P: 2000 }, 2, 3315],
  ];
  for (const [over, r, phiPp] of cases) {
    const { rows } = run('base-plate', over);
    near(rows['√(A2/A1)'], r, 1e-4, JSON.stringify(over));
    near(rows['Kuat tumpu φPp'], phiPp, 0.01, JSON.stringify(over));
  }
  assert.equal(run('base-plate', { N: 400, B: 300 }).steps[0],
    'A2 = P²·min(N, B)/max(N, B) = 187.500 mm² (sebangun dengan A1); φPp = 0,65 × 0,85fc′ × A1 × √(A2/A1) = 2.072 kN');
});

test('base-plate: the plan shows pedestal, plate, column and anchors at one scale', () => {
  const { svg } = run('base-plate');
  // sc = 200/500 = 0,4: pedestal 200, plate 140, column 100 deep with 5,6 flanges and a 3,6 web
  assert.match(svg, /<rect x="60" y="10" width="200" height="200" class="conc"\/>/);
  assert.match(svg, /<rect x="90" y="40" width="140" height="140" class="steel"\/>/);
  const column = elements(svg, 'solid top');
  assert.equal(column.length, 3);
  near(attr(column[0], 'y'), 60);
  near(attr(column[1], 'y'), 160 - 5.6);
  near(attr(column[2], 'width'), 3.6);
  near(attr(column[2], 'height'), 100);
  // holes 12 units inside the plate corners: (−,−), (+,−), (−,+), (+,+)
  assert.deepEqual(elements(svg, 'void').map((c) => [attr(c, 'cx'), attr(c, 'cy')]), [[102, 52], [218, 52], [102, 168], [218, 168]]);
  assert.match(svg, />B = 350</);
  assert.match(svg, /<line x1="90" y1="222" x2="230" y2="222" class="dim"/);
  // a plate larger than the pedestal sets the scale; thin parts keep 2 units
  const big = run('base-plate', { N: 800, B: 600, P: 400, p: 0 }).svg;
  assertSvg(big, 320, 250);
  assert.match(big, /<rect x="85" y="10" width="150" height="200" class="steel"\/>/);
  for (const over of [{ P: 100 }, { N: 100, B: 100 }, { N: 20000 }, { p: 14 }, { P: 0 }]) assertSvg(run('base-plate', over).svg, 320, 250);
});

// ---------------------------------------------------------------- gording-kanal

/** Asserts that `actual` lies within `half` of `expected`: a published figure at its own rounding. */
const within = (actual, expected, half, msg = '') =>
  assert.ok(Math.abs(actual - expected) <= half, `${msg} ${actual} is not within ${half} of ${expected}`);

test('gording-kanal: the section table and its properties', () => {
  // JIS G 3350, C 150×50×20×3,2: A 8,607 cm², 6,76 kg/m, Ix 280 cm⁴, Zx 37,4 cm³, Zy 8,19 cm³.
  // The square-corner model gave 6,96 kg/m, 294,9 cm⁴, 39,32 cm³ and 8,78 cm³.
  const [kg, Ix, Sx, Sy] = values(run('gording-kanal', { p: 3 }).out);
  within(kg, 6.76, 0.005, 'kg/m');
  within(Ix, 280, 0.5, 'Ix');
  within(Sx, 37.4, 0.05, 'Zx');
  within(Sy, 8.19, 0.005, 'Zy');

  // Every row by hand, bends of inner radius t (outer 2t): the straight parts are the web H − 4t,
  // two flanges B − 4t and two lips C − 2t, the four quarter rings π/4·((2t)² − t²) = ¾πt² each, so
  // A = t·(H + 2B + 2C − 16t) + 3πt² and the mass A × 7850 kg/m³.
  // [row, A mm², kg/m]
  const areas = [
    [0, 2.3 * 203.2 + 3 * Math.PI * 2.3 ** 2, 4.060], // 467,36 + 49,86 = 517,22 mm² = 5,172 cm²
    [1, 2.3 * 228.2 + 3 * Math.PI * 2.3 ** 2, 4.512], // 524,86 + 49,86 = 574,72 mm²
    [2, 2.3 * 253.2 + 3 * Math.PI * 2.3 ** 2, 4.963], // 582,36 + 49,86 = 632,22 mm²
    [3, 3.2 * 238.8 + 3 * Math.PI * 3.2 ** 2, 6.756], // 764,16 + 96,51 = 860,67 mm²
    [4, 3.2 * 268.8 + 3 * Math.PI * 3.2 ** 2, 7.510], // 860,16 + 96,51 = 956,67 mm²
    [5, 3.2 * 338.8 + 3 * Math.PI * 3.2 ** 2, 9.268], // 1084,16 + 96,51 = 1180,67 mm² = 11,81 cm²
  ];
  for (const [p, A, kgm] of areas) {
    const rkg = run('gording-kanal', { p }).rows['Berat gording'];
    near(rkg, A * 7850e-6, 1e-9, `row ${p}`);
    within(rkg, kgm, 0.0005, `row ${p}`);
  }

  // Ix about mid-depth by parts. A quarter ring of radii t, 2t has its own I = π/16·((2t)⁴ − t⁴)
  // about the axis through its centre and its centroid 4((2t)³ − t³)/(3π((2t)² − t²)) beyond it;
  // the ring centres lie 2t inside the outer faces.
  // C 100×50×20×2,3: web 2,3 × 90,8³/12 = 143 484; flanges 2 × (40,8 × 2,3³/12 + 93,84 × 48,85²)
  // = 447 948; lips 2 × (2,3 × 15,4³/12 + 35,42 × 37,7²) = 102 084; rings I 82,42, A 12,464,
  // offset 2,2777, centre 45,4 from the axis: 4 × (82,42 + 2 × 45,4 × 12,464 × 2,2777
  // + 12,464 × 45,4²) = 113 404; Ix = 806 920 mm⁴ = 80,69 cm⁴, Sx = 80,69/5 = 16,14 cm³.
  // C 200×75×20×3,2: web 3,2 × 187,2³/12 = 1 749 389; flanges 2 × (62,2 × 3,2³/12 + 199,04 × 98,4²)
  // = 3 854 774; lips 2 × (3,2 × 13,6³/12 + 43,52 × 86,8²) = 657 122; rings I 308,83, A 24,127,
  // offset 3,1689, centre 93,6 from the axis: 4 × 225 998 = 903 992; Ix = 7 165 277 mm⁴
  // = 716,5 cm⁴, Sx = 716,5/10 = 71,65 cm³.
  // [row, Ix cm⁴, Sx cm³]
  for (const [p, Ix5, Sx5] of [[0, 80.692, 16.138], [5, 716.528, 71.653]]) {
    const [, rIx, rSx] = values(run('gording-kanal', { p }).out);
    within(rIx, Ix5, 0.002, `row ${p}`);
    within(rSx, Sx5, 0.001, `row ${p}`);
  }
});

test('gording-kanal: C 150×50×20×3,2 over 6 m with one row of sag rods fails both checks', () => {
  const { out, steps, svg } = run('gording-kanal');
  assert.deepEqual(layout(out), [
    ['Berat gording', 'kg/m', false, 2], ['Ix', 'cm⁴', false, 1], ['Sx', 'cm³', false, 2], ['Sy', 'cm³', false, 2],
    ['Mux', 'kN·m', false, 2], ['Muy', 'kN·m', false, 3], ['Rasio interaksi', '', true, 3],
    ['Lendutan layan', 'mm', true, 1], ['Batas L/240', 'mm', false, 1],
  ]);
  // By hand from the section table: 6,7563 kg/m → sw 0,066279 kN/m;
  // q = 1,2 × (0,15 × 1,2 + 0,066279) + 1,6 × 0,96 × 1,2 = 0,295535 + 1,8432 = 2,138735 kN/m;
  // qx = q cos 20° = 2,009753, qy = q sin 20° = 0,731491; Mx = 2,009753 × 6²/8 = 9,04389;
  // My = 0,731491 × 3²/8 = 0,822927; Rx = 9,04389e6/(0,9 × 240 × 37 369,5) = 1,12043,
  // Ry = 0,822927e6/(216 × 8190,2) = 0,46517, ratio 1,58560;
  // qs = (0,18 + 0,066279 + 1,152) × cos 20° = 1,313952 N/mm,
  // dl = 5 × 1,313952 × 6000⁴/(384 × 200 000 × 2,80271e6) = 39,556 mm
  const [, , , , Mx, My, ratio, dl, lim] = values(out);
  near(Mx, 9.04389, 2e-6);
  near(My, 0.822927, 2e-6);
  near(ratio, 1.5856, 5e-6);
  near(dl, 39.556, 2e-5);
  near(lim, 25);
  assert.deepEqual(verdicts(out), [
    ['Mux/φMnx + Muy/φMny ≤ 1', false, 'TIDAK MEMENUHI'],
    ['Lendutan ≤ L/240', false, 'TIDAK MEMENUHI'],
  ]);
  assert.deepEqual(out.notes, ['Periksa juga beban angin hisap (uplift) yang dapat membalik arah momen, terutama untuk atap ringan.']);
  assert.deepEqual(steps, [
    'q = 1,2(D·s + bs) + 1,6Lr·s = 2,139 kN/m',
    'qx = q cos α = 2,010; qy = q sin α = 0,731 kN/m',
    'Mx = qx·L²/8 = 9,04; My = qy·(L/2)²/8 = 0,823 kN·m',
    'Rasio = 1,120 + 0,465 = 1,586 (Mn = Fy·S, konservatif tanpa tekuk lokal)',
  ]);
  assertSvg(svg, 320, 200);
});

test('gording-kanal: roof slope and sag rods change the weak-axis share', () => {
  // a flat roof carries everything about the strong axis: Mx = 2,138735 × 36/8 = 9,62431,
  // ratio 9,62431e6/(216 × 37 369,5) = 1,19234; dl = 5 × 1,398279 × 6000⁴/2,15248e14 = 42,095 mm
  const flat = run('gording-kanal', { a: 0 });
  near(flat.out.res[4].value, 9.62431, 2e-6);
  assert.equal(flat.out.res[5].value, 0);
  near(flat.out.res[6].value, 1.19234, 5e-6);
  near(flat.out.res[7].value, 42.095, 2e-5);
  assert.equal(flat.steps[1], 'qx = q cos α = 2,139; qy = q sin α = 0,000 kN/m');
  // without sag rods the weak axis spans the full 6 m: My = 0,731491 × 36/8 = 3,29171,
  // Ry = 3,29171e6/(216 × 8190,2) = 1,86068, ratio 1,12043 + 1,86068 = 2,98111
  const free = run('gording-kanal', { sag: 1 });
  near(free.out.res[5].value, 3.29171, 2e-6);
  near(free.out.res[6].value, 2.98111, 5e-6);
  assert.equal(free.steps[2], 'Mx = qx·L²/8 = 9,04; My = qy·(L/1)²/8 = 3,292 kN·m');
  // C 200×75 over 4 m with two rows at 15°: both checks pass. 9,2683 kg/m → sw 0,090922 kN/m;
  // q = 1,2 × 0,270922 + 1,8432 = 2,168306; qx = q cos 15° = 2,094422, qy = q sin 15° = 0,561199;
  // Mx = 2,094422 × 16/8 = 4,18884; My = 0,561199 × (4/3)²/8 = 0,124711;
  // ratio = 4,18884e6/(216 × 71 652,9) + 0,124711e6/(216 × 15 840,1) = 0,270648 + 0,036450 = 0,30710;
  // dl = 5 × 1,422922 × cos 15° × 4000⁴/(384 × 200 000 × 7,16529e6) = 3,1970 mm
  const ok = run('gording-kanal', { p: 5, L: 4, sag: 3, a: 15 });
  near(ok.out.res[5].value, 0.124711, 2e-6);
  near(ok.out.res[6].value, 0.30710, 5e-6);
  near(ok.out.res[7].value, 3.1970, 2e-5);
  near(ok.out.res[8].value, 4000 / 240);
  assert.deepEqual(verdicts(ok.out).map((c) => c[1]), [true, true]);
  assert.equal(ok.steps[2], 'Mx = qx·L²/8 = 4,19; My = qy·(L/3)²/8 = 0,125 kN·m');
});

test('gording-kanal: a span beyond reach fails the deflection check against its infinite limit', () => {
  // 1e308 m is 1e311 mm, past the largest double: the deflection ∝ L⁴ and the limit L/240 are both ∞
  const far = run('gording-kanal', { p: 1, L: 1e308, s: 1.2, a: 20, D: 0.15, Lr: 0.96, sag: 3, Fy: 240 });
  assert.equal(far.rows['Lendutan layan'], Infinity);
  assert.equal(far.rows['Batas L/240'], Infinity);
  assert.equal(far.rows['Rasio interaksi'], Infinity);
  assert.deepEqual(verdicts(far.out), [['Mux/φMnx + Muy/φMny ≤ 1', false, 'TIDAK MEMENUHI'], ['Lendutan ≤ L/240', false, 'TIDAK MEMENUHI']]);
});

test('gording-kanal: the section outline and the purlins on the slope', () => {
  const { svg } = run('gording-kanal');
  // C 150×50×20 at 0,8 px/mm: 120 deep, 40 wide, 16 lips
  assert.match(svg, /<polyline points="110,56 110,40 70,40 70,160 110,160 110,144" class="thick" fill="none"\/>/);
  assert.match(svg, /<text x="90" y="182" class="sm" text-anchor="middle">C 150×50×20×3,2<\/text>/);
  assert.match(svg, />α = 20°</);
  const purlins = elements(svg, 'steel');
  assert.deepEqual(purlins.map((p) => attr(p, 'x')), [185, 217, 249, 281]);
  const tan = Math.tan(20 * Math.PI / 180);
  purlins.forEach((p, i) => near(attr(p, 'y'), 170 - (15 + 32 * i) * tan - 10));
  assert.match(run('gording-kanal', { a: 0 }).svg, /<line x1="170" y1="170" x2="300" y2="170" class="thick"\/>/);
  for (const over of [{ a: 60 }, { a: 90 }, { p: 0 }, { p: 5 }, { L: 30, s: 3 }]) assertSvg(run('gording-kanal', over).svg, 320, 200);
});

// ---------------------------------------------------------------- likuifaksi

test('likuifaksi: loose silty sand at 6 m under 0,35 g may liquefy', () => {
  const { out, steps, svg } = run('likuifaksi');
  assert.deepEqual(layout(out), [
    ['σv total', 'kPa', false, 1], ['σ′v efektif', 'kPa', false, 1], ['rd', '', false, 3], ['CSR', '', false, 3],
    ['(N1)60', '', false, 1], ['(N1)60cs', '', false, 1], ['CRR7,5', '', false, 3], ['MSF', '', false, 3],
    ['FS likuifaksi', '', true, 2],
  ]);
  // σv = 108; u = 4,5 × 9,81 = 44,145; σ′v = 63,855; rd = 1 − 0,0459
  const [sv, sve, rd, CSR, N60, Ncs, CRR, MSF, FS] = values(out);
  near(sv, 108);
  near(sve, 63.855);
  near(rd, 0.9541);
  near(CSR, 0.36711670190274837);
  near(N60, 11.888475049823233); // 10 × 1,2514 × 1 × 0,95 (6 m is not below 6)
  near(Ncs, 0.8693582353988059 + 1.0216227766016839 * 11.888475049823233);
  near(CRR, 0.14068, 1e-4);
  near(MSF, 1.1927488803791986);
  near(FS, 0.457, 1e-3);
  assert.deepEqual(verdicts(out), [['FS ≥ 1,3 (SNI 8460: aman terhadap likuifaksi)', false, 'BERPOTENSI LIKUIFAKSI']]);
  assert.deepEqual(out.notes, ['Analisis satu titik. Lakukan di setiap interval kedalaman dari data bor untuk mendapatkan profil FS, lalu hitung indeks potensi likuifaksi (LPI) dan penurunan.']);
  assert.deepEqual(steps, [
    'CSR = 0,65 × amax × σv/σ′v × rd = 0,65 × 0.35 × 108,0/63,9 × 0,954 = 0,367',
    '(N1)60 = N × CN × ER/60 × CR = 10 × 1,251 × 1,00 × 0.95 = 11,9',
    'Koreksi kadar halus: α = 0,87, β = 1,022 → (N1)60cs = 13,0',
    'CRR7,5 = 1/(34 − N) + N/135 + 50/(10N + 45)² − 1/200 = 0,141',
    'MSF = 10^2,24 / Mw^2,56 = 1,193; FS = CRR × MSF / CSR = 0,46',
  ]);
  assertSvg(svg, 320, 210);
});

test('likuifaksi: rod length, fines and depth branches', () => {
  const cases = [
    // clean sand at 3 m: CR 0,75, no fines correction
    [{ z: 3, FC: 3 }, { rd: 0.97705, CSR: 0.30553797250859105, N60: 11.965969310295636, Ncs: 11.965969310295636, CRR: 0.13086529883644937, FS: 0.5108675605395507 },
      ['(N1)60 = N × CN × ER/60 × CR = 10 × 1,595 × 1,00 × 0.75 = 12,0', 'Koreksi kadar halus: α = 0,00, β = 1,000 → (N1)60cs = 12,0']],
    // silty sand at 5 m: CR 0,85, fines of 35 % or more give α 5, β 1,2
    [{ z: 5, FC: 40, N: 5 }, { rd: 0.96175, CSR: 0.35375606305578006, N60: 5.696365183578014, Ncs: 11.835638220293617, CRR: 0.12966255771246937, FS: 0.4371794201991251 },
      ['(N1)60 = N × CN × ER/60 × CR = 5 × 1,340 × 1,00 × 0.85 = 5,7', 'Koreksi kadar halus: α = 5,00, β = 1,200 → (N1)60cs = 11,8']],
    // below 9,15 m the deep rd line, below 10 m no rod correction; an automatic hammer at 80 %
    [{ z: 12, N: 15, ER: 80, Mw: 7.5, amax: 0.2 }, { rd: 0.8536, CSR: 0.2121252090800478, N60: 18.814833629657855, Ncs: 20.091020809428603, CRR: 0.21654520993900167, FS: 1.0204681719001538 },
      ['(N1)60 = N × CN × ER/60 × CR = 15 × 0,941 × 1,33 × 1 = 18,8', 'Koreksi kadar halus: α = 0,87, β = 1,022 → (N1)60cs = 20,1']],
  ];
  for (const [over, want, [step2, step3]] of cases) {
    const { out, steps } = run('likuifaksi', over);
    const [, , rd, CSR, N60, Ncs, CRR, , FS] = values(out);
    const tag = JSON.stringify(over);
    near(rd, want.rd, 1e-9, tag);
    near(CSR, want.CSR, 1e-9, tag);
    near(N60, want.N60, 1e-9, tag);
    near(Ncs, want.Ncs, 1e-9, tag);
    near(CRR, want.CRR, 1e-9, tag);
    near(FS, want.FS, 1e-9, tag);
    assert.equal(steps[1], step2);
    assert.equal(steps[2], step3);
  }
  // a shallow point in a saturated profile: σ′v = 9 − 4,905 = 4,095 and CN held at 1,7
  const shallow = run('likuifaksi', { z: 0.5, gw: 0 });
  near(shallow.out.res[1].value, 4.095);
  assert.equal(shallow.steps[1], '(N1)60 = N × CN × ER/60 × CR = 10 × 1,700 × 1,00 × 0.75 = 12,8');
  // an effective stress that would drop below 1 kPa is held at 1
  near(run('likuifaksi', { g: 10, z: 2, gw: 0 }).out.res[1].value, 1);
});

test('likuifaksi: a dense layer or a dry point cannot liquefy', () => {
  // N 25: (N1)60 = 29,7 and with fines 31,2 ≥ 30
  const dense = run('likuifaksi', { N: 25 });
  assert.equal(dense.out.res[6].value, 'tidak berpotensi (N ≥ 30)');
  assert.equal(dense.out.res[8].value, '∞');
  assert.deepEqual(verdicts(dense.out), [['FS ≥ 1,3 (SNI 8460: aman terhadap likuifaksi)', true, 'AMAN']]);
  assert.equal(dense.steps[3], 'CRR7,5 = 1/(34 − N) + N/135 + 50/(10N + 45)² − 1/200 = ∞');
  assert.equal(dense.steps[4], 'MSF = 10^2,24 / Mw^2,56 = 1,193; FS = CRR × MSF / CSR = ∞');
  // above the water table, or exactly at it: FS is infinite whatever CRR is
  for (const gw of [6, 8]) {
    const dry = run('likuifaksi', { gw });
    assert.equal(dry.out.res[8].value, '∞');
    near(dry.out.res[1].value, 108); // no pore pressure at or above the water table
    assert.equal(dry.out.checks[0].ok, true);
    assert.match(dry.steps[4], /FS = CRR × MSF \/ CSR = ∞$/);
  }
  // a finite FS above 1,3 passes too: 22 blows at 12 m give (N1)60cs 29,06 and FS 1,95
  const firm = run('likuifaksi', { z: 12, N: 22, ER: 80, Mw: 7.5, amax: 0.2 });
  near(firm.out.res[5].value, 29.0611300106425);
  near(firm.out.res[8].value, 1.9471416151682244);
  assert.equal(firm.out.checks[0].text, 'AMAN');
});

test('likuifaksi: the soil column marks the water table and the point by its verdict', () => {
  const { svg } = run('likuifaksi');
  // water at 1,5 m → y 39 (6 px/m); the point at 6 m → y 72 (7 px/m)
  assert.match(svg, /<rect x="20" y="39" width="280" height="161" class="water"\/>/);
  assert.match(svg, /<circle cx="160" cy="72" r="8" class="bar"\/>/);
  assert.match(svg, /<text x="175" y="76" class="lbl" text-anchor="start">z = 6 m, FS = 0,46<\/text>/);
  assert.match(svg, /<text x="26" y="35" class="sm" text-anchor="start">▽ MAT<\/text>/);
  assert.equal(countClass(svg, 'diag2'), 3);
  assert.match(svg, /<path d="M220 205 l10 -8 l10 8 l10 -8 l10 8" class="diag2"\/>/);
  // a safe point is highlighted instead, and its FS may be the infinity sign
  const dense = run('likuifaksi', { N: 25 }).svg;
  assert.match(dense, /<circle cx="160" cy="72" r="8" class="hl"\/>/);
  assert.match(dense, />z = 6 m, FS = ∞</);
  // a point below 23 m is held at 23 m in the drawing
  assert.match(run('likuifaksi', { z: 30 }).svg, /<circle cx="160" cy="191" r="8"/);
  for (const over of [{ gw: 0 }, { gw: 40 }, { z: 23 }, { z: 0.5, gw: 10 }, { amax: 1.5 }]) assertSvg(run('likuifaksi', over).svg, 320, 210);
});

// ---------------------------------------------------------------- lereng-tak-hingga

test('lereng-tak-hingga: a half-saturated 30° slope fails both checks', () => {
  const { out, steps, svg } = run('lereng-tak-hingga');
  assert.deepEqual(layout(out), [['FS kondisi rencana', '', true, 2], ['FS kering (m = 0)', '', false, 2], ['FS jenuh penuh (m = 1)', '', false, 2]]);
  const [FS, dry, sat] = values(out);
  near(FS, 1.1067683278696052);
  near(dry, 1.3861740283309736);
  near(sat, 0.8273626274082371);
  assert.deepEqual(verdicts(out), [
    ['FS ≥ 1,5 (statik permanen)', false, 'TIDAK MEMENUHI'],
    ['FS jenuh ≥ 1,1 (kondisi ekstrem)', false, 'TIDAK MEMENUHI'],
  ]);
  assert.deepEqual(out.notes, ['Untuk lereng terbatas (bidang longsor lingkaran) gunakan metode Bishop/Morgenstern-Price dengan software. Perbaikan: drainase horizontal, terasering, vegetasi berakar dalam, dinding penahan.']);
  assert.deepEqual(steps, ['FS = c′/(γ·z·cos²β·tanβ) + (1 − m·γw/γ)·tanφ′/tanβ', '= 0,304 + 0,803 = 1,11']);
  assertSvg(svg, 320, 200);
});

test('lereng-tak-hingga: dry and cohesionless slopes', () => {
  // 20°, c′ 10, dry: 0,819 + 1,717 = 2,54; both checks pass
  const dry = run('lereng-tak-hingga', { b: 20, c: 10, m: 0 });
  near(dry.out.res[0].value, 2.5356164486171804);
  near(dry.out.res[1].value, 2.5356164486171804);
  near(dry.out.res[2].value, 1.6491980484987598);
  assert.deepEqual(verdicts(dry.out).map((c) => c[2]), ['AMAN / OK', 'AMAN / OK']);
  assert.equal(dry.steps[1], '= 0,819 + 1,717 = 2,54');
  // no cohesion: FS = (1 − m·γw/γ)·tanφ′/tanβ alone
  const sand = run('lereng-tak-hingga', { b: 25, c: 0, phi: 38, m: 0.2, g: 20 });
  near(sand.out.res[0].value, 1.5111085872670544);
  near(sand.out.res[1].value, 1.6754724329383017);
  near(sand.out.res[2].value, 0.8536532045820646);
  assert.deepEqual(verdicts(sand.out).map((c) => c[1]), [true, false]);
  assert.equal(sand.steps[1], '= 0,000 + 1,511 = 1,51');
});

test('lereng-tak-hingga: the slope, its sliding layer and the label', () => {
  const { svg } = run('lereng-tak-hingga');
  // crest at (50 + 200 cos 30°, 180 − 200 sin 30°) = (223,2, 80); layer 20 thick
  const body = points(elements(svg, 'soilL')[0]);
  near(body[1][0], 50 + 100 * Math.sqrt(3));
  near(body[1][1], 80);
  assert.deepEqual(body[2].map((x) => Math.round(x * 1e6) / 1e6), [310, 80]);
  const layer = points(elements(svg, 'bad')[0]);
  near(layer[3][0], 60);
  near(layer[3][1], 180 + 10 * Math.sqrt(3));
  assert.match(svg, /<text x="80" y="175" class="dimt" text-anchor="middle">β = 30°<\/text>/);
  assert.equal(countClass(svg, 'load'), 1);
  // the layer thickness is held between 8 and 40 drawing units
  const thin = points(elements(run('lereng-tak-hingga', { z: 0.1 }).svg, 'bad')[0]);
  near(thin[3][0], 50 + 8 * 0.5);
  const thick = points(elements(run('lereng-tak-hingga', { z: 10 }).svg, 'bad')[0]);
  near(thick[3][0], 50 + 40 * 0.5);
  for (const over of [{ b: 1 }, { b: 80 }, { z: 100 }, { m: 1, c: 0 }]) assertSvg(run('lereng-tak-hingga', over).svg, 320, 200);
});

// ---------------------------------------------------------------- rangka-baja-ringan

test('rangka-baja-ringan: a 12 m × 8 m gable roof at 30° with trusses at 1,2 m', () => {
  const { out, steps, svg } = run('rangka-baja-ringan');
  assert.deepEqual(layout(out), [
    ['Jumlah kuda-kuda', 'unit', true, undefined], ['Tinggi kuda-kuda', 'm', false, undefined],
    ['Panjang C75 per kuda-kuda', 'm', false, undefined], ['Batang C75 (6 m, +5%)', 'batang', true, undefined],
    ['Batang reng (6 m, +5%)', 'batang', true, undefined], ['Luas atap', 'm²', false, undefined],
    ['Berat rangka total', 'kg', false, undefined], ['Berat per m² atap', 'kg/m²', false, 2],
    ['Sekrup (±12/m² atap)', 'buah', false, undefined],
  ]);
  // 8 panels of 1 m: webs 21,12 m; 40,20 m per truss; 40 batten rows × 13,6 m = 544 m
  const [nT, hR, perT, bars, battens, area, kg, perM2, screws] = values(out);
  assert.deepEqual([nT, bars, battens, screws], [11, 78, 96, 1810]);
  near(hR, 4 * Math.tan(Math.PI / 6));
  near(perT, 40.203792493960805);
  near(area, 150.75770229079507);
  near(kg, 593.5054598185336);
  near(perM2, 3.9368168312470475);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, ['Estimasi untuk penawaran awal. Konfigurasi akhir kuda-kuda harus dari perhitungan aplikator/pabrikan (software truss) termasuk jurai, bracing, dan angkur dynabolt.']);
  assert.deepEqual(steps, [
    'Kuda-kuda = ⌈12/1.2⌉ + 1 = 11',
    'Per kuda-kuda: kaki 2 × 5,54 + bawah 8 + batang dalam 21,12 (pola W, panel 1,00 m) = 40,20 m',
    'Reng: 40 baris × 13,60 m = 544,0 m',
  ]);
  assertSvg(svg, 320, 215);
});

test('rangka-baja-ringan: an odd span rounds up to an even count of panels, a short one keeps two', () => {
  // 7 m: 2 × ⌈3,5⌉ = 8 panels of 0,875 m
  const odd = run('rangka-baja-ringan', { L: 10, W: 7, a: 25, o: 0.6, s: 1, rs: 35, kgC: 1, kgR: 0.5 });
  const [nT, hR, perT, bars, battens, area, kg, perM2, screws] = values(odd.out);
  assert.deepEqual([nT, bars, battens, screws], [11, 62, 55, 1217]);
  near(hR, 1.632076803542495);
  near(perT, 31.760977357865432);
  near(area, 101.33422807751523);
  near(kg, 506.17075093651977);
  near(perM2, 4.99506198980789);
  assert.equal(odd.steps[1], 'Per kuda-kuda: kaki 2 × 4,52 + bawah 7 + batang dalam 15,71 (pola W, panel 0,88 m) = 31,76 m');
  assert.equal(odd.steps[2], 'Reng: 28 baris × 11,20 m = 313,6 m');
  // 2 m at 45°: two panels of 1 m, one 1 m post and one √2 diagonal
  const short = run('rangka-baja-ringan', { W: 2, a: 45 });
  near(short.out.res[2].value, 9.505382386916237);
  assert.match(short.steps[1], /batang dalam 2,41 \(pola W, panel 1,00 m\)/);
  // a span below 2 m still gets two panels
  assert.match(run('rangka-baja-ringan', { W: 1 }).steps[1], /panel 0,50 m/);
});

test('rangka-baja-ringan: quotients that are whole on paper count as that whole number', () => {
  // 4,2 m at 0,7 m is 6 spacings (4,2/0,7 comes out a hair above 6): 6 + 1 = 7 trusses, not 8;
  // the C75 follows, ⌈7 × 40,204 × 1,05/6⌉ = ⌈49,25⌉ = 50 bars.
  const short = run('rangka-baja-ringan', { L: 4.2, s: 0.7 });
  assert.equal(short.rows['Jumlah kuda-kuda'], 7);
  assert.equal(short.rows['Batang C75 (6 m, +5%)'], 50);
  assert.equal(short.steps[0], 'Kuda-kuda = ⌈4.2/0.7⌉ + 1 = 7');
  // Battens: rafter 4,4/cos 30° = 5,081 m at 22 cm is ⌈23,09⌉ = 24 spaces, 2 × 25 = 50 rows of
  // 8 + 2 × 0,4 = 8,8 m; 50 × 8,8 × 1,05/6 = 77 bars exactly, not 78.
  const battens = run('rangka-baja-ringan', { L: 8, W: 8, o: 0.4, rs: 22 });
  assert.equal(battens.steps[2], 'Reng: 50 baris × 8,80 m = 440,0 m');
  assert.equal(battens.rows['Batang reng (6 m, +5%)'], 77);
});

test('rangka-baja-ringan: the truss elevation keeps eight drawn panels and follows the slope', () => {
  const { svg } = run('rangka-baja-ringan');
  assert.equal(countClass(svg, 'thick'), 3);
  assert.equal(countClass(svg, 'ln'), 14);
  const k = Math.tan(Math.PI / 6) * 0.9;
  const rafter = elements(svg, 'thick')[1];
  near(attr(rafter, 'y1'), 160 + 15 * k);
  near(attr(rafter, 'y2'), 160 - 110 * k);
  // the fourth post stands under the apex
  const post = elements(svg, 'ln')[6];
  assert.equal(attr(post, 'x1'), 160);
  near(attr(post, 'y2'), 160 - 110 * k);
  assert.match(svg, />bentang 8 m</);
  // any span draws the same eight panels
  assert.equal(countClass(run('rangka-baja-ringan', { W: 30 }).svg, 'ln'), 14);
  for (const over of [{ a: 10 }, { a: 60 }, { a: 89 }, { W: 2 }, { W: 1000 }]) assertSvg(run('rangka-baja-ringan', over).svg, 320, 215);
});

// ---------------------------------------------------------------- plafon-gypsum

test('plafon-gypsum: a 6 m × 4 m ceiling on 120 × 240 cm boards', () => {
  const { out, steps, svg } = run('plafon-gypsum');
  assert.deepEqual(layout(out), [
    ['Luas plafon', 'm²', false, undefined], ['Papan gypsum', 'lembar', true, undefined],
    ['Hollow 40×40', 'batang 4 m', true, undefined], ['Hollow 20×40', 'batang 4 m', true, undefined],
    ['Penggantung (@120 cm)', 'titik', false, undefined], ['Sekrup gypsum (±30/lembar)', 'buah', false, undefined],
    ['Kompon (±0,3 kg/m²)', 'kg', false, undefined], ['Kertas tape (±1,3 m/m²)', 'm', false, undefined],
    ['List profil keliling', 'm', false, undefined],
  ]);
  // 24/2,88 × 1,1 = 9,17 → 10 boards; 5 lines × 6 m = 30 m → ⌈31,5/4⌉ = 8; 11 lines × 4 m = 44 m → ⌈46,2/4⌉ = 12
  const [A, boards, main, cross, hangers, screws, compound, tape, cornice] = values(out);
  assert.deepEqual([A, boards, main, cross, hangers, screws, cornice], [24, 10, 8, 12, 30, 300, 20]);
  near(compound, 7.2);
  near(tape, 31.2);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Papan = ⌈24,00 / 2,88 × (1 + 10%)⌉ = 10',
    'Rangka utama: 5 jalur × 6 m = 30,0 m',
    'Rangka pembagi: 11 jalur × 4 m = 44,0 m',
  ]);
  // sc = min(230/6, 140/4) = 35: the room is drawn 210 × 140 on a 200-high canvas
  assertSvg(svg, 320, 200);
});

test('plafon-gypsum: long boards, closer runners and 6 m bars', () => {
  // 18,15 m² / 3,24 × 1,05 = 5,88 → 6; 5 lines × 5,5 = 27,5 m → ⌈4,81⌉ = 5; 15 lines × 3,3 = 49,5 m → ⌈8,66⌉ = 9
  const { out, steps } = run('plafon-gypsum', { L: 5.5, W: 3.3, bd: '1.2x2.7', g1: 100, g2: 40, hl: 6, waste: 5 });
  const [A, boards, main, cross, hangers, screws] = values(out);
  near(A, 18.15);
  assert.deepEqual([boards, main, cross, hangers, screws], [6, 5, 9, 24, 180]);
  assert.equal(out.res[2].unit, 'batang 6 m');
  assert.equal(out.res[3].unit, 'batang 6 m');
  assert.deepEqual(steps, [
    'Papan = ⌈18,15 / 3,24 × (1 + 5%)⌉ = 6',
    'Rangka utama: 5 jalur × 5.5 m = 27,5 m',
    'Rangka pembagi: 15 jalur × 3.3 m = 49,5 m',
  ]);
});

test('plafon-gypsum: quotients that are whole on paper count as that whole number', () => {
  // [inputs, row, count]: each quotient is whole on paper and comes out a hair above in floating point
  const cases = [
    // main runners across 8,4 m @ 120 cm: 8,4/1,2 = 7 spaces, 8 lines (not 9); 8 × 6 m × 1,05/4 = 12,6 → 13 bars
    [{ L: 6, W: 8.4 }, 'Hollow 40×40', 13],
    // hangers @ 1,2 m: (6/1,2 + 1) × (8,4/1,2 + 1) = 6 × 8 = 48 points (not 6 × 9 = 54)
    [{ L: 6, W: 8.4 }, 'Penggantung (@120 cm)', 48],
    // cross runners along 4,2 m @ 60 cm: 4,2/0,6 = 7 spaces, 8 lines; 8 × 4,2 × 1,05/4 = 8,82 → 9 bars (not 10)
    [{ L: 4.2, W: 4.2, g1: 60, g2: 60 }, 'Hollow 20×40', 9],
    [{ L: 4.2, W: 4.2, g1: 60, g2: 60 }, 'Hollow 40×40', 9], // the main runners the same way across 4,2 m
    // boards: 3 × 6,4 = 19,2 m² / 2,88 × 1,05 = 7 boards exactly (not 8), and 7 × 30 screws
    [{ L: 3, W: 6.4, waste: 5 }, 'Papan gypsum', 7],
    [{ L: 3, W: 6.4, waste: 5 }, 'Sekrup gypsum (±30/lembar)', 210],
    // bars: 10 main lines (⌈10,5/1,2⌉ + 1) × 12,4 m = 124 m × 1,05/4,2 = 31 bars exactly (not 32)
    [{ L: 12.4, W: 10.5, hl: 4.2 }, 'Hollow 40×40', 31],
  ];
  for (const [over, label, n] of cases) assert.equal(run('plafon-gypsum', over).rows[label], n, `${JSON.stringify(over)} ${label}`);
  assert.deepEqual(run('plafon-gypsum', { L: 6, W: 8.4 }).steps.slice(1), [
    'Rangka utama: 8 jalur × 6 m = 48,0 m', 'Rangka pembagi: 11 jalur × 8.4 m = 92,4 m',
  ]);
});

test('plafon-gypsum: the plan draws the runners at their spacing and grows with the room', () => {
  const { svg } = run('plafon-gypsum');
  assert.match(svg, /<rect x="55" y="20" width="210" height="140" class="solid top"\/>/);
  // main runners every 1,2 m across 4 m: 0, 1,2, 2,4, 3,6; cross runners every 0,6 m along 6 m: 11
  const main = elements(svg, 'pipe');
  assert.equal(main.length, 4);
  near(attr(main[3], 'y1'), 20 + 3.6 * 35);
  assert.equal(countClass(svg, 'ln'), 11);
  assert.match(svg, />6 m</);
  assert.match(svg, /<line x1="55" y1="174" x2="265" y2="174" class="dim"/);
  // a long narrow room is fitted by its length: 230 wide, 230 × 2/12 ≈ 38,3 deep
  const narrow = run('plafon-gypsum', { L: 12, W: 2 }).svg;
  assertSvg(narrow, 320, 230 / 12 * 2 + 60);
  // runners too dense to tell apart are left out rather than drawn by the thousand
  const dense = run('plafon-gypsum', { L: 1e4, W: 5, g2: 20 }).svg;
  assert.equal(countClass(dense, 'ln'), 0);
  assert.equal(countClass(dense, 'pipe'), 5);
  // up to 200 spacings a side are drawn: 100 m at 0,5 m gives 201 cross runners, 100,5 m none
  assert.equal(countClass(run('plafon-gypsum', { L: 100, g2: 50 }).svg, 'ln'), 201);
  assert.equal(countClass(run('plafon-gypsum', { L: 100.5, g2: 50 }).svg, 'ln'), 0);
  for (const over of [{ L: 0.5, W: 20 }, { L: 50, W: 0.5 }, { g1: 30, g2: 20 }, { g1: 1000 }]) {
    const r = run('plafon-gypsum', over);
    assertSvg(r.svg, 320, Number(r.svg.match(/viewBox="0 0 320 ([^"]*)"/)[1]));
  }
});

// ---------------------------------------------------------------- sand-cone

test('sand-cone: an over-compacted field test that is not plausible against the zero-air-voids line', () => {
  const { out, steps, svg } = run('sand-cone');
  assert.deepEqual(layout(out), [
    ['Volume lubang', 'cm³', false, 0], ['Berat isi basah', 'g/cm³', false, 3],
    ['Berat isi kering lapangan', 'g/cm³', true, 3], ['Derajat kepadatan', '%', true, 1],
    ['γd garis jenuh (ZAV)', 'g/cm³', false, 3], ['Selisih kadar air thd OMC', '%', false, 1],
  ]);
  // V = 1900/1,42; ρw = 3200/V; ρd = ρw/1,14; ZAV = 2,65/(1 + 0,14 × 2,65)
  const [V, rw, rd, DK, zav, dw] = values(out);
  near(V, 1900 / 1.42);
  near(rw, 2.391578947368421);
  near(rd, 2.097876269621422);
  near(DK, 119.87864397836697);
  near(zav, 2.65 / 1.371);
  assert.equal(dw, -1);
  assert.deepEqual(verdicts(out), [
    ['Derajat kepadatan ≥ 95%', true, 'AMAN / OK'],
    ['Kadar air dalam OMC ±2%', true, 'AMAN / OK'],
    ['γd lapangan < ZAV (data wajar)', false, 'TIDAK MEMENUHI'],
  ]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'V = (Mpasir − Mkerucut)/ρpasir = (3450 − 1550)/1.42 = 1.338 cm³',
    'ρbasah = 3200/1.338 = 2,392; ρkering = ρbasah/(1 + w) = 2,098 g/cm³',
    'DK = 2,098/1.75 × 100% = 119,9%',
    'ZAV = Gs·ρw/(1 + w·Gs) = 1,933 g/cm³',
  ]);
  assertSvg(svg, 320, 200);
});

test('sand-cone: a loose wet fill fails compaction, and the moisture band is ±2 inclusive', () => {
  const loose = run('sand-cone', { Ms: 2600, w: 17, dmax: 1.9, Mu: 3400, Mc: 1500, rs: 1.4, Gs: 2.7, req: 90 });
  const [V, rw, rd, DK, zav, dw] = values(loose.out);
  near(V, 1900 / 1.4);
  near(rw, 1.9157894736842103);
  near(rd, 1.6374269005847952);
  near(DK, 86.18036318867344);
  near(zav, 2.7 / (1 + 0.17 * 2.7));
  assert.equal(dw, 2);
  assert.deepEqual(verdicts(loose.out), [
    ['Derajat kepadatan ≥ 90%', false, 'TIDAK MEMENUHI'],
    ['Kadar air dalam OMC ±2%', true, 'AMAN / OK'],
    ['γd lapangan < ZAV (data wajar)', true, 'AMAN / OK'],
  ]);
  assert.equal(check(run('sand-cone', { w: 12.9 }).out, 'Kadar air dalam OMC ±2%').ok, false);
  assert.equal(check(run('sand-cone', { w: 17.5 }).out, 'Kadar air dalam OMC ±2%').ok, false);
  // a requirement of 100 % against 119,9 % still passes
  assert.deepEqual(verdicts(run('sand-cone', { req: 100 }).out)[0], ['Derajat kepadatan ≥ 100%', true, 'AMAN / OK']);
});

test('sand-cone: the compaction chart places the field point, held inside the chart', () => {
  const { svg } = run('sand-cone');
  const [curve] = elements(svg, 'diag');
  const pts = points(curve);
  assert.equal(pts.length, 29);
  // from 8 % to 22 %: X = 65 … 275; the top of the curve at the optimum, X(15) = 170, Y(1,75) = 70
  near(pts[0][0], 65);
  near(pts[28][0], 275);
  near(pts[14][0], 170);
  near(pts[14][1], 70);
  near(pts[0][1], 170 - (1.75 - 0.196 - 1.5) * 400); // 0,004 × 7² = 0,196 below the top
  assert.equal(points(elements(svg, 'dash')[0]).length, 29);
  // ρd 2,098 is above γd max + 0,15: held at 1,90, Y = 170 − 0,40 × 400 = 10; X(14) = 155
  const dot = elements(svg, 'bar')[0];
  near(attr(dot, 'cx'), 155);
  near(attr(dot, 'cy'), 10);
  // a loose point is held at γd max − 0,25: Y = 170
  near(attr(elements(run('sand-cone', { Ms: 1000 }).svg, 'bar')[0], 'cy'), 170);
  assert.match(svg, />ZAV</);
  assert.match(svg, />kadar air \(%\)</);
  for (const over of [{ w: 0 }, { w: 60 }, { wopt: 0 }, { Gs: 3 }, { dmax: 2.3 }, { Ms: 1 }]) assertSvg(run('sand-cone', over).svg, 320, 200);
});

// ---------------------------------------------------------------- waterproofing

test('waterproofing: a cementitious coat in two layers', () => {
  const { out, steps, svg } = run('waterproofing');
  assert.deepEqual(layout(out), [
    ['Luas pelapisan', 'm²', true, undefined], ['Kebutuhan bahan (2 lapis)', 'kg', false, undefined],
    ['Jumlah kemasan', '@ 20 kg', true, undefined], ['Fiber mesh di sudut (keliling)', 'm', false, undefined],
  ]);
  // 24 m² floor + 20 m × 0,3 m upturn = 30 m²; 30 × 1,5 × 2 = 90 kg → 5 packs of 20 kg
  assert.deepEqual(values(out), [30, 90, 5, 20]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, ['Uji rendam (flood test) minimal 24–48 jam sebelum pekerjaan finishing.']);
  assert.deepEqual(steps, ['A = 24,00 + 20,00 × 0.3 = 30,00 m²', 'Bahan = A × 1.5 × 2 lapis = 90,0 kg']);
  assertSvg(svg, 320, 160);
});

test('waterproofing: acrylic packs and a torch-on membrane', () => {
  // acrylic at 0,6 kg/m² in 4 kg tins: 36 kg → 9
  const acr = run('waterproofing', { t: 'acr', cons: 0.6, pack: 4 });
  assert.deepEqual(values(acr.out), [30, 36, 9, 20]);
  assert.equal(acr.out.res[2].unit, '@ 4 kg');
  assert.equal(acr.steps[1], 'Bahan = A × 0.6 × 2 lapis = 36,0 kg');
  // membrane: ⌈30 × 1,15/10⌉ = 4 rolls, 9 L primer, one LPG cylinder; no note; coat fields play no part
  const mem = run('waterproofing', { t: 'mem', cons: 99, pack: 0 });
  assert.deepEqual(layout(mem.out), [
    ['Luas pelapisan', 'm²', true, undefined], ['Membran (10 m²/roll, overlap 10 cm +15%)', 'roll', true, undefined],
    ['Primer bitumen (0,3 L/m²)', 'liter', false, undefined], ['Gas LPG (±1 tabung 12 kg / 50 m²)', 'tabung', false, undefined],
  ]);
  assert.deepEqual(values(mem.out).map((x) => Math.round(x * 1e9) / 1e9), [30, 4, 9, 1]);
  assert.deepEqual(mem.out.notes, []);
  assert.deepEqual(mem.steps, ['A = L·W + keliling × tinggi naik = 30,00 m²', 'Roll = ⌈A × 1,15 / 10⌉ = 4']);
  // a large roof deck without upturn: 20 × 15 = 300 m² → ⌈34,5⌉ = 35 rolls, 90 L, 6 cylinders
  assert.deepEqual(values(run('waterproofing', { t: 'mem', L: 20, W: 15, up: 0 }).out).map((x) => Math.round(x * 1e9) / 1e9), [300, 35, 90, 6]);
});

test('waterproofing: quotients that are whole on paper count as that whole number', () => {
  // 1,6 × 3,2 + 2 × 4,8 × 0,3 = 8 m² × 0,5 kg × 2 coats = 8 kg in 4 kg packs: 2 packs, not 3
  assert.equal(run('waterproofing', { L: 1.6, W: 3.2, up: 30, t: 'acr', cons: 0.5, pack: 4 }).rows['Jumlah kemasan'], 2);
  // 13,1 × 18,6 + 2 × 31,7 × 0,1 = 243,66 + 6,34 = 250 m²: 250/50 = 5 gas cylinders, not 6
  const torch = run('waterproofing', { L: 13.1, W: 18.6, up: 10, t: 'mem' });
  assert.equal(torch.rows['Gas LPG (±1 tabung 12 kg / 50 m²)'], 5);
  assert.equal(torch.rows['Membran (10 m²/roll, overlap 10 cm +15%)'], 29); // 250 × 1,15/10 = 28,75
});

test('waterproofing: the upturns are drawn at half their height', () => {
  const { svg } = run('waterproofing');
  assert.match(svg, /<rect x="50" y="89" width="4" height="15" class="hl2"\/>/);
  assert.match(svg, /<rect x="266" y="89" width="4" height="15" class="hl2"\/>/);
  assert.equal(countClass(svg, 'conc'), 3);
  assert.match(svg, />lapisan waterproofing \(biru\)</);
  assert.match(run('waterproofing', { up: 180, t: 'mem' }).svg, /<rect x="50" y="14" width="4" height="90" class="hl2"\/>/);
  for (const over of [{ up: 0 }, { up: 400 }, { L: 0.3, W: 0.3 }]) assertSvg(run('waterproofing', over).svg, 320, 160);
});

// ---------------------------------------------------------------- paving-block

test('paving-block: holland blocks of grade B over 10 m × 6 m', () => {
  const { out, steps, svg } = run('paving-block');
  assert.deepEqual(layout(out), [
    ['Luas', 'm²', false, undefined], ['Paving block', 'buah', true, undefined], ['Pasir alas', 'm³', true, undefined],
    ['Pasir pengisi nat (±0,01 m³/m²)', 'm³', false, undefined], ['Kanstin keliling', 'buah', true, undefined],
    ['Mutu', '', false, undefined],
  ]);
  // 60 × 44 × 1,05 = 2772; 60 × 0,04 × 1,2 = 2,88 m³; 32 m / 0,5 m = 64
  const [A, n, bed, joint, kerbs, grade] = values(out);
  assert.deepEqual([A, n, kerbs, grade], [60, 2772, 64, 'B8']);
  near(bed, 2.88);
  near(joint, 0.6);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Paving = 60,00 × 44 × (1 + 5%) = 2772',
    'Pasir alas = A × 0.04 × 1,2 (pemadatan) = 2,88 m³',
    'Kanstin = keliling 32,0 m / 0.5 m',
  ]);
  assertSvg(svg, 320, 165);
});

test('paving-block: other shapes, grades, sand beds and kerbs', () => {
  // grass blocks: 60 × 6,25 × 1,05 = 393,75 → 394; the grade row shows the key
  const grass = run('paving-block', { type: 6.25, mutu: 'C6' });
  assert.equal(grass.out.res[1].value, 394);
  assert.equal(grass.out.res[5].value, 'C6');
  assert.equal(grass.steps[0], 'Paving = 60,00 × 6.25 × (1 + 5%) = 394');
  // hexagons over 7,5 × 4 with 8 % waste: 30 × 29 × 1,08 = 939,6 → 940; 5 cm sand: 1,8 m³; 23 m / 0,4 → 58
  const hex = run('paving-block', { L: 7.5, W: 4, type: 29, mutu: 'A10', waste: 8, sand: 5, kl: 40 });
  const [A, n, bed, joint, kerbs, grade] = values(hex.out);
  assert.deepEqual([A, n, kerbs, grade], [30, 940, 58, 'A10']);
  near(bed, 1.8);
  near(joint, 0.3);
  assert.deepEqual(hex.steps, [
    'Paving = 30,00 × 29 × (1 + 8%) = 940',
    'Pasir alas = A × 0.05 × 1,2 (pemadatan) = 1,80 m³',
    'Kanstin = keliling 23,0 m / 0.4 m',
  ]);
  assert.equal(run('paving-block', { type: 40, waste: 0 }).out.res[1].value, 2400);
});

test('paving-block: quotients that are whole on paper count as that whole number', () => {
  // 7,5 × 5 = 37,5 m² × 44/m² × 1,08 = 1782 blocks exactly, not 1783
  const yard = run('paving-block', { L: 7.5, W: 5, waste: 8 });
  assert.equal(yard.rows['Paving block'], 1782);
  assert.equal(yard.steps[0], 'Paving = 37,50 × 44 × (1 + 8%) = 1782');
  // kerb: 2 × (2,2 + 6,4) = 17,2 m of 40 cm kerbs = 43 exactly, not 44
  assert.equal(run('paving-block', { L: 2.2, W: 6.4, kl: 40 }).rows['Kanstin keliling'], 43);
});

test('paving-block: a running-bond patch of 13 rows of 12 blocks', () => {
  const { svg } = run('paving-block');
  const blocks = elements(svg, 'brickbg');
  assert.equal(blocks.length, 156);
  assert.equal(blocks[0], '<rect x="42" y="22" width="18" height="8" class="brickbg"/>');
  // odd rows shift by 10 and end on a short block
  assert.equal(blocks[12], '<rect x="52" y="32" width="18" height="8" class="brickbg"/>');
  assert.equal(blocks[23], '<rect x="262" y="32" width="8" height="8" class="brickbg"/>');
  assert.equal(blocks[155], '<rect x="262" y="142" width="18" height="8" class="brickbg"/>');
  assert.match(svg, /<rect x="40" y="20" width="240" height="130" class="steel"\/>/);
  assert.match(svg, />10 × 6 m</);
  assertSvg(run('paving-block', { L: 0.5, W: 250 }).svg, 320, 165);
});

// ---------------------------------------------------------------- getaran-lantai

test('getaran-lantai: a 9 m composite office floor is lively enough to fail the acceleration limit', () => {
  const { out, steps, svg } = run('getaran-lantai');
  assert.deepEqual(layout(out), [
    ['Lendutan akibat beban aktual', 'mm', false, 2], ['Frekuensi alami fn', 'Hz', true, 2],
    ['Berat efektif panel W', 'kN', false, 0], ['Percepatan puncak ap/g', '%', true, 3], ['Batas ap/g', '%', false, undefined],
  ]);
  // Δ = 5 × 13,5 × 9000⁴ / (384 × 200000 × 3·10⁸) = 19,22 mm; fn = 0,18 √(9810/Δ) = 4,07 Hz
  const [D, fn, W, ap, lim] = values(out);
  near(D, 19.2216796875);
  near(fn, 4.066411649563249);
  assert.equal(W, 243);
  near(ap, 0.9584366673983604);
  near(lim, 0.5);
  assert.deepEqual(verdicts(out), [
    ['fn ≥ 3 Hz (hindari resonansi langkah)', true, 'AMAN / OK'],
    ['ap/g ≤ batas', false, 'TIDAK MEMENUHI'],
  ]);
  assert.deepEqual(out.notes, ['Pendekatan satu balok (panel balok). Untuk gelagar pendukung, gabungkan lendutan: fn = 0,18√(g/(Δbalok + Δgelagar)).']);
  assert.deepEqual(steps, [
    'Δ = 5wL⁴/(384EI) = 19,22 mm',
    'fn = 0,18√(g/Δ) = 0,18√(9810/19,22) = 4,07 Hz',
    'W = w × L × Beff = 243 kN',
    'ap/g = P₀·e^(−0,35fn)/(βW) = 0,29·e^(−0,35×4,07)/(0.03×243) = 0,958%',
  ]);
  assertSvg(svg, 320, 170);
  assert.match(svg, /<text x="160" y="160" class="lbl" text-anchor="middle">fn = 4,07 Hz<\/text>/);
});

test('getaran-lantai: material, span and occupancy', () => {
  // concrete: the same floor deflects 200/26 times as much and drops to 1,47 Hz
  const conc = run('getaran-lantai', { E: 26000 });
  near(conc.out.res[0].value, 147.85907451923077);
  near(conc.out.res[1].value, 1.46616557096444);
  near(conc.out.res[3].value, 2.381270893739898);
  assert.deepEqual(verdicts(conc.out).map((c) => c[1]), [false, false]);
  // timber, 4 m, 2 kPa, I 20000 cm⁴: Δ = 10 mm exactly, fn 5,64 Hz; ap 2,80 % over 0,5 %
  const wood = run('getaran-lantai', { E: 10000, L: 4, I: 20000, w: 2 });
  near(wood.out.res[0].value, 10);
  near(wood.out.res[1].value, 5.637765514811697);
  assert.equal(wood.out.res[2].value, 48);
  near(wood.out.res[3].value, 2.79948308101437);
  // a stiff 6 m mall floor passes both: the limit is 1,5 % and β 0,02
  const mall = run('getaran-lantai', { L: 6, I: 80000, occ: '0.015|0.02' });
  near(mall.out.res[0].value, 1.423828125);
  near(mall.out.res[3].value, 0.047949344260751064);
  near(mall.out.res[4].value, 1.5);
  assert.deepEqual(verdicts(mall.out).map((c) => c[1]), [true, true]);
  assert.match(mall.steps[3], /\/\(0.02×162\) = 0,048%$/);
  // the office without partitions keeps the 0,5 % limit with less damping
  const bare = run('getaran-lantai', { occ: '0.005|0.02' });
  near(bare.out.res[3].value, 0.9584366673983604 * 1.5);
  near(bare.out.res[4].value, 0.5);
});

test('getaran-lantai: beam, mode shapes and walkers', () => {
  const { svg } = run('getaran-lantai');
  assert.equal(countClass(svg, 'person'), 2);
  assert.match(svg, /translate\(140 98\) scale\(0.9\)/);
  assert.match(svg, /<path d="M30 105 Q 160 140 290 105" class="dash"\/>/);
  assert.match(svg, /<path d="M30 105 Q 160 75 290 105" class="dash"\/>/);
  assert.equal(countClass(svg, 'sup'), 4); // pin triangle, roller triangle and its two wheels
  assert.match(run('getaran-lantai', { E: 26000 }).svg, />fn = 1,47 Hz</);
});

// ---------------------------------------------------------------- story-drift

test('story-drift: an SRPMK frame of risk category II within its limit', () => {
  const { out, steps, svg } = run('story-drift');
  assert.deepEqual(layout(out), [
    ['Simpangan elastis antar lantai', 'mm', false, 2], ['Simpangan desain Δ', 'mm', true, 2],
    ['Simpangan izin Δa', 'mm', true, 2], ['Rasio drift Δ/hsx', '%', false, 3], ['Pemanfaatan', '%', false, 1],
  ]);
  // 5,5 × 6 / 1 = 33 mm against 0,02 × 4000 = 80 mm
  const [de, D, Da, ratio, use] = values(out);
  assert.deepEqual([de, D, Da], [6, 33, 80]);
  near(ratio, 0.825);
  near(use, 41.25);
  assert.deepEqual(verdicts(out), [['Δ ≤ Δa', true, 'AMAN / OK']]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Δ = Cd·(δxe,atas − δxe,bawah)/Ie = 5.5 × (18 − 12) / 1 = 33,00 mm',
    'Δa = 0.02 × hsx / ρ = 0.02 × 4000 / 1 = 80,00 mm',
  ]);
  assertSvg(svg, 320, 200);
});

test('story-drift: risk category, redundancy and the structural system', () => {
  // category IV with ρ 1,3: 5,5 × 6 / 1,5 = 22 mm against 40/1,3 = 30,77 mm
  const iv = run('story-drift', { Ie: '1.5|0.01', rho: 1.3 });
  near(iv.out.res[1].value, 22);
  near(iv.out.res[2].value, 40 / 1.3);
  assert.equal(iv.out.checks[0].ok, true);
  assert.deepEqual(iv.steps, [
    'Δ = Cd·(δxe,atas − δxe,bawah)/Ie = 5.5 × (18 − 12) / 1.5 = 22,00 mm',
    'Δa = 0.01 × hsx / ρ = 0.01 × 4000 / 1.3 = 30,77 mm',
  ]);
  // 30 mm over 12 mm: 5,5 × 18 / 1,5 = 66 mm fails
  const big = run('story-drift', { Ie: '1.5|0.01', rho: 1.3, dt: 30 });
  near(big.out.res[1].value, 66);
  near(big.out.res[4].value, 66 / (40 / 1.3) * 100);
  assert.deepEqual(verdicts(big.out), [['Δ ≤ Δa', false, 'TIDAK MEMENUHI']]);
  // category III, an intermediate frame: 4,5 × 6 / 1,25 = 21,6 mm against 0,015 × 3500 = 52,5 mm
  const iii = run('story-drift', { Ie: '1.25|0.015', Cd: 4.5, h: 3500 });
  near(iii.out.res[1].value, 21.6);
  near(iii.out.res[2].value, 52.5);
  near(iii.out.res[3].value, 21.6 / 35);
  // the ground storey drifts from the base
  near(run('story-drift', { db: 0, Cd: 2.5 }).out.res[1].value, 45);
});

test('story-drift: a storey whose lower floor sways further is judged by the size of its drift', () => {
  // 12 over 18: −33 mm, as large as the defaults and as acceptable
  const back = run('story-drift', { dt: 12, db: 18 });
  near(back.out.res[1].value, -33);
  assert.equal(back.out.checks[0].ok, true);
  // 0 over 100: −550 mm, far beyond 80 mm, must not pass for being negative
  const wild = run('story-drift', { dt: 0, db: 100 });
  near(wild.out.res[1].value, -550);
  assert.deepEqual(verdicts(wild.out), [['Δ ≤ Δa', false, 'TIDAK MEMENUHI']]);
});

test('story-drift: an allowed drift that underflows to zero passes nothing, a zero drift within a real limit still passes', () => {
  // hsx = 5e-324 mm: Δa = 0,015 × 5e-324 / 1,3 rounds to 0, Δ = 0, so the utilisation is 0/0
  const tiny = run('story-drift', { dt: 5e-324, db: 5e-324, h: 5e-324, Cd: 5.5, Ie: '1.25|0.015', rho: 1.3 });
  assert.equal(tiny.rows['Simpangan desain Δ'], 0);
  assert.equal(tiny.rows['Simpangan izin Δa'], 0);
  assert.ok(Number.isNaN(tiny.rows['Pemanfaatan']));
  assert.deepEqual(verdicts(tiny.out), [['Δ ≤ Δa', false, 'TIDAK MEMENUHI']]);
  // both floors swaying alike over 4 m: Δ = 0 against Δa = 0,02 × 4000 = 80 mm, 0 %
  const still = run('story-drift', { dt: 15, db: 15 });
  assert.deepEqual([still.rows['Simpangan desain Δ'], still.rows['Simpangan izin Δa'], still.rows['Pemanfaatan']], [0, 80, 0]);
  assert.deepEqual(verdicts(still.out), [['Δ ≤ Δa', true, 'AMAN / OK']]);
});

test('story-drift: the frame sways by half the design drift, held between 3 and 40', () => {
  const { svg } = run('story-drift');
  // d = 16,5
  assert.match(svg, /<polyline points="100,170 109.9,100 116.5,30" class="thick" fill="none"\/>/);
  assert.match(svg, /<line x1="109.9" y1="100" x2="229.9" y2="100" class="thick"\/>/);
  assert.match(svg, /<line x1="116.5" y1="30" x2="236.5" y2="30" class="thick"\/>/);
  assert.match(svg, /<line x1="60" y1="30" x2="111.5" y2="30" class="load" marker-end="url\(#ar\)"\/>/);
  assert.match(svg, />Δ = 33,0 mm</);
  assert.match(svg, />hsx</);
  assert.match(svg, /<polyline points="100,170 100,30 220,30 220,170" class="dash" fill="none"\/>/);
  const sway = (over) => Number(run('story-drift', over).svg.match(/<line x1="60" y1="30" x2="([^"]*)"/)[1]) - 95;
  assert.equal(sway({ dt: 12.5 }), 3); // Δ = 2,75: held at 3
  assert.equal(sway({ dt: 100 }), 40); // Δ = 484: held at 40
  assert.equal(sway({ dt: 12, db: 18 }), 3);
  for (const over of [{ dt: 0, db: 0 }, { dt: 1e4 }, { h: 1000 }]) assertSvg(run('story-drift', over).svg, 320, 200);
});

// ---------------------------------------------------------------- bad input

test('inputs that would turn a check into a pass on a meaningless figure stop with a message', () => {
  const cases = [
    // no service stress: the spacing limit becomes infinite and the crack width zero
    ['kontrol-retak', { fy: 0 }, /Tegangan layan fs harus lebih dari 0/],
    ['kontrol-retak', { fy: -300 }, /Tegangan layan fs/],
    ['kontrol-retak', { s: 0 }, /Jarak tulangan harus lebih dari 0/],
    ['kontrol-retak', { s: -150 }, /Jarak tulangan/],
    ['kontrol-retak', { cc: -5 }, /Selimut bersih cc tidak boleh negatif/],
    // two negative plate sides multiply into a positive area that passes the bearing check
    ['base-plate', { N: -350, B: -350 }, /Ukuran pelat N dan B harus lebih dari 0/],
    ['base-plate', { N: 0 }, /Ukuran pelat/],
    ['base-plate', { Fy: 0 }, /Fy pelat harus lebih dari 0/],
    ['base-plate', { Pu: -100 }, /Pu harus gaya tekan/],
    // a negative capacity or weak-axis moment would pull the interaction ratio under 1
    ['gording-kanal', { Fy: -240 }, /Fy harus lebih dari 0/],
    ['gording-kanal', { a: -20 }, /Kemiringan atap harus antara 0° dan 90°/],
    ['gording-kanal', { a: 120 }, /Kemiringan atap/],
    ['gording-kanal', { D: -1 }, /Beban atap tidak boleh negatif/],
    ['gording-kanal', { Lr: -0.5 }, /Beban atap/],
    ['gording-kanal', { L: 0 }, /Bentang gording harus lebih dari 0/],
    ['gording-kanal', { s: 0 }, /Jarak antar gording harus lebih dari 0/],
    // no shaking, no magnitude or weightless soil would give an infinite FS that reads "AMAN"
    ['likuifaksi', { amax: 0 }, /Percepatan tanah puncak harus lebih dari 0/],
    ['likuifaksi', { Mw: 0 }, /Magnitudo gempa harus lebih dari 0/],
    ['likuifaksi', { Mw: -7 }, /Magnitudo/],
    ['likuifaksi', { g: 0 }, /Berat isi tanah harus lebih dari 0/],
    ['likuifaksi', { z: 0 }, /Kedalaman titik tinjau harus lebih dari 0/],
    ['likuifaksi', { N: -5 }, /N-SPT tidak boleh negatif/],
    ['likuifaksi', { ER: -60 }, /Efisiensi energi hammer tidak boleh negatif/],
    ['likuifaksi', { z: 50, gw: 0 }, /faktor reduksi rd/],
    // flat ground or a layer of no depth makes FS infinite
    ['lereng-tak-hingga', { b: 0 }, /Kemiringan lereng β harus antara 0° dan 90°/],
    ['lereng-tak-hingga', { b: 90 }, /Kemiringan lereng/],
    ['lereng-tak-hingga', { z: 0 }, /Kedalaman bidang longsor harus lebih dari 0/],
    ['lereng-tak-hingga', { g: 0 }, /Berat isi tanah harus lebih dari 0/],
    // a spacing of nothing would count trusses, battens or runners without end
    ['rangka-baja-ringan', { s: 0 }, /Jarak kuda-kuda harus lebih dari 0/],
    ['rangka-baja-ringan', { rs: 0 }, /Jarak reng harus lebih dari 0/],
    ['rangka-baja-ringan', { W: 2001 }, /Bentang kuda-kuda terlalu besar/],
    ['rangka-baja-ringan', { W: 1e300 }, /Bentang kuda-kuda terlalu besar/],
    ['plafon-gypsum', { g1: 0 }, /Jarak rangka harus lebih dari 0/],
    ['plafon-gypsum', { g2: -60 }, /Jarak rangka/],
    ['plafon-gypsum', { hl: 0 }, /Panjang batang hollow harus lebih dari 0/],
    // an empty hole or a negative moisture inflates the density, up to infinity, and passes compaction
    ['sand-cone', { Mu: 1550 }, /Massa pasir terpakai harus lebih besar dari massa pengisi kerucut/],
    ['sand-cone', { Mc: 4000 }, /Massa pasir terpakai/],
    ['sand-cone', { rs: 0 }, /Berat isi pasir harus lebih dari 0/],
    ['sand-cone', { rs: -1.42, Mc: 5000 }, /Berat isi pasir/],
    ['sand-cone', { Ms: 0 }, /Massa tanah basah harus lebih dari 0/],
    ['sand-cone', { w: -50 }, /Kadar air tidak boleh negatif/],
    ['sand-cone', { dmax: 0 }, /Berat isi kering maksimum harus lebih dari 0/],
    // a floor with no deflection has an infinite frequency; a negative panel weight a negative acceleration
    ['getaran-lantai', { w: 0 }, /Beban aktual harus lebih dari 0/],
    ['getaran-lantai', { b: 0 }, /Lebar tributari harus lebih dari 0/],
    ['getaran-lantai', { L: 0 }, /Bentang balok harus lebih dari 0/],
    ['getaran-lantai', { I: -30000 }, /Momen inersia harus lebih dari 0/],
    ['getaran-lantai', { Beff: -6 }, /Lebar efektif panel harus lebih dari 0/],
    // a deflection past the range of numbers: infinite (the acceleration check would still pass) or zero
    ['getaran-lantai', { L: 1e300 }, /Lendutan di luar jangkauan hitung/],
    ['getaran-lantai', { I: 1e300 }, /Lendutan di luar jangkauan hitung/],
    ['story-drift', { h: 0 }, /Tinggi tingkat hsx harus lebih dari 0/],
  ];
  for (const [id, over, message] of cases) assert.throws(() => run(id, over), message, `${id} ${JSON.stringify(over)}`);
  // a column without load still gets the thinnest plate on offer; a 1 km truss is still walked
  assert.equal(run('base-plate', { Pu: 0 }).out.res[7].value, 10);
  assert.equal(run('rangka-baja-ringan', { W: 1000 }).out.res[0].value, 11);
});

/** Canvas of each drawing; the ceiling plan grows with the room's drawn depth. */
const CANVAS = {
  'umur-kuat-beton': [320, 200], 'kontrol-retak': [320, 185], 'base-plate': [320, 250], 'gording-kanal': [320, 200],
  likuifaksi: [320, 210], 'lereng-tak-hingga': [320, 200], 'rangka-baja-ringan': [320, 215],
  'plafon-gypsum': [320, (v) => Math.max(v.W, 0) * Math.min(230 / Math.max(v.L, 1e-9), 140 / Math.max(v.W, 1e-9)) + 60],
  'sand-cone': [320, 200], waterproofing: [320, 160], 'paving-block': [320, 165], 'getaran-lantai': [320, 170],
  'story-drift': [320, 200],
};
/** The choices that switch a calculator between formulas; each is swept separately. */
const BRANCHES = { waterproofing: [{ t: 'cem' }, { t: 'mem' }] };

test('bad input in any numeric field never hangs, never passes a check on a figure that is not a number, and draws cleanly', () => {
  sweepBadInput(defs, [0, -1, -1e6, 1e9, 1e300], {
    branches: BRANCHES,
    // the page still draws with the error outcome after a refusal: a drawing or its placeholder
    clean: /NaN|undefined/,
    mustDraw: true,
    judge({ out, where }) {
      const broken = out.res.some((row) => typeof row.value === 'number' && !Number.isFinite(row.value));
      if (broken) assert.ok(out.checks.every((c) => !c.ok), `${where} passes a check beside a figure that is not a number`);
      for (const row of out.res) assert.notEqual(row.value, undefined, where);
      const lines = [...out.steps, ...out.res.map((row) => row.label + row.unit), ...out.checks.map((c) => c.label)];
      for (const line of lines) assert.doesNotMatch(line, /NaN|Infinity|undefined/, where);
    },
    drawing(svg, { def, v }) {
      const [w, h] = CANVAS[def.id];
      assertSvg(svg, w, typeof h === 'function' ? h(v) : h);
    },
  });
});
