import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, byId, defaults, run, check, near, assertSvg, verdicts, countClass, fieldOf, opts, fieldCodes,
  sweepBadInput, finiteMainWhilePassing,
} from '../support/calc.js';

const defs = await catalogue('struktur');


test('the catalogue registers its eight calculators in order under struktur', () => {
  assert.deepEqual(defs.map((d) => d.id), [
    'one-way-slab', 'beam-checker', 'prelim-sizing', 'column-rebar',
    'beam-deflection', 'seismic', 'wind-load', 'beam-sfd-bmd',
  ]);
  const names = [
    'Perencana Pelat Satu Arah', 'Pemeriksa Balok Beton Bertulang', 'Perkiraan Dimensi Balok & Kolom',
    'Ukuran & Jumlah Besi Kolom', 'Lendutan Balok & Batas Bentang', 'Gaya Geser Dasar Seismik',
    'Beban Angin pada Dinding Gedung', 'Balok: Reaksi, Gaya Lintang & Momen (SFD/BMD)',
  ];
  assert.deepEqual(defs.map((d) => d.name), names);
  assert.deepEqual(defs.map((d) => d.std.join(' | ')), [
    'SNI 2847:2019 | ACI 318-19', 'SNI 2847:2019 | ACI 318-19', 'SNI 2847:2019 | Aturan praktis',
    'SNI 2847:2019 | ACI 318-19', 'SNI 2847:2019 | SNI 1729:2020', 'SNI 1726:2019 | ASCE 7-16',
    'SNI 1727:2020 | ASCE 7-16', 'Mekanika teknik',
  ]);
  for (const d of defs) {
    assert.equal(d.cat, 'struktur');
    assert.equal(d.tags, undefined);
    assert.equal(d.theory, undefined);
    assert.ok(d.desc.length > 20);
  }
});

test('inputs: ids, kinds, units and defaults in order', () => {
  const want = {
    'one-way-slab': 'L:num:m:3.5 h:num:mm:120 sup:sel::11 sdl:num:kPa:1.5 ll:num:kPa:2 fc:num:MPa:25 fy:num:MPa:420 d:sel::10 cv:num:mm:20',
    'beam-checker': 'L:num:m:5 b:num:mm:250 h:num:mm:450 qD:num:kN/m:12 qL:num:kN/m:6 fc:num:MPa:25 fy:num:MPa:420 n:num:batang:4 d:sel::16 ds:sel::10 cv:num:mm:40',
    'prelim-sizing': 'L:num:m:6 sup:sel::18.5 At:num:m²:30 nf:num:lantai:3 w:num:kPa:12 fc:num:MPa:25',
    'column-rebar': 'Pu:num:kN:1200 b:num:mm:350 h:num:mm:350 fc:num:MPa:25 fy:num:MPa:420 d:sel::16 ds:sel::10 cv:num:mm:40',
    'beam-deflection': 'case:sel::ssU L:num:m:6 w:num:kN/m:10 P:num:kN:20 E:sel::200000 I:num:cm⁴:13600 lim:sel::240',
    seismic: 'Ss:num:g:0.8 S1:num:g:0.35 site:sel::SD cat:sel::1 sys:sel::8|0.0466|0.9 hn:num:m:20 W:num:kN:25000',
    'wind-load': 'V:num:m/s:32 exp:sel::B H:num:m:20 B:num:m:30 L:num:m:20 Kzt:num::1',
    'beam-sfd-bmd': 'type:sel::ss L:num:m:6 a:num:m:1.5 w:num:kN/m:10 P1:num:kN:20 x1:num:m:2 P2:num:kN:0 x2:num:m:4',
  };
  for (const [id, s] of Object.entries(want)) assert.equal(fieldCodes(id, { limits: false }), s, id);
  assert.equal(fieldOf('one-way-slab', 'h').min, 80);
  assert.equal(fieldOf('beam-checker', 'n').step, 1);
  assert.equal(fieldOf('prelim-sizing', 'nf').step, 1);
  assert.equal(fieldOf('beam-deflection', 'L').min, 0.1);
  assert.equal(fieldOf('wind-load', 'H').min, 3);
  assert.match(fieldOf('seismic', 'Ss').help, /^Dari peta gempa SNI 1726:2019 \/ aplikasi RSA \(\S+\)\. Contoh: Surabaya ±0,6–0,7 g; Jakarta ±0,7–0,8 g\.$/);
});

test('choice lists: bar sizes, coefficients, cases, materials, sites and systems', () => {
  assert.deepEqual(opts('one-way-slab', 'd'), [[8, 'Ø8'], [10, 'Ø10'], [12, 'D12'], [13, 'D13']]);
  assert.deepEqual(opts('beam-checker', 'd').map(([, t]) => t), ['D13', 'D16', 'D19', 'D22', 'D25']);
  assert.deepEqual(opts('beam-checker', 'ds'), [[8, 'Ø8'], [10, 'Ø10'], [13, 'D13']]);
  assert.deepEqual(opts('column-rebar', 'd').map(([v]) => v), [13, 16, 19, 22, 25, 29]);
  assert.deepEqual(opts('one-way-slab', 'sup').map(([v]) => v), [8, 11, 16, 10, 2]);
  assert.equal(opts('one-way-slab', 'sup')[1][1], 'Lapangan bentang ujung menerus (wℓ²/11)');
  assert.deepEqual(opts('prelim-sizing', 'sup'), [
    [16, 'Tumpuan sederhana (L/16)'], [18.5, 'Satu ujung menerus (L/18,5)'],
    [21, 'Kedua ujung menerus (L/21)'], [8, 'Kantilever (L/8)'],
  ]);
  assert.deepEqual(opts('beam-deflection', 'case').map(([v]) => v), ['ssU', 'ssP', 'caU', 'caP', 'ffU', 'ffP', 'prU']);
  assert.deepEqual(opts('beam-deflection', 'E').map(([v]) => v), [200000, 23500, 27800, 70000, 10000, 8000]);
  assert.deepEqual(opts('beam-deflection', 'lim').map(([v, t]) => `${v}=${t}`), ['240=L/240', '360=L/360', '480=L/480', '180=L/180 (kantilever)']);
  assert.deepEqual(opts('seismic', 'site').map(([v]) => v), ['SA', 'SB', 'SC', 'SD', 'SE']);
  assert.deepEqual(opts('seismic', 'cat').map(([v]) => v), [1, 1.25, 1.5]);
  assert.deepEqual(opts('seismic', 'sys'), [
    ['8|0.0466|0.9', 'SRPMK beton (R = 8)'], ['5|0.0466|0.9', 'SRPMM beton (R = 5)'],
    ['3|0.0466|0.9', 'SRPMB beton (R = 3)'], ['8|0.0724|0.8', 'SRPMK baja (R = 8)'],
    ['6|0.0488|0.75', 'Dinding geser beton khusus (R = 6)'], ['7|0.0488|0.75', 'Sistem ganda + SRPMK (R = 7)'],
  ]);
  assert.deepEqual(opts('wind-load', 'exp').map(([v]) => v), ['B', 'C', 'D']);
  assert.deepEqual(opts('beam-sfd-bmd', 'type').map(([v]) => v), ['ss', 'ca', 'oh']);
});

test('show rules: loads by case, overhang only for the overhanging beam', () => {
  const base = defaults(byId('beam-deflection'));
  const shown = (c) => ['w', 'P'].filter((id) => fieldOf('beam-deflection', id).show({ ...base, case: c }));
  assert.deepEqual(['ssU', 'ssP', 'caU', 'caP', 'ffU', 'ffP', 'prU'].map(shown),
    [['w'], ['P'], ['w'], ['P'], ['w'], ['P'], ['w']]);
  const a = fieldOf('beam-sfd-bmd', 'a');
  assert.deepEqual(['ss', 'ca', 'oh'].map((type) => a.show({ ...defaults(byId('beam-sfd-bmd')), type })), [false, false, true]);
});

