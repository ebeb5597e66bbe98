import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, byId, defaults, run, check, near, assertSvg, layout, countClass, rowsNear, opts,
  assertIdentity, assertFields, sweepBadInput, finiteMainWhilePassing,
} from '../support/calc.js';

const defs = await catalogue('jalan');

/** The root of the pavement design equation by a bisection of its own, far past double precision. */
function designSN({ z = -1.282, S0 = 0.45, dpsi = 1.9, cbr = 6, W18 = 5 } = {}) {
  const g = (SN) => z * S0 + 9.36 * Math.log10(SN + 1) - 0.2
    + Math.log10(dpsi / 2.7) / (0.4 + 1094 / (SN + 1) ** 5.19)
    + 2.32 * Math.log10(1500 * cbr) - 8.07 - Math.log10(W18 * 1e6);
  let lo = 0.1, hi = 15;
  for (let k = 0; k < 200; k++) {
    const m = (lo + hi) / 2;
    if (g(m) > 0) hi = m;
    else lo = m;
  }
  return (lo + hi) / 2;
}

// ---------------------------------------------------------------- registration and fields

test('the catalogue registers its five calculators in order under jalan', () => {
  assert.deepEqual(defs.map((d) => d.id), ['esal', 'flexible-pavement', 'horizontal-curve', 'vertical-curve', 'parking']);
  const want = {
    esal: ['Lalu Lintas Rencana (ESAL / CESA)', ['Bina Marga MDP 2017', 'AASHTO 93'],
      'Akumulasi beban sumbu standar ekuivalen selama umur rencana dari LHR, proporsi kendaraan niaga, VDF, distribusi arah & lajur, dan pertumbuhan.'],
    'flexible-pavement': ['Tebal Perkerasan Lentur (AASHTO 93)', ['AASHTO 1993', 'Pt T-01-2002-B'],
      'Angka struktural SN dari lalu lintas rencana, reliabilitas, dan CBR tanah dasar, lalu tebal lapis permukaan, pondasi atas, dan pondasi bawah.'],
    'horizontal-curve': ['Tikungan Horizontal & Superelevasi', ['Bina Marga TPGJAK 1997', 'AASHTO Green Book'],
      'Jari-jari minimum, superelevasi, elemen tikungan (T, Lc, E), dan panjang lengkung peralihan menurut tiga kriteria.'],
    'vertical-curve': ['Lengkung Vertikal & Jarak Pandang', ['Bina Marga TPGJAK 1997', 'AASHTO Green Book'],
      'Jarak pandang henti, panjang lengkung vertikal cembung/cekung, nilai K, panjang minimum, dan letak titik tertinggi/terendah.'],
    parking: ['Tata Letak & Kapasitas Parkir', ['Pedoman Dirjen Hubdat 1996'],
      'Jumlah satuan ruang parkir (SRP) mobil dari ukuran lahan dan sudut parkir, lebar modul, dan luas lahan per mobil.'],
  };
  assert.deepEqual(Object.keys(want), defs.map((d) => d.id));
  assertIdentity(want);
  for (const d of defs) {
    assert.equal(d.cat, 'jalan', d.id);
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
  }
});

test('inputs: ids, kinds, labels, units, defaults and limits in order, none hidden', () => {
  const want = {
    esal: [
      ['lhr', 'num', 'LHR total (2 arah)', 'kend/hari', 8000, 1, undefined, undefined],
      ['hv', 'num', 'Proporsi kendaraan niaga', '%', 25, 0, 100, undefined],
      ['vdf', 'num', 'VDF rata-rata kendaraan niaga', 'ESA/kend', 3.5, 0, undefined, undefined],
      ['DD', 'num', 'Faktor distribusi arah', '', 0.5, 0.3, 1, undefined],
      ['DL', 'sel', 'Faktor distribusi lajur', undefined, 1, undefined, undefined, undefined],
      ['i', 'num', 'Pertumbuhan lalu lintas', '%/tahun', 4.8, 0, undefined, undefined],
      ['n', 'num', 'Umur rencana', 'tahun', 20, 1, undefined, 1],
    ],
    'flexible-pavement': [
      ['W18', 'num', 'Lalu lintas rencana W18 (CESA)', 'juta ESA', 5, 0.01, undefined, undefined],
      ['R', 'sel', 'Reliabilitas', undefined, 90, undefined, undefined, undefined],
      ['S0', 'num', 'Deviasi standar S0', '', 0.45, 0.3, undefined, undefined],
      ['cbr', 'num', 'CBR tanah dasar', '%', 6, 1, undefined, undefined],
      ['dpsi', 'num', 'Kehilangan kemampuan layan ΔPSI', '', 1.9, 0.5, undefined, undefined],
      ['a1', 'num', 'Koefisien lapis aspal a1', '', 0.4, 0.1, undefined, undefined],
      ['a2', 'num', 'Koefisien pondasi atas a2', '', 0.14, 0.05, undefined, undefined],
      ['a3', 'num', 'Koefisien pondasi bawah a3', '', 0.12, 0.05, undefined, undefined],
      ['m', 'num', 'Koefisien drainase m2, m3', '', 1, 0.4, 1.4, undefined],
      ['D2', 'num', 'Tebal pondasi atas (ditetapkan)', 'cm', 20, 10, undefined, undefined],
    ],
    'horizontal-curve': [
      ['V', 'num', 'Kecepatan rencana', 'km/jam', 60, 20, undefined, undefined],
      ['emax', 'sel', 'Superelevasi maksimum', undefined, 0.1, undefined, undefined, undefined],
      ['R', 'num', 'Jari-jari rencana', 'm', 200, 10, undefined, undefined],
      ['D', 'num', 'Sudut tikungan Δ', '°', 35, 1, 179, undefined],
      ['w', 'num', 'Lebar lajur', 'm', 3.5, 2.5, undefined, undefined],
    ],
    'vertical-curve': [
      ['V', 'num', 'Kecepatan rencana', 'km/jam', 60, 20, undefined, undefined],
      ['g1', 'num', 'Kelandaian masuk g1', '%', 4, undefined, undefined, undefined],
      ['g2', 'num', 'Kelandaian keluar g2', '%', -3, undefined, undefined, undefined],
      ['t', 'num', 'Waktu reaksi', 'detik', 2.5, 1, undefined, undefined],
      ['a', 'num', 'Perlambatan', 'm/detik²', 3.4, 1, undefined, undefined],
      ['sta', 'num', 'Stasioning PVI', 'm', 1000, 0, undefined, undefined],
      ['el', 'num', 'Elevasi PVI', 'm', 50, undefined, undefined, undefined],
    ],
    parking: [
      ['L', 'num', 'Panjang lahan', 'm', 60, 5, undefined, undefined],
      ['W', 'num', 'Lebar lahan', 'm', 40, 5, undefined, undefined],
      ['ang', 'sel', 'Sudut parkir', undefined, 90, undefined, undefined, undefined],
      ['sw', 'num', 'Lebar petak (SRP)', 'm', 2.5, 2, undefined, undefined],
      ['sl', 'num', 'Panjang petak', 'm', 5, 4, undefined, undefined],
      ['lev', 'num', 'Jumlah lantai parkir', 'lantai', 1, 1, undefined, 1],
    ],
  };
  assert.deepEqual(Object.keys(want), defs.map((d) => d.id));
  assertFields(want);
  for (const d of defs) for (const i of d.inputs) assert.equal(i.show, undefined, `${d.id}.${i.id}`);
});

