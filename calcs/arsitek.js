// Architecture catalogue: site intensity, daylight, ventilation, sun and shading, then acoustics,
// space planning, envelope and parking. The solar operations are published once at the end as ARS
// for the practice and permit catalogue.
import {
  C, num, sel, R, OK, f, floor, round, sqrt, clamp, solve, need, countUp, countDown,
  sinD, cosD, tanD, asinD, acosD, atanD, plainOrDash,
} from '../core/core.js';
import { SV } from '../svg/svg.js';

const CAT = 'arsitek';

// ---------------------------------------------------------------- shared tables

const MONTHS = ['Januari', 'Februari', 'Maret', 'April', 'Mei', 'Juni', 'Juli', 'Agustus', 'September', 'Oktober', 'November', 'Desember'];
// February always has 28 days: the solar routine has no leap years.
const MDAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

/** Facade orientations, azimuth in degrees from north, clockwise. */
const ORI = [
  [0, 'Utara (0°)'],
  [45, 'Timur Laut (45°)'],
  [90, 'Timur (90°)'],
  [135, 'Tenggara (135°)'],
  [180, 'Selatan (180°)'],
  [225, 'Barat Daya (225°)'],
  [270, 'Barat (270°)'],
  [315, 'Barat Laut (315°)'],
];

// ---------------------------------------------------------------- small helpers

/** Remainder that is never negative, for angles. */
const mod = (x, m) => ((x % m) + m) % m;

// ---------------------------------------------------------------- solar operations

/** Solar position for a place, a date (no leap years) and a local clock time in decimal hours. */
function sunPos(lat, lon, tz, month, day, hour) {
  const n = MDAYS.slice(0, month - 1).reduce((a, d) => a + d, 0) + day;
  const dec = 23.45 * sinD((360 / 365) * (284 + n));
  const B = (360 * (n - 81)) / 364;
  const EoT = 9.87 * sinD(2 * B) - 7.53 * cosD(B) - 1.5 * sinD(B);
  const tc = (4 * (lon - 15 * tz) + EoT) / 60;
  const st = hour + tc;
  const H = 15 * (st - 12);
  const sa = sinD(lat) * sinD(dec) + cosD(lat) * cosD(dec) * cosD(H);
  const alt = asinD(clamp(sa, -1, 1));
  const ca = (sinD(dec) - sa * sinD(lat)) / (cosD(alt) * cosD(lat));
  let az = acosD(clamp(ca, -1, 1));
  if (H > 0) az = 360 - az;
  // -0.833° allows for refraction and the sun's semidiameter.
  const x = (sinD(-0.833) - sinD(lat) * sinD(dec)) / (cosD(lat) * cosD(dec));
  const H0 = acosD(clamp(x, -1, 1));
  const sunrise = 12 - H0 / 15 - tc;
  const daylen = (2 * H0) / 15;
  return { n, dec, EoT, st, H, alt, az, sunrise, daylen };
}

/** Clock text "hh.mm"; a time that rounds up to midnight reads 24.00. */
function hhmm(h) {
  if (!Number.isFinite(h)) return '\u2013'; // no sunrise or hour to tell
  const m = round(mod(h, 24) * 60);
  const two = (x) => String(x).padStart(2, '0');
  return `${two(floor(m / 60))}.${two(m % 60)}`;
}

/** Fresh location, date and time fields, so a caller may change a copy's default. */
function locInputs() {
  return [
    num('lat', 'Lintang (latitude)', '°', -7.25, 'Negatif = lintang selatan. Surabaya −7,25; Jakarta −6,2; Medan 3,6; Makassar −5,1.', { min: -66, max: 66 }),
    num('lon', 'Bujur (longitude)', '°', 112.75, 'Surabaya 112,75; Jakarta 106,8; Medan 98,7; Makassar 119,4.', { min: -180, max: 180 }),
    sel('tz', 'Zona waktu', [[7, 'WIB (UTC+7)'], [8, 'WITA (UTC+8)'], [9, 'WIT (UTC+9)']], 7, 'Zona waktu jam lokal.'),
    sel('month', 'Bulan', MONTHS.map((m, i) => [i + 1, m]), 6, 'Juni = matahari paling utara (solstis); Desember = paling selatan; Maret/September = ekuinoks.'),
    num('day', 'Tanggal', '', 21, 'Tanggal dalam bulan (21 = solstis/ekuinoks).', { min: 1, max: 31, step: 1 }),
    num('hour', 'Jam lokal', 'jam', 15, 'Jam pengamatan, desimal (15,5 = 15.30).', { min: 0, max: 24 }),
  ];
}

const sunAt = (v, hour = v.hour) => sunPos(v.lat, v.lon, v.tz, v.month, v.day, hour);

/** Drawing share of `part` in `whole`, held to 0…1 so a plan never spills or divides by zero. */
const share = (part, whole) => (whole > 0 ? clamp(part, 0, whole) / whole : 0);

// ---------------------------------------------------------------- site, daylight, ventilation, sun

C({
  id: 'kdb-klb',
  cat: CAT,
  name: 'KDB, KLB & KDH (Intensitas Bangunan)',
  std: ['Permen ATR/BPN 11/2021', 'PP 16/2021'],
  desc: 'Luas dasar bangunan maksimum, luas total lantai maksimum, jumlah lantai, dan ruang terbuka hijau minimum dari koefisien tata ruang setempat.',
  inputs: [
    num('A', 'Luas lahan (persil)', 'm²', 200, 'Luas tanah sesuai sertifikat.', { min: 1 }),
    num('kdb', 'KDB (Koefisien Dasar Bangunan)', '%', 60, 'Batas persentase lahan yang boleh tertutup bangunan. Rumah umumnya 50–70%; lihat RDTR/KRK daerah.', { min: 1, max: 100 }),
    num('klb', 'KLB (Koefisien Lantai Bangunan)', '', 1.2, 'Rasio total luas lantai terhadap luas lahan (KLB 1,2 → maks 1,2 × luas lahan).', { min: 0.1 }),
    num('kdh', 'KDH (Koefisien Dasar Hijau)', '%', 20, 'Minimum lahan hijau terbuka yang meresapkan air (umumnya 10–30%).', { min: 0, max: 100 }),
    num('fp', 'Rencana luas lantai dasar', 'm²', 110, 'Tapak bangunan rencana (termasuk carport beratap).', { min: 0 }),
    num('nf', 'Rencana jumlah lantai', 'lantai', 2, 'Jumlah lantai rencana.', { min: 1, step: 1 }),
    num('up', 'Rata-rata luas lantai atas', 'm²', 90, 'Luas setiap lantai di atas lantai dasar.', { min: 0 }),
    num('green', 'Rencana luas taman/tanah resap', 'm²', 45, 'Area hijau tanpa perkerasan.', { min: 0 }),
  ],
  calc(v) {
    // Every planned ratio divides by the plot; without one the checks would pass on nothing.
    need(v.A > 0, 'Luas lahan harus lebih dari 0.');
    const LDBmax = (v.A * v.kdb) / 100;
    const LLBmax = v.A * v.klb;
    const RTH = (v.A * v.kdh) / 100;
    const total = v.fp + (v.nf - 1) * v.up;
    return {
      res: [
        R('Luas dasar maks (KDB)', LDBmax, 'm²', true),
        R('Luas lantai total maks (KLB)', LLBmax, 'm²', true),
        R('Jumlah lantai teoritis (KLB/KDB)', v.klb / (v.kdb / 100), 'lantai', false, 1),
        R('Ruang hijau minimum (KDH)', RTH, 'm²', true),
        R('Rencana luas total lantai', total, 'm²'),
        R('KDB rencana', (v.fp / v.A) * 100, '%', false, 1),
        R('KLB rencana', total / v.A, '', false, 2),
        R('KDH rencana', (v.green / v.A) * 100, '%', false, 1),
      ],
      checks: [
        { label: 'Luas dasar ≤ KDB', ...OK(v.fp <= LDBmax) },
        { label: 'Total lantai ≤ KLB', ...OK(total <= LLBmax) },
        { label: 'Ruang hijau ≥ KDH', ...OK(v.green >= RTH) },
      ],
      notes: ['Nilai KDB/KLB/KDH/GSB/KTB resmi tercantum dalam KKPR / KRK (Keterangan Rencana Kota) dari Pemda — wajib untuk PBG (pengganti IMB).'],
      steps: [
        `Luas dasar maks = ${v.A} × ${v.kdb}% = ${f(LDBmax, 1)} m²`,
        `Luas lantai maks = ${v.A} × ${v.klb} = ${f(LLBmax, 1)} m²`,
        `RTH min = ${v.A} × ${v.kdh}% = ${f(RTH, 1)} m²`,
        `Rencana total = ${v.fp} + (${v.nf} − 1) × ${v.up} = ${f(total, 1)} m²`,
      ],
    };
  },
  svg(v) {
    // The plot is always a 160 square; the footprint and the garden keep their share of its area.
    const g = share(v.green, v.A) * 160;
    const b = sqrt(share(v.fp, v.A)) * 160;
    return SV.wrap(
      320,
      210,
      SV.r(80, 15, 160, 160, 'void') +
        SV.r(80, 175 - g, 160, g, 'hl') +
        SV.r(80 + (160 - b) / 2, 25, b, b, 'hl2') +
        SV.t(160, 25 + b / 2 + 4, 'bangunan', 'sm') +
        SV.t(160, 171, 'hijau', 'sm') +
        SV.t(160, 193, `lahan ${v.A} m²`, 'sm'),
    );
  },
});