// ---------------------------------------------------------------- one-way-slab

test('one-way-slab at the defaults just passes flexure', () => {
  const { out, rows, steps } = run('one-way-slab');
  near(rows['Beban terfaktor wu'], 8.456);
  near(rows['Momen Mu'], 8.456 * 3.5 ** 2 / 11);
  assert.equal(rows['d efektif'], 95);
  near(rows['As perlu'], 269.809084, 1e-8);
  near(rows['As minimum'], 216);
  assert.equal(rows['Tulangan utama'], 'Ø10 – 290');
  assert.equal(rows['Tulangan bagi/susut'], 'Ø8 – 230');
  near(rows['φMn terpasang'], 9.4514051, 1e-7);
  near(rows['Berat tulangan ±'], ((1000 / 290) * 100 / 162.2 + (1000 / 230) * 64 / 162.2) * 1.1);
  assert.deepEqual(out.res.map((r) => [r.unit, r.main, r.dec]), [
    ['kPa', false, undefined], ['kN·m/m', false, undefined], ['mm', false, 0], ['mm²/m', false, 0],
    ['mm²/m', false, 0], ['mm', true, undefined], ['mm', true, undefined], ['kN·m/m', false, undefined],
    ['kg/m²', false, undefined],
  ]);
  assert.deepEqual(verdicts(out), [
    ['Mu ≤ φMn', true, 'AMAN / OK'],
    ['Geser Vu ≤ φVc', true, 'AMAN / OK'],
    ['Jarak ≤ 360 mm', true, 'AMAN / OK'],
  ]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'wu = 1,2(2,88 + 1.5) + 1,6×2 = 8,46 kPa',
    'Mu = wu·ℓ²/11 = 9,42 kN·m/m',
    'd = 120 − 20 − 10/2 = 95 mm',
    'As = 0,85fc′/fy·(1 − √(1 − 2Rn/0,85fc′))·b·d = 270 mm²/m; As min = 0,0018·b·h (fy ≥ 420 MPa) = 216',
    's = 1000·Ab/As = 291 → 290 mm (≤ 360)',
    'Vu = 1,15·wu·ℓ/2 = 17,02 kN; φVc = 0,75·0,17√fc′·b·d = 60,6 kN',
  ]);
});

test('one-way-slab: the moment coefficient, the bar size and the spacing cap', () => {
  let { rows, out } = run('one-way-slab', { sup: 8 });
  near(rows['Momen Mu'], 12.94825);
  near(rows['As perlu'], 375.2207602, 1e-8);
  assert.equal(rows['Tulangan utama'], 'Ø10 – 200');
  assert.equal(check(out, 'Mu ≤ φMn').ok, true);
  // D13 is written with Ø in the layout text; its depth is a half-millimetre figure
  ({ rows, out } = run('one-way-slab', { d: 13 }));
  assert.equal(rows['d efektif'], 93.5);
  assert.equal(rows['Tulangan utama'], 'Ø13 – 360');
  assert.equal(out.steps[2], 'd = 120 − 20 − 13/2 = 93.5 mm');
  // a short span needs only the minimum steel, spaced at the cap 3h = 360
  ({ rows, out } = run('one-way-slab', { L: 1 }));
  near(rows['As perlu'], 21.454937, 1e-6);
  assert.equal(rows['Tulangan utama'], 'Ø10 – 360');
  assert.equal(check(out, 'Jarak ≤ 360 mm').ok, true);
});

test('one-way-slab too thin for its moment carries not-a-number through and fails', () => {
  const { rows, out } = run('one-way-slab', { h: 80, L: 6, sup: 8, ll: 5 });
  assert.ok(Number.isNaN(rows['As perlu']));
  assert.equal(rows['Tulangan utama'], '–'); // no spacing, so no bar layout
  assert.ok(Number.isNaN(rows['φMn terpasang']));
  assert.ok(Number.isNaN(rows['Berat tulangan ±']));
  assert.equal(rows['Tulangan bagi/susut'], 'Ø8 – 340'); // the minimum steel does not depend on the moment
  assert.deepEqual(verdicts(out), [
    ['Mu ≤ φMn', false, 'TIDAK MEMENUHI'],
    ['Geser Vu ≤ φVc', false, 'TIDAK MEMENUHI'], // 41.76 kN against 35.06 kN
    ['Jarak ≤ 240 mm', false, 'TIDAK MEMENUHI'],
  ]);
  assert.equal(out.steps[3], 'As = 0,85fc′/fy·(1 − √(1 − 2Rn/0,85fc′))·b·d = – mm²/m; As min = 0,0018·b·h (fy ≥ 420 MPa) = 144');
  assertSvg(run('one-way-slab', { h: 80, L: 6, sup: 8, ll: 5 }).svg, 320, 170);
});

test('one-way-slab: a spacing rounded down to 0 mm is never a pass', () => {
  // 5 m thick: the minimum steel 9000 mm²/m needs Ø10 bars every 8.7 mm, floored to 0
  const { rows, out } = run('one-way-slab', { h: 5000 });
  assert.equal(rows['Tulangan utama'], 'Ø10 – 0');
  assert.equal(check(out, 'Jarak ≤ 450 mm').ok, false);
  assert.equal(check(out, 'Mu ≤ φMn').ok, false);
});

test('one-way-slab: minimum steel 0,0020·b·h below fy 420 MPa, 0,0018·b·h from 420 up', () => {
  // SNI 2847:2019 (= ACI 318-14 Tables 7.6.1.1 and 24.4.3.2) asks 0,0020 for fy < 420 MPa; ACI 318-19
  // asks 0,0018 for every grade, so 0,0018·420/fy (the 318-14 figure above 420) never applies.
  // Distribution bars Ø8: s = 1000·(π·8²/4)/As min = 50 265/As min, rounded down to 10 mm.
  const cases = [
    // fy, h, As min (mm²/m), distribution bars, step text of the rule
    [280, 120, 0.0020 * 1000 * 120, 'Ø8 – 200', '0,0020·b·h (fy < 420 MPa) = 240'], // 50 265/240 = 209
    [240, 150, 0.0020 * 1000 * 150, 'Ø8 – 160', '0,0020·b·h (fy < 420 MPa) = 300'], // 50 265/300 = 168
    [419, 120, 0.0020 * 1000 * 120, 'Ø8 – 200', '0,0020·b·h (fy < 420 MPa) = 240'],
    [420, 120, 0.0018 * 1000 * 120, 'Ø8 – 230', '0,0018·b·h (fy ≥ 420 MPa) = 216'], // 50 265/216 = 233
    [500, 120, 0.0018 * 1000 * 120, 'Ø8 – 230', '0,0018·b·h (fy ≥ 420 MPa) = 216'], // not 0,0018·420/500 = 181
  ];
  for (const [fy, h, Amin, dist, rule] of cases) {
    const { rows, steps } = run('one-way-slab', { fy, h });
    near(rows['As minimum'], Amin, 1e-9, `fy ${fy}`);
    assert.equal(rows['Tulangan bagi/susut'], dist, `fy ${fy}`);
    assert.ok(steps[3].endsWith(`As min = ${rule}`), steps[3]);
  }
  // a short span at fy 280 is governed by the minimum: Ø10 at 1000·78,54/240 = 327 → 320 mm (not 360)
  const short = run('one-way-slab', { L: 1, fy: 280 });
  assert.ok(short.rows['As perlu'] < 240);
  assert.equal(short.rows['Tulangan utama'], 'Ø10 – 320');
});

