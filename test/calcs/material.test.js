import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, byId, defaults, run, near, assertSvg, countClass, rowsNear, fieldOf, opts, assertIdentity, fieldCodes, sweepBadInput,
} from '../support/calc.js';

const defs = await catalogue('material');

test('the catalogue registers its nine calculators in order under material', () => {
  assert.deepEqual(defs.map((d) => d.id), [
    'brick-wall', 'plaster', 'excavation', 'backfill', 'asphalt',
    'formwork-area', 'stone-foundation', 'gravel', 'aac-block',
  ]);
  for (const d of defs) {
    assert.equal(d.cat, 'material', d.id);
    assert.ok(d.std.length >= 1 && d.name && d.desc, d.id);
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
  }
});

test('identity texts and standards', () => {
  assertIdentity({
    'brick-wall': ['Dinding Bata Merah', ['SNI 6897:2008 (pembanding)'],
      'Jumlah bata untuk dinding ½ batu atau 1 batu dengan siar mortar, plus kebutuhan semen dan pasir adukan.'],
    plaster: ['Kebutuhan Plesteran & Acian', ['SNI 2837:2008 (pembanding)'],
      'Kebutuhan semen dan pasir plesteran dari luas, tebal, rasio campuran, plus semen untuk acian.'],
    excavation: ['Volume Galian', ['Matematika konstruksi'],
      'Volume galian parit atau lubang dengan sisi miring (prismoida), faktor pengembangan tanah, dan jumlah rit truk.'],
    backfill: ['Urugan & Timbunan Padat', ['Matematika konstruksi'],
      'Volume material gembur yang dibutuhkan untuk mencapai timbunan padat, jumlah lapisan pemadatan, dan rit truk.'],
    asphalt: ['Kebutuhan Aspal Jalan', ['Spesifikasi Umum Bina Marga'],
      'Tonase campuran aspal panas, lapis resap pengikat/perekat, dan jumlah rit truk untuk satu ruas jalan.'],
    'formwork-area': ['Luas Bekisting & Kebutuhan Plywood', ['Matematika konstruksi'],
      'Luas kontak bekisting kolom, balok, pelat, atau dinding, dengan jumlah lembar plywood dan faktor pakai ulang.'],
    'stone-foundation': ['Pondasi Batu Kali', ['SNI 2836:2008'],
      'Volume pasangan batu kali penampang trapesium, kebutuhan batu belah, semen, pasir, aanstamping, dan pasir urug.'],
    gravel: ['Kebutuhan Batu Split, Pasir & Sirtu', ['Matematika konstruksi'],
      'Volume dan berat batu pecah, kerikil, pasir, sirtu, atau tanah urug untuk area persegi atau bundar, dengan truk dan biaya.'],
    'aac-block': ['Kebutuhan Bata Ringan (Hebel)', ['Permen PUPR 8/2023 (AHSP)'],
      'Jumlah bata ringan per m² dan per dinding, mortar perekat instan, plester dan acian instan.'],
  });
});

