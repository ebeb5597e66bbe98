// Specialist set one: concrete strength gain and crack control, column base plates and
// lipped-channel purlins, SPT liquefaction and infinite slopes, light-steel roof trusses, gypsum
// ceilings, sand-cone density, waterproofing, paving blocks, footfall vibration and story drift.
// Each calculator names its own category; registration appends it to that category's list.
import { C, num, sel, R, OK, f, ceil, sqrt, clamp, rad, barOpts } from '../core/core.js';
import { SV } from '../svg/svg.js';
import { STEEL } from './baja.js';

/** Stops a calculation whose input leaves its formulas without meaning; the page shows the message. */
function need(cond, message) {
  if (!cond) throw new Error(message);
}

/** The numbers packed into one choice key ("4|0.85", "1.2x2.4"). */
const nums = (key, sep = '|') => key.split(sep).map(Number);

/** A step figure that may never be reached: the infinity sign instead of the dash. */
const fi = (x, dec) => (x === Infinity ? '∞' : f(x, dec));

/** Sum of fn over a list. */
const sum = (list, fn) => list.reduce((acc, x) => acc + fn(x), 0);

// ---------------------------------------------------------------- concrete

/** ACI 209 strength ratio fc(t)/fc′28 at age t days for the cement constants a, b. */
const gain = (a, b, t) => t / (a + b * t);

C({
  id: 'umur-kuat-beton',
  cat: 'beton',
  name: 'Perkembangan Kuat Tekan Beton & Waktu Bongkar Bekisting',
  std: ['ACI 209R-92', 'ACI 347R-14'],
  desc: 'Kuat tekan beton pada umur tertentu (3, 7, 14, 28 hari) dan jumlah hari sampai mencapai persentase kuat tekan yang disyaratkan untuk bongkar bekisting atau pembebanan.',
  inputs: [
    num('fc', 'Kuat tekan 28 hari fc′', 'MPa', 25, 'Mutu beton rencana.', { min: 5 }),
    sel('type', 'Jenis semen & perawatan', [
      ['4|0.85', 'Semen tipe I (OPC/PCC), perawatan basah'],
      ['2.3|0.92', 'Semen tipe III (cepat keras), perawatan basah'],
      ['1|0.95', 'Semen tipe I, perawatan uap'],
    ], '4|0.85', 'Konstanta a dan b ACI 209: fc(t) = t/(a + b·t) × fc′28.'),
    num('t', 'Umur yang ditinjau', 'hari', 7, 'Umur beton saat ini.', { min: 0.5 }),
    num('req', 'Persentase kuat tekan yang disyaratkan', '%', 70,
      'Bongkar bekisting samping balok/kolom ±10 MPa atau 50%; bekisting bawah pelat/balok umumnya 70–75% fc′ (dengan perancah ulang).', { min: 1, max: 100 }),
  ],
  calc(v) {
    const [a, b] = nums(v.type);
    const F = (t) => gain(a, b, t);
    const r = v.req / 100;
    // the curve levels off at 1/b of fc′28: a higher share is never reached
    const tReq = r < 1 / b ? (a * r) / (1 - b * r) : Infinity;
    const reached = tReq !== Infinity;
    return {
      res: [
        R('Kuat tekan umur ditinjau', v.fc * F(v.t), 'MPa', true, 1),
        R('Persentase terhadap fc′', F(v.t) * 100, '%', false, 0),
        R('Umur 3 hari', v.fc * F(3), 'MPa', false, 1),
        R('Umur 7 hari', v.fc * F(7), 'MPa', false, 1),
        R('Umur 14 hari', v.fc * F(14), 'MPa', false, 1),
        R('Umur 28 hari', v.fc * F(28), 'MPa', false, 1),
        R(`Hari untuk mencapai ${v.req}%`, reached ? tReq : 'tidak tercapai', reached ? 'hari' : '', true, 1),
      ],
      notes: ['Uji silinder/kubus lapangan tetap menjadi acuan akhir. Suhu tropis (28–32 °C) umumnya mempercepat perkembangan kuat tekan awal.'],
      steps: [
        `fc(t) = fc′ × t/(a + b·t), a = ${a}, b = ${b}`,
        `fc(${v.t}) = ${v.fc} × ${v.t}/(${a} + ${b}×${v.t}) = ${f(v.fc * F(v.t), 2)} MPa`,
        `t perlu = a·r/(1 − b·r) = ${a}×${r}/(1 − ${b}×${r}) = ${fi(tReq, 1)} hari`,
      ],
    };
  },
  svg(v) {
    const [a, b] = nums(v.type);
    const X = (t) => 40 + (t / 56) * 260;
    const Y = (p) => 170 - 150 * p;
    const at = (t) => Y(Math.min(gain(a, b, t), 1.2) / 1.2);
    const ages = Array.from({ length: 112 }, (_, i) => 0.5 * (i + 1));
    const Yr = Y(v.req / 100 / 1.2);
    return SV.wrap(320, 200,
      SV.l(40, 170, 300, 170) + SV.l(40, 170, 40, 15) +
      SV.pl(ages.map((t) => [X(t), at(t)]), 'diag') +
      SV.l(40, Yr, 300, Yr, 'dash') +
      SV.l(170, 20, 170, 170, 'dash') + SV.t(170, 188, '28 hari', 'sm') +
      SV.t(44, Yr - 4, `${v.req}%`, 'sm', 'start') +
      SV.c(X(v.t), at(v.t), 5, 'bar'));
  },
});