// ---------------------------------------------------------------- beam-checker

test('beam-checker at the defaults', () => {
  const { out, rows, steps } = run('beam-checker');
  near(rows.wu, 27.24);
  near(rows.Mu, 85.125);
  near(rows['φMn'], 109.505433, 1e-8);
  near(rows['Rasio Mu/φMn'], 85.125 / 109.505433, 1e-8);
  near(rows['Regangan εt'], 0.0127212134, 1e-8);
  assert.equal(rows['φ'], 0.9);
  near(rows['As terpasang'], 4 * Math.PI * 64);
  near(rows['Vu kritis (d dari tumpuan)'], 27.24 * (2.5 - 0.392));
  assert.equal(rows['Sengkang tumpuan'], 'Ø10 – 175');
  near(rows['Lendutan seketika total'], 9.782092, 1e-6);
  near(rows['Lendutan akibat beban hidup'], 9.782092 * 6 / 20.7, 1e-6);
  assert.deepEqual(out.res.map((r) => [r.main, r.dec]), [
    [false, undefined], [false, undefined], [true, undefined], [true, 3], [false, 4], [false, 3],
    [false, 0], [false, undefined], [true, undefined], [false, 1], [false, 1],
  ]);
  assert.deepEqual(verdicts(out), [
    ['Lentur Mu ≤ φMn', true, 'AMAN / OK'],
    ['As ≥ As min = 327 mm²', true, 'AMAN / OK'],
    ['Terkendali tarik (εt ≥ 0,005)', true, 'YA'],
    ['Vs ≤ 0,66√fc′·b·d', true, 'OK'],
    ['Lendutan LL ≤ L/360 = 13,9 mm', true, 'AMAN / OK'],
  ]);
  assert.deepEqual(out.notes, ['Lendutan jangka panjang (rangkak & susut) dapat mencapai 2–3× lendutan seketika beban tetap (λΔ = 2/(1+50ρ′)).']);
  assert.deepEqual(steps, [
    'Berat sendiri = 24 × 0.25 × 0.45 = 2,70 kN/m',
    'wu = maks(1,2D + 1,6L; 1,4D) = 27,24 kN/m → Mu = 85,13 kN·m',
    'd = 450 − 40 − 10 − 16/2 = 392 mm; As = 4D16 = 804 mm²',
    'a = As·fy/(0,85·fc′·b) = 63,6 mm; c = a/β₁ = 74,8 mm; εt = 0,003(d−c)/c = 0,0127 → φ = 0,900',
    'φMn = φ·As·fy·(d − a/2) = 109,51 kN·m',
    'Vc = 0,17√fc′·b·d = 83,3 kN; Vs perlu = Vu/0,75 − Vc = 0,0 kN',
    's = Av·fyt·d/Vs (fyt = 280 MPa) = ∞ mm; s maks = 196 mm; Av min: s ≤ Av·fyt/(maks(0,062√fc′; 0,35)·b) = 503 mm → 175 mm',
    'Ec = 4700√fc′ = 23.500 MPa; Mcr = 26,16 kN·m; Icr = 650,3×10⁶ mm⁴',
    'Ie = (Mcr/Ma)³Ig + [1 − (Mcr/Ma)³]Icr = 732,8×10⁶ mm⁴ → δ = 5wL⁴/(384EcIe) = 9,78 mm',
  ]);
});

test('beam-checker: strength reduction over the three strain zones and β₁', () => {
  // transition: 6 D19, εt = 0.00440
  let { rows, out } = run('beam-checker', { n: 6, d: 19 });
  near(rows['Regangan εt'], 0.004403934, 1e-8);
  near(rows['φ'], 0.65 + 0.25 * (0.004403934 - 0.002) / 0.003, 1e-8);
  near(rows['φMn'], 196.393659, 1e-8);
  assert.deepEqual(check(out, 'Terkendali tarik (εt ≥ 0,005)').text, 'TRANSISI/TEKAN');
  // compression controlled: 8 D25
  ({ rows, out } = run('beam-checker', { n: 8, d: 25 }));
  assert.equal(rows['φ'], 0.65);
  near(rows['φMn'], 249.007594, 1e-8);
  assert.equal(check(out, 'Terkendali tarik (εt ≥ 0,005)').ok, false);
  // fc′ 40: β₁ = 0.85 − 0.05·12/7
  ({ out } = run('beam-checker', { fc: 40 }));
  assert.match(out.steps[3], /c = a\/β₁ = 52,0 mm/);
  near(run('beam-checker', { fc: 40 }).rows['Regangan εt'], 0.0196174095, 1e-8);
  // without live load 1,4D governs
  near(run('beam-checker', { qL: 0 }).rows.wu, 1.4 * 14.7);
});

test('beam-checker: stirrups when the concrete alone does not carry the shear', () => {
  let { rows, out } = run('beam-checker', { qD: 40, L: 6 });
  near(rows['Vu kritis (d dari tumpuan)'], 158.67072, 1e-9);
  assert.equal(rows['Sengkang tumpuan'], 'Ø10 – 125'); // s = 134.4 mm, rounded down to 25 mm
  assert.equal(out.steps[6], 's = Av·fyt·d/Vs (fyt = 280 MPa) = 134 mm; s maks = 196 mm; Av min: s ≤ Av·fyt/(maks(0,062√fc′; 0,35)·b) = 503 mm → 125 mm');
  assert.equal(check(out, 'Lentur Mu ≤ φMn').ok, false);
  // heavy shear: the closer maximum spacing d/4 and a section too small for the steel
  ({ rows, out } = run('beam-checker', { qD: 80, qL: 40, L: 6, b: 200, h: 400 }));
  assert.equal(rows['Sengkang tumpuan'], 'Ø10 – 25');
  assert.match(out.steps[6], /s maks = 86 mm; Av min: s ≤ Av·fyt\/\(maks\(0,062√fc′; 0,35\)·b\) = 628 mm → 25 mm$/);
  assert.deepEqual(check(out, 'Vs ≤ 0,66√fc′·b·d'), { label: 'Vs ≤ 0,66√fc′·b·d', ok: false, text: 'PERBESAR PENAMPANG' });
});