test('inputs: ids, kinds, units and defaults in order', () => {
  const want = {
    'brick-wall': 'L:num:m:10 H:num:m:3 open:num:m²:3 bl:num:cm:20 bh:num:cm:5 bw:num:cm:10 thick:sel::1 j:num:cm:1 r:sel::4 waste:num:%:5',
    plaster: 'A:num:m²:30 sides:sel::2 t:num:mm:15 r:sel::4 acian:sel::1',
    excavation: 'L:num:m:20 W:num:m:0.8 D:num:m:1 m:num::0.25 swell:num:%:25 truck:num:m³:6',
    backfill: 'A:num:m²:100 h:num:m:0.5 cf:num::1.25 lay:num:cm:20 truck:num:m³:7 price:num:Rp:200000',
    asphalt: 'L:num:m:500 W:num:m:6 t:num:cm:4 rho:num:t/m³:2.32 coat:sel::0.15 truck:num:ton:10 waste:num:%:3',
    'formwork-area': 'el:sel::col b:num:m:0.3 h:num:m:0.3 L:num:m:3.5 ts:num:m:0.12 n:num:buah:12 reuse:num:kali:3',
    'stone-foundation': 'L:num:m:40 a:num:m:0.3 b:num:m:0.7 h:num:m:0.7 ta:num:m:0.15 tp:num:m:0.05 r:sel::4',
    gravel: 'shape:sel::rect L:num:m:10 W:num:m:5 t:num:cm:10 rho:sel::1.45 cf:num::1.2 truck:num:m³:7 price:num:Rp:300000',
    'aac-block': 'A:num:m²:50 size:sel::60x20 t:sel::10 waste:num:%:5 pl:num:mm:10 sides:sel::2',
  };
  for (const [id, fields] of Object.entries(want)) assert.equal(fieldCodes(id, { limits: false }), fields, id);
  // a few limits that carry meaning
  assert.equal(fieldOf('brick-wall', 'bl').min, 5);
  assert.equal(fieldOf('brick-wall', 'j').min, 0.3);
  assert.equal(fieldOf('excavation', 'truck').min, 1);
  assert.equal(fieldOf('backfill', 'lay').min, 5);
  assert.equal(fieldOf('asphalt', 'rho').min, 1.5);
  assert.equal(fieldOf('formwork-area', 'n').step, 1);
  assert.equal(fieldOf('stone-foundation', 'a').min, 0.1);
});

test('choice lists: the shared mortar mixes and the other option texts', () => {
  const mixes = [
    [3, '1 : 3 (kedap air)'], [4, '1 : 4 (umum, trasram)'], [5, '1 : 5'], [6, '1 : 6 (dinding biasa)'], [8, '1 : 8'],
  ];
  assert.deepEqual(opts('brick-wall', 'r'), mixes);
  assert.deepEqual(opts('plaster', 'r'), mixes);
  assert.deepEqual(opts('brick-wall', 'thick'), [[1, '½ batu (tebal = lebar bata)'], [2, '1 batu (tebal = panjang bata)']]);
  assert.deepEqual(opts('asphalt', 'coat'), [
    [0.5, 'Lapis resap pengikat (prime coat) 0,5 L/m²'], [0.15, 'Lapis perekat (tack coat) 0,15 L/m²'], [0, 'Tidak ada'],
  ]);
  assert.deepEqual(opts('stone-foundation', 'r').map(([v, t]) => `${v}=${t}`),
    ['3=1 PC : 3 PP', '4=1 PC : 4 PP', '5=1 PC : 5 PP', '6=1 PC : 6 PP', '8=1 PC : 8 PP']);
  assert.deepEqual(opts('gravel', 'rho').map(([v]) => v), [1.45, 1.4, 1.6, 1.3, 2]);
  assert.equal(opts('gravel', 'rho')[4][1], 'Agregat kelas A padat (2,0 t/m³)');
  assert.deepEqual(opts('aac-block', 'size'), [['60x20', '60 × 20 cm'], ['60x30', '60 × 30 cm'], ['60x40', '60 × 40 cm']]);
  assert.deepEqual(opts('aac-block', 't').map(([v]) => v), [7.5, 10, 12.5, 15, 20]);
  assert.deepEqual(opts('aac-block', 'sides'), [[2, '2 sisi'], [1, '1 sisi'], [0, 'Tidak']]);
  assert.deepEqual(opts('formwork-area', 'el').map(([v]) => v), ['col', 'beam', 'slab', 'wall']);
});

test('show rules: slab thickness only for beams, width only for rectangular areas', () => {
  const ts = byId('formwork-area').inputs.find((i) => i.id === 'ts');
  const base = defaults(byId('formwork-area'));
  assert.deepEqual(['col', 'beam', 'slab', 'wall'].map((el) => ts.show({ ...base, el })), [false, true, false, false]);
  const W = byId('gravel').inputs.find((i) => i.id === 'W');
  assert.equal(W.show({ ...defaults(byId('gravel')), shape: 'rect' }), true);
  assert.equal(W.show({ ...defaults(byId('gravel')), shape: 'circ' }), false);
  for (const d of defs) {
    for (const i of d.inputs) if (!(d.id === 'formwork-area' && i.id === 'ts') && !(d.id === 'gravel' && i.id === 'W')) {
      assert.equal(i.show, undefined, `${d.id}.${i.id}`);
    }
  }
});

