// Materials and site: quantities of bricks, mortar, plaster, earthworks, asphalt, formwork,
// rubble-stone foundations, loose aggregates and lightweight blocks, with their truck loads.
import { C, num, sel, R, f, countUp, PI, cost, plainOrDash } from '../core/core.js';
import { SV } from '../svg/svg.js';

const { min, max } = Math;

// ---------------------------------------------------------------- shared tables and helpers

/** Mortar mixes: parts of sand per part of cement. */
const ratioOpts = [
  [3, '1 : 3 (kedap air)'],
  [4, '1 : 4 (umum, trasram)'],
  [5, '1 : 5'],
  [6, '1 : 6 (dinding biasa)'],
  [8, '1 : 8'],
];

/**
 * Cement (kg) and sand (m³) for a wet mortar volume Vm of a cement : sand mix a : b.
 * Dry ingredients take 1.3 times the wet volume; cement is batched at 1440 kg/m³.
 */
function mortarMat(Vm, a, b) {
  const semen = ((Vm * 1.3 * a) / (a + b)) * 1440;
  const pasir = (Vm * 1.3 * b) / (a + b);
  return [semen, pasir];
}

/** Rubble-stone masonry indices per m³ (SNI 2836:2008): cement kg and masonry sand m³ by mix. */
const STONE_IDX = {
  3: { semen: 202, pasir: 0.485 },
  4: { semen: 163, pasir: 0.52 },
  5: { semen: 136, pasir: 0.544 },
  6: { semen: 117, pasir: 0.561 },
  8: { semen: 91, pasir: 0.584 },
};

// ---------------------------------------------------------------- calculators

C({
  id: 'brick-wall',
  cat: 'material',
  name: 'Dinding Bata Merah',
  std: ['SNI 6897:2008 (pembanding)'],
  desc: 'Jumlah bata untuk dinding ½ batu atau 1 batu dengan siar mortar, plus kebutuhan semen dan pasir adukan.',
  inputs: [
    num('L', 'Panjang dinding', 'm', 10, 'Total panjang dinding yang dipasang.', { min: 0 }),
    num('H', 'Tinggi dinding', 'm', 3, 'Tinggi pasangan bata.', { min: 0 }),
    num('open', 'Luas bukaan', 'm²', 3, 'Luas pintu dan jendela yang tidak dipasang bata.', { min: 0 }),
    num('bl', 'Panjang bata', 'cm', 20, 'Bata merah lokal 18–23 cm.', { min: 5 }),
    num('bh', 'Tinggi bata', 'cm', 5, 'Umumnya 4–6 cm.', { min: 2 }),
    num('bw', 'Lebar bata', 'cm', 10, 'Umumnya 9–11 cm.', { min: 4 }),
    sel('thick', 'Jenis pasangan', [[1, '½ batu (tebal = lebar bata)'], [2, '1 batu (tebal = panjang bata)']], 1,
      '½ batu untuk dinding pengisi, 1 batu untuk dinding pemikul/pagar tinggi.'),
    num('j', 'Tebal siar', 'cm', 1, 'Tebal adukan antar bata (1–1,5 cm).', { min: 0.3 }),
    sel('r', 'Campuran adukan 1 : PP', ratioOpts, 4,
      'Semen : pasir. 1:3 untuk bagian kedap air (trasram ±30 cm dari lantai), 1:4–1:6 untuk dinding biasa.'),
    num('waste', 'Sisa bata', '%', 5, 'Bata pecah/potongan 3–10%.', { min: 0 }),
  ],
  calc(v) {
    const l = v.bl / 100, h = v.bh / 100, w = v.bw / 100, j = v.j / 100;
    const A = max(v.L * v.H - v.open, 0);
    // ½ batu shows the stretcher face, 1 batu the header face
    const fd = v.thick === 2 ? w : l;
    const perm2 = 1 / ((fd + j) * (h + j));
    const t = v.thick === 2 ? l : w;
    const Vw = A * t;
    const n = perm2 * A;
    const Vb = n * l * h * w;
    const Vm = max(Vw - Vb, 0) * 1.1;
    const [semen, pasir] = mortarMat(Vm, 1, v.r);
    return {
      res: [
        R('Luas pasangan', A, 'm²'),
        R('Bata per m²', perm2, 'buah/m²', false, 1),
        R('Jumlah bata', countUp(n * (1 + v.waste / 100)), 'buah', true),
        R('Volume adukan', Vm, 'm³', false, 3),
        R('Semen', semen, 'kg'),
        R('Semen (sak 50 kg)', countUp(semen / 50), 'sak', true),
        R('Pasir', pasir, 'm³', true),
      ],
      notes: ['Pembanding SNI 6897:2008 (½ batu, 1:4) per m²: 70 bata, 11,5 kg semen, 0,043 m³ pasir.'],
      steps: [
        `Bata/m² = 1 / ((${fd} + ${j}) × (${h} + ${j})) = ${f(perm2, 1)} buah`,
        `Volume dinding = ${f(A, 2)} × ${t} = ${f(Vw, 3)} m³; volume bata = ${f(Vb, 3)} m³`,
        `Adukan = selisih × 1,1 (sisa) = ${f(Vm, 3)} m³`,
        `Faktor volume kering 1,3: semen = ${f(semen, 1)} kg, pasir = ${f(pasir, 3)} m³`,
      ],
    };
  },
  svg(v) {
    return SV.wrap(320, 190,
      SV.r(30, 20, 260, 130, 'brick') +
      SV.r(110, 50, 60, 100, 'void') +
      SV.r(200, 45, 60, 45, 'glass') +
      SV.dim(30, 164, 290, 164, `L = ${f(v.L)} m`, 12) +
      SV.dim(16, 150, 16, 20, `H = ${f(v.H)} m`, -10));
  },
});

