import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  catalogue, byId, run, check, near, assertSvg, defaults, expectRows, countOf, sweepBadInput,
} from '../support/calc.js';

const defs = await catalogue('langka2');

const verdict = (label, ok, text) => ({ label, ok, text });

test('the set registers thirteen calculators in order, each in its own category', () => {
  assert.deepEqual(
    defs.map((d) => [d.id, d.cat]),
    [
      ['hubung-singkat', 'listrik'],
      ['biaya-listrik', 'listrik'],
      ['water-hammer', 'plambing'],
      ['stp-biofilter', 'plambing'],
      ['psikrometrik', 'hvac'],
      ['insulasi-pipa', 'hvac'],
      ['detektor-kebakaran', 'hvac'],
      ['kapasitas-jalan', 'jalan'],
      ['webster', 'jalan'],
      ['gumbel', 'air'],
      ['gerusan-pilar', 'air'],
      ['garis-pandang', 'arsitek'],
      ['pmv-ppd', 'arsitek'],
    ],
  );
  for (const d of defs) {
    assert.ok(d.std.length >= 1, d.id);
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
  }
});

// ---------------------------------------------------------------- hubung-singkat

test('hubung-singkat at its defaults (630 kVA at the transformer terminals)', () => {
  const { out, steps, svg } = run('hubung-singkat');
  expectRows(out, [
    ['Arus nominal sekunder', 909.3267, 'A', false, 0],
    ['Isc sumber tak hingga', 22.73317, 'kA', false, 1],
    ['Impedansi trafo', 10.15873, 'mΩ', false, 2],
    ['Impedansi sumber', 0.32, 'mΩ', false, 2],
    ['Impedansi kabel', 0, 'mΩ', false, 2],
    ['Arus hubung singkat 3 fasa', 23.14089, 'kA', true, 1],
    ['Kapasitas putus breaker minimum (Icu)', 36, 'kA', true, undefined],
    ['Rating breaker utama', 1000, 'A', false, undefined],
  ]);
  assert.deepEqual(steps, [
    'In = S/(√3·V) = 909 A',
    'Zt = Uk × V²/S = 10,16 mΩ; Zs = V²/Ssc = 0,32 mΩ',
    'Isc = c·V/(√3·ΣZ), c = 1,05 → 23,1 kA',
    'Icu ≥ 1,1 × Isc → 36 kA',
  ]);
  assert.equal(out.notes.length, 1);
  assertSvg(svg, 320, 160);
  assert.match(svg, />630 kVA</);
  assert.match(svg, />Isc 23,1 kA</);
});

test('hubung-singkat: a cable lowers the fault current, and breakers step up to the next size', () => {
  const cable = run('hubung-singkat', { Lc: 50 });
  near(cable.out.res[4].value, 6.162196, 1e-6); // √(4,6875² + 4²) mΩ
  near(cable.out.res[5].value, 14.57173, 1e-6);
  assert.equal(cable.out.res[6].value, 25);

  // [inputs, 1,1 × Isc, breaking capacity, main breaker]
  const cases = [
    [{ S: 100 }, 4.147012, 10, 630], // In 144 A still takes the smallest main breaker
    [{ S: 2500, V: 300, Z: 6 }, 85.49225, 100, 4812], // 85,49 passes 85: the next is 100; In 4.811 A
  ];
  for (const [over, margin, Icu, main] of cases) {
    const { out } = run('hubung-singkat', over);
    near(out.res[5].value * 1.1, margin, 1e-6, JSON.stringify(over));
    assert.equal(out.res[6].value, Icu, JSON.stringify(over));
    assert.equal(out.res[7].value, main, JSON.stringify(over));
  }
});

test('hubung-singkat keeps the 10 % margin above 150 kA and rounds a main breaker above 4000 A up', () => {
  // 2500 kVA, 1 %, a very stiff network: Isc 377,9 kA, so Icu = ⌈1,1 × 377,94⌉ = 416 kA.
  const stiff = run('hubung-singkat', { S: 2500, Z: 1, Ssc: 100000 });
  near(stiff.out.res[5].value, 377.9413, 1e-6);
  assert.equal(stiff.out.res[6].value, 416);
  assert.equal(stiff.steps[3], 'Icu ≥ 1,1 × Isc → 416 kA');
  near(stiff.out.res[0].value, 3608.439, 1e-6);
  assert.equal(stiff.out.res[7].value, 4000);

  // 2500 kVA at 300 V: In 4.811,3 A → 4812 A.
  const low = run('hubung-singkat', { S: 2500, V: 300 });
  near(low.out.res[0].value, 4811.252, 1e-6);
  assert.equal(low.out.res[7].value, 4812);
});

test('hubung-singkat offers the fourteen transformer ratings', () => {
  const S = byId('hubung-singkat').inputs[0];
  assert.equal(S.options.length, 14);
  assert.deepEqual(S.options[0], [100, '100 kVA']);
  assert.deepEqual(S.options[13], [2500, '2500 kVA']);
});

// ---------------------------------------------------------------- biaya-listrik

test('biaya-listrik at its defaults', () => {
  const { out, steps, svg } = run('biaya-listrik');
  expectRows(out, [
    ['Pemakaian bulanan', 384, 'kWh', false, 1],
    ['Biaya bulanan', 'Rp 554.765', '', true, undefined],
    ['Biaya per tahun', 'Rp 6.657.178', '', false, undefined],
    ['Biaya bulanan setelah diganti', 'Rp 346.728', '', false, undefined],
    ['Penghematan per bulan', 'Rp 208.037', '', true, undefined],
    ['Masa balik modal', 28.84105, 'bulan', false, 1],
  ]);
  assert.deepEqual(steps, [
    'kWh = W × n × jam × hari / 1000 = 800 × 2 × 8 × 30 / 1000 = 384,0 kWh',
    'Biaya = 384,0 × Rp 1.445 = Rp 554.765',
    'Hemat = Rp 554.765 − Rp 346.728 = Rp 208.037/bulan; balik modal = Rp 6.000.000 / Rp 208.037 = 28,8 bulan',
  ]);
  assertSvg(svg, 320, 160);
  assert.match(svg, />hemat Rp 208\.037\/bulan</);
  // The old appliance is the taller bar: 100 high; the replacement 500/800 of it.
  assert.match(svg, /<rect x="70" y="30" width="60" height="100" class="bad"/);
  assert.match(svg, /<rect x="190" y="67.5" width="60" height="62.5" class="hl2"/);
});

test('biaya-listrik without a replacement, and with a hungrier one', () => {
  const none = run('biaya-listrik', { W2: 0 });
  assert.equal(none.rows['Biaya bulanan setelah diganti'], '–');
  assert.equal(none.rows['Penghematan per bulan'], '–');
  assert.equal(none.rows['Masa balik modal'], '–');
  assert.equal(none.steps[2], '—');
  assertSvg(none.svg, 320, 160);
  assert.match(none.svg, />hemat –\/bulan</);

  const worse = run('biaya-listrik', { W2: 1000 });
  assert.equal(worse.rows['Penghematan per bulan'], 'Rp -138.691');
  assert.equal(worse.rows['Masa balik modal'], '–');
  assert.equal(
    worse.steps[2],
    'Hemat = Rp 554.765 − Rp 693.456 = Rp -138.691/bulan; balik modal = Rp 6.000.000 / Rp -138.691 = -43,3 bulan',
  );
  assertSvg(worse.svg, 320, 160);
  assert.match(worse.svg, /<rect x="190" y="30" width="60" height="100" class="hl2"/);
});