// ---------------------------------------------------------------- brick-wall

test('brick-wall at the defaults: ½ batu, 1 : 4', () => {
  const { out, rows, steps } = run('brick-wall');
  // A = 27 m²; 1/((0.20 + 0.01)(0.05 + 0.01)) bricks/m²
  const perm2 = 1 / (0.21 * 0.06);
  const n = perm2 * 27;
  const Vm = (27 * 0.1 - n * 0.2 * 0.05 * 0.1) * 1.1;
  rowsNear(rows, {
    'Luas pasangan': 27, 'Bata per m²': perm2, 'Jumlah bata': 2250, 'Volume adukan': Vm,
    Semen: (Vm * 1.3 / 5) * 1440, 'Semen (sak 50 kg)': 5, Pasir: Vm * 1.3 * 4 / 5,
  });
  near(rows['Volume adukan'], 0.613, 1e-3);
  near(rows.Semen, 229.45, 1e-4);
  assert.deepEqual(out.res.map((r) => [r.label, r.unit, r.main, r.dec]), [
    ['Luas pasangan', 'm²', false, undefined],
    ['Bata per m²', 'buah/m²', false, 1],
    ['Jumlah bata', 'buah', true, undefined],
    ['Volume adukan', 'm³', false, 3],
    ['Semen', 'kg', false, undefined],
    ['Semen (sak 50 kg)', 'sak', true, undefined],
    ['Pasir', 'm³', true, undefined],
  ]);
  assert.deepEqual(out.notes, ['Pembanding SNI 6897:2008 (½ batu, 1:4) per m²: 70 bata, 11,5 kg semen, 0,043 m³ pasir.']);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(steps, [
    'Bata/m² = 1 / ((0.2 + 0.01) × (0.05 + 0.01)) = 79,4 buah',
    'Volume dinding = 27,00 × 0.1 = 2,700 m³; volume bata = 2,143 m³',
    'Adukan = selisih × 1,1 (sisa) = 0,613 m³',
    'Faktor volume kering 1,3: semen = 229,5 kg, pasir = 0,637 m³',
  ]);
});

test('brick-wall 1 batu counts on the brick width and walls the brick length thick', () => {
  const { rows, steps } = run('brick-wall', { thick: 2 });
  const perm2 = 1 / (0.11 * 0.06);
  near(rows['Bata per m²'], perm2);
  assert.equal(rows['Jumlah bata'], 4296);
  near(rows['Volume adukan'], 1.44, 1e-9);
  near(rows.Semen, 1.44 * 1.3 / 5 * 1440, 1e-9);
  assert.equal(steps[0], 'Bata/m² = 1 / ((0.1 + 0.01) × (0.05 + 0.01)) = 151,5 buah');
  assert.equal(steps[1], 'Volume dinding = 27,00 × 0.2 = 5,400 m³; volume bata = 4,091 m³');
});

test('brick-wall: the mix changes the split of cement and sand, not the mortar volume', () => {
  const base = run('brick-wall').rows;
  const { rows } = run('brick-wall', { r: 3 });
  near(rows['Volume adukan'], base['Volume adukan']);
  const Vm = base['Volume adukan'];
  near(rows.Semen, Vm * 1.3 / 4 * 1440);
  near(rows.Pasir, Vm * 1.3 * 3 / 4);
});

test('brick-wall: openings larger than the wall leave nothing to build', () => {
  const { rows } = run('brick-wall', { open: 40 });
  rowsNear(rows, {
    'Luas pasangan': 0, 'Jumlah bata': 0, 'Volume adukan': 0, Semen: 0, 'Semen (sak 50 kg)': 0, Pasir: 0,
  });
});

// ---------------------------------------------------------------- plaster