test('beam-checker: minimum shear steel where Vu > 0,5φVc, deep beams only', () => {
  // SNI 2847:2019 = ACI 318-14 §9.6.3.3: Av/s ≥ maks(0,062√fc′; 0,35)·b/fyt with fyt = 280 MPa, wherever
  // Vu > 0,5φVc (φ = 0,75); Table 9.6.3.1 exempts beams with h ≤ 250 mm. Spacings round down to 25 mm.
  const cases = [
    // inputs, stirrups, the Av min part of the step, why
    // b 600, h 500: d = 444, wu = 1,2(20 + 7,2) + 1,6·10 = 48,64, Vu = 48,64(2,5 − 0,444) = 100,0 kN;
    // φVc = 0,75·0,17·5·600·444 = 169,8 kN, half 84,9 < 100 → s ≤ 100,5·280/(0,35·600) = 134 → 125 (d/2 = 222 → 200)
    [{ b: 600, h: 500, ds: 8, qD: 20, qL: 10 }, 'Ø8 – 125', 'Av min: s ≤ Av·fyt/(maks(0,062√fc′; 0,35)·b) = 134 mm', 'the worked case'],
    // qD 10: wu = 36,64, Vu = 75,3 kN ≤ 84,9 → no minimum, d/2 = 222 → 200
    [{ b: 600, h: 500, ds: 8, qD: 10, qL: 10 }, 'Ø8 – 200', 'Av min tidak disyaratkan (Vu ≤ 0,5φVc)', 'below half φVc'],
    // fc′ 40: 0,062·√40 = 0,392 > 0,35; qD 30: Vu = 60,64·2,056 = 124,7 kN > 0,5·214,8 = 107,4;
    // s ≤ 100,5·280/(0,392·600) = 119,6 → 100 (the 0,35 floor alone would give 125)
    [{ b: 600, h: 500, ds: 8, qD: 30, qL: 10, fc: 40 }, 'Ø8 – 100', 'Av min: s ≤ Av·fyt/(maks(0,062√fc′; 0,35)·b) = 120 mm', 'strong concrete'],
    // a wide shallow beam b 1200: h 260 → d = 204, Vu = 40,99·2,296 = 94,1 kN > 0,5·156,1 = 78,0;
    // s ≤ 100,5·280/(0,35·1200) = 67 → 50 (d/2 = 102 → 100)
    [{ b: 1200, h: 260, ds: 8, qD: 20, qL: 5 }, 'Ø8 – 50', 'Av min: s ≤ Av·fyt/(maks(0,062√fc′; 0,35)·b) = 67 mm', 'h 260'],
    // the same beam 250 deep is exempt: d = 194, d/2 = 97 → 75
    [{ b: 1200, h: 250, ds: 8, qD: 20, qL: 5 }, 'Ø8 – 75', 'Av min tidak disyaratkan (h ≤ 250 mm)', 'h 250'],
  ];
  for (const [over, stirrups, part, why] of cases) {
    const { rows, steps } = run('beam-checker', over);
    assert.equal(rows['Sengkang tumpuan'], stirrups, why);
    assert.ok(steps[6].includes(`; ${part} → `), `${why}: ${steps[6]}`);
  }
  // where the strength spacing is closer the minimum does not govern (134 mm against 503 mm)
  assert.equal(run('beam-checker', { qD: 40, L: 6 }).rows['Sengkang tumpuan'], 'Ø10 – 125');
});

test('beam-checker: bar count, strengths and sizes of zero or less stop with a message', () => {
  for (const [id, bad] of [['n', 0], ['b', 0], ['h', -450], ['fc', 0], ['fy', -1], ['L', 0]]) {
    assert.throws(() => run('beam-checker', { [id]: bad }), /harus lebih dari 0/, id);
  }
  assert.throws(() => run('beam-checker', { n: 0 }), { message: 'Jumlah tulangan tarik harus lebih dari 0' });
  // a cover that fills the section leaves no effective depth (the deflection check would still pass)
  assert.throws(() => run('beam-checker', { cv: 500 }), /Tinggi efektif d harus lebih dari 0/);
  assert.throws(() => run('one-way-slab', { cv: 115 }), /Tinggi efektif d harus lebih dari 0/);
  assert.equal(run('one-way-slab', { cv: 114 }).rows['d efektif'], 1);
});

// ---------------------------------------------------------------- prelim-sizing

test('prelim-sizing at the defaults and at its lower bounds', () => {
  let { out, rows, steps } = run('prelim-sizing');
  near(rows['h minimum (lendutan)'], 6000 / 18.5);
  near(rows['h praktis (L/12)'], 500);
  assert.equal(rows['Balok disarankan b × h'], '250 × 450');
  assert.equal(rows['Beban aksial kolom Pu'], 1080);
  near(rows['Luas kolom perlu Ag'], 1080000 / 8.75);
  assert.equal(rows['Kolom disarankan'], '400 × 400');
  assert.deepEqual(out.res.map((r) => [r.unit, r.main, r.dec]), [
    ['mm', false, 0], ['mm', false, 0], ['mm', true, undefined], ['kN', false, undefined], ['mm²', false, 0], ['mm', true, undefined],
  ]);
  assert.deepEqual(out.notes, ['Ukuran ini hanya perkiraan awal (preliminary design) sebelum analisis struktur & cek gempa. Untuk SRPMK, sisi kolom ≥ 300 mm dan b balok ≥ 250 mm.']);
  assert.deepEqual(steps, [
    'h min = L/18.5 = 324 mm; praktis L/12 = 500 mm → h = 450 mm',
    'b ≈ h/2 = 250 mm (min 200 mm)',
    'Pu = At × n × w = 30 × 3 × 12 = 1.080 kN',
    'Ag = Pu / (0,35 fc′) = 123.429 mm² → sisi 400 mm (min 250 mm)',
  ]);
  // small loads and spans stop at a 250 mm column and a 200 mm beam width
  ({ rows } = run('prelim-sizing', { L: 1, At: 1, nf: 1, w: 1 }));
  assert.equal(rows['Balok disarankan b × h'], '200 × 100');
  assert.equal(rows['Kolom disarankan'], '250 × 250');
  // a cantilever is governed by L/8
  assert.equal(run('prelim-sizing', { sup: 8 }).rows['Balok disarankan b × h'], '400 × 750');
});

// ---------------------------------------------------------------- column-rebar

test('column-rebar at the defaults: 1 % steel, 7 bars raised to 8', () => {
  const { out, rows, steps } = run('column-rebar');
  const Ab = Math.PI * 64;
  assert.equal(rows.Ag, 122500);
  assert.equal(rows['Ast perlu'], 0);
  near(rows['Ast minimum (1%)'], 1225);
  assert.equal(rows['Tulangan dipakai'], '8 D16');
  near(rows['Rasio ρ'], 8 * Ab / 122500 * 100);
  near(rows['φPn maks'], 0.52 * (21.25 * (122500 - 8 * Ab) + 420 * 8 * Ab) / 1000);
  near(rows['Jarak bersih antar tulangan'], 101);
  assert.equal(rows['Sengkang maksimum'], 'Ø10 – 250');
  assert.deepEqual(verdicts(out), [
    ['Pu ≤ φPn,maks', true, 'OK'],
    ['ρ = 1% – 6%', true, 'AMAN / OK'],
    ['Jarak bersih ≥ maks(40; 1,5db) = 40 mm', true, 'AMAN / OK'],
  ]);
  assert.deepEqual(out.notes, ['Hanya beban aksial (eksentrisitas kecil). Kolom dengan momen signifikan harus dicek dengan diagram interaksi P–M.']);
  assert.deepEqual(steps, [
    'φPn,maks = 0,80·φ·[0,85fc′(Ag − Ast) + fy·Ast], φ = 0,65',
    'Ast perlu = (Pu/(0,8φ) − 0,85fc′·Ag)/(fy − 0,85fc′) = -741 mm²',
    'Ast = maks(perlu; 1%Ag) = 1.225 → 8 D16 = 1.608 mm² (ρ = 1,31%)',
    's sengkang ≤ min(16db; 48ds; sisi terkecil) = 250 mm',
  ]);
});

test('column-rebar: even bar counts of at least four, ratio and spacing limits', () => {
  // D19: 1225 / 283.5 → 5 bars, raised to 6; 1,5 × 19 < 40; the crowded face holds ⌈6/4⌉ + 1 = 3
  let { rows, out } = run('column-rebar', { d: 19 });
  assert.equal(rows['Tulangan dipakai'], '6 D19');
  near(rows['Jarak bersih antar tulangan'], (350 - 80 - 20 - 3 * 19) / 2);
  // D29: two bars would do, four is the least
  ({ rows, out } = run('column-rebar', { d: 29 }));
  assert.equal(rows['Tulangan dipakai'], '4 D29');
  assert.deepEqual(verdicts(out)[2], ['Jarak bersih ≥ maks(40; 1,5db) = 43.5 mm', true, 'AMAN / OK']);
  near(rows['Jarak bersih antar tulangan'], 350 - 80 - 20 - 58);
  // heavy load: steel governs, over 6 % and too crowded
  ({ rows, out } = run('column-rebar', { Pu: 3000 }));
  near(rows['Ast perlu'], (3000000 / 0.52 - 21.25 * 122500) / 398.75);
  assert.equal(rows['Tulangan dipakai'], '40 D16');
  assert.deepEqual(verdicts(out).map(([, ok]) => ok), [true, false, false]);
  // too much load for the section
  // the steel is sized for the load, so the capacity keeps up with it
  ({ rows, out } = run('column-rebar', { Pu: 5000, b: 250, h: 250 }));
  assert.equal(rows['Tulangan dipakai'], '104 D16');
  assert.deepEqual(check(out, 'Pu ≤ φPn,maks').text, 'OK');
  // ties: the smallest side or 48 ds governs
  assert.equal(run('column-rebar', { d: 25, ds: 8 }).rows['Sengkang maksimum'], 'Ø8 – 350');
  assert.equal(run('column-rebar', { b: 300, h: 300, d: 25 }).rows['Sengkang maksimum'], 'Ø10 – 300');
});

