// Structural steel: the rolled-section library and its I-section drawing (both published for
// later catalogues), beam and column capacity, bolted and welded connections, section weights
// and section properties. Registers calculators 10 to 14, all in category `baja`.
import { C, num, sel, R, OK, fmt as f, rp, sqrt, pow, clamp, countUp, countDown, PI, barArea, plainOrDash } from '../core/core.js';
import { SV } from '../svg/svg.js';

// Rolled WF and H sections: name, d, bf, tw, tf (mm). Corner radii are ignored, so the
// properties come out slightly conservative.
const WF = [
  ['WF 150×75×5×7', 150, 75, 5, 7],
  ['WF 200×100×5,5×8', 200, 100, 5.5, 8],
  ['WF 250×125×6×9', 250, 125, 6, 9],
  ['WF 300×150×6,5×9', 300, 150, 6.5, 9],
  ['WF 350×175×7×11', 350, 175, 7, 11],
  ['WF 400×200×8×13', 400, 200, 8, 13],
  ['WF 450×200×9×14', 450, 200, 9, 14],
  ['WF 500×200×10×16', 500, 200, 10, 16],
  ['WF 600×200×11×17', 600, 200, 11, 17],
  ['H 150×150×7×10', 150, 150, 7, 10],
  ['H 200×200×8×12', 200, 200, 8, 12],
  ['H 250×250×9×14', 250, 250, 9, 14],
  ['H 300×300×10×15', 300, 300, 10, 15],
  ['H 350×350×12×19', 350, 350, 12, 19],
  ['H 400×400×13×21', 400, 400, 13, 21],
];

/** Section properties of a doubly symmetric I section from its dimensions in mm. */
function I(d, bf, tw, tf) {
  const hw = d - 2 * tf;
  const A = 2 * bf * tf + hw * tw;
  const Ix = (bf * d ** 3 - (bf - tw) * hw ** 3) / 12;
  const Iy = (2 * tf * bf ** 3 + hw * tw ** 3) / 12;
  const h0 = d - tf;
  return {
    hw, A, Ix, Iy,
    Sx: Ix / (d / 2),
    Sy: Iy / (bf / 2),
    Zx: bf * tf * (d - tf) + tw * hw ** 2 / 4,
    Zy: tf * bf ** 2 / 2 + hw * tw ** 2 / 4,
    rx: sqrt(Ix / A),
    ry: sqrt(Iy / A),
    J: (2 * bf * tf ** 3 + (d - tf) * tw ** 3) / 3,
    h0,
    Cw: Iy * h0 ** 2 / 4,
    d, bf, tw, tf,
    kg: A * 7850e-6,
  };
}

export const STEEL = {
  WF,
  I,
  opts: WF.map((row, i) => [i, row[0]]),
  get: (i) => I(...WF[i].slice(1)),
  E: 200000,
};
const E = STEEL.E;

/** An I section drawn into a 320-wide frame (body only), with an optional caption. */
SV.iSection = (p, label) => {
  const sc = SV.fit(p.bf, p.d, 140, 170);
  const w = p.bf * sc;
  const h = p.d * sc;
  const tw = Math.max(p.tw * sc, 2);
  const tf = Math.max(p.tf * sc, 2);
  const x = 160 - w / 2;
  const y = 20;
  return SV.p([
    [x, y], [x + w, y], [x + w, y + tf], [160 + tw / 2, y + tf], [160 + tw / 2, y + h - tf], [x + w, y + h - tf],
    [x + w, y + h], [x, y + h], [x, y + h - tf], [160 - tw / 2, y + h - tf], [160 - tw / 2, y + tf], [x, y + tf],
  ], 'steel') +
    SV.dim(x, y + h + 14, x + w, y + h + 14, `bf = ${p.bf}`, 12) +
    SV.dim(x - 14, y + h, x - 14, y, `d = ${p.d}`, -10) +
    (label ? SV.t(160, y + h + 44, label, 'sm') : '');
};

// Steel grades shared by the beam and the column.
const fyOpts = [
  [240, 'BJ 37 (fy 240 MPa)'],
  [250, 'ASTM A36 (fy 250 MPa)'],
  [290, 'BJ 50 (fy 290 MPa)'],
  [345, 'A992 / BJ 55 (fy 345 MPa)'],
];

/** A hollow outline filled even-odd, so the inner loop stays open. */
const hollow = (d) => `<path d="${d}" class="steel" fill-rule="evenodd"/>`;

