// The structural steel catalogue: the published section library and I-section drawing,
// registration and fields, every formula branch against hand-worked figures, the worked steps,
// the drawings over the inputs' range and bad input.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, byId, defaults, run, check, near, assertSvg, layout, values, verdicts, shownIds, countOf, opts,
  assertIdentity, assertFields, sweepBadInput, PASS, FAIL,
} from '../support/calc.js';
import { CALCS } from '../../core/core.js';
import { SV } from '../../svg/svg.js';

await catalogue('beton'); // the steel file loads second
const defs = await catalogue('baja');
const { STEEL } = await import('../../calcs/baja.js');


test('registers the five steel calculators right after the concrete ones, all under baja', () => {
  assert.deepEqual(defs.map((d) => d.id), ['steel-beam', 'steel-column', 'bolt-weld', 'steel-weight', 'section-properties']);
  assert.equal(CALCS.indexOf(defs[0]), 9);
  for (const d of defs) {
    assert.equal(d.cat, 'baja', d.id);
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
    for (const i of d.inputs) assert.ok(i.help.length > 5, `${d.id}.${i.id} has its explanation`);
  }
});

test('names, standards and descriptions', () => {
  const table = [
    ['steel-beam', 'Kapasitas Balok Baja WF', ['SNI 1729:2020', 'AISC 360-22'],
      'Cek balok WF tumpuan sederhana: lentur dengan tekuk torsi lateral (LTB), geser, lendutan, dan rasio kebutuhan/kapasitas.'],
    ['steel-column', 'Kapasitas & Kelangsingan Kolom Baja', ['SNI 1729:2020 Bab E', 'AISC 360-22'],
      'Kapasitas aksial kolom profil WF/H, hollow persegi, atau pipa dengan tekuk lentur (E3) dan rasio kebutuhan/kapasitas.'],
    ['bolt-weld', 'Kapasitas Sambungan Baut & Las', ['SNI 1729:2020 Bab J', 'AISC 360-22'],
      'Kapasitas geser dan tumpu sambungan baut, atau kekuatan las sudut, dibandingkan dengan gaya terfaktor.'],
    ['steel-weight', 'Berat Profil Baja', ['Matematika konstruksi'],
      'Berat per batang dan total profil WF/H, hollow, pipa, siku, atau plat, beserta estimasi biaya.'],
    ['section-properties', 'Momen Inersia & Properti Penampang', ['Mekanika teknik'],
      'Luas, momen inersia, modulus elastis dan plastis, serta jari-jari girasi untuk persegi, kotak, lingkaran, pipa, dan profil I.'],
  ];
  assertIdentity(table);
});

test('input fields: ids, kinds, labels, units, defaults and limits in order', () => {
  const table = {
    'steel-beam': [
      ['p', 'sel', 'Profil', undefined, 4], ['fy', 'sel', 'Mutu baja', undefined, 240],
      ['L', 'num', 'Bentang balok', 'm', 6, 0.5], ['Lb', 'num', 'Panjang tak terkekang lateral Lb', 'm', 3, 0],
      ['qD', 'num', 'Beban mati merata (tanpa berat sendiri)', 'kN/m', 8, 0], ['qL', 'num', 'Beban hidup merata', 'kN/m', 6, 0],
      ['Cb', 'num', 'Faktor modifikasi momen Cb', '', 1.14, 1, 3], ['lim', 'sel', 'Batas lendutan beban hidup', undefined, 360],
    ],
    'steel-column': [
      ['shape', 'sel', 'Jenis penampang', undefined, 'wf'], ['p', 'sel', 'Profil WF/H', undefined, 10],
      ['B', 'num', 'Lebar sisi / diameter luar', 'mm', 150, 10], ['t', 'num', 'Tebal dinding', 'mm', 6, 1],
      ['fy', 'sel', 'Mutu baja', undefined, 240], ['L', 'num', 'Tinggi kolom', 'm', 4, 0.3],
      ['K', 'sel', 'Faktor panjang efektif K', undefined, 1], ['Pu', 'num', 'Beban aksial terfaktor Pu', 'kN', 600, 0],
    ],
    'bolt-weld': [
      ['type', 'sel', 'Jenis sambungan', undefined, 'bolt'], ['gr', 'sel', 'Mutu baut', undefined, 372],
      ['db', 'sel', 'Diameter baut', undefined, 16], ['n', 'num', 'Jumlah baut', 'buah', 4, 1, undefined, 1],
      ['ns', 'sel', 'Bidang geser', undefined, 1], ['tp', 'num', 'Tebal pelat tertipis', 'mm', 10, 1],
      ['le', 'num', 'Jarak tepi', 'mm', 35, 5], ['fu', 'num', 'Kuat tarik pelat Fu', 'MPa', 370, 300],
      ['a', 'num', 'Ukuran kaki las', 'mm', 6, 2], ['Lw', 'num', 'Panjang las total', 'mm', 200, 10],
      ['fexx', 'num', 'Kuat elektroda FEXX', 'MPa', 490, 300], ['Ru', 'num', 'Gaya terfaktor Ru', 'kN', 150, 0],
    ],
    'steel-weight': [
      ['shape', 'sel', 'Jenis profil', undefined, 'wf'], ['p', 'sel', 'Profil WF/H', undefined, 2],
      ['B', 'num', 'Lebar / diameter / kaki', 'mm', 100, 1], ['H', 'num', 'Tinggi (hollow)', 'mm', 50, 1],
      ['t', 'num', 'Tebal', 'mm', 3, 0.5], ['len', 'num', 'Panjang per batang', 'm', 6, 0],
      ['n', 'num', 'Jumlah batang', 'batang', 10, 0, undefined, 1], ['price', 'num', 'Harga per kg', 'Rp/kg', 16000, 0],
    ],
    'section-properties': [
      ['shape', 'sel', 'Bentuk penampang', undefined, 'rect'], ['b', 'num', 'Lebar b / diameter D', 'mm', 300, 1],
      ['h', 'num', 'Tinggi h', 'mm', 500, 1], ['t', 'num', 'Tebal dinding / tebal sayap tf', 'mm', 10, 0.5],
      ['tw', 'num', 'Tebal badan tw', 'mm', 8, 0.5],
    ],
  };
  assertFields(table);
});