C({
  id: 'kontrol-retak',
  cat: 'beton',
  name: 'Kontrol Retak & Lebar Retak Beton',
  std: ['SNI 2847:2019 Ps. 24.3', 'Gergely–Lutz'],
  desc: 'Jarak tulangan maksimum untuk mengendalikan retak lentur serta perkiraan lebar retak (Gergely–Lutz) dibandingkan batas lebar retak menurut lingkungan.',
  inputs: [
    num('fy', 'Mutu baja fy', 'MPa', 420, 'Tegangan leleh tulangan.', { min: 240 }),
    num('fs', 'Tegangan baja saat layan fs', 'MPa', 0, 'Isi 0 untuk memakai fs = ⅔fy (diizinkan SNI 2847).', { min: 0 }),
    num('cc', 'Selimut bersih ke tulangan lentur cc', 'mm', 40, 'Jarak muka tarik ke permukaan tulangan utama.', { min: 10 }),
    sel('d', 'Diameter tulangan', barOpts([10, 13, 16, 19, 22, 25, 29]), 16, 'Tulangan tarik.'),
    num('s', 'Jarak tulangan terpasang', 'mm', 150, 'Jarak as ke as tulangan tarik.', { min: 25 }),
    sel('beta', 'Jenis elemen (β)', [[1.2, 'Balok (β ≈ 1,2)'], [1.35, 'Pelat (β ≈ 1,35)']], 1.2,
      'Rasio jarak sumbu netral ke serat tarik terhadap ke tulangan.'),
    sel('lim', 'Lingkungan (lebar retak izin)', [
      [0.4, 'Kering / interior (0,40 mm)'],
      [0.3, 'Lembap, tanah (0,30 mm)'],
      [0.2, 'Air laut / percikan (0,15–0,20 mm)'],
      [0.1, 'Struktur penahan air (0,10 mm)'],
    ], 0.3, 'Acuan ACI 224R.'),
  ],
  calc(v) {
    const fs = v.fs > 0 ? v.fs : (2 * v.fy) / 3;
    // without a positive stress the spacing limit is infinite and the crack width zero or negative:
    // both checks would pass on figures that mean nothing
    need(fs > 0, 'Tegangan layan fs harus lebih dari 0 (isi fs atau fy)');
    need(v.s > 0, 'Jarak tulangan harus lebih dari 0');
    need(v.cc >= 0, 'Selimut bersih cc tidak boleh negatif');
    const s1 = (380 * 280) / fs - 2.5 * v.cc;
    const s2 = (300 * 280) / fs;
    const smax = Math.min(s1, s2);
    const dc = v.cc + v.d / 2;
    const A = 2 * dc * v.s;
    const w = (0.011 * v.beta * fs * Math.cbrt(dc * A)) / 1000;
    return {
      res: [
        R('Tegangan layan fs', fs, 'MPa', false, 0),
        R('Jarak maksimum SNI 2847', smax, 'mm', true, 0),
        R('Luas tarik efektif per batang A', A, 'mm²', false, 0),
        R('Perkiraan lebar retak', w, 'mm', true, 3),
        R('Batas lebar retak', v.lim, 'mm'),
      ],
      checks: [
        { label: `s = ${v.s} ≤ ${f(smax, 0)} mm`, ...OK(v.s <= smax) },
        { label: 'Lebar retak ≤ batas', ...OK(w <= v.lim) },
      ],
      steps: [
        `s ≤ 380(280/fs) − 2,5cc = ${f(s1, 0)}; s ≤ 300(280/fs) = ${f(s2, 0)} mm`,
        `dc = ${v.cc} + ${v.d}/2 = ${dc} mm; A = 2·dc·s = ${f(A, 0)} mm²`,
        `w = 0,011·β·fs·∛(dc·A) × 10⁻³ = ${f(w, 3)} mm`,
      ],
    };
  },
  svg(v, out) {
    const bars = [50, 90, 130, 170, 210, 250];
    return SV.wrap(320, 185,
      SV.r(30, 40, 260, 90, 'conc') +
      bars.map((x) => SV.c(x, 124 - v.cc / 3, 5, 'bar')).join('') +
      bars.map((x) => SV.path(`M${x + 20} 130 l2 -18 l-3 -10`, 'diag2')).join('') +
      SV.dim(50, 150, 90, 150, `s = ${v.s}`, 12) +
      SV.t(160, 30, `w ≈ ${f(out.res[3].value, 2)} mm`, 'lbl'));
  },
});