test('plaster at the defaults: two sides with skim coat', () => {
  const { out, rows, steps } = run('plaster');
  const Vm = 60 * 0.015 * 1.15;
  rowsNear(rows, {
    'Luas total': 60, 'Volume adukan (+15%)': Vm, 'Semen plester': Vm * 1.3 / 5 * 1440,
    Pasir: Vm * 1.3 * 0.8, 'Semen acian (3,25 kg/m²)': 195, 'Total semen': 12,
  });
  assert.deepEqual(out.res.map((r) => [r.unit, r.main, r.dec]), [
    ['m²', false, undefined], ['m³', false, 3], ['kg', false, undefined],
    ['m³', true, undefined], ['kg', false, undefined], ['sak 50 kg', true, undefined],
  ]);
  assert.deepEqual(steps, [
    'V = 60,00 m² × 0.015 m × 1,15 (rongga & sisa) = 1,035 m³',
    'Semen = V × 1,3 × 1/(1+4) × 1440 = 387,5 kg; pasir = 1,076 m³',
    'Acian ≈ 3,25 kg semen per m² (SNI 2837)',
  ]);
});

test('plaster without skim coat, on one side, and with a richer mix', () => {
  let { rows } = run('plaster', { acian: 0 });
  assert.equal(rows['Semen acian (3,25 kg/m²)'], 0);
  assert.equal(rows['Total semen'], 8); // 387.5 kg of plaster cement alone
  ({ rows } = run('plaster', { sides: 1 }));
  near(rows['Luas total'], 30);
  near(rows['Semen acian (3,25 kg/m²)'], 97.5);
  assert.equal(rows['Total semen'], 6); // (193.75 + 97.5) / 50
  ({ rows } = run('plaster', { r: 3 }));
  near(rows['Semen plester'], 1.035 * 1.3 / 4 * 1440);
  near(rows.Pasir, 1.035 * 1.3 * 3 / 4);
});

// ---------------------------------------------------------------- excavation

test('excavation at the defaults: prismoid with 1 : 0,25 sides', () => {
  const { rows, steps } = run('excavation');
  const V = (1 / 6) * (16 + 4 * 20.25 * 1.05 + 20.5 * 1.3);
  rowsNear(rows, {
    'Ukuran atas': '20,50 × 1,30', 'Volume galian (asli)': V, 'Volume gembur': V * 1.25, 'Jumlah rit truk': 5,
  });
  near(V, 21.283, 1e-4);
  assert.deepEqual(steps, [
    'A bawah = 16,00 m²; A atas = 26,65 m²; A tengah = 21,26 m²',
    'V = D/6 × (A₁ + 4Aₘ + A₂) = 21,283 m³ (rumus prismoida)',
    'V gembur = 21,28 × (1 + 25%) = 26,60 m³',
    'Rit = ⌈26,60 / 6⌉ = 5',
  ]);
});

test('excavation with vertical sides is a plain box', () => {
  const { rows } = run('excavation', { m: 0, D: 1.5, swell: 10, truck: 8 });
  near(rows['Volume galian (asli)'], 20 * 0.8 * 1.5);
  near(rows['Volume gembur'], 26.4);
  assert.equal(rows['Jumlah rit truk'], 4);
  assert.equal(rows['Ukuran atas'], '20,00 × 0,80');
});

// ---------------------------------------------------------------- backfill

test('backfill at the defaults', () => {
  const { out, rows, steps } = run('backfill');
  rowsNear(rows, {
    'Volume padat': 50, 'Volume gembur perlu': 62.5, 'Jumlah lapis': 3, 'Rit truk': 9, 'Biaya material': 'Rp 12.500.000',
  });
  assert.deepEqual(out.res.map((r) => r.main), [false, true, false, true, false]);
  assert.deepEqual(steps, [
    'V padat = 100 × 0,500 = 50,00 m³',
    'V gembur = 50,00 × 1.25 = 62,50 m³',
    'Lapis = ⌈50 / 20⌉ = 3',
  ]);
});