C({
  id: 'plaster',
  cat: 'material',
  name: 'Kebutuhan Plesteran & Acian',
  std: ['SNI 2837:2008 (pembanding)'],
  desc: 'Kebutuhan semen dan pasir plesteran dari luas, tebal, rasio campuran, plus semen untuk acian.',
  inputs: [
    num('A', 'Luas dinding (satu sisi)', 'm²', 30, 'Luas bidang dinding yang diplester (setelah dikurangi bukaan).', { min: 0 }),
    sel('sides', 'Jumlah sisi', [[1, '1 sisi'], [2, '2 sisi (dalam & luar)']], 2, 'Dinding umumnya diplester di kedua sisi.'),
    num('t', 'Tebal plester', 'mm', 15, 'Umumnya 15 mm; 20 mm bila dinding tidak rata.', { min: 3 }),
    sel('r', 'Campuran 1 : PP', ratioOpts, 4, '1:3 untuk area basah/kedap air, 1:4–1:5 untuk dinding umum.'),
    sel('acian', 'Acian', [[1, 'Ya (acian semen)'], [0, 'Tidak']], 1,
      'Acian = lapisan semen tipis penghalus di atas plester sebelum dicat.'),
  ],
  calc(v) {
    const At = v.A * v.sides;
    const Vm = ((At * v.t) / 1000) * 1.15; // voids in the wall face and waste
    const [semen, pasir] = mortarMat(Vm, 1, v.r);
    const ac = v.acian === 1 ? At * 3.25 : 0;
    return {
      res: [
        R('Luas total', At, 'm²'),
        R('Volume adukan (+15%)', Vm, 'm³', false, 3),
        R('Semen plester', semen, 'kg'),
        R('Pasir', pasir, 'm³', true),
        R('Semen acian (3,25 kg/m²)', ac, 'kg'),
        R('Total semen', countUp((semen + ac) / 50), 'sak 50 kg', true),
      ],
      steps: [
        `V = ${f(At, 2)} m² × ${v.t / 1000} m × 1,15 (rongga & sisa) = ${f(Vm, 3)} m³`,
        `Semen = V × 1,3 × 1/(1+${v.r}) × 1440 = ${f(semen, 1)} kg; pasir = ${f(pasir, 3)} m³`,
        'Acian ≈ 3,25 kg semen per m² (SNI 2837)',
      ],
    };
  },
  svg(v) {
    return SV.wrap(320, 190,
      SV.r(130, 20, 60, 130, 'brick') +
      SV.r(115, 20, 15, 130, 'conc') +
      (v.sides === 2 ? SV.r(190, 20, 15, 130, 'conc') : '') +
      SV.dim(115, 165, 130, 165, `${v.t}`, 12) +
      SV.t(160, 14, 'dinding', 'sm') +
      SV.t(90, 90, 'plester', 'sm', 'end'));
  },
});