// ---------------------------------------------------------------- steel

/** Base plate thicknesses on offer (mm), ascending. */
const PLATES = [10, 12, 16, 19, 20, 22, 25, 28, 30, 32, 36, 40, 45, 50];

C({
  id: 'base-plate',
  cat: 'baja',
  name: 'Pelat Landasan Kolom Baja (Base Plate)',
  std: ['AISC Design Guide 1', 'SNI 1729:2020'],
  desc: 'Ukuran dan tebal pelat landasan kolom WF/H akibat beban aksial tekan, dengan kuat tumpu beton pedestal dan jumlah angkur minimum.',
  inputs: [
    sel('p', 'Profil kolom', STEEL.opts, 11, 'Profil WF/H kolom.'),
    num('Pu', 'Beban aksial terfaktor Pu', 'kN', 900, 'Gaya tekan ultimit.', { min: 1 }),
    num('fc', 'fc′ pedestal / pondasi', 'MPa', 25, 'Mutu beton di bawah pelat (grouting non-susut di atasnya).', { min: 15 }),
    num('Fy', 'Fy pelat', 'MPa', 240, 'BJ 37 = 240 MPa.', { min: 200 }),
    num('N', 'Panjang pelat N (arah d)', 'mm', 350, 'Minimal d + 2×50 mm untuk ruang angkur.', { min: 100 }),
    num('B', 'Lebar pelat B (arah bf)', 'mm', 350, 'Minimal bf + 2×50 mm.', { min: 100 }),
    num('P', 'Sisi pedestal (bujur sangkar)', 'mm', 500, 'Menentukan A2 untuk peningkatan kuat tumpu (√(A2/A1) ≤ 2).', { min: 100 }),
  ],
  calc(v) {
    // a plate without area has no bearing and an infinite thickness; two negative sides would
    // multiply into a positive area and pass the bearing check
    need(v.N > 0 && v.B > 0, 'Ukuran pelat N dan B harus lebih dari 0');
    need(v.Fy > 0, 'Fy pelat harus lebih dari 0');
    need(v.Pu >= 0, 'Pu harus gaya tekan (≥ 0); gaya tarik memerlukan desain angkur tersendiri');
    const s = STEEL.get(v.p);
    const A1 = v.N * v.B;
    const A2 = Math.max(v.P ** 2, A1);
    const r = Math.min(sqrt(A2 / A1), 2);
    const phiPp = (0.65 * 0.85 * v.fc * A1 * r) / 1000;
    const m = (v.N - 0.95 * s.d) / 2;
    const n = (v.B - 0.8 * s.bf) / 2;
    const ln = sqrt(s.d * s.bf) / 4;
    const l = Math.max(m, n, ln);
    const t = l * sqrt((2 * v.Pu * 1000) / (0.9 * v.Fy * v.B * v.N));
    const tp = PLATES.find((x) => x >= t) ?? ceil(t);
    return {
      res: [
        R('Luas pelat A1', A1, 'mm²', false, 0),
        R('√(A2/A1)', r, '', false, 2),
        R('Kuat tumpu φPp', phiPp, 'kN', true, 0),
        R('m', m, 'mm', false, 1),
        R('n', n, 'mm', false, 1),
        R('λn′', ln, 'mm', false, 1),
        R('Tebal perlu', t, 'mm', false, 1),
        R('Tebal pelat dipakai', tp, 'mm', true),
        R('Angkur minimum', '4 × M16 (OSHA)'),
      ],
      checks: [
        { label: 'Pu ≤ φPp (tumpu beton)', ...OK(v.Pu <= phiPp) },
        { label: 'Pelat lebih besar dari profil + 2×50 mm', ...OK(v.N >= s.d + 100 && v.B >= s.bf + 100, 'OK', 'PERBESAR') },
      ],
      notes: ['Untuk kolom dengan momen atau gaya tarik, angkur dan pelat harus didesain terhadap momen (eksentrisitas) — gunakan AISC DG1 Bab 3.'],
      steps: [
        `φPp = 0,65 × 0,85fc′ × A1 × √(A2/A1) = ${f(phiPp, 0)} kN`,
        `m = (N − 0,95d)/2 = ${f(m, 1)}; n = (B − 0,8bf)/2 = ${f(n, 1)}; λn′ = √(d·bf)/4 = ${f(ln, 1)} mm (λ = 1, konservatif)`,
        `t = ℓ√(2Pu/(0,9·Fy·B·N)) = ${f(l, 1)} × √(2×${v.Pu}×10³/(0,9×${v.Fy}×${v.B}×${v.N})) = ${f(t, 1)} mm`,
      ],
    };
  },
  svg(v) {
    const s = STEEL.get(v.p);
    const sc = 200 / Math.max(v.P, v.N, v.B);
    const [Pp, Bp, Np] = [v.P * sc, v.B * sc, v.N * sc];
    const dp = s.d * sc;
    const bfp = s.bf * sc;
    const tfp = Math.max(s.tf * sc, 2);
    const twp = Math.max(s.tw * sc, 2);
    const dx = Bp / 2 - 12;
    const dy = Np / 2 - 12;
    return SV.wrap(320, 250,
      SV.r(160 - Pp / 2, 110 - Pp / 2, Pp, Pp, 'conc') +
      SV.r(160 - Bp / 2, 110 - Np / 2, Bp, Np, 'steel') +
      SV.r(160 - bfp / 2, 110 - dp / 2, bfp, tfp, 'solid top') +
      SV.r(160 - bfp / 2, 110 + dp / 2 - tfp, bfp, tfp, 'solid top') +
      SV.r(160 - twp / 2, 110 - dp / 2, twp, dp, 'solid top') +
      [[-1, -1], [1, -1], [-1, 1], [1, 1]].map(([i, j]) => SV.c(160 + i * dx, 110 + j * dy, 4, 'void')).join('') +
      SV.dim(160 - Bp / 2, 222, 160 + Bp / 2, 222, `B = ${v.B}`, 12));
  },
});