// ---------------------------------------------------------------- water-hammer

test('water-hammer at its defaults: rapid closure of a PVC line', () => {
  const { out, steps, svg } = run('water-hammer');
  expectRows(out, [
    ['Cepat rambat gelombang a', 356.6439, 'm/detik', false, 0],
    ['Waktu kritis 2L/a', 1.68235, 'detik', false, 2],
    ['Jenis penutupan', 'Cepat (lonjakan penuh)', '', false, undefined],
    ['Lonjakan tinggi tekan ΔH', 54.5327, 'm', false, 1],
    ['Lonjakan tekanan ΔP', 5.349658, 'bar', true, 2],
    ['Tekanan maksimum', 9.349658, 'bar', true, 2],
    ['Waktu tutup aman (≥ 10 × 2L/a)', 16.8235, 'detik', false, 1],
  ]);
  assert.deepEqual(out.checks, [verdict('Tekanan maks ≤ PN 10 bar', true, 'AMAN / OK')]);
  assert.deepEqual(steps, [
    'a = √[(K/ρ)/(1 + K·D/(E·e))] = 357 m/s',
    '2L/a = 1,68 s',
    'ΔH = a·Δv/g = 54,5 m (Joukowsky)',
    'ΔP = ρ·g·ΔH = 5,35 bar',
  ]);
  assertSvg(svg, 320, 150);
  assert.match(svg, />ΔP = 5,3 bar</);
});

test('water-hammer: slow closure, a stiffer pipe and a failing pressure class', () => {
  const slow = run('water-hammer', { tc: 2 });
  assert.equal(slow.rows['Jenis penutupan'], 'Lambat (lonjakan tereduksi)');
  near(slow.rows['Lonjakan tinggi tekan ΔH'], 45.87156, 1e-6); // 2·300·1,5/(9,81·2)
  near(slow.rows['Lonjakan tekanan ΔP'], 4.5, 1e-9);
  assert.equal(slow.steps[2], 'ΔH = 2L·Δv/(g·tc) = 45,9 m (Michaud)');

  // Steel: a = 1.329,6 m/s, so 2L/a = 0,45 s and a 1 s closure is already slow.
  const steel = run('water-hammer', { E: 200000 });
  near(steel.out.res[0].value, 1329.608, 1e-6);
  assert.equal(steel.rows['Jenis penutupan'], 'Lambat (lonjakan tereduksi)');
  const steelFast = run('water-hammer', { E: 200000, tc: 0.2 });
  near(steelFast.rows['Lonjakan tekanan ΔP'], 19.94412, 1e-6);
  assert.deepEqual(steelFast.out.checks, [verdict('Tekanan maks ≤ PN 10 bar', false, 'TIDAK MEMENUHI')]);

  assert.deepEqual(run('water-hammer', { PN: 9 }).out.checks, [verdict('Tekanan maks ≤ PN 9 bar', false, 'TIDAK MEMENUHI')]);
  for (const over of [{ v: 0 }, { v: 5, L: 2000 }, { E: 800, D: 400, e: 0.5 }]) assertSvg(run('water-hammer', over).svg, 320, 150);
});

// ---------------------------------------------------------------- stp-biofilter

test('stp-biofilter at its defaults', () => {
  const { out, steps } = run('stp-biofilter');
  expectRows(out, [
    ['Debit air limbah', 19.2, 'm³/hari', false, 1],
    ['Pengendap awal', 2.64, 'm³', false, undefined],
    ['Biofilter anaerob', 7.04, 'm³', false, undefined],
    ['Biofilter aerob', 5.28, 'm³', false, undefined],
    ['Pengendap akhir', 2.64, 'm³', false, undefined],
    ['Volume total (+10%)', 17.6, 'm³', true, undefined],
    ['Luas denah (kedalaman 2 m)', 8.8, 'm²', true, undefined],
    ['Beban BOD', 5.76, 'kg/hari', false, 1],
    ['Kebutuhan udara blower', 313.0435, 'L/menit', true, 0],
  ]);
  assert.deepEqual(steps, [
    'Q = 200 × 120 × 80% = 19,2 m³/hari = 0,800 m³/jam',
    'V bak = Q/jam × waktu tinggal × 1,1',
    'O₂ ≈ 1,2 kg/kg BOD tersisih (90%) = 6,22 kg/hari',
    'Udara = O₂ / (0,23 × 1,2 kg/m³ × efisiensi difuser 5%) = 313 L/menit',
  ]);
  assert.equal(run('stp-biofilter', { D: 2.5 }).out.res[6].label, 'Luas denah (kedalaman 2.5 m)');
});

test('stp-biofilter draws the four tanks in proportion to their volumes', () => {
  const { svg } = run('stp-biofilter');
  assertSvg(svg, 320, 175);
  // 2,64 / 17,6 × 270 = 40,5; 7,04 → 108; 5,28 → 81.
  const tanks = [...svg.matchAll(/<rect x="([^"]*)" y="50" width="([^"]*)" height="90" class="(water|air)"/g)];
  assert.deepEqual(tanks.map((m) => m[3]), ['water', 'water', 'air', 'water']);
  [[20, 40.5], [64.5, 108], [176.5, 81], [261.5, 40.5]].forEach(([x, w], i) => {
    near(Number(tanks[i][1]), x, 1e-9);
    near(Number(tanks[i][2]), w, 1e-9);
  });
  assert.equal(countOf(svg, /class="void"/g), 2);
  for (const name of ['awal', 'anaerob', 'aerob', 'akhir']) assert.ok(svg.includes(`>${name}<`));
  for (const over of [{ t1: 0.5, t2: 12, t3: 1, t4: 4 }, { n: 5000, D: 3 }]) assertSvg(run('stp-biofilter', over).svg, 320, 175);
});

// ---------------------------------------------------------------- psikrometrik

test('psikrometrik reproduces the reference air at 20 °C and 50 %', () => {
  const { rows, steps } = run('psikrometrik', { T: 20, RH: 50 });
  near(rows['Rasio kelembapan W₁'], 7.2455, 1e-4);
  near(rows['Entalpi h₁'], 38.51, 1e-4);
  near(rows['Titik embun₁'], 9.26, 1e-3);
  near(rows['Bola basah₁'], 13.70, 1e-3);
  near(rows['Volume spesifik₁'], 0.8401, 1e-4);
  assert.equal(steps[0], 'pws = 0,61094·exp(17,625T/(T + 243,04)) = 2,333 kPa; pw = RH·pws = 1,167 kPa');
});

