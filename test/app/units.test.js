// Units typed with the number: the field's own unit, conversions within a quantity with the note
// saying what was used, and every unit that cannot be used marked with a note naming the field's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readField, fieldUnit, unitKey, QUANTITIES } from '../../app/lib/units.js';
import { readNumber } from '../../app/lib/number-text.js';
import { CATALOGUES } from '../support/catalogues.js';

const name = (typed, unit) => `${JSON.stringify(typed)} in ${JSON.stringify(unit)}`;
const close = (got, want, msg) => assert.ok(Math.abs(got - want) <= Math.abs(want) * 1e-9, `${msg}: ${got} ≠ ${want}`);

test('a number with the field\'s own unit, written any way, or the same unit under another name, reads as that number without a note', () => {
  const cases = [
    ['7,5 m', 'm', 7.5], ['7,5m', 'm', 7.5], ['  7,5   m ', 'm', 7.5], ['7.5 m', 'm', 7.5], ['-5 m', 'm', -5], ['1e3 m', 'm', 1000],
    ['1.234,5 m', 'm', 1234.5], ['1.234.567 m', 'm', 1234567], ['0.125 m', 'm', 0.125],
    ['25 kN', 'kN', 25], ['0,3 MPa', 'MPa', 0.3], ['12 m²', 'm²', 12], ['2 m³', 'm³', 2],
    ['0,3 N/mm²', 'MPa', 0.3], ['3 N/mm', 'kN/m', 3], ['5 kN/m²', 'kPa', 5], ['40 liter', 'L', 40], ['40 L', 'liter', 40],
    ['2 W/m2K', 'W/m²·K', 2], ['2 W/m²·K', 'W/m²K', 2], ['5 L/s', 'L/detik', 5], ['5 m/s', 'm/detik', 5],
    ['1200 m', 'm dpl', 1200], ['1200 m dpl', 'm dpl', 1200], ['1200 mdpl', 'm dpl', 1200],
    ['30°', '°', 30], ['30 derajat', '°', 30], ['60 °C', '°C', 60], ['60 ºC', '°C', 60], ['60 oC', '°C', 60],
    ['5 buah', 'buah', 5], ['5%', '%', 5], ['2 lantai', 'lantai', 2], ['3200 g', 'g', 3200], ['0,35 g', 'g', 0.35],
    ['1,5 × D', '× D', 1.5], ['20 % lahan', '% lahan', 20], ['0,02 m/m', 'm/m', 0.02], ['15 tahun', 'tahun', 15],
  ];
  for (const [typed, unit, value] of cases) assert.deepEqual(readField(typed, unit), { value }, name(typed, unit));
});

test('a text without a unit reads exactly as the number reading has it, ambiguity included', () => {
  const texts = ['2,5', '1.234,5', '1.234.567', '65.000', '1.500', '-1.500', '0.125', '1e3', '', 'abc', '1 000', '2.5.5', '1,2,3', '--2', '½'];
  for (const unit of ['m', 'kN', 'buah', '', undefined]) {
    for (const t of texts) assert.deepEqual(readField(t, unit), readNumber(t), name(t, unit));
  }
});