// Cold-formed lipped channel purlins: name, depth H, flange width B, lip C, thickness t (mm).
const CSEC = [
  ['C 100×50×20×2,3', 100, 50, 20, 2.3],
  ['C 125×50×20×2,3', 125, 50, 20, 2.3],
  ['C 150×50×20×2,3', 150, 50, 20, 2.3],
  ['C 150×50×20×3,2', 150, 50, 20, 3.2],
  ['C 150×65×20×3,2', 150, 65, 20, 3.2],
  ['C 200×75×20×3,2', 200, 75, 20, 3.2],
];

/**
 * Section properties of a lipped channel built from five rectangles (flanges, web, lips), each
 * [width along x, height along y, centroid x, centroid y], x from the back of the web, y from the top.
 */
function lipC(H, B, Cl, t) {
  const parts = [
    [B, t, B / 2, t / 2],
    [B, t, B / 2, H - t / 2],
    [t, H - 2 * t, t / 2, H / 2],
    [t, Cl - t, B - t / 2, t + (Cl - t) / 2],
    [t, Cl - t, B - t / 2, H - t - (Cl - t) / 2],
  ];
  const A = sum(parts, ([w, h]) => w * h);
  const xc = sum(parts, ([w, h, x]) => w * h * x) / A;
  const Ix = sum(parts, ([w, h, , y]) => (w * h ** 3) / 12 + w * h * (y - H / 2) ** 2);
  const Iy = sum(parts, ([w, h, x]) => (h * w ** 3) / 12 + w * h * (x - xc) ** 2);
  return { A, Ix, Iy, Sx: Ix / (H / 2), Sy: Iy / Math.max(xc, B - xc), kg: A * 7850e-6 };
}