test('psikrometrik at its defaults: cooling 32 °C / 70 % to 24 °C / 55 %', () => {
  const { out, steps, svg } = run('psikrometrik');
  expectRows(out, [
    ['Rasio kelembapan W₁', 21.09724, 'g/kg', false, 2],
    ['Entalpi h₁', 86.2119, 'kJ/kg', true, 1],
    ['Titik embun₁', 25.84223, '°C', true, 1],
    ['Bola basah₁', 27.45875, '°C', false, 1],
    ['Volume spesifik₁', 0.8937771, 'm³/kg', false, 3],
    ['W₂ / h₂', '10,22 g/kg / 50,2 kJ/kg', '', false, undefined],
    ['Titik embun₂', 14.40518, '°C', false, 1],
    ['Beban total 1→2', 11.20449, 'kW', true, 2],
    ['Sensibel / laten', '2,54 / 8,67', 'kW', false, undefined],
    ['Rasio panas sensibel SHR', 0.2263426, '', false, 2],
    ['Air kondensat', 12.17001, 'kg/jam', false, 2],
  ]);
  assert.deepEqual(steps, [
    'pws = 0,61094·exp(17,625T/(T + 243,04)) = 4,749 kPa; pw = RH·pws = 3,324 kPa',
    'W = 0,622·pw/(P − pw) = 0,02110 kg/kg',
    'h = 1,006T + W(2501 + 1,86T) = 86,2 kJ/kg',
    'Q total = ṁ(h₁ − h₂), ṁ = 0,311 kg/s',
  ]);
  assertSvg(svg, 320, 200);
  assert.equal(countOf(svg, /<polyline[^>]*class="dash"/g), 4);
  assert.equal(countOf(svg, /<polyline[^>]*class="thick"/g), 1);
  // State 1 at X(32) = 252, Y(0,021097) = 180 − 116,03.
  const s1 = svg.match(/<circle cx="([^"]*)" cy="([^"]*)" r="5" class="bar"/);
  near(Number(s1[1]), 252);
  near(Number(s1[2]), 180 - 21.09724 * 5.5, 1e-6);
});

test('psikrometrik: no air flow gives no load, and heating gives a negative total without condensate', () => {
  const still = run('psikrometrik', { Q: 0 });
  assert.equal(still.rows['Beban total 1→2'], 0);
  assert.equal(still.rows['Rasio panas sensibel SHR'], '–');
  assert.equal(still.rows['Air kondensat'], 0);

  const reverse = run('psikrometrik', { T: 24, RH: 55, T2: 32, RH2: 70 });
  near(reverse.rows['Beban total 1→2'], -11.70412, 1e-6);
  assert.equal(reverse.rows['Sensibel / laten'], '-2,65 / -9,05');
  assert.equal(reverse.rows['Rasio panas sensibel SHR'], '–');
  assert.equal(reverse.rows['Air kondensat'], 0);

  for (const over of [{ T: -10, RH: 5, T2: 50, RH2: 99 }, { T: 50, RH: 99, T2: -10, RH2: 5 }]) assertSvg(run('psikrometrik', over).svg, 320, 200);
});

// ---------------------------------------------------------------- insulasi-pipa

test('insulasi-pipa at its defaults', () => {
  const { out, steps, svg } = run('insulasi-pipa');
  expectRows(out, [
    ['Titik embun udara', 28.115, '°C', false, 1],
    ['Suhu permukaan tanpa insulasi', 7, '°C', false, 1],
    ['Tebal minimum', 23, 'mm', false, 1],
    ['Tebal standar dipakai', 25, 'mm', true, undefined],
    ['Suhu permukaan dengan insulasi', 29.38597, '°C', false, 1],
    ['Perolehan panas', 8.152278, 'W/m', true, 1],
    ['Perolehan panas tanpa insulasi', 42.62356, 'W/m', false, 1],
  ]);
  assert.deepEqual(out.checks, [verdict('Suhu permukaan > titik embun (tidak mengembun)', true, 'AMAN / OK')]);
  assert.deepEqual(steps, [
    'Titik embun pada 32 °C, RH 80% = 28,1 °C',
    'q = (Ta − Tf)/[ln(r₂/r₁)/(2πk) + 1/(2πr₂h)]',
    'Ts = Ta − q/(2πr₂h); dicari t terkecil dengan Ts ≥ 29,1 °C → 23,0 mm',
  ]);
  assertSvg(svg, 320, 190);
  assert.match(svg, />25 mm</);
  assert.match(svg, /<circle cx="120" cy="95" r="50" class="hl"/); // 30 + 25 × 0,8
});

test('insulasi-pipa picks the next standard thickness and stops its search at 150 mm', () => {
  const copper = run('insulasi-pipa', { D: 12.7 });
  assert.equal(copper.rows['Tebal minimum'], 17);
  assert.equal(copper.rows['Tebal standar dipakai'], 19);
  near(copper.rows['Suhu permukaan dengan insulasi'], 29.50594, 1e-6);

  // A margin that no thickness reaches: the search ends at 150 mm, which is then used.
  const capped = run('insulasi-pipa', { m: 10 });
  assert.equal(capped.rows['Tebal minimum'], 150);
  assert.equal(capped.rows['Tebal standar dipakai'], 150);
  near(capped.rows['Suhu permukaan dengan insulasi'], 31.7017, 1e-6);
  assert.equal(capped.out.checks[0].ok, true);
  assertSvg(capped.svg, 320, 190);
  assert.match(capped.svg, /r="78" class="hl"/); // drawn thickness held at 60

  // A poor insulant in saturated air never gets above the dew point.
  const poor = run('insulasi-pipa', { k: 1, RH: 99 });
  assert.equal(poor.rows['Tebal standar dipakai'], 150);
  near(poor.rows['Suhu permukaan dengan insulasi'], 25.587, 1e-5);
  assert.deepEqual(poor.out.checks, [verdict('Suhu permukaan > titik embun (tidak mengembun)', false, 'TIDAK MEMENUHI')]);
});

// ---------------------------------------------------------------- detektor-kebakaran

test('detektor-kebakaran at its defaults', () => {
  const { out, steps, svg } = run('detektor-kebakaran');
  expectRows(out, [
    ['Faktor reduksi tinggi plafon', 1, '', false, 2],
    ['Jarak efektif', 9, 'm', false, 2],
    ['Susunan', '3 × 2', '', false, undefined],
    ['Jumlah detektor', 6, 'buah', true, undefined],
    ['Jarak aktual', '8,00 × 7,50', 'm', false, undefined],
    ['Jarak ke dinding maks', 4.5, 'm', false, 2],
    ['Titik panggil manual', 2, 'buah', true, undefined],
    ['Luas per detektor', 60, 'm²', false, 1],
  ]);
  assert.deepEqual(steps, [
    'S efektif = 9 × 1,00 = 9,00 m',
    'n = ⌈24/9,00⌉ × ⌈15/9,00⌉ = 3 × 2 = 6',
    'Detektor terluar berjarak ≤ ½S dari dinding; ≥ 0,5 m dari diffuser AC.',
  ]);
  // 24 × 15 m fits 230 × 140 at 9,33…: the plan is 140 high.
  assertSvg(svg, 320, 200);
  assert.equal(countOf(svg, /r="4" class="bar"/g), 6);
  assert.equal(countOf(svg, /class="dash"/g), 6);
  assert.match(svg, />24 m</);
});