test('choice options carry their values and shown texts', () => {
  const fyOpts = [[240, 'BJ 37 (fy 240 MPa)'], [250, 'ASTM A36 (fy 250 MPa)'], [290, 'BJ 50 (fy 290 MPa)'], [345, 'A992 / BJ 55 (fy 345 MPa)']];
  assert.deepEqual(opts('steel-beam', 'fy'), fyOpts);
  assert.deepEqual(opts('steel-column', 'fy'), fyOpts);
  for (const [id, input] of [['steel-beam', 'p'], ['steel-column', 'p'], ['steel-weight', 'p']]) assert.equal(opts(id, input), STEEL.opts);
  assert.deepEqual(opts('steel-beam', 'lim'), [[360, 'L/360 (lantai)'], [240, 'L/240 (atap)'], [480, 'L/480 (sensitif)']]);
  assert.deepEqual(opts('steel-column', 'shape'), [['wf', 'Profil WF / H'], ['box', 'Hollow persegi (kotak)'], ['pipe', 'Pipa bulat']]);
  assert.deepEqual(opts('steel-column', 'K'), [
    [0.65, 'Jepit–jepit (0,65)'], [0.8, 'Jepit–sendi (0,8)'], [1, 'Sendi–sendi (1,0)'],
    [1.2, 'Jepit–jepit bergoyang (1,2)'], [2.1, 'Kantilever / jepit–bebas (2,1)'],
  ]);
  assert.deepEqual(opts('bolt-weld', 'type'), [['bolt', 'Baut (tipe tumpu)'], ['weld', 'Las sudut (fillet)']]);
  assert.deepEqual(opts('bolt-weld', 'gr'), [
    [372, 'A325 / 8.8 (Fnv 372 MPa, ulir di bidang geser)'],
    [457, 'A325 / 8.8 (Fnv 457 MPa, ulir tidak di bidang geser)'],
    [188, 'A307 / 4.6 (Fnv 188 MPa)'],
  ]);
  assert.deepEqual(opts('bolt-weld', 'db'), [[12, 'M12'], [16, 'M16'], [20, 'M20'], [22, 'M22'], [24, 'M24'], [27, 'M27']]);
  assert.deepEqual(opts('bolt-weld', 'ns'), [[1, '1 (geser tunggal)'], [2, '2 (geser ganda)']]);
  assert.deepEqual(opts('steel-weight', 'shape'), [
    ['wf', 'WF / H-Beam'], ['box', 'Hollow persegi/persegi panjang'], ['pipe', 'Pipa bulat'],
    ['angle', 'Siku sama kaki (L)'], ['plate', 'Plat'],
  ]);
  assert.deepEqual(opts('section-properties', 'shape'), [
    ['rect', 'Persegi panjang pejal'], ['box', 'Kotak berongga'], ['circ', 'Lingkaran pejal'], ['pipe', 'Pipa'], ['i', 'Profil I (custom)'],
  ]);
});

test('fields show and hide with the choices that govern them', () => {
  const cases = [
    ['steel-column', { shape: 'wf' }, ['shape', 'p', 'fy', 'L', 'K', 'Pu']],
    ['steel-column', { shape: 'box' }, ['shape', 'B', 't', 'fy', 'L', 'K', 'Pu']],
    ['steel-column', { shape: 'pipe' }, ['shape', 'B', 't', 'fy', 'L', 'K', 'Pu']],
    ['bolt-weld', { type: 'bolt' }, ['type', 'gr', 'db', 'n', 'ns', 'tp', 'le', 'fu', 'Ru']],
    ['bolt-weld', { type: 'weld' }, ['type', 'fu', 'a', 'Lw', 'fexx', 'Ru']],
    ['steel-weight', { shape: 'wf' }, ['shape', 'p', 'len', 'n', 'price']],
    ['steel-weight', { shape: 'box' }, ['shape', 'B', 'H', 't', 'len', 'n', 'price']],
    ['steel-weight', { shape: 'pipe' }, ['shape', 'B', 't', 'len', 'n', 'price']],
    ['steel-weight', { shape: 'plate' }, ['shape', 'B', 't', 'len', 'n', 'price']],
    ['section-properties', { shape: 'rect' }, ['shape', 'b', 'h']],
    ['section-properties', { shape: 'box' }, ['shape', 'b', 'h', 't']],
    ['section-properties', { shape: 'circ' }, ['shape', 'b']],
    ['section-properties', { shape: 'pipe' }, ['shape', 'b', 't']],
    ['section-properties', { shape: 'i' }, ['shape', 'b', 'h', 't', 'tw']],
  ];
  for (const [id, over, ids] of cases) {
    const def = byId(id);
    assert.deepEqual(shownIds(def, { ...defaults(def), ...over }), ids, `${id} ${JSON.stringify(over)}`);
  }
});

test('STEEL: the section rows, options and modulus', () => {
  assert.equal(STEEL.WF.length, 15);
  assert.deepEqual(STEEL.WF[0], ['WF 150×75×5×7', 150, 75, 5, 7]);
  assert.deepEqual(STEEL.WF[1], ['WF 200×100×5,5×8', 200, 100, 5.5, 8]);
  assert.deepEqual(STEEL.WF[3], ['WF 300×150×6,5×9', 300, 150, 6.5, 9]);
  assert.deepEqual(STEEL.WF[8], ['WF 600×200×11×17', 600, 200, 11, 17]);
  assert.deepEqual(STEEL.WF[9], ['H 150×150×7×10', 150, 150, 7, 10]);
  assert.deepEqual(STEEL.WF[14], ['H 400×400×13×21', 400, 400, 13, 21]);
  assert.equal(STEEL.opts.length, 15);
  assert.deepEqual(STEEL.opts[11], [11, 'H 250×250×9×14']);
  assert.deepEqual(STEEL.opts.map((o) => o[0]), [...Array(15).keys()]);
  assert.equal(STEEL.E, 200000);
});