C({
  id: 'gording-kanal',
  cat: 'baja',
  name: 'Gording Kanal C (Lentur Dua Arah)',
  std: ['SNI 1729:2020', 'SNI 1727:2020'],
  desc: 'Cek gording baja kanal C berlipat pada atap miring: momen dua arah dengan trekstang (sagrod), rasio interaksi, dan lendutan.',
  inputs: [
    sel('p', 'Profil gording', CSEC.map((row, i) => [i, row[0]]), 3, 'Kanal C berlipat (lip channel).'),
    num('L', 'Bentang gording (jarak kuda-kuda)', 'm', 6, 'Jarak antar kuda-kuda/balok.', { min: 1 }),
    num('s', 'Jarak antar gording', 'm', 1.2, 'Jarak miring antar gording.', { min: 0.3 }),
    num('a', 'Kemiringan atap', '°', 20, 'Sudut atap.', { min: 0, max: 60 }),
    num('D', 'Beban mati penutup atap', 'kPa', 0.15,
      'Spandek/metal ±0,05–0,10; genteng metal pasir 0,10; genteng beton ±0,50 kPa (+ plafon bila digantung).', { min: 0 }),
    num('Lr', 'Beban hidup atap', 'kPa', 0.96, 'SNI 1727: 0,96 kPa (atap datar/landai), dapat direduksi untuk atap miring.', { min: 0 }),
    sel('sag', 'Trekstang (sagrod)', [[1, 'Tanpa'], [2, '1 baris di tengah bentang'], [3, '2 baris (sepertiga bentang)']], 2,
      'Trekstang memperpendek bentang sumbu lemah.'),
    num('Fy', 'Fy', 'MPa', 240, 'BJ 37 = 240 MPa (gording C hot/cold formed umumnya 240–275).', { min: 200 }),
  ],
  calc(v) {
    // Out of these ranges a moment or a capacity turns negative and the interaction ratio
    // would pass however large the real demand; uplift is a separate check (see the note).
    need(v.L > 0, 'Bentang gording harus lebih dari 0');
    need(v.s > 0, 'Jarak antar gording harus lebih dari 0');
    need(v.a >= 0 && v.a <= 90, 'Kemiringan atap harus antara 0° dan 90°');
    need(v.D >= 0 && v.Lr >= 0, 'Beban atap tidak boleh negatif');
    need(v.Fy > 0, 'Fy harus lebih dari 0');
    const [, H, B, Cl, t] = CSEC[v.p];
    const P = lipC(H, B, Cl, t);
    const sw = (P.kg * 9.81) / 1000;
    const q = 1.2 * (v.D * v.s + sw) + 1.6 * v.Lr * v.s;
    const qx = q * Math.cos(rad(v.a));
    const qy = q * Math.sin(rad(v.a));
    const Mx = (qx * v.L ** 2) / 8;
    const My = (qy * (v.L / v.sag) ** 2) / 8;
    const Rx = (Mx * 1e6) / (0.9 * v.Fy * P.Sx);
    const Ry = (My * 1e6) / (0.9 * v.Fy * P.Sy);
    const ratio = Rx + Ry;
    const qs = (v.D * v.s + sw + v.Lr * v.s) * Math.cos(rad(v.a));
    const dl = (5 * qs * (v.L * 1000) ** 4) / (384 * 200000 * P.Ix);
    const lim = (v.L * 1000) / 240;
    return {
      res: [
        R('Berat gording', P.kg, 'kg/m', false, 2),
        R('Ix', P.Ix / 1e4, 'cm⁴', false, 1),
        R('Sx', P.Sx / 1e3, 'cm³', false, 2),
        R('Sy', P.Sy / 1e3, 'cm³', false, 2),
        R('Mux', Mx, 'kN·m', false, 2),
        R('Muy', My, 'kN·m', false, 3),
        R('Rasio interaksi', ratio, '', true, 3),
        R('Lendutan layan', dl, 'mm', true, 1),
        R('Batas L/240', lim, 'mm', false, 1),
      ],
      checks: [
        { label: 'Mux/φMnx + Muy/φMny ≤ 1', ...OK(ratio <= 1) },
        { label: 'Lendutan ≤ L/240', ...OK(dl <= lim) },
      ],
      notes: ['Periksa juga beban angin hisap (uplift) yang dapat membalik arah momen, terutama untuk atap ringan.'],
      steps: [
        `q = 1,2(D·s + bs) + 1,6Lr·s = ${f(q, 3)} kN/m`,
        `qx = q cos α = ${f(qx, 3)}; qy = q sin α = ${f(qy, 3)} kN/m`,
        `Mx = qx·L²/8 = ${f(Mx, 2)}; My = qy·(L/${v.sag})²/8 = ${f(My, 3)} kN·m`,
        `Rasio = ${f(Rx, 3)} + ${f(Ry, 3)} = ${f(ratio, 3)} (Mn = Fy·S, konservatif tanpa tekuk lokal)`,
      ],
    };
  },
  svg(v) {
    const [name, H, B, Cl] = CSEC[v.p];
    const Hp = 0.8 * H;
    const Bp = 0.8 * B;
    const Cp = 0.8 * Cl;
    const tn = Math.tan(rad(v.a));
    let purlins = '';
    for (let i = 0; i < 4; i++) {
      const px = 185 + 32 * i;
      purlins += SV.r(px, 170 - (px - 170) * tn - 10, 8, 10, 'steel');
    }
    return SV.wrap(320, 200,
      SV.pl([[70 + Bp, 40 + Cp], [70 + Bp, 40], [70, 40], [70, 40 + Hp], [70 + Bp, 40 + Hp], [70 + Bp, 40 + Hp - Cp]], 'thick') +
      SV.t(70 + Bp / 2, 62 + Hp, name, 'sm') +
      SV.l(170, 170, 300, 170 - 130 * tn, 'thick') +
      purlins +
      SV.t(250, 190, `α = ${v.a}°`, 'sm'));
  },
});

