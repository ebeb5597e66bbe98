// Building plumbing and sanitation: daily water demand and tanks, water heaters, clean-water pipe
// sizes, waste-pipe slopes, roof drains, fixture units to peak flow, pump head and power, grease
// traps, rainwater harvesting and infiltration wells.
import { C, num, sel, R, OK, f, sqrt, countUp, clamp, ceilTo, interp, PI, need, row, plainOrDash } from '../core/core.js';
import { SV } from '../svg/svg.js';

const { min, max, exp, cbrt } = Math;

// ---------------------------------------------------------------- shared tables and helpers

/** PVC pressure pipe (class AW): [size text, nominal diameter DN, approximate inner diameter mm]. */
const PVC = [
  ['½″', 15, 16.6], ['¾″', 20, 22], ['1″', 25, 27.4], ['1¼″', 32, 35.2], ['1½″', 40, 40.6], ['2″', 50, 51.4],
  ['2½″', 65, 63.6], ['3″', 80, 76.4], ['4″', 100, 101], ['5″', 125, 125], ['6″', 150, 150], ['8″', 200, 198],
];

/** The first pipe whose bore is at least D mm; beyond the table, the largest pipe. */
const pickPipe = (D) => PVC.find(([, , d]) => d >= D) ?? PVC[PVC.length - 1];

/** The shown name of a pipe: size and nominal diameter. */
const pipeName = ([size, DN]) => `${size} (DN${DN})`;

/** Mean velocity in m/s of a flow Q m³/s through a bore of d mm. */
const velocity = (Q, d) => Q / ((PI * (d / 1000) ** 2) / 4);

/** Hazen-Williams head loss in metres: Q in m³/s, bore D and length L in m, roughness C. */
const hazen = (Q, D, L, C) => (10.67 * L * Q ** 1.852) / (C ** 1.852 * D ** 4.87);

/** Cube root, zero for a negative volume. */
const cbrt2 = (x) => cbrt(max(x, 0));

/** A ground tank feeding a roof tank on a tower through a pump; `extra` is drawn last. */
function tankSvg(label1, label2, extra = '') {
  return SV.wrap(320, 210,
    SV.r(30, 150, 120, 50, 'void') +
    SV.r(32, 160, 116, 38, 'water') +
    SV.t(90, 145, label1, 'sm') +
    SV.r(200, 20, 90, 50, 'void') +
    SV.r(202, 32, 86, 36, 'water') +
    SV.t(245, 15, label2, 'sm') +
    SV.pl([[150, 185], [180, 185], [180, 50], [200, 50]], 'pipe') +
    SV.c(180, 160, 9, 'hl') +
    SV.r(210, 70, 6, 120, 'steel') +
    SV.r(275, 70, 6, 120, 'steel') +
    SV.ground(10, 310, 200) +
    extra);
}

// ---------------------------------------------------------------- calculators

C({
  id: 'water-tank',
  cat: 'plambing',
  name: 'Kebutuhan Air & Kapasitas Tangki (GWT + Roof Tank)',
  std: ['SNI 03-7065-2005'],
  desc: 'Kebutuhan air harian menurut jenis bangunan dan penghuni, kapasitas ground water tank, roof tank, dan debit pompa transfer.',
  inputs: [
    // luxury houses and hotels share 250 L; the calculation cannot tell them apart
    sel('q', 'Jenis bangunan (pemakaian air)', [
      [150, 'Rumah biasa (150 L/orang/hari)'],
      [250, 'Rumah mewah / apartemen (250 L)'],
      [50, 'Kantor (50 L/pegawai)'],
      [40, 'Sekolah (40 L/siswa)'],
      [250, 'Hotel (250 L/tamu)'],
      [500, 'Rumah sakit (500 L/tempat tidur)'],
      [30, 'Masjid (30 L/jemaah)'],
      [15, 'Restoran (15 L/kursi)'],
    ], 150, 'Pemakaian rata-rata harian SNI 03-7065-2005.'),
    num('n', 'Jumlah penghuni / unit', 'orang', 60, 'Jumlah orang, kursi, atau tempat tidur sesuai satuan di atas.', { min: 1 }),
    num('leak', 'Tambahan kebocoran & cadangan', '%', 20, 'Kebocoran, penyiraman, dll. (10–20%).', { min: 0 }),
    num('T', 'Jam pemakaian per hari', 'jam', 10, 'Rumah/apartemen 8–10 jam; kantor 8 jam.', { min: 1 }),
    num('c1', 'Faktor jam puncak', '', 2, 'Qh maks = c1 × Qh rata-rata (1,5–2,0).', { min: 1 }),
    num('c2', 'Faktor menit puncak', '', 3, 'Qm maks = c2 × Qh / 60 (3,0–4,0).', { min: 1 }),
    num('days', 'Cadangan GWT', 'hari', 1, 'Lama cadangan di tangki bawah (0,5–2 hari).', { min: 0.1 }),
  ],
  calc(v) {
    const Qd = (v.n * v.q * (1 + v.leak / 100)) / 1000;
    const Qh = Qd / v.T;
    const Qhm = v.c1 * Qh;
    const Qmm = (v.c2 * Qh) / 60;
    // peak-minute surplus over the pump for 30 min, plus the pump's own 10 min; at least half an hour of peak flow
    const Ve = (Qmm - Qhm / 60) * 30 + (Qhm / 60) * 10;
    const roof = max(Ve, 0.5 * Qhm);
    const gwt = Qd * v.days;
    return {
      res: [
        R('Kebutuhan harian Qd', Qd, 'm³/hari', true),
        R('Qh rata-rata', Qh, 'm³/jam'),
        R('Qh maks', Qhm, 'm³/jam'),
        R('Qm maks', Qmm * 1000, 'L/menit', false, 0),
        R('Volume GWT', gwt, 'm³', true),
        R('Volume roof tank', roof, 'm³', true),
        R('Debit pompa transfer', (Qhm * 1000) / 60, 'L/menit', false, 0),
      ],
      notes: ['Bila terdapat sistem pemadam (hidran/sprinkler), tambahkan volume cadangan kebakaran pada GWT.'],
      steps: [
        `Qd = ${v.n} × ${v.q} × (1 + ${v.leak}%) = ${f(Qd, 2)} m³/hari`,
        `Qh = Qd / T = ${f(Qh, 3)} m³/jam; Qh maks = ${v.c1} × Qh = ${f(Qhm, 3)} m³/jam`,
        `Qm maks = ${v.c2} × Qh / 60 = ${f(Qmm * 1000, 1)} L/menit`,
        `Roof tank Ve = (Qm maks − Qh maks/60)·Tp + Qpu·Tpu, Tp = 30 menit, Tpu = 10 menit, Qpu = Qh maks → ${f(roof, 2)} m³`,
        `GWT = Qd × ${v.days} hari = ${f(gwt, 2)} m³`,
      ],
    };
  },
  svg(v, out) {
    return tankSvg(`GWT ${f(row(out, 'Volume GWT'), 1)} m³`, `Roof tank ${f(row(out, 'Volume roof tank'), 1)} m³`);
  },
});