test('explanations of the fields', () => {
  const help = (id) => byId(id).inputs.map((i) => i.help);
  assert.deepEqual(help('esal'), [
    'Lalu lintas harian rata-rata tahun pertama umur rencana.',
    'Bus dan truk (kendaraan > 5 ton). Mobil pribadi diabaikan dalam ESAL.',
    'Faktor perusak: truk 2 sumbu ringan ± 0,5–1; truk 2 sumbu berat 3–5; trailer 6–12 (MDP 2017 Tabel 4.4, dengan muatan berlebih).',
    'Umumnya 0,5 (dua arah seimbang).',
    'Persentase kendaraan niaga di lajur rencana.',
    'MDP 2017: Jawa arteri ± 4,8%, kolektor 3,5%.',
    'Lentur 20 tahun, kaku 40 tahun (MDP 2017).',
  ]);
  assert.deepEqual(help('flexible-pavement'), [
    'Dari kalkulator ESAL/CESA.',
    'Peluang perkerasan bertahan selama umur rencana.',
    'Perkerasan lentur 0,40–0,50.',
    'CBR rendaman rencana. MR = 1.500 × CBR (psi).',
    'P0 4,2 − Pt 2,5 (arteri) → 1,7; jalan lokal Pt 2,0 → 2,2.',
    'AC-WC/BC ± 0,40 (MR 400.000 psi).',
    'Agregat kelas A ± 0,14 (CBR 100%); CTB 0,23.',
    'Agregat kelas B ± 0,12–0,13 (CBR 60–70%).',
    'Drainase baik dan jenuh 5–25% waktu: 1,0.',
    'Lapis pondasi agregat kelas A minimum 15–20 cm.',
  ]);
  assert.deepEqual(help('horizontal-curve'), [
    'Arteri luar kota 60–120; kolektor 40–80; lokal 20–50 km/jam.',
    'Bina Marga: 10% luar kota, 8% perkotaan.',
    'Harus ≥ R minimum.',
    'Sudut antara dua tangen (PI).',
    'Lebar satu lajur (untuk kriteria landai relatif).',
  ]);
  assert.deepEqual(help('vertical-curve'), [
    'Kecepatan rencana jalan.',
    'Positif = naik, negatif = turun (dari arah stasioning).',
    'Kelandaian setelah PVI.',
    'AASHTO 2,5 detik.',
    'AASHTO 3,4 m/s².',
    'Posisi titik potong kelandaian.',
    'Elevasi titik PVI.',
  ]);
  assert.deepEqual(help('parking'), [
    'Sisi lahan sejajar deretan petak.',
    'Sisi tegak lurus deretan petak.',
    '90° paling efisien; 45°–60° lebih mudah bermanuver.',
    'Golongan I (karyawan) 2,3 m; II (umum, mal) 2,5 m; III (RS, disabilitas) 3,0 m.',
    'Umumnya 5,0 m.',
    'Untuk gedung parkir bertingkat (dikurangi 10% untuk ram per lantai di atas lantai dasar).',
  ]);
});

test('choice lists carry their values and shown texts', () => {
  assert.deepEqual(opts('esal', 'DL'), [
    [1, '1 lajur per arah (100%)'], [0.8, '2 lajur per arah (80%)'], [0.6, '3 lajur per arah (60%)'], [0.5, '4 lajur per arah (50%)'],
  ]);
  assert.deepEqual(opts('flexible-pavement', 'R'), [
    [80, '80% – jalan lokal'], [85, '85% – kolektor'], [90, '90% – arteri'], [95, '95% – tol / arteri utama'],
  ]);
  assert.deepEqual(opts('horizontal-curve', 'emax'), [[0.08, '8% (perkotaan)'], [0.1, '10% (luar kota)']]);
  assert.deepEqual(opts('parking', 'ang'), [
    [90, '90° (tegak lurus) – 2 arah'], [60, '60° – 1 arah'], [45, '45° – 1 arah'], [0, '0° (paralel)'],
  ]);
});

// ---------------------------------------------------------------- esal

test('esal at the defaults: 3.500 ESA a day, R ≈ 32,38, about 41,4 million ESA', () => {
  const { out, rows, steps } = run('esal');
  const R = (1.048 ** 20 - 1) / 0.048;
  rowsNear(rows, {
    'Kendaraan niaga per hari': 2000,
    'ESA harian lajur rencana': 3500,
    'Faktor pertumbuhan R': R,
    'CESA umur rencana': 3500 * 365 * R,
    CESA: (3500 * 365 * R) / 1e6,
    'Struktur menurut MDP': 'Sangat berat — pertimbangkan perkerasan kaku',
  });
  near(R, 32.3756, 1e-5);
  assert.deepEqual(layout(out), [
    ['Kendaraan niaga per hari', 'kend/hari', false, 0],
    ['ESA harian lajur rencana', 'ESA/hari', false, 0],
    ['Faktor pertumbuhan R', '', false, 2],
    ['CESA umur rencana', 'ESA', true, 0],
    ['CESA', 'juta ESA', true, 2],
    ['Struktur menurut MDP', '', false, undefined],
  ]);
  assert.deepEqual([out.checks, out.notes], [[], []]);
  assert.deepEqual(steps, [
    'ESA harian = LHR × %niaga × VDF × DD × DL = 8000 × 25% × 3.5 × 0.5 × 1 = 3.500',
    'R = ((1 + i)ⁿ − 1)/i = 32,38',
    'CESA = ESA harian × 365 × R = 41.359.808',
  ]);
});