test('column-rebar: the clear spacing is that of the crowded face', () => {
  // Bars that do not share out evenly put ⌈n/4⌉ + 1 bars on one face (corners counted on both faces);
  // clear = (b − 2·cover − 2·ds − bars·db)/(bars − 1), checked against maks(40; 1,5db) (SNI 2847 §25.2.3).
  const cases = [
    // inputs, bars, clear spacing (mm), passes
    // 300 × 300, Pu 1900: Ast = (1900·10³/0,52 − 21,25·90 000)/398,75 = 4367 → 9 → 10 D25;
    // 4 bars on a face: (300 − 80 − 20 − 4·25)/3 = 33,3 < 40 (with 3,5 bars: 45, a false pass)
    [{ b: 300, h: 300, d: 25, Pu: 1900 }, '10 D25', 100 / 3, false],
    // 350 × 350, Pu 1890: Ast = 2587 → 13 → 14 D16; 5 on a face: (350 − 100 − 80)/4 = 42,5 (not 50,9)
    [{ Pu: 1890 }, '14 D16', 170 / 4, true],
    // bar counts that are multiples of four are unchanged: 8 D16 → 3 on a face, (250 − 48)/2 = 101
    [{}, '8 D16', 101, true],
    [{ d: 29 }, '4 D29', 350 - 100 - 58, true],
  ];
  for (const [over, bars, clear, ok] of cases) {
    const { rows, out } = run('column-rebar', over);
    assert.equal(rows['Tulangan dipakai'], bars, JSON.stringify(over));
    near(rows['Jarak bersih antar tulangan'], clear, 1e-9, JSON.stringify(over));
    assert.equal(out.checks[2].ok, ok, JSON.stringify(over));
  }
});

test('column-rebar: a steel area of exactly ten bars takes ten bars', () => {
  // b = 1280π/9 mm, h = 450: 1 % of Ag = 0,01·(1280π/9)·450 = 640π = 10·(π·16²/4) mm², exactly ten D16;
  // the quotient comes out 10,000000000000002 in floating point and must not become 11 → 12 bars
  const { rows } = run('column-rebar', { b: 1280 * Math.PI / 9, h: 450, Pu: 100 });
  assert.equal(rows['Tulangan dipakai'], '10 D16');
  near(rows['Rasio ρ'], 1, 1e-9);
});

test('column-rebar: steel weaker than 0,85 fc′ cannot be sized', () => {
  // with fy = 0 the formula would give a column full of steel that still "carries" a small load
  assert.throws(() => run('column-rebar', { fy: 0, Pu: 100 }), /fy/);
  assert.throws(() => run('column-rebar', { fy: 21.25 }), { message: 'fy harus lebih besar dari 0,85·fc′' });
  assert.throws(() => run('column-rebar', { b: 0 }), /Lebar kolom b harus lebih dari 0/);
});

// ---------------------------------------------------------------- beam-deflection

test('beam-deflection at the defaults', () => {
  const { out, rows, steps } = run('beam-deflection');
  near(rows['Lendutan maksimum'], 6.204044118, 1e-9);
  near(rows['Batas izin'], 25);
  near(rows['Rasio L/δ'], 967.1111111, 1e-9);
  near(rows['Pemanfaatan'], 24.81617647, 1e-9);
  assert.deepEqual(out.res.map((r) => [r.unit, r.main, r.dec]), [['mm', true, 2], ['mm', false, 1], ['', false, 0], ['%', false, 1]]);
  assert.deepEqual(verdicts(out), [['δ ≤ L/240', true, 'AMAN / OK']]);
  assert.deepEqual(steps, [
    'EI = 200000 × 13600×10⁴ = 27,200×10¹² N·mm²',
    'δ = 0,01302 × w·L⁴/EI = 6,20 mm',
    'Batas = 25,0 mm',
  ]);
});

test('beam-deflection: every case with its coefficient and limit', () => {
  // w = 10 kN/m, P = 20 kN, L = 6 m, EI = 27.2×10¹² N·mm²
  const EI = 27.2e12;
  const cases = [
    ['ssU', 5 / 384 * 10 * 6000 ** 4 / EI, 25, true, 'δ ≤ L/240'],
    ['ssP', 20000 * 6000 ** 3 / 48 / EI, 25, true, 'δ ≤ L/240'],
    ['caU', 10 * 6000 ** 4 / 8 / EI, 50, false, 'δ ≤ 2L/240'],
    ['caP', 20000 * 6000 ** 3 / 3 / EI, 50, false, 'δ ≤ 2L/240'],
    ['ffU', 10 * 6000 ** 4 / 384 / EI, 25, true, 'δ ≤ L/240'],
    ['ffP', 20000 * 6000 ** 3 / 192 / EI, 25, true, 'δ ≤ L/240'],
    ['prU', 10 * 6000 ** 4 / 185 / EI, 25, true, 'δ ≤ L/240'],
  ];
  for (const [c, defl, limit, ok, label] of cases) {
    const { rows, out, steps } = run('beam-deflection', { case: c });
    near(rows['Lendutan maksimum'], defl, 1e-9, c);
    near(rows['Batas izin'], limit, 1e-12, c);
    assert.deepEqual(verdicts(out), [[label, ok, ok ? 'AMAN / OK' : 'TIDAK MEMENUHI']], c);
    assert.match(steps[1], c.endsWith('U') ? /× w·L⁴\/EI = / : /× P·L³\/EI = /, c);
    assert.equal(steps[2].endsWith(' (kantilever memakai 2L)'), c.startsWith('ca'), c);
  }
  assert.equal(run('beam-deflection', { case: 'caP' }).steps[1], 'δ = 0,33333 × P·L³/EI = 52,94 mm');
  assert.equal(run('beam-deflection', { case: 'caP' }).steps[2], 'Batas = 50,0 mm (kantilever memakai 2L)');
  // material and limit choices
  const wood = run('beam-deflection', { E: 10000, lim: 360 });
  near(wood.rows['Lendutan maksimum'], 5 / 384 * 10 * 6000 ** 4 / 1.36e12);
  near(wood.rows['Batas izin'], 6000 / 360);
  assert.equal(wood.steps[0], 'EI = 10000 × 13600×10⁴ = 1,360×10¹² N·mm²');
  assert.equal(check(wood.out, 'δ ≤ L/360').ok, false);
});

