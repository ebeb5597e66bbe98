// Units typed after the number in a numeric field. Engineers write "7,5 m", "750 cm", "25 kN",
// "0,3 MPa": the number is read by number-text (its rules for thousands dots unchanged), the unit
// is looked up among the units of the field's own quantity, and a unit other than the field's is
// converted, with a note saying what was used ("750 cm = 7,5 m").
//
// Each unit is [written forms, factor]: the factor is one of the unit in the quantity's reference
// unit (the coherent SI unit: m, N, Pa, m³/s…; the degree for angles); a null factor is a unit
// known but never converted. Only ratios of factors are used. Matching ignores blanks and case, and
// reads "2"/"3"/"4" or "^2"… after a letter as a power ("m2" = "m²"): no two units we list differ
// only in case (mm and Mm, MPa and mPa: only mm and MPa are listed), which a test guards.
import { readNumber } from './number-text.js';

// Exact definitions the factors are built from.
const G0 = 9.80665; // standard gravity, m/s² (3rd CGPM, 1901): 1 kgf = 9.80665 N
const LB = 0.45359237; // international pound, kg (1959 agreement)
const INCH = 0.0254; // international inch, m (1959 agreement)
const PSI = (LB * G0) / INCH ** 2; // lbf/in² = 6894.757 Pa
const HP = 550 * 0.3048 * LB * G0; // mechanical (imperial) horsepower, 550 ft·lbf/s = 745.7 W; not metric PS (735.5 W)

// Compound units written every way the catalogues and practice write them: volume or length
// over time.
const LITRE = ['L', 'liter', 'ltr', 'lt'];
const CUBIC_METRE = ['m³'];
const PER_TIME = [[['detik', 's', 'dt', 'dtk'], 1], [['menit', 'min', 'mnt'], 60], [['jam', 'h'], 3600], [['hari'], 86400]];
const over = (top, factor) => PER_TIME.map(([times, seconds]) => [top.flatMap((t) => times.map((s) => `${t}/${s}`)), factor / seconds]);
const LENGTHS = [[['mm'], 1e-3], [['cm'], 1e-2], [['m'], 1], [['km'], 1e3]];

/**
 * The quantities a field's unit can belong to, each with its Indonesian name for the notes. A
 * field's unit belongs to the first quantity that lists it, so the mass-based ones ("kg", "ton",
 * "kg/m", "t/m³") come before the force-based ones that also accept those words for kgf and tf.
 */