test('STEEL.I and STEEL.get: properties of an I section', () => {
  const small = STEEL.get(0);
  assert.equal(small.A, 1730);
  near(small.kg, 13.5805);
  const s = STEEL.get(4); // WF 350×175×7×11
  assert.deepEqual([s.d, s.bf, s.tw, s.tf, s.hw, s.h0], [350, 175, 7, 11, 328, 339]);
  assert.equal(s.A, 6146);
  assert.equal(s.Zx, 840847);
  near(s.ry, 40.0026, 1e-5);
  // hand-worked: Ix = (175·350³ − 168·328³)/12, Iy = (22·175³ + 328·7³)/12
  near(s.Ix, (175 * 350 ** 3 - 168 * 328 ** 3) / 12);
  near(s.Iy, (22 * 175 ** 3 + 328 * 343) / 12);
  near(s.Sx, s.Ix / 175);
  near(s.Sy, s.Iy / 87.5);
  near(s.Zy, 11 * 175 ** 2 / 2 + 328 * 49 / 4);
  near(s.rx, Math.sqrt(s.Ix / 6146));
  near(s.J, (2 * 175 * 11 ** 3 + 339 * 7 ** 3) / 3);
  near(s.Cw, s.Iy * 339 ** 2 / 4);
  near(s.kg, 48.2461);
  assert.deepEqual(STEEL.I(350, 175, 7, 11), s);
  // a custom plate girder
  const g = STEEL.I(500, 300, 8, 10);
  assert.equal(g.A, 9840);
  near(g.Ix, 4.33928e8);
});

