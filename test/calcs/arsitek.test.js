import test from 'node:test';
import assert from 'node:assert/strict';
import { fmt } from '../../core/core.js';
import {
  catalogue, byId, defaults, run, check, near, assertSvg, verdicts, countClass, countOf, opts, shownRows, mainLabels,
  sweepBadInput,
} from '../support/calc.js';

const defs = await catalogue('arsitek');
const { ARS } = await import('../../calcs/arsitek.js');

// ---------------------------------------------------------------- independent solar reference
// The NOAA solar calculator equations (no refraction), for comparing the simpler routine.
const rd = (d) => (d * Math.PI) / 180;
const dg = (x) => (x * 180) / Math.PI;
function noaa(lat, lon, tz, year, month, day, hour) {
  const jd = Date.UTC(year, month - 1, day) / 86400000 + 2440587.5 + (hour - tz) / 24;
  const T = (jd - 2451545) / 36525;
  const L0 = (((280.46646 + T * (36000.76983 + T * 0.0003032)) % 360) + 360) % 360;
  const M = 357.52911 + T * (35999.05029 - 0.0001537 * T);
  const e = 0.016708634 - T * (0.000042037 + 0.0000001267 * T);
  const Ceq = Math.sin(rd(M)) * (1.914602 - T * (0.004817 + 0.000014 * T)) + Math.sin(rd(2 * M)) * (0.019993 - 0.000101 * T) + Math.sin(rd(3 * M)) * 0.000289;
  const omega = 125.04 - 1934.136 * T;
  const lambda = L0 + Ceq - 0.00569 - 0.00478 * Math.sin(rd(omega));
  const eps = 23 + (26 + (21.448 - T * (46.815 + T * (0.00059 - T * 0.001813))) / 60) / 60 + 0.00256 * Math.cos(rd(omega));
  const decl = dg(Math.asin(Math.sin(rd(eps)) * Math.sin(rd(lambda))));
  const y = Math.tan(rd(eps / 2)) ** 2;
  const eot = 4 * dg(y * Math.sin(2 * rd(L0)) - 2 * e * Math.sin(rd(M)) + 4 * e * y * Math.sin(rd(M)) * Math.cos(2 * rd(L0)) - 0.5 * y * y * Math.sin(4 * rd(L0)) - 1.25 * e * e * Math.sin(2 * rd(M)));
  const tst = (((hour * 60 + eot + 4 * lon - 60 * tz) % 1440) + 1440) % 1440;
  const ha = tst / 4 < 0 ? tst / 4 + 180 : tst / 4 - 180;
  const zen = dg(Math.acos(Math.sin(rd(lat)) * Math.sin(rd(decl)) + Math.cos(rd(lat)) * Math.cos(rd(decl)) * Math.cos(rd(ha))));
  const a = dg(Math.acos((Math.sin(rd(lat)) * Math.cos(rd(zen)) - Math.sin(rd(decl))) / (Math.cos(rd(lat)) * Math.sin(rd(zen)))));
  return { decl, eot, alt: 90 - zen, az: ha > 0 ? (a + 180) % 360 : (540 - a) % 360 };
}

// ---------------------------------------------------------------- registration and shared bundle

test('registers the thirteen architecture calculators in order, without tags or theory', () => {
  assert.deepEqual(
    defs.map((d) => d.id),
    ['kdb-klb', 'gsb', 'daylight', 'natural-ventilation', 'sun-position', 'sun-shading', 'reverberation', 'space-program', 'building-efficiency', 'sanitary-fixtures', 'drawing-scale', 'ottv', 'parking-demand'],
  );
  for (const d of defs) {
    assert.equal(d.cat, 'arsitek', d.id);
    assert.ok(d.std.length >= 1 && d.name && d.desc, d.id);
    assert.equal(d.tags, undefined, d.id);
    assert.equal(d.theory, undefined, d.id);
  }
});

test('identity texts of a few calculators', () => {
  assert.equal(byId('kdb-klb').name, 'KDB, KLB & KDH (Intensitas Bangunan)');
  assert.deepEqual(byId('kdb-klb').std, ['Permen ATR/BPN 11/2021', 'PP 16/2021']);
  assert.deepEqual(byId('sun-position').std, ['NOAA / Duffie-Beckman']);
  assert.equal(byId('reverberation').name, 'Akustik Ruang — Waktu Dengung (Sabine)');
  assert.deepEqual(byId('sanitary-fixtures').std, ['IPC Tabel 403.1', 'SNI 03-7065-2005 (pembanding)']);
  assert.equal(byId('parking-demand').desc, 'Jumlah satuan ruang parkir (SRP) mobil dan motor yang dibutuhkan berdasarkan fungsi dan luas/kapasitas bangunan.');
});

test('input ids and defaults of every calculator, in display order', () => {
  const loc = { lat: -7.25, lon: 112.75, tz: 7, month: 6, day: 21, hour: 15 };
  const want = {
    'kdb-klb': { A: 200, kdb: 60, klb: 1.2, kdh: 20, fp: 110, nf: 2, up: 90, green: 45 },
    gsb: { W: 10, D: 20, row: 8, gsbF: 4, gsbS: 0, gsbB: 2, kdb: 60 },
    daylight: { L: 6, Wd: 4, H: 3, Aw: 4, T: 0.8, theta: 70, Rf: 0.5, Eo: 10000 },
    'natural-ventilation': { Af: 24, H: 3, Ai: 1.2, Ao: 1.2, vw: 1.5, dCp: 0.8 },
    'sun-position': loc,
    'sun-shading': { ...loc, ori: 270, Hw: 1.5, Ww: 1.2 },
    reverberation: { L: 15, W: 10, H: 4, fn: 0.6, af: 0.02, ac: 0.05, aw: 0.02, p: 30 },
    'space-program': { std: 10, n: 50, circ: 30, serv: 15, nf: 2 },
    'building-efficiency': { G: 1500, core: 220, circ: 110, wall: 40, type: 'off' },
    'sanitary-fixtures': { fn: 'off', m: 60, w: 60, ur: 50 },
    'drawing-scale': { real: 24, real2: 15, sc: 100, paper: '297x420', margin: 40 },
    ottv: { ori: 243, wwr: 40, a: 0.5, Uw: 2.8, tde: 12, Uf: 5.8, SCk: 0.7, SCe: 0.8 },
    'parking-demand': { fn: 'off|1.5|100', q: 5000, moto: 3, am: 30 },
  };
  for (const d of defs) {
    assert.deepEqual(Object.keys(defaults(d)), Object.keys(want[d.id]), d.id);
    assert.deepEqual(defaults(d), want[d.id], d.id);
  }
});