test('detektor-kebakaran reduces the spacing with the ceiling height', () => {
  // [inputs, factor, arrangement, detectors]
  const cases = [
    [{ type: 'heat' }, 0.91, '3 × 2', 6], // 3,5 m lies in the band above 3,05 up to 3,66 m
    [{ type: 'heat', H: 6 }, 0.64, '5 × 3', 15], // 5,76 m: ⌈24/5,76⌉ = 5, ⌈15/5,76⌉ = 3
    [{ type: 'heat', H: 10 }, 0.34, '8 × 5', 40], // held at the last band: 3,06 m
    [{ type: 'smoke', H: 6 }, 1, '3 × 2', 6],
    [{ type: 'smoke', H: 10 }, 0.8666667, '4 × 2', 8], // 0,9 − 0,1/3
    [{ type: 'smoke', H: 2 }, 1, '3 × 2', 6],
  ];
  for (const [over, red, pattern, N] of cases) {
    const { rows } = run('detektor-kebakaran', over);
    near(rows['Faktor reduksi tinggi plafon'], red, 1e-6, JSON.stringify(over));
    assert.equal(rows['Susunan'], pattern, JSON.stringify(over));
    assert.equal(rows['Jumlah detektor'], N, JSON.stringify(over));
  }
  const heat = run('detektor-kebakaran', { type: 'heat' });
  near(heat.rows['Jarak efektif'], 8.19, 1e-9);
  assert.equal(heat.steps[0], 'S efektif = 9 × 0,91 = 8,19 m');
  assert.equal(run('detektor-kebakaran', { type: 'heat', H: 6 }).rows['Luas per detektor'], 24); // 360/15
  // (24 + 15)/20 → 2; (24 + 15)/5 → 8
  assert.equal(run('detektor-kebakaran', { mcp: 5 }).rows['Titik panggil manual'], 8);
  assert.equal(run('detektor-kebakaran', { mcp: 100 }).rows['Titik panggil manual'], 1);
});

test('detektor-kebakaran spaces heat detectors by the ceiling-height band that holds H, top height included', () => {
  // [H m, factor, effective spacing m (9 × factor), arrangement for 24 × 15 m, detectors]
  const cases = [
    [2, 1, 9, '3 × 2', 6],
    [3.05, 1, 9, '3 × 2', 6],
    [3.06, 0.91, 8.19, '3 × 2', 6],
    [3.66, 0.91, 8.19, '3 × 2', 6],
    [3.67, 0.84, 7.56, '4 × 2', 8], // 24/7,56 = 3,17
    [4.27, 0.84, 7.56, '4 × 2', 8],
    [4.28, 0.77, 6.93, '4 × 3', 12], // 15/6,93 = 2,16
    [4.88, 0.77, 6.93, '4 × 3', 12],
    [4.89, 0.71, 6.39, '4 × 3', 12], // 24/6,39 = 3,76
    [5.49, 0.71, 6.39, '4 × 3', 12],
    [5.5, 0.64, 5.76, '5 × 3', 15],
    [6.10, 0.64, 5.76, '5 × 3', 15],
    [6.11, 0.58, 5.22, '5 × 3', 15], // 24/5,22 = 4,60; 15/5,22 = 2,87
    [6.71, 0.58, 5.22, '5 × 3', 15],
    [6.72, 0.52, 4.68, '6 × 4', 24], // 24/4,68 = 5,13; 15/4,68 = 3,21
    [7.32, 0.52, 4.68, '6 × 4', 24],
    [7.33, 0.46, 4.14, '6 × 4', 24], // 24/4,14 = 5,80; 15/4,14 = 3,62
    [7.93, 0.46, 4.14, '6 × 4', 24],
    [7.94, 0.40, 3.6, '7 × 5', 35], // 24/3,6 = 6,67; 15/3,6 = 4,17
    [8.54, 0.40, 3.6, '7 × 5', 35],
    [8.55, 0.34, 3.06, '8 × 5', 40], // 24/3,06 = 7,84; 15/3,06 = 4,90
    [9, 0.34, 3.06, '8 × 5', 40],
    [9.14, 0.34, 3.06, '8 × 5', 40],
    [9.15, 0.34, 3.06, '8 × 5', 40],
    [20, 0.34, 3.06, '8 × 5', 40],
  ];
  const indicative = 'Nilai jarak bersifat indikatif. Plafon balok dalam, miring, atau sangat tinggi memerlukan penyesuaian sesuai SNI 03-3985-2000 / NFPA 72.';
  const beyond = 'Detektor panas di atas 9,1 m di luar tabel NFPA 72: gunakan detektor asap/beam atau kajian khusus.';
  for (const [H, red, Se, pattern, N] of cases) {
    const { out, rows, steps } = run('detektor-kebakaran', { type: 'heat', H });
    near(rows['Faktor reduksi tinggi plafon'], red, 1e-12, `factor at ${H} m`);
    near(rows['Jarak efektif'], Se, 1e-9, `spacing at ${H} m`);
    assert.equal(rows['Susunan'], pattern, `arrangement at ${H} m`);
    assert.equal(rows['Jumlah detektor'], N, `detectors at ${H} m`);
    assert.equal(steps[0], `S efektif = 9 × ${red.toFixed(2).replace('.', ',')} = ${Se.toFixed(2).replace('.', ',')} m`, `step at ${H} m`);
    assert.deepEqual(out.notes, H > 9.14 ? [indicative, beyond] : [indicative], `notes at ${H} m`);
  }
  // Smoke detectors keep their own reduction and never get the heat note.
  for (const [H, red] of [[3.05, 1], [9.14, 0.8953333], [9.15, 0.895], [15, 0.8]]) {
    const { out, rows } = run('detektor-kebakaran', { type: 'smoke', H });
    near(rows['Faktor reduksi tinggi plafon'], red, 1e-6, `smoke at ${H} m`);
    assert.deepEqual(out.notes, [indicative], `smoke notes at ${H} m`);
  }
});

test('detektor-kebakaran counts a room that is a whole number of spacings as that number', () => {
  // heat detectors at 5 m ceiling: NFPA 72 band 4,88–5,49 m keeps 0,71 of the listed 10 m, Se 7,1 m;
  // 21,3/7,1 = 3 detectors along (a hair above 3 in floating point, which gave 4), 14,2/7,1 = 2 across
  const { rows, steps } = run('detektor-kebakaran', { L: 21.3, W: 14.2, S: 10, type: 'heat', H: 5 });
  assert.equal(rows['Susunan'], '3 × 2');
  assert.equal(rows['Jumlah detektor'], 6);
  assert.equal(rows['Jarak aktual'], '7,10 × 7,10');
  assert.equal(steps[1], 'n = ⌈21.3/7,10⌉ × ⌈14.2/7,10⌉ = 3 × 2 = 6');
});

test('detektor-kebakaran draws its plan over the range and only the arrangement when it is huge', () => {
  for (const [L, W] of [[1, 1], [46, 2], [2, 60]]) {
    const sc = Math.min(230 / L, 140 / W);
    assertSvg(run('detektor-kebakaran', { L, W }).svg, 320, W * sc + 60);
  }
  const huge = run('detektor-kebakaran', { L: 1000, W: 1000 });
  assertSvg(huge.svg, 320, 200);
  assert.match(huge.svg, />112×112 detektor</);
  assert.equal(countOf(huge.svg, /class="bar"/g), 0);
});

test('detektor-kebakaran shows the arrangement, not a mark per detector, when one side is huge and the other none', () => {
  // The product of the counts stays small while the loop over the huge side would run for ever.
  const huge = run('detektor-kebakaran', { L: 1e308, W: 0 });
  assert.match(huge.svg, />1\.1111111111111111e\+307×0 detektor</); // ⌈1e308 / 9⌉ across no width
  assert.equal(countOf(huge.svg, /class="bar"/g), 0);
  // A spacing of -1e-308 m: both counts infinite, one of them negative.
  const v = { L: -1000, W: 1e308, type: 'smoke', H: 4.245963038021867, S: -1e-308, mcp: 0.5 };
  assert.match(run('detektor-kebakaran', v).svg, />–×– detektor</);
});

