// The advanced set two: a pool balancing tank and steel pipe supports; rigid pavement thickness,
// subgrade CBR and capping, road earthwork by average end areas; culvert sizing, weirs, town water
// demand with its reservoir, water treatment plant units and an activated-sludge aeration tank.
// Each calculator names its own category; registration appends it to that category's list.
import {
  C, num, sel, R, OK, f, floor, sqrt, PI, interp, solve, ceilTo, floorTo, needPositive, countUp, countDown, plainOrDash,
} from '../core/core.js';
import { SV } from '../svg/svg.js';

/** Standard normal deviate ZR by reliability in percent (the roads catalogue keeps the same values). */
const ZR = { 50: 0, 75: -0.674, 80: -0.841, 85: -1.037, 90: -1.282, 95: -1.645, 99: -2.327 };

const log10 = Math.log10;

/** Stops the calculation with a message that names the field whose value cannot be used. */
function refuse(def, id, rule) {
  throw new Error(`${def.inputs.find((i) => i.id === id).label} ${rule}`);
}

// ---------------------------------------------------------------- balancing-tank

C({
  id: 'balancing-tank',
  cat: 'plambing',
  name: 'Balancing Tank Kolam Renang',
  std: ['FINA / PWTAG (pendekatan)'],
  desc: 'Volume balancing tank kolam overflow dari luas permukaan, tinggi gelombang/limpasan, desakan tubuh perenang, dan kebutuhan backwash filter.',
  inputs: [
    num('L', 'Panjang kolam', 'm', 25, 'Dimensi permukaan air.', { min: 1 }),
    num('W', 'Lebar kolam', 'm', 12.5, 'Dimensi permukaan air.', { min: 1 }),
    num('hs', 'Tinggi limpasan/gelombang', 'mm', 50, 'Air yang tumpah ke saluran overflow saat ramai: 30–75 mm.', { min: 0 }),
    num('dens', 'Kepadatan perenang', 'm²/orang', 2.2, 'Kolam umum ±2,2–3 m² per perenang.', { min: 0.5 }),
    num('disp', 'Desakan per orang', 'liter', 75, 'Volume tubuh ±65–80 L.', { min: 0 }),
    num('fa', 'Luas filter total', 'm²', 6, 'Luas penampang pasir filter.', { min: 0 }),
    num('bw', 'Backwash: laju × durasi', 'm/jam × menit', 30,
      'Laju backwash (m/jam) dikali durasi (menit) / 60 → isi hasil kali laju 30 m/jam × 5 menit = 2,5 m³/m²: masukkan 30 untuk laju (durasi 5 menit tetap).', { min: 0 }),
  ],
  calc(v) {
    const A = v.L * v.W;
    const V1 = (A * v.hs) / 1000;
    const n = countDown(A / v.dens);
    const V2 = (n * v.disp) / 1000;
    // the field carries the backwash rate; the wash lasts a fixed 5 minutes
    const V3 = (v.fa * v.bw * 5) / 60;
    const V = (V1 + V2 + V3) * 1.1;
    return {
      res: [
        R('Luas permukaan', A, 'm²'),
        R('Volume limpasan', V1, 'm³'),
        R('Jumlah perenang maks', n, 'orang'),
        R('Volume desakan', V2, 'm³'),
        R('Volume backwash', V3, 'm³'),
        R('Volume balancing tank (+10%)', V, 'm³', true),
      ],
      steps: [
        `Limpasan = ${f(A, 1)} × ${v.hs / 1000} = ${f(V1, 2)} m³`,
        `Desakan = ${plainOrDash(n)} × ${v.disp} L = ${f(V2, 2)} m³`,
        `Backwash = ${v.fa} m² × ${v.bw} m/jam × 5/60 jam = ${f(V3, 2)} m³`,
        `Total × 1,1 = ${f(V, 2)} m³`,
      ],
    };
  },
  svg(v) {
    return SV.wrap(320, 160,
      SV.r(20, 30, 200, 60, 'water') + SV.l(20, 30, 220, 30, 'thick') +
      SV.pl([[222, 34], [240, 34], [240, 100]], 'pipe') +
      SV.r(230, 100, 70, 50, 'water') + SV.t(265, 95, 'balancing', 'sm') +
      SV.t(120, 110, `kolam ${v.L} × ${v.W} m`, 'sm'));
  },
});

// ---------------------------------------------------------------- pipe-support

// Schedule 40 steel pipe, water-filled spans after MSS SP-58: size, maximum support spacing (m),
// pipe mass (kg/m), water mass (kg/m). The option value is the row.
const PIPES = [
  ['1″', 2.1, 2.5, 0.56],
  ['1½″', 2.7, 4.05, 1.31],
  ['2″', 3.0, 5.44, 2.16],
  ['3″', 3.7, 11.3, 4.77],
  ['4″', 4.3, 16.1, 8.22],
  ['6″', 5.2, 28.3, 18.6],
  ['8″', 5.8, 42.5, 32.3],
  ['10″', 6.7, 60.3, 50.9],
  ['12″', 7.0, 79.7, 72.2],
];