C({
  id: 'excavation',
  cat: 'material',
  name: 'Volume Galian',
  std: ['Matematika konstruksi'],
  desc: 'Volume galian parit atau lubang dengan sisi miring (prismoida), faktor pengembangan tanah, dan jumlah rit truk.',
  inputs: [
    num('L', 'Panjang dasar galian', 'm', 20, 'Panjang dasar galian (parit fondasi: total panjang as).', { min: 0 }),
    num('W', 'Lebar dasar galian', 'm', 0.8, 'Lebar fondasi + ruang kerja 0,2–0,3 m tiap sisi.', { min: 0 }),
    num('D', 'Kedalaman', 'm', 1, 'Kedalaman galian dari muka tanah.', { min: 0 }),
    num('m', 'Kemiringan sisi (H : V)', '', 0.25, '0 = tegak; 0,25–0,5 lempung kaku; 1,0–1,5 pasir lepas.', { min: 0 }),
    num('swell', 'Faktor pengembangan', '%', 25,
      'Tanah galian mengembang saat diangkut: pasir 10–15%, lempung 25–40%, batuan 50–65%.', { min: 0 }),
    num('truck', 'Kapasitas truk', 'm³', 6, 'Dump truck kecil 4–6 m³; besar 8–10 m³.', { min: 1 }),
  ],
  calc(v) {
    const { L, W, D, m } = v;
    const Lt = L + 2 * m * D, Wt = W + 2 * m * D;
    const A1 = L * W, A2 = Lt * Wt, Am = (L + m * D) * (W + m * D);
    const V = (D / 6) * (A1 + 4 * Am + A2); // prismoidal formula, bank volume
    const Vl = V * (1 + v.swell / 100);
    const loads = countUp(Vl / v.truck);
    return {
      res: [
        R('Ukuran atas', `${f(Lt, 2)} × ${f(Wt, 2)}`, 'm'),
        R('Volume galian (asli)', V, 'm³', true),
        R('Volume gembur', Vl, 'm³'),
        R('Jumlah rit truk', loads, 'rit', true),
      ],
      steps: [
        `A bawah = ${f(A1, 2)} m²; A atas = ${f(A2, 2)} m²; A tengah = ${f(Am, 2)} m²`,
        `V = D/6 × (A₁ + 4Aₘ + A₂) = ${f(V, 3)} m³ (rumus prismoida)`,
        `V gembur = ${f(V, 2)} × (1 + ${v.swell}%) = ${f(Vl, 2)} m³`,
        `Rit = ⌈${f(Vl, 2)} / ${v.truck}⌉ = ${plainOrDash(loads)}`,
      ],
    };
  },
  svg(v) {
    // Sizes below zero cannot be drawn; held at zero they keep the scale and the hatching finite.
    const W = max(v.W, 0), D = max(v.D, 0), m = max(v.m, 0);
    const sc = SV.fit(W + 2 * m * D + 0.5, D + 0.3, 220, 140);
    const Wd = W * sc, Dd = D * sc, md = m * D * sc;
    const x = 160 - Wd / 2;
    return SV.wrap(320, Dd + 90,
      SV.p([[20, 40], [x - md, 40], [x, 40 + Dd], [x + Wd, 40 + Dd], [x + Wd + md, 40], [300, 40], [300, 70 + Dd], [20, 70 + Dd]], 'soilL') +
      SV.ground(20, x - md, 40) +
      SV.ground(x + Wd + md, 300, 40) +
      SV.dim(x, 56 + Dd, x + Wd, 56 + Dd, `W = ${f(v.W)} m`, 12) +
      SV.dim(x + Wd + md + 16, 40 + Dd, x + Wd + md + 16, 40, `D = ${f(v.D)} m`, -10) +
      SV.t(x + Wd + md / 2 + 6, 40 + Dd / 2, `1:${v.m}`, 'sm', 'start'));
  },
});