C({
  id: 'gsb',
  cat: CAT,
  name: 'Garis Sempadan (GSB) & Amplop Bangunan',
  std: ['Perda Bangunan Gedung', 'PP 16/2021'],
  desc: 'Luas lahan efektif setelah dikurangi sempadan depan, samping, belakang, serta luas dasar maksimum gabungan GSB dan KDB.',
  inputs: [
    num('W', 'Lebar muka lahan', 'm', 10, 'Sisi lahan yang menghadap jalan.', { min: 1 }),
    num('D', 'Kedalaman lahan', 'm', 20, 'Panjang lahan dari depan ke belakang.', { min: 1 }),
    num('row', 'Lebar ruang milik jalan (Rumija)', 'm', 8, 'Lebar jalan di depan persil. Banyak Perda menetapkan GSB ≥ ½ lebar Rumija (dari as/batas sesuai Perda).', { min: 0 }),
    num('gsbF', 'GSB depan', 'm', 4, 'Jarak minimum dinding terdepan ke batas pagar/Rumija sesuai KRK.', { min: 0 }),
    num('gsbS', 'Sempadan samping (per sisi)', 'm', 0, 'Rumah deret 0 m; rumah renggang 1,5–3 m.', { min: 0 }),
    num('gsbB', 'Sempadan belakang', 'm', 2, 'Umumnya 1,5–3 m untuk sirkulasi udara & cahaya.', { min: 0 }),
    num('kdb', 'KDB', '%', 60, 'Koefisien dasar bangunan.', { min: 1, max: 100 }),
  ],
  calc(v) {
    const A = v.W * v.D;
    const ew = Math.max(v.W - 2 * v.gsbS, 0);
    const ed = Math.max(v.D - v.gsbF - v.gsbB, 0);
    const env = ew * ed;
    const kdbA = (A * v.kdb) / 100;
    const use = Math.min(env, kdbA);
    return {
      res: [
        R('Luas lahan', A, 'm²'),
        R('Amplop GSB', `${f(ew, 2)} × ${f(ed, 2)}`, 'm'),
        R('Luas amplop GSB', env, 'm²'),
        R('Batas KDB', kdbA, 'm²'),
        R('Luas dasar maksimum', use, 'm²', true),
        R('Pembatas', env < kdbA ? 'Garis sempadan' : 'KDB', '', true),
        R('Saran GSB depan (½ Rumija)', v.row / 2, 'm'),
      ],
      checks: [{ label: 'GSB depan ≥ ½ Rumija (acuan umum)', ...OK(v.gsbF >= v.row / 2, 'OK', 'CEK PERDA') }],
      steps: [
        `Lebar efektif = ${v.W} − 2 × ${v.gsbS} = ${f(ew, 2)} m`,
        `Kedalaman efektif = ${v.D} − ${v.gsbF} − ${v.gsbB} = ${f(ed, 2)} m`,
        `Amplop = ${f(env, 1)} m²; KDB = ${f(kdbA, 1)} m² → dipakai ${f(use, 1)} m²`,
      ],
    };
  },
  svg(v) {
    const sc = SV.fit(v.W, v.D + 0.5 * v.row, 200, 170);
    const w = v.W * sc;
    const d = v.D * sc;
    const x = 160 - w / 2;
    const y = 10;
    // Setbacks that swallow the plot leave an empty envelope rather than a negative rectangle.
    const ew = Math.max(w - 2 * v.gsbS * sc, 0);
    const ed = Math.max(d - (v.gsbF + v.gsbB) * sc, 0);
    return SV.wrap(
      320,
      d + 50,
      SV.r(x, y, w, d, 'void') +
        SV.r(x + v.gsbS * sc, y + v.gsbB * sc, ew, ed, 'hl2') +
        SV.r(x - 30, y + d + 4, w + 60, 26, 'steel') +
        SV.t(160, y + d + 21, 'JALAN', 'sm') +
        SV.dim(x + w + 12, y + d, x + w + 12, y + d - v.gsbF * sc, `GSB ${v.gsbF}`, -10) +
        SV.t(160, y + d / 2, 'area boleh dibangun', 'sm'),
    );
  },
});