/** Standard water-heater tanks, litres. */
const HEATER = [10, 15, 30, 50, 80, 100, 150, 200, 300, 500];

C({
  id: 'water-heater',
  cat: 'plambing',
  name: 'Kapasitas Water Heater',
  std: ['ASHRAE (pendekatan)'],
  desc: 'Volume tangki water heater dan daya pemanas dari jumlah pengguna, suhu air masuk, suhu simpan, dan waktu pemulihan.',
  inputs: [
    num('n', 'Jumlah pengguna', 'orang', 4, 'Jumlah orang yang mandi air panas.', { min: 1 }),
    num('q', 'Air panas per orang (pada suhu pakai)', 'L', 40, 'Mandi shower ±30–50 L per orang pada 40 °C.', { min: 1 }),
    num('peak', 'Pemakaian bersamaan saat puncak', '%', 70, 'Persentase penghuni yang mandi pada jam puncak (pagi).',
      { min: 1, max: 100 }),
    num('Tu', 'Suhu air pakai', '°C', 40, 'Suhu air campuran saat mandi (38–42 °C).', { min: 20 }),
    num('Tin', 'Suhu air masuk', '°C', 27, 'Suhu air PDAM/sumur di Indonesia 25–29 °C.', { min: 5 }),
    num('Ts', 'Suhu simpan tangki', '°C', 60, '≥ 60 °C untuk mencegah bakteri Legionella.', { min: 30 }),
    num('rec', 'Waktu pemulihan', 'jam', 2, 'Waktu memanaskan ulang tangki penuh.', { min: 0.2 }),
    num('eff', 'Efisiensi pemanas', '', 0.95, 'Listrik 0,95–0,98; gas 0,8; heat pump COP 3 (isi 3).', { min: 0.3 }),
  ],
  calc(v) {
    const Vu = (v.n * v.q * v.peak) / 100;
    const frac = (v.Tu - v.Tin) / (v.Ts - v.Tin);
    const Vs = (Vu * frac) / 0.75; // only 75 % can be drawn before the outlet cools
    const kW = (Vs * 4.186 * (v.Ts - v.Tin)) / 3600 / v.rec / v.eff;
    const size = HEATER.find((s) => s >= Vs) ?? ceilTo(Vs, 100);
    return {
      res: [
        R('Air panas pada suhu pakai', Vu, 'L'),
        R('Proporsi air panas tangki', frac * 100, '%', false, 0),
        R('Volume tangki perlu', Vs, 'L', false, 0),
        R('Ukuran standar', size, 'L', true),
        R('Daya pemanas', kW, 'kW', true, 2),
        R('Daya pemanas', kW * 1000, 'W', false, 0),
      ],
      steps: [
        `Air pakai = ${v.n} × ${v.q} × ${v.peak}% = ${f(Vu, 0)} L pada ${v.Tu} °C`,
        `Fraksi panas = (Tu − Tin)/(Ts − Tin) = ${f(frac, 3)}`,
        `V tangki = ${f(Vu, 0)} × ${f(frac, 3)} / 0,75 (75% dapat diambil sebelum suhu turun) = ${f(Vs, 0)} L`,
        `P = V·c·ΔT / (t·η) = ${f(Vs, 0)} × 4,186 × ${v.Ts - v.Tin} / 3600 / ${v.rec} / ${v.eff} = ${f(kW, 2)} kW`,
      ],
    };
  },
  svg(v, out) {
    return SV.wrap(320, 210,
      SV.r(120, 20, 80, 160, 'void') +
      SV.r(124, 40, 72, 136, 'hl') +
      SV.l(100, 165, 120, 165, 'pipe') +
      SV.l(200, 35, 230, 35, 'pipe') +
      SV.t(85, 160, `${v.Tin}°C`, 'sm') +
      SV.t(245, 40, `${v.Ts}°C`, 'sm') +
      SV.t(160, 200, `${plainOrDash(row(out, 'Ukuran standar'))} L — ${f(row(out, 'Daya pemanas'), 2)} kW`, 'lbl'));
  },
});