// ---------------------------------------------------------------- kapasitas-jalan

test('kapasitas-jalan at its defaults (4/2T)', () => {
  const { out, steps, svg } = run('kapasitas-jalan');
  expectRows(out, [
    ['Kapasitas dasar C₀', 6600, 'skr/jam', false, 0],
    ['FC lebar lajur', 1, '', false, 2],
    ['FC pemisah arah', 1, '', false, 2],
    ['Kapasitas C', 5769.72, 'skr/jam', true, 0],
    ['Derajat kejenuhan DJ', 0.4852920, '', true, 2],
    ['Tingkat pelayanan', 'C', '', true, undefined],
  ]);
  assert.deepEqual(out.checks, [verdict('DJ ≤ 0,85 (kriteria desain)', true, 'AMAN / OK')]);
  assert.deepEqual(steps, [
    'C = C₀ × FCLJ × FCPA × FCHS × FCUK = 6600 × 1,00 × 1 × 0.93 × 0.94 = 5.770 skr/jam',
    'DJ = Q/C = 2800/5.770 = 0,49',
  ]);
  assertSvg(svg, 320, 170);
  assert.match(svg, />DJ = 0,49 — LOS C</);
});

test('kapasitas-jalan: the undivided road uses its total width and the directional split', () => {
  const { out, steps } = run('kapasitas-jalan', { tipe: '22', wl: 7, pa: 0.94 });
  near(out.res[0].value, 2900);
  near(out.res[1].value, 1);
  near(out.res[2].value, 0.94);
  near(out.res[3].value, 2383.069, 1e-6);
  near(out.res[4].value, 1.174955, 1e-6);
  assert.equal(out.res[5].value, 'F');
  assert.deepEqual(out.checks, [verdict('DJ ≤ 0,85 (kriteria desain)', false, 'TIDAK MEMENUHI')]);
  assert.equal(steps[0], 'C = C₀ × FCLJ × FCPA × FCHS × FCUK = 2900 × 1,00 × 0.94 × 0.93 × 0.94 = 2.383 skr/jam');

  // The split applies only to the undivided road; lane widths interpolate.
  const cases = [
    [{ tipe: '42', pa: 0.88 }, 6600, 1, 1],
    [{ tipe: '62', wl: 3 }, 9900, 0.92, 1],
    [{ tipe: '42', wl: 3.625 }, 6600, 1.02, 1],
    [{ tipe: '1', wl: 4.5 }, 1650, 1.08, 1],
    [{ tipe: '22', wl: 5.5, pa: 0.88 }, 2900, 0.715, 0.88],
    [{ tipe: '22', wl: 12 }, 2900, 1.34, 1],
  ];
  for (const [over, C0, FL, FPA] of cases) {
    const { out: o } = run('kapasitas-jalan', over);
    near(o.res[0].value, C0, 1e-9, JSON.stringify(over));
    near(o.res[1].value, FL, 1e-9, JSON.stringify(over));
    near(o.res[2].value, FPA, 1e-9, JSON.stringify(over));
  }
});

test('kapasitas-jalan levels of service at their limits (one lane of 1650 skr/jam)', () => {
  const lane = { tipe: '1', hs: 1, uk: 1 };
  const cases = [
    [329, 'A'],
    [330, 'B'], // 0,20
    [742, 'B'],
    [743, 'C'],
    [1237, 'C'],
    [1238, 'D'],
    [1402, 'D'],
    [1403, 'E'],
    [1650, 'E'], // exactly 1
    [1651, 'F'],
  ];
  for (const [Q, los] of cases) assert.equal(run('kapasitas-jalan', { ...lane, Q }).rows['Tingkat pelayanan'], los, `Q ${Q}`);
  assert.equal(run('kapasitas-jalan', { ...lane, Q: 1402.5 }).out.checks[0].ok, true); // DJ = 0,85
  assert.equal(run('kapasitas-jalan', { ...lane, Q: 1403 }).out.checks[0].ok, false);
});

test('kapasitas-jalan draws the lanes with a solid centre line on divided and one-way roads', () => {
  // [tipe, carriageway height, dashed lines, solid lines]
  for (const [tipe, h, dashes, solid] of [['22', 36, 1, 0], ['42', 72, 2, 1], ['62', 108, 4, 1], ['1', 36, 0, 1]]) {
    const { svg } = run('kapasitas-jalan', { tipe });
    assertSvg(svg, 320, 170);
    assert.match(svg, new RegExp(`<rect x="20" y="50" width="280" height="${h}" class="steel"`));
    assert.equal(countOf(svg, /<line[^>]*class="dash"/g), dashes, tipe);
    assert.equal(countOf(svg, /<line[^>]*class="thick"/g), solid, tipe);
  }
});

// ---------------------------------------------------------------- webster

test('webster at its defaults (three phases)', () => {
  const { out, steps, svg } = run('webster');
  expectRows(out, [
    ['Jumlah fase', 3, '', false, undefined],
    ['ΣY (rasio arus kritis)', 0.7980392, '', false, 3],
    ['Waktu hilang total L', 12, 'detik', false, undefined],
    ['Waktu siklus optimum', 113.8835, 'detik', true, 0],
    ['Hijau fase 1 (DJ)', '43 s (DJ 0,89)', '', true, undefined],
    ['Hijau fase 2 (DJ)', '34 s (DJ 0,89)', '', false, undefined],
    ['Hijau fase 3 (DJ)', '26 s (DJ 0,89)', '', false, undefined],
  ]);
  assert.deepEqual(out.checks, [
    verdict('ΣY < 0,85 (simpang tidak lewat jenuh)', true, 'AMAN / OK'),
    verdict('Siklus 40–130 detik', true, 'AMAN / OK'),
  ]);
  assert.deepEqual(steps, [
    'Y = q/S: 0,333 + 0,265 + 0,200 = 0,798',
    'C₀ = (1,5L + 5)/(1 − ΣY) = (1,5×12 + 5)/(1 − 0,798) = 113,9 s',
    'gᵢ = (C₀ − L)·Yᵢ/ΣY',
  ]);
  assertSvg(svg, 320, 140);
  // Greens of 43, 34 and 26 s over 113,88 s, each followed by (113,88 − 103)/3 s lost.
  const blocks = [...svg.matchAll(/<rect x="([^"]*)" y="60" width="([^"]*)" height="30" class="([^"]*)"/g)];
  assert.deepEqual(blocks.map((b) => b[3]), ['hl2', 'bad', 'hl', 'bad', 'air', 'bad']);
  near(Number(blocks[0][2]), (43 / 113.8834951) * 280, 1e-6);
  near(Number(blocks[1][2]), (10.8834951 / 3 / 113.8834951) * 280, 1e-6);
  near(Number(blocks[5][1]) + Number(blocks[5][2]), 300, 1e-9);
  assert.match(svg, />siklus 114 detik</);
});

test('webster skips phases without flow and numbers the rest in order', () => {
  const { out } = run('webster', { q2: 0 });
  near(out.res[0].value, 2);
  near(out.res[3].value, 36.42857, 1e-6);
  assert.deepEqual(
    out.res.slice(4).map((r) => [r.label, r.value, r.main]),
    [
      ['Hijau fase 1 (DJ)', '18 s (DJ 0,68)', true],
      ['Hijau fase 2 (DJ)', '11 s (DJ 0,68)', false],
    ],
  );
  assert.equal(countOf(run('webster', { q2: 0 }).svg, /class="bad"/g), 2);
});