C({
  id: 'daylight',
  cat: CAT,
  name: 'Pencahayaan Alami (Daylight Factor)',
  std: ['SNI 03-2396-2001', 'BRE (Lynes)'],
  desc: 'Faktor langit/daylight factor rata-rata dari luas jendela, transmisi kaca, sudut langit terlihat, dan pantulan permukaan, serta iluminansi alami.',
  inputs: [
    num('L', 'Kedalaman ruang', 'm', 6, 'Jarak dari dinding berjendela ke dinding belakang.', { min: 1 }),
    num('Wd', 'Lebar ruang', 'm', 4, 'Lebar sejajar dinding berjendela.', { min: 1 }),
    num('H', 'Tinggi ruang', 'm', 3, 'Tinggi plafon.', { min: 2 }),
    num('Aw', 'Luas kaca jendela (bersih)', 'm²', 4, 'Luas kaca tembus cahaya (tidak termasuk kusen).', { min: 0.1 }),
    sel('T', 'Transmisi kaca', [[0.8, 'Kaca bening 5 mm (0,80)'], [0.6, 'Kaca rayban/tinted (0,60)'], [0.45, 'Kaca reflektif (0,45)'], [0.7, 'Kaca low-E (0,70)']], 0.8, 'Transmitansi cahaya tampak kaca.'),
    num('theta', 'Sudut langit terlihat θ', '°', 70, '90° bila langit tak terhalang; berkurang bila ada bangunan/teritisan di depan (40–80°).', { min: 5, max: 90 }),
    num('Rf', 'Pantulan rata-rata permukaan', '', 0.5, 'Interior terang 0,5–0,6; gelap 0,3.', { min: 0.1, max: 0.9 }),
    num('Eo', 'Iluminansi langit luar rencana', 'lux', 10000, 'SNI 03-2396: langit perancangan Indonesia 10.000 lux.', { min: 1000 }),
  ],
  calc(v) {
    // A room without floor, or a reflectance of ±1 (endless inter-reflection), would give an
    // infinite daylight factor and pass every check; a reflectance lies in 0…1.
    need(v.L > 0 && v.Wd > 0, 'Kedalaman dan lebar ruang harus lebih dari 0.');
    need(v.Rf >= 0 && v.Rf < 1, 'Pantulan rata-rata permukaan harus antara 0 dan kurang dari 1.');
    const Atot = 2 * (v.L * v.Wd + v.L * v.H + v.Wd * v.H);
    const DF = (v.Aw * v.T * v.theta) / (Atot * (1 - v.Rf ** 2));
    const E = (DF / 100) * v.Eo;
    const wfr = (v.Aw / (v.L * v.Wd)) * 100;
    const h = v.H === 0 ? 1 : v.H;
    const depthLim = 2 / (1 - v.Rf) / (1 / v.Wd + 1 / h);
    return {
      res: [
        R('Luas seluruh permukaan dalam', Atot, 'm²', false, 1),
        R('Daylight factor rata-rata', DF, '%', true, 2),
        R('Iluminansi alami rata-rata', E, 'lux', true, 0),
        R('Rasio kaca / lantai', wfr, '%', false, 1),
        R('Kedalaman maks agar merata', depthLim, 'm', false, 1),
      ],
      checks: [
        { label: 'DF ≥ 2% (ruang kerja / kelas)', ...OK(DF >= 2) },
        { label: 'Luas jendela ≥ 10% luas lantai', ...OK(wfr >= 10) },
        { label: 'Kedalaman ruang ≤ batas keseragaman', ...OK(v.L <= depthLim) },
      ],
      notes: ['DF 2–5% = ruang terang alami; > 5% potensi silau & panas — tambahkan peneduh. SNI 03-2396 juga mensyaratkan TUU (titik ukur utama) di ⅓ kedalaman ruang.'],
      steps: [
        `A = 2(LW + LH + WH) = ${f(Atot, 1)} m²`,
        `DF = W·T·θ / (A(1 − R²)) = ${v.Aw} × ${v.T} × ${v.theta} / (${f(Atot, 1)} × ${f(1 - v.Rf ** 2, 2)}) = ${f(DF, 2)}%`,
        `E = DF × Eo = ${f(E, 0)} lux`,
        'Kriteria kedalaman (BRE): L/W + L/H ≤ 2/(1 − Rb)',
      ],
    };
  },
  svg(v) {
    const sc = SV.fit(v.L, v.H, 230, 150);
    const Lp = v.L * sc;
    const Hp = v.H * sc;
    const wh = clamp((v.Aw / v.Wd) * sc, 6, Hp - 10);
    let s = SV.r(50, 20, Lp, Hp, 'void') + SV.r(46, 20 + Hp - wh - 25, 6, wh, 'glass');
    for (let i = 0; i < 4; i++) s += SV.l(6 * i, 25 + 8 * i, 50 + Lp * (0.35 + 0.15 * i), 20 + Hp, 'ray');
    s +=
      SV.sun(20, 14, 8) +
      SV.dim(50, Hp + 36, 50 + Lp, Hp + 36, `${v.L} m`, 12) +
      SV.l(50, Hp - 2, 50 + Lp, Hp - 2, 'dash') +
      SV.t(50 + Lp - 4, Hp - 6, 'bidang kerja', 'sm', 'end');
    return SV.wrap(320, Hp + 60, s);
  },
});

C({
  id: 'natural-ventilation',
  cat: CAT,
  name: 'Ventilasi Alami & Ventilasi Silang',
  std: ['SNI 03-6572-2001'],
  desc: 'Luas bukaan ventilasi minimum, debit udara ventilasi silang akibat angin, dan laju pergantian udara (ACH).',
  inputs: [
    num('Af', 'Luas lantai ruang', 'm²', 24, 'Luas lantai yang diventilasi.', { min: 1 }),
    num('H', 'Tinggi ruang', 'm', 3, 'Tinggi plafon.', { min: 2 }),
    num('Ai', 'Luas bukaan inlet (efektif)', 'm²', 1.2, 'Bukaan jendela/jalusi yang dapat terbuka di sisi angin datang.', { min: 0 }),
    num('Ao', 'Luas bukaan outlet (efektif)', 'm²', 1.2, 'Bukaan di sisi berlawanan (ventilasi silang).', { min: 0 }),
    num('vw', 'Kecepatan angin di bukaan', 'm/detik', 1.5, 'Rata-rata angin kota Indonesia 1–3 m/s (di ketinggian rumah ±50–60% angin meteorologi).', { min: 0.1 }),
    num('dCp', 'Beda koefisien tekanan ΔCp', '', 0.8, 'Angin tegak lurus: datang +0,6/pergi −0,3 → ≈ 0,9; angin miring ≈ 0,4–0,6.', { min: 0.1 }),
  ],
  calc(v) {
    // Without floor or height the opening ratio and the air changes would be infinite and pass.
    need(v.Af > 0 && v.H > 0, 'Luas lantai dan tinggi ruang harus lebih dari 0.');
    const Aeff = v.Ai > 0 && v.Ao > 0 ? 1 / sqrt(1 / v.Ai ** 2 + 1 / v.Ao ** 2) : 0;
    const Q = 0.6 * Aeff * v.vw * sqrt(v.dCp);
    const ach = (Q * 3600) / (v.Af * v.H);
    const pct = ((v.Ai + v.Ao) / v.Af) * 100;
    return {
      res: [
        R('Bukaan total / luas lantai', pct, '%', false, 1),
        R('Luas efektif gabungan', Aeff, 'm²', false, 3),
        R('Debit ventilasi', Q, 'm³/detik', false, 3),
        R('Debit ventilasi', Q * 3600, 'm³/jam', true, 0),
        R('Pergantian udara', ach, 'ACH', true, 1),
        R('Bukaan minimum (5% luas lantai)', v.Af * 0.05, 'm²'),
      ],
      checks: [
        { label: 'Bukaan ≥ 5% luas lantai', ...OK(pct >= 5) },
        { label: 'ACH ≥ 6 (kenyamanan termal tropis)', ...OK(ach >= 6) },
      ],
      steps: [
        `1/Aeff² = 1/Ai² + 1/Ao² → Aeff = ${f(Aeff, 3)} m²`,
        `Q = Cd·Aeff·v·√ΔCp = 0,6 × ${f(Aeff, 3)} × ${v.vw} × √${v.dCp} = ${f(Q, 3)} m³/s`,
        `ACH = Q × 3600 / V = ${f(ach, 1)} kali/jam`,
      ],
    };
  },
  svg() {
    let s = SV.r(70, 40, 180, 110, 'void') + SV.r(66, 80, 8, 40, 'glass') + SV.r(246, 70, 8, 40, 'glass');
    for (let i = 0; i < 3; i++) s += SV.path(`M10 ${85 + 12 * i} C 120 ${70 + 16 * i}, 200 ${120 - 10 * i}, 310 ${80 + 12 * i}`, 'diag');
    s += SV.t(30, 75, 'angin', 'sm') + SV.t(160, 165, 'ventilasi silang', 'sm');
    return SV.wrap(320, 170, s);
  },
});