C({
  id: 'water-pipe',
  cat: 'plambing',
  name: 'Diameter Pipa Air Bersih',
  std: ['SNI 8153:2015', 'Hazen-Williams'],
  desc: 'Diameter pipa dari debit dan kecepatan rencana, ukuran nominal pasaran, kecepatan aktual, dan kehilangan tekanan Hazen-Williams.',
  inputs: [
    num('Q', 'Debit aliran', 'L/detik', 1.5, 'Dari kalkulator unit beban alat plambing atau kebutuhan puncak.', { min: 0.01 }),
    num('v', 'Kecepatan rencana', 'm/detik', 1.5, 'SNI 8153: 0,6–2,0 m/s (≤ 2 m/s agar tidak bising / water hammer).', { min: 0.2 }),
    num('L', 'Panjang pipa (+ ekivalen fitting)', 'm', 50, 'Panjang lurus + ekivalen belokan/katup (≈ +20–30%).', { min: 0 }),
    sel('C', 'Material pipa (C Hazen-Williams)', [
      [150, 'PVC / PPR (C = 150)'],
      [140, 'HDPE / tembaga (C = 140)'],
      [120, 'Baja galvanis baru (C = 120)'],
      [100, 'Besi tuang / galvanis lama (C = 100)'],
    ], 150, 'Koefisien kekasaran.'),
  ],
  calc(v) {
    const Qs = v.Q / 1000;
    const D = sqrt((4 * Qs) / (PI * v.v)) * 1000;
    const p = pickPipe(D);
    const d = p[2];
    const Va = velocity(Qs, d);
    const hf = hazen(Qs, d / 1000, v.L, v.C);
    return {
      res: [
        R('Diameter teoritis', D, 'mm', false, 1),
        R('Ukuran nominal', pipeName(p), '', true),
        R('Kecepatan aktual', Va, 'm/detik', false, 2),
        R('Kehilangan tinggi tekan', hf, 'm', true, 2),
        R('Kehilangan per 100 m', (hf / max(v.L, 1e-9)) * 100, 'm/100 m', false, 2),
        R('Kehilangan tekanan', hf * 9.81, 'kPa', false, 1),
      ],
      checks: [{ label: 'Kecepatan 0,6–2,0 m/detik', ...OK(Va >= 0.6 && Va <= 2.0) }],
      steps: [
        `D = √(4Q/πv) = √(4 × ${f(Qs, 5)} / (π × ${v.v})) = ${f(D, 1)} mm`,
        `Pilih ${p[0]} (Ø dalam ±${d} mm) → v = ${f(Va, 2)} m/s`,
        `hf = 10,67·L·Q^1,852 / (C^1,852·D^4,87) = ${f(hf, 2)} m`,
      ],
    };
  },
  svg(v, out) {
    return SV.wrap(320, 140,
      SV.r(30, 55, 260, 30, 'water') +
      SV.l(30, 55, 290, 55, 'thick') +
      SV.l(30, 85, 290, 85, 'thick') +
      SV.arrow(60, 70, 140, 70, 'diag') +
      SV.t(220, 74, row(out, 'Ukuran nominal'), 'lbl') +
      SV.dim(30, 110, 290, 110, `L = ${v.L} m`, 12) +
      SV.t(100, 45, `Q = ${v.Q} L/s`, 'sm'));
  },
});