test('backfill: no price shows a dash; layers are whole lifts of the compacted thickness', () => {
  assert.equal(run('backfill', { price: 0 }).rows['Biaya material'], '–');
  const cases = [
    // [h m, lift cm, layers, as shown]: ⌈h·100 / lift⌉, whole on paper where the lifts fit exactly
    [1.1, 10, 11, '110'], // 110 / 10 = 11 (1.1 × 100 is a hair above 110 in doubles)
    [2.2, 20, 11, '220'], // 220 / 20 = 11
    [0.6, 20, 3, '60'], // 60 / 20 = 3
    [0.5, 20, 3, '50'], // 50 / 20 = 2.5: a part lift is still a lift
    [0.25, 10, 3, '25'], // 25 / 10 = 2.5
  ];
  for (const [h, lay, layers, shown] of cases) {
    const { rows, steps } = run('backfill', { h, lay });
    assert.equal(rows['Jumlah lapis'], layers, `${h} m in ${lay} cm lifts`);
    assert.equal(steps[2], `Lapis = ⌈${shown} / ${lay}⌉ = ${layers}`);
  }
});

// ---------------------------------------------------------------- asphalt

test('asphalt at the defaults and with the other binder sprays', () => {
  const { rows, steps, out } = run('asphalt');
  const T = 120 * 2.32 * 1.03;
  rowsNear(rows, {
    Luas: 3000, 'Volume padat': 120, 'Tonase campuran': T, 'Aspal cair pengikat': 450,
    'Rit truk': 29, 'Kadar aspal ±6%': 0.06 * T,
  });
  assert.deepEqual(out.res.map((r) => r.main), [false, false, true, false, true, false]);
  assert.deepEqual(steps, [
    'A = 500 × 6 = 3.000 m²',
    'V = A × 0.04 = 120,00 m³',
    'T = V × 2.32 × (1 + 3%) = 286,75 ton',
  ]);
  near(run('asphalt', { coat: 0.5 }).rows['Aspal cair pengikat'], 1500);
  assert.equal(run('asphalt', { coat: 0 }).rows['Aspal cair pengikat'], 0);
});

// ---------------------------------------------------------------- formwork-area

test('formwork-area at the defaults: twelve square columns', () => {
  const { rows, steps } = run('formwork-area');
  rowsNear(rows, {
    'Luas per elemen': 4.2, 'Luas bekisting total': 50.4, 'Plywood 122×244 cm': 7,
    'Kayu kaso 5/7 (±2,5 m/m²)': 42, 'Paku (±0,4 kg/m²)': 6.72,
  });
  assert.deepEqual(steps, [
    'A = 2(b + h) × tinggi',
    'A = 4,200 m² × 12 = 50,40 m²',
    'Plywood = 50,40 × 1,1 / 2,977 m² / 3 kali = 7 lembar',
  ]);
});

test('formwork-area: contact area and formula of each element', () => {
  const cases = [
    // el, over, area per element, first step
    ['beam', { b: 0.3, h: 0.5, ts: 0.12, L: 5 }, (0.3 + 2 * 0.38) * 5, 'A = (b + 2(h − tebal pelat)) × L'],
    ['beam', { b: 0.3, h: 0.3, ts: 0.4, L: 3.5 }, 0.3 * 3.5, 'A = (b + 2(h − tebal pelat)) × L'], // no side forms
    ['slab', { b: 4, h: 3, L: 1 }, 12, 'A = panjang × lebar'],
    ['wall', { b: 4, h: 3, L: 1 }, 24, 'A = 2 × panjang × tinggi'],
  ];
  for (const [el, over, a, first] of cases) {
    const { rows, steps } = run('formwork-area', { el, ...over, n: 1, reuse: 1 });
    near(rows['Luas per elemen'], a, 1e-9, el);
    assert.equal(rows['Plywood 122×244 cm'], Math.ceil(a * 1.1 / 2.9768), el);
    assert.equal(steps[0], first);
  }
});

// ---------------------------------------------------------------- stone-foundation

test('stone-foundation at the defaults (1 : 4)', () => {
  const { rows, steps, out } = run('stone-foundation');
  rowsNear(rows, {
    'Luas penampang': 0.35, 'Volume pasangan': 14, 'Batu belah (1,2 m³/m³)': 16.8, Semen: 2282,
    'Semen (sak 50 kg)': 46, 'Pasir pasang': 7.28, Aanstamping: 4.2, 'Pasir urug': 1.8,
  });
  assert.deepEqual(out.res.map((r) => [r.main, r.dec]), [
    [false, 3], [true, undefined], [true, undefined], [false, undefined],
    [true, undefined], [true, undefined], [false, undefined], [false, undefined],
  ]);
  assert.deepEqual(steps, [
    'A = (a + b)/2 × h = (0.3 + 0.7)/2 × 0.7 = 0,350 m²',
    'V = A × L = 14,00 m³',
    'Indeks SNI 2836 1:4: batu 1,2 m³, semen 163 kg, pasir 0.52 m³ per m³',
  ]);
});