const COMPASS = ['U', 'TL', 'T', 'TG', 'S', 'BD', 'B', 'BL'];

C({
  id: 'sun-position',
  cat: CAT,
  name: 'Posisi Matahari (Altitude & Azimuth)',
  std: ['NOAA / Duffie-Beckman'],
  desc: 'Sudut ketinggian dan azimut matahari untuk lokasi, tanggal, dan jam tertentu, plus waktu terbit dan lama siang — dasar analisis bayangan dan orientasi.',
  inputs: locInputs(),
  calc(v) {
    const s = sunAt(v);
    const up = s.alt > 0;
    // No direction where the azimuth is not a number (a latitude far outside ±90°).
    const dir = COMPASS[mod(round(s.az / 45), 8)] ?? '–';
    return {
      res: [
        R('Ketinggian (altitude)', s.alt, '°', true, 1),
        R('Azimut (dari utara, searah jarum jam)', s.az, '°', true, 1),
        R('Arah matahari', dir),
        R('Deklinasi', s.dec, '°', false, 2),
        R('Waktu matahari', hhmm(s.st)),
        R('Terbit / terbenam', `${hhmm(s.sunrise)} / ${hhmm(s.sunrise + s.daylen)}`),
        R('Lama siang', s.daylen, 'jam', false, 2),
        R('Panjang bayangan per 1 m tinggi', up ? 1 / tanD(s.alt) : 'matahari di bawah horizon', up ? 'm' : '', false, 2),
      ],
      steps: [
        `Hari ke-n = ${s.n}; δ = 23,45° sin(360(284 + n)/365) = ${f(s.dec, 2)}°`,
        `EoT = ${f(s.EoT, 2)} menit; waktu surya = jam + [4(λ − 15·tz) + EoT]/60 = ${f(s.st, 3)} jam`,
        `Sudut jam H = 15(ts − 12) = ${f(s.H, 2)}°`,
        `sin α = sin φ sin δ + cos φ cos δ cos H → α = ${f(s.alt, 2)}°`,
        `cos Az = (sin δ − sin α sin φ)/(cos α cos φ) → Az = ${f(s.az, 2)}°`,
      ],
    };
  },
  svg(v) {
    // Polar projection: the horizon is the outer circle, the zenith the centre, north up.
    const at = (p) => {
      const r = 90 - p.alt;
      return [160 + r * sinD(p.az), 110 - r * cosD(p.az)];
    };
    let s =
      SV.c(160, 110, 90, 'void') +
      SV.c(160, 110, 60, 'dash') +
      SV.c(160, 110, 30, 'dash') +
      SV.t(160, 14, 'U', 'lbl') +
      SV.t(160, 216, 'S', 'lbl') +
      SV.t(260, 114, 'T', 'lbl') +
      SV.t(60, 114, 'B', 'lbl');
    const path = [];
    for (let q = 0; q <= 56; q++) {
      const p = sunAt(v, 5 + q / 4);
      if (p.alt > 0) path.push(at(p));
    }
    if (path.length >= 2) s += SV.pl(path, 'ray');
    const now = sunAt(v);
    if (now.alt > 0) {
      const [x, y] = at(now);
      s += SV.sun(x, y, 7) + SV.l(160, 110, x, y, 'dash');
    }
    s += SV.t(160, 240, 'diagram lintasan matahari (proyeksi polar)', 'sm');
    return SV.wrap(320, 245, s);
  },
});

C({
  id: 'sun-shading',
  cat: CAT,
  name: 'Peneduh Jendela (Overstek & Sirip)',
  std: ['Olgyay', 'SNI 6389:2020'],
  desc: 'Kedalaman overstek horizontal dan sirip vertikal agar jendela terlindung penuh dari matahari pada tanggal dan jam rencana, dari VSA dan HSA.',
  inputs: [
    ...locInputs(),
    sel('ori', 'Arah hadap jendela', ORI, 270, 'Arah tegak lurus muka jendela (jendela barat menghadap 270°).'),
    num('Hw', 'Tinggi jendela', 'm', 1.5, 'Tinggi bukaan kaca yang harus terlindungi.', { min: 0.1 }),
    num('Ww', 'Lebar jendela', 'm', 1.2, 'Lebar bukaan (untuk sirip vertikal).', { min: 0.1 }),
  ],
  calc(v) {
    const s = sunAt(v);
    const HSA = mod(s.az - v.ori + 540, 360) - 180;
    const hit = s.alt > 0 && Math.abs(HSA) < 90;
    const VSA = hit ? atanD(tanD(s.alt) / cosD(HSA)) : undefined;
    const oh = hit ? v.Hw / tanD(VSA) : 0;
    const fin = hit ? v.Ww * tanD(Math.abs(HSA)) : 0;
    return {
      res: [
        R('Altitude matahari', s.alt, '°', false, 1),
        R('Azimut matahari', s.az, '°', false, 1),
        R('Status', hit ? 'Matahari mengenai muka jendela' : 'Jendela tidak terkena matahari langsung', '', true),
        R('HSA (sudut bayangan horizontal)', hit ? HSA : '–', '°', false, 1),
        R('VSA (sudut bayangan vertikal)', hit ? VSA : '–', '°', false, 1),
        R('Kedalaman overstek perlu', oh, 'm', true, 2),
        R('Alternatif: sirip vertikal (1 sisi)', fin, 'm', false, 2),
      ],
      notes: ['Jendela utara–selatan di Indonesia cukup dengan overstek pendek; jendela timur–barat (VSA rendah) lebih efektif dengan sirip vertikal, kisi-kisi, atau vegetasi.'],
      steps: [
        `α = ${f(s.alt, 1)}°, Az = ${f(s.az, 1)}°, muka jendela ${v.ori}°`,
        `HSA = Az − orientasi = ${f(HSA, 1)}°`,
        `VSA = atan(tan α / cos HSA) = ${hit ? f(VSA, 1) : '–'}°`,
        `Overstek = tinggi jendela / tan VSA = ${hit ? f(oh, 2) : 0} m`,
        `Sirip = lebar jendela × tan |HSA| = ${hit ? f(fin, 2) : 0} m`,
      ],
    };
  },
  svg(v, out) {
    const vsaRow = out.res[4].value;
    const vsa = typeof vsaRow === 'number' ? vsaRow : 60;
    const oh = out.res[5].value;
    const sc = 70 / Math.max(v.Hw, 0.5);
    const Hp = v.Hw * sc;
    const ry = 50 + Hp;
    const ohp = Math.min(oh * sc, 150);
    return SV.wrap(
      320,
      210,
      SV.r(200, 10, 24, 190, 'brick') +
        SV.r(200, 50, 24, Hp, 'glass') +
        SV.r(200 - ohp, 42, ohp + 24, 8, 'conc') +
        SV.l(200, ry, 200 - 190 * cosD(vsa), ry - 190 * sinD(vsa), 'ray') +
        SV.dim(200 - ohp, 30, 200, 30, `${f(oh, 2)} m`, -8) +
        SV.dim(236, ry, 236, 50, `${v.Hw} m`, -10) +
        SV.t(140, ry + 30, typeof vsaRow === 'number' ? `VSA ${f(vsa, 0)}°` : 'VSA –', 'dimt') +
        SV.sun(40, 30, 9),
    );
  },
});