test('webster clamps the cycle: 150 s when saturated, 30 s when short, and no phases at all', () => {
  const saturated = run('webster', { q1: 1000, q2: 800, q3: 0 });
  near(saturated.out.res[1].value, 1.026144, 1e-6);
  assert.equal(saturated.out.res[3].value, 150);
  assert.deepEqual(saturated.out.checks.map((c) => c.ok), [false, false]);

  const short = run('webster', { q1: 100, q2: 0, q3: 0 });
  assert.equal(short.out.res[3].value, 30);
  assert.equal(short.out.res[4].value, '26 s (DJ 0,06)');
  assert.deepEqual(short.out.checks.map((c) => c.ok), [true, false]);
  assert.equal(short.steps[1], 'C₀ = (1,5L + 5)/(1 − ΣY) = (1,5×4 + 5)/(1 − 0,056) = 30,0 s');

  const none = run('webster', { q1: 0, q2: 0, q3: 0 });
  assert.deepEqual(none.out.res.map((r) => r.value), [0, 0, 0, 30]);
  assert.equal(none.steps[0], 'Y = q/S:  = 0,000');
  assertSvg(none.svg, 320, 140);
  assert.equal(countOf(none.svg, /<rect x=/g), 0);
  assert.match(none.svg, />siklus 30 detik</);

  assertSvg(run('webster', { q4: 200 }).svg, 320, 140);
  assert.equal(countOf(run('webster', { q4: 200 }).svg, /class="void"/g), 1);
});

// ---------------------------------------------------------------- gumbel

test('gumbel at its defaults (20 years of data, T = 10)', () => {
  const { out, steps, svg } = run('gumbel');
  expectRows(out, [
    ['Hujan rencana R10', 135.6184, 'mm', true, 1],
    ['Yn / Sn', '0.5236 / 1.0628', '', false, undefined],
    ['Yt', 2.250367, '', false, 4],
    ['K', 1.624734, '', false, 3],
    ['R2', 91.30488, 'mm', false, 1],
    ['R5', 117.9662, 'mm', false, 1],
    ['R10', 135.6184, 'mm', false, 1],
    ['R25', 157.9219, 'mm', false, 1],
    ['R50', 174.4679, 'mm', false, 1],
    ['R100', 190.8917, 'mm', false, 1],
  ]);
  assert.deepEqual(steps, [
    'Yt = −ln[−ln(1 − 1/T)] = 2,2504',
    'K = (Yt − Yn)/Sn = (2,2504 − 0.5236)/1.0628 = 1,625',
    'R_T = x̄ + K·s = 95 + 1,625 × 25 = 135,6 mm',
  ]);
  assertSvg(svg, 320, 200);
  assert.equal(countOf(svg, /class="bar"/g), 6);
  // R100 stands at 1/1,1 of the height: Y = 170 − 150/1,1.
  const last = [...svg.matchAll(/<circle cx="([^"]*)" cy="([^"]*)" r="4" class="bar"/g)].at(-1);
  near(Number(last[1]), 290);
  near(Number(last[2]), 170 - 150 / 1.1, 1e-9);
});

test('gumbel reads Yn and Sn by record length', () => {
  const short = run('gumbel', { n: 10, T: 100 });
  assert.equal(short.out.res[0].label, 'Hujan rencana R100');
  near(short.out.res[0].value, 203.0705, 1e-6);
  assert.equal(short.rows['Yn / Sn'], '0.4952 / 0.9496');
  near(short.rows['K'], 4.322819, 1e-6);

  const long = run('gumbel', { n: 100, T: 2 });
  assert.equal(long.rows['Yn / Sn'], '0.56 / 1.2065');
  near(long.out.res[0].value, 90.99074, 1e-6);
  const n = byId('gumbel').inputs.find((i) => i.id === 'n');
  assert.deepEqual(n.options.map((o) => o[0]), [10, 15, 20, 25, 30, 40, 50, 100]);
  assert.deepEqual(n.options[7], [100, '100 tahun']);
  for (const over of [{ x: 1, s: 0.1 }, { x: 500, s: 200, n: 10 }]) assertSvg(run('gumbel', over).svg, 320, 200);
});

// ---------------------------------------------------------------- gerusan-pilar

test('gerusan-pilar at its defaults', () => {
  const { out, steps, svg } = run('gerusan-pilar');
  expectRows(out, [
    ['Bilangan Froude', 0.3686675, '', false, 3],
    ['K1 × K2 × K3', '1,00 × 1,000 × 1.1', '', false, undefined],
    ['Kedalaman gerusan ys', 2.368841, 'm', true, 2],
    ['Batas atas', 2.88, 'm', false, 2],
    ['Lebar lubang gerusan (≈ 2ys tiap sisi)', 4.737682, 'm', false, 2],
    ['Elevasi dasar pondasi disarankan di bawah gerusan', 3.368841, 'm', true, 2],
  ]);
  assert.deepEqual(steps, [
    'Fr = V/√(gy) = 0,369',
    'K2 = (cos θ + L/a·sin θ)^0,65 = 1,000',
    'ys = 2,0·y·K1·K2·K3·(a/y)^0,65·Fr^0,43 = 2,37 m (≤ 2,88 m)',
  ]);
  assertSvg(svg, 320, 210);
  assert.match(svg, />ys 2,37 m</);
});