test('choice lists carry the values their calculations read', () => {
  assert.deepEqual(opts('ottv', 'ori').map((o) => o[0]), [130, 113, 112, 97, 97, 176, 243, 211]);
  assert.deepEqual(opts('ottv', 'ori')[4], [97, 'Selatan (SF 97)']);
  assert.deepEqual(opts('drawing-scale', 'sc').map((o) => o[0]), [1, 5, 10, 20, 50, 100, 200, 250, 500, 1000]);
  assert.deepEqual(opts('drawing-scale', 'sc')[9], [1000, '1:1000']);
  assert.deepEqual(opts('drawing-scale', 'paper')[0], ['841x1189', 'A0 (841 × 1189 mm)']);
  assert.deepEqual(opts('parking-demand', 'fn')[6], ['uni|0.2|1', 'Perguruan tinggi (0,2 SRP / mahasiswa)']);
  assert.deepEqual(opts('reverberation', 'fn')[3], [1.5, 'Gereja / masjid – pidato & musik (1,5 s)']);
  assert.deepEqual(opts('space-program', 'std')[7], [35, 'Kamar hotel standar (35 m²/kamar)']);
  assert.deepEqual(opts('sun-shading', 'ori'), ARS.ORI);
});

test('ARS publishes the month names, the eight orientations and fresh location fields', () => {
  assert.deepEqual(Object.keys(ARS).sort(), ['MONTHS', 'ORI', 'hhmm', 'locInputs', 'sunPos']);
  assert.equal(ARS.MONTHS.length, 12);
  assert.equal(ARS.MONTHS[0], 'Januari');
  assert.equal(ARS.MONTHS[11], 'Desember');
  assert.deepEqual(ARS.ORI[3], [135, 'Tenggara (135°)']);
  assert.deepEqual(ARS.ORI[7], [315, 'Barat Laut (315°)']);

  const loc = ARS.locInputs();
  assert.deepEqual(loc.map((i) => [i.id, i.type, i.label, i.def]), [
    ['lat', 'num', 'Lintang (latitude)', -7.25],
    ['lon', 'num', 'Bujur (longitude)', 112.75],
    ['tz', 'sel', 'Zona waktu', 7],
    ['month', 'sel', 'Bulan', 6],
    ['day', 'num', 'Tanggal', 21],
    ['hour', 'num', 'Jam lokal', 15],
  ]);
  assert.deepEqual([loc[0].min, loc[0].max, loc[4].min, loc[4].max, loc[4].step, loc[5].min, loc[5].max], [-66, 66, 1, 31, 1, 0, 24]);
  assert.deepEqual(loc[2].options, [[7, 'WIB (UTC+7)'], [8, 'WITA (UTC+8)'], [9, 'WIT (UTC+9)']]);
  assert.deepEqual(loc[3].options[11], [12, 'Desember']);

  // A caller changing its copy's default must not touch anyone else's fields.
  loc[5].def = 9;
  assert.equal(ARS.locInputs()[5].def, 15);
  assert.equal(byId('sun-position').inputs[5].def, 15);
  assert.notEqual(byId('sun-position').inputs[0], byId('sun-shading').inputs[0]);
});

// ---------------------------------------------------------------- solar operations

test('sunPos at Surabaya, 21 June, 15.00 matches the worked figures', () => {
  const s = ARS.sunPos(-7.25, 112.75, 7, 6, 21, 15);
  assert.equal(s.n, 172);
  near(s.dec, 23.45, 0.005 / 23.45);
  near(s.EoT, -1.5, 1e-9);
  near(s.st, 15 + 29.5 / 60, 1e-9); // 15 + (4·(112.75 − 105) − 1.5)/60
  near(s.H, 52.375, 1e-9);
  assert.equal(fmt(s.alt, 2), '30,36');
  assert.equal(fmt(s.az, 2), '302,64');
  assert.equal(fmt(s.sunrise, 2), '5,66');
  assert.equal(fmt(s.daylen, 2), '11,70');
});

test('sunPos counts days without leap years and on past the month end', () => {
  assert.equal(ARS.sunPos(0, 105, 7, 1, 1, 12).n, 1);
  assert.equal(ARS.sunPos(0, 105, 7, 3, 1, 12).n, 60);
  assert.equal(ARS.sunPos(0, 105, 7, 2, 31, 12).n, 62);
  assert.equal(ARS.sunPos(0, 105, 7, 12, 31, 12).n, 365);
});

test('sunPos at the polar edges of the latitude range', () => {
  assert.equal(ARS.sunPos(66, 112.75, 7, 6, 21, 15).daylen, 24);
  const south = ARS.sunPos(-66, 112.75, 7, 6, 21, 12);
  near(south.daylen, 2.76, 0.005 / 2.76);
  near(south.alt, 0.37, 0.01 / 0.37);
});

test('sunPos stays within about a degree of the NOAA equations', () => {
  // [lat, lon, tz, month, day, hour]; azimuth is only compared below 60° of altitude, where it is
  // well conditioned.
  const cases = [
    [-7.25, 112.75, 7, 6, 21, 15],
    [-7.25, 112.75, 7, 12, 21, 9],
    [-6.2, 106.8, 7, 3, 21, 12],
    [3.6, 98.7, 7, 9, 23, 8],
    [-5.1, 119.4, 8, 1, 15, 16.5],
    [40, -74, -5, 7, 4, 14],
  ];
  for (const [lat, lon, tz, month, day, hour] of cases) {
    const s = ARS.sunPos(lat, lon, tz, month, day, hour);
    const ref = noaa(lat, lon, tz, 2023, month, day, hour);
    const at = `${lat} ${month}/${day} ${hour}h`;
    assert.ok(Math.abs(s.dec - ref.decl) < 1.5, `${at} declination ${s.dec} vs ${ref.decl}`);
    assert.ok(Math.abs(s.EoT - ref.eot) < 1.5, `${at} EoT ${s.EoT} vs ${ref.eot}`);
    assert.ok(Math.abs(s.alt - ref.alt) < 1, `${at} altitude ${s.alt} vs ${ref.alt}`);
    if (ref.alt < 60) assert.ok(Math.abs(s.az - ref.az) < 1.5, `${at} azimuth ${s.az} vs ${ref.az}`);
  }
});

test('hhmm writes clock times with rounding to the minute', () => {
  const cases = [
    [15.5, '15.30'],
    [5.66, '05.40'],
    [0, '00.00'],
    [24, '00.00'],
    [10.125, '10.08'], // 607.5 minutes: halves go up
    [23.995, '24.00'],
    [-0.5, '23.30'],
    [25.25, '01.15'],
  ];
  for (const [h, want] of cases) assert.equal(ARS.hhmm(h), want, String(h));
});

// ---------------------------------------------------------------- kdb-klb