test('SV.iSection draws the section into the frame, with or without its caption', () => {
  const body = SV.iSection({ d: 340, bf: 200, tw: 8, tf: 12 }, 'I 340×200');
  // sc = min(140/200, 170/340) = 0,5: 100 wide, 170 high, centred at x 160, top at 20
  assert.match(body, /^<polygon points="110,20 210,20 210,26 162,26 162,184 210,184 210,190 110,190 110,184 158,184 158,26 110,26" class="steel"\/>/);
  assert.match(body, />bf = 200</);
  assert.match(body, />d = 340</);
  assert.match(body, /<text x="160" y="234" class="sm" text-anchor="middle">I 340×200<\/text>/);
  assert.doesNotMatch(SV.iSection({ d: 340, bf: 200, tw: 8, tf: 12 }), /class="sm"/);
  // thin plates are drawn at least 2 units thick
  assert.match(SV.iSection({ d: 1000, bf: 100, tw: 0.1, tf: 0.1 }), /<polygon points="[\d.]+,20 [\d.]+,20 [\d.]+,22 161,22 /);
});

test('steel-beam: the defaults are in the inelastic LTB zone and capped at Mp', () => {
  const { out, steps, svg } = run('steel-beam');
  assert.deepEqual(layout(out), [
    ['Momen ultimit Mu', 'kN·m', false, undefined], ['Kapasitas φMn', 'kN·m', true, undefined],
    ['Rasio Mu/φMn', '', true, 3], ['Gaya geser Vu', 'kN', false, undefined], ['Kapasitas φVn', 'kN', false, undefined],
    ['Lendutan beban hidup', 'mm', false, 1], ['Lp', 'm', false, 2], ['Lr', 'm', false, 2], ['Berat sendiri', 'kg/m', false, 1],
  ]);
  const [Mu, phiMn, ratio, Vu, phiVn, delta, Lp, Lr, kg] = values(out);
  near(Mu, 88.9557889014, 1e-9);
  near(phiMn, 181.622952, 1e-9); // 0,9 × Mp = 0,9 × 240 × 840847 / 10⁶
  near(ratio, 0.48978275, 1e-8);
  near(Vu, 59.3038592676, 1e-9);
  near(phiVn, 352.8);
  near(delta, 3.85759287535, 1e-9);
  near(Lp, 2.03240688, 1e-8);
  near(Lr, 6.07115003, 1e-8);
  near(kg, 48.2461);
  assert.deepEqual(verdicts(out), [
    ['Lentur Mu ≤ φMn', true, PASS],
    ['Geser Vu ≤ φVn', true, PASS],
    ['Lendutan ≤ L/360 = 16,7 mm', true, PASS],
    ['Sayap kompak bf/2tf = 8,0 ≤ 11,0', true, 'KOMPAK'],
  ]);
  assert.deepEqual(steps, [
    'wu = 1,2(qD + bs) + 1,6qL = 1,2(8 + 0,47) + 1,6×6 = 19,77 kN/m',
    'Mu = wu·L²/8 = 88,96 kN·m; Vu = wu·L/2 = 59,30 kN',
    'Zx = 840,8 cm³ → Mp = Fy·Zx = 201,80 kN·m',
    'Lp = 1,76·ry·√(E/Fy) = 2.032 mm; Lr = 6.071 mm',
    'Lp < Lb ≤ Lr → LTB inelastis → Mn = 201,80 kN·m; φMn = 0,9Mn = 181,62 kN·m',
    'φVn = 1,0 × 0,6·Fy·d·tw = 352,8 kN',
    'δL = 5·qL·L⁴/(384·E·Ix) = 3,86 mm',
  ]);
  assert.deepEqual(out.notes, []);
  assertSvg(svg, 320, 190);
  assert.equal(countOf(svg, 'class="load" marker-end'), 9);
  assert.match(svg, />qD \+ qL = 14 kN\/m</);
  assert.match(svg, />L = 6 m</);
  assert.match(svg, /<text x="160" y="22" class="sm" text-anchor="middle">WF 350×175×7×11<\/text>/);
});

test('steel-beam: the three lateral-torsional buckling zones', () => {
  const yieldZone = run('steel-beam', { Lb: 0 });
  near(yieldZone.out.res[1].value, 181.622952);
  assert.equal(yieldZone.steps[4], 'Lb ≤ Lp → leleh (plastis penuh) → Mn = 201,80 kN·m; φMn = 0,9Mn = 181,62 kN·m');
  // Cb = 1 at Lb = 4 m: Mp − (Mp − 0,7·Fy·Sx)(Lb − Lp)/(Lr − Lp) = 164,87 kN·m, below Mp
  const inelastic = run('steel-beam', { Lb: 4, Cb: 1 });
  near(inelastic.out.res[1].value, 0.9 * 164.8663102766, 1e-9);
  assert.match(inelastic.steps[4], /^Lp < Lb ≤ Lr → LTB inelastis → Mn = 164,87 kN·m/);
  // Lb = 8 m beyond Lr: Fcr·Sx = 96,56 kN·m, and the beam fails in bending
  const elastic = run('steel-beam', { Lb: 8 });
  near(elastic.out.res[1].value, 0.9 * 96.5618714825, 1e-9);
  near(elastic.out.res[2].value, 1.02358999394, 1e-9);
  assert.equal(elastic.steps[4], 'Lb > Lr → LTB elastis → Mn = 96,56 kN·m; φMn = 0,9Mn = 86,91 kN·m');
  assert.deepEqual(elastic.out.checks[0], { label: 'Lentur Mu ≤ φMn', ok: false, text: FAIL });
});

test('steel-beam: shear, deflection and flange compactness can each fail', () => {
  // 1 m span under 800 kN/m: Vu = 485,1 kN > 352,8 kN while Mu = 121,3 kN·m still passes
  const shear = run('steel-beam', { L: 1, qD: 800, Lb: 0 });
  near(shear.out.res[3].value, 485.0839765446, 1e-9);
  assert.deepEqual(verdicts(shear.out).slice(0, 2), [['Lentur Mu ≤ φMn', true, PASS], ['Geser Vu ≤ φVn', false, FAIL]]);
  // 10 m span, 20 kN/m live load: δ = 99,2 mm against L/480 = 20,8 mm
  const sag = run('steel-beam', { L: 10, qL: 20, lim: 480 });
  near(sag.out.res[5].value, 99.2179237488, 1e-9);
  assert.deepEqual(check(sag.out, 'Lendutan ≤ L/480 = 20,8 mm'), { label: 'Lendutan ≤ L/480 = 20,8 mm', ok: false, text: FAIL });
  assert.equal(check(run('steel-beam', { lim: 240 }).out, 'Lendutan ≤ L/240 = 25,0 mm').ok, true);
  // H 400×400×13×21 in A992: bf/2tf = 9,52 > 0,38·√(E/345) = 9,15
  const h400 = run('steel-beam', { p: 14, fy: 345 });
  assert.deepEqual(h400.out.checks[3], { label: 'Sayap kompak bf/2tf = 9,5 ≤ 9,1', ok: false, text: 'NON-KOMPAK (cek F3)' });
  assert.match(h400.svg, />H 400×400×13×21</);
  assert.equal(run('steel-beam', { p: 14 }).out.checks[3].text, 'KOMPAK');
});

test('steel-beam: a beam with no bending capacity never passes, not even unloaded', () => {
  // Cb = 0 (below its limit) leaves no inelastic capacity; with no load the ratio reads 0/0
  const r = run('steel-beam', { Cb: 0, L: 0, qD: 0, qL: 0 });
  assert.equal(r.out.res[1].value, 0);
  assert.ok(Number.isNaN(r.out.res[2].value));
  assert.equal(r.out.checks[0].ok, false);
});

test('steel-column: an H 200 column of 4 m, pinned both ends', () => {
  const { out, steps, svg } = run('steel-column');
  assert.deepEqual(layout(out), [
    ['Luas A', 'mm²', false, 0], ['r min (ry)', 'mm', false, 1], ['Kelangsingan KL/r', '', false, 1],
    ['Fe', 'MPa', false, 1], ['Fcr', 'MPa', false, 1], ['Kapasitas φPn', 'kN', true, undefined],
    ['Rasio Pu/φPn', '', true, 3], ['Berat', 'kg/m', false, 1],
  ]);
  const [A, r, KLr, Fe, Fcr, phiPn, ratio, kg] = values(out);
  assert.equal(A, 6208);
  near(r, 50.7792202542, 1e-9);
  near(KLr, 78.7723793311, 1e-9);
  near(Fe, 318.113290445, 1e-9);
  near(Fcr, 175.013719172, 1e-9);
  near(phiPn, 977.836651756, 1e-9);
  near(ratio, 600 / 977.836651756, 1e-9);
  near(kg, 48.7328);
  assert.deepEqual(verdicts(out), [['Pu ≤ φPn', true, PASS], ['KL/r ≤ 200 (disarankan)', true, PASS]]);
  assert.deepEqual(out.notes, ['Kelangsingan elemen pelat (lokal) harus non-langsing; tekuk torsi (E4) relevan untuk profil siku/T/kanal.']);
  assert.deepEqual(steps, [
    'KL/r = 1 × 4000 / 50,8 = 78,8',
    'Fe = π²E/(KL/r)² = 318,1 MPa',
    'Fy/Fe = 0,754 ≤ 2,25 → Fcr = 0,658^(Fy/Fe)·Fy = 175,0 MPa',
    'φPn = 0,9 × Fcr × A = 977,8 kN',
  ]);
  assertSvg(svg, 320, 215);
  assert.match(svg, /d="M160 20 Q 190 105 160 190" class="dash"/);
  assert.match(svg, /<text x="190" y="14" class="lblLoad" text-anchor="start">Pu = 600 kN<\/text>/);
  assert.match(svg, />L = 4 m, K = 1</);
});

test('steel-column: elastic buckling of a slender cantilever', () => {
  const { out, steps, svg } = run('steel-column', { K: 2.1, L: 8 });
  const [, , KLr, Fe, Fcr, phiPn] = values(out);
  near(KLr, 330.843993191, 1e-9);
  near(Fe, 18.0336332452, 1e-9);
  near(Fcr, 0.877 * 18.0336332452, 1e-9);
  near(phiPn, 88.3643412405, 1e-9);
  assert.equal(steps[0], 'KL/r = 2.1 × 8000 / 50,8 = 330,8');
  assert.equal(steps[2], 'Fy/Fe > 2,25 → Fcr = 0,877Fe = 15,8 MPa');
  assert.deepEqual(verdicts(out), [['Pu ≤ φPn', false, FAIL], ['KL/r ≤ 200 (disarankan)', false, FAIL]]);
  assertSvg(svg, 320, 215);
  assert.match(svg, /d="M160 20 Q 208 105 160 190"/);
  assert.match(svg, />L = 8 m, K = 2.1</);
  // the Fcr formula switches where Fy/Fe crosses 2,25 (at L = 6,908 m for this column)
  assert.match(run('steel-column', { L: 6.9 }).steps[2], /^Fy\/Fe = 2,245 ≤ 2,25 → /);
  assert.match(run('steel-column', { L: 6.92 }).steps[2], /^Fy\/Fe > 2,25 → /);
});

test('steel-column: hollow square and round sections', () => {
  // 150 × 6 box: A = 150² − 138² = 3456 mm²; r = √((150⁴ − 138⁴)/12/A) = 58,84 mm
  const box = run('steel-column', { shape: 'box', p: 0 });
  assert.equal(box.out.res[0].value, 3456);
  assert.equal(box.out.res[1].label, 'r');
  near(box.out.res[1].value, 58.8387627334, 1e-9);
  near(box.out.res[5].value, 590.044811223, 1e-9);
  near(box.out.res[7].value, 27.1296);
  assert.equal(box.out.checks[0].ok, false); // 600 kN > 590 kN
  // pipe 165,2 × 5 in A992, fixed both ends, 6 m
  const pipe = run('steel-column', { shape: 'pipe', B: 165.2, t: 5, fy: 345, K: 0.65, L: 6 });
  near(pipe.out.res[0].value, 2516.41571553, 1e-9);
  assert.equal(pipe.out.res[1].label, 'r');
  near(pipe.out.res[1].value, 56.6668333331, 1e-9);
  near(pipe.out.res[4].value, 243.968790563, 1e-9);
  near(pipe.out.res[5].value, 552.534208803, 1e-9);
  assert.equal(pipe.steps[0], 'KL/r = 0.65 × 6000 / 56,7 = 68,8');
  assertSvg(pipe.svg, 320, 215);
  assert.match(pipe.svg, />L = 6 m, K = 0.65</);
});

test('steel-column: no area means no capacity, even under no load', () => {
  const r = run('steel-column', { shape: 'box', t: 75, Pu: 0 }); // a wall of half the width: a solid block
  assert.equal(r.out.res[0].value, 22500);
  assert.equal(r.out.checks[0].ok, true);
  const none = run('steel-column', { shape: 'pipe', t: 0, Pu: 0 });
  assert.equal(none.out.res[5].value, 0);
  assert.equal(none.out.checks[0].ok, false);
});

test('bolt-weld: four M16 bolts in single shear', () => {
  const { out, steps, svg } = run('bolt-weld');
  assert.deepEqual(layout(out), [
    ['φRn geser per baut', 'kN', false, undefined], ['φRn tumpu/sobek per baut', 'kN', false, undefined],
    ['Kapasitas per baut', 'kN', false, undefined], ['Kapasitas sambungan', 'kN', true, undefined],
    ['Rasio Ru/φRn', '', true, 3], ['Baut minimum', 'buah', false, undefined],
  ]);
  // Ab = 201,06 mm²; shear 0,75 × 372 × Ab = 56,10 kN; lc = 35 − 9 = 26 mm; bearing 0,75 × 1,2 × 26 × 10 × 370 = 86,58 kN
  const [sh, br, per, cap, ratio, need] = values(out);
  near(sh, 56.0962784225, 1e-9);
  near(br, 86.58);
  near(per, sh);
  near(cap, 4 * 56.0962784225, 1e-9);
  near(ratio, 150 / 224.38511369, 1e-9);
  assert.equal(need, 3);
  assert.deepEqual(verdicts(out), [['Ru ≤ φRn', true, PASS], ['Jarak tepi ≥ 1,5db = 24 mm', true, PASS]]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Ab = π/4 × 16² = 201,1 mm²',
    'Geser: φ·Fnv·Ab·ns = 0,75×372×201,1×1 = 56,1 kN',
    'lc = 35 − 18/2 = 26,0 mm',
    'Tumpu: 0,75·min(1,2·lc·t·Fu; 2,4·d·t·Fu) = 86,6 kN',
    'Kapasitas = 4 × 56,1 = 224,4 kN',
  ]);
  assertSvg(svg, 320, 175);
  assert.equal(countOf(svg, 'class="bar"'), 4);
  assert.match(svg, /<circle cx="250" cy="82" r="6" class="bar"\/>/);
  assert.match(svg, />4 baut M16, t = 10 mm</);
});