test('esal: no growth counts the design years, lanes share the traffic', () => {
  let { rows } = run('esal', { i: 0 });
  assert.equal(rows['Faktor pertumbuhan R'], 20);
  near(rows['CESA umur rencana'], 3500 * 365 * 20);
  ({ rows } = run('esal', { i: -2, n: 15 })); // only a positive rate compounds
  assert.equal(rows['Faktor pertumbuhan R'], 15);
  ({ rows } = run('esal', { DL: 0.6, i: 0 }));
  near(rows['ESA harian lajur rencana'], 2100);
  near(rows.CESA, 2100 * 365 * 20 / 1e6);
});

test('esal: the structure class switches at 1, 10 and 30 million ESA', () => {
  // one year, no growth, every vehicle commercial with a VDF of 1: CESA = LHR × 365
  const at = (lhr) => run('esal', { lhr, hv: 100, vdf: 1, DD: 1, DL: 1, i: 0, n: 1 }).rows;
  const cases = [
    [2739, 'Lalu lintas ringan (< 1 juta ESA)'],
    [2740, 'Sedang'],
    [27397, 'Sedang'],
    [27398, 'Berat (AC + CTB/LFA)'],
    [82191, 'Berat (AC + CTB/LFA)'],
    [82192, 'Sangat berat — pertimbangkan perkerasan kaku'],
  ];
  for (const [lhr, cls] of cases) {
    const rows = at(lhr);
    near(rows['CESA umur rencana'], lhr * 365, 1e-9, `${lhr}`);
    assert.equal(rows['Struktur menurut MDP'], cls, `${lhr}`);
  }
});

test('esal drawing: the road and its caption', () => {
  let { svg } = run('esal');
  assertSvg(svg, 320, 150);
  assert.ok(svg.includes('>8000 kend/hari, 25% niaga<'));
  assert.ok(svg.includes('>truk<'));
  ({ svg } = run('esal', { lhr: 12500.5, hv: 7.5 }));
  assertSvg(svg, 320, 150);
  assert.ok(svg.includes('>12500.5 kend/hari, 7.5% niaga<'));
});

// ---------------------------------------------------------------- flexible-pavement

test('flexible-pavement at the defaults: SN 4,09 with 9 / 20 / 35 cm', () => {
  const { out, rows, steps } = run('flexible-pavement');
  const SN = designSN();
  near(SN, 4.0864, 1e-4);
  const D3 = (SN - 0.4 * 3.5 - 0.14 * 20 / 2.54) / 0.12; // 13,20 inches = 33,5 cm → 35 cm
  rowsNear(rows, {
    'Modulus resilien MR': 9000,
    ZR: -1.282,
    'Angka struktural perlu SN': SN,
    'Lapis permukaan aspal D1': 9,
    'Pondasi atas D2': 20,
    'Pondasi bawah D3': 35,
    'SN terpasang': (0.4 * 9 + 0.14 * 20 + 0.12 * 35) / 2.54,
  });
  assert.deepEqual(layout(out), [
    ['Modulus resilien MR', 'psi', false, 0],
    ['ZR', '', false, 3],
    ['Angka struktural perlu SN', '', true, 2],
    ['Lapis permukaan aspal D1', 'cm', true, undefined],
    ['Pondasi atas D2', 'cm', true, undefined],
    ['Pondasi bawah D3', 'cm', true, undefined],
    ['SN terpasang', '', false, 2],
  ]);
  assert.deepEqual(out.checks, [{ label: 'SN terpasang ≥ SN perlu', ok: true, text: 'AMAN / OK' }]);
  assert.deepEqual(out.notes, [
    'Manual Desain Perkerasan Bina Marga 2017 menggunakan bagan desain berbasis CESA⁵ — gunakan hasil ini sebagai pembanding.',
  ]);
  assert.deepEqual(steps, [
    'MR = 1500 × CBR = 9.000 psi; ZR (90%) = -1.282',
    'log W18 = ZR·S0 + 9,36 log(SN+1) − 0,20 + log(ΔPSI/2,7)/(0,40 + 1094/(SN+1)^5,19) + 2,32 log MR − 8,07',
    'Diselesaikan iteratif → SN = 4,09',
    'D1 minimum (AASHTO, W18 = 5 juta) = 3.5 inci = 9 cm',
    'D3 = (SN − a1D1 − a2m2D2)/(a3m3) = 13,20 inci → 35 cm',
  ]);
  near(D3, 13.2005, 1e-4);
});

test('flexible-pavement: the reliability table sets ZR and the needed SN', () => {
  for (const [R, z] of [[80, -0.841], [85, -1.037], [90, -1.282], [95, -1.645]]) {
    const { rows, steps } = run('flexible-pavement', { R });
    assert.equal(rows.ZR, z, `${R}`);
    near(rows['Angka struktural perlu SN'], designSN({ z }), 1e-9, `${R}`);
    assert.equal(steps[0], `MR = 1500 × CBR = 9.000 psi; ZR (${R}%) = ${z}`);
  }
});

test('flexible-pavement: minimum asphalt steps at 0,5, 2 and 7 million ESA', () => {
  const cases = [
    [0.49, 2.5, 7], [0.5, 3, 8], [1.99, 3, 8], [2, 3.5, 9], [6.99, 3.5, 9], [7, 4, 11], [40, 4, 11],
  ];
  for (const [W18, inch, cm] of cases) {
    const { rows, steps } = run('flexible-pavement', { W18 });
    assert.equal(rows['Lapis permukaan aspal D1'], cm, `${W18}`);
    assert.equal(steps[3], `D1 minimum (AASHTO, W18 = ${W18} juta) = ${inch} inci = ${cm} cm`);
  }
});

test('flexible-pavement: asphalt and base that already suffice need no subbase', () => {
  // light traffic on a strong subgrade: SN ≈ 1,35 against 2,5 × 0,4 + 20/2,54 × 0,14 ≈ 2,10
  const { rows, steps, out } = run('flexible-pavement', { W18: 0.1, cbr: 20 });
  near(rows['Angka struktural perlu SN'], designSN({ W18: 0.1, cbr: 20 }), 1e-9);
  assert.equal(rows['Pondasi bawah D3'], 0);
  near(rows['SN terpasang'], (0.4 * 7 + 0.14 * 20) / 2.54);
  assert.equal(steps[4], 'D3 = (SN − a1D1 − a2m2D2)/(a3m3) = 0,00 inci → 0 cm');
  assert.equal(check(out, 'SN terpasang ≥ SN perlu').ok, true);
});