C({
  id: 'pipe-support',
  cat: 'plambing',
  name: 'Jarak Penyangga Pipa & Beban Hanger',
  std: ['MSS SP-58', 'SNI 8153:2015'],
  desc: 'Jarak penyangga pipa baja maksimum menurut MSS SP-58, beban pipa terisi air per titik gantung, dan kebutuhan jumlah hanger.',
  inputs: [
    sel('p', 'Ukuran pipa baja (sch 40)', PIPES.map(([size], i) => [i, size]), 4, 'Pipa baja standar berisi air.'),
    sel('svc', 'Isi pipa', [[1, 'Air'], [0, 'Gas / udara (kosong)']], 1, 'Pipa air jauh lebih berat.'),
    num('L', 'Panjang jalur pipa', 'm', 60, 'Panjang total jalur yang digantung.', { min: 0 }),
    num('ins', 'Berat isolasi / tambahan', 'kg/m', 0, 'Isolasi, kabel heat-trace, dll.', { min: 0 }),
  ],
  calc(v) {
    const [size, s, pipe, water] = PIPES[v.p];
    const ww = water * v.svc;
    const w = pipe + ww + v.ins;
    const P = (w * s * 9.81) / 1000;
    const n = countUp(v.L / s) + 1;
    return {
      res: [
        R('Jarak penyangga maks', s, 'm', true),
        R('Berat pipa', pipe, 'kg/m'),
        R('Berat air', ww, 'kg/m'),
        R('Berat total', w, 'kg/m'),
        R('Beban per hanger', P, 'kN', true, 2),
        R('Jumlah hanger', n, 'buah', true),
      ],
      notes: ['Tambahkan penyangga di dekat setiap belokan, katup berat, dan percabangan. Pipa PVC memerlukan jarak lebih rapat (±1–2 m).'],
      steps: [
        `MSS SP-58 (pipa baja berisi air) ${size}: jarak maks ${s} m`,
        `w = ${pipe} + ${ww} + ${v.ins} = ${f(w, 2)} kg/m`,
        `P = w × s × g = ${f(P, 2)} kN; hanger = ⌈L/s⌉ + 1 = ${n}`,
      ],
    };
  },
  svg() {
    let hangers = '';
    for (let i = 0; i < 4; i++) hangers += SV.l(40 + 80 * i, 30, 40 + 80 * i, 86, 'ln') + SV.c(40 + 80 * i, 90, 6, 'void');
    return SV.wrap(320, 145,
      SV.l(20, 30, 300, 30, 'thick') + SV.l(20, 90, 300, 90, 'pipe') +
      hangers +
      SV.dim(40, 115, 120, 115, 'jarak maks', 12));
  },
});

// ---------------------------------------------------------------- rigid-pavement

C({
  id: 'rigid-pavement',
  cat: 'jalan',
  name: 'Tebal Perkerasan Kaku (AASHTO 93)',
  std: ['AASHTO 1993', 'Pd T-14-2003'],
  desc: 'Tebal pelat beton dari lalu lintas rencana, kuat lentur beton, modulus reaksi tanah dasar, serta jarak sambungan, dowel, dan batang pengikat.',
  inputs: [
    num('W18', 'Lalu lintas rencana W18', 'juta ESA', 10, 'CESA perkerasan kaku (umur rencana 20–40 tahun).', { min: 0.01 }),
    sel('R', 'Reliabilitas', [[80, '80%'], [85, '85%'], [90, '90%'], [95, '95%']], 90, 'Peluang perkerasan bertahan.'),
    num('S0', 'Deviasi standar S0', '', 0.35, 'Perkerasan kaku 0,30–0,40.', { min: 0.2 }),
    num('Sc', 'Kuat lentur beton (MR) Sc′', 'MPa', 4.5, 'Beton K-350 ≈ 4,5 MPa (fs 45).', { min: 3 }),
    num('fc', 'Kuat tekan beton fc′', 'MPa', 30, 'Untuk modulus elastisitas Ec.', { min: 20 }),
    num('k', 'Modulus reaksi tanah dasar k', 'MPa/m', 50, 'Tanah dasar + lapis pondasi: 30–100 MPa/m (1 pci = 0,2714 MPa/m).', { min: 5 }),
    sel('J', 'Koefisien transfer beban J', [
      [2.7, 'Dowel + bahu beton terikat (2,7)'],
      [3.2, 'Dowel + bahu aspal (3,2)'],
      [3.8, 'Tanpa dowel, bahu beton (3,8)'],
    ], 3.2, 'Kemampuan sambungan menyalurkan beban.'),
    num('Cd', 'Koefisien drainase Cd', '', 1.0, 'Drainase baik 1,0–1,1.', { min: 0.7, max: 1.25 }),
    num('dpsi', 'ΔPSI', '', 2.0, 'P0 4,5 − Pt 2,5.', { min: 0.5 }),
  ],
  calc(v) {
    // the design equation works in US units: psi, pci, inches
    const W = v.W18 * 1e6;
    const z = ZR[v.R];
    const Scp = v.Sc * 145.04;
    const Ec = 57000 * sqrt(v.fc * 145.04);
    const kp = v.k / 0.2714;
    const pt = 4.5 - v.dpsi;
    const g = (D) => z * v.S0 + 7.35 * log10(D + 1) - 0.06
      + log10(v.dpsi / 3) / (1 + 1.624e7 / (D + 1) ** 8.46)
      + (4.22 - 0.32 * pt) * log10((Scp * v.Cd * (D ** 0.75 - 1.132))
        / (215.63 * v.J * (D ** 0.75 - 18.42 / (Ec / kp) ** 0.25)))
      - log10(W);
    const D = slabInches(g);
    const Dmm = ceilTo(D * 25.4, 10);
    const joint = Math.min(floorTo((24 * Dmm) / 1000, 0.5), 5);
    const dow = Math.max(ceilTo(Dmm / 8, 4), 25);
    return {
      res: [
        R('Tebal pelat (perhitungan)', D, 'inci', false, 2),
        R('Tebal pelat beton', Dmm, 'mm', true),
        R('Jarak sambungan melintang maks', joint, 'm', true),
        R('Diameter dowel (≈ D/8)', dow, 'mm'),
        R('Dowel', `Ø${dow} – 300 mm, panjang 450 mm`),
        R('Batang pengikat (tie bar)', 'D16 – 750 mm, panjang 700 mm'),
      ],
      notes: ['Bina Marga (Pd T-14-2003 / MDP 2017) mensyaratkan tebal minimum 150 mm, lapis pondasi beton kurus (LMC) 100 mm, dan fs ≥ 4,0 MPa.'],
      steps: [
        `Sc = ${f(Scp, 0)} psi; Ec = 57.000√fc′ = ${f(Ec / 1e6, 2)}×10⁶ psi; k = ${f(kp, 0)} pci`,
        `log W18 = ZR·S0 + 7,35 log(D+1) − 0,06 + … (persamaan AASHTO 93) → D = ${f(D, 2)} inci`,
        `D = ${f(D * 25.4, 0)} mm → ${Dmm} mm; jarak sambungan ≤ 24D = ${f((24 * Dmm) / 1000, 2)} m (maks 5 m)`,
      ],
    };
  },
  svg(v, out) {
    let joints = '';
    for (const x of [100, 200]) joints += SV.l(x, 60, x, 90, 'thick') + SV.r(x - 20, 73, 40, 4, 'steel');
    return SV.wrap(320, 170,
      SV.r(20, 60, 280, 30, 'conc') + SV.r(20, 90, 280, 15, 'stone') + SV.r(20, 105, 280, 40, 'soil') +
      joints +
      SV.dim(305, 90, 305, 60, `${out.res[1].value} mm`, -10) +
      SV.t(150, 50, `sambungan @ ${out.res[2].value} m`, 'sm'));
  },
});