test('bolt-weld: double shear, bearing that governs, and the edge distance', () => {
  // M20, Fnv 457, double shear: 215,36 kN of shear but 0,75 × 1,2 × 24 × 10 × 370 = 79,92 kN of bearing
  const r = run('bolt-weld', { db: 20, gr: 457, ns: 2 });
  near(r.out.res[0].value, 215.356176404, 1e-9);
  near(r.out.res[1].value, 79.92);
  near(r.out.res[2].value, 79.92);
  assert.equal(r.out.res[5].value, 2);
  assert.equal(r.steps[2], 'lc = 35 − 22/2 = 24,0 mm');
  // with a generous edge the 2,4·d·t·Fu limit takes over: 0,75 × 2,4 × 16 × 10 × 370 = 106,56 kN
  near(run('bolt-weld', { le: 100 }).out.res[1].value, 106.56);
  // A307 bolts: 0,75 × 188 × 201,06 = 28,35 kN each; 150 kN needs 6
  const a307 = run('bolt-weld', { gr: 188 });
  near(a307.out.res[0].value, 0.75 * 188 * Math.PI * 64 / 1000);
  assert.equal(a307.out.res[5].value, 6);
  assert.equal(a307.out.checks[0].ok, false);
  // the edge check uses 1,5·db in plain number text
  assert.deepEqual(run('bolt-weld', { le: 23.9 }).out.checks[1], { label: 'Jarak tepi ≥ 1,5db = 24 mm', ok: false, text: FAIL });
  assert.equal(run('bolt-weld', { le: 24 }).out.checks[1].ok, true);
  assert.equal(run('bolt-weld', { db: 27, le: 40 }).out.checks[1].label, 'Jarak tepi ≥ 1,5db = 40.5 mm');
});