// ---------------------------------------------------------------- acoustics, space, envelope, parking

C({
  id: 'reverberation',
  cat: CAT,
  name: 'Akustik Ruang — Waktu Dengung (Sabine)',
  std: ['Sabine', 'SNI 03-6386-2000'],
  desc: 'Waktu dengung RT60 dari volume dan penyerapan bunyi permukaan, dibandingkan target fungsi ruang, serta tambahan penyerap yang diperlukan.',
  inputs: [
    num('L', 'Panjang ruang', 'm', 15, 'Dimensi dalam.', { min: 2 }),
    num('W', 'Lebar ruang', 'm', 10, 'Dimensi dalam.', { min: 2 }),
    num('H', 'Tinggi ruang', 'm', 4, 'Dimensi dalam.', { min: 2 }),
    sel('fn', 'Fungsi ruang (target RT 500 Hz)', [[0.6, 'Ruang kelas / rapat (0,6 s)'], [0.8, 'Ruang serbaguna (0,8 s)'], [1, 'Auditorium pidato / bioskop (1,0 s)'], [1.5, 'Gereja / masjid – pidato & musik (1,5 s)'], [1.8, 'Ruang konser (1,8 s)'], [0.35, 'Studio rekaman (0,35 s)']], 0.6, 'Waktu dengung optimum sesuai fungsi.'),
    sel('af', 'Lantai', [[0.02, 'Keramik / beton (α 0,02)'], [0.07, 'Parket kayu (α 0,07)'], [0.3, 'Karpet tebal (α 0,30)']], 0.02, 'Koefisien serap pada 500 Hz.'),
    sel('ac', 'Plafon', [[0.05, 'Gipsum rata (α 0,05)'], [0.55, 'Akustik tile mineral (α 0,55)'], [0.8, 'Panel akustik berpori (α 0,80)']], 0.05, 'Plafon adalah bidang paling efektif untuk penyerap.'),
    sel('aw', 'Dinding', [[0.02, 'Plester dicat (α 0,02)'], [0.1, 'Panel kayu (α 0,10)'], [0.5, 'Panel akustik kain (α 0,50)']], 0.02, 'Material dinding dominan.'),
    num('p', 'Jumlah orang', 'orang', 30, 'Penyerapan ± 0,45 m² Sabin per orang duduk.', { min: 0, step: 1 }),
  ],
  calc(v) {
    const V = v.L * v.W * v.H;
    const Afl = v.L * v.W;
    const Aw = 2 * (v.L + v.W) * v.H;
    const A = Afl * v.af + Afl * v.ac + Aw * v.aw + v.p * 0.45;
    const RT = (0.161 * V) / A;
    const Areq = (0.161 * V) / v.fn;
    const add = Math.max(Areq - A, 0);
    return {
      res: [
        R('Volume', V, 'm³', false, 0),
        R('Total penyerapan A', A, 'm² Sabin', false, 1),
        R('Waktu dengung RT60', RT, 'detik', true, 2),
        R('Target', v.fn, 'detik'),
        R('Penyerapan perlu', Areq, 'm² Sabin', false, 1),
        R('Tambahan penyerap', add, 'm² Sabin', true, 1),
        R('≈ panel akustik α 0,8', add / 0.8, 'm²', false, 1),
      ],
      checks: [{ label: 'RT dalam ±20% target', ...OK(Math.abs((RT - v.fn) / v.fn) <= 0.2) }],
      steps: [
        `V = ${f(V, 0)} m³`,
        `A = Σ(S·α) + orang = ${f(Afl, 0)}×${v.af} + ${f(Afl, 0)}×${v.ac} + ${f(Aw, 0)}×${v.aw} + ${v.p}×0,45 = ${f(A, 1)} m²`,
        `RT = 0,161·V/A = ${f(RT, 2)} s`,
        `A perlu = 0,161·V/RT target = ${f(Areq, 1)} m²`,
      ],
    };
  },
  svg(v, out) {
    let s = SV.r(40, 30, 240, 130, 'void');
    for (let i = 0; i < 5; i++) {
      const r = 8 + 14 * i;
      s += SV.path(`M90 95 m-${r} 0 a${r} ${r} 0 0 1 ${2 * r} 0`, 'dash');
    }
    s +=
      SV.c(90, 95, 5, 'bar') +
      SV.pl([[90, 95], [180, 30], [280, 120], [200, 160]], 'diag') +
      SV.t(200, 100, `RT = ${f(out.res[2].value, 2)} s`, 'lbl');
    return SV.wrap(320, 180, s);
  },
});

C({
  id: 'space-program',
  cat: CAT,
  name: 'Program Ruang (Kebutuhan Luas)',
  std: ['Neufert / Permen PUPR', 'Time-Saver Standards'],
  desc: 'Luas bersih dan luas kotor bangunan dari jumlah pengguna, standar luas per orang, sirkulasi, dan area servis.',
  inputs: [
    sel('std', 'Fungsi ruang (m² per pengguna)', [[9, 'Rumah tinggal (9 m²/orang, Permen PUPR)'], [10, 'Kantor terbuka (10 m²/staf)'], [15, 'Kantor tertutup (15 m²/staf)'], [2, 'Ruang kelas (2 m²/siswa)'], [1.5, 'Restoran / kafe (1,5 m²/kursi)'], [1, 'Aula / ruang pertemuan (1 m²/orang)'], [4, 'Perpustakaan (4 m²/pengunjung)'], [35, 'Kamar hotel standar (35 m²/kamar)']], 10, 'Standar luas ruang utama per pengguna.'),
    num('n', 'Jumlah pengguna / unit', 'orang', 50, 'Jumlah pengguna, kursi, atau kamar.', { min: 1 }),
    num('circ', 'Sirkulasi', '%', 30, 'Koridor & tangga: 20% (efisien) – 40% (publik/RS).', { min: 0 }),
    num('serv', 'Ruang servis & penunjang', '%', 15, 'Toilet, pantry, gudang, ruang ME: 10–20%.', { min: 0 }),
    num('nf', 'Jumlah lantai rencana', 'lantai', 2, 'Untuk perkiraan luas per lantai.', { min: 1, step: 1 }),
  ],
  calc(v) {
    const net = v.n * v.std;
    const sv = (net * v.serv) / 100;
    // Circulation serves the main and the service rooms alike.
    const ci = ((net + sv) * v.circ) / 100;
    const gross = net + sv + ci;
    return {
      res: [
        R('Luas ruang utama', net, 'm²'),
        R('Servis & penunjang', sv, 'm²'),
        R('Sirkulasi', ci, 'm²'),
        R('Luas kotor total', gross, 'm²', true),
        R('Per lantai', gross / v.nf, 'm²', true),
        R('Efisiensi (utama / kotor)', (net / gross) * 100, '%', false, 1),
      ],
      steps: [
        `Utama = ${v.n} × ${v.std} = ${f(net, 1)} m²`,
        `Servis = ${v.serv}% × utama = ${f(sv, 1)} m²`,
        `Sirkulasi = ${v.circ}% × (utama + servis) = ${f(ci, 1)} m²`,
        `Kotor = ${f(gross, 1)} m² → per lantai ${f(gross / v.nf, 1)} m²`,
      ],
    };
  },
  svg(v, out) {
    const t = out.res[3].value;
    const k = t > 0 ? 260 / t : 0; // an empty programme draws an empty bar
    const [a, b, c] = [0, 1, 2].map((i) => out.res[i].value * k);
    return SV.wrap(
      320,
      110,
      SV.r(30, 30, a, 40, 'hl2') +
        SV.r(30 + a, 30, b, 40, 'hl') +
        SV.r(30 + a + b, 30, c, 40, 'void') +
        SV.t(30 + a / 2, 90, 'utama', 'sm') +
        SV.t(30 + a + b / 2, 90, 'servis', 'sm') +
        SV.t(30 + a + b + c / 2, 90, 'sirkulasi', 'sm'),
    );
  },
});