test('another unit of the field\'s quantity is converted and the note says what was used', () => {
  // Each value worked by hand from the unit's definition.
  const cases = [
    ['750 cm', 'm', 7.5, '750 cm = 7,5 m'], // 750 × 0,01
    ['750cm', 'm', 7.5, '750 cm = 7,5 m'],
    ['1.234,5 mm', 'm', 1.2345, '1.234,5 mm = 1,2345 m'], // thousands dot and decimal comma with a unit
    ['2,5 km', 'm', 2500, '2,5 km = 2500 m'],
    ['0,1 m', 'mm', 100, '0,1 m = 100 mm'],
    ['2 km', 'm dpl', 2000, '2 km = 2000 m dpl'],
    ['2 ha', 'm²', 20000, '2 ha = 20000 m²'], // 1 ha = 10⁴ m²
    ['25 cm²', 'mm²', 2500, '25 cm² = 2500 mm²'],
    ['2e7 mm4', 'cm⁴', 2000, '2e7 mm4 = 2000 cm⁴'], // 1 cm⁴ = 10⁴ mm⁴
    ['500 L', 'm³', 0.5, '500 L = 0,5 m³'],
    ['0,02 m3', 'liter', 20, '0,02 m3 = 20 liter'],
    ['3,2 ton', 'kg', 3200, '3,2 ton = 3200 kg'],
    ['2,65 g/cm³', 'kg/m³', 2650, '2,65 g/cm³ = 2650 kg/m³'],
    ['25000 N', 'kN', 25, '25000 N = 25 kN'],
    ['1000 kg', 'kN', 9.80665, '1000 kg = 9,80665 kN'], // kgf: 1000 × 9,80665 N
    ['100 kgf', 'kN', 0.980665, '100 kgf = 0,980665 kN'],
    ['2 ton', 'kN', 19.6133, '2 ton = 19,6133 kN'], // tf: 2 × 1000 × 9,80665 N
    ['2 tf', 'kN', 19.6133, '2 tf = 19,6133 kN'],
    ['2 t', 'kN', 19.6133, '2 t = 19,6133 kN'],
    ['200 kg/m', 'kN/m', 1.96133, '200 kg/m = 1,96133 kN/m'], // kgf/m: 200 × 9,80665 N
    ['0,3 MPa', 'kPa', 300, '0,3 MPa = 300 kPa'],
    ['250 kPa', 'MPa', 0.25, '250 kPa = 0,25 MPa'],
    ['200 GPa', 'MPa', 200000, '200 GPa = 200000 MPa'],
    ['12 kg/cm²', 'MPa', 1.176798, '12 kg/cm² ≈ 1,1768 MPa'], // 12 × 9,80665 N / 10⁻⁴ m²; six digits in the note
    ['2 t/m²', 'kPa', 19.6133, '2 t/m² = 19,6133 kPa'],
    ['1,5 bar', 'kPa', 150, '1,5 bar = 150 kPa'], // 1 bar = 10⁵ Pa
    ['100 psi', 'MPa', 0.6894757293, '100 psi ≈ 0,689476 MPa'], // 0,45359237 × 9,80665 / 0,0254² = 6894,757 Pa
    ['1,8 t/m3', 'kN/m³', 17.65197, '1,8 t/m3 ≈ 17,652 kN/m³'], // 1,8 × 9,80665 kN
    ['2 kg/cm3', 'MPa/m', 19.6133, '2 kg/cm3 = 19,6133 MPa/m'], // 9,80665 N / 10⁻⁶ m³ = 9,80665 MPa/m
    ['1 HP', 'kW', 0.7456998716, '1 HP ≈ 0,7457 kW'], // 550 ft·lbf/s = 550 × 0,3048 × 0,45359237 × 9,80665 W
    ['1500 W', 'kW', 1.5, '1500 W = 1,5 kW'],
    ['2 kWp', 'Wp', 2000, '2 kWp = 2000 Wp'],
    ['500 kVA', 'MVA', 0.5, '500 kVA = 0,5 MVA'],
    ['2500 Wh/hari', 'kWh/hari', 2.5, '2500 Wh/hari = 2,5 kWh/hari'],
    ['60 L/menit', 'L/detik', 1, '60 L/menit = 1 L/detik'],
    ['3,6 m3/jam', 'L/detik', 1, '3,6 m3/jam = 1 L/detik'], // 3,6 × 1000 L / 3600 s
    ['18 m³/h', 'L/detik', 5, '18 m³/h = 5 L/detik'],
    ['2 L/s', 'L/menit', 120, '2 L/s = 120 L/menit'],
    ['1 L/detik', 'm³/jam', 3.6, '1 L/detik = 3,6 m³/jam'],
    ['500 L/dt', 'm³/detik', 0.5, '500 L/dt = 0,5 m³/detik'],
    ['1000 L/hari', 'm³/hari', 1, '1000 L/hari = 1 m³/hari'],
    ['36 km/jam', 'm/detik', 10, '36 km/jam = 10 m/detik'],
    ['5 m/detik', 'km/jam', 18, '5 m/detik = 18 km/jam'],
    ['90 menit', 'jam', 1.5, '90 menit = 1,5 jam'],
    ['1 hari', 'jam', 24, '1 hari = 24 jam'],
    ['1 rad', '°', 57.29577951, '1 rad ≈ 57,2958 °'], // 180/π
    ['20 kV', 'V', 20000, '20 kV = 20000 V'],
    ['-750 cm', 'm', -7.5, '-750 cm = -7,5 m'],
  ];
  for (const [typed, unit, value, note] of cases) {
    const got = readField(typed, unit);
    close(got.value, value, name(typed, unit));
    assert.deepEqual(Object.keys(got).sort(), ['note', 'value'], name(typed, unit));
    assert.equal(got.note, note, name(typed, unit));
  }
});