test('flexible-pavement: drainage coefficient scales base and subbase', () => {
  const { rows } = run('flexible-pavement', { m: 0.8 });
  const SN = designSN();
  const D3 = (SN - 0.4 * 3.5 - 0.14 * 0.8 * 20 / 2.54) / (0.12 * 0.8); // 18,80 in = 47,7 cm → 50 cm
  assert.equal(rows['Pondasi bawah D3'], Math.ceil(D3 * 2.54 / 5) * 5);
  assert.equal(rows['Pondasi bawah D3'], 50);
  near(rows['SN terpasang'], (0.4 * 9 + 0.14 * 0.8 * 20 + 0.12 * 0.8 * 50) / 2.54);
});

test('flexible-pavement: with no root between 0,1 and 15 the search ends at 15', () => {
  // a million million ESA cannot be carried by any SN up to 15; a rock-hard subgrade needs less than 0,1
  // rem = 15 − 4 × 0,4 − 20/2,54 × 0,14 = 12,30 in → 265 cm; with 9 cm of asphalt 12,50 in → 265 cm
  const cases = [[{ W18: 1e6 }, 11, (0.4 * 11 + 2.8 + 0.12 * 265) / 2.54], [{ cbr: 1e6 }, 9, (0.4 * 9 + 2.8 + 0.12 * 265) / 2.54]];
  for (const [over, D1, SNp] of cases) {
    const { rows, out } = run('flexible-pavement', over);
    near(rows['Angka struktural perlu SN'], 15, 1e-12, JSON.stringify(over));
    assert.equal(rows['Lapis permukaan aspal D1'], D1);
    assert.equal(rows['Pondasi bawah D3'], 265);
    near(rows['SN terpasang'], SNp);
    assert.equal(check(out, 'SN terpasang ≥ SN perlu').ok, true);
  }
});

test('flexible-pavement: the verdict tolerates a shortfall below 0,005', () => {
  // The rounding up of D1 and D3 always provides at least the needed SN, so a shortfall takes a
  // negative a1 (the 9 cm against 3,5 in then counts against the layer) and a subbase that
  // rounds to exactly 35 cm (a3 chosen so that D3 is a hair under 35 cm).
  const SN = designSN();
  const fixture = (a1) => {
    const rem = SN - a1 * 3.5 - 0.14 * 20 / 2.54;
    return run('flexible-pavement', { a1, a3: rem * 2.54 / 34.9999 });
  };
  const shortfall = (a1) => -a1 * (9 / 2.54 - 3.5); // less the few millionths the 35 cm add
  near(shortfall(-0.1), 0.00433, 1e-5);
  let { rows, out } = fixture(-0.1);
  assert.equal(rows['Pondasi bawah D3'], 35);
  assert.ok(rows['SN terpasang'] < rows['Angka struktural perlu SN'] - 0.004);
  assert.equal(check(out, 'SN terpasang ≥ SN perlu').ok, true);
  near(shortfall(-0.2), 0.00866, 1e-5);
  ({ rows, out } = fixture(-0.2));
  assert.equal(rows['Pondasi bawah D3'], 35);
  assert.deepEqual(check(out, 'SN terpasang ≥ SN perlu'), { label: 'SN terpasang ≥ SN perlu', ok: false, text: 'TIDAK MEMENUHI' });
});

test('flexible-pavement: logarithms of traffic, CBR or ΔPSI at zero or below stop with a message', () => {
  for (const [id, label] of [['W18', 'Lalu lintas rencana W18 (CESA)'], ['cbr', 'CBR tanah dasar'], ['dpsi', 'Kehilangan kemampuan layan ΔPSI']]) {
    for (const bad of [0, -1]) {
      assert.throws(() => byId('flexible-pavement').calc({ ...defaults(byId('flexible-pavement')), [id]: bad }),
        { message: `${label} harus lebih dari 0` });
    }
  }
  assert.throws(() => run('flexible-pavement', { a3: 0 }), /Koefisien pondasi bawah a3 harus lebih dari 0/);
  assert.throws(() => run('flexible-pavement', { m: 0 }), /Koefisien drainase m2, m3 harus lebih dari 0/);
});

