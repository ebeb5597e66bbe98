// The whole registry, loaded the way the start page loads it: every catalogue in its fixed order.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { CALCS, CATS } from '../../core/core.js';
import { catalogue } from '../support/calc.js';

const ORDER = ['beton', 'baja', 'geo', 'umum', 'material', 'struktur', 'listrik', 'plambing', 'hvac',
  'jalan', 'air', 'lanjutan1', 'lanjutan2', 'langka1', 'langka2', 'arsitek', 'arsitek2'];

// How many definitions each file registers, and into which categories.
const FILES = {
  beton: { beton: 9 }, baja: { baja: 5 }, geo: { geo: 7 }, umum: { umum: 8 }, material: { material: 9 },
  struktur: { struktur: 8 }, listrik: { listrik: 10 }, plambing: { plambing: 10 }, hvac: { hvac: 11 },
  jalan: { jalan: 5 }, air: { air: 5 },
  lanjutan1: { beton: 3, geo: 3, umum: 3, material: 4, struktur: 4 },
  lanjutan2: { air: 5, jalan: 3, plambing: 2 },
  langka1: { beton: 2, baja: 2, geo: 2, umum: 2, material: 3, struktur: 2 },
  langka2: { listrik: 2, plambing: 2, hvac: 3, jalan: 2, air: 2, arsitek: 2 },
  arsitek: { arsitek: 13 }, arsitek2: { arsitek: 7 },
};

const loaded = {};
for (const name of ORDER) loaded[name] = await catalogue(name);

test('each file registers its calculators into its categories', () => {
  for (const name of ORDER) {
    const got = {};
    for (const d of loaded[name]) got[d.cat] = (got[d.cat] || 0) + 1;
    assert.deepEqual(got, FILES[name], name);
  }
});

test('160 calculators, counted per category and per group', () => {
  assert.equal(CALCS.length, 160);
  const per = Object.fromEntries(CATS.map((c) => [c.id, CALCS.filter((d) => d.cat === c.id).length]));
  assert.deepEqual(per, {
    beton: 14, baja: 7, geo: 12, umum: 13, material: 16, struktur: 14,
    listrik: 12, plambing: 14, hvac: 14, jalan: 10, air: 12, arsitek: 22,
  });
  const mep = ['listrik', 'plambing', 'hvac'];
  assert.equal(CALCS.filter((d) => mep.includes(d.cat)).length, 40);
  assert.equal(CALCS.filter((d) => d.cat === 'arsitek').length, 22);
});

test('ids are unique lower-case words joined by hyphens, and every definition is complete', () => {
  const ids = CALCS.map((d) => d.id);
  assert.equal(new Set(ids).size, ids.length, 'duplicate ids');
  for (const d of CALCS) {
    assert.match(d.id, /^[a-z0-9]+(-[a-z0-9]+)*$/, d.id);
    assert.ok(CATS.some((c) => c.id === d.cat), `${d.id}: unknown category ${d.cat}`);
    assert.ok(d.name && d.desc, `${d.id}: name and description`);
    assert.ok(Array.isArray(d.std) && d.std.length >= 1, `${d.id}: at least one standard`);
    assert.equal(typeof d.calc, 'function', d.id);
    assert.equal(typeof d.svg, 'function', d.id);
    const inputIds = d.inputs.map((i) => i.id);
    assert.equal(new Set(inputIds).size, inputIds.length, `${d.id}: duplicate input ids`);
    for (const i of d.inputs) {
      assert.ok(i.type === 'num' || i.type === 'sel', `${d.id}.${i.id}: kind`);
      if (i.type === 'num') assert.ok(Number.isFinite(i.def), `${d.id}.${i.id}: numeric default`);
      if (i.type === 'sel') {
        assert.ok(i.options.length > 0, `${d.id}.${i.id}: options`);
        const kind = typeof i.def;
        for (const [value] of i.options) assert.equal(typeof value, kind, `${d.id}.${i.id}: option value kind`);
        assert.ok(i.options.some(([value]) => value === i.def), `${d.id}.${i.id}: default among the options`);
      }
    }
  }
});

test('the specialist set two heads the architecture list; the extended sets follow the base files', () => {
  const ars = CALCS.filter((d) => d.cat === 'arsitek');
  assert.deepEqual(ars.slice(0, 2), loaded.langka2.filter((d) => d.cat === 'arsitek'));
  const beton = CALCS.filter((d) => d.cat === 'beton');
  assert.deepEqual(beton.slice(0, 9), loaded.beton);
  assert.deepEqual(beton.slice(9, 12), loaded.lanjutan1.filter((d) => d.cat === 'beton'));
  assert.deepEqual(beton.slice(12), loaded.langka1.filter((d) => d.cat === 'beton'));
});

test('tags are given by seven definitions and theory by three', () => {
  assert.equal(CALCS.filter((d) => d.tags).length, 7);
  assert.equal(CALCS.filter((d) => d.theory).length, 3);
});
