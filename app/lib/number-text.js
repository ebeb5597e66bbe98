// How the text of a numeric field is read. The whole text must be one number, read the way an
// Indonesian user means it: a decimal comma or a decimal point, dots grouping thousands. A text
// that could mean either (65.000: sixty-five thousand, or 65 with three decimals) is not guessed.

const SIGNED = /^([+-]?)(.*)$/;
// Digits with at most one decimal separator, either kind, and an optional exponent.
const DECIMAL = /^(\d*)(?:([.,])(\d*))?(?:[eE]([+-]?\d+))?$/;
// Dots grouping thousands under a leader that does not start with 0, then an optional decimal comma.
const GROUPED = /^([1-9]\d{0,2}(?:\.\d{3})+)(?:,(\d*))?$/;
// One dot after 1–3 digits, then exactly three digits: a thousands group or three decimals.
const GROUP_OR_DECIMALS = /^(\d{1,3})\.(\d{3})$/;

const UNREADABLE = Object.freeze({ value: NaN });

/** The number `sign int.frac e exp`, or UNREADABLE when it is not finite. */
function number(sign, int, frac, exp) {
  const value = Number(`${sign}${int || '0'}.${frac || '0'}e${exp || '0'}`);
  return Number.isFinite(value) ? { value } : UNREADABLE;
}

/**
 * Reads a field's text: `{ value }` with a finite number when the whole text is one number;
 * `{ value: NaN, hint }` when it is ambiguous, `hint` saying how to write either meaning;
 * `{ value: NaN }` when it is not a number.
 *
 *   2,5  2.5  -3  1e3  " 2,5 "      → as written (a comma or a point is the decimal separator)
 *   1.234,5  1.234.567              → dots group thousands
 *   0.125  1.2345  1234.567         → a point that cannot group thousands is a decimal point
 *   65.000  1.500                   → ambiguous: "tulis 65000 atau 65,000"
 *   12abc  2.5.5  1,2,3  1 000  --2 → not a number
 */
export function readNumber(text) {
  const [, sign, body] = SIGNED.exec(String(text).trim());
  const grouped = GROUPED.exec(body);
  if (grouped && (grouped[2] !== undefined || grouped[1].split('.').length > 2)) {
    return number(sign, grouped[1].replaceAll('.', ''), grouped[2]);
  }
  const dec = DECIMAL.exec(body);
  if (!dec || !(dec[1] || dec[3])) return UNREADABLE;
  const [, int, mark, frac, exp] = dec;
  const amb = exp === undefined && mark === '.' ? GROUP_OR_DECIMALS.exec(body) : null;
  if (amb && /[1-9]/.test(amb[1])) {
    return { value: NaN, hint: `tulis ${sign}${amb[1]}${amb[2]} atau ${sign}${amb[1]},${amb[2]}` };
  }
  return number(sign, int, frac, exp);
}

/** The text a field shows for a number: its plain text, with a decimal comma where that would read back otherwise. */
export function numberText(n) {
  const plain = String(n);
  return readNumber(plain).value === n ? plain : plain.replace('.', ',');
}