/**
 * A demand check against a capacity. A member or connection that carries nothing (or whose
 * capacity is not a number) is never adequate, not even for a zero demand, where the ratio
 * would read 0/0; nor is one whose ratio is no number at all (an infinite demand, or one
 * beyond reach of the figures), which the result shows as "–".
 */
const carries = (demand, capacity) => capacity > 0 && demand <= capacity && Number.isFinite(demand / capacity);

C({
  id: 'steel-beam',
  cat: 'baja',
  name: 'Kapasitas Balok Baja WF',
  std: ['SNI 1729:2020', 'AISC 360-22'],
  desc: 'Cek balok WF tumpuan sederhana: lentur dengan tekuk torsi lateral (LTB), geser, lendutan, dan rasio kebutuhan/kapasitas.',
  inputs: [
    sel('p', 'Profil', STEEL.opts, 4, 'Pilih profil WF/H. Properti dihitung dari dimensi (tanpa radius sudut, sedikit konservatif).'),
    sel('fy', 'Mutu baja', fyOpts, 240, 'BJ 37 paling umum di Indonesia. fu BJ 37 = 370 MPa.'),
    num('L', 'Bentang balok', 'm', 6, 'Jarak antar tumpuan (as ke as).', { min: 0.5 }),
    num('Lb', 'Panjang tak terkekang lateral Lb', 'm', 3, 'Jarak antar pengekang sayap tekan (mis. jarak balok anak/gording). Jika pelat beton terikat penuh, isi kecil (≈0).', { min: 0 }),
    num('qD', 'Beban mati merata (tanpa berat sendiri)', 'kN/m', 8, 'Pelat, finishing, dinding di atas balok. Berat sendiri profil ditambahkan otomatis.', { min: 0 }),
    num('qL', 'Beban hidup merata', 'kN/m', 6, 'Beban hidup × lebar tributari (mis. 2,5 kPa × 2,4 m = 6 kN/m).', { min: 0 }),
    num('Cb', 'Faktor modifikasi momen Cb', '', 1.14, 'Untuk beban merata pada balok sederhana Cb = 1,14; konservatif = 1,0.', { min: 1, max: 3 }),
    sel('lim', 'Batas lendutan beban hidup', [[360, 'L/360 (lantai)'], [240, 'L/240 (atap)'], [480, 'L/480 (sensitif)']], 360,
      'Batas lendutan izin akibat beban hidup.'),
  ],
  calc(v) {
    const s = STEEL.get(v.p);
    const Fy = v.fy;
    const sw = s.kg * 9.81 / 1000;
    const wu = 1.2 * (v.qD + sw) + 1.6 * v.qL;
    const Mu = wu * v.L ** 2 / 8;
    const Vu = wu * v.L / 2;
    const Mp = Fy * s.Zx / 1e6;
    const Lp = 1.76 * s.ry * sqrt(E / Fy);
    const rts = sqrt(sqrt(s.Iy * s.Cw) / s.Sx);
    const jc = s.J / (s.Sx * s.h0);
    const Lr = 1.95 * rts * E / (0.7 * Fy) * sqrt(jc + sqrt(jc ** 2 + 6.76 * (0.7 * Fy / E) ** 2));
    const Lb = v.Lb * 1000;
    let Mn, zone;
    if (Lb <= Lp) {
      Mn = Mp;
      zone = 'Lb ≤ Lp → leleh (plastis penuh)';
    } else if (Lb <= Lr) {
      Mn = Math.min(Mp, v.Cb * (Mp - (Mp - 0.7 * Fy * s.Sx / 1e6) * (Lb - Lp) / (Lr - Lp)));
      zone = 'Lp < Lb ≤ Lr → LTB inelastis';
    } else {
      const sl = Lb / rts;
      const Fcr = v.Cb * PI ** 2 * E / sl ** 2 * sqrt(1 + 0.078 * jc * sl ** 2);
      Mn = Math.min(Mp, Fcr * s.Sx / 1e6);
      zone = 'Lb > Lr → LTB elastis';
    }
    const lf = s.bf / (2 * s.tf);
    const lpf = 0.38 * sqrt(E / Fy);
    const phiMn = 0.9 * Mn;
    const phiVn = 1.0 * (0.6 * Fy * s.d * s.tw / 1000);
    const span = v.L * 1000;
    const delta = 5 * v.qL * span ** 4 / (384 * E * s.Ix);
    const dLim = span / v.lim;
    return {
      res: [
        R('Momen ultimit Mu', Mu, 'kN·m'),
        R('Kapasitas φMn', phiMn, 'kN·m', true),
        R('Rasio Mu/φMn', Mu / phiMn, '', true, 3),
        R('Gaya geser Vu', Vu, 'kN'),
        R('Kapasitas φVn', phiVn, 'kN'),
        R('Lendutan beban hidup', delta, 'mm', false, 1),
        R('Lp', Lp / 1000, 'm', false, 2),
        R('Lr', Lr / 1000, 'm', false, 2),
        R('Berat sendiri', s.kg, 'kg/m', false, 1),
      ],
      checks: [
        { label: 'Lentur Mu ≤ φMn', ...OK(carries(Mu, phiMn)) },
        { label: 'Geser Vu ≤ φVn', ...OK(carries(Vu, phiVn)) },
        { label: `Lendutan ≤ L/${v.lim} = ${f(dLim, 1)} mm`, ...OK(Number.isFinite(delta) && delta <= dLim) },
        { label: `Sayap kompak bf/2tf = ${f(lf, 1)} ≤ ${f(lpf, 1)}`, ...OK(lf <= lpf, 'KOMPAK', 'NON-KOMPAK (cek F3)') },
      ],
      steps: [
        `wu = 1,2(qD + bs) + 1,6qL = 1,2(${f(v.qD)} + ${f(sw, 2)}) + 1,6×${f(v.qL)} = ${f(wu, 2)} kN/m`,
        `Mu = wu·L²/8 = ${f(Mu, 2)} kN·m; Vu = wu·L/2 = ${f(Vu, 2)} kN`,
        `Zx = ${f(s.Zx / 1000, 1)} cm³ → Mp = Fy·Zx = ${f(Mp, 2)} kN·m`,
        `Lp = 1,76·ry·√(E/Fy) = ${f(Lp, 0)} mm; Lr = ${f(Lr, 0)} mm`,
        `${zone} → Mn = ${f(Mn, 2)} kN·m; φMn = 0,9Mn = ${f(phiMn, 2)} kN·m`,
        `φVn = 1,0 × 0,6·Fy·d·tw = ${f(phiVn, 1)} kN`,
        `δL = 5·qL·L⁴/(384·E·Ix) = ${f(delta, 2)} mm`,
      ],
    };
  },
  svg(v) {
    return SV.wrap(320, 190,
      SV.udl(40, 280, 120, `qD + qL = ${f(v.qD + v.qL)} kN/m`) +
      SV.r(40, 120, 240, 12, 'steel') +
      SV.pin(40, 132) + SV.roller(280, 132) +
      SV.dim(40, 166, 280, 166, `L = ${f(v.L)} m`, 12) +
      SV.t(160, 22, STEEL.opts[v.p][1], 'sm'));
  },
});