/**
 * The slab thickness in inches that makes the design equation g (allowed minus design log W18)
 * zero, searched between 5 and 20 inches. When 5 inches already carries the traffic the slab is
 * 5 inches; when 20 inches does not, or the equation has no value at an end of the range
 * (a logarithm of zero or less), no thickness is reported: the bisection would settle on an
 * end of the range and present it as the answer.
 */
function slabInches(g) {
  const thin = g(5);
  if (thin >= 0) return 5;
  const thick = g(20);
  if (Number.isNaN(thin) || Number.isNaN(thick)) {
    throw new Error('Persamaan AASHTO 93 tidak terdefinisi untuk masukan ini: periksa W18, Sc′, fc′, k, Cd dan ΔPSI');
  }
  if (!(thick >= 0)) throw new Error('Tebal pelat 20 inci (510 mm) pun belum memikul lalu lintas rencana ini');
  return solve(g, 5, 20);
}

// ---------------------------------------------------------------- subgrade-cbr

// Subgrade class and capping thickness (mm) by design CBR (%), first match from the top.
const SUBGRADE = [
  [6, 0, 'SG6 – baik'],
  [5, 100, 'SG5'],
  [4, 150, 'SG4'],
  [3, 200, 'SG3'],
  [2.5, 300, 'SG2,5'],
  [-Infinity, 600, 'Tanah lunak/gambut – perlu penanganan khusus'],
];

C({
  id: 'subgrade-cbr',
  cat: 'jalan',
  name: 'CBR & Daya Dukung Tanah Dasar',
  std: ['Bina Marga MDP 2017', 'AASHTO 93'],
  desc: 'Modulus resilien dari CBR (AASHTO & TRL), kelas tanah dasar, serta tebal perbaikan (capping) dan jumlah lapis pemadatan.',
  inputs: [
    num('cbr', 'CBR rendaman rencana', '%', 4, 'CBR karakteristik (persentil 10%) dari uji lab atau DCP.', { min: 0.5 }),
    num('lay', 'Tebal lapis pemadatan', 'mm', 200, 'Tebal padat per lapis 150–200 mm.', { min: 50 }),
  ],
  calc(v) {
    const MRa = 10.34 * v.cbr;
    const MRt = 17.6 * v.cbr ** 0.64;
    const k = interp(v.cbr, [2, 3, 5, 10, 20, 50], [16, 24, 34, 54, 80, 135]);
    const [, cap, cls] = SUBGRADE.find(([min]) => v.cbr >= min);
    const layers = countUp(cap / v.lay);
    return {
      res: [
        R('MR (AASHTO, 1500·CBR psi)', MRa, 'MPa', true, 1),
        R('MR (TRL, 17,6·CBR^0,64)', MRt, 'MPa', false, 1),
        R('Modulus reaksi k (pendekatan)', k, 'MPa/m', false, 0),
        R('Kelas tanah dasar', cls),
        R('Tebal perbaikan/capping', cap, 'mm', true),
        R('Jumlah lapis pemadatan', layers, 'lapis'),
      ],
      checks: [{ label: 'CBR ≥ 6% tanpa perbaikan', ...OK(v.cbr >= 6, 'YA', 'PERLU PERBAIKAN') }],
      notes: ['Lapis capping memakai material timbunan pilihan (CBR ≥ 10%) atau stabilisasi semen/kapur. Untuk tanah ekspansif atau gambut ikuti ketentuan khusus MDP.'],
      steps: [
        `MR = 1500 × CBR psi = ${f(1500 * v.cbr, 0)} psi = ${f(MRa, 1)} MPa`,
        `MR TRL = 17,6 × ${v.cbr}^0,64 = ${f(MRt, 1)} MPa`,
        `MDP 2017 Bagan Desain 2 (pendekatan lalu lintas berat): capping ${cap} mm`,
      ],
    };
  },
  svg(v, out) {
    const cap = out.res[4].value;
    const c = cap / 4; // the capping drawn at a quarter of its millimetres
    return SV.wrap(320, 170,
      SV.r(40, 30, 240, 20, 'steel') + SV.r(40, 50, 240, 30, 'stone') +
      (c !== 0 ? SV.r(40, 80, 240, c, 'soilL') + SV.t(160, 84 + c / 2, `capping ${cap} mm`, 'sm') : '') +
      SV.r(40, 80 + c, 240, 50, 'soil') + SV.t(160, 110 + c, `CBR ${v.cbr}%`, 'sm'));
  },
});

// ---------------------------------------------------------------- road-earthwork