test('kdb-klb at its defaults', () => {
  const { out, steps, svg } = run('kdb-klb');
  assert.deepEqual(shownRows(out), [
    ['Luas dasar maks (KDB)', '120', 'm²'],
    ['Luas lantai total maks (KLB)', '240', 'm²'],
    ['Jumlah lantai teoritis (KLB/KDB)', '2,0', 'lantai'],
    ['Ruang hijau minimum (KDH)', '40', 'm²'],
    ['Rencana luas total lantai', '200', 'm²'],
    ['KDB rencana', '55,0', '%'],
    ['KLB rencana', '1,00', ''],
    ['KDH rencana', '22,5', '%'],
  ]);
  assert.deepEqual(mainLabels(out), ['Luas dasar maks (KDB)', 'Luas lantai total maks (KLB)', 'Ruang hijau minimum (KDH)']);
  assert.deepEqual(verdicts(out), [
    ['Luas dasar ≤ KDB', true, 'AMAN / OK'],
    ['Total lantai ≤ KLB', true, 'AMAN / OK'],
    ['Ruang hijau ≥ KDH', true, 'AMAN / OK'],
  ]);
  assert.deepEqual(out.notes, ['Nilai KDB/KLB/KDH/GSB/KTB resmi tercantum dalam KKPR / KRK (Keterangan Rencana Kota) dari Pemda — wajib untuk PBG (pengganti IMB).']);
  assert.deepEqual(steps, [
    'Luas dasar maks = 200 × 60% = 120,0 m²',
    'Luas lantai maks = 200 × 1.2 = 240,0 m²',
    'RTH min = 200 × 20% = 40,0 m²',
    'Rencana total = 110 + (2 − 1) × 90 = 200,0 m²',
  ]);
  assertSvg(svg, 320, 210);
  assert.match(svg, /lahan 200 m²/);
});

test('kdb-klb fails each limit that the plan exceeds', () => {
  const over = run('kdb-klb', { fp: 130, nf: 4, green: 30 }).out; // total 130 + 3 × 90 = 400 > 240
  assert.deepEqual(over.checks.map((c) => [c.ok, c.text]), [
    [false, 'TIDAK MEMENUHI'],
    [false, 'TIDAK MEMENUHI'],
    [false, 'TIDAK MEMENUHI'],
  ]);
  near(run('kdb-klb', { fp: 130, nf: 4 }).rows['KLB rencana'], 2);
  // Exactly on the limits still passes.
  assert.ok(run('kdb-klb', { fp: 120, green: 40 }).out.checks.every((c) => c.ok));
});

test('kdb-klb draws a footprint or garden larger than the plot at the plot size', () => {
  const { svg } = run('kdb-klb', { fp: 500, green: 900 });
  assertSvg(svg, 320, 210);
  assert.match(svg, /<rect x="80" y="25" width="160" height="160" class="hl2"\/>/);
  assert.match(svg, /<rect x="80" y="15" width="160" height="160" class="hl"\/>/);
  // A quarter of the plot is a square of half the side.
  assert.match(run('kdb-klb', { fp: 50 }).svg, /<rect x="120" y="25" width="80" height="80" class="hl2"\/>/);
  assertSvg(run('kdb-klb', { A: 1, fp: 0, green: 0 }).svg, 320, 210);
});

test('kdb-klb refuses a plot without area', () => {
  assert.throws(() => run('kdb-klb', { A: 0, fp: 0, green: 0 }), /Luas lahan/);
});

// ---------------------------------------------------------------- gsb

test('gsb at its defaults: the KDB governs', () => {
  const { out, steps, svg } = run('gsb');
  assert.deepEqual(shownRows(out), [
    ['Luas lahan', '200', 'm²'],
    ['Amplop GSB', '10,00 × 14,00', 'm'],
    ['Luas amplop GSB', '140', 'm²'],
    ['Batas KDB', '120', 'm²'],
    ['Luas dasar maksimum', '120', 'm²'],
    ['Pembatas', 'KDB', ''],
    ['Saran GSB depan (½ Rumija)', '4', 'm'],
  ]);
  assert.deepEqual(mainLabels(out), ['Luas dasar maksimum', 'Pembatas']);
  assert.deepEqual(verdicts(out), [['GSB depan ≥ ½ Rumija (acuan umum)', true, 'OK']]);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Lebar efektif = 10 − 2 × 0 = 10,00 m',
    'Kedalaman efektif = 20 − 4 − 2 = 14,00 m',
    'Amplop = 140,0 m²; KDB = 120,0 m² → dipakai 120,0 m²',
  ]);
  // fit(10, 20 + 4, 200, 170) = 170/24 per metre; the canvas is the plot depth plus 50.
  assertSvg(svg, 320, 20 * (170 / 24) + 50);
  assert.match(svg, />GSB 4<\/text>/);
});

test('gsb governing limit, empty envelopes and the Rumija advice', () => {
  const tie = run('gsb', { gsbF: 6 }); // envelope 10 × 12 = 120 = KDB limit
  assert.equal(tie.rows['Luas amplop GSB'], 120);
  assert.equal(tie.rows['Pembatas'], 'KDB');

  const sides = run('gsb', { gsbS: 2 }); // 6 × 14 = 84 < 120
  assert.equal(sides.rows['Luas dasar maksimum'], 84);
  assert.equal(sides.rows['Pembatas'], 'Garis sempadan');

  const swallowed = run('gsb', { gsbS: 6 });
  assert.equal(swallowed.rows['Amplop GSB'], '0,00 × 14,00');
  assert.equal(swallowed.rows['Luas dasar maksimum'], 0);
  assert.equal(swallowed.rows['Pembatas'], 'Garis sempadan');
  assert.equal(swallowed.steps[0], 'Lebar efektif = 10 − 2 × 6 = 0,00 m');

  const wide = run('gsb', { row: 10 });
  assert.equal(wide.rows['Saran GSB depan (½ Rumija)'], 5);
  assert.deepEqual(verdicts(wide.out), [['GSB depan ≥ ½ Rumija (acuan umum)', false, 'CEK PERDA']]);
});