C({
  id: 'steel-column',
  cat: 'baja',
  name: 'Kapasitas & Kelangsingan Kolom Baja',
  std: ['SNI 1729:2020 Bab E', 'AISC 360-22'],
  desc: 'Kapasitas aksial kolom profil WF/H, hollow persegi, atau pipa dengan tekuk lentur (E3) dan rasio kebutuhan/kapasitas.',
  inputs: [
    sel('shape', 'Jenis penampang', [['wf', 'Profil WF / H'], ['box', 'Hollow persegi (kotak)'], ['pipe', 'Pipa bulat']], 'wf',
      'Kotak dan pipa memiliki kekakuan sama di dua sumbu sehingga efisien untuk kolom.'),
    sel('p', 'Profil WF/H', STEEL.opts, 10, 'Profil H (sayap lebar) lebih efisien untuk kolom dibanding WF.', { show: (v) => v.shape === 'wf' }),
    num('B', 'Lebar sisi / diameter luar', 'mm', 150, 'Untuk kotak: lebar sisi. Untuk pipa: diameter luar (mis. 114,3; 165,2).', { min: 10, show: (v) => v.shape !== 'wf' }),
    num('t', 'Tebal dinding', 'mm', 6, 'Tebal pelat hollow/pipa.', { min: 1, show: (v) => v.shape !== 'wf' }),
    sel('fy', 'Mutu baja', fyOpts, 240, 'Tegangan leleh baja.'),
    num('L', 'Tinggi kolom', 'm', 4, 'Tinggi antar titik kekang (lantai ke lantai).', { min: 0.3 }),
    sel('K', 'Faktor panjang efektif K', [
      [0.65, 'Jepit–jepit (0,65)'],
      [0.8, 'Jepit–sendi (0,8)'],
      [1, 'Sendi–sendi (1,0)'],
      [1.2, 'Jepit–jepit bergoyang (1,2)'],
      [2.1, 'Kantilever / jepit–bebas (2,1)'],
    ], 1, 'Nilai K desain (rekomendasi AISC Tabel C-A-7.1).'),
    num('Pu', 'Beban aksial terfaktor Pu', 'kN', 600, 'Gaya tekan ultimit = 1,2D + 1,6L.', { min: 0 }),
  ],
  calc(v) {
    let A, r, rLabel = 'r';
    if (v.shape === 'wf') {
      const s = STEEL.get(v.p);
      A = s.A;
      r = Math.min(s.rx, s.ry);
      rLabel = 'r min (ry)';
    } else if (v.shape === 'box') {
      const bi = v.B - 2 * v.t;
      A = v.B ** 2 - bi ** 2;
      r = sqrt((v.B ** 4 - bi ** 4) / 12 / A);
    } else {
      const di = v.B - 2 * v.t;
      A = PI / 4 * (v.B ** 2 - di ** 2);
      r = sqrt(v.B ** 2 + di ** 2) / 4;
    }
    const KLr = v.K * v.L * 1000 / r;
    const Fe = PI ** 2 * E / KLr ** 2;
    const inelastic = v.fy / Fe <= 2.25;
    const Fcr = inelastic ? pow(0.658, v.fy / Fe) * v.fy : 0.877 * Fe;
    const phiPn = 0.9 * Fcr * A / 1000;
    return {
      res: [
        R('Luas A', A, 'mm²', false, 0),
        R(rLabel, r, 'mm', false, 1),
        R('Kelangsingan KL/r', KLr, '', false, 1),
        R('Fe', Fe, 'MPa', false, 1),
        R('Fcr', Fcr, 'MPa', false, 1),
        R('Kapasitas φPn', phiPn, 'kN', true),
        R('Rasio Pu/φPn', v.Pu / phiPn, '', true, 3),
        R('Berat', A * 7850e-6, 'kg/m', false, 1),
      ],
      checks: [
        { label: 'Pu ≤ φPn', ...OK(carries(v.Pu, phiPn)) },
        { label: 'KL/r ≤ 200 (disarankan)', ...OK(Number.isFinite(KLr) && KLr <= 200) },
      ],
      notes: ['Kelangsingan elemen pelat (lokal) harus non-langsing; tekuk torsi (E4) relevan untuk profil siku/T/kanal.'],
      steps: [
        `KL/r = ${v.K} × ${plainOrDash(v.L * 1000)} / ${f(r, 1)} = ${f(KLr, 1)}`,
        `Fe = π²E/(KL/r)² = ${f(Fe, 1)} MPa`,
        inelastic
          ? `Fy/Fe = ${f(v.fy / Fe, 3)} ≤ 2,25 → Fcr = 0,658^(Fy/Fe)·Fy = ${f(Fcr, 1)} MPa`
          : `Fy/Fe > 2,25 → Fcr = 0,877Fe = ${f(Fcr, 1)} MPa`,
        `φPn = 0,9 × Fcr × A = ${f(phiPn, 1)} kN`,
      ],
    };
  },
  svg(v) {
    const qx = v.K > 1.5 ? 160 + 30 * 1.6 : 190; // a cantilever sways further
    return SV.wrap(320, 215,
      SV.r(152, 20, 16, 170, 'steel') +
      SV.ground(120, 200, 190) +
      SV.arrowDown(160, 0, 18) +
      SV.t(190, 14, `Pu = ${f(v.Pu)} kN`, 'lblLoad', 'start') +
      SV.path(`M160 20 Q ${qx} 105 160 190`, 'dash') +
      SV.dim(220, 190, 220, 20, `L = ${f(v.L)} m, K = ${v.K}`, -10));
  },
});