const SECTION_HELP = 'Luas penampang dari gambar potongan melintang stasiun ini.';

C({
  id: 'road-earthwork',
  cat: 'jalan',
  name: 'Galian & Timbunan (Luas Ujung Rata-rata)',
  std: ['Metode average end area'],
  desc: 'Volume galian dan timbunan antar stasiun dengan metode luas ujung rata-rata, volume gembur, dan rit truk.',
  inputs: [
    num('d', 'Jarak antar stasiun', 'm', 25, 'Interval patok (umumnya 25 atau 50 m).', { min: 1 }),
    num('c1', 'Luas galian STA 0', 'm²', 12, 'Luas penampang galian dari gambar potongan melintang.', { min: 0 }),
    num('f1', 'Luas timbunan STA 0', 'm²', 0, 'Luas penampang timbunan.', { min: 0 }),
    num('c2', 'Luas galian STA 1', 'm²', 8, 'Stasiun berikutnya.', { min: 0 }),
    num('f2', 'Luas timbunan STA 1', 'm²', 2, SECTION_HELP, { min: 0 }),
    num('c3', 'Luas galian STA 2', 'm²', 3, SECTION_HELP, { min: 0 }),
    num('f3', 'Luas timbunan STA 2', 'm²', 6, SECTION_HELP, { min: 0 }),
    num('c4', 'Luas galian STA 3', 'm²', 0, SECTION_HELP, { min: 0 }),
    num('f4', 'Luas timbunan STA 3', 'm²', 11, SECTION_HELP, { min: 0 }),
    num('c5', 'Luas galian STA 4', 'm²', 0, SECTION_HELP, { min: 0 }),
    num('f5', 'Luas timbunan STA 4', 'm²', 9, SECTION_HELP, { min: 0 }),
    num('sw', 'Faktor pengembangan', '%', 25, 'Volume gembur galian untuk angkutan.', { min: 0 }),
    num('cf', 'Faktor penyusutan timbunan', '%', 15, 'Tambahan material untuk mencapai timbunan padat.', { min: 0 }),
    num('truck', 'Kapasitas truk', 'm³', 8, 'Volume bak truk.', { min: 1 }),
  ],
  calc(v) {
    const { cut, fill } = endAreas(v);
    const segs = [0, 1, 2, 3].map((i) => [((cut[i] + cut[i + 1]) / 2) * v.d, ((fill[i] + fill[i + 1]) / 2) * v.d]);
    const Vc = segs.reduce((s, [a]) => s + a, 0);
    const Vf = segs.reduce((s, [, b]) => s + b, 0);
    const need = Vf * (1 + v.cf / 100);
    const net = Vc - need;
    // surplus cut leaves loose (bulked); a shortfall is brought in as ordered
    const m = net >= 0 ? 1 + v.sw / 100 : 1;
    const trips = countUp(Math.abs(net * m) / v.truck);
    return {
      res: [
        R('Volume galian (asli)', Vc, 'm³', true),
        R('Volume timbunan (padat)', Vf, 'm³', true),
        R('Kebutuhan material timbunan', need, 'm³'),
        R(net >= 0 ? 'Kelebihan galian (dibuang)' : 'Kekurangan (didatangkan)', Math.abs(net), 'm³', true),
        R('Rit truk', trips, 'rit'),
      ],
      steps: [
        'V = (A₁ + A₂)/2 × L untuk tiap segmen',
        ...segs.map(([a, b], i) => `STA ${i}–${i + 1}: galian ${f(a, 1)} m³, timbunan ${f(b, 1)} m³`),
        `Timbunan + susut ${v.cf}% = ${f(need, 1)} m³; neraca = ${f(net, 1)} m³`,
      ],
    };
  },
  svg(v) {
    const { cut, fill } = endAreas(v);
    // a bar cannot stand for an area below zero; the page shows its placeholder instead
    if (Math.min(...cut, ...fill) < 0) throw new Error('Luas penampang negatif');
    const m = Math.max(...cut, ...fill, 1);
    let bars = '';
    for (let i = 0; i < 5; i++) {
      const x = 25 + 58 * i;
      bars += SV.r(x, 100 - (cut[i] / m) * 70, 24, (cut[i] / m) * 70, 'soilL') +
        SV.r(x + 26, 100, 24, (fill[i] / m) * 70, 'hl') +
        SV.t(x + 25, 190, `STA ${i}`, 'sm');
    }
    return SV.wrap(320, 200,
      SV.l(20, 100, 300, 100, 'ln') + bars +
      SV.t(40, 20, 'galian ▲  timbunan ▼', 'sm', 'start'));
  },
});

/** Cut and fill areas of the five stations 0 to 4. */
function endAreas(v) {
  return { cut: [v.c1, v.c2, v.c3, v.c4, v.c5], fill: [v.f1, v.f2, v.f3, v.f4, v.f5] };
}

// ---------------------------------------------------------------- culvert

/** Pipe diameters (m) tried in this order. */
const CULVERT_D = [0.4, 0.6, 0.8, 1.0, 1.2, 1.5, 1.8, 2.0, 2.4, 3.0];
const G2 = 19.62; // 2g, m/s²

// Inlet control of a circular concrete pipe after FHWA HDS-5 (2012) Appendix A, Table A.1 (chart 1,
// form 1): entrance value → option text, K, M (unsubmerged), c, Y (submerged).
const ENTRANCES = {
  1: ['Ujung persegi dengan dinding kepala', 0.0098, 2.0, 0.0398, 0.67],
  2: ['Ujung beralur (socket) dengan dinding kepala', 0.0018, 2.0, 0.0292, 0.74],
  3: ['Ujung beralur (socket) menonjol', 0.0045, 2.0, 0.0317, 0.69],
};
const KU = 1.811; // SI unit factor of the HDS-5 equations
const KS = -0.5; // slope coefficient for every entrance but a mitred one
// Q/(A·D^0,5) in SI: the unsubmerged form holds up to 1.93, the submerged one from 2.21
// (3.5 and 4.0 in US units); between them the headwater is interpolated.
const UNSUBMERGED_MAX = 1.93;
const SUBMERGED_MIN = 2.21;