C({
  id: 'backfill',
  cat: 'material',
  name: 'Urugan & Timbunan Padat',
  std: ['Matematika konstruksi'],
  desc: 'Volume material gembur yang dibutuhkan untuk mencapai timbunan padat, jumlah lapisan pemadatan, dan rit truk.',
  inputs: [
    num('A', 'Luas area timbunan', 'm²', 100, 'Luas bidang yang ditimbun.', { min: 0 }),
    num('h', 'Tebal timbunan padat', 'm', 0.5, 'Tebal akhir setelah dipadatkan.', { min: 0 }),
    num('cf', 'Faktor pemadatan (gembur→padat)', '', 1.25,
      'Volume gembur ÷ volume padat: pasir urug 1,15–1,2; tanah urug 1,25–1,35; sirtu 1,2.', { min: 1 }),
    num('lay', 'Tebal lapis pemadatan', 'cm', 20, 'Tebal per lapis padat maksimum 20–30 cm (stamper/baby roller).', { min: 5 }),
    num('truck', 'Kapasitas truk', 'm³', 7, 'Volume bak truk (gembur).', { min: 1 }),
    num('price', 'Harga per m³ gembur', 'Rp', 200000, 'Harga tanah/pasir urug di lokasi. Isi 0 bila tidak perlu.', { min: 0 }),
  ],
  calc(v) {
    const Vp = v.A * v.h;
    const Vl = Vp * v.cf;
    const cm = v.h * 100;
    const layers = countUp(cm / v.lay);
    return {
      res: [
        R('Volume padat', Vp, 'm³'),
        R('Volume gembur perlu', Vl, 'm³', true),
        R('Jumlah lapis', layers, 'lapis'),
        R('Rit truk', countUp(Vl / v.truck), 'rit', true),
        R('Biaya material', cost(v.price, Vl * v.price)),
      ],
      steps: [
        `V padat = ${f(v.A)} × ${f(v.h)} = ${f(Vp, 2)} m³`,
        `V gembur = ${f(Vp, 2)} × ${v.cf} = ${f(Vl, 2)} m³`,
        // the thickness in cm without the last-digit noise of × 100 (1,1 m is 110 cm, not 110.00000000000001)
        `Lapis = ⌈${plainOrDash(+cm.toPrecision(12))} / ${v.lay}⌉ = ${plainOrDash(layers)}`,
      ],
    };
  },
  svg(v, out) {
    const nl = min(out.res[2].value, 8);
    let body = SV.r(30, 150, 260, 30, 'soil');
    for (let i = 0; i < nl; i++) body += SV.r(60, 150 - ((i + 1) * 100) / nl, 200, 100 / nl, 'soilL');
    return SV.wrap(320, 190,
      body +
      SV.dim(275, 150, 275, 50, `${f(v.h)} m`, -10) +
      SV.t(160, 40, `${plainOrDash(nl)} lapis @ ${v.lay} cm`, 'sm'));
  },
});

C({
  id: 'asphalt',
  cat: 'material',
  name: 'Kebutuhan Aspal Jalan',
  std: ['Spesifikasi Umum Bina Marga'],
  desc: 'Tonase campuran aspal panas, lapis resap pengikat/perekat, dan jumlah rit truk untuk satu ruas jalan.',
  inputs: [
    num('L', 'Panjang ruas', 'm', 500, 'Panjang jalan yang diaspal.', { min: 0 }),
    num('W', 'Lebar perkerasan', 'm', 6, 'Lebar jalur aspal (2 lajur ≈ 6–7 m).', { min: 0 }),
    num('t', 'Tebal padat', 'cm', 4, 'AC-WC 4 cm, AC-BC 6 cm, AC-Base 7,5 cm (minimum Bina Marga).', { min: 1 }),
    num('rho', 'Berat isi campuran padat', 't/m³', 2.32, 'AC-WC ≈ 2,32; AC-BC ≈ 2,30; HRS ≈ 2,25 t/m³.', { min: 1.5 }),
    sel('coat', 'Lapis pengikat', [
      [0.5, 'Lapis resap pengikat (prime coat) 0,5 L/m²'],
      [0.15, 'Lapis perekat (tack coat) 0,15 L/m²'],
      [0, 'Tidak ada'],
    ], 0.15, 'Prime coat di atas lapis pondasi agregat; tack coat di atas lapisan aspal lama.'),
    num('truck', 'Kapasitas truk', 'ton', 10, 'Dump truck pengangkut aspal panas 8–12 ton.', { min: 1 }),
    num('waste', 'Faktor kehilangan', '%', 3, 'Kehilangan di AMP dan lapangan (2–5%).', { min: 0 }),
  ],
  calc(v) {
    const A = v.L * v.W;
    const V = (A * v.t) / 100;
    const T = V * v.rho * (1 + v.waste / 100);
    return {
      res: [
        R('Luas', A, 'm²'),
        R('Volume padat', V, 'm³'),
        R('Tonase campuran', T, 'ton', true),
        R('Aspal cair pengikat', A * v.coat, 'liter'),
        R('Rit truk', countUp(T / v.truck), 'rit', true),
        R('Kadar aspal ±6%', 0.06 * T, 'ton'),
      ],
      steps: [
        `A = ${f(v.L)} × ${f(v.W)} = ${f(A)} m²`,
        `V = A × ${v.t / 100} = ${f(V, 2)} m³`,
        `T = V × ${v.rho} × (1 + ${v.waste}%) = ${f(T, 2)} ton`,
      ],
    };
  },
  svg(v) {
    return SV.wrap(320, 160,
      SV.r(20, 80, 280, 14, 'steel') +
      SV.r(20, 94, 280, 30, 'stone') +
      SV.r(20, 124, 280, 26, 'soil') +
      SV.dim(305, 94, 305, 80, `${v.t} cm`, -10) +
      SV.t(160, 70, `${f(v.L)} m × ${f(v.W)} m`, 'lbl') +
      SV.t(30, 112, 'lapis pondasi', 'sm', 'start'));
  },
});