const isBolt = (v) => v.type === 'bolt';
const isWeld = (v) => v.type === 'weld';

C({
  id: 'bolt-weld',
  cat: 'baja',
  name: 'Kapasitas Sambungan Baut & Las',
  std: ['SNI 1729:2020 Bab J', 'AISC 360-22'],
  desc: 'Kapasitas geser dan tumpu sambungan baut, atau kekuatan las sudut, dibandingkan dengan gaya terfaktor.',
  inputs: [
    sel('type', 'Jenis sambungan', [['bolt', 'Baut (tipe tumpu)'], ['weld', 'Las sudut (fillet)']], 'bolt',
      'Baut mudah dipasang di lapangan; las cocok untuk fabrikasi di bengkel.'),
    sel('gr', 'Mutu baut', [
      [372, 'A325 / 8.8 (Fnv 372 MPa, ulir di bidang geser)'],
      [457, 'A325 / 8.8 (Fnv 457 MPa, ulir tidak di bidang geser)'],
      [188, 'A307 / 4.6 (Fnv 188 MPa)'],
    ], 372, 'Fnv = tegangan geser nominal (AISC Tabel J3.2).', { show: isBolt }),
    sel('db', 'Diameter baut', [12, 16, 20, 22, 24, 27].map((d) => [d, `M${d}`]), 16, 'Diameter nominal baut.', { show: isBolt }),
    num('n', 'Jumlah baut', 'buah', 4, 'Total baut pada sambungan.', { min: 1, step: 1, show: isBolt }),
    sel('ns', 'Bidang geser', [[1, '1 (geser tunggal)'], [2, '2 (geser ganda)']], 1, 'Geser ganda = pelat diapit dua pelat penyambung.', { show: isBolt }),
    num('tp', 'Tebal pelat tertipis', 'mm', 10, 'Pelat yang menentukan kuat tumpu.', { min: 1, show: isBolt }),
    num('le', 'Jarak tepi', 'mm', 35, 'Jarak pusat lubang ke tepi pelat searah gaya (min ≈ 1,5db–2db).', { min: 5, show: isBolt }),
    num('fu', 'Kuat tarik pelat Fu', 'MPa', 370, 'BJ 37: 370 MPa; BJ 41: 410 MPa; BJ 50: 500 MPa.', { min: 300 }),
    num('a', 'Ukuran kaki las', 'mm', 6, 'Kaki las sudut (umum 4–10 mm). Tebal efektif leher = 0,707a.', { min: 2, show: isWeld }),
    num('Lw', 'Panjang las total', 'mm', 200, 'Jumlah panjang efektif seluruh jalur las.', { min: 10, show: isWeld }),
    num('fexx', 'Kuat elektroda FEXX', 'MPa', 490, 'E70xx = 490 MPa; E60xx = 415 MPa.', { min: 300, show: isWeld }),
    num('Ru', 'Gaya terfaktor Ru', 'kN', 150, 'Gaya geser yang harus dipikul sambungan.', { min: 0 }),
  ],
  calc(v) {
    return isBolt(v) ? this.bolt(v) : this.weld(v);
  },
  bolt(v) {
    const Ab = barArea(v.db);
    const sh = 0.75 * v.gr * Ab * v.ns / 1000;
    const dh = v.db + 2;
    // A hole at or past the plate edge leaves nothing to bear on: no negative clear distance.
    const lc = Math.max(0, v.le - dh / 2);
    const br = Math.max(0, 0.75 * Math.min(1.2 * lc * v.tp * v.fu, 2.4 * v.db * v.tp * v.fu) / 1000);
    const per = Math.min(sh, br);
    const cap = per * v.n;
    // A bolt that carries nothing can never make up the force: the count is unbounded.
    const need = per > 0 ? countUp(v.Ru / per) : Infinity;
    return {
      res: [
        R('φRn geser per baut', sh, 'kN'),
        R('φRn tumpu/sobek per baut', br, 'kN'),
        R('Kapasitas per baut', per, 'kN'),
        R('Kapasitas sambungan', cap, 'kN', true),
        R('Rasio Ru/φRn', v.Ru / cap, '', true, 3),
        R('Baut minimum', need, 'buah'),
      ],
      checks: [
        { label: 'Ru ≤ φRn', ...OK(carries(v.Ru, cap)) },
        { label: `Jarak tepi ≥ 1,5db = ${1.5 * v.db} mm`, ...OK(v.le >= 1.5 * v.db) },
      ],
      steps: [
        `Ab = π/4 × ${v.db}² = ${f(Ab, 1)} mm²`,
        `Geser: φ·Fnv·Ab·ns = 0,75×${v.gr}×${f(Ab, 1)}×${v.ns} = ${f(sh, 1)} kN`,
        `lc = ${v.le} − ${dh}/2 = ${f(lc, 1)} mm`,
        `Tumpu: 0,75·min(1,2·lc·t·Fu; 2,4·d·t·Fu) = ${f(br, 1)} kN`,
        `Kapasitas = ${v.n} × ${f(per, 1)} = ${f(cap, 1)} kN`,
      ],
    };
  },
  weld(v) {
    const te = 0.707 * v.a;
    const w = 0.75 * 0.6 * v.fexx * te * v.Lw / 1000;
    return {
      res: [
        R('Tebal leher efektif', te, 'mm'),
        R('Kapasitas las φRn', w, 'kN', true),
        R('Kapasitas per mm', w / v.Lw * 1000, 'N/mm'),
        R('Rasio Ru/φRn', v.Ru / w, '', true, 3),
        R('Panjang las perlu', v.Ru / (w / v.Lw), 'mm', false, 0),
      ],
      checks: [
        { label: 'Ru ≤ φRn', ...OK(carries(v.Ru, w)) },
        { label: 'Panjang las ≥ 4a', ...OK(v.Lw >= 4 * v.a) },
      ],
      notes: ['Periksa juga kekuatan logam dasar (pelat) di sepanjang las.'],
      steps: [
        `te = 0,707 × ${v.a} = ${f(te, 2)} mm`,
        `φRn = 0,75 × 0,6 × FEXX × te × Lw = 0,75×0,6×${v.fexx}×${f(te, 2)}×${v.Lw} = ${f(w, 1)} kN`,
      ],
    };
  },
  svg(v) {
    if (isWeld(v)) {
      return SV.wrap(320, 175,
        SV.r(20, 70, 170, 50, 'steel') +
        SV.r(150, 50, 150, 30, 'solid top') +
        SV.p([[150, 80], [150, 70], [160, 80]], 'bar') +
        SV.p([[300, 80], [300, 70], [290, 80]], 'bar') +
        SV.t(225, 140, `las a = ${v.a} mm, L = ${v.Lw} mm`, 'sm'));
    }
    const n = clamp(v.n, 1, 8);
    const cols = Math.min(n, 4);
    const rows = countUp(n / cols);
    let bolts = '';
    for (let i = 0; i < n; i++) {
      bolts += SV.c(160 + (i % cols) * 30, 82 + countDown(i / cols) * 36 / Math.max(rows - 1, 1), 6, 'bar');
    }
    return SV.wrap(320, 175,
      SV.r(20, 70, 170, 60, 'steel') +
      SV.r(140, 64, 160, 60, 'solid top') +
      bolts +
      SV.arrow(10, 100, 50, 100) +
      SV.arrow(310, 94, 270, 94) +
      SV.t(160, 160, `${v.n} baut M${v.db}, t = ${v.tp} mm`, 'sm'));
  },
});