test('beam-deflection: a cantilever is judged on twice its length, never at L/90', () => {
  // IBC 2018 Table 1604.3 note h: for a cantilever ℓ is twice its length, so L/240 → 2L/240 and
  // 2L/360 = L/180; the "L/180 (kantilever)" option is that limit itself and takes L, not 2L.
  // L = 6 m: caU δ = 10·6000⁴/(8·27,2×10¹²) = 59,56 mm; caP δ = 20 000·6000³/(3·27,2×10¹²) = 52,94 mm.
  const cases = [
    // case, lim, limit (mm), verdict label, passes, limit step
    ['caU', 180, 6000 / 180, 'δ ≤ L/180', false, 'Batas = 33,3 mm (kantilever: L/180 = 2L/360)'], // old 66,7: a pass
    ['caP', 180, 6000 / 180, 'δ ≤ L/180', false, 'Batas = 33,3 mm (kantilever: L/180 = 2L/360)'],
    ['caU', 360, 12000 / 360, 'δ ≤ 2L/360', false, 'Batas = 33,3 mm (kantilever memakai 2L)'],
    ['caU', 240, 12000 / 240, 'δ ≤ 2L/240', false, 'Batas = 50,0 mm (kantilever memakai 2L)'],
    ['caP', 240, 12000 / 240, 'δ ≤ 2L/240', false, 'Batas = 50,0 mm (kantilever memakai 2L)'],
    ['ssU', 180, 6000 / 180, 'δ ≤ L/180', true, 'Batas = 33,3 mm'], // δ = 6,20 mm
  ];
  for (const [c, lim, limit, label, ok, step] of cases) {
    const { rows, out, steps } = run('beam-deflection', { case: c, lim });
    near(rows['Batas izin'], limit, 1e-12, `${c} ${lim}`);
    assert.deepEqual(verdicts(out), [[label, ok, ok ? 'AMAN / OK' : 'TIDAK MEMENUHI']], `${c} ${lim}`);
    assert.equal(steps[2], step, `${c} ${lim}`);
  }
  // a short cantilever passes L/180: P 20 kN at 2 m, δ = 20 000·2000³/(3·27,2×10¹²) = 1,96 mm ≤ 11,1 mm
  assert.equal(run('beam-deflection', { case: 'caP', L: 2, lim: 180 }).out.checks[0].ok, true);
});

test('beam-deflection: no load gives no deflection and passes; a zero span or inertia stops', () => {
  const { rows, out } = run('beam-deflection', { w: 0 });
  assert.equal(rows['Lendutan maksimum'], 0);
  assert.equal(out.checks[0].ok, true);
  assert.throws(() => run('beam-deflection', { L: 0 }), /Bentang harus lebih dari 0/);
  assert.throws(() => run('beam-deflection', { I: 0 }), /Momen inersia I harus lebih dari 0/);
});

// ---------------------------------------------------------------- seismic

test('seismic at the defaults: site SD, Ie 1, concrete SRPMK', () => {
  const { out, rows, steps } = run('seismic');
  near(rows.Fa, 1.18);
  near(rows.Fv, 1.95);
  near(rows.SDS, 2 / 3 * 1.18 * 0.8);
  near(rows.SD1, 0.455);
  near(rows['Perioda Ta'], 0.0466 * 20 ** 0.9);
  near(rows['T maks (Cu·Ta)'], 1.4 * 0.0466 * 20 ** 0.9);
  near(rows['Koefisien Cs'], 0.6293333333 / 8, 1e-9);
  near(rows['Gaya geser dasar V'], 0.6293333333 / 8 * 25000, 1e-9);
  assert.equal(rows['Kategori Desain Seismik'], 'D');
  assert.deepEqual(out.res.map((r) => [r.unit, r.main, r.dec]), [
    ['', false, 3], ['', false, 3], ['g', false, 3], ['g', false, 3], ['detik', false, 3], ['detik', false, 3],
    ['', true, 4], ['kN', true, 0], ['', true, undefined],
  ]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, ['KDS D–F mensyaratkan sistem rangka pemikul momen khusus (SRPMK) atau dinding geser khusus. Distribusikan V ke tiap lantai dengan Fx = Cvx·V (k = 1–2).']);
  assert.deepEqual(steps, [
    'Fa (kelas SD, Ss = 0.8) = 1,180; Fv (S1 = 0.35) = 1,950',
    'SDS = ⅔·Fa·Ss = 0,629 g; SD1 = ⅔·Fv·S1 = 0,455 g',
    'Ta = Ct·hnˣ = 0.0466 × 20^0.9 = 0,691 s',
    'Cs = SDS/(R/Ie) = 0,0787; batas atas SD1/(T·R/Ie) = 0,0823; batas bawah = 0,0277',
    'V = Cs·W = 0,0787 × 25.000 = 1.967 kN',
  ]);
});

test('seismic site coefficients: a few rows of the tables', () => {
  const fa = (site, Ss) => run('seismic', { site, Ss }).rows.Fa;
  const fv = (site, S1) => run('seismic', { site, S1 }).rows.Fv;
  near(fa('SA', 0.8), 0.8);
  near(fa('SB', 1.2), 0.9);
  near(fa('SC', 0.5), 1.3);
  near(fa('SC', 0.625), 1.25);
  near(fa('SE', 0.25), 2.4);
  near(fa('SE', 1.25), 0.9);
  near(fa('SE', 0.1), 2.4); // held below the table
  near(fa('SD', 2), 1.0); // and above it
  near(fv('SB', 0.3), 0.8);
  near(fv('SC', 0.6), 1.4);
  near(fv('SC', 0.55), 1.45);
  near(fv('SE', 0.2), 3.3);
  near(fv('SE', 0.45), 2.3);
  near(fv('SD', 1), 1.7);
});

test('seismic: the bounds on Cs, the period of steel frames and the design categories', () => {
  // low hazard: the 0,01 floor governs; category A
  let { rows, out } = run('seismic', { Ss: 0.1, S1: 0.05, site: 'SC' });
  near(rows['Koefisien Cs'], 0.01);
  near(rows['Gaya geser dasar V'], 250);
  assert.equal(rows['Kategori Desain Seismik'], 'A');
  assert.equal(out.steps[3], 'Cs = SDS/(R/Ie) = 0,0108; batas atas SD1/(T·R/Ie) = 0,0090; batas bawah = 0,0100');
  // S1 ≥ 0,6 on a tall SRPMM school: 0,5·S1/(R/Ie) governs
  ({ rows } = run('seismic', { Ss: 1.5, S1: 0.7, site: 'SE', cat: 1.25, sys: '5|0.0466|0.9', hn: 100 }));
  near(rows['Koefisien Cs'], 0.5 * 0.7 / 4);
  assert.equal(rows['Kategori Desain Seismik'], 'D');
  // a steel frame has a longer period, so the upper bound governs
  ({ rows, out } = run('seismic', { sys: '8|0.0724|0.8' }));
  near(rows['Perioda Ta'], 0.0724 * 20 ** 0.8);
  near(rows['Koefisien Cs'], 0.455 / (0.0724 * 20 ** 0.8 * 8), 1e-9);
  assert.equal(out.steps[2], 'Ta = Ct·hnˣ = 0.0724 × 20^0.8 = 0,795 s');
  // categories B and C, and E/F above S1 = 0,75
  assert.equal(run('seismic', { Ss: 0.3, S1: 0.1, site: 'SB' }).rows['Kategori Desain Seismik'], 'B');
  assert.equal(run('seismic', { Ss: 0.4, S1: 0.1, site: 'SD' }).rows['Kategori Desain Seismik'], 'C');
  assert.equal(run('seismic', { Ss: 0.1, S1: 0.1, site: 'SD' }).rows['Kategori Desain Seismik'], 'C'); // SD1 = 0.16
  assert.equal(run('seismic', { S1: 0.8 }).rows['Kategori Desain Seismik'], 'E');
  assert.equal(run('seismic', { S1: 0.8, cat: 1.25 }).rows['Kategori Desain Seismik'], 'E');
  assert.equal(run('seismic', { S1: 0.8, cat: 1.5 }).rows['Kategori Desain Seismik'], 'F');
  // Cu rises as SD1 falls
  near(run('seismic', { S1: 0.1, site: 'SB' }).rows['T maks (Cu·Ta)'] / (0.0466 * 20 ** 0.9), 1.7, 1e-12);
});