export const QUANTITIES = [
  { name: 'panjang', units: LENGTHS },
  { name: 'luas', units: [[['mm²'], 1e-6], [['cm²'], 1e-4], [['m²'], 1], [['ha'], 1e4], [['km²'], 1e6]] },
  { name: 'momen inersia', units: [[['mm⁴'], 1e-12], [['cm⁴'], 1e-8], [['m⁴'], 1]] },
  { name: 'volume', units: [[['mL', 'cm³'], 1e-6], [LITRE, 1e-3], [CUBIC_METRE, 1]] },
  { name: 'massa', units: [[['g', 'gram'], 1e-3], [['kg'], 1], [['ton', 't'], 1e3]] },
  { name: 'massa per panjang', units: [[['kg/m'], 1]] },
  { name: 'massa jenis', units: [[['kg/m³'], 1], [['g/cm³'], 1e3], [['t/m³', 'ton/m³'], 1e3]] },
  // In a force field "kg" and "ton" are the weights engineers mean by them: kgf and tf.
  { name: 'gaya', units: [[['N'], 1], [['kN'], 1e3], [['kgf', 'kg'], G0], [['tf', 'ton', 't'], 1e3 * G0]] },
  { name: 'gaya per panjang', units: [[['N/m'], 1], [['kN/m', 'N/mm'], 1e3], [['kgf/m', 'kg/m'], G0], [['tf/m', 't/m', 'ton/m'], 1e3 * G0]] },
  {
    name: 'tekanan',
    units: [
      [['Pa', 'N/m²'], 1], [['kPa', 'kN/m²'], 1e3], [['MPa', 'N/mm²'], 1e6], [['GPa'], 1e9], [['bar'], 1e5],
      [['kgf/cm²', 'kg/cm²'], G0 * 1e4], [['tf/m²', 't/m²', 'ton/m²'], 1e3 * G0], [['psi'], PSI],
    ],
  },
  // Unit weight and the modulus of subgrade reaction: both force per volume.
  { name: 'gaya per volume', units: [[['kN/m³'], 1e3], [['MPa/m'], 1e6], [['kgf/cm³', 'kg/cm³'], G0 * 1e6], [['tf/m³', 't/m³', 'ton/m³'], 1e3 * G0]] },
  { name: 'daya', units: [[['W'], 1], [['kW'], 1e3], [['HP', 'hp'], HP]] },
  { name: 'daya puncak', units: [[['Wp'], 1], [['kWp'], 1e3]] },
  { name: 'daya semu', units: [[['VA'], 1], [['kVA'], 1e3], [['MVA'], 1e6]] },
  { name: 'energi harian', units: [[['Wh/hari'], 1], [['kWh/hari'], 1e3]] },
  { name: 'debit', units: [...over(LITRE, 1e-3), ...over(CUBIC_METRE, 1)] },
  { name: 'kecepatan', units: LENGTHS.flatMap(([[l], metres]) => over([l], metres)) },
  { name: 'percepatan', units: [[['m/detik²', 'm/s²', 'm/dt²'], 1]] },
  { name: 'waktu', units: PER_TIME },
  { name: 'sudut', units: [[['°', 'derajat', 'deg'], 1], [['rad'], 180 / Math.PI]] },
  // A temperature in °C is taken only in °C: a level in K differs by 273,15, a difference does
  // not, and the field cannot say which it holds.
  { name: 'suhu', units: [[['°C', 'oC'], 1], [['K'], null]] },
  { name: 'tegangan listrik', units: [[['V', 'volt'], 1], [['kV'], 1e3]] },
  { name: 'arus listrik', units: [[['A', 'ampere'], 1], [['kA'], 1e3]] },
  { name: 'hambatan', units: [[['Ω', 'ohm'], 1]] },
  { name: 'kapasitas baterai', units: [[['Ah'], 1], [['mAh'], 1e-3]] },
  { name: 'kuat penerangan', units: [[['lux', 'lx'], 1]] },
  { name: 'konsentrasi', units: [[['mg/L', 'g/m³'], 1]] },
  { name: 'konduktivitas termal', units: [[['W/m·K', 'W/mK'], 1]] },
  { name: 'transmitans termal', units: [[['W/m²·K', 'W/m²K'], 1]] },
];

/**
 * Field units that name a physical unit but are read as written only: "g" is the gram in some
 * fields and the acceleration of gravity in others; "m dpl" is a height above sea level in m.
 */
const FIELD_AS = { g: null, 'm dpl': 'm' };

const SUPER = { 2: '²', 3: '³', 4: '⁴' };
/** The text a unit is matched by: no blanks, one case, "º" as "°", powers as superscripts, "·" dropped. */
export function unitKey(text) {
  return String(text)
    .replace(/\s+/g, '')
    .replaceAll('º', '°')
    .replace(/(\p{L})\^?([234])/gu, (_, l, d) => l + SUPER[d])
    .replaceAll('·', '')
    .toLowerCase();
}

// Every written form's key → its unit in each quantity that lists it.
const BY_KEY = new Map();
for (const q of QUANTITIES) {
  for (const [forms, factor] of q.units) {
    const unit = { factor, quantity: q };
    for (const form of forms) {
      const key = unitKey(form);
      BY_KEY.set(key, [...(BY_KEY.get(key) ?? []).filter((u) => u.quantity !== q), unit]);
    }
  }
}

/** The unit a field's unit text stands for, or null when the field takes its own text only. */
export function fieldUnit(unitText) {
  const text = String(unitText ?? '').trim();
  const as = Object.hasOwn(FIELD_AS, text) ? FIELD_AS[text] : text;
  return as === null ? null : BY_KEY.get(unitKey(as))?.[0] ?? null;
}