test('flexible-pavement drawing: the layer stack fills 150 units and follows the layers', () => {
  const heights = (svg) => [...svg.matchAll(/<rect x="40" y="[^"]*" width="180" height="([^"]*)"/g)].map((m) => Number(m[1]));
  let { svg } = run('flexible-pavement');
  assertSvg(svg, 320, 210);
  for (const s of ['>AC 9 cm<', '>Base 20 cm<', '>Subbase 35 cm<', '>Tanah dasar CBR 6%<']) assert.ok(svg.includes(s), s);
  const h = heights(svg);
  assert.equal(h.length, 4);
  near(h[0], 150 * 9 / 64);
  near(h[1], 150 * 20 / 64);
  near(h[2], 150 * 35 / 64);
  assert.equal(h[3], 25);
  assert.deepEqual([countClass(svg, 'steel'), countClass(svg, 'stone'), countClass(svg, 'soilL'), countClass(svg, 'soil')], [1, 1, 1, 1]);
  // no subbase: a zero-height layer, still 210 high
  ({ svg } = run('flexible-pavement', { W18: 0.1, cbr: 20, D2: 37.5 }));
  assertSvg(svg, 320, 210);
  assert.ok(svg.includes('>Subbase 0 cm<') && svg.includes('>Base 37.5 cm<'));
  // very thick layers and thin ones alike
  for (const over of [{ D2: 1e6 }, { W18: 60, cbr: 1, R: 95 }, { D2: 10.3, a2: 0.3 }]) {
    assertSvg(run('flexible-pavement', over).svg, 320, 210);
  }
});

// ---------------------------------------------------------------- horizontal-curve

test('horizontal-curve at the defaults: 60 km/jam on R 200 m, Δ 35°', () => {
  const { out, rows, steps } = run('horizontal-curve');
  const Rmin = 3600 / (127 * 0.253);
  const r = Rmin / 200;
  const e = 0.1 * (2 * r - r * r);
  const d = 35 * Math.PI / 180;
  rowsNear(rows, {
    'f maks': 0.153,
    'R minimum': Rmin,
    'Superelevasi e': e * 100,
    'Ls kriteria waktu (3 detik)': 50,
    'Ls kriteria Shortt': 0.022 * 216000 / 80 - 2.727 * 60 * e / 0.4,
    'Ls kriteria landai relatif': (e - 0.02) * 60 / (3.6 * 0.035),
    'Ls dipakai': 50,
    'Tangen T (lingkaran)': 200 * Math.tan(d / 2),
    'Panjang busur Lc': 200 * d,
    'Jarak luar E': 200 / Math.cos(d / 2) - 200,
  });
  near(rows['R minimum'], 112.04, 1e-4);
  near(rows['Superelevasi e'], 8.0658, 1e-4);
  assert.deepEqual(layout(out), [
    ['f maks', '', false, 3],
    ['R minimum', 'm', false, 1],
    ['Superelevasi e', '%', true, 2],
    ['Ls kriteria waktu (3 detik)', 'm', false, 1],
    ['Ls kriteria Shortt', 'm', false, 1],
    ['Ls kriteria landai relatif', 'm', false, 1],
    ['Ls dipakai', 'm', true, undefined],
    ['Tangen T (lingkaran)', 'm', false, undefined],
    ['Panjang busur Lc', 'm', true, undefined],
    ['Jarak luar E', 'm', false, undefined],
  ]);
  assert.deepEqual(out.checks, [
    { label: 'R ≥ R minimum', ok: true, text: 'AMAN / OK' },
    { label: 'Lc ≥ 2Ls (S-C-S), selain itu gunakan S-S', ok: true, text: 'S-C-S' },
  ]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'fmax = −0,00065V + 0,192 = 0,153',
    'Rmin = V²/(127(e + f)) = 60²/(127 × 0,253) = 112,0 m',
    'e = emax(2Rmin/R − (Rmin/R)²) = 8,07%',
    'Ls = maks(V·T/3,6; 0,022V³/(RC) − 2,727Ve/C; (e − en)V/(3,6re)) → 50 m',
    'T = R tan(Δ/2) = 63,06 m; Lc = R·Δ = 122,17 m; E = R(sec(Δ/2) − 1) = 9,71 m',
  ]);
});

test('horizontal-curve: from 80 km/jam on the friction line, gradient and Shortt criteria change', () => {
  // 100 km/jam on R 200 m: f = 0,115, Rmin 366,2 m > R, e falls to 3,09 %, Shortt governs
  const { rows, steps, out } = run('horizontal-curve', { V: 100 });
  const Rmin = 10000 / (127 * 0.215);
  const r = Rmin / 200;
  const e = 0.1 * (2 * r - r * r);
  rowsNear(rows, {
    'f maks': 0.115,
    'R minimum': Rmin,
    'Superelevasi e': e * 100,
    'Ls kriteria Shortt': 0.022 * 1e6 / 80 - 2.727 * 100 * e / 0.4,
    'Ls kriteria landai relatif': (e - 0.02) * 100 / (3.6 * 0.025), // 0,025 above 60 km/jam
    'Ls dipakai': 255,
  }, 1e-12);
  near(rows['Superelevasi e'], 3.0916, 1e-4);
  assert.equal(steps[0], 'fmax = −0,00125V + 0,24 = 0,115');
  assert.equal(steps[1], 'Rmin = V²/(127(e + f)) = 100²/(127 × 0,215) = 366,2 m');
  assert.deepEqual(check(out, 'R ≥ R minimum'), { label: 'R ≥ R minimum', ok: false, text: 'TIDAK MEMENUHI' });
  // both lines meet at 80 km/jam; the second formula applies from there
  assert.equal(run('horizontal-curve', { V: 80 }).steps[0], 'fmax = −0,00125V + 0,24 = 0,140');
  assert.equal(run('horizontal-curve', { V: 79.9 }).steps[0].slice(0, 26), 'fmax = −0,00065V + 0,192 =');
});

test('horizontal-curve: a large radius keeps e below the maximum; a sharp angle needs spirals only', () => {
  // 50 km/jam, 8 %, R 500 m: Rmin 82,2 m, e 2,41 %, the 3-second criterion governs
  let { rows, out } = run('horizontal-curve', { V: 50, emax: 0.08, R: 500 });
  const Rmin = 2500 / (127 * (0.08 + 0.1595));
  const r = Rmin / 500;
  rowsNear(rows, {
    'R minimum': Rmin, 'Superelevasi e': 8 * (2 * r - r * r), 'Ls kriteria waktu (3 detik)': 150 / 3.6, 'Ls dipakai': 45,
  }, 1e-12);
  assert.equal(check(out, 'R ≥ R minimum').ok, true);
  // e never exceeds its maximum: at R = Rmin it is exactly emax
  ({ rows } = run('horizontal-curve', { R: 3600 / (127 * 0.253) }));
  near(rows['Superelevasi e'], 10, 1e-12);
  ({ rows, out } = run('horizontal-curve', { D: 10 }));
  near(rows['Panjang busur Lc'], 200 * 10 * Math.PI / 180);
  assert.deepEqual(check(out, 'Lc ≥ 2Ls (S-C-S), selain itu gunakan S-S'),
    { label: 'Lc ≥ 2Ls (S-C-S), selain itu gunakan S-S', ok: false, text: 'pakai Spiral–Spiral / FC' });
});

test('horizontal-curve: a speed whose side friction cancels the superelevation has no radius', () => {
  // e + f = 0 at 272 km/jam with 10 %; beyond it the formula would give a negative R minimum
  for (const V of [272, 300, 1e6]) {
    assert.throws(() => run('horizontal-curve', { V }), /Kecepatan rencana terlalu tinggi/, `${V}`);
  }
  assert.throws(() => run('horizontal-curve', { V: 256, emax: 0.08 }), /terlalu tinggi/);
  assert.ok(run('horizontal-curve', { V: 250 }).rows['R minimum'] > 0);
  assert.throws(() => run('horizontal-curve', { R: 0 }), { message: 'Jari-jari rencana harus lebih dari 0' });
});