C({
  id: 'pipe-slope',
  cat: 'plambing',
  name: 'Kemiringan (Slooping) Pipa Air Kotor',
  std: ['SNI 8153:2015', 'Manning'],
  desc: 'Kemiringan minimum pipa air kotor/drainase, penurunan elevasi sepanjang jalur, serta kecepatan dan kapasitas aliran penuh (Manning).',
  inputs: [
    sel('D', 'Diameter pipa', [
      [40, '1½″ (40 mm)'], [50, '2″ (50 mm)'], [65, '2½″ (65 mm)'], [80, '3″ (80 mm)'],
      [100, '4″ (100 mm)'], [125, '5″ (125 mm)'], [150, '6″ (150 mm)'], [200, '8″ (200 mm)'],
    ], 100, 'Pipa kloset minimal 4″ (100 mm); air bekas wastafel/floor drain 2″–3″.'),
    num('L', 'Panjang jalur pipa', 'm', 15, 'Panjang dari titik awal ke bak kontrol/septik.', { min: 0 }),
    num('S', 'Kemiringan rencana', '%', 1, 'Isi kemiringan yang akan dipakai (SNI: ≤ 3″ min 2%; 4″ min 1%; ≥ 6″ min 0,5%).', { min: 0.1 }),
    num('n', 'Koefisien Manning n', '', 0.011, 'PVC 0,009–0,011; beton 0,013; besi tuang 0,013.', { min: 0.005 }),
  ],
  calc(v) {
    // a roughness of zero or below would make the flow infinite or run backwards
    need(v.n > 0, 'koefisien Manning n harus lebih dari 0');
    const Smin = v.D <= 80 ? 2 : v.D <= 125 ? 1 : 0.5;
    const Dm = v.D / 1000;
    const Rh = Dm / 4;
    const Vf = (1 / v.n) * Rh ** (2 / 3) * sqrt(v.S / 100);
    const Qf = (Vf * PI * Dm * Dm) / 4;
    const fall = ((v.L * v.S) / 100) * 100;
    return {
      res: [
        R('Kemiringan minimum', Smin, '%', false, 2),
        R('Rasio', `1 : ${f(100 / v.S, 0)}`),
        R('Penurunan elevasi', fall, 'cm', true, 1),
        R('Kecepatan aliran penuh', Vf, 'm/detik', false, 2),
        R('Kapasitas aliran penuh', Qf * 1000, 'L/detik', true, 2),
        R('Kapasitas ½ penuh (desain)', Qf * 500, 'L/detik', false, 2),
      ],
      checks: [
        { label: `S ≥ ${Smin}%`, ...OK(v.S >= Smin) },
        { label: 'Kecepatan swa-bersih ≥ 0,6 m/detik', ...OK(Vf >= 0.6) },
        { label: 'Kecepatan ≤ 3 m/detik', ...OK(Vf <= 3) },
      ],
      steps: [
        `Penurunan = L × S = ${v.L} × ${v.S}% = ${f(v.L * v.S, 1)} cm`,
        `R = D/4 = ${f(Rh, 4)} m; V = (1/n)·R^⅔·S^½ = ${f(Vf, 2)} m/s`,
        `Q penuh = V × A = ${f(Qf * 1000, 2)} L/s`,
      ],
    };
  },
  svg(v, out) {
    const dz = clamp(v.S * 8, 6, 60);
    return SV.wrap(320, 160,
      SV.path(`M30 50 L290 ${50 + dz}`, 'pipe') +
      SV.l(30, 50, 290, 50, 'dash') +
      SV.dim(300, 50, 300, 50 + dz, `${f(row(out, 'Penurunan elevasi'), 1)} cm`, -10) +
      SV.dim(30, 130, 290, 130, `L = ${v.L} m`, 12) +
      SV.t(160, 100, `S = ${v.S}%`, 'lbl'));
  },
});

/** Most drains drawn on the roof plan. */
const DRAINS_DRAWN = 8;

C({
  id: 'roof-drain',
  cat: 'plambing',
  name: 'Jumlah Roof Drain & Pipa Tegak Air Hujan',
  std: ['SNI 8153:2015'],
  desc: 'Jumlah roof drain dan ukuran pipa tegak air hujan dari luas atap, intensitas hujan rencana, dan faktor penyumbatan.',
  inputs: [
    num('A', 'Luas atap (proyeksi horizontal)', 'm²', 400, 'Luas denah atap yang dialirkan.', { min: 1 }),
    num('I', 'Intensitas hujan rencana', 'mm/jam', 150, 'Indonesia umumnya 100–200 mm/jam (durasi 5 menit, periode ulang 5–10 tahun).', { min: 10 }),
    num('C', 'Koefisien limpasan', '', 0.95, 'Atap beton/metal 0,9–0,95.', { min: 0.1, max: 1 }),
    sel('d', 'Ukuran pipa tegak', [
      [1.4, '2″ (50 mm) ≈ 1,4 L/s'],
      [2.5, '2½″ (65 mm) ≈ 2,5 L/s'],
      [4, '3″ (80 mm) ≈ 4,0 L/s'],
      [8.5, '4″ (100 mm) ≈ 8,5 L/s'],
      [15.5, '5″ (125 mm) ≈ 15,5 L/s'],
      [25, '6″ (150 mm) ≈ 25 L/s'],
    ], 8.5, 'Kapasitas pipa tegak terisi ±⅓ penampang.'),
    num('blk', 'Faktor penyumbatan', '%', 50, 'Cadangan kotoran/daun yang menyumbat saringan (25–50%).', { min: 0 }),
  ],
  calc(v) {
    const Q = (v.C * v.I * v.A) / 3600;
    const Qd = Q * (1 + v.blk / 100);
    const byFlow = countUp(Qd / v.d);
    const n = max(2, byFlow); // never fewer than two, for redundancy
    return {
      res: [
        R('Debit air hujan', Q, 'L/detik', false, 2),
        R('Debit desain (+sumbatan)', Qd, 'L/detik', false, 2),
        R('Jumlah roof drain & pipa tegak', n, 'titik', true),
        R('Luas atap per drain', v.A / n, 'm²', false, 0),
      ],
      steps: [
        `Q = C × I × A / 3600 = ${v.C} × ${v.I} × ${v.A} / 3600 = ${f(Q, 2)} L/s`,
        `Qd = Q × (1 + ${v.blk}%) = ${f(Qd, 2)} L/s`,
        `n = ⌈Qd / kapasitas⌉ = ⌈${f(Qd, 2)} / ${v.d}⌉ = ${plainOrDash(byFlow)} (min 2 untuk redundansi)`,
      ],
    };
  },
  svg(v, out) {
    const n = row(out, 'Jumlah roof drain & pipa tegak');
    const drawn = min(n, DRAINS_DRAWN);
    let s = SV.r(30, 40, 260, 120, 'solid top');
    for (let i = 0; i < drawn; i++) s += SV.c(30 + (260 * (i + 0.5)) / drawn, i % 2 === 0 ? 60 : 140, 7, 'hl2');
    s += SV.t(160, 180, `${plainOrDash(n)} roof drain`, 'lbl');
    return SV.wrap(320, 190, s);
  },
});