test('a converted value carries no floating-point noise, and its note reads back as the same number', () => {
  // 30 cm × 0,01 is 0.30000000000000004 in floating point.
  assert.deepEqual(readField('30 cm', 'm'), { value: 0.3, note: '30 cm = 0,3 m' });
  for (const [typed, unit] of [['750 cm', 'm'], ['2,5 km', 'm'], ['1500 W', 'kW'], ['2 ton', 'kN']]) {
    const { value, note } = readField(typed, unit);
    assert.equal(readNumber(note.split(' = ')[1].split(' ')[0]).value, value, name(typed, unit));
  }
});

test('letter case and the way powers are written do not matter: no two units we list differ only in that', () => {
  const cases = [
    ['0,3 mpa', 'MPa', { value: 0.3 }], ['25 KN', 'kN', { value: 25 }], ['5 m3', 'm³', { value: 5 }], ['5 m^3', 'm³', { value: 5 }],
    ['5 M³', 'm³', { value: 5 }], ['25 mm2', 'mm²', { value: 25 }], ['2 W/M2K', 'W/m²K', { value: 2 }], ['5 l', 'L', { value: 5 }],
    ['0,3 MPA', 'kPa', { value: 300, note: '0,3 MPA = 300 kPa' }], ['1 hp', 'W', { value: 745.699871582, note: '1 hp ≈ 745,7 W' }],
    ['2500 MM2', 'cm²', { value: 25, note: '2500 MM2 = 25 cm²' }],
  ];
  for (const [typed, unit, want] of cases) assert.deepEqual(readField(typed, unit), want, name(typed, unit));
  // Within a quantity every written form names one unit, whatever its case or power writing.
  for (const q of QUANTITIES) {
    const owner = new Map();
    for (const [forms] of q.units) {
      for (const form of forms) {
        const key = unitKey(form);
        assert.ok(!owner.has(key) || owner.get(key) === forms[0], `${q.name}: ${form} and ${owner.get(key)}`);
        owner.set(key, forms[0]);
      }
    }
  }
});

test('thousands dots keep their ambiguity with a unit: the hint carries the unit typed', () => {
  const cases = [
    ['1.500 mm', 'm', 'tulis 1500 mm atau 1,500 mm'],
    ['65.000 m', 'm', 'tulis 65000 m atau 65,000 m'],
    ['1.500m', 'm', 'tulis 1500 m atau 1,500 m'],
    ['-2.500 kN', 'kN', 'tulis -2500 kN atau -2,500 kN'],
  ];
  for (const [typed, unit, hint] of cases) assert.deepEqual(readField(typed, unit), { value: NaN, hint }, name(typed, unit));
  close(readField('1.234.567 mm', 'km').value, 1.234567, 'several groups are thousands');
  close(readField('0.125 km', 'm').value, 125, 'a leading 0: a decimal point');
});

test('a unit that cannot be used here is unreadable, with a note naming what the field takes', () => {
  const cases = [
    ['7,5 kN', 'm', 'kN bukan satuan panjang — isi dalam m'],
    ['25 m', 'kN', 'm bukan satuan gaya — isi dalam kN'],
    ['0,3 MPa', 'kN', 'MPa bukan satuan gaya — isi dalam kN'],
    ['5 N/m', 'kg/m', 'N/m bukan satuan massa per panjang — isi dalam kg/m'],
    ['250 N', 'kg', 'N bukan satuan massa — isi dalam kg'],
    ['1,8 kN/m³', 't/m³', 'kN/m³ bukan satuan massa jenis — isi dalam t/m³'],
    ['1.500 kN', 'm', 'kN bukan satuan panjang — isi dalam m'], // the unit is wrong whatever the number means
    ['300 K', '°C', 'K tidak diubah ke °C — isi dalam °C'],
    ['7,5 xy', 'm', 'satuan “xy” tidak dikenal — isi dalam m'],
    ['7abc', 'm', 'satuan “abc” tidak dikenal — isi dalam m'],
    ['5 kPa', 'MPa/m', 'kPa bukan satuan gaya per volume — isi dalam MPa/m'],
    ['5 kg', 'buah', 'kg tidak dipakai di kolom ini — isi angka saja atau dengan buah'],
    ['3,2 kg', 'g', 'kg tidak dipakai di kolom ini — isi angka saja atau dengan g'],
    ['24 bulan', 'tahun', 'bulan tidak dipakai di kolom ini — isi angka saja atau dengan tahun'],
    ['5 m', '', 'kolom ini tanpa satuan — isi angka saja'],
    ['5 m', undefined, 'kolom ini tanpa satuan — isi angka saja'],
  ];
  for (const [typed, unit, note] of cases) assert.deepEqual(readField(typed, unit), { value: NaN, note }, name(typed, unit));
});