/** Contact area of one element and the formula its first step shows. */
const FORM = {
  col: { area: (v) => 2 * (v.b + v.h) * v.L, text: 'A = 2(b + h) × tinggi' },
  // the slab covers the top of the beam: two sides below it plus the soffit
  beam: { area: (v) => (v.b + 2 * max(v.h - v.ts, 0)) * v.L, text: 'A = (b + 2(h − tebal pelat)) × L' },
  slab: { area: (v) => v.b * v.h * v.L, text: 'A = panjang × lebar' },
  wall: { area: (v) => 2 * v.b * v.h * v.L, text: 'A = 2 × panjang × tinggi' },
};

C({
  id: 'formwork-area',
  cat: 'material',
  name: 'Luas Bekisting & Kebutuhan Plywood',
  std: ['Matematika konstruksi'],
  desc: 'Luas kontak bekisting kolom, balok, pelat, atau dinding, dengan jumlah lembar plywood dan faktor pakai ulang.',
  inputs: [
    sel('el', 'Elemen', [['col', 'Kolom persegi'], ['beam', 'Balok'], ['slab', 'Pelat lantai'], ['wall', 'Dinding (2 sisi)']], 'col',
      'Pilih elemen yang dibekisting.'),
    num('b', 'Lebar (b) / panjang pelat', 'm', 0.3, 'Kolom/balok: lebar penampang. Pelat/dinding: panjang.', { min: 0 }),
    num('h', 'Tinggi penampang (h) / lebar pelat / tinggi dinding', 'm', 0.3,
      'Kolom: sisi lain. Balok: tinggi total. Pelat: lebar. Dinding: tinggi.', { min: 0 }),
    num('L', 'Panjang / tinggi elemen', 'm', 3.5, 'Kolom: tinggi. Balok: bentang bersih. (Pelat & dinding: isi 1.)', { min: 0 }),
    num('ts', 'Tebal pelat yang menempel', 'm', 0.12,
      'Untuk balok: sisi atas balok tertutup pelat sehingga tinggi sisi = h − tebal pelat.',
      { min: 0, show: (v) => v.el === 'beam' }),
    num('n', 'Jumlah elemen', 'buah', 12, 'Jumlah elemen identik.', { min: 1, step: 1 }),
    num('reuse', 'Pemakaian ulang plywood', 'kali', 3, 'Plywood 9–12 mm umumnya dipakai 2–4 kali; phenolic film 6–10 kali.', { min: 1 }),
  ],
  calc(v) {
    const a = FORM[v.el].area(v);
    const tot = a * v.n;
    const sheets = countUp((tot * 1.1) / (1.22 * 2.44) / v.reuse); // 10 % cutting waste
    return {
      res: [
        R('Luas per elemen', a, 'm²'),
        R('Luas bekisting total', tot, 'm²', true),
        R('Plywood 122×244 cm', sheets, 'lembar', true),
        R('Kayu kaso 5/7 (±2,5 m/m²)', (tot * 2.5) / v.reuse, 'm'),
        R('Paku (±0,4 kg/m²)', (tot * 0.4) / v.reuse, 'kg'),
      ],
      steps: [
        FORM[v.el].text,
        `A = ${f(a, 3)} m² × ${v.n} = ${f(tot, 2)} m²`,
        `Plywood = ${f(tot, 2)} × 1,1 / 2,977 m² / ${v.reuse} kali = ${plainOrDash(sheets)} lembar`,
      ],
    };
  },
  svg(v) {
    if (v.el === 'beam') {
      return SV.wrap(320, 190,
        SV.r(40, 40, 240, 20, 'conc') +
        SV.r(130, 60, 60, 70, 'conc') +
        SV.l(124, 60, 124, 136, 'thick') +
        SV.l(196, 60, 196, 136, 'thick') +
        SV.l(124, 136, 196, 136, 'thick') +
        SV.t(160, 160, 'bekisting: 2 sisi + alas', 'sm'));
    }
    if (v.el === 'col') {
      return SV.wrap(320, 190,
        SV.r(130, 30, 60, 60, 'conc') +
        SV.r(124, 24, 72, 72, 'ln', 'style="stroke-width:5;stroke:#c99a62"') + // timber boards
        SV.dim(130, 110, 190, 110, `b = ${f(v.b)}`, 12) +
        SV.t(160, 150, `${v.n} kolom × tinggi ${f(v.L)} m`, 'sm'));
    }
    let props = '';
    for (const x of [60, 120, 180, 240]) props += SV.l(x, 86, x, 130, 'ln');
    return SV.wrap(320, 150,
      SV.r(40, 60, 240, 20, 'conc') +
      SV.l(40, 84, 280, 84, 'thick') +
      props +
      SV.t(160, 145, 'perancah / scaffolding', 'sm'));
  },
});