C({
  id: 'culvert',
  cat: 'air',
  name: 'Ukuran Gorong-Gorong',
  std: ['FHWA HDS-5 (pendekatan)'],
  desc: 'Pemilihan diameter gorong-gorong pipa dengan pemeriksaan kendali masuk dan kendali keluar, serta rasio tinggi muka air hulu terhadap diameter.',
  inputs: [
    num('Q', 'Debit rencana', 'm³/detik', 1.5, 'Debit banjir rencana (periode ulang 10–25 tahun).', { min: 0.01 }),
    num('L', 'Panjang gorong-gorong', 'm', 12, 'Panjang melintang badan jalan.', { min: 1 }),
    num('S', 'Kemiringan', '%', 1, 'Kemiringan dasar gorong-gorong.', { min: 0 }),
    num('n', 'Manning n', '', 0.013, 'Beton 0,013; pipa baja gelombang 0,024.', { min: 0.009 }),
    num('ke', 'Koefisien kehilangan masuk ke', '', 0.5, 'Ujung persegi pada dinding kepala 0,5; ujung dibulatkan 0,2.', { min: 0 }),
    num('hwmax', 'Rasio HW/D maksimum', '', 1.2, 'Umumnya 1,2–1,5.', { min: 0.5 }),
    sel('ent', 'Bentuk ujung masuk', Object.entries(ENTRANCES).map(([k, [text]]) => [Number(k), text]), 1,
      'Ujung masuk pipa beton untuk kendali masuk (konstanta FHWA HDS-5 Tabel A.1). Ujung persegi dengan dinding kepala sesuai ke 0,5; ujung beralur ke 0,2.'),
  ],
  calc(v) {
    // a flow of zero or less would pass the velocity check on a figure without meaning
    needPositive(this, v, ['Q']);
    // the first size whose headwater stays within the limit; the largest when none does
    let pick;
    for (const D of CULVERT_D) {
      pick = culvertHeads(v, D);
      if (Math.max(pick.ic, pick.oc) / D <= v.hwmax) break;
    }
    const { D, ic, oc, inlet } = pick;
    const [entrance, K, M, c, Y] = ENTRANCES[v.ent];
    const HW = Math.max(ic, oc);
    const vel = v.Q / ((PI * D * D) / 4);
    return {
      res: [
        R('Diameter dipilih', D * 1000, 'mm', true),
        R('HW kendali masuk', ic, 'm', false, 2),
        R('HW kendali keluar', oc, 'm', false, 2),
        R('HW menentukan', HW, 'm', true, 2),
        R('HW/D', HW / D, '', false, 2),
        R('Kecepatan dalam pipa', vel, 'm/detik', false, 2),
      ],
      checks: [
        // an outlet head of minus infinity (a fall beyond reach) would leave the inlet head to pass alone
        { label: `HW/D ≤ ${v.hwmax}`, ...OK(Number.isFinite(oc) && HW / D <= v.hwmax) },
        { label: 'Kecepatan ≤ 4,5 m/detik', ...OK(vel <= 4.5) },
      ],
      steps: [
        `Ujung masuk: ${entrance}; HDS-5 Tabel A.1: K = ${f(K, 4)}, M = ${f(M, 1)}, c = ${f(c, 4)}, Y = ${f(Y, 2)}; Ku = 1,811; Ks = −0,5`,
        inletStep(inlet, ic),
        `Kendali keluar (penuh, muka air hilir ≈ D): HW = (1 + ke + 2gn²L/R^4/3)V²/2g + D − L·S = ${f(oc, 2)} m`,
        `Dipilih D = ${D * 1000} mm`,
      ],
    };
  },
  svg(v, out) {
    const D = out.res[0].value / 1000;
    const hw = out.res[3].value;
    // an infinite headwater (an absurd flow) has no drawing; the page shows its placeholder
    if (!Number.isFinite(hw)) throw new Error('HW tidak terhingga');
    const s = 60 / Math.max(D, hw);
    return SV.wrap(320, 180,
      SV.p([[20, 40], [100, 40], [100, 150], [20, 150]], 'soilL') +
      SV.r(100, 40, 120, 40, 'steel') + SV.r(100, 80, 120, 70, 'soilL') +
      SV.c(160, 130, (D * s) / 2, 'void') +
      SV.r(20, 150 - hw * s, 80, hw * s, 'water') +
      SV.dim(10, 150, 10, 150 - hw * s, 'HW', -8) +
      SV.t(160, 170, `Ø ${out.res[0].value} mm`, 'sm'));
  },
});

/** Inlet-control (HDS-5) and outlet-control (full flow, tailwater at the crown) headwater of diameter D. */
function culvertHeads(v, D) {
  const A = (PI * D * D) / 4;
  const V = v.Q / A;
  const inlet = inletControl(v, D, A);
  const hf = (G2 * v.n ** 2 * v.L) / (D / 4) ** (4 / 3);
  const oc = ((1 + v.ke + hf) * V ** 2) / G2 + D - (v.L * v.S) / 100;
  return { D, ic: inlet.hw, oc, inlet };
}

/**
 * Inlet-control headwater of a circular pipe by the HDS-5 Appendix A equations: unsubmerged form 1
 * HW/D = Hc/D + K·(Ku·Q/(A·D^0,5))^M + Ks·S, submerged HW/D = c·(Ku·Q/(A·D^0,5))² + Y + Ks·S,
 * linear on Q/(A·D^0,5) between the two limits. S in m/m.
 */