test('a text whose number part is not a number is unreadable without a unit note', () => {
  for (const typed of ['m', 'abc', '1,2,3 m', '2.5.5 m', '--2 m', '+ m', '1 000 m', '\u22123 m', ', m']) {
    assert.deepEqual(readField(typed, 'm'), { value: NaN }, name(typed, 'm'));
  }
});

// Every unit a catalogue field is written in, with the quantity it is read in, or null where the
// field takes its own text only: not a physical unit, or one we do not convert (a year has no
// single length; "g" is the gram in some fields and the acceleration of gravity in others).
const FIELD_QUANTITY = {
  m: 'panjang', mm: 'panjang', cm: 'panjang', 'm dpl': 'panjang',
  'm²': 'luas', ha: 'luas', 'mm²': 'luas', 'cm⁴': 'momen inersia',
  'm³': 'volume', L: 'volume', liter: 'volume',
  kg: 'massa', ton: 'massa', 'kg/m': 'massa per panjang', 'kg/m³': 'massa jenis', 't/m³': 'massa jenis', 'g/cm³': 'massa jenis',
  kN: 'gaya', 'kN/m': 'gaya per panjang', MPa: 'tekanan', kPa: 'tekanan', Pa: 'tekanan', bar: 'tekanan',
  'kN/m³': 'gaya per volume', 'MPa/m': 'gaya per volume',
  W: 'daya', kW: 'daya', Wp: 'daya puncak', MVA: 'daya semu', 'kWh/hari': 'energi harian',
  'L/detik': 'debit', 'L/menit': 'debit', 'L/hari': 'debit', 'm³/jam': 'debit', 'm³/detik': 'debit', 'm³/hari': 'debit', 'liter/jam': 'debit',
  'm/detik': 'kecepatan', 'm/s': 'kecepatan', 'km/jam': 'kecepatan', 'm/jam': 'kecepatan', 'mm/jam': 'kecepatan', 'cm/jam': 'kecepatan',
  'm/detik²': 'percepatan', jam: 'waktu', menit: 'waktu', detik: 'waktu', hari: 'waktu',
  '°': 'sudut', '°C': 'suhu', V: 'tegangan listrik', A: 'arus listrik', 'Ω': 'hambatan', Ah: 'kapasitas baterai',
  lux: 'kuat penerangan', 'mg/L': 'konsentrasi', 'W/m·K': 'konduktivitas termal', 'W/m²K': 'transmitans termal', 'W/m²·K': 'transmitans termal',
  ...Object.fromEntries([
    '', '%', 'buah', 'orang', 'lantai', 'Rp', 'bagian', 'batang', 'lapis', 'pukulan', 'unit', 'kali', 'pintu', 'head', 'baris', 'bak', 'sel', 'jiwa',
    'g', 'tahun', 'm²/tahun', 'mm/tahun', '%/tahun', 'jam/hari', 'kend/hari', 'skr/jam', 'skr/jam hijau', 'juta ESA', 'ESA/kend',
    'Rp/m²', 'Rp/kg', 'Rp/kWh', 'Rp per satuan', 'm / m² / unit', '% lahan', '% luas lantai', '% Qmd', 'm/m', '× d', '× D', 'Mw',
    'L/orang/hari', 'L/orang/tahun', 'm²/liter/lapis', 'm²/L', 'm²/orang', 'buah/m²', 'kg/m²', 'm³/m²/jam', 'm/jam × menit',
    'menit/cm', 'L/menit/bar^½', 'kg BOD/kg MLVSS/hari', '%/°C', 'lm',
  ].map((u) => [u, null])),
};

test('every unit a catalogue field is written in is read in the quantity decided for it', async () => {
  const { CALCS } = await import('../../core/core.js');
  for (const c of CATALOGUES) await import(`../../calcs/${c}.js`);
  const units = new Set(CALCS.flatMap((d) => d.inputs).filter((i) => i.type !== 'sel').map((i) => i.unit ?? ''));
  for (const u of units) {
    assert.ok(Object.hasOwn(FIELD_QUANTITY, u), `no decision for the field unit ${JSON.stringify(u)}`);
    assert.equal(fieldUnit(u)?.quantity.name ?? null, FIELD_QUANTITY[u], JSON.stringify(u));
  }
  // Each convertible field unit reads as itself: its own text gives the number typed.
  for (const u of units) assert.deepEqual(readField(`2,5 ${u}`, u), { value: 2.5 }, u);
});