C({
  id: 'stone-foundation',
  cat: 'material',
  name: 'Pondasi Batu Kali',
  std: ['SNI 2836:2008'],
  desc: 'Volume pasangan batu kali penampang trapesium, kebutuhan batu belah, semen, pasir, aanstamping, dan pasir urug.',
  inputs: [
    num('L', 'Panjang total pondasi', 'm', 40, 'Jumlah panjang as pondasi (keliling + sekat).', { min: 0 }),
    num('a', 'Lebar atas', 'm', 0.3, 'Umumnya 25–30 cm (≥ tebal dinding + 5 cm).', { min: 0.1 }),
    num('b', 'Lebar bawah', 'm', 0.7, 'Umumnya 60–80 cm untuk rumah 1 lantai.', { min: 0.1 }),
    num('h', 'Tinggi pasangan', 'm', 0.7, 'Tinggi trapesium 60–80 cm.', { min: 0.1 }),
    num('ta', 'Tebal aanstamping', 'm', 0.15, 'Batu kosong di bawah pondasi 15–20 cm.', { min: 0 }),
    num('tp', 'Tebal pasir urug', 'm', 0.05, 'Pasir urug alas 5–10 cm.', { min: 0 }),
    sel('r', 'Campuran', [[3, '1 PC : 3 PP'], [4, '1 PC : 4 PP'], [5, '1 PC : 5 PP'], [6, '1 PC : 6 PP'], [8, '1 PC : 8 PP']], 4,
      'Indeks SNI 2836 per m³ pasangan.'),
  ],
  calc(v) {
    const idx = STONE_IDX[v.r];
    const A = ((v.a + v.b) / 2) * v.h;
    const V = A * v.L;
    const semen = V * idx.semen;
    return {
      res: [
        R('Luas penampang', A, 'm²', false, 3),
        R('Volume pasangan', V, 'm³', true),
        R('Batu belah (1,2 m³/m³)', 1.2 * V, 'm³', true),
        R('Semen', semen, 'kg'),
        R('Semen (sak 50 kg)', countUp(semen / 50), 'sak', true),
        R('Pasir pasang', V * idx.pasir, 'm³', true),
        R('Aanstamping', v.b * v.ta * v.L, 'm³'),
        R('Pasir urug', (v.b + 0.2) * v.tp * v.L, 'm³'),
      ],
      steps: [
        `A = (a + b)/2 × h = (${v.a} + ${v.b})/2 × ${v.h} = ${f(A, 3)} m²`,
        `V = A × L = ${f(V, 2)} m³`,
        `Indeks SNI 2836 1:${v.r}: batu 1,2 m³, semen ${idx.semen} kg, pasir ${idx.pasir} m³ per m³`,
      ],
    };
  },
  svg(v) {
    const sc = SV.fit(v.b + 0.4, v.h + v.ta + v.tp + 0.3, 220, 170);
    const [ad, bd, hd, tad, tpd] = [v.a, v.b, v.h, v.ta, v.tp].map((x) => x * sc);
    const yb = 66 + hd + tad + tpd;
    return SV.wrap(320, hd + tad + tpd + 100,
      SV.r(20, 48, 280, hd + tad + tpd + 20, 'soil') +
      SV.p([[160 - ad / 2, 48], [160 + ad / 2, 48], [160 + bd / 2, 48 + hd], [160 - bd / 2, 48 + hd]], 'stone') +
      SV.r(160 - bd / 2, 48 + hd, bd, tad, 'stone') +
      SV.r(160 - bd / 2 - 10, 48 + hd + tad, bd + 20, tpd, 'soilL') +
      SV.r(160 - ad / 2 - 5, 30, ad + 10, 18, 'conc') +
      SV.dim(160 - bd / 2, yb, 160 + bd / 2, yb, `b = ${f(v.b)}`, 12) +
      SV.dim(160 - ad / 2, 22, 160 + ad / 2, 22, `a = ${f(v.a)}`) +
      SV.dim(160 + bd / 2 + 20, 48 + hd, 160 + bd / 2 + 20, 48, `h = ${f(v.h)}`, -10));
  },
});