test('horizontal-curve drawing: a fixed-radius arc opened by the angle', () => {
  const { svg } = run('horizontal-curve');
  assertSvg(svg, 320, 260);
  const h = 17.5 * Math.PI / 180;
  const p0 = [160 - 150 * Math.sin(h), 250 - 150 * Math.cos(h)];
  const p1 = [160 + 150 * Math.sin(h), 250 - 150 * Math.cos(h)];
  const arc = svg.match(/<path d="M([-\d.e]+) ([-\d.e]+) A150 150 0 0 1 ([-\d.e]+) ([-\d.e]+)" class="thick"\/>/);
  assert.ok(arc, 'arc path');
  const [x0, y0, x1, y1] = arc.slice(1).map(Number);
  near(x0, p0[0]); near(y0, p0[1]); near(x1, p1[0]); near(y1, p1[1]);
  const PIy = 250 - 150 / Math.cos(h);
  const pi = svg.match(/<text x="160" y="([^"]*)" class="sm" text-anchor="middle">PI<\/text>/);
  near(Number(pi[1]), PIy - 6);
  const delta = svg.match(/<text x="160" y="([^"]*)" class="dimt" text-anchor="middle">Δ = 35°<\/text>/);
  near(Number(delta[1]), PIy + 20);
  assert.ok(svg.includes('<text x="85" y="190" class="sm" text-anchor="middle">R = 200 m</text>'));
  assert.ok(svg.includes('<text x="160" y="240" class="sm" text-anchor="middle">O</text>'));
  assert.deepEqual([countClass(svg, 'dash'), countClass(svg, 'thick'), countClass(svg, 'ln')], [2, 3, 2]);
  // the approach tangent runs 60 units back along the tangent at p0
  const tan0 = svg.match(/<line x1="([^"]*)" y1="([^"]*)" x2="[^"]*" y2="[^"]*" class="thick"\/>/);
  near(Number(tan0[1]), p0[0] - 60 * Math.cos(h));
  near(Number(tan0[2]), p0[1] + 60 * Math.sin(h));
  // angles past 150° draw as 150°; the label keeps the value
  const at150 = run('horizontal-curve', { D: 150 }).svg;
  const at170 = run('horizontal-curve', { D: 170, R: 12.5 }).svg;
  assertSvg(at170, 320, 260);
  assert.equal(at170.replace('Δ = 170°', 'Δ = 150°').replace('R = 12.5 m', 'R = 200 m'), at150);
  for (const D of [1, 90, 179]) assertSvg(run('horizontal-curve', { D }).svg, 320, 260);
});

// ---------------------------------------------------------------- vertical-curve

test('vertical-curve at the defaults: a crest of 75 m', () => {
  const { out, rows, steps } = run('vertical-curve');
  const S = 0.278 * 60 * 2.5 + 0.039 * 3600 / 3.4; // 83,0 m, longer than A·S²/658 = 73,3 m
  const x = 4 * 75 / 7;
  rowsNear(rows, {
    'Jenis lengkung': 'Cembung',
    'Jarak pandang henti S': S,
    'Perbedaan aljabar A': 7,
    'Panjang lengkung L': 75, // 2S − 658/7 = 72,0 → 75
    'Nilai K = L/A': 75 / 7,
    'Pergeseran vertikal Ev': 7 * 75 / 800,
    'Sta PVC / PVT': '962,5 / 1.037,5',
    'Titik tertinggi dari PVC': x,
    'Elevasi titik tsb.': 50 - 0.04 * 37.5 + 0.04 * x - 0.07 / 150 * x * x,
  });
  near(rows['Elevasi titik tsb.'], 49.357, 1e-3);
  assert.deepEqual(layout(out), [
    ['Jenis lengkung', '', true, undefined],
    ['Jarak pandang henti S', 'm', false, 1],
    ['Perbedaan aljabar A', '%', false, 2],
    ['Panjang lengkung L', 'm', true, undefined],
    ['Nilai K = L/A', 'm/%', false, 1],
    ['Pergeseran vertikal Ev', 'm', false, 3],
    ['Sta PVC / PVT', 'm', false, undefined],
    ['Titik tertinggi dari PVC', 'm', false, undefined],
    ['Elevasi titik tsb.', 'm', false, 3],
  ]);
  assert.deepEqual([out.checks, out.notes], [[], []]);
  assert.deepEqual(steps, [
    'S = 0,278·V·t + 0,039V²/a = 83,0 m',
    'Cembung (h1 = 1,08 m, h2 = 0,60 m): L = A·S²/658 (S < L) = 75,0 m',
    'L min = 0,6V = 36 m',
    'x ekstrem = g1·L/(g1 − g2) = 42,86 m',
    'Ev = A·L/800 = 0,656 m',
  ]);
});

test('vertical-curve: a sag curve on the headlight criterion', () => {
  const { rows, steps } = run('vertical-curve', { g1: -3, g2: 4 });
  const S = 0.278 * 60 * 2.5 + 0.039 * 3600 / 3.4;
  near(7 * S * S / (120 + 3.5 * S), 117.46, 1e-4); // S < L: this length stands, rounded to 120
  const x = 3 * 120 / 7;
  rowsNear(rows, {
    'Jenis lengkung': 'Cekung',
    'Panjang lengkung L': 120,
    'Titik terendah dari PVC': x,
    'Elevasi titik tsb.': 50 + 0.03 * 60 - 0.03 * x + 0.07 / 240 * x * x,
    'Sta PVC / PVT': '940,0 / 1.060,0',
  });
  assert.equal(rows['Titik tertinggi dari PVC'], undefined);
  assert.equal(steps[1], 'Cekung (lampu): L = A·S²/(120 + 3,5S) = 120,0 m');
  // a sag shorter than the sight distance: 2S − (120 + 3,5S)/A
  const short = run('vertical-curve', { g1: -2, g2: 2, V: 100 }).rows;
  const S100 = 0.278 * 100 * 2.5 + 0.039 * 1e4 / 3.4; // 184,2 m
  near(4 * S100 * S100 / (120 + 3.5 * S100), 177.49, 1e-4); // shorter than S
  near(2 * S100 - (120 + 3.5 * S100) / 4, 177.23, 1e-4);
  assert.equal(short['Panjang lengkung L'], 180);
});

test('vertical-curve: the length never falls below 0,6 V', () => {
  // 1 % to 0,5 %: 2S − 658/0,5 is negative, so 0,6 × 80 = 48 → 50 m
  const { rows, steps } = run('vertical-curve', { V: 80, g1: 1, g2: 0.5 });
  assert.equal(rows['Panjang lengkung L'], 50);
  assert.equal(steps[2], 'L min = 0,6V = 48 m');
});