// ---------------------------------------------------------------- wind-load

test('wind-load at the defaults', () => {
  const { out, rows, steps } = run('wind-load');
  const Kz = 2.01 * (20 / 365.76) ** (2 / 7);
  const qh = 0.613 * Kz * 0.85 * 32 ** 2 / 1000;
  near(rows['Kz (pada h)'], Kz);
  near(rows['Tekanan velositas qh'], qh);
  assert.equal(rows['Cp angin pergi'], -0.5);
  near(rows['Tekanan dinding angin datang'], qh * 0.68);
  near(rows['Tekanan dinding angin pergi'], -qh * 0.425);
  near(rows['Tekanan netto'], qh * 1.105);
  near(rows['Gaya geser dasar angin'], qh * 1.105 * 600);
  near(rows['Momen guling dasar'], qh * 1.105 * 6000);
  assert.deepEqual(out.res.map((r) => [r.main, r.dec]), [
    [false, 3], [false, 3], [false, 2], [false, 3], [false, 3], [true, 3], [true, 0], [false, 0],
  ]);
  assert.deepEqual(out.notes, ['Tekanan internal ±0,18qh saling meniadakan pada perhitungan gaya total. Untuk komponen & kladding gunakan GCp terpisah.']);
  assert.deepEqual(steps, [
    'Kz = 2,01(z/zg)^(2/α) = 0,876 (α = 7, zg = 365.76 m)',
    'qh = 0,613·Kz·Kzt·Kd·V² = 0,613 × 0,876 × 1 × 0,85 × 32² = 467 N/m²',
    'p datang = qh·G·Cp = 0,467 × 0,85 × 0,8 = 0,318 kPa',
    'p pergi = qh·G·Cp = 0,467 × 0,85 × -0,50 = -0,199 kPa',
    'V = (p datang − p pergi) × B × h = 310 kN (konservatif memakai qh di seluruh tinggi)',
  ]);
});

test('wind-load: exposure, plan ratio and low buildings', () => {
  near(run('wind-load', { exp: 'C' }).rows['Kz (pada h)'], 2.01 * (20 / 274.32) ** (2 / 9.5));
  const D = run('wind-load', { exp: 'D' });
  near(D.rows['Kz (pada h)'], 2.01 * (20 / 213.36) ** (2 / 11.5));
  assert.equal(D.steps[0], 'Kz = 2,01(z/zg)^(2/α) = 1,332 (α = 11.5, zg = 213.36 m)');
  // L/B → Cp
  for (const [L, Cp] of [[30, -0.5], [45, -0.4], [60, -0.3], [90, -0.25], [120, -0.2], [300, -0.2]]) {
    near(run('wind-load', { L }).rows['Cp angin pergi'], Cp, 1e-12, `L/B = ${L / 30}`);
  }
  // below 4,6 m the pressure is taken at 4,6 m
  const low = run('wind-load', { H: 3 });
  near(low.rows['Kz (pada h)'], run('wind-load', { H: 4.6 }).rows['Kz (pada h)']);
  near(low.rows['Gaya geser dasar angin'], low.rows['Tekanan netto'] * 30 * 3);
  // topography scales the pressure
  near(run('wind-load', { Kzt: 1.3 }).rows['Tekanan velositas qh'], run('wind-load').rows['Tekanan velositas qh'] * 1.3);
});

// ---------------------------------------------------------------- beam-sfd-bmd

test('beam-sfd-bmd at the defaults: simple beam with w and one point load', () => {
  const { out, rows, steps } = run('beam-sfd-bmd');
  near(rows['Reaksi A (kiri)'], 80 - 220 / 6);
  near(rows['Reaksi B'], 220 / 6);
  near(rows['Momen positif maks'], (260 / 6) * 2.325 - 5 * 2.325 ** 2 - 20 * 0.325);
  near(rows['Lokasi M maks'], 2.325);
  near(rows['Momen negatif maks'], 0, 1e-9);
  near(rows['Gaya lintang maks |V|'], 260 / 6);
  assert.deepEqual(out.res.map((r) => [r.label, r.unit, r.main]), [
    ['Reaksi A (kiri)', 'kN', true], ['Reaksi B', 'kN', true], ['Momen positif maks', 'kN·m', true],
    ['Lokasi M maks', 'm', false], ['Momen negatif maks', 'kN·m', false], ['Gaya lintang maks |V|', 'kN', false],
  ]);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'ΣMA = 0 → RB = (wL²/2 + ΣP·x)/6 = 36,67 kN',
    'ΣV = 0 → RA = wL + ΣP − RB = 43,33 kN',
    'M maks = 67,22 kN·m di x = 2,33 m (V = 0)',
  ]);
});

test('beam-sfd-bmd cantilever and overhang', () => {
  let { out, rows, steps } = run('beam-sfd-bmd', { type: 'ca' });
  near(rows['Reaksi A (kiri)'], 80);
  assert.equal(out.res[1].label, 'Momen jepit MA');
  near(rows['Momen jepit MA'], -220);
  near(rows['Momen positif maks'], 0, 1e-9); // at the free end
  near(rows['Momen negatif maks'], -220);
  near(rows['Gaya lintang maks |V|'], 80);
  assert.deepEqual(steps.slice(0, 2), [
    'ΣV = 0 → RA = wL + ΣP = 80,00 kN; ΣM = 0 → MA = -220,00 kN·m',
    'V(x) = RA − wx − ΣP; M(x) = MA + RA·x − wx²/2 − ΣP(x − xP)',
  ]);
  // overhang of 1,5 m: support B at 4,5 m
  ({ rows, steps } = run('beam-sfd-bmd', { type: 'oh' }));
  near(rows['Reaksi B'], 220 / 4.5);
  near(rows['Reaksi A (kiri)'], 80 - 220 / 4.5);
  near(rows['Momen negatif maks'], -11.25, 1e-9); // w·a²/2 over the support
  near(rows['Momen positif maks'], (80 - 220 / 4.5) * 2 - 20, 1e-9); // under P1, which acts after its station
  near(rows['Lokasi M maks'], 2);
  near(rows['Gaya lintang maks |V|'], 220 / 4.5 - 15, 1e-9); // just left of B
  assert.equal(steps[0], 'ΣMA = 0 → RB = (wL²/2 + ΣP·x)/4,50 = 48,89 kN');
  // an overhang longer than the beam keeps B 0,1 m from the left end
  near(run('beam-sfd-bmd', { type: 'oh', a: 9, w: 0 }).rows['Reaksi B'], 20 * 2 / 0.1);
});

test('beam-sfd-bmd: loads beyond the beam are clamped, loads of zero ignored', () => {
  let { rows, svg } = run('beam-sfd-bmd', { x1: 10 });
  near(rows['Reaksi B'], (180 + 20 * 6) / 6);
  near(rows['Momen positif maks'], 45);
  near(rows['Lokasi M maks'], 3);
  ({ rows, svg } = run('beam-sfd-bmd', { P1: 0, P2: 30, x2: 3, w: 0 }));
  near(rows['Reaksi A (kiri)'], 15);
  near(rows['Momen positif maks'], 45);
  assert.ok(svg.includes('>30 kN<'));
  assert.ok(!svg.includes('>0 kN<'));
  assert.equal(countClass(svg, 'load'), 1); // one point-load arrow, no distributed load
  assert.ok(!svg.includes('w = '));
  ({ svg } = run('beam-sfd-bmd', { P1: 0 }));
  assert.equal(countClass(svg, 'load'), 12); // the load line and its 11 arrows
  assert.ok(svg.includes('w = 10 kN/m'));
  assert.throws(() => run('beam-sfd-bmd', { L: 0 }), /Panjang balok total harus lebih dari 0/);
});