// ---------------------------------------------------------------- geotechnics

C({
  id: 'likuifaksi',
  cat: 'geo',
  name: 'Potensi Likuifaksi (Metode SPT)',
  std: ['Youd et al. 2001 (NCEER)', 'SNI 8460:2017', 'SNI 1726:2019'],
  desc: 'Faktor keamanan terhadap likuifaksi pada satu kedalaman: CSR akibat gempa vs CRR dari N-SPT terkoreksi, termasuk koreksi kadar halus dan magnitudo.',
  inputs: [
    num('z', 'Kedalaman titik tinjau', 'm', 6, 'Kedalaman lapisan pasir yang dicek (umumnya < 20 m).', { min: 0.5, max: 23 }),
    num('N', 'N-SPT lapangan', 'pukulan', 10, 'Nilai N terukur pada kedalaman tersebut.', { min: 0 }),
    num('ER', 'Efisiensi energi hammer', '%', 60, 'Donut hammer ±45%, safety ±60%, otomatis ±80%.', { min: 30, max: 100 }),
    num('FC', 'Kadar butir halus (lolos #200)', '%', 10, 'Dari analisis saringan.', { min: 0, max: 100 }),
    num('g', 'Berat isi tanah rata-rata', 'kN/m³', 18, 'Rata-rata di atas titik tinjau.', { min: 10 }),
    num('gw', 'Kedalaman muka air tanah', 'm', 1.5, 'Likuifaksi hanya terjadi di bawah muka air tanah.', { min: 0 }),
    num('amax', 'Percepatan tanah puncak PGAM', 'g', 0.35, 'PGAM = FPGA × PGA dari peta SNI 1726:2019 (contoh Palu ±0,5–0,6 g).', { min: 0.01 }),
    num('Mw', 'Magnitudo gempa rencana', 'Mw', 7, 'Umumnya 6,5–7,5.', { min: 5, max: 9 }),
  ],
  calc(v) {
    // Each of these would zero the cyclic stress or the magnitude term, or drive the blow count
    // into the pole of the CRR curve: FS would come out infinite and read as safe.
    need(v.z > 0, 'Kedalaman titik tinjau harus lebih dari 0');
    need(v.g > 0, 'Berat isi tanah harus lebih dari 0');
    need(v.N >= 0, 'N-SPT tidak boleh negatif');
    need(v.ER >= 0, 'Efisiensi energi hammer tidak boleh negatif');
    need(v.amax > 0, 'Percepatan tanah puncak harus lebih dari 0');
    need(v.Mw > 0, 'Magnitudo gempa harus lebih dari 0');
    const sv = v.g * v.z;
    const u = Math.max(v.z - v.gw, 0) * 9.81;
    const sve = Math.max(sv - u, 1);
    const rd = v.z <= 9.15 ? 1 - 0.00765 * v.z : 1.174 - 0.0267 * v.z;
    need(rd > 0, 'Kedalaman di luar jangkauan faktor reduksi rd (z < 44 m)');
    const CSR = ((0.65 * v.amax * sv) / sve) * rd;
    const CN = Math.min(sqrt(100 / sve), 1.7);
    const CR = v.z < 4 ? 0.75 : v.z < 6 ? 0.85 : v.z < 10 ? 0.95 : 1;
    const N60 = v.N * CN * (v.ER / 60) * CR;
    const [alpha, beta] = v.FC <= 5 ? [0, 1]
      : v.FC < 35 ? [Math.exp(1.76 - 190 / v.FC ** 2), 0.99 + v.FC ** 1.5 / 1000]
        : [5, 1.2];
    const Ncs = alpha + beta * N60;
    // from 30 blows on the sand is too dense to liquefy
    const CRR = Ncs < 30 ? 1 / (34 - Ncs) + Ncs / 135 + 50 / (10 * Ncs + 45) ** 2 - 1 / 200 : Infinity;
    const MSF = 10 ** 2.24 / v.Mw ** 2.56;
    const FS = v.z <= v.gw ? Infinity : (CRR * MSF) / CSR;
    return {
      res: [
        R('σv total', sv, 'kPa', false, 1),
        R('σ′v efektif', sve, 'kPa', false, 1),
        R('rd', rd, '', false, 3),
        R('CSR', CSR, '', false, 3),
        R('(N1)60', N60, '', false, 1),
        R('(N1)60cs', Ncs, '', false, 1),
        R('CRR7,5', CRR === Infinity ? 'tidak berpotensi (N ≥ 30)' : CRR, '', false, 3),
        R('MSF', MSF, '', false, 3),
        R('FS likuifaksi', FS === Infinity ? '∞' : FS, '', true, 2),
      ],
      checks: [
        { label: 'FS ≥ 1,3 (SNI 8460: aman terhadap likuifaksi)', ...OK(FS >= 1.3, 'AMAN', 'BERPOTENSI LIKUIFAKSI') },
      ],
      notes: ['Analisis satu titik. Lakukan di setiap interval kedalaman dari data bor untuk mendapatkan profil FS, lalu hitung indeks potensi likuifaksi (LPI) dan penurunan.'],
      steps: [
        `CSR = 0,65 × amax × σv/σ′v × rd = 0,65 × ${v.amax} × ${f(sv, 1)}/${f(sve, 1)} × ${f(rd, 3)} = ${f(CSR, 3)}`,
        `(N1)60 = N × CN × ER/60 × CR = ${v.N} × ${f(CN, 3)} × ${f(v.ER / 60, 2)} × ${CR} = ${f(N60, 1)}`,
        `Koreksi kadar halus: α = ${f(alpha, 2)}, β = ${f(beta, 3)} → (N1)60cs = ${f(Ncs, 1)}`,
        `CRR7,5 = 1/(34 − N) + N/135 + 50/(10N + 45)² − 1/200 = ${fi(CRR, 3)}`,
        `MSF = 10^2,24 / Mw^2,56 = ${f(MSF, 3)}; FS = CRR × MSF / CSR = ${fi(FS, 2)}`,
      ],
    };
  },
  svg(v, out) {
    const fs = out.res[8].value;
    const yz = 30 + 7 * Math.min(v.z, 23);
    const yw = 30 + 6 * v.gw;
    let quake = '';
    for (let i = 0; i < 3; i++) quake += SV.path(`M${40 + 90 * i} 205 l10 -8 l10 8 l10 -8 l10 8`, 'diag2');
    return SV.wrap(320, 210,
      SV.r(20, 30, 280, 170, 'soil') +
      // a water table below the drawn column leaves no saturated zone (never a negative height)
      SV.r(20, yw, 280, Math.max(170 - 6 * v.gw, 0), 'water') +
      SV.l(20, 30, 300, 30, 'thick') +
      SV.c(160, yz, 8, typeof fs === 'number' && fs < 1.3 ? 'bar' : 'hl') +
      SV.t(175, yz + 4, `z = ${v.z} m, FS = ${f(fs, 2)}`, 'lbl', 'start') +
      SV.t(26, yw - 4, '▽ MAT', 'sm', 'start') +
      quake);
  },
});