test('stone-foundation indices by mix', () => {
  const table = [[3, 202, 0.485], [5, 136, 0.544], [6, 117, 0.561], [8, 91, 0.584]];
  for (const [r, semen, pasir] of table) {
    const { rows, steps } = run('stone-foundation', { r });
    near(rows.Semen, 14 * semen, 1e-9, `1:${r}`);
    assert.equal(rows['Semen (sak 50 kg)'], Math.ceil(14 * semen / 50));
    near(rows['Pasir pasang'], 14 * pasir, 1e-9, `1:${r}`);
    near(rows['Batu belah (1,2 m³/m³)'], 16.8);
    assert.equal(steps[2], `Indeks SNI 2836 1:${r}: batu 1,2 m³, semen ${semen} kg, pasir ${pasir} m³ per m³`);
  }
});

// ---------------------------------------------------------------- gravel

test('gravel at the defaults and on a round area', () => {
  let { rows, steps } = run('gravel');
  rowsNear(rows, { Luas: 50, Volume: 6, Berat: 8.7, Truk: 1, Biaya: 'Rp 1.800.000' });
  assert.deepEqual(steps, [
    'A = 50,00 m²',
    'V = A × 0.1 m × 1.2 = 6,00 m³',
    'Berat = 6,00 × 1.45 = 8,70 ton',
  ]);
  ({ rows } = run('gravel', { shape: 'circ', W: 99 })); // the width is ignored
  const A = Math.PI * 25;
  rowsNear(rows, { Luas: A, Volume: A * 0.12, Berat: A * 0.12 * 1.45, Truk: 2, Biaya: 'Rp 2.827.433' });
  assert.equal(run('gravel', { price: 0 }).rows.Biaya, '–');
  near(run('gravel', { rho: 2 }).rows.Berat, 12);
});

// ---------------------------------------------------------------- aac-block

test('aac-block at the defaults (60 × 20, 10 cm, two sides)', () => {
  const { out, steps } = run('aac-block');
  const got = out.res.map((r) => [r.label, r.value, r.unit, r.main]);
  near(got[0][1], 1 / 0.12);
  assert.deepEqual(got.slice(1), [
    ['Jumlah blok', 438, 'buah', true],
    ['Volume blok', 5, 'm³', false],
    ['Mortar perekat', 175, 'kg', false],
    ['Mortar perekat', 5, 'sak 40 kg', true],
    ['Plester instan', 40, 'sak 40 kg', false],
    ['Acian instan', 4, 'sak 40 kg', false],
  ]);
  assert.equal(out.res[0].dec, 2);
  assert.deepEqual(out.notes, ['Angka kebutuhan mortar instan bervariasi antar merek — cek brosur produsen.']);
  assert.deepEqual(steps, [
    'Blok/m² = 1 / (0.6 × 0.2) = 8,33',
    'Blok = 50 × 8,33 × (1 + 5%) = 438',
    'Perekat ≈ 3,5 kg/m² per 10 cm tebal (siar 2–3 mm) → 175,0 kg',
    'Plester instan ≈ 1,6 kg/m²/mm; acian ≈ 1,5 kg/m²',
  ]);
});

test('aac-block: block size, thickness and plastered sides', () => {
  let v = run('aac-block', { size: '60x30', t: 20 }).out.res.map((r) => r.value);
  near(v[0], 1 / 0.18);
  assert.equal(v[1], 292); // 50 × 5.556 × 1.05 = 291.7
  near(v[2], 10);
  near(v[3], 350);
  assert.equal(v[4], 9);
  v = run('aac-block', { sides: 0 }).out.res.map((r) => r.value);
  assert.deepEqual(v.slice(5), [0, 0]);
  v = run('aac-block', { sides: 1, pl: 12 }).out.res.map((r) => r.value);
  assert.deepEqual(v.slice(5), [24, 2]); // 960 kg and 75 kg in 40 kg bags
});