C({
  id: 'gravel',
  cat: 'material',
  name: 'Kebutuhan Batu Split, Pasir & Sirtu',
  std: ['Matematika konstruksi'],
  desc: 'Volume dan berat batu pecah, kerikil, pasir, sirtu, atau tanah urug untuk area persegi atau bundar, dengan truk dan biaya.',
  inputs: [
    sel('shape', 'Bentuk area', [['rect', 'Persegi'], ['circ', 'Bundar']], 'rect', 'Bentuk area hamparan.'),
    num('L', 'Panjang / diameter', 'm', 10, 'Panjang area atau diameter untuk area bundar.', { min: 0 }),
    num('W', 'Lebar', 'm', 5, 'Lebar area.', { min: 0, show: (v) => v.shape === 'rect' }),
    num('t', 'Tebal hamparan', 'cm', 10, 'Lantai kerja 5 cm, lapis pondasi 15–20 cm, jalan setapak 10 cm.', { min: 0 }),
    sel('rho', 'Material', [
      [1.45, 'Batu split / kerikil (1,45 t/m³)'],
      [1.4, 'Pasir beton / pasang (1,40 t/m³)'],
      [1.6, 'Sirtu (1,60 t/m³)'],
      [1.3, 'Tanah urug (1,30 t/m³)'],
      [2, 'Agregat kelas A padat (2,0 t/m³)'],
    ], 1.45, 'Berat isi lepas material.'),
    num('cf', 'Faktor pemadatan', '', 1.2,
      'Tambahan volume karena dipadatkan (1,0 bila tidak dipadatkan; 1,2–1,3 untuk dipadatkan).', { min: 1 }),
    num('truck', 'Kapasitas truk', 'm³', 7, 'Colt diesel ±3–4 m³, dump truck 6–8 m³.', { min: 1 }),
    num('price', 'Harga per m³', 'Rp', 300000, 'Isi 0 bila tidak perlu.', { min: 0 }),
  ],
  calc(v) {
    const A = v.shape === 'circ' ? (PI * v.L ** 2) / 4 : v.L * v.W;
    const V = ((A * v.t) / 100) * v.cf;
    return {
      res: [
        R('Luas', A, 'm²'),
        R('Volume', V, 'm³', true),
        R('Berat', V * v.rho, 'ton', true),
        R('Truk', countUp(V / v.truck), 'rit'),
        R('Biaya', cost(v.price, V * v.price)),
      ],
      steps: [
        `A = ${f(A, 2)} m²`,
        `V = A × ${v.t / 100} m × ${v.cf} = ${f(V, 2)} m³`,
        `Berat = ${f(V, 2)} × ${v.rho} = ${f(V * v.rho, 2)} ton`,
      ],
    };
  },
  svg(v) {
    return SV.wrap(320, 160,
      SV.r(30, 80, 260, 40, 'stone') +
      SV.r(30, 120, 260, 25, 'soil') +
      SV.dim(300, 120, 300, 80, `${v.t} cm`, -10) +
      SV.t(160, 70, v.shape === 'circ' ? `Ø ${f(v.L)} m` : `${f(v.L)} × ${f(v.W)} m`, 'lbl'));
  },
});