C({
  id: 'lereng-tak-hingga',
  cat: 'geo',
  name: 'Stabilitas Lereng Tak Hingga',
  std: ['Mekanika tanah (Taylor/Skempton)', 'SNI 8460:2017'],
  desc: 'Faktor keamanan lereng panjang dengan bidang longsor sejajar permukaan (longsoran dangkal), termasuk pengaruh muka air tanah di dalam lapisan.',
  inputs: [
    num('b', 'Kemiringan lereng β', '°', 30, 'Sudut lereng terhadap horizontal.', { min: 1, max: 80 }),
    num('z', 'Kedalaman bidang longsor', 'm', 2, 'Tebal lapisan lapuk/tanah di atas batuan atau lapisan keras.', { min: 0.1 }),
    num('c', 'Kohesi efektif c′', 'kPa', 5, 'Tanah residual 0–15 kPa.', { min: 0 }),
    num('phi', 'Sudut geser efektif φ′', '°', 32, 'Pasir/lanau 28–36°.', { min: 0, max: 50 }),
    num('g', 'Berat isi tanah γ', 'kN/m³', 19, 'Berat isi jenuh bila muka air tinggi.', { min: 10 }),
    num('m', 'Rasio tinggi muka air m = hw/z', '', 0.5, '0 = kering; 1 = muka air di permukaan (hujan lebat).', { min: 0, max: 1 }),
  ],
  calc(v) {
    // flat ground, a layer of no depth or weightless soil make FS infinite, which would read as safe
    need(v.b > 0 && v.b < 90, 'Kemiringan lereng β harus antara 0° dan 90°');
    need(v.z > 0, 'Kedalaman bidang longsor harus lebih dari 0');
    need(v.g > 0, 'Berat isi tanah harus lebih dari 0');
    const b = rad(v.b);
    const tb = Math.tan(b);
    const Tc = v.c / (v.g * v.z * Math.cos(b) ** 2 * tb);
    const friction = (m) => ((1 - (m * 9.81) / v.g) * Math.tan(rad(v.phi))) / tb;
    const FS = Tc + friction(v.m);
    const FSsat = Tc + friction(1);
    return {
      res: [
        R('FS kondisi rencana', FS, '', true, 2),
        R('FS kering (m = 0)', Tc + friction(0), '', false, 2),
        R('FS jenuh penuh (m = 1)', FSsat, '', false, 2),
      ],
      checks: [
        { label: 'FS ≥ 1,5 (statik permanen)', ...OK(FS >= 1.5) },
        { label: 'FS jenuh ≥ 1,1 (kondisi ekstrem)', ...OK(FSsat >= 1.1) },
      ],
      notes: ['Untuk lereng terbatas (bidang longsor lingkaran) gunakan metode Bishop/Morgenstern-Price dengan software. Perbaikan: drainase horizontal, terasering, vegetasi berakar dalam, dinding penahan.'],
      steps: [
        'FS = c′/(γ·z·cos²β·tanβ) + (1 − m·γw/γ)·tanφ′/tanβ',
        `= ${f(Tc, 3)} + ${f(friction(v.m), 3)} = ${f(FS, 2)}`,
      ],
    };
  },
  svg(v) {
    const b = rad(v.b);
    const cb = Math.cos(b);
    const sb = Math.sin(b);
    const x1 = 50 + 200 * cb;
    const y1 = 180 - 200 * sb;
    const d = clamp(10 * v.z, 8, 40);
    return SV.wrap(320, 200,
      SV.p([[50, 180], [x1, y1], [310, y1], [310, 180]], 'soilL') +
      SV.p([[50, 180], [x1, y1], [x1 + d * sb, y1 + d * cb], [50 + d * sb, 180 + d * cb]], 'bad') +
      SV.l(50, 180, x1, y1, 'thick') +
      SV.arrow(50 + 120 * cb, 175 - 120 * sb, 50 + 80 * cb, 175 - 80 * sb, 'load') +
      SV.t(80, 175, `β = ${v.b}°`, 'dimt'));
  },
});