test('material counts: a quotient that is whole on paper counts as that whole number', () => {
  const cases = [
    // [id, inputs, row, count] with the hand arithmetic; each quotient lands a hair off in doubles
    // 40 m² of 60 × 20 blocks: 40 / (0,6 × 0,2) × 1,05 = 333,33 × 1,05 = 350 blocks
    ['aac-block', { A: 40 }, 'Jumlah blok', 350],
    // 1,6 × 3 − 3 = 1,8 m² of ½ batu: 1,8 × 1,05 / ((0,20 + 0,01) × (0,05 + 0,01)) = 1,89 / 0,0126 = 150
    ['brick-wall', { L: 1.6, H: 3, open: 3 }, 'Jumlah bata', 150],
    // a wall taken up by its openings, 1,1 × 3 − 3,3 = 0 m², needs no brick and no cement
    ['brick-wall', { L: 1.1, H: 3, open: 3.3 }, 'Jumlah bata', 0],
    ['brick-wall', { L: 1.1, H: 3, open: 3.3 }, 'Semen (sak 50 kg)', 0],
    // trench 8,4 × 0,8 × 1 m at 1 : 0,3: A 6,72, 12,6 (9,0 × 1,4) and 9,57 (8,7 × 1,1) m²;
    // V = 1/6 × (6,72 + 4 × 9,57 + 12,6) = 9,6 m³, loose 9,6 × 1,25 = 12 m³ = 2 loads of 6 m³
    ['excavation', { L: 8.4, m: 0.3 }, 'Jumlah rit truk', 2],
    // 14 × 0,8 = 11,2 m³ compacted, × 1,25 = 14 m³ loose = 2 loads of 7 m³
    ['backfill', { A: 14, h: 0.8 }, 'Rit truk', 2],
    // 200 × 5 m × 5 cm = 50 m³ at 2,2 t/m³ without loss = 110 t = 11 loads of 10 t
    ['asphalt', { L: 200, W: 5, t: 5, rho: 2.2, waste: 0 }, 'Rit truk', 11],
    // (0,25 + 0,55)/2 × 0,75 = 0,3 m² × 62,5 m = 18,75 m³ at 1 : 5, × 136 kg = 2550 kg = 51 bags
    ['stone-foundation', { L: 62.5, a: 0.25, b: 0.55, h: 0.75, r: 5 }, 'Semen (sak 50 kg)', 51],
    // 6 × 6,4 m × 12,5 cm × 1,25 = 6 m³ = 2 loads of 3 m³
    ['gravel', { L: 6, W: 6.4, t: 12.5, cf: 1.25, truck: 3 }, 'Truk', 2],
  ];
  for (const [id, over, label, count] of cases) {
    assert.equal(run(id, over).rows[label], count, `${id} ${label} ${JSON.stringify(over)}`);
  }
  // a real fraction still rounds up: 41 m² gives 41 / 0,12 × 1,05 = 358,75 → 359 blocks
  assert.equal(run('aac-block', { A: 41 }).rows['Jumlah blok'], 359);
});

// ---------------------------------------------------------------- drawings