function inletControl(v, D, A) {
  const [, K, M, c, Y] = ENTRANCES[v.ent];
  const x = v.Q / (A * sqrt(D));
  const slope = (KS * v.S) / 100;
  const submerged = () => c * (KU * x) ** 2 + Y + slope;
  const unsubmerged = (Hc) => Hc / D + K * (KU * x) ** M + slope;
  if (x >= SUBMERGED_MIN) return { form: 'sub', x, hw: D * submerged() };
  const Hc = criticalHead(v.Q, D);
  if (x <= UNSUBMERGED_MAX) return { form: 'unsub', x, Hc, hw: D * unsubmerged(Hc) };
  const low = D * unsubmerged(Hc);
  const high = D * submerged();
  const hw = low + ((high - low) * (x - UNSUBMERGED_MAX)) / (SUBMERGED_MIN - UNSUBMERGED_MAX);
  return { form: 'between', x, Hc, low, high, hw };
}

/** Specific head at critical depth Hc = dc + Vc²/2g of flow Q in a circular pipe of diameter D. */
function criticalHead(Q, D) {
  const section = (y) => {
    const th = 2 * Math.acos(1 - (2 * y) / D);
    return { A: ((D * D) / 8) * (th - Math.sin(th)), T: D * Math.sin(th / 2) };
  };
  // critical flow: A³/T = Q²/g, written without the division that has no value at an empty pipe
  const dc = solve((y) => {
    const { A, T } = section(y);
    return A ** 3 - ((Q * Q) / (G2 / 2)) * T;
  }, D * 1e-6, D);
  return dc + (Q / section(dc).A) ** 2 / G2;
}

/** The step line of the inlet-control form that applies. */
function inletStep({ form, x, Hc, low, high }, ic) {
  const ratio = `Q/(A·D^0,5) = ${f(x, 2)}`;
  if (form === 'sub') {
    return `Kendali masuk (HDS-5, tenggelam, ${ratio} ≥ 2,21): HW/D = c(Ku·Q/(A·D^0,5))² + Y + Ks·S → HW = ${f(ic, 2)} m`;
  }
  const unsub = `HW/D = Hc/D + K(Ku·Q/(A·D^0,5))^M + Ks·S, Hc = dc + Vc²/2g = ${f(Hc, 3)} m`;
  if (form === 'unsub') return `Kendali masuk (HDS-5, tidak tenggelam, ${ratio} ≤ 1,93): ${unsub} → HW = ${f(ic, 2)} m`;
  return `Kendali masuk (HDS-5, peralihan, 1,93 < ${ratio} < 2,21): interpolasi linear antara tidak tenggelam ${f(low, 2)} m dan tenggelam ${f(high, 2)} m → HW = ${f(ic, 2)} m`;
}

// ---------------------------------------------------------------- weir

C({
  id: 'weir',
  cat: 'air',
  name: 'Pelimpah & Ambang',
  std: ['Hidrolika bangunan air', 'KP-02'],
  desc: 'Debit pelimpah ambang tajam, ambang lebar, atau mercu ogee, atau panjang ambang yang diperlukan untuk debit banjir rencana.',
  inputs: [
    sel('type', 'Tipe ambang', [
      [1.84, 'Ambang tajam (Cd 0,62) → C = 1,84'],
      [1.7, 'Ambang lebar → C = 1,70'],
      [2.15, 'Mercu ogee (bendung) → C = 2,15'],
    ], 2.15, 'Koefisien debit C dalam Q = C·L·H^1,5 (SI).'),
    sel('mode', 'Yang dihitung', [['Q', 'Debit dari L dan H'], ['L', 'Panjang ambang perlu dari Q dan H']], 'Q', 'Pilih arah perhitungan.'),
    num('L', 'Panjang efektif ambang', 'm', 10, 'Lebar mercu dikurangi kontraksi pilar.', { min: 0.1, show: (v) => v.mode === 'Q' }),
    num('Q', 'Debit rencana', 'm³/detik', 50, 'Debit banjir rencana.', { min: 0.01, show: (v) => v.mode === 'L' }),
    num('H', 'Tinggi energi di atas mercu', 'm', 1.5, 'Tinggi muka air hulu di atas puncak ambang.', { min: 0.01 }),
  ],
  calc(v) {
    const c = v.type;
    const H15 = v.H ** 1.5;
    if (v.mode === 'L') {
      const Lr = v.Q / (c * H15);
      return {
        res: [R('Panjang ambang perlu', Lr, 'm', true, 2), R('Debit per meter', v.Q / Lr, 'm³/detik/m', false, 2)],
        steps: [`L = Q / (C·H^1,5) = ${v.Q} / (${c} × ${v.H}^1,5) = ${f(Lr, 2)} m`],
      };
    }
    const Q = c * v.L * H15;
    return {
      res: [R('Debit Q', Q, 'm³/detik', true, 2), R('Debit per meter', Q / v.L, 'm³/detik/m', false, 2)],
      steps: [`Q = C·L·H^1,5 = ${c} × ${v.L} × ${v.H}^1,5 = ${f(Q, 2)} m³/s`],
    };
  },
  svg(v) {
    return SV.wrap(320, 170,
      SV.r(20, 80, 120, 70, 'water') +
      SV.path('M140 150 L140 80 Q160 70 180 90 Q200 140 260 150 Z', 'conc') +
      SV.path('M140 70 Q 170 70 190 100 Q 210 140 300 145', 'pipe') +
      SV.dim(150, 80, 150, 50, `H = ${v.H} m`, 12) +
      SV.r(20, 50, 120, 30, 'water'));
  },
});

// ---------------------------------------------------------------- water-demand-reservoir