/** Hunter's curve for tank-flushed closets: fixture units against peak flow in US gpm. */
const HUNTER_FU = [0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 60, 80, 100, 120, 160, 200, 250, 300, 400,
  500, 750, 1000, 1500, 2000, 3000];
const HUNTER_GPM = [0, 3, 5, 6.5, 8, 9.4, 10.7, 12.8, 14.6, 16, 17.5, 19.6, 21.5, 23.3, 26.3, 29.1, 32, 38, 43.5, 48, 57,
  65, 75, 85, 105, 124, 170, 208, 269, 325, 433];

/** The coarse curve drawn behind the operating point. */
const HUNTER_DRAWN = [[0, 0], [10, 14.6], [50, 29.1], [100, 43.5], [200, 65], [500, 124], [1000, 208]];

C({
  id: 'fixture-units',
  cat: 'plambing',
  name: 'Unit Beban Alat Plambing → Debit Puncak',
  std: ['SNI 8153:2015', 'Hunter / IPC'],
  desc: 'Total unit beban alat plambing (UBAP/WSFU) dari jumlah fixture, dikonversi ke debit puncak dengan kurva Hunter, lalu ukuran pipa utama.',
  inputs: [
    num('wc', 'Kloset (tangki gelontor)', 'buah', 6, 'Kloset duduk dengan tangki: 3 unit beban per buah.', { min: 0, step: 1 }),
    num('lav', 'Wastafel', 'buah', 6, '1 unit beban per buah.', { min: 0, step: 1 }),
    num('sh', 'Shower / bak mandi', 'buah', 4, '2 unit beban per buah.', { min: 0, step: 1 }),
    num('ks', 'Bak cuci dapur', 'buah', 2, '2 unit beban per buah.', { min: 0, step: 1 }),
    num('ur', 'Urinal (tangki/flush)', 'buah', 2, '3 unit beban per buah.', { min: 0, step: 1 }),
    num('wm', 'Mesin cuci', 'buah', 1, '2 unit beban per buah.', { min: 0, step: 1 }),
    num('hb', 'Kran taman / kran umum', 'buah', 2, '2 unit beban per buah.', { min: 0, step: 1 }),
    num('vel', 'Kecepatan rencana', 'm/detik', 1.5, 'Pipa utama 1,0–2,0 m/s.', { min: 0.3 }),
  ],
  calc(v) {
    const FU = 3 * v.wc + 1 * v.lav + 2 * v.sh + 2 * v.ks + 3 * v.ur + 2 * v.wm + 2 * v.hb;
    const gpm = interp(FU, HUNTER_FU, HUNTER_GPM);
    const Ls = gpm * 0.0631;
    const D = sqrt((4 * Ls) / 1000 / (PI * v.vel)) * 1000;
    const p = pickPipe(D);
    return {
      res: [
        R('Total unit beban (FU)', FU, 'FU', true),
        R('Debit puncak', gpm, 'gpm', false, 1),
        R('Debit puncak', Ls, 'L/detik', true, 2),
        R('Debit puncak', Ls * 60, 'L/menit', false, 0),
        R('Pipa utama', pipeName(p), '', true),
        R('Kecepatan aktual', velocity(Ls / 1000, p[2]), 'm/detik', false, 2),
      ],
      notes: ['Sistem dengan kloset katup gelontor (flush valve) memiliki debit puncak lebih besar; gunakan kurva flush valve.'],
      steps: [
        `FU = 3×${v.wc} + 1×${v.lav} + 2×${v.sh} + 2×${v.ks} + 3×${v.ur} + 2×${v.wm} + 2×${v.hb} = ${plainOrDash(FU)}`,
        `Kurva Hunter (sistem tangki gelontor): ${plainOrDash(FU)} FU → ${f(gpm, 1)} gpm = ${f(Ls, 2)} L/s`,
        `D = √(4Q/πv) = ${f(D, 1)} mm → ${p[0]}`,
      ],
    };
  },
  svg(v, out) {
    const X = (x) => 40 + (x / 1000) * 250;
    const Y = (y) => 170 - (y / 220) * 150;
    return SV.wrap(320, 200,
      SV.l(40, 170, 290, 170, 'ln') +
      SV.l(40, 170, 40, 15, 'ln') +
      SV.pl(HUNTER_DRAWN.map(([x, y]) => [X(x), Y(y)]), 'diag') +
      SV.c(X(min(out.res[0].value, 1000)), Y(min(out.res[1].value, 220)), 5, 'bar') +
      SV.t(165, 192, 'Unit beban (FU)', 'sm') +
      SV.t(30, 12, 'gpm', 'sm', 'start'));
  },
});