// The longest number-like head (an exponent belongs to it: "1e3" is no "1" in unit "e3"), then
// a unit starting with a letter or a unit sign; a text of any other shape is not split.
const NUMBER_HEAD = /^[+-]?[\d.,]*(?:[eE][+-]?\d+)?/;
const UNIT_START = /^\s*[\p{L}°º%×]/u;

/** [number text, unit text] when `text` is a number followed by a unit, else null. */
function splitUnit(text) {
  const [head] = NUMBER_HEAD.exec(text);
  const rest = text.slice(head.length);
  return UNIT_START.test(rest) ? [head, rest.trim()] : null;
}

/**
 * A converted number as its note shows it: at most six significant digits, "≈" when that rounds,
 * a decimal comma and no thousands dots, so the figure reads back the same in a field.
 */
function noteNumber(n) {
  const short = Number(n.toPrecision(6));
  return `${short === n ? '=' : '≈'} ${String(short).replace('.', ',')}`;
}
/** A converted value without the last bits of floating-point noise (0.1 × 3 → 0.3). */
const clean = (n) => Number(n.toPrecision(12));

/**
 * Reads a numeric field's text for a field whose unit is `unitText`. Without a unit it is
 * exactly `readNumber(text)`; with one it adds to that shape:
 *
 *   "7,5 m", "7,5m" in m                → { value: 7.5 }            its own unit
 *   "750 cm" in m                       → { value: 7.5, note: "750 cm = 7,5 m" }
 *   "100 psi" in MPa                    → { value: 0.689475729317, note: "100 psi ≈ 0,689476 MPa" }
 *   "1.500 mm" in m                     → { value: NaN, hint: "tulis 1500 mm atau 1,500 mm" }
 *   "7,5 kN" in m                       → { value: NaN, note: "kN bukan satuan panjang — isi dalam m" }
 *   "7,5 xy" in m                       → { value: NaN, note: "satuan “xy” tidak dikenal — isi dalam m" }
 *   "5 kg" in buah, "5 m" in no unit    → { value: NaN, note: … naming what the field takes }
 */
export function readField(text, unitText) {
  const split = splitUnit(String(text).trim());
  if (!split) return readNumber(text);
  const [numberPart, typed] = split;
  const read = readNumber(numberPart);
  if (!Number.isFinite(read.value) && !read.hint) return read;

  const own = String(unitText ?? '').trim();
  const misfit = unitMisfit(typed, own);
  if (misfit) return { value: NaN, note: misfit };
  if (read.hint) return { value: NaN, hint: read.hint.replace(/^tulis (\S+) atau (\S+)$/, `tulis $1 ${typed} atau $2 ${typed}`) };

  const to = fieldUnit(own);
  const from = unitKey(typed) === unitKey(own) ? to : BY_KEY.get(unitKey(typed))?.find((u) => u.quantity === to?.quantity);
  if (!to || !from || from.factor === to.factor) return read;
  const value = clean((read.value * from.factor) / to.factor);
  return { value, note: `${numberPart} ${typed} ${noteNumber(value)} ${own}` };
}

/** Why the unit `typed` cannot be used in a field in `own`, or '' when it can. */
function unitMisfit(typed, own) {
  const key = unitKey(typed);
  if (own && key === unitKey(own)) return '';
  if (!own) return 'kolom ini tanpa satuan — isi angka saja';
  const to = fieldUnit(own);
  if (!to) return `${typed} tidak dipakai di kolom ini — isi angka saja atau dengan ${own}`;
  const known = BY_KEY.get(key);
  if (!known) return `satuan “${typed}” tidak dikenal — isi dalam ${own}`;
  const same = known.find((u) => u.quantity === to.quantity);
  if (!same) return `${typed} bukan satuan ${to.quantity.name} — isi dalam ${own}`;
  if (same.factor === null || to.factor === null) return `${typed} tidak diubah ke ${own} — isi dalam ${own}`;
  return '';
}