/** Typical efficiency range (%) by building type. */
const EFF_RANGE = { off: [75, 85], apt: [70, 80], hos: [55, 65], mall: [60, 70] };

C({
  id: 'building-efficiency',
  cat: CAT,
  name: 'Efisiensi Lantai Bangunan (Net/Gross)',
  std: ['BOMA (pendekatan)'],
  desc: 'Rasio luas bersih (dapat disewa/dipakai) terhadap luas kotor lantai, beserta porsi core dan sirkulasi.',
  inputs: [
    num('G', 'Luas kotor lantai (GFA)', 'm²', 1500, 'Luas lantai diukur dari sisi luar dinding.', { min: 1 }),
    num('core', 'Luas core (lift, tangga, shaft, toilet)', 'm²', 220, 'Core kantor umumnya 12–20% GFA.', { min: 0 }),
    num('circ', 'Koridor & lobi lantai', 'm²', 110, 'Sirkulasi horizontal bersama.', { min: 0 }),
    num('wall', 'Dinding, kolom & shaft lain', 'm²', 40, 'Luas tapak struktur & dinding (±2–4%).', { min: 0 }),
    sel('type', 'Tipe gedung (acuan)', [['off', 'Kantor sewa (75–85%)'], ['apt', 'Apartemen (70–80%)'], ['hos', 'Rumah sakit (55–65%)'], ['mall', 'Mal (60–70%)']], 'off', 'Rentang efisiensi tipikal.'),
  ],
  calc(v) {
    const net = v.G - v.core - v.circ - v.wall;
    const eff = (net / v.G) * 100;
    const [lo, hi] = EFF_RANGE[v.type];
    // The upper bound is lenient by 5 points: a very efficient floor is unusual, not wrong.
    return {
      res: [
        R('Luas bersih (NLA)', net, 'm²', true),
        R('Efisiensi', eff, '%', true, 1),
        R('Porsi core', (v.core / v.G) * 100, '%', false, 1),
        R('Porsi sirkulasi', (v.circ / v.G) * 100, '%', false, 1),
        R('Load factor (GFA/NLA)', v.G / net, '', false, 3),
      ],
      checks: [{ label: `Efisiensi dalam rentang ${lo}–${hi}%`, ...OK(lo <= eff && eff <= hi + 5, 'WAJAR', eff < lo ? 'KURANG EFISIEN' : 'CEK') }],
      steps: [`NLA = ${v.G} − ${v.core} − ${v.circ} − ${v.wall} = ${f(net, 1)} m²`, `Efisiensi = NLA / GFA = ${f(eff, 1)}%`],
    };
  },
  svg(v) {
    // The floor is always a 180 square; the core keeps its share of the floor area.
    const c = v.G > 0 ? sqrt(Math.max(v.core, 0) / v.G) * 180 : 0;
    return SV.wrap(
      320,
      210,
      SV.r(70, 15, 180, 180, 'hl2') +
        SV.r(160 - c / 2, 105 - c / 2, c, c, 'steel') +
        SV.r(160 - c / 2 - 12, 105 - c / 2 - 12, c + 24, c + 24, 'dash') +
        SV.t(160, 109, 'core', 'sm') +
        SV.t(160, 205, 'luas bersih (biru)', 'sm'),
    );
  },
});

// Persons per fixture: water closet, water closet for women where it differs, lavatory.
// Offices follow their own stepped rule (officeWc, officeLav).
const FIXTURES = {
  edu: { wc: 50, lav: 50 },
  asm: { wc: 125, wcw: 65, lav: 200 },
  rest: { wc: 75, lav: 200 },
  ret: { wc: 500, lav: 750 },
  wor: { wc: 150, wcw: 75, lav: 200 },
};
const officeWc = (n) => (n <= 50 ? countUp(n / 25) : 2 + countUp((n - 50) / 50));
const officeLav = (n) => (n <= 80 ? countUp(n / 40) : 2 + countUp((n - 80) / 80));

function closets(fn, n, women) {
  if (n <= 0) return 0;
  if (fn === 'off') return officeWc(n);
  const r = FIXTURES[fn];
  return countUp(n / (women && r.wcw ? r.wcw : r.wc));
}
function lavatories(fn, n) {
  if (n <= 0) return 0;
  if (fn === 'off') return officeLav(n);
  return countUp(n / FIXTURES[fn].lav);
}

C({
  id: 'sanitary-fixtures',
  cat: CAT,
  name: 'Kebutuhan Sanitair (Jumlah Kloset & Wastafel)',
  std: ['IPC Tabel 403.1', 'SNI 03-7065-2005 (pembanding)'],
  desc: 'Jumlah minimum kloset, urinal, dan wastafel untuk pria dan wanita berdasarkan fungsi bangunan dan jumlah penghuni.',
  inputs: [
    sel('fn', 'Fungsi bangunan', [['off', 'Kantor / bisnis'], ['edu', 'Sekolah'], ['asm', 'Gedung pertunjukan / aula'], ['rest', 'Restoran'], ['ret', 'Pertokoan / ritel'], ['wor', 'Tempat ibadah']], 'off', 'Menentukan rasio alat plambing per orang.'),
    num('m', 'Jumlah pengguna pria', 'orang', 60, 'Asumsi 50:50 bila tidak diketahui.', { min: 0, step: 1 }),
    num('w', 'Jumlah pengguna wanita', 'orang', 60, 'Jumlah pengguna wanita.', { min: 0, step: 1 }),
    num('ur', 'Porsi kloset pria diganti urinal', '%', 50, 'IPC: urinal boleh menggantikan maks 67% (sekolah/aula) atau 50% kloset pria.', { min: 0, max: 67 }),
  ],
  calc(v) {
    const wcm = closets(v.fn, v.m, false);
    const wcw = closets(v.fn, v.w, true);
    const urn = countDown((wcm * v.ur) / 100);
    const kp = Math.max(wcm - urn, v.m > 0 ? 1 : 0);
    const lm = lavatories(v.fn, v.m);
    const lw = lavatories(v.fn, v.w);
    const r = FIXTURES[v.fn];
    const rule =
      v.fn === 'off'
        ? 'Kantor: kloset 1/25 untuk 50 pertama, lalu 1/50; wastafel 1/40 untuk 80 pertama, lalu 1/80'
        : `Rasio kloset 1/${r.wc}${r.wcw ? ` (wanita 1/${r.wcw})` : ''}; wastafel 1/${r.lav}`;
    return {
      res: [
        R('Kloset pria', kp, 'buah', true),
        R('Urinal pria', urn, 'buah', true),
        R('Wastafel pria', lm, 'buah'),
        R('Kloset wanita', wcw, 'buah', true),
        R('Wastafel wanita', lw, 'buah'),
        R('Kloset difabel (min.)', v.m + v.w > 0 ? 1 : 0, 'unit per lantai'),
        R('Total alat plambing', kp + urn + lm + wcw + lw, 'buah'),
      ],
      steps: [
        rule,
        `Kloset pria ${wcm} → ${plainOrDash(urn)} diganti urinal`,
        'Permen PUPR 14/2017: sediakan minimal 1 toilet aksesibel (difabel) di setiap lantai bangunan umum.',
      ],
    };
  },
  svg(v, out) {
    const groups = [
      [out.res[0].value, 'K♂', 'hl2'],
      [out.res[1].value, 'U', 'air'],
      [out.res[3].value, 'K♀', 'hl'],
    ];
    let s = '';
    let x = 20;
    for (const [count, label, cls] of groups) {
      for (let i = 0; i < Math.min(count, 8); i++) {
        s += SV.r(x, 50, 26, 40, cls) + SV.t(x + 13, 75, label, 'sm');
        x += 30;
      }
    }
    s += SV.t(160, 120, 'K = kloset, U = urinal', 'sm');
    return SV.wrap(320, 130, s);
  },
});