/** Standard pump motors, kW. */
const MOTORS = [0.125, 0.25, 0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3, 4, 5.5, 7.5, 11, 15, 18.5, 22, 30];

C({
  id: 'booster-pump',
  cat: 'plambing',
  name: 'Pompa Transfer / Booster (Head & Daya)',
  std: ['Hidrolika pompa'],
  desc: 'Tinggi tekan total pompa dari beda tinggi statis, kehilangan gesek pipa, dan tekanan sisa di titik terjauh, beserta daya motor.',
  inputs: [
    num('Q', 'Debit pompa', 'L/menit', 120, 'Debit Qh maks (pompa transfer) atau debit puncak (booster).', { min: 1 }),
    num('hs', 'Tinggi isap (permukaan air ke as pompa)', 'm', 2, 'Positif bila pompa di atas permukaan air (isap), negatif bila tergenang.'),
    num('hd', 'Tinggi tekan statis (as pompa ke titik tertinggi)', 'm', 25, 'Untuk pompa transfer: ke inlet roof tank.', { min: 0 }),
    num('L', 'Panjang pipa total', 'm', 60, 'Panjang pipa isap + tekan.', { min: 0 }),
    num('D', 'Diameter dalam pipa', 'mm', 40, 'Diameter dalam pipa utama.', { min: 10 }),
    num('fit', 'Tambahan kerugian fitting', '%', 25, 'Ekivalen belokan, katup, saringan (20–30%).', { min: 0 }),
    num('pr', 'Tekanan sisa di titik akhir', 'm', 5, 'Pompa transfer: 3–5 m. Booster ke fixture: 10–15 m (1–1,5 bar).', { min: 0 }),
    num('eta', 'Efisiensi pompa', '', 0.6, 'Pompa kecil 0,4–0,6; besar 0,7–0,8.', { min: 0.2, max: 0.95 }),
  ],
  calc(v) {
    // a reversed flow, a closed pipe or a pump without efficiency has no head or power to give
    need(v.Q >= 0 && v.D > 0 && v.eta > 0, 'debit tidak boleh negatif; diameter pipa dan efisiensi pompa harus lebih dari 0');
    const Qs = v.Q / 60000;
    const hf = hazen(Qs, v.D / 1000, v.L, 140) * (1 + v.fit / 100);
    const Vel = velocity(Qs, v.D);
    const hv = (Vel * Vel) / 19.62;
    const H = v.hs + v.hd + hf + v.pr + hv;
    const Ph = 9.81 * Qs * H;
    const Pw = Ph / v.eta;
    const Pm = 1.15 * Pw;
    const motor = MOTORS.find((m) => m >= Pm) ?? countUp(Pm);
    return {
      res: [
        R('Kecepatan dalam pipa', Vel, 'm/detik', false, 2),
        R('Kerugian gesek + fitting', hf, 'm', false, 2),
        R('Head total (TDH)', H, 'm', true, 1),
        R('Daya hidrolik', Ph, 'kW', false, 3),
        R('Daya poros', Pw, 'kW', false, 3),
        R('Motor standar (+15%)', motor, 'kW', true),
      ],
      checks: [
        { label: 'Kecepatan pipa ≤ 2 m/detik', ...OK(Vel <= 2) },
        { label: 'Tinggi isap ≤ 6 m (pompa permukaan)', ...OK(v.hs <= 6) },
      ],
      steps: [
        `hf = Hazen-Williams (C = 140) × (1 + ${v.fit}%) = ${f(hf, 2)} m`,
        `TDH = hs + hd + hf + h sisa + v²/2g = ${v.hs} + ${v.hd} + ${f(hf, 2)} + ${v.pr} + ${f(hv, 2)} = ${f(H, 1)} m`,
        `P = ρgQH/η = 9,81 × ${f(Qs, 5)} × ${f(H, 1)} / ${v.eta} = ${f(Pw, 3)} kW`,
      ],
    };
  },
  svg(v, out) {
    return tankSvg('sumber', 'tujuan', SV.t(160, 120, `TDH ${f(row(out, 'Head total (TDH)'), 1)} m`, 'lbl'));
  },
});