C({
  id: 'aac-block',
  cat: 'material',
  name: 'Kebutuhan Bata Ringan (Hebel)',
  std: ['Permen PUPR 8/2023 (AHSP)'],
  desc: 'Jumlah bata ringan per m² dan per dinding, mortar perekat instan, plester dan acian instan.',
  inputs: [
    num('A', 'Luas dinding bersih', 'm²', 50, 'Luas setelah dikurangi bukaan.', { min: 0 }),
    sel('size', 'Ukuran blok', [['60x20', '60 × 20 cm'], ['60x30', '60 × 30 cm'], ['60x40', '60 × 40 cm']], '60x20',
      'Ukuran muka blok (panjang × tinggi).'),
    sel('t', 'Tebal blok', [[7.5, '7,5 cm'], [10, '10 cm'], [12.5, '12,5 cm'], [15, '15 cm'], [20, '20 cm']], 10,
      'Dinding rumah umumnya 7,5–10 cm.'),
    num('waste', 'Sisa blok', '%', 5, 'Potongan dan pecah 3–7%.', { min: 0 }),
    num('pl', 'Tebal plester instan', 'mm', 10,
      'Plester tipis 8–12 mm karena permukaan bata ringan rata. Isi 0 bila tidak diplester.', { min: 0 }),
    sel('sides', 'Sisi diplester & diaci', [[2, '2 sisi'], [1, '1 sisi'], [0, 'Tidak']], 2,
      'Jumlah sisi dinding yang diplester dan diaci.'),
  ],
  calc(v) {
    const [l, h] = v.size.split('x').map((x) => Number(x) / 100);
    const per = 1 / (l * h);
    const n = countUp(v.A * per * (1 + v.waste / 100));
    const glue = v.A * 3.5 * (v.t / 10); // thin-bed adhesive, 3.5 kg/m² per 10 cm of thickness
    const plaster = v.A * v.sides * 1.6 * v.pl;
    const skim = v.A * v.sides * 1.5;
    return {
      res: [
        R('Blok per m²', per, 'buah/m²', false, 2),
        R('Jumlah blok', n, 'buah', true),
        R('Volume blok', (v.A * v.t) / 100, 'm³'),
        R('Mortar perekat', glue, 'kg'),
        R('Mortar perekat', countUp(glue / 40), 'sak 40 kg', true),
        R('Plester instan', countUp(plaster / 40), 'sak 40 kg'),
        R('Acian instan', countUp(skim / 40), 'sak 40 kg'),
      ],
      notes: ['Angka kebutuhan mortar instan bervariasi antar merek — cek brosur produsen.'],
      steps: [
        `Blok/m² = 1 / (${l} × ${h}) = ${f(per, 2)}`,
        `Blok = ${f(v.A)} × ${f(per, 2)} × (1 + ${v.waste}%) = ${plainOrDash(n)}`,
        `Perekat ≈ 3,5 kg/m² per 10 cm tebal (siar 2–3 mm) → ${f(glue, 1)} kg`,
        'Plester instan ≈ 1,6 kg/m²/mm; acian ≈ 1,5 kg/m²',
      ],
    };
  },
  svg(v) {
    const [cl, ch] = v.size.split('x').map(Number);
    const bw = 1.6 * cl, bh = 1.6 * ch;
    let body = '';
    // running bond: odd rows start half a block to the left
    for (let r = 0; (r + 1) * bh <= 140; r++) {
      for (let x = r % 2 ? -bw / 2 : 0; x < 260; x += bw) {
        body += SV.r(30 + max(x, 0), 20 + r * bh, min(bw, 260 - max(x, 0)) - 2, bh - 2, 'solid top');
      }
    }
    return SV.wrap(320, 175, body + SV.t(160, 172, `${v.size.replace('x', ' × ')} cm, tebal ${v.t} cm`, 'sm'));
  },
});