/** Standard scale denominators, ascending. */
const SCALES = [1, 2, 5, 10, 20, 25, 50, 75, 100, 125, 150, 200, 250, 300, 500, 1000, 2000];

C({
  id: 'drawing-scale',
  cat: CAT,
  name: 'Skala Gambar & Ukuran Kertas',
  std: ['SNI ISO 5455', 'ISO 216'],
  desc: 'Konversi ukuran nyata ke ukuran di kertas (dan sebaliknya), serta skala terbesar agar objek muat pada ukuran kertas A0–A4.',
  inputs: [
    num('real', 'Panjang objek nyata', 'm', 24, 'Dimensi terpanjang objek/denah yang digambar.', { min: 0.001 }),
    num('real2', 'Lebar objek nyata', 'm', 15, 'Dimensi lainnya.', { min: 0.001 }),
    sel('sc', 'Skala', [1, 5, 10, 20, 50, 100, 200, 250, 500, 1000].map((d) => [d, `1:${d}`]), 100, 'Denah rumah 1:100; detail 1:5–1:20; site plan 1:200–1:500.'),
    sel('paper', 'Ukuran kertas', [['841x1189', 'A0 (841 × 1189 mm)'], ['594x841', 'A1 (594 × 841 mm)'], ['420x594', 'A2 (420 × 594 mm)'], ['297x420', 'A3 (297 × 420 mm)'], ['210x297', 'A4 (210 × 297 mm)']], '297x420', 'Ukuran kertas lanskap.'),
    num('margin', 'Margin + kop gambar', 'mm', 40, 'Ruang tepi + etiket di sisi kanan/bawah (25–60 mm).', { min: 0 }),
  ],
  calc(v) {
    // Landscape sheet: the key holds the short side, then the long side.
    const [ph, pw] = v.paper.split('x').map(Number);
    const aw = pw - 2 * v.margin;
    const ah = ph - 2 * v.margin;
    const dw = (v.real * 1000) / v.sc;
    const dh = (v.real2 * 1000) / v.sc;
    // A length beyond reach (minus infinity on paper) fits nowhere.
    const fits = Number.isFinite(dw) && Number.isFinite(dh) && dw <= aw && dh <= ah;
    // Margins that eat the sheet leave no scale to look for.
    const area = aw > 0 && ah > 0;
    const needed = area ? Math.max((v.real * 1000) / aw, (v.real2 * 1000) / ah) : NaN;
    const std = area ? SCALES.find((d) => d >= needed) : undefined;
    const scale = `1:${std === undefined ? '–' : std}`;
    return {
      res: [
        R('Panjang di kertas', dw, 'mm', true, 1),
        R('Lebar di kertas', dh, 'mm', true, 1),
        R('Area gambar tersedia', `${plainOrDash(aw)} × ${plainOrDash(ah)}`, 'mm'),
        R('Skala terbesar yang muat', scale, '', true),
        R('1 cm di kertas =', v.sc / 100, 'm nyata', false, 2),
      ],
      checks: [{ label: 'Gambar muat di kertas', ...OK(fits) }],
      steps: [
        `Ukuran kertas = nyata / skala = ${plainOrDash(v.real * 1000)} / ${v.sc} = ${f(dw, 1)} mm`,
        `Area tersedia = (${pw} − 2×${v.margin}) × (${ph} − 2×${v.margin}) = ${plainOrDash(aw)} × ${plainOrDash(ah)} mm`,
        `Skala minimum = maks(${plainOrDash(v.real * 1000)}/${plainOrDash(aw)}; ${plainOrDash(v.real2 * 1000)}/${plainOrDash(ah)}) = 1:${f(needed, 1)} → ${scale}`,
      ],
    };
  },
  svg(v, out) {
    const [ph, pw] = v.paper.split('x').map(Number);
    const s = 260 / pw;
    const W = 260;
    const H = ph * s;
    const m = v.margin * s;
    // The object may spill past the sheet by up to 30 %; margins wider than the sheet leave no area.
    const dwp = clamp(out.res[0].value * s, 0, 1.3 * W);
    const dhp = clamp(out.res[1].value * s, 0, 1.3 * H);
    return SV.wrap(
      320,
      H + 30,
      SV.r(30, 10, W, H, 'void') +
        SV.r(30 + m, 10 + m, Math.max(W - 2 * m, 0), Math.max(H - 2 * m, 0), 'dash') +
        SV.r(30 + m, 10 + m, dwp, dhp, 'hl2') +
        SV.t(30 + W / 2, H + 26, `${v.paper.replace('x', ' × ')} mm`, 'sm'),
    );
  },
});

const OTTV_MAX = 35;