C({
  id: 'grease-trap',
  cat: 'plambing',
  name: 'Kapasitas Grease Trap (Penangkap Lemak)',
  std: ['PDI G-101 (pendekatan)'],
  desc: 'Debit puncak dari bak cuci dapur dan volume grease trap berdasarkan waktu tinggal, untuk dapur rumah makan atau gedung.',
  inputs: [
    num('n', 'Jumlah bak cuci', 'buah', 2, 'Jumlah bak/kompartemen sink yang mengalir ke grease trap.', { min: 1, step: 1 }),
    num('Lx', 'Panjang bak', 'cm', 50, 'Dimensi dalam satu bak.', { min: 10 }),
    num('Wx', 'Lebar bak', 'cm', 40, 'Dimensi dalam.', { min: 10 }),
    num('Dx', 'Kedalaman bak', 'cm', 25, 'Dimensi dalam.', { min: 5 }),
    num('dr', 'Waktu pengurasan bak', 'menit', 1, 'Standar PDI: 1 menit (debit maksimum) atau 2 menit.', { min: 0.5 }),
    num('td', 'Waktu tinggal di grease trap', 'menit', 30, 'Agar lemak sempat mengapung: 20–30 menit.', { min: 5 }),
  ],
  calc(v) {
    const Vs = (v.Lx * v.Wx * v.Dx) / 1000;
    const Q = (v.n * Vs * 0.75) / v.dr; // sinks 75 % full
    const V = Q * v.td;
    const a = cbrt2(V / 2000); // length : width : depth = 2 : 1 : 1
    return {
      res: [
        R('Volume per bak', Vs, 'L'),
        R('Debit puncak', Q, 'L/menit', false, 1),
        R('Volume grease trap', V, 'L', true, 0),
        R('Kapasitas tangkap lemak (≈ 2× gpm)', (2 * Q) / 3.785, 'lb', false, 0),
        R('Dimensi tipikal (L:W:D = 2:1:1)', `${f(200 * a, 0)} × ${f(100 * a, 0)} × ${f(100 * a, 0)}`, 'cm'),
      ],
      notes: ['Bersihkan lemak secara berkala (mingguan). Grease trap ditempatkan sedekat mungkin dengan sink, sebelum masuk saluran pembuangan.'],
      steps: [
        `V bak = ${v.Lx} × ${v.Wx} × ${v.Dx} / 1000 = ${f(Vs, 1)} L`,
        `Q = n × V bak × 0,75 (isi efektif) / ${v.dr} menit = ${f(Q, 1)} L/menit`,
        `V trap = Q × ${v.td} menit = ${f(V, 0)} L`,
      ],
    };
  },
  svg() {
    return SV.wrap(320, 170,
      SV.r(60, 50, 200, 90, 'void') +
      SV.r(62, 70, 196, 68, 'water') +
      SV.r(62, 70, 196, 10, 'hl') +
      SV.l(130, 40, 130, 115, 'thick') +
      SV.l(200, 60, 200, 138, 'thick') +
      SV.l(20, 75, 60, 75, 'pipe') +
      SV.l(260, 95, 300, 95, 'pipe') +
      SV.t(160, 65, 'lapisan lemak', 'sm') +
      SV.t(160, 160, 'sekat-sekat penahan lemak', 'sm'));
  },
});

C({
  id: 'rainwater-tank',
  cat: 'plambing',
  name: 'Panen Air Hujan (Rainwater Harvesting)',
  std: ['SNI 8456:2017', 'Permen LH 12/2009'],
  desc: 'Potensi air hujan dari atap per tahun, kontribusi terhadap kebutuhan air, dan volume tangki penampung untuk musim kemarau.',
  inputs: [
    num('A', 'Luas atap tangkapan', 'm²', 120, 'Luas proyeksi atap yang dialirkan ke tangki.', { min: 1 }),
    num('R', 'Curah hujan tahunan', 'mm/tahun', 1800, 'Rata-rata Indonesia 1.500–3.000 mm/tahun (data BMKG setempat).', { min: 100 }),
    num('C', 'Koefisien limpasan atap', '', 0.85, 'Metal/genteng keramik 0,8–0,9; asbes 0,8.', { min: 0.1, max: 1 }),
    num('ff', 'Efisiensi saringan & first flush', '', 0.9, 'Sebagian air awal dibuang untuk membersihkan atap.', { min: 0.3, max: 1 }),
    num('use', 'Pemakaian air hujan per hari', 'L/hari', 300, 'Untuk siram tanaman, flush kloset, cuci mobil (non-minum).', { min: 0 }),
    num('dry', 'Lama periode kering', 'hari', 60, 'Jumlah hari tanpa hujan yang ingin dilayani tangki.', { min: 1 }),
  ],
  calc(v) {
    const Y = ((v.A * v.R) / 1000) * v.C * v.ff;
    const Dy = (v.use * 365) / 1000;
    const share = min(Y / max(Dy, 1e-9), 1) * 100;
    const T = min((v.use * v.dry) / 1000, Y / 2); // never more than half the yearly yield
    return {
      res: [
        R('Potensi air hujan', Y, 'm³/tahun', true),
        R('Rata-rata per hari', (Y / 365) * 1000, 'L/hari', false, 0),
        R('Kebutuhan tahunan', Dy, 'm³/tahun'),
        R('Pemenuhan kebutuhan', share, '%', false, 0),
        R('Volume tangki disarankan', T, 'm³', true),
        R('Hujan sekali 50 mm mengisi', v.A * 0.05 * v.C * v.ff, 'm³'),
      ],
      steps: [
        `Potensi = A × R × C × η = ${v.A} × ${v.R / 1000} × ${v.C} × ${v.ff} = ${f(Y, 1)} m³/tahun`,
        `Tangki = min(pemakaian × hari kering; ½ potensi tahunan) = ${f(T, 2)} m³`,
      ],
    };
  },
  svg() {
    let rain = '';
    for (let i = 0; i < 7; i++) rain += SV.l(50 + 30 * i, 0, 44 + 30 * i, 14, 'pipe');
    return SV.wrap(320, 180,
      SV.p([[40, 70], [140, 20], [240, 70]], 'solid') +
      SV.r(60, 70, 160, 80, 'void') +
      SV.pl([[240, 70], [262, 70], [262, 110]], 'pipe') +
      SV.r(240, 110, 50, 60, 'water') +
      rain +
      SV.t(265, 105, 'tangki', 'sm'));
  },
});