test('vertical-curve with equal grades: minimum length, K against 10⁻⁹, no extreme point', () => {
  const { rows, steps } = run('vertical-curve', { g1: 2, g2: 2 });
  rowsNear(rows, {
    'Jenis lengkung': 'Cekung',
    'Perbedaan aljabar A': 0,
    'Panjang lengkung L': 40,
    'Nilai K = L/A': 40 / 1e-9,
    'Pergeseran vertikal Ev': 0,
    'Titik terendah dari PVC': 'di luar lengkung',
    'Elevasi titik tsb.': '–',
  });
  assert.equal(steps[3], 'x ekstrem = g1·L/(g1 − g2) = – m');
  assertSvg(run('vertical-curve', { g1: 2, g2: 2 }).svg, 320, 190);
});

test('vertical-curve: two rising grades make a crest whose high point lies beyond the curve', () => {
  const { rows, steps } = run('vertical-curve', { g1: 5, g2: 1 });
  assert.equal(rows['Jenis lengkung'], 'Cembung');
  assert.equal(rows['Panjang lengkung L'], 40);
  assert.equal(rows['Titik tertinggi dari PVC'], 'di luar lengkung');
  assert.equal(rows['Elevasi titik tsb.'], '–');
  assert.equal(steps[3], 'x ekstrem = g1·L/(g1 − g2) = 50,00 m');
});

test('vertical-curve: a deceleration of zero or less stops with a message', () => {
  assert.throws(() => run('vertical-curve', { a: 0 }), { message: 'Perlambatan harus lebih dari 0' });
  assert.throws(() => run('vertical-curve', { a: -3.4 }), { message: 'Perlambatan harus lebih dari 0' });
});

test('vertical-curve drawing: PVC, PVI and PVT from the length and grades', () => {
  const { svg } = run('vertical-curve');
  assertSvg(svg, 320, 190);
  const sc = 220 / 120;
  const PVC = [50 + 0.3 * 75 * sc, 100];
  const PVI = [PVC[0] + 37.5 * sc, 100 - 0.04 * 37.5 * sc * 2.4];
  const PVT = [PVC[0] + 75 * sc, PVI[1] + 0.03 * 37.5 * sc * 2.4];
  const curve = svg.match(/<path d="M(\S+) (\S+) Q (\S+) (\S+) (\S+) (\S+)" class="thick"\/>/);
  assert.ok(curve, 'curve');
  curve.slice(1).map(Number).forEach((c, i) => near(c, [...PVC, ...PVI, ...PVT][i], 1e-9, `point ${i}`));
  assert.ok(svg.includes('>L = 75 m<'));
  assert.ok(svg.includes('<text x="60" y="30" class="sm" text-anchor="start">g1 = 4%   g2 = -3%</text>'));
  for (const s of ['>PVI<', '>PVC<', '>PVT<']) assert.ok(svg.includes(s), s);
  assert.deepEqual([countClass(svg, 'thick'), countClass(svg, 'dash')], [3, 2]);
  for (const over of [{ V: 20 }, { V: 120, g1: -6, g2: 6 }, { g1: 12, g2: -12, V: 1e4 }, { g1: 0.1, g2: 0 }]) {
    assertSvg(run('vertical-curve', over).svg, 320, 190);
  }
});

// ---------------------------------------------------------------- parking

test('parking at the defaults: 90°, 60 × 40 m gives 96 stalls', () => {
  const { out, rows, steps } = run('parking');
  rowsNear(rows, {
    'Kedalaman petak tegak lurus jalur': 5,
    'Lebar jalur sirkulasi': 6,
    'Lebar modul (2 baris + jalur)': 16,
    'Petak per baris': 24,
    'Jumlah baris': 4,
    'Kapasitas lantai dasar': 96,
    'Kapasitas total': 96,
    'Luas per mobil': 25,
  });
  assert.deepEqual(layout(out), [
    ['Kedalaman petak tegak lurus jalur', 'm', false, 2],
    ['Lebar jalur sirkulasi', 'm', false, undefined],
    ['Lebar modul (2 baris + jalur)', 'm', false, 2],
    ['Petak per baris', 'petak', false, undefined],
    ['Jumlah baris', 'baris', false, undefined],
    ['Kapasitas lantai dasar', 'SRP', true, undefined],
    ['Kapasitas total', 'SRP', true, undefined],
    ['Luas per mobil', 'm²/mobil', false, 1],
  ]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, [
    'Belum dikurangi akses masuk/keluar, pos jaga, dan ram. Sediakan ≥ 2% petak untuk penyandang disabilitas (lebar 3,6 m).',
  ]);
  assert.deepEqual(steps, [
    'Kedalaman petak = 5,00 m; jalur 6 m → modul = 2 × 5,00 + 6 = 16,00 m',
    'Modul = ⌊40 / 16,00⌋ = 2 (sisa 8,00 m → 4 baris)',
    'Petak per baris = ⌊L / 2,50⌋ = 24',
    'Kapasitas = 24 × 4 = 96 SRP',
  ]);
});

test('parking at each angle: depth, aisle, module and stalls', () => {
  const s60 = Math.sqrt(3) / 2, s45 = Math.SQRT1_2;
  const cases = [
    // ang, depth, aisle, per row, rows
    [60, 5 * s60 + 2.5 * 0.5 * 0.5, 5.1, Math.floor((60 - 2.5) / (2.5 / s60)), 4],
    [45, 5 * s45 + 2.5 * s45 * 0.5, 3.8, Math.floor((60 - 5 * s45) / (2.5 / s45)), 6],
    [0, 2.5, 3.5, 10, 9], // 4 modules of 8,5 m leave 6 m: one more row
  ];
  for (const [ang, depth, aisle, per, rows] of cases) {
    const got = run('parking', { ang }).rows;
    near(got['Kedalaman petak tegak lurus jalur'], depth, 1e-12, `${ang}`);
    assert.equal(got['Lebar jalur sirkulasi'], aisle, `${ang}`);
    near(got['Lebar modul (2 baris + jalur)'], 2 * depth + aisle, 1e-12, `${ang}`);
    assert.equal(got['Petak per baris'], per, `${ang}`);
    assert.equal(got['Jumlah baris'], rows, `${ang}`);
    assert.equal(got['Kapasitas lantai dasar'], per * rows, `${ang}`);
  }
  assert.deepEqual(cases.map(([, , , per, rows]) => per * rows), [76, 90, 90]);
  assert.deepEqual(run('parking', { ang: 0 }).steps, [
    'Kedalaman petak = 2,50 m; jalur 3.5 m → modul = 2 × 2,50 + 3.5 = 8,50 m',
    'Modul = ⌊40 / 8,50⌋ = 4 (sisa 6,00 m → 9 baris)',
    'Petak per baris = ⌊L / 6,00⌋ = 10',
    'Kapasitas = 10 × 9 = 90 SRP',
  ]);
  assert.equal(run('parking', { ang: 60 }).steps[2], 'Petak per baris = ⌊L / 2,89⌋ = 19');
});