test('bolt-weld: a hole at or past the plate edge bears nothing and no bolt count suffices', () => {
  for (const le of [9, 5]) {
    const { out, steps } = run('bolt-weld', { le });
    const [, br, per, cap, ratio, need] = values(out);
    assert.deepEqual([br, per, cap, need], [0, 0, 0, Infinity], `le ${le}`);
    assert.equal(ratio, Infinity);
    assert.equal(steps[2], `lc = ${le} − 18/2 = 0,0 mm`);
    assert.equal(steps[3], 'Tumpu: 0,75·min(1,2·lc·t·Fu; 2,4·d·t·Fu) = 0,0 kN');
    assert.deepEqual(out.checks[0], { label: 'Ru ≤ φRn', ok: false, text: FAIL });
  }
  // no force on a connection that carries nothing is still not adequate
  const idle = run('bolt-weld', { le: 5, Ru: 0 });
  assert.equal(idle.out.res[5].value, Infinity);
  assert.equal(idle.out.checks[0].ok, false);
  // a plate of no thickness or strength cannot bear either, and never gives a negative capacity
  for (const over of [{ tp: -3 }, { fu: -370 }, { tp: 0 }]) {
    const { out } = run('bolt-weld', over);
    assert.equal(out.res[1].value, 0, JSON.stringify(over));
    assert.equal(out.res[5].value, Infinity);
    assert.equal(out.checks[0].ok, false);
  }
});

test('bolt-weld: a force of exactly five bolts needs five bolts', () => {
  // M12 in a 5 mm plate, edge 25 mm: lc = 25 − 14/2 = 18 mm; bearing 0,75 × 1,2 × 18 × 5 × 370 = 29,97 kN
  // governs the shear 0,75 × 372 × 113,1 = 31,55 kN; 149,85 kN = 5 × 29,97 needs 5 bolts (not 6)
  const { out } = run('bolt-weld', { db: 12, tp: 5, le: 25, Ru: 149.85 });
  const [, br, per, , , need] = values(out);
  near(br, 29.97);
  near(per, 29.97);
  assert.equal(need, 5);
  // a hair more force takes the sixth bolt
  assert.equal(values(run('bolt-weld', { db: 12, tp: 5, le: 25, Ru: 149.86 }).out)[5], 6);
});

test('bolt-weld: the bolt drawing lays out up to eight bolts in rows of four', () => {
  const six = run('bolt-weld', { n: 6 }).svg;
  assertSvg(six, 320, 175);
  assert.equal(countOf(six, 'class="bar"'), 6);
  assert.match(six, /<circle cx="190" cy="118" r="6" class="bar"\/>/);
  const many = run('bolt-weld', { n: 40 }).svg;
  assert.equal(countOf(many, 'class="bar"'), 8);
  assert.match(many, />40 baut M16, t = 10 mm</);
  for (const n of [1, 2, 3, 0, 2.5]) assertSvg(run('bolt-weld', { n }).svg, 320, 175);
});

test('bolt-weld: a 6 mm fillet weld 200 mm long', () => {
  const { out, steps, svg } = run('bolt-weld', { type: 'weld' });
  assert.deepEqual(layout(out), [
    ['Tebal leher efektif', 'mm', false, undefined], ['Kapasitas las φRn', 'kN', true, undefined],
    ['Kapasitas per mm', 'N/mm', false, undefined], ['Rasio Ru/φRn', '', true, 3], ['Panjang las perlu', 'mm', false, 0],
  ]);
  // te = 4,242 mm; φRn = 0,75 × 0,6 × 490 × 4,242 × 200 = 187,07 kN
  const [te, w, perMm, ratio, need] = values(out);
  near(te, 4.242);
  near(w, 187.0722);
  near(perMm, 935.361);
  near(ratio, 150 / 187.0722);
  near(need, 150 / 0.935361);
  assert.deepEqual(verdicts(out), [['Ru ≤ φRn', true, PASS], ['Panjang las ≥ 4a', true, PASS]]);
  assert.deepEqual(out.notes, ['Periksa juga kekuatan logam dasar (pelat) di sepanjang las.']);
  assert.deepEqual(steps, [
    'te = 0,707 × 6 = 4,24 mm',
    'φRn = 0,75 × 0,6 × FEXX × te × Lw = 0,75×0,6×490×4,24×200 = 187,1 kN',
  ]);
  assertSvg(svg, 320, 175);
  assert.equal(countOf(svg, 'class="bar"'), 2);
  assert.match(svg, />las a = 6 mm, L = 200 mm</);
  // too short a weld, too much force, or no weld at all
  assert.equal(check(run('bolt-weld', { type: 'weld', Lw: 20 }).out, 'Panjang las ≥ 4a').ok, false);
  assert.equal(run('bolt-weld', { type: 'weld', Ru: 190 }).out.checks[0].ok, false);
  assert.equal(run('bolt-weld', { type: 'weld', a: 0, Ru: 0 }).out.checks[0].ok, false);
});