test('gerusan-pilar: attack angle, nose shape, bed factor and the cap', () => {
  // HEC-18 (4th ed.) CSU equation ys/a = 2,0·K1·K2·K3·(y1/a)^0,35·Fr^0,43, the bound ys ≤ 2,4a
  // (Fr ≤ 0,8) or 3,0a only for a round nose aligned with the flow (θ ≤ 5°).
  // Defaults a 1,2, L 6, y 3, V 2, K3 1,1: Fr = 2/√(9,81·3) = 0,36867, Fr^0,43 = 0,65110,
  // (3/1,2)^0,35 = 2,5^0,35 = 1,37809, so ys = 1,2 × 2,0 × 1,1 × 1,37809 × 0,65110 × K1·K2
  // = 2,36884·K1·K2 m, cap 2,4 × 1,2 = 2,88 m.
  // [inputs, K1 × K2 × K3 text, scour, bound shown in the step]
  const cases = [
    // round nose at 30°: K2 = (cos 30° + 5 sin 30°)^0,65 = 3,36603^0,65 = 2,20118;
    // ys = 2,36884 × 2,20118 = 5,214 m, no longer capped at 2,88 (skewed flow)
    [{ th: 30 }, '1,00 × 2,201 × 1.1', 5.214, false],
    [{ th: 30, K1: 1.1 }, '1,00 × 2,201 × 1.1', 5.214, false], // above 5° the nose no longer counts
    // θ 3°: K2 = (0,99863 + 5 × 0,05234)^0,65 = 1,26033^0,65 = 1,16227; 2,36884 × 1,16227 = 2,7533
    [{ th: 3 }, '1,00 × 1,162 × 1.1', 2.7533, true],
    // θ 5°, round: K2 = (0,99619 + 5 × 0,08716)^0,65 = 1,43198^0,65 = 1,26287; 2,36884 × 1,26287
    // = 2,9915 > 2,88: the bound still holds at 5° ...
    [{ th: 5 }, '1,00 × 1,263 × 1.1', 2.88, true],
    // ... and no longer at 5,5°: K2 = (0,99540 + 5 × 0,09585)^0,65 = 1,47464^0,65 = 1,28696;
    // 2,36884 × 1,28696 = 3,0486
    [{ th: 5.5 }, '1,00 × 1,287 × 1.1', 3.0486, false],
    // sharp nose at 10°: K2 = (0,98481 + 5 × 0,17365)^0,65 = 1,85305^0,65 = 1,49327; 2,36884 × 1,49327 = 3,5373
    [{ K1: 0.9, th: 10 }, '1,00 × 1,493 × 1.1', 3.5373, false],
    // square nose aligned, dunes K3 1,3: 2,36884 × 1,1 × 1,3/1,1 = 3,0795 (2,88 under the old cap)
    [{ K1: 1.1, K3: 1.3 }, '1,10 × 1,000 × 1.3', 3.0795, false],
    [{ K1: 0.9 }, '0,90 × 1,000 × 1.1', 2.1320, false], // 2,36884 × 0,9, below the bound anyway
    // a group of cylinders is round: 1,0 × 2,36884 × 1,3/1,1 = 2,7995 ≤ 2,88
    [{ K3: 1.3 }, '1,00 × 1,000 × 1.3', 2.7995, true],
    // a 0,5 round pier in 1 m at 5 m/s: Fr = 5/√9,81 = 1,5964 > 0,8, bound 3 × 0,5 = 1,5 m;
    // CSU 0,5 × 2,0 × 1,1 × 2^0,35 × 1,5964^0,43 = 0,5 × 2,2 × 1,27456 × 1,22260 = 1,714 → 1,5
    [{ a: 0.5, y: 1, V: 5 }, '1,00 × 1,000 × 1.1', 1.5, true],
    // square nose a 1,0, y 6, V 3, aligned: Fr = 3/√(9,81·6) = 0,39103, Fr^0,43 = 0,66781,
    // 6^0,35 = 1,87217; ys = 1,0 × 2,0 × 1,1 × 1,1 × 1,87217 × 0,66781 = 3,0256 m (2,40 under the old cap)
    [{ a: 1, y: 6, V: 3, K1: 1.1 }, '1,10 × 1,000 × 1.1', 3.0256, false],
  ];
  for (const [over, factors, ys, bounded] of cases) {
    const { out, steps } = run('gerusan-pilar', over);
    assert.equal(out.res[1].value, factors, JSON.stringify(over));
    near(out.res[2].value, ys, 2e-4, JSON.stringify(over));
    near(out.res[4].value, 2 * ys, 4e-4, JSON.stringify(over));
    assert.equal(/\(≤ [\d,]+ m\)$/.test(steps[2]), bounded, JSON.stringify(over));
  }
  const fast = run('gerusan-pilar', { a: 0.5, y: 1, V: 5 });
  near(fast.rows['Batas atas'], 1.5, 1e-9);
  assert.equal(fast.steps[2], 'ys = 2,0·y·K1·K2·K3·(a/y)^0,65·Fr^0,43 = 1,50 m (≤ 1,50 m)');
  const skew = run('gerusan-pilar', { th: 30 });
  near(skew.rows['Batas atas'], 2.88, 1e-9); // the bound of an aligned round nose, shown for reference
  assert.equal(
    skew.steps[2],
    'ys = 2,0·y·K1·K2·K3·(a/y)^0,65·Fr^0,43 = 5,21 m (tanpa batas atas: batas hanya untuk ujung bulat searah aliran, θ ≤ 5°)',
  );
  for (const over of [{ a: 0.1, y: 0.1, V: 0.05 }, { a: 4, y: 6, V: 4, th: 90 }]) assertSvg(run('gerusan-pilar', over).svg, 320, 210);
});

// ---------------------------------------------------------------- garis-pandang

test('garis-pandang at its defaults: fifteen rows, the last riser too tall', () => {
  const { out, steps, svg } = run('garis-pandang');
  expectRows(out, [
    ['Kedalaman area duduk', 13.3, 'm', false, 2],
    ['Beda tinggi lantai baris terakhir', 3.055719, 'm', true, 2],
    ['Kenaikan per baris (maks)', 266.0366, 'mm', true, 0],
    ['Kenaikan per baris (baris 2)', 147, 'mm', false, 0],
    ['Kemiringan rata-rata', 12.93934, '°', false, 1],
    ['Lantai baris terakhir di atas titik fokus', 2.085719, 'm', false, 2],
  ]);
  assert.deepEqual(out.checks, [
    verdict('Kemiringan rata-rata ≤ 35°', true, 'AMAN / OK'),
    verdict('Kenaikan baris ≤ 200 mm tanpa anak tangga tambahan di lorong', false, 'BUAT ANAK TANGGA LORONG'),
  ]);
  assert.deepEqual(steps, [
    'E(n+1) = (E(n) + C) × (D(n) + T) / D(n)',
    'Baris di D = 4,00 m: tinggi mata 0,150 m, lantai -0,970 m',
    'Baris di D = 5,90 m: tinggi mata 0,461 m, lantai -0,659 m',
    'Baris di D = 7,80 m: tinggi mata 0,831 m, lantai -0,289 m',
    'Baris di D = 9,70 m: tinggi mata 1,245 m, lantai 0,125 m',
    'Baris di D = 11,60 m: tinggi mata 1,695 m, lantai 0,575 m',
    'Baris di D = 13,50 m: tinggi mata 2,174 m, lantai 1,054 m',
    'Baris di D = 15,40 m: tinggi mata 2,679 m, lantai 1,559 m',
    'Baris di D = 17,30 m: tinggi mata 3,206 m, lantai 2,086 m',
  ]);
  assertSvg(svg, 320, 200);
  assert.equal(countOf(svg, /class="ray"/g), 15);
  assert.equal(countOf(svg, /class="lamp"/g), 15);
  // The stepped floor: a start point and two points per row.
  assert.equal(svg.match(/<polyline points="([^"]*)" class="thick"/)[1].split(' ').length, 31);
});

test('garis-pandang: two rows by hand, a gentle hall that passes, and the row limits', () => {
  const two = run('garis-pandang', { n: 2 });
  near(two.rows['Beda tinggi lantai baris terakhir'], 0.147, 1e-9); // (0,15 + 0,09) × 4,95/4 − 0,15
  near(two.rows['Kemiringan rata-rata'], 8.796008, 1e-6);
  assert.equal(two.steps.length, 3);

  const gentle = run('garis-pandang', { n: 8, T: 0.9, D1: 6, E1: 0.3, C: 60 });
  near(gentle.rows['Kenaikan per baris (maks)'], 150.4608, 1e-6);
  near(gentle.rows['Kenaikan per baris (baris 2)'], 114, 1e-9);
  assert.deepEqual(gentle.out.checks.map((c) => c.text), ['AMAN / OK', 'OK']);
  assert.equal(gentle.steps.length, 9); // every row when ⌊n/6⌋ = 1

  const many = run('garis-pandang', { n: 60 });
  assertSvg(many.svg, 320, 200);
  assert.equal(many.steps.length, 1 + 6 + 1); // rows 0, 10, … 50 and the last
  assert.equal(countOf(many.svg, /class="ray"/g), 10); // rows 0, 7, … 56 and the last

  // One row has no riser, and a runaway count must not lock the page.
  const def = byId('garis-pandang');
  assert.throws(() => def.calc({ ...defaults(def), n: 1 }));
  assert.throws(() => def.calc({ ...defaults(def), n: 1e12 }));
  assert.throws(() => def.svg({ ...defaults(def), n: 1e12 }, { res: [] }));
});