C({
  id: 'water-demand-reservoir',
  cat: 'air',
  name: 'Kebutuhan Air Kota & Reservoir Distribusi',
  std: ['SNI 03-7065-2005', 'Permen PUPR 27/2016'],
  desc: 'Kebutuhan air rata-rata, hari maksimum, dan jam puncak dari jumlah penduduk, beserta volume reservoir distribusi.',
  inputs: [
    num('pop', 'Jumlah penduduk terlayani', 'jiwa', 50000, 'Proyeksi penduduk akhir periode perencanaan.', { min: 1 }),
    sel('q', 'Kategori kota', [
      [190, 'Metropolitan > 1 juta (190 L/org/hari)'],
      [170, 'Kota besar 500 rb–1 jt (170)'],
      [150, 'Kota sedang 100–500 rb (150)'],
      [130, 'Kota kecil 20–100 rb (130)'],
      [100, 'Ibukota kecamatan (100)'],
      [60, 'Pedesaan (60)'],
    ], 150, 'Kebutuhan domestik per orang.'),
    num('nd', 'Kebutuhan non-domestik', '%', 20, 'Fasilitas umum, niaga, industri: 15–30% dari domestik.', { min: 0 }),
    num('nrw', 'Kehilangan air (NRW)', '%', 20, 'Target Permen PUPR ≤ 20%.', { min: 0 }),
    num('fmd', 'Faktor hari maksimum', '', 1.15, '1,1–1,2.', { min: 1 }),
    num('fph', 'Faktor jam puncak', '', 1.75, '1,5–2,0.', { min: 1 }),
    num('res', 'Volume penyeimbang reservoir', '% Qmd', 20, '15–25% dari kebutuhan hari maksimum.', { min: 0 }),
    num('fire', 'Cadangan kebakaran', 'm³', 300, 'Contoh: 2 hidran × 30 L/s × 2 jam ≈ 430 m³.', { min: 0 }),
  ],
  calc(v) {
    const Qd = (v.pop * v.q) / 86400;
    // losses are a share of the water produced, not of the water sold
    const Qt = (Qd * (1 + v.nd / 100)) / (1 - v.nrw / 100);
    const Qmd = Qt * v.fmd;
    const Qph = Qt * v.fph;
    const V = (Qmd * 86.4 * v.res) / 100 + v.fire; // 1 L/s over a day is 86,4 m³
    return {
      res: [
        R('Kebutuhan domestik', Qd, 'L/detik', false, 1),
        R('Kebutuhan rata-rata total', Qt, 'L/detik', true, 1),
        R('Hari maksimum Qmd', Qmd, 'L/detik', true, 1),
        R('Jam puncak Qph', Qph, 'L/detik', true, 1),
        R('Volume reservoir', V, 'm³', true, 0),
        R('Kapasitas produksi IPA (≈ Qmd)', Qmd, 'L/detik', false, 0),
      ],
      steps: [
        `Qd = ${v.pop} × ${v.q} / 86400 = ${f(Qd, 1)} L/s`,
        `Q rata-rata = Qd × (1 + ${v.nd}%) / (1 − ${v.nrw}%) = ${f(Qt, 1)} L/s`,
        `Qmd = ${v.fmd} × Q = ${f(Qmd, 1)}; Qph = ${v.fph} × Q = ${f(Qph, 1)} L/s`,
        `Reservoir = ${v.res}% × Qmd × 86,4 + kebakaran = ${f(V, 0)} m³`,
      ],
    };
  },
  svg(v, out) {
    return SV.wrap(320, 170,
      SV.r(40, 70, 100, 70, 'void') + SV.r(42, 85, 96, 53, 'water') + SV.t(90, 60, 'IPA', 'sm') +
      SV.pl([[140, 120], [180, 120]], 'pipe') +
      SV.r(180, 40, 110, 100, 'void') + SV.r(182, 60, 106, 78, 'water') +
      SV.t(235, 30, `Reservoir ${f(out.res[4].value, 0)} m³`, 'sm') +
      SV.ground(20, 310, 140));
  },
});

// ---------------------------------------------------------------- wtp-units