test('parking: a lot narrower than a module still takes one row when depth and aisle fit', () => {
  let { rows } = run('parking', { ang: 0, W: 6 });
  assert.equal(rows['Jumlah baris'], 1);
  assert.equal(rows['Kapasitas lantai dasar'], 10);
  near(rows['Luas per mobil'], 36);
  ({ rows } = run('parking', { ang: 0, W: 5.9 }));
  assert.equal(rows['Jumlah baris'], 0);
  assert.equal(rows['Kapasitas lantai dasar'], 0);
  near(rows['Luas per mobil'], 60 * 5.9); // divided by at least one car
});

test('parking: a lot that holds whole modules or stalls on paper counts every one of them', () => {
  // 90°: the module is 2 × 4.9 + 6 = 15.8 m and 47.4/15.8 = 3 modules (6 rows, nothing over);
  // stalls of 2.1 m along 14.7 m: 14.7/2.1 = 7. Both quotients land a hair below the whole number.
  const cases = [
    // [inputs, modules → rows, stalls per row]
    [{ sl: 4.9, W: 47.4 }, 6, 24], // 60/2.5 = 24 stalls a row
    [{ sw: 2.1, L: 14.7 }, 4, 7], // 40/16 = 2 modules, 8 m over is less than 5 + 6: 4 rows
    [{ sw: 2.1, L: 14.7, sl: 4.9, W: 47.4 }, 6, 7],
  ];
  for (const [over, rows, per] of cases) {
    const { rows: r } = run('parking', over);
    assert.equal(r['Jumlah baris'], rows, JSON.stringify(over));
    assert.equal(r['Petak per baris'], per, JSON.stringify(over));
    assert.equal(r['Kapasitas lantai dasar'], rows * per, JSON.stringify(over));
  }
  assert.equal(run('parking', { sl: 4.9, W: 47.4 }).steps[1], 'Modul = ⌊47.4 / 15,80⌋ = 3 (sisa 0,00 m → 6 baris)');
});

test('parking: upper floors add 90 % each, rounded half up', () => {
  const cases = [[2, 182], [3, 269], [4.5, 398]]; // 96 + 86,4 = 182,4; 96 + 172,8 = 268,8; 96 + 302,4 = 398,4
  for (const [lev, n] of cases) assert.equal(run('parking', { lev }).rows['Kapasitas total'], n, `${lev}`);
  // 10 stalls on 1,5 floors: 10 + 4,5 = 14,5 → 15
  assert.equal(run('parking', { ang: 0, W: 6, lev: 1.5 }).rows['Kapasitas total'], 15);
});

test('parking: an angled stall longer than the lot gives no row, never a negative count', () => {
  // 45°, 10 m stalls: the offset 7,07 m exceeds the 5 m lot
  const { rows } = run('parking', { ang: 45, L: 5, sl: 10 });
  assert.equal(rows['Petak per baris'], 0);
  assert.equal(rows['Kapasitas lantai dasar'], 0);
  assert.equal(rows['Kapasitas total'], 0);
});

test('parking: sizes or floors of zero or less stop with a message', () => {
  for (const [id, label] of [['L', 'Panjang lahan'], ['W', 'Lebar lahan'], ['sw', 'Lebar petak (SRP)'], ['sl', 'Panjang petak'], ['lev', 'Jumlah lantai parkir']]) {
    assert.throws(() => run('parking', { [id]: 0 }), { message: `${label} harus lebih dari 0` }, id);
    assert.throws(() => run('parking', { [id]: -2 }), { message: `${label} harus lebih dari 0` }, id);
  }
});

test('parking drawing: the lot scaled into 260 × 160 with its stalls', () => {
  let { svg } = run('parking');
  assertSvg(svg, 320, 210); // 60 × 40 m at 4 units a metre
  assert.equal(countClass(svg, 'solid top'), 96);
  assert.ok(svg.includes('<rect x="40" y="15" width="240" height="160" class="steel"/>'));
  assert.ok(svg.includes('>60 m<'));
  // stall rows: 5 m deep, a 6 m aisle after every even row
  const ys = [...new Set([...svg.matchAll(/<rect x="[^"]*" y="([^"]*)" width="[^"]*" height="18" class="solid top"/g)].map((m) => Number(m[1])))];
  assert.deepEqual(ys, [16, 16 + 20 + 24, 16 + 40 + 24, 16 + 60 + 48]);
  // a long narrow lot: the width governs the scale
  ({ svg } = run('parking', { L: 130, W: 20 }));
  assertSvg(svg, 320, 20 * 2 + 50);
  // many rows and stalls: at most 20 rows of 60 are drawn (23 rows of 120 stalls 2,1 units wide)
  ({ svg } = run('parking', { L: 300, W: 190 }));
  assert.equal(countClass(svg, 'solid top'), 20 * 60);
  // a stall narrower than the 2-unit gap between stalls has a negative width: not drawn
  ({ svg } = run('parking', { L: 1000, W: 500 }));
  assertSvg(svg, 320, 500 * 0.26 + 50);
  assert.equal(countClass(svg, 'solid top'), 0);
  assert.doesNotMatch(svg, /width="-/);
  ({ svg } = run('parking', { W: 5, L: 5 }));
  assertSvg(svg, 320, 210);
  assert.equal(countClass(svg, 'solid top'), 0);
});

// ---------------------------------------------------------------- bad input

test('bad input in any field never passes a verdict on a non-number and never hangs', () => {
  sweepBadInput(defs, [0, -5, 1e12, -1e12], { judge: finiteMainWhilePassing });
});