// ---------------------------------------------------------------- pmv-ppd

test('pmv-ppd reproduces the reference points at 22 °C and 27 °C', () => {
  const still = { va: 0.1, rh: 60, met: 1.2, clo: 0.5 };
  const cool = run('pmv-ppd', { ...still, ta: 22, tr: 22 });
  near(cool.rows['PMV'], -0.75, 0.005);
  near(cool.rows['PPD (tidak puas)'], 16.9, 0.003);
  assert.equal(cool.rows['Sensasi termal'], 'Agak sejuk');
  assert.equal(cool.rows['Kategori ISO 7730'], 'di luar kategori');
  assert.equal(cool.out.checks[0].ok, false);

  const warm = run('pmv-ppd', { ...still, ta: 27, tr: 27 });
  near(warm.rows['PMV'], 0.77, 0.005);
  near(warm.rows['PPD (tidak puas)'], 17.3, 0.003);
  assert.equal(warm.rows['Sensasi termal'], 'Agak hangat');
});

test('pmv-ppd at its defaults', () => {
  const { out, steps, svg } = run('pmv-ppd');
  assert.deepEqual(
    out.res.map((r) => [r.label, r.unit, r.main, r.dec]),
    [
      ['PMV', '', true, 2],
      ['PPD (tidak puas)', '%', true, 1],
      ['Sensasi termal', '', true, undefined],
      ['Kategori ISO 7730', '', false, undefined],
      ['Suhu operatif ≈', '°C', false, 1],
      ['Suhu permukaan pakaian', '°C', false, 1],
    ],
  );
  near(out.res[0].value, 0.364, 0.0015);
  near(out.res[1].value, 7.8, 0.01);
  assert.equal(out.res[2].value, 'Netral (nyaman)');
  assert.equal(out.res[3].value, 'B');
  near(out.res[4].value, 26.5);
  near(out.res[5].value, 30.43, 0.0002);
  assert.deepEqual(out.checks, [verdict('−0,5 ≤ PMV ≤ +0,5 (PPD ≤ 10%)', true, 'AMAN / OK')]);
  assert.equal(
    steps[0],
    'PMV = [0,303·e^(−0,036M) + 0,028] × (M − W − kehilangan panas: difusi, keringat, respirasi laten & sensibel, radiasi, konveksi)',
  );
  assert.equal(steps[1], 'Iterasi suhu pakaian → tcl = 30,43 °C');
  assert.equal(steps[2], 'PMV = 0,364; PPD = 100 − 95·e^(−0,03353PMV⁴ − 0,2179PMV²) = 7,8%');
  assertSvg(svg, 320, 160);
  assert.equal(countOf(svg, /<rect x="[^"]*" y="70" width="37.1" height="26" fill="#[0-9a-f]{6}" opacity="0.85"\/>/g), 7);
  assert.match(svg, />PPD 8% — Netral \(nyaman\)</);
  assert.match(svg, />PMV 0,36</);
});

test('pmv-ppd at the extremes: the pointer stops at the ends of the scale', () => {
  const cold = run('pmv-ppd', { ta: 10, tr: 10, va: 1, rh: 20, met: 1, clo: 0.36 });
  assert.ok(cold.rows['PMV'] < -3);
  assert.equal(cold.rows['Sensasi termal'], 'Dingin');
  assert.match(cold.svg, /<polygon points="30,66 22,52 38,52" class="bar"/);
  assert.match(cold.svg, />PMV -3,00</);

  const hot = run('pmv-ppd', { ta: 40, tr: 50, va: 0, rh: 90, met: 2, clo: 1 });
  assert.ok(hot.rows['PMV'] > 3);
  assert.equal(hot.rows['Sensasi termal'], 'Panas');
  assert.equal(hot.rows['Kategori ISO 7730'], 'di luar kategori');
  assert.match(hot.svg, /<polygon points="290,66 282,52 298,52" class="bar"/);
  assert.match(hot.svg, />PMV 3,00</);
  near(hot.rows['PPD (tidak puas)'], 100, 0.01);
});

// ---------------------------------------------------------------- bad input

test('a verdict fails rather than pass on an infinite figure reached from several fields at once', () => {
  // [calculator, values, row judged, its value, verdict]
  const cases = [
    // A velocity of -1e308 m/s: ΔH = a·v/g and the maximum pressure are minus infinity.
    ['water-hammer', { v: -1e308 }, 'Tekanan maksimum', -Infinity, 'Tekanan maks ≤ PN 10 bar'],
    // A pipe 1e308 mm across at 214 °C: the film term vanishes, so the heat flow is minus
    // infinity and the surface temperature infinite, with or without insulation.
    ['insulasi-pipa', { Tf: 214, D: 1e308 }, 'Suhu permukaan dengan insulasi', Infinity, 'Suhu permukaan > titik embun (tidak mengembun)'],
    // A saturation flow of -0 for phase 1: Y = 600 / -0.
    ['webster', { s1: -0 }, 'ΣY (rasio arus kritis)', -Infinity, 'ΣY < 0,85 (simpang tidak lewat jenuh)'],
    // A first row at the focal point (D1 = -0): the sight lines rise without end.
    ['garis-pandang', { D1: -0 }, 'Beda tinggi lantai baris terakhir', -Infinity, 'Kemiringan rata-rata ≤ 35°'],
    // Rows 0,4 m apart going backwards from D1 = 0: the second row's eye lies at minus infinity.
    ['garis-pandang', { n: 2, T: -0.4, D1: 0, E1: 3.016184503417485, C: 1000, eye: 4.440099121067327 },
      'Kenaikan per baris (maks)', -Infinity, 'Kenaikan baris ≤ 200 mm tanpa anak tangga tambahan di lorong'],
    // A clearance of -1e308 mm over rows 13 m apart: the riser, -4,25e305 m, is beyond reach in mm.
    ['garis-pandang', { n: 2, T: 13, C: -1e308 }, 'Kenaikan per baris (maks)', -Infinity,
      'Kenaikan baris ≤ 200 mm tanpa anak tangga tambahan di lorong'],
  ];
  for (const [id, over, row, value, label] of cases) {
    const { out, rows } = run(id, over);
    assert.equal(rows[row], value, `${id} ${row}`);
    assert.equal(check(out, label).ok, false, `${id} ${label}`);
  }
});

// The result rows (by position) each verdict judges: a passing verdict must rest on finite figures.
const JUDGED = {
  'water-hammer': [5],
  'insulasi-pipa': [0, 4],
  'kapasitas-jalan': [4],
  webster: [1, 3],
  'garis-pandang': [2, 4],
  'pmv-ppd': [0],
};

test('a zero, negative or huge value in any field neither hangs nor passes a check on a non-finite figure', () => {
  sweepBadInput(defs, [0, -5, 1e12, 1e300], {
    judge({ def, out, where }) {
      if (!out.checks.some((c) => c.ok)) return;
      for (const i of JUDGED[def.id]) {
        assert.ok(Number.isFinite(out.res[i].value), `${where}: a verdict passes on "${out.res[i].label}" = ${out.res[i].value}`);
      }
    },
  });
});