C({
  id: 'wtp-units',
  cat: 'air',
  name: 'Unit Instalasi Pengolahan Air (IPA)',
  std: ['SNI 6774:2008'],
  desc: 'Ukuran bak sedimentasi dari beban permukaan dan saringan pasir cepat dari laju filtrasi, dengan cek satu sel tidak beroperasi dan air pencucian balik.',
  inputs: [
    num('Q', 'Kapasitas IPA', 'L/detik', 100, 'Kapasitas produksi (≈ kebutuhan hari maksimum).', { min: 1 }),
    num('so', 'Beban permukaan sedimentasi', 'm³/m²/jam', 1.5, 'SNI 6774: 0,8–2,5 (dengan plate/tube settler lebih besar).', { min: 0.3 }),
    num('dep', 'Kedalaman bak sedimentasi', 'm', 3.5, '3–5 m.', { min: 1 }),
    num('nb', 'Jumlah bak sedimentasi', 'bak', 2, 'Minimal 2 bak.', { min: 1, step: 1 }),
    num('vf', 'Laju filtrasi', 'm/jam', 8, 'SNI 6774: saringan pasir cepat 6–11 m/jam.', { min: 2 }),
    num('nf', 'Jumlah sel filter', 'sel', 4, 'Minimal 4 sel (sel lain menanggung saat 1 dicuci).', { min: 2, step: 1 }),
    num('bwr', 'Laju pencucian balik', 'm/jam', 40, '36–50 m/jam selama 5–10 menit.', { min: 10 }),
  ],
  calc(v) {
    // A filtration rate of zero or less, or fewer than one cell, makes the filter area infinite or
    // negative and the rate with one cell washing zero or negative, which the check would pass.
    needPositive(this, v, ['vf']);
    if (!(v.nf >= 1)) refuse(this, 'nf', 'minimal 1');
    const Qh = v.Q * 3.6;
    const As = Qh / v.so;
    const Ab = As / v.nb;
    const td = (As * v.dep) / Qh;
    const Af = Qh / v.vf;
    const Ac = Af / v.nf;
    const vf1 = Qh / (Ac * (v.nf - 1));
    const bw = (Ac * v.bwr * 10) / 60; // one wash of 10 minutes
    return {
      res: [
        R('Debit', Qh, 'm³/jam', false, 0),
        R('Luas sedimentasi total', As, 'm²', false, 1),
        R('Luas per bak', Ab, 'm²', true, 1),
        R('Waktu tinggal', td, 'jam', false, 2),
        R('Luas filter total', Af, 'm²', false, 1),
        R('Luas per sel filter', Ac, 'm²', true, 1),
        R('Laju filtrasi 1 sel dicuci', vf1, 'm/jam', false, 1),
        R('Air backwash per pencucian (10 mnt)', bw, 'm³', false, 1),
      ],
      checks: [
        { label: 'Waktu tinggal sedimentasi 1,5–4 jam', ...OK(td >= 1.5 && td <= 4) },
        { label: 'Laju filtrasi saat 1 sel dicuci ≤ 11 m/jam', ...OK(vf1 <= 11) },
      ],
      steps: [
        `As = Q/so = ${f(Qh, 0)}/${v.so} = ${f(As, 1)} m²; td = V/Q = ${f(td, 2)} jam`,
        `Af = Q/vf = ${f(Af, 1)} m² → ${v.nf} sel @ ${f(Ac, 1)} m²`,
        `Satu sel cuci: v = Q/((n − 1)·Ac) = ${f(vf1, 1)} m/jam`,
      ],
    };
  },
  svg(v) {
    let units = '';
    for (let i = 0; i < Math.min(v.nb, 3); i++) units += SV.r(20 + 50 * i, 40, 44, 90, 'water');
    for (let i = 0; i < Math.min(v.nf, 6); i++) units += SV.r(180 + (i % 3) * 42, 40 + floor(i / 3) * 48, 38, 42, 'stone');
    return SV.wrap(320, 160,
      units +
      SV.t(70, 150, 'sedimentasi', 'sm') + SV.t(245, 150, 'filter', 'sm'));
  },
});

// ---------------------------------------------------------------- aeration-tank

C({
  id: 'aeration-tank',
  cat: 'air',
  name: 'Bak Aerasi Lumpur Aktif',
  std: ['Metcalf & Eddy', 'Permen LHK 68/2016'],
  desc: 'Volume bak aerasi dari rasio F/M, waktu tinggal hidrolik, kebutuhan oksigen, produksi lumpur, dan ekuivalen penduduk.',
  inputs: [
    num('Q', 'Debit air limbah', 'm³/hari', 500, 'Gedung: 80% pemakaian air bersih.', { min: 1 }),
    num('S0', 'BOD influen', 'mg/L', 250, 'Limbah domestik 200–300 mg/L.', { min: 10 }),
    num('Se', 'BOD efluen target', 'mg/L', 30, 'Baku mutu Permen LHK 68/2016: 30 mg/L.', { min: 1 }),
    num('FM', 'Rasio F/M', 'kg BOD/kg MLVSS/hari', 0.3, 'Konvensional 0,2–0,4; extended aeration 0,05–0,15.', { min: 0.02 }),
    num('X', 'MLVSS', 'mg/L', 2500, 'Konsentrasi biomassa 1.500–3.500 mg/L.', { min: 500 }),
  ],
  calc(v) {
    const load = (v.Q * v.S0) / 1000;
    const V = (v.Q * v.S0) / (v.FM * v.X);
    const HRT = (V / v.Q) * 24;
    const rem = (v.Q * (v.S0 - v.Se)) / 1000;
    const O2 = 1.2 * rem;
    const sludge = 0.6 * rem;
    // 23 % oxygen by mass, air at 1,2 kg/m³, 8 % of it transferred
    const air = O2 / (0.23 * 1.2 * 0.08);
    return {
      res: [
        R('Beban BOD', load, 'kg/hari', false, 1),
        R('Volume bak aerasi', V, 'm³', true, 0),
        R('Waktu tinggal HRT', HRT, 'jam', false, 1),
        R('Kebutuhan oksigen', O2, 'kg O₂/hari', false, 0),
        R('Kebutuhan udara (efisiensi 8%)', air / 1440, 'm³/menit', true, 1),
        R('Produksi lumpur', sludge, 'kg/hari', false, 0),
        R('Ekuivalen penduduk (40 g BOD/org)', load / 0.04, 'orang', false, 0),
        R('Efisiensi penyisihan', (1 - v.Se / v.S0) * 100, '%', false, 0),
      ],
      checks: [{ label: 'HRT 4–8 jam (konvensional)', ...OK(HRT >= 4 && HRT <= 8, 'OK', 'CEK') }],
      steps: [
        `V = Q·S0/(F/M·X) = ${v.Q} × ${v.S0} / (${v.FM} × ${v.X}) = ${f(V, 0)} m³`,
        `HRT = V/Q × 24 = ${f(HRT, 1)} jam`,
        `O₂ ≈ 1,2 kg/kg BOD tersisih = ${f(O2, 0)} kg/hari`,
        `Udara = O₂ / (0,23 × 1,2 kg/m³ × 8%) = ${f(air, 0)} m³/hari`,
      ],
    };
  },
  svg() {
    let bubbles = '';
    for (let i = 0; i < 18; i++) bubbles += SV.c(60 + ((37 * i) % 220), 140 - ((23 * i) % 90), 3, 'void');
    return SV.wrap(320, 170,
      SV.r(40, 40, 240, 110, 'water') + bubbles +
      SV.l(40, 145, 280, 145, 'pipe') +
      SV.t(160, 165, 'difuser udara', 'sm'));
  },
});