C({
  id: 'steel-weight',
  cat: 'baja',
  name: 'Berat Profil Baja',
  std: ['Matematika konstruksi'],
  desc: 'Berat per batang dan total profil WF/H, hollow, pipa, siku, atau plat, beserta estimasi biaya.',
  inputs: [
    sel('shape', 'Jenis profil', [
      ['wf', 'WF / H-Beam'],
      ['box', 'Hollow persegi/persegi panjang'],
      ['pipe', 'Pipa bulat'],
      ['angle', 'Siku sama kaki (L)'],
      ['plate', 'Plat'],
    ], 'wf', 'Pilih bentuk profil baja.'),
    sel('p', 'Profil WF/H', STEEL.opts, 2, 'Dimensi d × bf × tw × tf (mm).', { show: (v) => v.shape === 'wf' }),
    num('B', 'Lebar / diameter / kaki', 'mm', 100, 'Hollow: lebar; pipa: diameter luar; siku: panjang kaki; plat: lebar.', { min: 1, show: (v) => v.shape !== 'wf' }),
    num('H', 'Tinggi (hollow)', 'mm', 50, 'Tinggi hollow persegi panjang (isi sama dengan lebar untuk kotak).', { min: 1, show: (v) => v.shape === 'box' }),
    num('t', 'Tebal', 'mm', 3, 'Tebal dinding/plat.', { min: 0.5, show: (v) => v.shape !== 'wf' }),
    num('len', 'Panjang per batang', 'm', 6, 'Profil umumnya dijual 6 m atau 12 m.', { min: 0 }),
    num('n', 'Jumlah batang', 'batang', 10, 'Jumlah batang.', { min: 0, step: 1 }),
    num('price', 'Harga per kg', 'Rp/kg', 16000, 'Isi 0 bila tidak perlu biaya.', { min: 0 }),
  ],
  calc(v) {
    const { B, H, t } = v;
    const A = {
      wf: () => STEEL.get(v.p).A,
      box: () => B * H - (B - 2 * t) * (H - 2 * t),
      pipe: () => PI / 4 * (B ** 2 - (B - 2 * t) ** 2),
      angle: () => t * (2 * B - t),
      plate: () => B * t,
    }[v.shape]();
    const kgm = A * 7850e-6;
    const tot = kgm * v.len * v.n;
    return {
      res: [
        R('Luas penampang', A, 'mm²', false, 0),
        R('Berat per meter', kgm, 'kg/m'),
        R('Berat per batang', kgm * v.len, 'kg'),
        R('Berat total', tot, 'kg', true),
        R('Estimasi biaya', v.price !== 0 ? rp(tot * v.price) : '–'),
      ],
      steps: [
        `Berat/m = A × 7850 kg/m³ = ${f(A, 0)} mm² × 7,85×10⁻³ = ${f(kgm, 2)} kg/m`,
        `Total = ${f(kgm, 2)} × ${v.len} × ${v.n} = ${f(tot, 1)} kg`,
      ],
    };
  },
  svg(v) {
    if (v.shape === 'wf') return SV.wrap(320, 250, SV.iSection(STEEL.get(v.p), STEEL.opts[v.p][1]));
    const { B, H, t } = v;
    const sc = 150 / (v.shape === 'box' ? Math.max(B, H) : B);
    const Bd = B * sc;
    const td = Math.max(t * sc, 2);
    const x = 160 - Bd / 2;
    const y = 30;
    const under = (yy, label) => SV.dim(x, yy + 14, x + Bd, yy + 14, label, 12);
    let s;
    if (v.shape === 'box') {
      const Hd = H * sc;
      s = hollow(`M${x} ${y}h${Bd}v${Hd}h${-Bd}z M${x + td} ${y + td}v${Hd - 2 * td}h${Bd - 2 * td}v${-Hd + 2 * td}z`) +
        under(y + Hd, `${B}`) +
        SV.dim(x - 14, y + Hd, x - 14, y, `${H}`, -10);
    } else if (v.shape === 'pipe') {
      const ro = Bd / 2;
      const ri = Bd / 2 - td;
      s = hollow(`M${160 - ro} ${y + ro}a${ro} ${ro} 0 1 0 ${Bd} 0a${ro} ${ro} 0 1 0 ${-Bd} 0z ` +
        `M${160 - ro + td} ${y + ro}a${ri} ${ri} 0 1 1 ${Bd - 2 * td} 0a${ri} ${ri} 0 1 1 ${-Bd + 2 * td} 0z`) +
        under(y + Bd, `Ø${B}`);
    } else if (v.shape === 'angle') {
      s = SV.p([[x, y], [x + td, y], [x + td, y + Bd - td], [x + Bd, y + Bd - td], [x + Bd, y + Bd], [x, y + Bd]], 'steel') +
        under(y + Bd, `${B}`);
    } else {
      s = SV.r(x, 90, Bd, td, 'steel') + under(90 + td, `${B}`);
    }
    return SV.wrap(320, 220, s + SV.t(160, 212, `t = ${t} mm`, 'sm'));
  },
});