C({
  id: 'infiltration-well',
  cat: 'plambing',
  name: 'Sumur Resapan Air Hujan',
  std: ['SNI 8456:2017'],
  desc: 'Kedalaman dan jumlah sumur resapan dari luas atap, intensitas hujan, permeabilitas tanah, dan durasi hujan (metode Sunjoto).',
  inputs: [
    num('A', 'Luas bidang kedap (atap)', 'm²', 100, 'Luas atap/perkerasan yang dialirkan ke sumur.', { min: 1 }),
    num('I', 'Intensitas hujan', 'mm/jam', 80, 'Intensitas hujan rencana durasi T (60–120 mm/jam).', { min: 1 }),
    num('C', 'Koefisien limpasan', '', 0.95, 'Atap 0,95.', { min: 0.1, max: 1 }),
    num('K', 'Permeabilitas tanah', 'cm/jam', 5, 'SNI 8456: syarat ≥ 2,0 cm/jam. Lanau 2–3,6; pasir halus 3,6–36.', { min: 0.1 }),
    num('r', 'Jari-jari sumur', 'm', 0.5, 'Sumur bulat Ø 0,8–1,4 m (r = 0,4–0,7 m).', { min: 0.2 }),
    num('T', 'Durasi hujan', 'jam', 2, 'Durasi hujan dominan (1–3 jam).', { min: 0.1 }),
    num('Hmax', 'Kedalaman maksimum yang diizinkan', 'm', 3, 'Dasar sumur di atas muka air tanah (min 1,5 m dari MAT).', { min: 0.5 }),
  ],
  calc(v) {
    const Qs = ((v.C * v.I) / 1000) * v.A / 3600;
    const Km = v.K / 100 / 3600;
    const F = 5.5 * v.r;
    const t = v.T * 3600;
    const H = (Qs / (F * Km)) * (1 - exp((-F * Km * t) / (PI * v.r * v.r)));
    const n = countUp(H / v.Hmax);
    const Hn = H / n;
    return {
      res: [
        R('Debit masuk Q', Qs * 1000, 'L/detik', false, 3),
        R('Faktor geometri F', F, 'm'),
        R('Kedalaman total perlu', H, 'm', true),
        R('Jumlah sumur', n, 'buah', true),
        R('Kedalaman per sumur', Hn, 'm'),
        R('Volume tampung per sumur', PI * v.r * v.r * Hn, 'm³'),
      ],
      checks: [{ label: 'Permeabilitas ≥ 2 cm/jam', ...OK(v.K >= 2) }],
      steps: [
        `Q = C·I·A = ${v.C} × ${v.I / 1000} × ${v.A} / 3600 = ${f(Qs * 1000, 3)} L/s`,
        `F = 5,5r = ${f(F, 2)} m; K = ${f(Km * 1e6, 2)}×10⁻⁶ m/s`,
        `H = Q/(F·K) × [1 − e^(−F·K·T/(πr²))] = ${f(H, 2)} m`,
        `n = ⌈${f(H, 2)} / ${v.Hmax}⌉ = ${plainOrDash(n)} sumur`,
      ],
    };
  },
  svg(v, out) {
    const Hd = clamp(row(out, 'Kedalaman per sumur') / v.Hmax, 0.2, 1) * 130;
    let s = SV.r(20, 40, 280, 150, 'soil') +
      SV.l(20, 40, 300, 40, 'thick') +
      SV.r(130, 40, 60, Hd, 'stone') +
      SV.r(126, 32, 68, 8, 'conc') +
      SV.pl([[60, 20], [60, 50], [130, 50]], 'pipe');
    for (let i = 0; i < 3; i++) s += SV.arrow(130, 60 + (i * Hd) / 3, 105, 70 + (i * Hd) / 3, 'diag');
    s += SV.dim(205, 40 + Hd, 205, 40, `${f(row(out, 'Kedalaman per sumur'), 2)} m`, -10);
    return SV.wrap(320, 200, s);
  },
});