test('steel-weight: WF 250 bars and each other shape', () => {
  const { out, steps, svg } = run('steel-weight');
  assert.deepEqual(layout(out), [
    ['Luas penampang', 'mm²', false, 0], ['Berat per meter', 'kg/m', false, undefined],
    ['Berat per batang', 'kg', false, undefined], ['Berat total', 'kg', true, undefined], ['Estimasi biaya', '', false, undefined],
  ]);
  // WF 250×125×6×9: 2 × 125 × 9 + 232 × 6 = 3642 mm² → 28,59 kg/m
  const [A, kgm, bar, tot, cost] = values(out);
  assert.equal(A, 3642);
  near(kgm, 28.5897);
  near(bar, 171.5382);
  near(tot, 1715.382);
  assert.equal(cost, 'Rp 27.446.112');
  assert.deepEqual(steps, [
    'Berat/m = A × 7850 kg/m³ = 3.642 mm² × 7,85×10⁻³ = 28,59 kg/m',
    'Total = 28,59 × 6 × 10 = 1.715,4 kg',
  ]);
  assertSvg(svg, 320, 250);
  assert.match(svg, />WF 250×125×6×9</);
  assert.match(svg, />bf = 125</);

  const areas = [['box', 864], ['pipe', Math.PI / 4 * (100 ** 2 - 94 ** 2)], ['angle', 591], ['plate', 300]];
  for (const [shape, area] of areas) {
    const r = run('steel-weight', { shape });
    near(r.out.res[0].value, area, 1e-12, shape);
    near(r.out.res[1].value, area * 0.00785, 1e-12, shape);
    near(r.out.res[3].value, area * 0.00785 * 60, 1e-12, shape);
  }
  assert.equal(run('steel-weight', { price: 0 }).out.res[4].value, '–');
  assert.equal(run('steel-weight', { shape: 'plate', len: 1, n: 1, price: 1000 }).out.res[4].value, 'Rp 2.355');
});

test('steel-weight: the outline drawings of hollow, pipe, angle and plate', () => {
  // B = 100 mm drawn 150 wide (sc 1,5), t = 3 mm drawn 4,5 thick, x = 85
  const box = run('steel-weight', { shape: 'box' }).svg;
  assertSvg(box, 320, 220);
  assert.match(box, /<path d="M85 30h150v75h-150z M89.5 34.5v66h141v-66z" class="steel" fill-rule="evenodd"\/>/);
  assert.match(box, />100</);
  assert.match(box, />50</);
  assert.match(box, />t = 3 mm</);
  const pipe = run('steel-weight', { shape: 'pipe' }).svg;
  assertSvg(pipe, 320, 220);
  assert.match(pipe, /d="M85 105a75 75 0 1 0 150 0a75 75 0 1 0 -150 0z M89.5 105a70.5 70.5 0 1 1 141 0a70.5 70.5 0 1 1 -141 0z"/);
  assert.match(pipe, />Ø100</);
  const angle = run('steel-weight', { shape: 'angle' }).svg;
  assertSvg(angle, 320, 220);
  assert.match(angle, /points="85,30 89.5,30 89.5,175.5 235,175.5 235,180 85,180" class="steel"/);
  const plate = run('steel-weight', { shape: 'plate' }).svg;
  assertSvg(plate, 320, 220);
  assert.match(plate, /<rect x="85" y="90" width="150" height="4.5" class="steel"\/>/);
  // a tall hollow is scaled by its height; thin walls keep 2 units
  assert.match(run('steel-weight', { shape: 'box', H: 300, t: 1 }).svg, /d="M135 30h50v150h-50z M137 32v146h46v-146z"/);
  for (const over of [{ B: 1, t: 0.5 }, { B: 2000, t: 50 }, { B: 10, H: 1000 }]) {
    for (const shape of ['box', 'pipe', 'angle', 'plate']) assertSvg(run('steel-weight', { shape, ...over }).svg, 320, 220);
  }
  for (const p of [0, 8, 14]) assertSvg(run('steel-weight', { p }).svg, 320, 250);
});

test('section-properties: a solid 300 × 500 rectangle', () => {
  const { out, steps, svg } = run('section-properties');
  assert.deepEqual(layout(out), [
    ['Luas A', 'mm²', false, 0], ['Ix', 'cm⁴', true, 1], ['Iy', 'cm⁴', false, 1], ['Sx (elastis)', 'cm³', false, 1],
    ['Sy', 'cm³', false, 1], ['Zx (plastis)', 'cm³', false, 1], ['Faktor bentuk Zx/Sx', '', false, 3],
    ['rx', 'mm', false, 1], ['ry', 'mm', false, 1],
  ]);
  const [A, Ix, Iy, Sx, Sy, Zx, sf, rx, ry] = values(out);
  assert.deepEqual([A, Ix, Iy, Sx, Sy, Zx], [150000, 312500, 112500, 12500, 7500, 18750]);
  near(sf, 1.5);
  near(rx, 500 / Math.sqrt(12));
  near(ry, 300 / Math.sqrt(12));
  assert.deepEqual(steps, [
    'A = 150.000 mm²',
    'Ix = 3.125.000.000 mm⁴ = 312.500,0 cm⁴',
    'Sx = Ix / c = 3.125.000.000 / 250 = 12.500.000 mm³',
    'r = √(I/A)',
  ]);
  assertSvg(svg, 320, 220);
  assert.match(svg, />b = 300</);
  assert.match(svg, />h = 500</);
  assert.match(svg, /class="sm" text-anchor="start">x</);
  assert.equal(countOf(svg, 'class="void"'), 0);
});