C({
  id: 'section-properties',
  cat: 'baja',
  name: 'Momen Inersia & Properti Penampang',
  std: ['Mekanika teknik'],
  desc: 'Luas, momen inersia, modulus elastis dan plastis, serta jari-jari girasi untuk persegi, kotak, lingkaran, pipa, dan profil I.',
  inputs: [
    sel('shape', 'Bentuk penampang', [
      ['rect', 'Persegi panjang pejal'],
      ['box', 'Kotak berongga'],
      ['circ', 'Lingkaran pejal'],
      ['pipe', 'Pipa'],
      ['i', 'Profil I (custom)'],
    ], 'rect', 'Pilih bentuk penampang yang akan dihitung propertinya.'),
    num('b', 'Lebar b / diameter D', 'mm', 300, 'Lebar penampang atau diameter luar.', { min: 1 }),
    num('h', 'Tinggi h', 'mm', 500, 'Tinggi penampang (sumbu kuat).', { min: 1, show: (v) => ['rect', 'box', 'i'].includes(v.shape) }),
    num('t', 'Tebal dinding / tebal sayap tf', 'mm', 10, 'Tebal dinding kotak/pipa, atau tebal sayap profil I.', { min: 0.5, show: (v) => ['box', 'pipe', 'i'].includes(v.shape) }),
    num('tw', 'Tebal badan tw', 'mm', 8, 'Tebal badan profil I.', { min: 0.5, show: (v) => v.shape === 'i' }),
  ],
  calc(v) {
    const { b, h, t } = v;
    let A, Ix, Iy, Zx, cy, cx;
    if (v.shape === 'rect') {
      [A, Ix, Iy, Zx, cy, cx] = [b * h, b * h ** 3 / 12, h * b ** 3 / 12, b * h ** 2 / 4, h / 2, b / 2];
    } else if (v.shape === 'box') {
      const bi = b - 2 * t;
      const hi = h - 2 * t;
      [A, Ix, Iy, Zx, cy, cx] = [b * h - bi * hi, (b * h ** 3 - bi * hi ** 3) / 12, (h * b ** 3 - hi * bi ** 3) / 12,
        b * h ** 2 / 4 - bi * hi ** 2 / 4, h / 2, b / 2];
    } else if (v.shape === 'circ') {
      Ix = PI * b ** 4 / 64;
      [A, Iy, Zx, cy, cx] = [PI * b ** 2 / 4, Ix, b ** 3 / 6, b / 2, b / 2];
    } else if (v.shape === 'pipe') {
      const di = b - 2 * t;
      Ix = PI / 64 * (b ** 4 - di ** 4);
      [A, Iy, Zx, cy, cx] = [PI / 4 * (b ** 2 - di ** 2), Ix, (b ** 3 - di ** 3) / 6, b / 2, b / 2];
    } else {
      ({ A, Ix, Iy, Zx } = STEEL.I(h, b, v.tw, t));
      [cy, cx] = [h / 2, b / 2];
    }
    const Sx = Ix / cy;
    const Sy = Iy / cx;
    return {
      res: [
        R('Luas A', A, 'mm²', false, 0),
        R('Ix', Ix / 1e4, 'cm⁴', true, 1),
        R('Iy', Iy / 1e4, 'cm⁴', false, 1),
        R('Sx (elastis)', Sx / 1000, 'cm³', false, 1),
        R('Sy', Sy / 1000, 'cm³', false, 1),
        R('Zx (plastis)', Zx / 1000, 'cm³', false, 1),
        R('Faktor bentuk Zx/Sx', Zx / Sx, '', false, 3),
        R('rx', sqrt(Ix / A), 'mm', false, 1),
        R('ry', sqrt(Iy / A), 'mm', false, 1),
      ],
      steps: [
        `A = ${f(A, 0)} mm²`,
        `Ix = ${f(Ix, 0)} mm⁴ = ${f(Ix / 1e4, 1)} cm⁴`,
        `Sx = Ix / c = ${f(Ix, 0)} / ${f(cy)} = ${f(Sx, 0)} mm³`,
        'r = √(I/A)',
      ],
    };
  },
  svg(v) {
    const { b, h, t } = v;
    if (v.shape === 'i') return SV.wrap(320, 230, SV.iSection({ d: h, bf: b, tw: v.tw, tf: t }));
    if (v.shape === 'circ' || v.shape === 'pipe') {
      return SV.wrap(320, 210,
        SV.c(160, 95, 75, 'steel') +
        (v.shape === 'pipe' ? SV.c(160, 95, 75 * (1 - 2 * t / b), 'void') : '') +
        SV.dim(85, 190, 235, 190, `D = ${b}`, 12) +
        SV.l(60, 95, 260, 95, 'dash'));
    }
    const sc = SV.fit(b, h, 160, 160);
    const w = b * sc;
    const hd = h * sc;
    const x = 160 - w / 2;
    const td = t * sc;
    return SV.wrap(320, 220,
      SV.r(x, 20, w, hd, 'steel') +
      (v.shape === 'box' ? SV.r(x + td, 20 + td, w - 2 * td, hd - 2 * td, 'void') : '') +
      SV.l(x - 20, 20 + hd / 2, x + w + 20, 20 + hd / 2, 'dash') +
      SV.t(x + w + 26, 24 + hd / 2, 'x', 'sm', 'start') +
      SV.dim(x, 20 + hd + 14, x + w, 20 + hd + 14, `b = ${b}`, 12) +
      SV.dim(x - 30, 20 + hd, x - 30, 20, `h = ${h}`, -10));
  },
});