test('fixed-layout drawings keep their canvas and follow the labels', () => {
  const cases = [
    ['brick-wall', {}, 320, 190, ['L = 10 m', 'H = 3 m']],
    ['brick-wall', { L: 12.5, H: 2.75 }, 320, 190, ['L = 12,50 m', 'H = 2,75 m']],
    ['plaster', { t: 20 }, 320, 190, ['>20<', '>dinding<', '>plester<']],
    ['backfill', { h: 0.75 }, 320, 190, ['0,750 m', '4 lapis @ 20 cm']],
    ['asphalt', { t: 6, L: 1250 }, 320, 160, ['6 cm', '1.250 m × 6 m', 'lapis pondasi']],
    ['formwork-area', {}, 320, 190, ['b = 0,300', '12 kolom × tinggi 3,50 m', 'stroke-width:5;stroke:#c99a62']],
    ['formwork-area', { el: 'beam' }, 320, 190, ['bekisting: 2 sisi + alas']],
    ['formwork-area', { el: 'slab' }, 320, 150, ['perancah / scaffolding']],
    ['formwork-area', { el: 'wall' }, 320, 150, ['perancah / scaffolding']],
    ['gravel', {}, 320, 160, ['10 × 5 m', '10 cm']],
    ['gravel', { shape: 'circ', L: 7.5 }, 320, 160, ['Ø 7,50 m']],
    ['aac-block', {}, 320, 175, ['60 × 20 cm, tebal 10 cm']],
    ['aac-block', { size: '60x40', t: 7.5 }, 320, 175, ['60 × 40 cm, tebal 7.5 cm']],
  ];
  for (const [id, over, w, h, labels] of cases) {
    const { svg } = run(id, over);
    assertSvg(svg, w, h);
    for (const s of labels) assert.ok(svg.includes(s), `${id} ${JSON.stringify(over)} lacks ${s}`);
  }
});

test('drawings that count things draw that many', () => {
  assert.equal(countClass(run('plaster').svg, 'conc'), 2);
  assert.equal(countClass(run('plaster', { sides: 1 }).svg, 'conc'), 1);
  assert.equal(countClass(run('backfill').svg, 'soilL'), 3);
  const deep = run('backfill', { h: 5 }).svg; // 25 layers, drawn at most 8
  assert.equal(countClass(deep, 'soilL'), 8);
  assert.ok(deep.includes('8 lapis @ 20 cm'));
  assert.equal(countClass(run('backfill', { h: 0 }).svg, 'soilL'), 0);
  // running bond: rows of 3 and 4 blocks alternating, as many rows as fit 140 px
  assert.equal(countClass(run('aac-block').svg, 'solid top'), 3 + 4 + 3 + 4);
  assert.equal(countClass(run('aac-block', { size: '60x40' }).svg, 'solid top'), 7);
  assert.equal(countClass(run('formwork-area', { el: 'slab' }).svg, 'ln'), 4);
});

test('excavation and stone-foundation drawings grow with the depth', () => {
  const exc = (over, h) => assertSvg(run('excavation', over).svg, 320, h);
  exc({}, (140 / 1.3) + 90); // the height governs the scale
  exc({ D: 0 }, 90);
  exc({ W: 5, D: 0.5, m: 1 }, 0.5 * Math.min(220 / 6.5, 140 / 0.8) + 90);
  exc({ D: 50, m: 1.5 }, 50 * Math.min(220 / (0.8 + 2 * 1.5 * 50 + 0.5), 140 / (50 + 0.3)) + 90);
  assert.ok(run('excavation', { m: 0.5 }).svg.includes('1:0.5'));

  const stone = (over) => {
    const v = { L: 40, a: 0.3, b: 0.7, h: 0.7, ta: 0.15, tp: 0.05, r: 4, ...over };
    const sc = Math.min(220 / (v.b + 0.4), 170 / (v.h + v.ta + v.tp + 0.3));
    const { svg } = run('stone-foundation', over);
    assertSvg(svg, 320, v.h * sc + v.ta * sc + v.tp * sc + 100);
    return svg;
  };
  const svg = stone({});
  for (const s of ['b = 0,700', 'a = 0,300', 'h = 0,700']) assert.ok(svg.includes(s));
  stone({ b: 2.5, h: 0.4, ta: 0, tp: 0 });
  stone({ a: 0.1, b: 0.1, h: 3, ta: 0.5, tp: 0.2 });
});

test('negative sizes in the excavation drawing neither hang nor write non-numbers', () => {
  const { svg } = run('excavation', { W: -1, D: -1, m: -2 });
  assertSvg(svg, 320, 90);
});

test('bad input in any field leaves every calculator usable', () => {
  sweepBadInput(defs, [0, -5, 1e12], {
    clean: /NaN|undefined/,
    judge: ({ out, where }) => assert.deepEqual(out.checks, [], where),
  });
});