// ---------------------------------------------------------------- drawings

test('drawings keep their canvas over the range of the inputs', () => {
  const cases = [
    ['one-way-slab', {}, 320, 170, ['wu = 8,46 kPa', 'ℓn = 3,50 m', '>120<']],
    ['one-way-slab', { L: 7.25, h: 250, ll: 10 }, 320, 170, ['ℓn = 7,25 m', '>250<']],
    ['beam-deflection', {}, 320, 190, ['w = 10 kN/m', 'L = 6 m', 'δ = 6,2 mm']],
    ['beam-deflection', { case: 'caP', L: 2.5 }, 320, 190, ['P = 20 kN', 'L = 2,50 m']],
    ['beam-deflection', { case: 'ffP' }, 320, 190, ['P = 20 kN']],
    ['beam-deflection', { case: 'prU', w: 0 }, 320, 190, ['δ = 0,0 mm']],
    ['beam-deflection', { case: 'caU', E: 8000 }, 320, 190, ['w = 10 kN/m']],
    ['seismic', {}, 320, 210, ['V = 1.967 kN', 'hn = 20 m']],
    ['seismic', { hn: 1 }, 320, 210, ['hn = 1 m']],
    ['seismic', { hn: 150, W: 1e6 }, 320, 210, ['hn = 150 m']],
    ['wind-load', {}, 320, 200, ['V = 32 m/s', 'h = 20 m', 'hisap']],
    ['wind-load', { V: 45.5, H: 3 }, 320, 200, ['V = 45.5 m/s', 'h = 3 m']],
    ['beam-sfd-bmd', {}, 320, 280, ['SFD (kN)', 'BMD (kN·m) — positif digambar di bawah', '>67,2<', '>43,3<', '>20 kN<']],
    ['beam-sfd-bmd', { type: 'ca' }, 320, 280, ['>80,0<']],
    ['beam-sfd-bmd', { type: 'oh', a: 2, P2: 15, x2: 6 }, 320, 280, ['>15 kN<']],
    ['beam-sfd-bmd', { w: 0, P1: 0 }, 320, 280, ['>0,0<']],
  ];
  for (const [id, over, w, h, labels] of cases) {
    const { svg } = run(id, over);
    assertSvg(svg, w, h);
    for (const s of labels) assert.ok(svg.includes(s), `${id} ${JSON.stringify(over)} lacks ${s}`);
  }
});

test('drawings that count things draw that many', () => {
  // one floor per 3,5 m, halves rounded up, between 1 and 8
  for (const [hn, n] of [[20, 6], [1, 1], [1.75, 1], [5.25, 2], [100, 8]]) {
    assert.equal(countClass(run('seismic', { hn }).svg, 'void'), n, `hn = ${hn}`);
  }
  // deflected shapes and supports by case
  assert.equal(countClass(run('beam-deflection', { case: 'ffU' }).svg, 'thick'), 2);
  assert.equal(countClass(run('beam-deflection', { case: 'caU' }).svg, 'thick'), 1);
  assert.equal(countClass(run('beam-deflection', { case: 'ssP' }).svg, 'sup'), 4); // pin, roller and its wheels
  assert.equal(countClass(run('beam-deflection', { case: 'prU' }).svg, 'sup'), 3);
  assert.equal(countClass(run('beam-deflection', { case: 'prU' }).svg, 'thick'), 1);
  assert.equal(countClass(run('wind-load').svg, 'load'), 7);
  // section bars: beams show n bottom and 2 top; columns follow the bar count
  assert.equal(countClass(run('beam-checker').svg, 'bar'), 6);
  assert.equal(countClass(run('beam-checker', { n: 7 }).svg, 'bar'), 9);
  for (const [over, bars] of [[{}, 8], [{ d: 19 }, 6], [{ d: 29 }, 4], [{ Pu: 3000 }, 40], [{ Pu: 2000 }, 16]]) {
    assert.equal(countClass(run('column-rebar', over).svg, 'bar'), bars, JSON.stringify(over));
  }
});

test('section and frame drawings: canvas and labels', () => {
  let { svg } = run('beam-checker');
  assertSvg(svg, 280, 260);
  assert.ok(svg.includes('b = 250 mm') && svg.includes('h = 450 mm') && svg.includes('selimut 40'));
  assertSvg(run('beam-checker', { b: 600, h: 200, n: 12, d: 25 }).svg, 280, 260);
  ({ svg } = run('column-rebar', { b: 500, h: 300 }));
  assertSvg(svg, 280, 260);
  assert.ok(svg.includes('b = 500 mm'));

  const frame = (over, b, h, s, L) => {
    const v = { ...defaults(byId('prelim-sizing')), ...over };
    const sc = 240 / (v.L * 1000 + s);
    const out = run('prelim-sizing', over);
    assertSvg(out.svg, 320, 3500 * sc + Math.max(h * sc, 8) + 70);
    assert.ok(out.svg.includes(`balok ${b} × ${h} mm`));
    assert.ok(out.svg.includes(`kolom ${s} × ${s} mm`));
    assert.ok(out.svg.includes(`L = ${L} m`));
  };
  frame({}, 250, 450, 400, '6');
  frame({ L: 1, At: 1, nf: 1, w: 1 }, 200, 100, 250, '1');
  frame({ L: 12.5, nf: 20, At: 60 }, 450, 900, 1300, '12,50'); // h = 0,85 × 12500/12 = 885 → 900
});

test('huge bar counts draw a bounded section instead of hanging', () => {
  const { svg, rows } = run('column-rebar', { Pu: 1e12 });
  assert.ok(Number(rows['Tulangan dipakai'].split(' ')[0]) > 1e8);
  assertSvg(svg, 280, 260);
  assertSvg(run('beam-checker', { n: 1e9 }).svg, 280, 260);
});

test('bad input in any field never passes a verdict on a non-number and never hangs', () => {
  sweepBadInput(defs, [0, -5, 1e12], { judge: finiteMainWhilePassing });
});

test('no moment or deflection verdict passes on a figure that is not finite', () => {
  // A dead load of -1e308 kN/m²: wu = -1,2e308 and Mu = wu·3,5²/8 overflows to minus infinity.
  const slab = run('one-way-slab', { sdl: -1e308 });
  assert.equal(slab.rows['Momen Mu'], -Infinity);
  assert.equal(check(slab.out, 'Mu ≤ φMn').ok, false);
  // A beam 1e308 mm deep: its own weight, Mu and φMn are all infinite.
  const deep = run('beam-checker', { h: 1e308 });
  assert.deepEqual([deep.rows.Mu, deep.rows['φMn']], [Infinity, Infinity]);
  assert.equal(check(deep.out, 'Lentur Mu ≤ φMn').ok, false);
  // A span of 1e308 m: the live-load deflection and its limit L/360 are both infinite.
  const long = run('beam-checker', { L: 1e308 });
  assert.equal(long.rows['Lendutan akibat beban hidup'], Infinity);
  assert.equal(check(long.out, 'Lendutan LL ≤ L/360 = – mm').ok, false);
  for (const [over, defl] of [[{ case: 'ssU', L: 1e308 }, Infinity], [{ w: -1e308 }, -Infinity]]) {
    const r = run('beam-deflection', over);
    assert.equal(r.rows['Lendutan maksimum'], defl, JSON.stringify(over));
    assert.equal(r.out.checks[0].ok, false, JSON.stringify(over));
  }
});