test('gsb draws setbacks that swallow the plot as an empty envelope', () => {
  for (const over of [{ gsbS: 6 }, { gsbF: 15, gsbB: 10 }, { W: 40, D: 5, row: 30 }, { W: 1, D: 60, row: 0 }]) {
    const { svg } = run('gsb', over);
    assert.doesNotMatch(svg, /(width|height)="-/, JSON.stringify(over));
    assert.match(svg, /<svg viewBox="0 0 320 [\d.]+"/);
  }
  assertSvg(run('gsb', { gsbS: 6 }).svg, 320, 20 * (170 / 24) + 50);
});

// ---------------------------------------------------------------- daylight

test('daylight at its defaults', () => {
  const { out, steps, svg } = run('daylight');
  assert.deepEqual(shownRows(out), [
    ['Luas seluruh permukaan dalam', '108,0', 'm²'],
    ['Daylight factor rata-rata', '2,77', '%'],
    ['Iluminansi alami rata-rata', '277', 'lux'],
    ['Rasio kaca / lantai', '16,7', '%'],
    ['Kedalaman maks agar merata', '6,9', 'm'],
  ]);
  assert.deepEqual(mainLabels(out), ['Daylight factor rata-rata', 'Iluminansi alami rata-rata']);
  near(out.res[1].value, 224 / 81); // 4 × 0.8 × 70 / (108 × 0.75)
  near(out.res[4].value, 48 / 7); // 4 / (1/4 + 1/3)
  assert.ok(out.checks.every((c) => c.ok && c.text === 'AMAN / OK'));
  assert.deepEqual(out.checks.map((c) => c.label), ['DF ≥ 2% (ruang kerja / kelas)', 'Luas jendela ≥ 10% luas lantai', 'Kedalaman ruang ≤ batas keseragaman']);
  assert.equal(out.notes.length, 1);
  assert.deepEqual(steps, [
    'A = 2(LW + LH + WH) = 108,0 m²',
    'DF = W·T·θ / (A(1 − R²)) = 4 × 0.8 × 70 / (108,0 × 0,75) = 2,77%',
    'E = DF × Eo = 277 lux',
    'Kriteria kedalaman (BRE): L/W + L/H ≤ 2/(1 − Rb)',
  ]);
  assertSvg(svg, 320, 3 * (230 / 6) + 60);
  assert.match(svg, />6 m<\/text>/);
});

test('daylight glass, depth and height branches', () => {
  const tinted = run('daylight', { T: 0.45 });
  near(tinted.out.res[1].value, (4 * 0.45 * 70) / 81);
  assert.equal(check(tinted.out, 'DF ≥ 2% (ruang kerja / kelas)').ok, false);

  const deep = run('daylight', { L: 8 }); // Atot 2(32 + 24 + 12) = 136
  near(deep.out.res[0].value, 136);
  assert.equal(check(deep.out, 'Kedalaman ruang ≤ batas keseragaman').ok, false);

  const small = run('daylight', { Aw: 2 }); // 2 / 24 = 8.3 %
  assert.equal(check(small.out, 'Luas jendela ≥ 10% luas lantai').ok, false);

  // A height of 0 takes 1 m in the depth criterion: 4 / (1/4 + 1) = 3.2.
  near(run('daylight', { H: 0 }).out.res[4].value, 3.2);
});

test('daylight refuses rooms and reflectances that make the factor infinite', () => {
  for (const over of [{ L: 0 }, { Wd: 0 }, { Rf: 1 }, { Rf: -1 }, { Rf: 1.5 }]) {
    assert.throws(() => run('daylight', over), Error, JSON.stringify(over));
  }
});

test('daylight drawing follows the room over its range', () => {
  for (const over of [{ L: 1, H: 2 }, { L: 30, H: 10 }, { Aw: 40, Wd: 1 }, { H: 0 }]) {
    const { v, svg } = run('daylight', over);
    const sc = Math.min(230 / v.L, 150 / Math.max(v.H, 1e-9));
    assertSvg(svg, 320, v.H * sc + 60);
  }
});

// ---------------------------------------------------------------- natural-ventilation

test('natural-ventilation at its defaults', () => {
  const { out, steps, svg } = run('natural-ventilation');
  assert.deepEqual(shownRows(out), [
    ['Bukaan total / luas lantai', '10,0', '%'],
    ['Luas efektif gabungan', '0,849', 'm²'],
    ['Debit ventilasi', '0,683', 'm³/detik'],
    ['Debit ventilasi', '2.459', 'm³/jam'],
    ['Pergantian udara', '34,2', 'ACH'],
    ['Bukaan minimum (5% luas lantai)', '1,20', 'm²'],
  ]);
  assert.deepEqual(out.res.map((r) => r.main), [false, false, false, true, true, false]);
  near(out.res[1].value, 1.2 / Math.SQRT2);
  near(out.res[2].value, (0.6 * 1.2 * 1.5 * Math.sqrt(0.8)) / Math.SQRT2);
  assert.deepEqual(verdicts(out), [
    ['Bukaan ≥ 5% luas lantai', true, 'AMAN / OK'],
    ['ACH ≥ 6 (kenyamanan termal tropis)', true, 'AMAN / OK'],
  ]);
  assert.deepEqual(steps, [
    '1/Aeff² = 1/Ai² + 1/Ao² → Aeff = 0,849 m²',
    'Q = Cd·Aeff·v·√ΔCp = 0,6 × 0,849 × 1.5 × √0.8 = 0,683 m³/s',
    'ACH = Q × 3600 / V = 34,2 kali/jam',
  ]);
  assertSvg(svg, 320, 170);
  assert.match(svg, /<path d="M10 109 C 120 102, 200 100, 310 104" class="diag"\/>/);
});

test('natural-ventilation with one opening closed has no cross flow', () => {
  for (const over of [{ Ai: 0 }, { Ao: 0 }]) {
    const { out } = run('natural-ventilation', over);
    assert.deepEqual([out.res[1].value, out.res[2].value, out.res[3].value, out.res[4].value], [0, 0, 0, 0]);
    near(out.res[0].value, 5); // 1.2 / 24
    assert.equal(check(out, 'Bukaan ≥ 5% luas lantai').ok, true);
    assert.equal(check(out, 'ACH ≥ 6 (kenyamanan termal tropis)').ok, false);
  }
  // Unequal openings: 1/√(1/1 + 1/4) with Ai = 1, Ao = 2.
  near(run('natural-ventilation', { Ai: 1, Ao: 2 }).out.res[1].value, 1 / Math.sqrt(1.25));
});

test('natural-ventilation refuses a room without floor or height', () => {
  assert.throws(() => run('natural-ventilation', { Af: 0 }), /Luas lantai/);
  assert.throws(() => run('natural-ventilation', { H: 0 }), /tinggi ruang/);
});

// ---------------------------------------------------------------- sun-position

test('sun-position at its defaults', () => {
  const { out, steps, svg } = run('sun-position');
  assert.deepEqual(shownRows(out), [
    ['Ketinggian (altitude)', '30,4', '°'],
    ['Azimut (dari utara, searah jarum jam)', '302,6', '°'],
    ['Arah matahari', 'BL', ''],
    ['Deklinasi', '23,45', '°'],
    ['Waktu matahari', '15.30', ''],
    ['Terbit / terbenam', '05.39 / 17.22', ''],
    ['Lama siang', '11,70', 'jam'],
    ['Panjang bayangan per 1 m tinggi', '1,71', 'm'],
  ]);
  assert.deepEqual(mainLabels(out), ['Ketinggian (altitude)', 'Azimut (dari utara, searah jarum jam)']);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(out.notes, []);
  assert.deepEqual(steps, [
    'Hari ke-n = 172; δ = 23,45° sin(360(284 + n)/365) = 23,45°',
    'EoT = -1,50 menit; waktu surya = jam + [4(λ − 15·tz) + EoT]/60 = 15,492 jam',
    'Sudut jam H = 15(ts − 12) = 52,38°',
    'sin α = sin φ sin δ + cos φ cos δ cos H → α = 30,36°',
    'cos Az = (sin δ − sin α sin φ)/(cos α cos φ) → Az = 302,64°',
  ]);
  assertSvg(svg, 320, 245);
  assert.equal(countOf(svg, /<polyline [^>]*class="ray"/g), 1);
  assert.equal(countClass(svg, 'sunc'), 1);
});

test('sun-position compass direction by azimuth sector', () => {
  // Morning in June at Surabaya the sun stands north-east; at noon in December nearly overhead
  // to the south; the December afternoon sun is south-west at a southern latitude of 30.
  const dir = (over) => run('sun-position', over).rows['Arah matahari'];
  assert.equal(dir({ hour: 9 }), 'TL');
  assert.equal(dir({ hour: 15 }), 'BL');
  assert.equal(dir({ lat: 30, month: 12, hour: 12 }), 'S');
  assert.equal(dir({ lat: 30, month: 12, hour: 8 }), 'TG');
  assert.equal(dir({ lat: 30, month: 12, hour: 16 }), 'BD');
});

test('sun-position names no direction for a latitude that gives no azimuth', () => {
  const { rows } = run('sun-position', { lat: 1e308, lon: 112.75, tz: 8, month: 9, day: 21, hour: 15 });
  assert.ok(Number.isNaN(rows['Azimut (dari utara, searah jarum jam)']));
  assert.equal(rows['Arah matahari'], '–');
});

test('sun-position with the sun below the horizon', () => {
  const { out, svg } = run('sun-position', { hour: 22 });
  const shadow = out.res[7];
  assert.deepEqual([shadow.label, shadow.value, shadow.unit], ['Panjang bayangan per 1 m tinggi', 'matahari di bawah horizon', '']);
  assertSvg(svg, 320, 245);
  assert.equal(countClass(svg, 'sunc'), 0);
  assert.equal(countOf(svg, /<polyline/g), 1); // the day's path is still drawn

  // Polar night: no quarter-hour sample has the sun up, so there is no path at all.
  const night = run('sun-position', { lat: -70, hour: 12 });
  assertSvg(night.svg, 320, 245);
  assert.equal(countOf(night.svg, /<polyline/g), 0);
  assert.equal(night.rows['Lama siang'], 0);
});

test('sun-position drawing over the input range', () => {
  for (const over of [{ lat: 66 }, { lat: -66, month: 12 }, { lon: -180, tz: 9 }, { month: 3, hour: 12 }, { hour: 0 }, { hour: 24, day: 31 }]) {
    assertSvg(run('sun-position', over).svg, 320, 245);
  }
});

// ---------------------------------------------------------------- sun-shading

test('sun-shading at its defaults: west window in the afternoon', () => {
  const { out, steps, svg } = run('sun-shading');
  assert.deepEqual(shownRows(out), [
    ['Altitude matahari', '30,4', '°'],
    ['Azimut matahari', '302,6', '°'],
    ['Status', 'Matahari mengenai muka jendela', ''],
    ['HSA (sudut bayangan horizontal)', '32,6', '°'],
    ['VSA (sudut bayangan vertikal)', '34,8', '°'],
    ['Kedalaman overstek perlu', '2,16', 'm'],
    ['Alternatif: sirip vertikal (1 sisi)', '0,77', 'm'],
  ]);
  assert.deepEqual(mainLabels(out), ['Status', 'Kedalaman overstek perlu']);
  // Consistency of the three figures: oh = Hw / tan VSA, fin = Ww · tan HSA.
  near(out.res[5].value, 1.5 / Math.tan(rd(out.res[4].value)));
  near(out.res[6].value, 1.2 * Math.tan(rd(out.res[3].value)));
  near(out.res[3].value, out.res[1].value - 270);
  assert.equal(out.notes.length, 1);
  assert.deepEqual(steps, [
    'α = 30,4°, Az = 302,6°, muka jendela 270°',
    'HSA = Az − orientasi = 32,6°',
    'VSA = atan(tan α / cos HSA) = 34,8°',
    'Overstek = tinggi jendela / tan VSA = 2,16 m',
    'Sirip = lebar jendela × tan |HSA| = 0,77 m',
  ]);
  assertSvg(svg, 320, 210);
  assert.match(svg, />2,16 m<\/text>/);
  assert.match(svg, />VSA 35°<\/text>/);
  assert.match(svg, />1.5 m<\/text>/);
});

test('sun-shading when the sun is behind the facade or down', () => {
  // East window at 15.00: HSA = 302.6 − 90 − 360 ≈ −147.4°.
  for (const over of [{ ori: 90 }, { hour: 22 }]) {
    const { out, steps, svg } = run('sun-shading', over);
    assert.deepEqual(out.res.slice(2).map((r) => r.value), ['Jendela tidak terkena matahari langsung', '–', '–', 0, 0]);
    assert.equal(steps[2], 'VSA = atan(tan α / cos HSA) = –°');
    assert.equal(steps[3], 'Overstek = tinggi jendela / tan VSA = 0 m');
    assert.equal(steps[4], 'Sirip = lebar jendela × tan |HSA| = 0 m');
    assertSvg(svg, 320, 210);
    assert.match(svg, />0,00 m<\/text>/);
    assert.match(svg, />VSA –<\/text>/);
    // The ray leaves the sill (70 per metre of window below the top at 50) at 60°.
    const ry = 50 + 1.5 * (70 / 1.5);
    assert.match(svg, new RegExp(`<line x1="200" y1="${ry}" x2="${200 - 190 * Math.cos(rd(60))}" y2="${ry - 190 * Math.sin(rd(60))}" class="ray"/>`));
    assert.match(svg, /<rect x="200" y="42" width="24" height="8" class="conc"\/>/);
  }
  assert.equal(run('sun-shading', { ori: 90 }).steps[1], 'HSA = Az − orientasi = -147,4°');
});

test('sun-shading drawing over the input range', () => {
  for (const over of [{ Hw: 0.1 }, { Hw: 5, Ww: 4 }, { ori: 315, hour: 17.5 }, { ori: 0, month: 6, hour: 12 }, { ori: 180, month: 12, hour: 12 }]) {
    assertSvg(run('sun-shading', over).svg, 320, 210);
  }
});

// ---------------------------------------------------------------- reverberation

test('reverberation at its defaults', () => {
  const { out, steps, svg } = run('reverberation');
  assert.deepEqual(shownRows(out), [
    ['Volume', '600', 'm³'],
    ['Total penyerapan A', '28,0', 'm² Sabin'],
    ['Waktu dengung RT60', '3,45', 'detik'],
    ['Target', '0,600', 'detik'],
    ['Penyerapan perlu', '161,0', 'm² Sabin'],
    ['Tambahan penyerap', '133,0', 'm² Sabin'],
    ['≈ panel akustik α 0,8', '166,3', 'm²'],
  ]);
  assert.deepEqual(mainLabels(out), ['Waktu dengung RT60', 'Tambahan penyerap']);
  assert.deepEqual(verdicts(out), [['RT dalam ±20% target', false, 'TIDAK MEMENUHI']]);
  assert.deepEqual(steps, [
    'V = 600 m³',
    'A = Σ(S·α) + orang = 150×0.02 + 150×0.05 + 200×0.02 + 30×0,45 = 28,0 m²',
    'RT = 0,161·V/A = 3,45 s',
    'A perlu = 0,161·V/RT target = 161,0 m²',
  ]);
  assertSvg(svg, 320, 180);
  assert.match(svg, />RT = 3,45 s<\/text>/);
  assert.match(svg, /<path d="M90 95 m-64 0 a64 64 0 0 1 128 0" class="dash"\/>/);
});

test('reverberation with absorbent finishes', () => {
  // Carpet, mineral tile, plaster: A = 45 + 82.5 + 4 + 13.5 = 145 → RT = 96.6/145 ≈ 0.666 s, within 20 %.
  const near20 = run('reverberation', { af: 0.3, ac: 0.55 });
  near(near20.out.res[1].value, 145);
  near(near20.out.res[2].value, 96.6 / 145);
  near(near20.out.res[5].value, 16);
  assert.equal(check(near20.out, 'RT dalam ±20% target').ok, true);

  // More absorption than needed: no extra panels, and too dead a room fails.
  const dead = run('reverberation', { af: 0.3, ac: 0.8, aw: 0.5 });
  near(dead.out.res[1].value, 278.5);
  assert.equal(dead.out.res[5].value, 0);
  assert.equal(dead.out.res[6].value, 0);
  assert.equal(check(dead.out, 'RT dalam ±20% target').ok, false);

  // The concert target changes the required absorption only.
  near(run('reverberation', { fn: 1.8 }).out.res[4].value, 96.6 / 1.8);
});

// ---------------------------------------------------------------- space-program

test('space-program at its defaults', () => {
  const { out, steps, svg } = run('space-program');
  assert.deepEqual(shownRows(out), [
    ['Luas ruang utama', '500', 'm²'],
    ['Servis & penunjang', '75', 'm²'],
    ['Sirkulasi', '172,5', 'm²'],
    ['Luas kotor total', '747,5', 'm²'],
    ['Per lantai', '373,8', 'm²'],
    ['Efisiensi (utama / kotor)', '66,9', '%'],
  ]);
  near(out.res[4].value, 373.75);
  assert.deepEqual(mainLabels(out), ['Luas kotor total', 'Per lantai']);
  assert.deepEqual(steps, [
    'Utama = 50 × 10 = 500,0 m²',
    'Servis = 15% × utama = 75,0 m²',
    'Sirkulasi = 30% × (utama + servis) = 172,5 m²',
    'Kotor = 747,5 m² → per lantai 373,8 m²',
  ]);
  assertSvg(svg, 320, 110);
  // The bar splits 260 units in the shares 500 : 75 : 172.5 of 747.5.
  assert.match(svg, new RegExp(`<rect x="30" y="30" width="${(500 / 747.5) * 260}" height="40" class="hl2"/>`));
});

test('space-program for hotel rooms', () => {
  const { out } = run('space-program', { std: 35, n: 10, nf: 3 });
  near(out.res[0].value, 350);
  near(out.res[1].value, 52.5);
  near(out.res[2].value, 120.75);
  near(out.res[3].value, 523.25);
  near(out.res[4].value, 523.25 / 3);
  assertSvg(run('space-program', { n: 0 }).svg, 320, 110);
});

// ---------------------------------------------------------------- building-efficiency

test('building-efficiency at its defaults', () => {
  const { out, steps, svg } = run('building-efficiency');
  assert.deepEqual(shownRows(out), [
    ['Luas bersih (NLA)', '1.130', 'm²'],
    ['Efisiensi', '75,3', '%'],
    ['Porsi core', '14,7', '%'],
    ['Porsi sirkulasi', '7,3', '%'],
    ['Load factor (GFA/NLA)', '1,327', ''],
  ]);
  assert.deepEqual(mainLabels(out), ['Luas bersih (NLA)', 'Efisiensi']);
  assert.deepEqual(verdicts(out), [['Efisiensi dalam rentang 75–85%', true, 'WAJAR']]);
  assert.deepEqual(steps, ['NLA = 1500 − 220 − 110 − 40 = 1.130,0 m²', 'Efisiensi = NLA / GFA = 75,3%']);
  assertSvg(svg, 320, 210);
  const c = Math.sqrt(220 / 1500) * 180;
  assert.match(svg, new RegExp(`<rect x="${160 - c / 2}" y="${105 - c / 2}" width="${c}" height="${c}" class="steel"/>`));
});

test('building-efficiency verdict words by range', () => {
  // G = 1000 with only a core: efficiency = 100 − core/10.
  const cases = [
    ['off', 120, true, 'WAJAR', 'Efisiensi dalam rentang 75–85%'], // 88 %, inside the 5-point tolerance
    ['off', 90, false, 'CEK', 'Efisiensi dalam rentang 75–85%'], // 91 %
    ['off', 300, false, 'KURANG EFISIEN', 'Efisiensi dalam rentang 75–85%'], // 70 %
    ['off', 250, true, 'WAJAR', 'Efisiensi dalam rentang 75–85%'], // exactly 75 %
    ['hos', 400, true, 'WAJAR', 'Efisiensi dalam rentang 55–65%'],
    ['apt', 350, false, 'KURANG EFISIEN', 'Efisiensi dalam rentang 70–80%'],
    ['mall', 250, true, 'WAJAR', 'Efisiensi dalam rentang 60–70%'], // 75 % = 70 + 5
    ['mall', 240, false, 'CEK', 'Efisiensi dalam rentang 60–70%'], // 76 %
  ];
  for (const [type, core, ok, text, label] of cases) {
    const { out } = run('building-efficiency', { G: 1000, core, circ: 0, wall: 0, type });
    assert.deepEqual(verdicts(out), [[label, ok, text]], `${type} ${core}`);
  }
});

test('building-efficiency with the whole floor taken by core and corridors', () => {
  const { out, svg } = run('building-efficiency', { G: 370 });
  assert.equal(out.res[0].value, 0);
  assert.equal(fmt(out.res[4].value, 3), '–');
  assert.equal(out.checks[0].ok, false);
  assertSvg(svg, 320, 210);
});

// ---------------------------------------------------------------- sanitary-fixtures

test('sanitary-fixtures for an office of 60 men and 60 women', () => {
  const { out, steps, svg } = run('sanitary-fixtures');
  assert.deepEqual(shownRows(out), [
    ['Kloset pria', '2', 'buah'],
    ['Urinal pria', '1', 'buah'],
    ['Wastafel pria', '2', 'buah'],
    ['Kloset wanita', '3', 'buah'],
    ['Wastafel wanita', '2', 'buah'],
    ['Kloset difabel (min.)', '1', 'unit per lantai'],
    ['Total alat plambing', '10', 'buah'],
  ]);
  assert.deepEqual(mainLabels(out), ['Kloset pria', 'Urinal pria', 'Kloset wanita']);
  assert.deepEqual(out.checks, []);
  assert.deepEqual(steps, [
    'Kantor: kloset 1/25 untuk 50 pertama, lalu 1/50; wastafel 1/40 untuk 80 pertama, lalu 1/80',
    'Kloset pria 3 → 1 diganti urinal',
    'Permen PUPR 14/2017: sediakan minimal 1 toilet aksesibel (difabel) di setiap lantai bangunan umum.',
  ]);
  assertSvg(svg, 320, 130);
  // 2 + 1 + 3 boxes, the cursor running on from group to group.
  assert.equal(countOf(svg, /width="26" height="40"/g), 6);
  assert.match(svg, /<rect x="80" y="50" width="26" height="40" class="air"\/>/);
  assert.match(svg, /<rect x="170" y="50" width="26" height="40" class="hl"\/>/);
});

test('sanitary-fixtures by building function and headcount', () => {
  const values = (over) => run('sanitary-fixtures', over).out.res.map((r) => r.value);
  // [men's closets, urinals, men's lavatories, women's closets, women's lavatories, accessible, total]
  const cases = [
    [{ m: 0, w: 40 }, [0, 0, 0, 2, 1, 1, 3]],
    [{ m: 0, w: 0 }, [0, 0, 0, 0, 0, 0, 0]],
    // Office above the first steps: men 2 + ⌈70/50⌉, women 2 + ⌈150/50⌉; lavatories 2 + ⌈40/80⌉, 2 + ⌈120/80⌉.
    [{ m: 120, w: 200, ur: 0 }, [4, 0, 3, 5, 4, 1, 16]],
    [{ fn: 'asm', m: 300, w: 300, ur: 67 }, [1, 2, 2, 5, 2, 1, 12]],
    [{ fn: 'edu', m: 120, w: 80 }, [2, 1, 3, 2, 2, 1, 10]],
    [{ fn: 'wor', m: 150, w: 151, ur: 0 }, [1, 0, 1, 3, 1, 1, 6]],
    [{ fn: 'ret', m: 1, w: 1 }, [1, 0, 1, 1, 1, 1, 4]],
    [{ fn: 'rest', m: 10, w: 0, ur: 67 }, [1, 0, 1, 0, 0, 1, 2]], // one closet, none of it to urinals
  ];
  for (const [over, want] of cases) assert.deepEqual(values(over), want, JSON.stringify(over));

  assert.equal(run('sanitary-fixtures', { fn: 'asm' }).steps[0], 'Rasio kloset 1/125 (wanita 1/65); wastafel 1/200');
  assert.equal(run('sanitary-fixtures', { fn: 'edu' }).steps[0], 'Rasio kloset 1/50; wastafel 1/50');
  assert.equal(run('sanitary-fixtures', { fn: 'asm', m: 300, ur: 67 }).steps[1], 'Kloset pria 3 → 2 diganti urinal');
});

test('sanitary-fixtures draws at most eight boxes per group', () => {
  const { svg } = run('sanitary-fixtures', { fn: 'ret', m: 6000, w: 6000, ur: 50 }); // 12 closets each
  assertSvg(svg, 320, 130);
  assert.equal(countClass(svg, 'hl2'), 6);
  assert.equal(countClass(svg, 'air'), 6);
  assert.equal(countClass(svg, 'hl'), 8);
});

// ---------------------------------------------------------------- drawing-scale

test('drawing-scale at its defaults', () => {
  const { out, steps, svg } = run('drawing-scale');
  assert.deepEqual(shownRows(out), [
    ['Panjang di kertas', '240,0', 'mm'],
    ['Lebar di kertas', '150,0', 'mm'],
    ['Area gambar tersedia', '340 × 217', 'mm'],
    ['Skala terbesar yang muat', '1:75', ''],
    ['1 cm di kertas =', '1,00', 'm nyata'],
  ]);
  assert.deepEqual(mainLabels(out), ['Panjang di kertas', 'Lebar di kertas', 'Skala terbesar yang muat']);
  assert.deepEqual(verdicts(out), [['Gambar muat di kertas', true, 'AMAN / OK']]);
  assert.deepEqual(steps, [
    'Ukuran kertas = nyata / skala = 24000 / 100 = 240,0 mm',
    'Area tersedia = (420 − 2×40) × (297 − 2×40) = 340 × 217 mm',
    'Skala minimum = maks(24000/340; 15000/217) = 1:70,6 → 1:75',
  ]);
  assertSvg(svg, 320, 297 * (260 / 420) + 30);
  assert.match(svg, />297 × 420 mm<\/text>/);
});

test('drawing-scale picks the first standard scale at or above the need', () => {
  const scale = (over) => run('drawing-scale', over).rows['Skala terbesar yang muat'];
  assert.equal(scale({ real: 34 }), '1:100'); // 34000 / 340 = 100 exactly
  assert.equal(scale({ real: 34.1 }), '1:125');
  assert.equal(scale({ real: 0.3, real2: 0.2 }), '1:1');
  assert.equal(scale({ real: 600, real2: 10 }), '1:2000'); // 600000 / 340 = 1764.7
  // A1 sheet: 841 − 80 by 594 − 80.
  const a1 = run('drawing-scale', { paper: '594x841', sc: 50 });
  assert.equal(a1.rows['Area gambar tersedia'], '761 × 514');
  assert.equal(a1.rows['Panjang di kertas'], 480);
  assert.equal(a1.rows['1 cm di kertas ='], 0.5);
  assert.equal(check(a1.out, 'Gambar muat di kertas').ok, true);
  // At 1:200 on A4 the 24 m length needs 120 mm of 217 mm, the 15 m width 75 mm of 130 mm.
  assert.equal(check(run('drawing-scale', { paper: '210x297', sc: 200 }).out, 'Gambar muat di kertas').ok, true);
  assert.equal(check(run('drawing-scale', { paper: '210x297' }).out, 'Gambar muat di kertas').ok, false);
});

test('drawing-scale without a standard scale or without drawing area', () => {
  const far = run('drawing-scale', { real: 1000 }); // 1000000 / 340 = 2941.2
  assert.equal(far.rows['Skala terbesar yang muat'], '1:–');
  assert.equal(far.steps[2], 'Skala minimum = maks(1000000/340; 15000/217) = 1:2.941,2 → 1:–');
  assert.equal(check(far.out, 'Gambar muat di kertas').ok, false);
  assertSvg(far.svg, 320, 297 * (260 / 420) + 30);

  const eaten = run('drawing-scale', { margin: 150 }); // 297 − 300 < 0
  assert.equal(eaten.rows['Area gambar tersedia'], '120 × -3');
  assert.equal(eaten.rows['Skala terbesar yang muat'], '1:–');
  assert.match(eaten.steps[2], / → 1:–$/);
  assert.equal(check(eaten.out, 'Gambar muat di kertas').ok, false);
  assertSvg(eaten.svg, 320, 297 * (260 / 420) + 30);
  assert.doesNotMatch(eaten.svg, /(width|height)="-/);
});

test('drawing-scale drawing over the papers and sizes', () => {
  for (const [paper, ph, pw] of [['841x1189', 841, 1189], ['210x297', 210, 297]]) {
    for (const over of [{}, { real: 0.001, real2: 0.001 }, { real: 5000, real2: 5000, margin: 0 }]) {
      const { svg } = run('drawing-scale', { paper, ...over });
      assertSvg(svg, 320, ph * (260 / pw) + 30);
    }
  }
});

// ---------------------------------------------------------------- ottv

test('ottv at its defaults: a west wall with 40 % glass', () => {
  const { out, steps, svg } = run('ottv');
  assert.deepEqual(shownRows(out), [
    ['Konduksi dinding', '10,1', 'W/m²'],
    ['Radiasi melalui kaca', '54,4', 'W/m²'],
    ['Konduksi kaca', '11,6', 'W/m²'],
    ['OTTV', '76,1', 'W/m²'],
    ['WWR maksimum agar ≤ 35', '12', '%'],
  ]);
  assert.deepEqual(mainLabels(out), ['OTTV']);
  // OTTV(x) = 16.8(1 − x) + 136.08x + 29x, equal to 35 at x = 18.2 / 148.28.
  near(out.res[4].value, (18.2 / 148.28) * 100, 1e-9);
  assert.deepEqual(verdicts(out), [['OTTV ≤ 35 W/m² (SNI 6389:2020)', false, 'TIDAK MEMENUHI']]);
  assert.equal(out.notes.length, 1);
  assert.deepEqual(steps, [
    'OTTV = α(1 − WWR)·Uw·TDEk + SC·WWR·SF + WWR·Uf·ΔT',
    '= 0.5×0,60×2.8×12 + 0,560×0,40×243 + 0,40×5.8×5',
    '= 10,1 + 54,4 + 11,6 = 76,1 W/m²',
  ]);
  assertSvg(svg, 320, 190);
  assert.match(svg, />OTTV 76,1 W\/m²<\/text>/);
});

test('ottv limit ratio when the limit is met everywhere, nowhere, or from above', () => {
  const row = (over) => run('ottv', over).out.res[4].value;
  // North wall, light glass: OTTV(1) = 0.01 × 130 + 2.5 = 3.8 ≤ 35 → any ratio.
  assert.equal(row({ ori: 130, SCk: 0.1, SCe: 0.1, Uf: 0.5 }), 100);
  // A dark, heavy-gain wall alone gives 1 × 5 × 15 = 75 and full glass 165: no ratio meets 35.
  assert.equal(row({ a: 1, Uw: 5, tde: 15 }), '–');
  // The same wall with light glass: OTTV falls from 75 to 3.8 as the ratio grows, so the whole
  // range up to 100 % above the crossing meets the limit.
  assert.equal(row({ a: 1, Uw: 5, tde: 15, ori: 130, SCk: 0.1, SCe: 0.1, Uf: 0.5 }), 100);
  // A wall that passes at 10 %: OTTV(0.1) = 15.12 + 13.608 + 2.9.
  const pass = run('ottv', { wwr: 10 });
  near(pass.out.res[3].value, 15.12 + 13.608 + 2.9);
  assert.equal(pass.out.checks[0].ok, true);
});

test('ottv facade drawing over the window ratio', () => {
  assert.match(run('ottv', { wwr: 100 }).svg, /<rect x="60" y="20" width="200" height="140" class="glass"\/>/);
  assert.match(run('ottv', { wwr: 25 }).svg, /<rect x="110" y="55" width="100" height="70" class="glass"\/>/);
  for (const wwr of [0, 1, 100]) assertSvg(run('ottv', { wwr }).svg, 320, 190);
});

// ---------------------------------------------------------------- parking-demand

test('parking-demand at its defaults: 5000 m² of offices', () => {
  const { out, steps, svg } = run('parking-demand');
  assert.deepEqual(shownRows(out), [
    ['SRP mobil', '75', 'SRP'],
    ['SRP motor', '225', 'SRP'],
    ['SRP disabilitas (2%)', '2', 'SRP'],
    ['Luas parkir mobil', '2.250', 'm²'],
    ['Luas parkir motor (2 m²/SRP)', '450', 'm²'],
    ['Luas parkir total', '2.700', 'm²'],
  ]);
  assert.deepEqual(mainLabels(out), ['SRP mobil', 'SRP motor', 'Luas parkir total']);
  assert.deepEqual(steps, ['Mobil = 5000 / 100 × 1.5 = 75 SRP', 'Motor = 75 × 3 = 225 SRP', 'Luas = 75 × 30 + 225 × 2 = 2.700 m²']);
  assertSvg(svg, 320, 180);
  assert.equal(countClass(svg, 'solid top'), 24);
  assert.match(svg, />75 mobil \+ 225 motor<\/text>/);
});

test('parking-demand per unit functions and whole counts', () => {
  const hotel = run('parking-demand', { fn: 'hotel|0.3|1', q: 120 });
  assert.deepEqual(hotel.out.res.map((r) => r.value), [36, 108, 1, 1080, 216, 1296]);
  assert.equal(hotel.steps[0], 'Mobil = 120 / 1 × 0.3 = 36 SRP');

  // 50 beds × 0.5 = 25 cars; 25 × 2.2 motorcycles is 55, not 56.
  const hos = run('parking-demand', { fn: 'hos|0.5|1', q: 50, moto: 2.2 });
  assert.equal(hos.rows['SRP mobil'], 25);
  assert.equal(hos.rows['SRP motor'], 55);
  assert.equal(hos.steps[1], 'Motor = 25 × 2.2 = 55 SRP');

  // Part spaces round up: 101 m² of shops need ⌈3.535⌉ = 4; 7 cars need ⌈0.14⌉ → at least 1.
  assert.equal(run('parking-demand', { fn: 'mall|3.5|100', q: 101 }).rows['SRP mobil'], 4);
  const many = run('parking-demand', { fn: 'uni|0.2|1', q: 760 }); // 152 cars
  assert.equal(many.rows['SRP disabilitas (2%)'], 4); // ⌈3.04⌉
  assert.equal(run('parking-demand', { fn: 'rest|0.25|1', q: 200 }).rows['SRP disabilitas (2%)'], 1); // 50 × 0.02 = 1

  const few = run('parking-demand', { fn: 'apt|0.6|1', q: 10, moto: 0 });
  assert.equal(few.rows['SRP mobil'], 6);
  assert.equal(few.rows['SRP motor'], 0);
  assert.equal(countClass(few.svg, 'solid top'), 6);
  assert.match(few.svg, /<rect x="140" y="30" width="20" height="40" class="solid top"\/>/);
});

// ---------------------------------------------------------------- bad input

test('zero, negative and huge inputs never hang, break the drawing or pass on NaN', () => {
  sweepBadInput(defs, [0, -1, -1e6, 1e9, 1e300], { clean: /NaN|undefined|Infinity/ });
});

test('the fit and OTTV verdicts fail rather than pass on a figure of minus infinity', () => {
  // A length of -1e308 m is minus infinity in mm on paper.
  const scale = run('drawing-scale', { real: -1e308 });
  assert.equal(scale.rows['Panjang di kertas'], -Infinity);
  assert.equal(check(scale.out, 'Gambar muat di kertas').ok, false);
  // An absorptance of -1e308: the wall conduction α(1 − WWR)·Uw·TDEk, and so the OTTV, are minus infinity.
  const ottv = run('ottv', { a: -1e308 });
  assert.equal(ottv.rows.OTTV, -Infinity);
  assert.equal(check(ottv.out, 'OTTV ≤ 35 W/m² (SNI 6389:2020)').ok, false);
});
