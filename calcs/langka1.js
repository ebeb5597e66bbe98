// Langka set one, the less common calculators: concrete strength gain and crack control, column
// base plates and lipped-channel purlins, SPT liquefaction and infinite slopes, light-steel roof
// trusses, gypsum ceilings, sand-cone density, waterproofing, paving blocks, footfall vibration
// and story drift. Each calculator names its own category; registration appends it to that list.
import { C, num, sel, R, OK, f, ceil, sqrt, clamp, rad, barOpts, need, PI, countUp, plainOrDash } from '../core/core.js';
import { SV } from '../svg/svg.js';
import { STEEL } from './baja.js';

/** The numbers packed into one choice key ("4|0.85", "1.2x2.4"). */
const nums = (key, sep = '|') => key.split(sep).map(Number);

/** A step figure that may never be reached: the infinity sign instead of the dash. */
const fi = (x, dec) => (x === Infinity ? '∞' : f(x, dec));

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
    // both checks would pass on figures that mean nothing; a stress so small that the limit
    // overflows is that case too
    need(fs > 0 && Number.isFinite((380 * 280) / fs), 'Tegangan layan fs harus lebih dari 0 (isi fs atau fy)');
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
    // A2 is the largest area of the square pedestal geometrically similar to the plate: its long
    // side is P, its short side P·min(N, B)/max(N, B).
    const A2 = Math.max((v.P ** 2 * Math.min(v.N, v.B)) / Math.max(v.N, v.B), A1);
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
        `A2 = P²·min(N, B)/max(N, B) = ${f(A2, 0)} mm² (sebangun dengan A1); φPp = 0,65 × 0,85fc′ × A1 × √(A2/A1) = ${f(phiPp, 0)} kN`,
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
 * Section properties of a cold-formed lipped channel as the JIS G 3350 tables give them: the four
 * corners are bends of inner radius t (outer 2t), so the straight web, flanges and lips stop 2t
 * short of each outer corner. x from the back of the web, y from the top, both in mm.
 */