test('section-properties: hollow box, circle, pipe and a custom I', () => {
  const box = run('section-properties', { shape: 'box' });
  const [A, Ix, Iy, Sx, Sy, Zx, sf, rx, ry] = values(box.out);
  assert.equal(A, 15600); // 300·500 − 280·480
  near(Ix, 54452);
  near(Iy, 24692);
  near(Sx, 2178.08);
  near(Sy, 24692e4 / 150 / 1000);
  near(Zx, 2622);
  near(sf, 2622 / 2178.08);
  near(rx, Math.sqrt(54452e4 / 15600));
  near(ry, Math.sqrt(24692e4 / 15600));
  assertSvg(box.svg, 320, 220);
  assert.equal(countOf(box.svg, 'class="void"'), 1);

  // a solid circle: Zx/Sx = 16/(3π) = 1,698, r = D/4
  const circ = run('section-properties', { shape: 'circ', h: 1 });
  near(circ.out.res[0].value, Math.PI * 300 ** 2 / 4);
  near(circ.out.res[1].value, Math.PI * 300 ** 4 / 64 / 1e4);
  near(circ.out.res[2].value, circ.out.res[1].value);
  near(circ.out.res[5].value, 4500);
  near(circ.out.res[6].value, 16 / (3 * Math.PI));
  near(circ.out.res[7].value, 75);
  assert.equal(circ.steps[2], 'Sx = Ix / c = 397.607.820 / 150 = 2.650.719 mm³');
  assertSvg(circ.svg, 320, 210);
  assert.match(circ.svg, />D = 300</);
  assert.equal(countOf(circ.svg, 'class="void"'), 0);

  const pipe = run('section-properties', { shape: 'pipe' });
  near(pipe.out.res[0].value, Math.PI / 4 * (300 ** 2 - 280 ** 2));
  near(pipe.out.res[1].value, Math.PI / 64 * (300 ** 4 - 280 ** 4) / 1e4);
  near(pipe.out.res[5].value, (300 ** 3 - 280 ** 3) / 6 / 1000);
  near(pipe.out.res[6].value, 1.31610148698, 1e-9);
  assertSvg(pipe.svg, 320, 210);
  assert.match(pipe.svg, /<circle cx="160" cy="95" r="70(\.0+\d*)?" class="void"\/>/);

  // I 500 × 300 with a 10 mm flange and an 8 mm web
  const i = run('section-properties', { shape: 'i' });
  assert.equal(i.out.res[0].value, 9840);
  near(i.out.res[1].value, 43392.8);
  near(i.out.res[2].value, 4502.048);
  near(i.out.res[3].value, 1735.712);
  near(i.out.res[5].value, 1930.8);
  assertSvg(i.svg, 320, 230);
  assert.match(i.svg, />bf = 300</);
  assert.doesNotMatch(i.svg, /class="sm"/);
});

test('section-properties: drawings across the inputs range', () => {
  const cases = [{ b: 1, h: 1000 }, { b: 1000, h: 1 }, { b: 50, h: 50, t: 0.5 }, { b: 2000, h: 100, t: 40, tw: 30 }];
  const frames = { rect: 220, box: 220, circ: 210, pipe: 210, i: 230 };
  for (const over of cases) {
    for (const [shape, h] of Object.entries(frames)) assertSvg(run('section-properties', { shape, ...over }).svg, 320, h);
  }
});

test('bad input in any numeric field never hangs, and no demand check passes on a capacity that is not a number', () => {
  const choices = {
    'steel-column': [{ shape: 'wf' }, { shape: 'box' }, { shape: 'pipe' }],
    'bolt-weld': [{ type: 'bolt' }, { type: 'weld' }],
    'steel-weight': ['wf', 'box', 'pipe', 'angle', 'plate'].map((shape) => ({ shape })),
    'section-properties': ['rect', 'box', 'circ', 'pipe', 'i'].map((shape) => ({ shape })),
  };
  // each demand verdict and the ratio row that reads its demand over its capacity
  const demand = { 'steel-beam': [0, 2], 'steel-column': [0, 6], 'bolt-weld': [0, null] };
  sweepBadInput(defs, [0, -1, -1e6, 1e9, 1e300], {
    branches: choices,
    judge({ def, out, where }) {
      const pair = demand[def.id];
      if (!pair) return;
      const ratioRow = pair[1] ?? out.res.findIndex((row) => row.label === 'Rasio Ru/φRn');
      if (!Number.isFinite(out.res[ratioRow].value)) assert.equal(out.checks[pair[0]].ok, false, where);
    },
  });
});

test('no verdict passes on a figure that is not finite: an infinite demand, deflection or slenderness, or a ratio past reach', () => {
  const beam = { p: 7, fy: 240, L: 6, Lb: 3, qD: 8, qL: 6, Cb: 1.14, lim: 360 };
  // A span of 1e308 m is infinite in mm: the deflection and its limit L/360 are both infinite.
  const long = run('steel-beam', { ...beam, L: 1e308 });
  assert.equal(long.out.res[5].value, Infinity);
  assert.equal(check(long.out, 'Lendutan ≤ L/360 = – mm').ok, false);
  // A dead load of -1e308 kN/m makes Mu and Vu minus infinity; a live load of -1e308 the deflection.
  const lifted = run('steel-beam', { ...beam, qD: -1e308 });
  assert.deepEqual([lifted.out.res[0].value, lifted.out.res[3].value], [-Infinity, -Infinity]);
  assert.deepEqual(lifted.out.checks.slice(0, 2).map((c) => c.ok), [false, false]);
  const up = run('steel-beam', { ...beam, qL: -1e308 });
  assert.equal(up.out.res[5].value, -Infinity);
  assert.equal(up.out.checks[2].ok, false);
  // A column height of -1e308 m: KL/r is minus infinity.
  const col = run('steel-column', { shape: 'pipe', p: 9, B: 150, t: 6, fy: 290, L: -1e308, K: 0.8, Pu: 600 });
  assert.equal(col.out.res[2].value, -Infinity);
  assert.equal(check(col.out, 'KL/r ≤ 200 (disarankan)').ok, false);
  // A weld of 1e-300 mm carries 3,1e-299 kN: the ratio of a -1e308 kN force to it is beyond reach.
  const weld = run('bolt-weld', { type: 'weld', a: 1e-300, Ru: -1e308 });
  assert.equal(weld.out.res[3].value, -Infinity);
  assert.equal(check(weld.out, 'Ru ≤ φRn').ok, false);
});