C({
  id: 'ottv',
  cat: CAT,
  name: 'OTTV Selubung Bangunan (Sederhana)',
  std: ['SNI 6389:2020'],
  desc: 'Nilai perpindahan termal menyeluruh (OTTV) satu bidang dinding dari rasio jendela, nilai U, koefisien peneduh kaca, dan faktor radiasi orientasi.',
  inputs: [
    // South-east and south share SF 97, so a stored 97 reads back as the first of them.
    sel('ori', 'Orientasi dinding (faktor radiasi SF)', [[130, 'Utara (SF 130)'], [113, 'Timur Laut (SF 113)'], [112, 'Timur (SF 112)'], [97, 'Tenggara (SF 97)'], [97, 'Selatan (SF 97)'], [176, 'Barat Daya (SF 176)'], [243, 'Barat (SF 243)'], [211, 'Barat Laut (SF 211)']], 243, 'Faktor radiasi matahari W/m² menurut SNI 6389.'),
    num('wwr', 'Rasio jendela–dinding (WWR)', '%', 40, 'Luas kaca ÷ luas dinding total bidang tersebut.', { min: 0, max: 100 }),
    num('a', 'Absorptans dinding α', '', 0.5, 'Cat putih 0,3; krem/abu muda 0,5; gelap 0,7–0,9.', { min: 0.1, max: 1 }),
    num('Uw', 'Nilai U dinding', 'W/m²K', 2.8, 'Bata plester 15 cm ≈ 2,8; bata ringan 10 cm ≈ 1,6; dinding berinsulasi < 0,8.', { min: 0.1 }),
    sel('tde', 'Beda temperatur ekuivalen TDEk', [[15, 'Dinding ringan < 125 kg/m² (15 K)'], [12, 'Sedang 126–195 kg/m² (12 K)'], [10, 'Berat > 195 kg/m² (10 K)']], 12, 'Bergantung massa dinding per m².'),
    num('Uf', 'Nilai U kaca', 'W/m²K', 5.8, 'Kaca tunggal 5,8; kaca ganda 2,8; low-E ganda 1,8.', { min: 0.5 }),
    num('SCk', 'SC kaca', '', 0.7, 'Bening 6 mm 0,95; tinted 0,7; reflektif 0,3–0,5; low-E 0,4–0,5.', { min: 0.1, max: 1 }),
    num('SCe', 'SC peneduh eksternal', '', 0.8, 'Tanpa peneduh 1,0; overstek/sirip 0,5–0,9 (SNI 6389 Lampiran).', { min: 0.1, max: 1 }),
  ],
  calc(v) {
    const w = v.wwr / 100;
    // Glass conduction takes a fixed temperature difference of 5 K.
    const parts = (x) => [v.a * (1 - x) * v.Uw * v.tde, v.SCk * v.SCe * x * v.ori, x * v.Uf * 5];
    const ottvAt = (x) => parts(x).reduce((s, q) => s + q, 0);
    const [q1, q2, q3] = parts(w);
    const OTTV = q1 + q2 + q3;
    return {
      res: [
        R('Konduksi dinding', q1, 'W/m²', false, 1),
        R('Radiasi melalui kaca', q2, 'W/m²', false, 1),
        R('Konduksi kaca', q3, 'W/m²', false, 1),
        R('OTTV', OTTV, 'W/m²', true, 1),
        R('WWR maksimum agar ≤ 35', this.maxWwr(ottvAt, q1 + q3), '%', false, 0),
      ],
      checks: [{ label: 'OTTV ≤ 35 W/m² (SNI 6389:2020)', ...OK(Number.isFinite(OTTV) && OTTV <= OTTV_MAX) }],
      notes: ['OTTV gedung adalah rata-rata tertimbang luas semua bidang dinding. Hitung tiap orientasi lalu rata-ratakan.'],
      steps: [
        'OTTV = α(1 − WWR)·Uw·TDEk + SC·WWR·SF + WWR·Uf·ΔT',
        `= ${v.a}×${f(1 - w, 2)}×${v.Uw}×${v.tde} + ${f(v.SCk * v.SCe, 3)}×${f(w, 2)}×${v.ori} + ${f(w, 2)}×${v.Uf}×5`,
        `= ${f(q1, 1)} + ${f(q2, 1)} + ${f(q3, 1)} = ${f(OTTV, 1)} W/m²`,
      ],
    };
  },
  /**
   * Largest window ratio (%) that keeps the OTTV at or under the limit. OTTV is linear in the ratio:
   * when it meets the limit at 100 % every ratio up to 100 % does (also when it falls with the
   * ratio); when it misses the limit at both ends no ratio does ("–"); otherwise the bisection
   * finds the crossing.
   */
  maxWwr(ottvAt, q13) {
    if (ottvAt(1) <= OTTV_MAX) return 100;
    if (ottvAt(0) > OTTV_MAX) return '–';
    const wmax = solve((x) => ottvAt(x) - OTTV_MAX, 0, 1);
    return q13 > OTTV_MAX && wmax <= 0.001 ? 0 : wmax * 100;
  },
  svg(v, out) {
    const k = sqrt(clamp(v.wwr / 100, 0, 1));
    return SV.wrap(
      320,
      190,
      SV.r(60, 20, 200, 140, 'brick') +
        SV.r(60 + 100 * (1 - k), 20 + 70 * (1 - k), 200 * k, 140 * k, 'glass') +
        SV.sun(28, 28, 10) +
        SV.arrow(40, 40, 70, 60, 'load') +
        SV.t(160, 182, `OTTV ${f(out.res[3].value, 1)} W/m²`, 'lbl'),
    );
  },
});

C({
  id: 'parking-demand',
  cat: CAT,
  name: 'Kebutuhan Parkir per Fungsi Bangunan',
  std: ['Pedoman Dirjen Hubdat 1996', 'RDTR daerah'],
  desc: 'Jumlah satuan ruang parkir (SRP) mobil dan motor yang dibutuhkan berdasarkan fungsi dan luas/kapasitas bangunan.',
  inputs: [
    // Each key: code | car spaces | per how much (100 m² of floor, or 1 unit).
    sel('fn', 'Fungsi bangunan', [['off|1.5|100', 'Perkantoran (1,5 SRP / 100 m²)'], ['mall|3.5|100', 'Pusat perbelanjaan (3,5 SRP / 100 m²)'], ['hotel|0.3|1', 'Hotel (0,3 SRP / kamar)'], ['hos|0.5|1', 'Rumah sakit (0,5 SRP / tempat tidur)'], ['rest|0.25|1', 'Restoran (0,25 SRP / kursi)'], ['apt|0.6|1', 'Apartemen (0,6 SRP / unit)'], ['uni|0.2|1', 'Perguruan tinggi (0,2 SRP / mahasiswa)']], 'off|1.5|100', 'Rasio kebutuhan parkir mobil tipikal (nilai minimum, cek Perda/RDTR setempat).'),
    num('q', 'Luas (m²) atau jumlah unit', '', 5000, 'Isi luas lantai bila rasio per 100 m², atau jumlah kamar/bed/kursi/unit.', { min: 1 }),
    num('moto', 'Rasio motor terhadap mobil', '', 3, 'Kota di Indonesia umumnya 2–5 motor per 1 SRP mobil.', { min: 0 }),
    num('am', 'Luas per SRP mobil (termasuk sirkulasi)', 'm²', 30, 'Lahan terbuka 25–30 m²; gedung parkir 30–35 m².', { min: 10 }),
  ],
  calc(v) {
    const [, r, per] = v.fn.split('|');
    const car = countUp((v.q / Number(per)) * Number(r));
    const mot = countUp(car * v.moto);
    const area = car * v.am + mot * 2;
    return {
      res: [
        R('SRP mobil', car, 'SRP', true),
        R('SRP motor', mot, 'SRP', true),
        R('SRP disabilitas (2%)', Math.max(1, countUp(car * 0.02)), 'SRP'),
        R('Luas parkir mobil', car * v.am, 'm²', false, 0),
        R('Luas parkir motor (2 m²/SRP)', mot * 2, 'm²', false, 0),
        R('Luas parkir total', area, 'm²', true, 0),
      ],
      steps: [
        `Mobil = ${v.q} / ${per} × ${r} = ${car} SRP`,
        `Motor = ${car} × ${v.moto} = ${plainOrDash(mot)} SRP`,
        `Luas = ${car} × ${v.am} + ${plainOrDash(mot)} × 2 = ${f(area, 0)} m²`,
      ],
    };
  },
  svg(v, out) {
    const car = out.res[0].value;
    let s = SV.r(10, 20, 300, 140, 'steel');
    for (let i = 0; i < Math.min(car, 24); i++) s += SV.r(20 + (i % 12) * 24, 30 + floor(i / 12) * 60, 20, 40, 'solid top');
    s += SV.t(160, 175, `${plainOrDash(car)} mobil + ${plainOrDash(out.res[1].value)} motor`, 'sm');
    return SV.wrap(320, 180, s);
  },
});

/** Solar operations and tables shared with the practice and permit catalogue. */
export const ARS = { sunPos, locInputs, hhmm, ORI, MONTHS };