function lipC(H, B, Cl, t) {
  // straight parts as [x0, x1, y0, y1]: web, top and bottom flange, top and bottom lip
  const flats = [
    [0, t, 2 * t, H - 2 * t],
    [2 * t, B - 2 * t, 0, t],
    [2 * t, B - 2 * t, H - t, H],
    [B - t, B, 2 * t, Cl],
    [B - t, B, H - Cl, H - 2 * t],
  ];
  // bends as [centre x, centre y, side of x, side of y]: a quarter ring between radii t and 2t
  const bends = [
    [2 * t, 2 * t, -1, -1],
    [2 * t, H - 2 * t, -1, 1],
    [B - 2 * t, 2 * t, 1, -1],
    [B - 2 * t, H - 2 * t, 1, 1],
  ];
  const ri = t;
  const ro = 2 * t;
  const qA = (PI / 4) * (ro ** 2 - ri ** 2);
  const qd = (4 * (ro ** 3 - ri ** 3)) / (3 * PI * (ro ** 2 - ri ** 2)); // centroid offset on each axis
  const qI = (PI / 16) * (ro ** 4 - ri ** 4); // about either axis through the centre
  // area, first and second moments about the outer top-left corner
  let A = 0;
  let Qx = 0;
  let Qy = 0;
  let Ixx = 0;
  let Iyy = 0;
  for (const [x0, x1, y0, y1] of flats) {
    const [w, h] = [x1 - x0, y1 - y0];
    const [x, y] = [(x0 + x1) / 2, (y0 + y1) / 2];
    A += w * h;
    Qx += w * h * x;
    Qy += w * h * y;
    Ixx += (w * h ** 3) / 12 + w * h * y ** 2;
    Iyy += (h * w ** 3) / 12 + w * h * x ** 2;
  }
  for (const [x, y, sx, sy] of bends) {
    A += qA;
    Qx += qA * (x + sx * qd);
    Qy += qA * (y + sy * qd);
    Ixx += qI + 2 * y * sy * qA * qd + qA * y ** 2;
    Iyy += qI + 2 * x * sx * qA * qd + qA * x ** 2;
  }
  const xc = Qx / A;
  const Ix = Ixx - A * (Qy / A) ** 2;
  const Iy = Iyy - A * xc ** 2;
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
        // a span beyond reach makes both the deflection and its limit infinite: no pass on that
        { label: 'Lendutan ≤ L/240', ...OK(Number.isFinite(dl) && dl <= lim) },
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

// ---------------------------------------------------------------- general construction

// Panel points are walked one by one; past this many the span is absurd and the walk would stall.
const MAX_PANELS = 1000;

C({
  id: 'rangka-baja-ringan',
  cat: 'umum',
  name: 'Kebutuhan Rangka Atap Baja Ringan',
  std: ['SNI 8399:2017 (pembanding)'],
  desc: 'Estimasi jumlah kuda-kuda, batang kanal C, reng, dan sekrup untuk atap pelana baja ringan dari ukuran bangunan, kemiringan, dan jarak kuda-kuda.',
  inputs: [
    num('L', 'Panjang bangunan', 'm', 12, 'Panjang searah bubungan.', { min: 2 }),
    num('W', 'Bentang kuda-kuda', 'm', 8, 'Lebar bangunan (as ke as tumpuan).', { min: 2 }),
    num('a', 'Kemiringan atap', '°', 30, 'Genteng keramik/beton ≥ 30°; genteng metal ≥ 15°.', { min: 10, max: 60 }),
    num('o', 'Overstek', 'm', 0.8, 'Juluran atap.', { min: 0 }),
    num('s', 'Jarak kuda-kuda', 'm', 1.2, 'Genteng metal 1,2–1,5 m; genteng beton/keramik 1,0–1,2 m.', { min: 0.6 }),
    num('rs', 'Jarak reng', 'cm', 30, 'Sesuai genteng: metal ±30–40 cm, beton/keramik ±25–33 cm.', { min: 10 }),
    num('kgC', 'Berat kanal C75 per m', 'kg/m', 0.85, 'C75 tebal 0,75 mm ±0,85 kg/m (cek brosur).', { min: 0.1 }),
    num('kgR', 'Berat reng per m', 'kg/m', 0.4, 'Reng 0,45 mm ±0,40 kg/m.', { min: 0.1 }),
  ],
  calc(v) {
    // a spacing of nothing would count infinitely many trusses or batten rows
    need(v.s > 0, 'Jarak kuda-kuda harus lebih dari 0');
    need(v.rs > 0, 'Jarak reng harus lebih dari 0');
    const a = rad(v.a);
    const nT = countUp(v.L / v.s) + 1;
    const hR = (v.W / 2) * Math.tan(a);
    const rafter = (v.W / 2 + v.o) / Math.cos(a);
    const top = 2 * rafter;
    const panels = Math.max(2, 2 * countUp(v.W / 2 / 1.0));
    need(panels <= MAX_PANELS, `Bentang kuda-kuda terlalu besar (maksimum ${MAX_PANELS} panel)`);
    const pw = v.W / panels;
    let webs = 0;
    for (let i = 1; i < panels; i++) {
      const x = i * pw;
      const h = (x <= v.W / 2 ? x : v.W - x) * Math.tan(a);
      webs += h + sqrt(pw ** 2 + h ** 2); // a vertical and a diagonal
    }
    const perT = top + v.W + webs;
    const totC = perT * nT;
    const rows = 2 * (countUp(rafter / (v.rs / 100)) + 1);
    const totR = rows * (v.L + 2 * v.o);
    const area = ((v.L + 2 * v.o) * (v.W + 2 * v.o)) / Math.cos(a);
    const kg = totC * v.kgC + totR * v.kgR;
    return {
      res: [
        R('Jumlah kuda-kuda', nT, 'unit', true),
        R('Tinggi kuda-kuda', hR, 'm'),
        R('Panjang C75 per kuda-kuda', perT, 'm'),
        R('Batang C75 (6 m, +5%)', countUp((totC * 1.05) / 6), 'batang', true),
        R('Batang reng (6 m, +5%)', countUp((totR * 1.05) / 6), 'batang', true),
        R('Luas atap', area, 'm²'),
        R('Berat rangka total', kg, 'kg'),
        R('Berat per m² atap', kg / area, 'kg/m²', false, 2),
        R('Sekrup (±12/m² atap)', countUp(area * 12), 'buah'),
      ],
      notes: ['Estimasi untuk penawaran awal. Konfigurasi akhir kuda-kuda harus dari perhitungan aplikator/pabrikan (software truss) termasuk jurai, bracing, dan angkur dynabolt.'],
      steps: [
        `Kuda-kuda = ⌈${v.L}/${v.s}⌉ + 1 = ${plainOrDash(nT)}`,
        `Per kuda-kuda: kaki 2 × ${f(rafter, 2)} + bawah ${v.W} + batang dalam ${f(webs, 2)} (pola W, panel ${f(pw, 2)} m) = ${f(perT, 2)} m`,
        `Reng: ${plainOrDash(rows)} baris × ${f(v.L + 2 * v.o, 2)} m = ${f(totR, 1)} m`,
      ],
    };
  },
  svg(v) {
    const k = Math.tan(rad(v.a)) * 0.9;
    const h = 110 * k;
    let webs = '';
    // always eight drawn panels, whatever the computed count
    for (let i = 1; i <= 7; i++) {
      const px = 50 + 27.5 * i;
      const hh = (i <= 4 ? i : 8 - i) * 27.5 * k;
      webs += SV.l(px, 160, px, 160 - hh) + SV.l(px, 160 - hh, px + 27.5, 160);
    }
    return SV.wrap(320, 215,
      SV.l(50, 160, 270, 160, 'thick') +
      SV.l(35, 160 + 15 * k, 160, 160 - h, 'thick') + SV.l(285, 160 + 15 * k, 160, 160 - h, 'thick') +
      webs +
      SV.dim(50, 178, 270, 178, `bentang ${v.W} m`, 12));
  },
});

// More lines than this across a drawing 230 units wide lie closer than their own width: they
// cannot be told apart and would only slow every keystroke.
const MAX_LINES = 200;

/** Offsets 0, step, 2·step … up to len, added up as a setting-out tape would; none when they cannot be drawn. */
function along(len, step) {
  const out = [];
  if (!(step > 0) || len / step > MAX_LINES) return out;
  for (let x = 0; x <= len; x += step) out.push(x);
  return out;
}

C({
  id: 'plafon-gypsum',
  cat: 'umum',
  name: 'Kebutuhan Plafon Gypsum & Rangka Hollow',
  std: ['Matematika konstruksi'],
  desc: 'Jumlah lembar gypsum, batang hollow rangka utama & pembagi, penggantung, sekrup, kompon, kertas tape, dan list profil untuk plafon datar.',
  inputs: [
    num('L', 'Panjang ruang', 'm', 6, 'Dimensi ruang.', { min: 0.5 }),
    num('W', 'Lebar ruang', 'm', 4, 'Dimensi ruang.', { min: 0.5 }),
    sel('bd', 'Ukuran papan', [['1.2x2.4', '120 × 240 cm'], ['1.2x2.7', '120 × 270 cm']], '1.2x2.4', 'Papan gypsum 9 mm (umum) atau 12 mm.'),
    num('g1', 'Jarak rangka utama (40×40)', 'cm', 120, 'Hollow 40×40 umumnya @120 cm.', { min: 30 }),
    num('g2', 'Jarak rangka pembagi (20×40)', 'cm', 60, 'Hollow 20×40 @60 cm (di bawah sambungan papan).', { min: 20 }),
    num('hl', 'Panjang batang hollow', 'm', 4, 'Hollow di pasaran 4 m.', { min: 1 }),
    num('waste', 'Sisa papan', '%', 10, 'Potongan 5–15%.', { min: 0 }),
  ],
  calc(v) {
    // a runner spacing or bar length of nothing would count infinitely many
    need(v.g1 > 0 && v.g2 > 0, 'Jarak rangka harus lebih dari 0');
    need(v.hl > 0, 'Panjang batang hollow harus lebih dari 0');
    const [bw, bl] = nums(v.bd, 'x');
    const A = v.L * v.W;
    const boards = countUp((A / (bw * bl)) * (1 + v.waste / 100));
    const lines1 = countUp(v.W / (v.g1 / 100)) + 1;
    const m1 = v.L * lines1;
    const lines2 = countUp(v.L / (v.g2 / 100)) + 1;
    const m2 = v.W * lines2;
    const hangers = (countUp(v.L / 1.2) + 1) * (countUp(v.W / 1.2) + 1);
    const bar = `batang ${v.hl} m`;
    return {
      res: [
        R('Luas plafon', A, 'm²'),
        R('Papan gypsum', boards, 'lembar', true),
        R('Hollow 40×40', countUp((m1 * 1.05) / v.hl), bar, true),
        R('Hollow 20×40', countUp((m2 * 1.05) / v.hl), bar, true),
        R('Penggantung (@120 cm)', hangers, 'titik'),
        R('Sekrup gypsum (±30/lembar)', boards * 30, 'buah'),
        R('Kompon (±0,3 kg/m²)', A * 0.3, 'kg'),
        R('Kertas tape (±1,3 m/m²)', A * 1.3, 'm'),
        R('List profil keliling', 2 * (v.L + v.W), 'm'),
      ],
      steps: [
        `Papan = ⌈${f(A, 2)} / ${f(bw * bl, 2)} × (1 + ${v.waste}%)⌉ = ${plainOrDash(boards)}`,
        `Rangka utama: ${plainOrDash(lines1)} jalur × ${v.L} m = ${f(m1, 1)} m`,
        `Rangka pembagi: ${plainOrDash(lines2)} jalur × ${v.W} m = ${f(m2, 1)} m`,
      ],
    };
  },
  svg(v) {
    const sc = SV.fit(v.L, v.W, 230, 140);
    // a room size below zero cannot be drawn; held at zero it keeps the canvas well formed
    const w = Math.max(v.L, 0) * sc;
    const h = Math.max(v.W, 0) * sc;
    const x = (320 - w) / 2;
    let s = SV.r(x, 20, w, h, 'solid top');
    for (const yy of along(v.W, v.g1 / 100)) s += SV.l(x, 20 + yy * sc, x + w, 20 + yy * sc, 'pipe');
    for (const xx of along(v.L, v.g2 / 100)) s += SV.l(x + xx * sc, 20, x + xx * sc, 20 + h);
    return SV.wrap(320, h + 60, s + SV.dim(x, h + 34, x + w, h + 34, `${v.L} m`, 12));
  },
});

// ---------------------------------------------------------------- materials and site

/** Sand-cone test: hole volume (cm³), wet and dry density, compaction (%) and the zero-air-voids density. */
function sandCone(v) {
  const V = (v.Mu - v.Mc) / v.rs;
  const rw = v.Ms / V;
  const rd = rw / (1 + v.w / 100);
  return { V, rw, rd, DK: (rd / v.dmax) * 100, zav: v.Gs / (1 + (v.w / 100) * v.Gs) };
}

C({
  id: 'sand-cone',
  cat: 'material',
  name: 'Uji Kepadatan Lapangan (Sand Cone) & Proctor',
  std: ['SNI 2828:2011', 'SNI 1742:2008'],
  desc: 'Berat isi kering lapangan dari uji kerucut pasir, derajat kepadatan terhadap γd maks Proctor, dan berat isi kering garis jenuh (ZAV).',
  inputs: [
    num('Ms', 'Massa tanah basah dari lubang', 'g', 3200, 'Seluruh tanah yang digali dari lubang uji.', { min: 1 }),
    num('w', 'Kadar air tanah', '%', 14, 'Dari uji kadar air (oven/speedy).', { min: 0 }),
    num('Mu', 'Massa pasir terpakai (botol awal − akhir)', 'g', 3450, 'Selisih massa alat sebelum dan sesudah uji.', { min: 1 }),
    num('Mc', 'Massa pasir pengisi kerucut', 'g', 1550, 'Dari kalibrasi kerucut.', { min: 0 }),
    num('rs', 'Berat isi pasir Ottawa', 'g/cm³', 1.42, 'Dari kalibrasi pasir (±1,40–1,45).', { min: 1 }),
    num('dmax', 'Berat isi kering maksimum (Proctor)', 'g/cm³', 1.75, 'Dari uji Proctor standar/modifikasi di laboratorium.', { min: 0.5 }),
    num('wopt', 'Kadar air optimum (OMC)', '%', 15, 'Dari uji Proctor.', { min: 0 }),
    num('Gs', 'Berat jenis tanah Gs', '', 2.65, 'Umumnya 2,6–2,75.', { min: 2 }),
    num('req', 'Syarat derajat kepadatan', '%', 95, 'Timbunan biasa 95% Proctor standar; lapis pondasi 100% Proctor modifikasi.', { min: 50 }),
  ],
  calc(v) {
    // A hole of no volume, no Proctor density or a negative moisture would inflate the density
    // (up to infinity) and pass the compaction check.
    need(v.rs > 0, 'Berat isi pasir harus lebih dari 0');
    need(v.Mu > v.Mc, 'Massa pasir terpakai harus lebih besar dari massa pengisi kerucut');
    need(v.Ms > 0, 'Massa tanah basah harus lebih dari 0');
    need(v.w >= 0, 'Kadar air tidak boleh negatif');
    need(v.dmax > 0, 'Berat isi kering maksimum harus lebih dari 0');
    const { V, rw, rd, DK, zav } = sandCone(v);
    return {
      res: [
        R('Volume lubang', V, 'cm³', false, 0),
        R('Berat isi basah', rw, 'g/cm³', false, 3),
        R('Berat isi kering lapangan', rd, 'g/cm³', true, 3),
        R('Derajat kepadatan', DK, '%', true, 1),
        R('γd garis jenuh (ZAV)', zav, 'g/cm³', false, 3),
        R('Selisih kadar air thd OMC', v.w - v.wopt, '%', false, 1),
      ],
      checks: [
        { label: `Derajat kepadatan ≥ ${v.req}%`, ...OK(DK >= v.req) },
        { label: 'Kadar air dalam OMC ±2%', ...OK(Math.abs(v.w - v.wopt) <= 2) },
        { label: 'γd lapangan < ZAV (data wajar)', ...OK(rd < zav) },
      ],
      steps: [
        `V = (Mpasir − Mkerucut)/ρpasir = (${v.Mu} − ${v.Mc})/${v.rs} = ${f(V, 0)} cm³`,
        `ρbasah = ${v.Ms}/${f(V, 0)} = ${f(rw, 3)}; ρkering = ρbasah/(1 + w) = ${f(rd, 3)} g/cm³`,
        `DK = ${f(rd, 3)}/${v.dmax} × 100% = ${f(DK, 1)}%`,
        `ZAV = Gs·ρw/(1 + w·Gs) = ${f(zav, 3)} g/cm³`,
      ],
    };
  },
  svg(v) {
    const X = (m) => 50 + (m - v.wopt + 8) * 15;
    const Y = (d) => 170 - (d - v.dmax + 0.25) * 400;
    const moist = Array.from({ length: 29 }, (_, i) => v.wopt - 7 + 0.5 * i);
    const field = clamp(sandCone(v).rd, v.dmax - 0.25, v.dmax + 0.15);
    return SV.wrap(320, 200,
      SV.l(40, 175, 300, 175) + SV.l(40, 175, 40, 15) +
      SV.pl(moist.map((m) => [X(m), Y(v.dmax - 0.004 * (m - v.wopt) ** 2)]), 'diag') +
      SV.pl(moist.map((m) => [X(m), Y(Math.min(v.Gs / (1 + (m / 100) * v.Gs), v.dmax + 0.15))]), 'dash') +
      SV.t(270, 40, 'ZAV', 'sm') + SV.t(170, 193, 'kadar air (%)', 'sm') +
      // a hole of no volume and no soil leaves no density to plot
      (Number.isNaN(field) ? '' : SV.c(X(v.w), Y(field), 5, 'bar')));
  },
});

C({
  id: 'waterproofing',
  cat: 'material',
  name: 'Kebutuhan Waterproofing',
  std: ['Matematika konstruksi'],
  desc: 'Luas pelapisan waterproofing (lantai + naik dinding), kebutuhan coating per lapis atau gulungan membran bakar dengan overlap, serta primer.',
  inputs: [
    num('L', 'Panjang area', 'm', 6, 'Dak, kamar mandi, kolam, atau tandon.', { min: 0.3 }),
    num('W', 'Lebar area', 'm', 4, 'Dimensi area.', { min: 0.3 }),
    num('up', 'Tinggi naik ke dinding', 'cm', 30, 'Dak: 20–30 cm; kamar mandi: 30 cm (area shower 180 cm).', { min: 0 }),
    sel('t', 'Jenis waterproofing', [
      ['cem', 'Coating semen (cementitious) 2 lapis'],
      ['acr', 'Coating akrilik/PU 2 lapis'],
      ['mem', 'Membran bakar (torch-on) 1 lapis'],
    ], 'cem', 'Cementitious untuk kamar mandi/tandon; membran untuk dak beton terpapar.'),
    num('cons', 'Konsumsi per lapis (coating)', 'kg/m²', 1.5, 'Cementitious ±1,5 kg/m²/lapis; akrilik ±0,5–0,7 kg/m²/lapis (cek brosur).',
      { min: 0.1, show: (v) => v.t !== 'mem' }),
    num('pack', 'Isi kemasan', 'kg', 20, 'Cementitious 20 kg (2 komponen); akrilik 4 atau 20 kg.', { min: 1, show: (v) => v.t !== 'mem' }),
  ],
  calc(v) {
    const A = v.L * v.W + (2 * (v.L + v.W) * v.up) / 100; // floor plus the upturn along the walls
    if (v.t === 'mem') {
      const rolls = countUp((A * 1.15) / 10);
      return {
        res: [
          R('Luas pelapisan', A, 'm²', true),
          R('Membran (10 m²/roll, overlap 10 cm +15%)', rolls, 'roll', true),
          R('Primer bitumen (0,3 L/m²)', A * 0.3, 'liter'),
          R('Gas LPG (±1 tabung 12 kg / 50 m²)', countUp(A / 50), 'tabung'),
        ],
        steps: [`A = L·W + keliling × tinggi naik = ${f(A, 2)} m²`, `Roll = ⌈A × 1,15 / 10⌉ = ${plainOrDash(rolls)}`],
      };
    }
    const kg = A * v.cons * 2;
    return {
      res: [
        R('Luas pelapisan', A, 'm²', true),
        R('Kebutuhan bahan (2 lapis)', kg, 'kg'),
        R('Jumlah kemasan', countUp(kg / v.pack), `@ ${v.pack} kg`, true),
        R('Fiber mesh di sudut (keliling)', 2 * (v.L + v.W), 'm'),
      ],
      notes: ['Uji rendam (flood test) minimal 24–48 jam sebelum pekerjaan finishing.'],
      steps: [
        `A = ${f(v.L * v.W, 2)} + ${f(2 * (v.L + v.W), 2)} × ${v.up / 100} = ${f(A, 2)} m²`,
        `Bahan = A × ${v.cons} × 2 lapis = ${f(kg, 1)} kg`,
      ],
    };
  },
  svg(v) {
    const up = Math.max(v.up, 0) / 2; // drawn at half the upturn in cm; a negative one has nothing to draw
    return SV.wrap(320, 160,
      SV.r(40, 110, 240, 20, 'conc') + SV.r(40, 104, 240, 6, 'hl2') +
      SV.r(40, 60, 10, 50, 'conc') + SV.r(270, 60, 10, 50, 'conc') +
      SV.r(50, 104 - up, 4, up, 'hl2') + SV.r(266, 104 - up, 4, up, 'hl2') +
      SV.t(160, 150, 'lapisan waterproofing (biru)', 'sm'));
  },
});

C({
  id: 'paving-block',
  cat: 'material',
  name: 'Kebutuhan Paving Block & Kanstin',
  std: ['SNI 03-0691-1996'],
  desc: 'Jumlah paving block, pasir alas, pasir pengisi nat, dan kanstin untuk area halaman, carport, atau jalan lingkungan.',
  inputs: [
    num('L', 'Panjang area', 'm', 10, 'Dimensi area.', { min: 0.5 }),
    num('W', 'Lebar area', 'm', 6, 'Dimensi area.', { min: 0.5 }),
    sel('type', 'Bentuk paving', [
      [44, 'Bata / holland 10,5×21 cm (±44 buah/m²)'],
      [40, 'Uni / cacing (±40 buah/m²)'],
      [29, 'Segi enam (±29 buah/m²)'],
      [6.25, 'Grass block 40×40 cm (6,25 buah/m²)'],
    ], 44, 'Jumlah per m² dari brosur pabrik.'),
    sel('mutu', 'Mutu & tebal', [
      ['C6', 'Mutu C, 6 cm — taman/pejalan kaki'],
      ['B8', 'Mutu B, 8 cm — parkir/carport'],
      ['A10', 'Mutu A, 10 cm — jalan/kendaraan berat'],
    ], 'B8', 'SNI 03-0691: mutu A ≥ 40 MPa, B ≥ 20 MPa, C ≥ 15 MPa.'),
    num('sand', 'Tebal pasir alas', 'cm', 4, 'Pasir alas 3–5 cm di atas lapis pondasi/tanah padat.', { min: 1 }),
    num('kl', 'Panjang kanstin per buah', 'cm', 50, 'Kanstin umumnya 40–50 cm.', { min: 10 }),
    num('waste', 'Sisa/pecah', '%', 5, 'Potongan tepi 3–8%.', { min: 0 }),
  ],
  calc(v) {
    const A = v.L * v.W;
    const n = countUp(A * v.type * (1 + v.waste / 100));
    const P = 2 * (v.L + v.W);
    const bed = (A * v.sand) / 100 * 1.2; // 20 % for compaction
    return {
      res: [
        R('Luas', A, 'm²'),
        R('Paving block', n, 'buah', true),
        R('Pasir alas', bed, 'm³', true),
        R('Pasir pengisi nat (±0,01 m³/m²)', A * 0.01, 'm³'),
        R('Kanstin keliling', countUp(P / (v.kl / 100)), 'buah', true),
        R('Mutu', v.mutu),
      ],
      steps: [
        `Paving = ${f(A, 2)} × ${v.type} × (1 + ${v.waste}%) = ${plainOrDash(n)}`,
        `Pasir alas = A × ${v.sand / 100} × 1,2 (pemadatan) = ${f(bed, 2)} m³`,
        `Kanstin = keliling ${f(P, 1)} m / ${v.kl / 100} m`,
      ],
    };
  },
  svg(v) {
    let blocks = '';
    for (let r = 0; r < 13; r++) {
      for (let c = 0; c < 12; c++) {
        const cut = r % 2 === 1 && c === 11; // running bond: the last block of an offset row is cut short
        blocks += SV.r(42 + 20 * c + 10 * (r % 2) - (cut ? 10 : 0), 22 + 10 * r, cut ? 8 : 18, 8, 'brickbg');
      }
    }
    return SV.wrap(320, 165, SV.r(40, 20, 240, 130, 'steel') + blocks + SV.t(160, 162, `${v.L} × ${v.W} m`, 'sm'));
  },
});

// ---------------------------------------------------------------- structural planning

C({
  id: 'getaran-lantai',
  cat: 'struktur',
  name: 'Getaran Lantai akibat Langkah Kaki',
  std: ['AISC Design Guide 11', 'SCI P354'],
  desc: 'Frekuensi alami lantai dari lendutan balok dan percepatan puncak akibat orang berjalan, dibandingkan batas kenyamanan kantor, mal, atau tempat ibadah.',
  inputs: [
    num('L', 'Bentang balok lantai', 'm', 9, 'Bentang balok anak.', { min: 1 }),
    num('b', 'Lebar tributari balok', 'm', 3, 'Jarak antar balok anak.', { min: 0.5 }),
    num('w', 'Beban mati + hidup aktual', 'kPa', 4.5, 'Beban saat getaran: berat sendiri + finishing + ±0,5 kPa beban hidup aktual (kantor).', { min: 0.5 }),
    sel('E', 'Material', [[200000, 'Baja / komposit (E 200 GPa)'], [26000, 'Beton (E ≈ 26 GPa)'], [10000, 'Kayu (E 10 GPa)']], 200000,
      'Modulus elastisitas.'),
    num('I', 'Momen inersia balok (efektif komposit)', 'cm⁴', 30000, 'Untuk komposit gunakan I transformasi (lebih besar dari profil baja).', { min: 10 }),
    num('Beff', 'Lebar efektif panel ikut bergetar', 'm', 6, 'Biasanya 2–3 × jarak balok (AISC DG11).', { min: 0.5 }),
    sel('occ', 'Fungsi lantai', [
      ['0.005|0.03', 'Kantor / hunian (ap/g ≤ 0,5%, β 0,03)'],
      ['0.015|0.02', 'Mal / koridor (ap/g ≤ 1,5%, β 0,02)'],
      ['0.005|0.02', 'Kantor tanpa partisi (≤ 0,5%, β 0,02)'],
    ], '0.005|0.03', 'Batas percepatan dan rasio redaman.'),
  ],
  calc(v) {
    // A weightless, spanless or infinitely stiff floor has no deflection: its frequency would be
    // infinite and pass; a negative panel weight would make the acceleration negative and pass.
    need(v.L > 0, 'Bentang balok harus lebih dari 0');
    need(v.b > 0, 'Lebar tributari harus lebih dari 0');
    need(v.w > 0, 'Beban aktual harus lebih dari 0');
    need(v.I > 0, 'Momen inersia harus lebih dari 0');
    need(v.Beff > 0, 'Lebar efektif panel harus lebih dari 0');
    const [lim, beta] = nums(v.occ);
    const wb = v.w * v.b; // kN/m = N/mm
    const D = (5 * wb * (v.L * 1000) ** 4) / (384 * v.E * v.I * 1e4);
    // past the range of numbers the deflection becomes 0 or infinite, and the frequency with it
    need(D > 0 && D < Infinity, 'Lendutan di luar jangkauan hitung: periksa bentang, beban, dan momen inersia');
    const fn = 0.18 * sqrt(9810 / D);
    const Wp = v.w * v.L * v.Beff;
    const ap = (0.29 * Math.exp(-0.35 * fn)) / (beta * Wp);
    return {
      res: [
        R('Lendutan akibat beban aktual', D, 'mm', false, 2),
        R('Frekuensi alami fn', fn, 'Hz', true, 2),
        R('Berat efektif panel W', Wp, 'kN', false, 0),
        R('Percepatan puncak ap/g', ap * 100, '%', true, 3),
        R('Batas ap/g', lim * 100, '%'),
      ],
      checks: [
        { label: 'fn ≥ 3 Hz (hindari resonansi langkah)', ...OK(fn >= 3) },
        { label: 'ap/g ≤ batas', ...OK(ap <= lim) },
      ],
      notes: ['Pendekatan satu balok (panel balok). Untuk gelagar pendukung, gabungkan lendutan: fn = 0,18√(g/(Δbalok + Δgelagar)).'],
      steps: [
        `Δ = 5wL⁴/(384EI) = ${f(D, 2)} mm`,
        `fn = 0,18√(g/Δ) = 0,18√(9810/${f(D, 2)}) = ${f(fn, 2)} Hz`,
        `W = w × L × Beff = ${f(Wp, 0)} kN`,
        `ap/g = P₀·e^(−0,35fn)/(βW) = 0,29·e^(−0,35×${f(fn, 2)})/(${beta}×${f(Wp, 0)}) = ${f(ap * 100, 3)}%`,
      ],
    };
  },
  svg(v, out) {
    return SV.wrap(320, 170,
      SV.r(30, 100, 260, 10, 'steel') + SV.pin(30, 110) + SV.roller(290, 110) +
      SV.path('M30 105 Q 160 140 290 105', 'dash') + SV.path('M30 105 Q 160 75 290 105', 'dash') +
      SV.person(140, 98, 0.9) + SV.person(180, 98, 0.9) +
      SV.t(160, 160, `fn = ${f(out.res[1].value, 2)} Hz`, 'lbl'));
  },
});

C({
  id: 'story-drift',
  cat: 'struktur',
  name: 'Simpangan Antar Lantai (Story Drift)',
  std: ['SNI 1726:2019 Ps. 7.8.6 & 7.12'],
  desc: 'Simpangan antar lantai desain dari simpangan elastis hasil analisis, faktor pembesaran Cd, dan faktor keutamaan, dibandingkan simpangan izin per kategori risiko.',
  inputs: [
    num('dt', 'Simpangan elastis lantai atas δxe', 'mm', 18, 'Dari analisis struktur (ETABS/SAP) akibat gempa desain.', { min: 0 }),
    num('db', 'Simpangan elastis lantai bawah δxe', 'mm', 12, 'Lantai di bawahnya (0 untuk lantai dasar).', { min: 0 }),
    num('h', 'Tinggi tingkat hsx', 'mm', 4000, 'Tinggi antar lantai.', { min: 1000 }),
    // both systems worth 5.5 compute alike, and a stored value does not tell them apart
    sel('Cd', 'Sistem struktur (Cd)', [
      [5.5, 'SRPMK beton/baja (Cd 5,5)'],
      [4.5, 'SRPMM beton (Cd 4,5)'],
      [2.5, 'SRPMB beton (Cd 2,5)'],
      [5, 'Dinding geser beton khusus (Cd 5)'],
      [5.5, 'Sistem ganda + SRPMK (Cd 5,5)'],
    ], 5.5, 'Faktor pembesaran defleksi SNI 1726 Tabel 12.'),
    sel('Ie', 'Kategori risiko (Ie)', [
      ['1|0.02', 'I / II (Ie 1,0; Δa 0,020 hsx)'],
      ['1.25|0.015', 'III (Ie 1,25; Δa 0,015 hsx)'],
      ['1.5|0.01', 'IV (Ie 1,5; Δa 0,010 hsx)'],
    ], '1|0.02', 'Simpangan izin untuk struktur selain dinding pasangan bata.'),
    sel('rho', 'Faktor redundansi ρ (SRPM di KDS D–F)', [[1, '1,0'], [1.3, '1,3']], 1, 'Untuk rangka pemikul momen di KDS D–F, Δa dibagi ρ.'),
  ],
  calc(v) {
    need(v.h > 0, 'Tinggi tingkat hsx harus lebih dari 0');
    const [Ie, k] = nums(v.Ie);
    const de = v.dt - v.db;
    const D = (v.Cd * de) / Ie;
    const Da = (k * v.h) / v.rho;
    const use = (D / Da) * 100;
    return {
      res: [
        R('Simpangan elastis antar lantai', de, 'mm', false, 2),
        R('Simpangan desain Δ', D, 'mm', true, 2),
        R('Simpangan izin Δa', Da, 'mm', true, 2),
        R('Rasio drift Δ/hsx', (D / v.h) * 100, '%', false, 3),
        R('Pemanfaatan', use, '%', false, 1),
      ],
      // a storey whose lower floor sways further drifts backwards: its size is what is limited;
      // an allowed drift that underflows to 0 leaves the utilisation 0/0, which is no pass
      checks: [{ label: 'Δ ≤ Δa', ...OK(Math.abs(D) <= Da && Number.isFinite(use)) }],
      steps: [
        `Δ = Cd·(δxe,atas − δxe,bawah)/Ie = ${v.Cd} × (${v.dt} − ${v.db}) / ${Ie} = ${f(D, 2)} mm`,
        `Δa = ${k} × hsx / ρ = ${k} × ${v.h} / ${v.rho} = ${f(Da, 2)} mm`,
      ],
    };
  },
  svg(v, out) {
    const drift = out.res[1].value;
    const d = clamp(drift / 2, 3, 40);
    return SV.wrap(320, 200,
      SV.pl([[100, 170], [100 + 0.6 * d, 100], [100 + d, 30]], 'thick') +
      SV.pl([[220, 170], [220 + 0.6 * d, 100], [220 + d, 30]], 'thick') +
      SV.l(100 + 0.6 * d, 100, 220 + 0.6 * d, 100, 'thick') + SV.l(100 + d, 30, 220 + d, 30, 'thick') +
      SV.pl([[100, 170], [100, 30], [220, 30], [220, 170]], 'dash') +
      SV.ground(70, 260, 170) +
      SV.arrow(60, 30, 95 + d, 30, 'load') +
      SV.t(160, 190, `Δ = ${f(drift, 1)} mm`, 'lbl') +
      SV.dim(270, 100, 270, 30, 'hsx', -10));
  },
});
