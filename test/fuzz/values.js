// Seeded value sets for one calculator definition: the maps the calculator page could pass to
// `calc`, ordinary and hostile. Every number is finite (the page never passes anything else),
// every choice is one of its options as the page reads it back, and every field carries a value
// whether or not its `show` rule hides it. The same definition and seed always give the same
// list, so a set is reproduced from its calculator id and index alone.
import { fnv32 } from '../support/fnv.js';

/** mulberry32: a small, fast, seedable generator of floats in [0, 1). */
export function mulberry32(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** FNV-1a of a text, so every calculator gets its own stream from one run seed. */
export const hash = fnv32;

/** Values that break careless arithmetic, whatever the field means. */
const HOSTILE = [0, -0, -1, 1, 0.5, -0.5, 1e308, -1e308, 1e-308, -1e-308, Number.MIN_VALUE,
  1e-12, 1e-6, 1e-3, 1e3, 1e6, 1e9, 1e15, -1e3, -1e9, -1e15, Number.MAX_SAFE_INTEGER];

/** A little past `x` towards `dir` (+1 above, -1 below): far enough to leave the range, no further. */
const justPast = (x, dir) => x + dir * Math.max(Math.abs(x) * 1e-9, 1e-9);

/** The hostile values of one number field: the common ones, its limits and their near sides. */
export function hostileValues(inp) {
  const d = inp.def;
  const out = [...HOSTILE, d, -d, d * 10, d / 10, d * 1000, d / 1000, d + 0.5];
  for (const [lim, dir] of [[inp.min, -1], [inp.max, 1]]) {
    if (!Number.isFinite(lim)) continue;
    out.push(lim, justPast(lim, dir), lim + dir * (inp.step || 1), justPast(lim, -dir));
  }
  // Object.is, not a Set: a Set would fold -0 into 0.
  return out.filter((x, k) => Number.isFinite(x) && out.findIndex((y) => Object.is(x, y)) === k);
}

/** A choice value as the page reads it back from its drop-down list. */
export function choiceValue(inp, option) {
  const t = String(option);
  const n = Number(t);
  return typeof inp.def === 'number' && t.trim() !== '' && Number.isFinite(n) ? n : t;
}

/** An ordinary value near the default: up to a decade and a half either way, whole where the field counts. */
function ordinary(inp, rnd) {
  const d = inp.def;
  const scale = d === 0 ? 10 : Math.abs(d);
  let x = d === 0 ? (rnd() * 2 - 1) * scale : d * 10 ** (rnd() * 3 - 1.5);
  if (Number.isInteger(d) && (inp.step === undefined || Number.isInteger(inp.step))) x = Math.round(x);
  return x;
}

const pick = (list, rnd) => list[Math.floor(rnd() * list.length)];

/** The values map of a definition at its defaults, hidden fields included. */
export function defaultsOf(def) {
  return Object.fromEntries(def.inputs.map((i) => [i.id, i.type === 'sel' ? choiceValue(i, i.def) : i.def]));
}

const numberFields = (def) => def.inputs.filter((i) => i.type !== 'sel');
const choiceFields = (def) => def.inputs.filter((i) => i.type === 'sel' && Array.isArray(i.options) && i.options.length);

/**
 * The fixed value sets of `def`, the same whatever the seed: its defaults, every option of every
 * choice, every hostile value of every number field on its own (zero, its limits and their near
 * sides, very large and very small values) and all number fields hostile at once, the choices
 * turning over so that each hostile value meets other visible and hidden fields.
 */
export function limitSets(def) {
  const nums = numberFields(def);
  const sels = choiceFields(def);
  const base = defaultsOf(def);
  let turn = 0;
  // Choices rotate through their options so the fixed sets meet every branch.
  const turned = () => {
    turn++;
    return Object.fromEntries(sels.map((s, j) => [s.id, choiceValue(s, s.options[(turn + j) % s.options.length][0])]));
  };
  const sets = [{ ...base }];
  for (const s of sels) for (const [o] of s.options) sets.push({ ...base, [s.id]: choiceValue(s, o) });
  for (const i of nums) for (const x of hostileValues(i)) sets.push({ ...base, ...turned(), [i.id]: x });
  for (const x of HOSTILE) sets.push({ ...base, ...turned(), ...Object.fromEntries(nums.map((i) => [i.id, x])) });
  return sets;
}

/**
 * The value sets of `def`: its `limitSets`, then random sets mixing ordinary and hostile values,
 * up to at least `min` sets.
 */
export function valueSets(def, seed, min = 1000) {
  const rnd = mulberry32(hash(def.id) ^ seed);
  const sels = choiceFields(def);
  const base = defaultsOf(def);
  const sets = limitSets(def);
  const hostile = new Map(numberFields(def).map((i) => [i.id, hostileValues(i)]));
  const total = Math.max(min, sets.length + 200);
  while (sets.length < total) {
    const v = {};
    for (const i of def.inputs) {
      if (i.type === 'sel') v[i.id] = sels.includes(i) ? choiceValue(i, pick(i.options, rnd)[0]) : base[i.id];
      else {
        const r = rnd();
        v[i.id] = r < 0.1 ? i.def : r < 0.7 ? ordinary(i, rnd) : pick(hostile.get(i.id), rnd);
      }
    }
    sets.push(v);
  }
  return sets;
}

/** A value set as JSON that keeps negative zero (JSON reads "-0" back as -0). */
export function setText(v) {
  return '{' + Object.entries(v).map(([k, x]) => `${JSON.stringify(k)}:${Object.is(x, -0) ? '-0' : JSON.stringify(x)}`).join(',') + '}';
}
