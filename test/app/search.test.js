// Search over the real catalogues: the words people type find the calculators they mean, and a
// query whose words have no equivalents finds and orders exactly as the plain rule does.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { CALCS, CATS } from '../../core/core.js';
import { CATALOGUES } from '../support/catalogues.js';
import { catalogue } from '../support/calc.js';
import { searchCalcs, norm } from '../../app/views/search.js';
import { SPELLINGS, TRADE_WORDS } from '../../app/views/search-words.js';

before(async () => {
  for (const name of CATALOGUES) await catalogue(name);
});

const ids = (q) => searchCalcs(q).map((c) => c.id);
const phrase = (s) => norm(s).split(/\s+/).filter(Boolean).join(' ');
const hayOf = (c) => norm([c.name, c.desc, (c.std || []).join(' '), CATS.find((k) => k.id === c.cat)?.name ?? '', c.tags ?? ''].join(' '));

// What a practitioner types → the calculators they expect, each read off the calculators' names
// and descriptions. `first`: these are the first results (their names say it best). `not`: a
// calculator the query must not pull in (a phrase read word by word, a short word inside another).
const EXPECTED = [
  // The 14 calculators written "fondasi" (the geotechnics and foundation category, the concrete
  // volume of a footing, the slab and footing mesh) and the two written "pondasi" (stone
  // foundation, the flexible pavement's "pondasi atas") are found under either spelling.
  ['pondasi', ['concrete-volume', 'rebar-grid', 'bearing-capacity', 'retaining-wall', 'septic-tank', 'pile-capacity',
    'footing-design', 'settlement', 'basement-uplift', 'likuifaksi', 'lereng-tak-hingga', 'pile-group', 'strip-footing',
    'drain-field', 'stone-foundation', 'flexible-pavement']],
  ['PONDASÍ', ['footing-design', 'stone-foundation', 'strip-footing']],
  ['pondasi telapak', ['footing-design'], { first: true }],
  ['footplat', ['footing-design', 'rebar-grid']],
  ['cakar ayam', ['footing-design']],
  ['pondasi batu kali', ['stone-foundation'], { first: true }],
  ['bore pile', ['pile-capacity', 'pile-group'], { first: true }],
  ['  bore   pile ', ['pile-capacity', 'pile-group']],
  ['tiang pancang', ['pile-capacity', 'pile-group'], { first: true }],
  ['daya dukung tiang pancang', ['pile-capacity'], { first: true }],
  ['septic tank', ['septic-tank', 'drain-field'], { not: ['water-tank', 'balancing-tank'] }],
  ['septictank', ['septic-tank']],
  ['talud', ['retaining-wall']],
  ['grounding', ['earthing'], { first: true }],
  ['arde', ['earthing']],
  ['penangkal petir', ['lightning'], { first: true }],
  ['toren', ['water-tank'], { first: true, not: ['septic-tank', 'basement-uplift'] }],
  ['tandon', ['water-tank', 'rainwater-tank']],
  ['talang', ['roof-drain'], { first: true }],
  ['ramp', ['ramp'], { first: true, not: ['water-hammer'] }],
  ['WC', ['sanitary-fixtures'], { first: true }],
  ['toilet', ['sanitary-fixtures']],
  ['IWF', ['steel-beam', 'steel-column', 'steel-weight', 'base-plate']],
  ['hebel', ['aac-block'], { first: true }],
  ['bata ringan', ['aac-block'], { first: true, not: ['rangka-baja-ringan'] }],
  ['AAC', ['aac-block'], { first: true }],
  ['tembok bata', ['brick-wall']],
  ['besi', ['rebar-weight', 'rebar-grid', 'column-rebar', 'member-rebar', 'concrete-cover']],
  ['kebutuhan besi kolom', ['member-rebar'], { first: true }],
  ['sengkang', ['stirrup-count', 'beam-checker', 'member-rebar', 'column-rebar']],
  ['begel', ['stirrup-count', 'beam-checker', 'member-rebar', 'column-rebar']],
  ['stek', ['rebar-lap']],
  ['decking', ['concrete-cover']],
  ['cor beton', ['concrete-volume', 'concrete-bags-cost']],
  ['readymix', ['concrete-volume', 'concrete-bags-cost']],
  ['wire mesh', ['wire-mesh'], { first: true }],
  ['dak', ['slab-thickness', 'one-way-slab', 'two-way-slab']],
  ['plat lantai', ['rebar-grid', 'slab-on-grade']],
  ['bekisting', ['formwork-area', 'formwork-pressure', 'shoring', 'umur-kuat-beton']],
  ['begisting', ['formwork-area', 'formwork-pressure']],
  ['triplek', ['formwork-area']],
  ['steger', ['shoring']],
  ['galian', ['excavation', 'road-earthwork', 'drain-field']],
  ['cut and fill', ['road-earthwork'], { first: true }],
  ['urug', ['backfill', 'road-earthwork']],
  ['plester', ['plaster', 'aac-block']],
  ['acian', ['plaster', 'aac-block']],
  ['keramik', ['tile', 'tile-grout']],
  ['ubin', ['tile', 'tile-grout']],
  ['cat tembok', ['paint'], { first: true }],
  ['genteng', ['roof']],
  ['usuk', ['roof']],
  ['kuda kuda', ['rangka-baja-ringan']],
  ['gording', ['gording-kanal']],
  ['purlin', ['gording-kanal']],
  ['baut', ['bolt-weld']],
  ['las', ['bolt-weld']],
  ['anchor', ['base-plate']],
  ['eternit', ['plafon-gypsum']],
  ['basement', ['basement-uplift']],
  ['gempa', ['seismic']],
  ['kabel', ['cable-sizing'], { first: true }],
  ['kabel nym', ['cable-sizing'], { first: true }],
  ['voltage drop', ['cable-sizing']],
  ['MCB', ['electrical-current', 'hubung-singkat']],
  ['lampu', ['lighting-lumen']],
  ['penerangan', ['lighting-lumen']],
  ['generator', ['generator']],
  ['panel surya', ['solar-pv']],
  ['cos phi', ['pf-correction']],
  ['transformator', ['hubung-singkat']],
  ['tagihan listrik', ['biaya-listrik']],
  ['pompa', ['water-tank', 'booster-pump', 'hydrant-pump', 'pump-station']],
  ['pipa pvc', ['water-pipe', 'pipe-slope']],
  ['plumbing', ['fixture-units']],
  ['AC', ['ac-capacity']],
  ['PK', ['ac-capacity']],
  ['sprinkler', ['sprinkler-count', 'sprinkler-pipe']],
  ['springkler', ['sprinkler-count', 'sprinkler-pipe']],
  ['APAR', ['apar']],
  ['tabung pemadam', ['apar']],
  ['hydrant', ['hydrant-pump']],
  ['smoke detector', ['detektor-kebakaran']],
  ['isolasi pipa', ['insulasi-pipa']],
  ['tangga', ['stair', 'egress', 'stair-pressurization']],
  ['tangga darurat', ['stair-pressurization', 'egress']],
  ['parkir', ['parking', 'parking-demand']],
  ['KDB', ['kdb-klb', 'gsb']],
  ['KLB', ['kdb-klb']],
  ['lampu merah', ['webster']],
  ['hotmix', ['asphalt']],
  ['box culvert', ['culvert']],
  ['bendung', ['weir']],
  ['selokan', ['open-channel']],
  ['luifel', ['sun-shading']],
  ['besaran ruang', ['space-program']],
  ['kapling', ['site-plan-perumahan']],
  ['lrb', ['biopori']],
];

test('the words people type find the calculators they mean', () => {
  const faults = [];
  for (const [q, want, { first = false, not = [] } = {}] of EXPECTED) {
    const got = ids(q);
    const missing = want.filter((id) => !got.includes(id));
    if (missing.length) faults.push(`${q}: misses ${missing.join(', ')}`);
    if (first && [...got.slice(0, want.length)].sort().join() !== [...want].sort().join()) {
      faults.push(`${q}: starts with ${got.slice(0, want.length).join(', ')}`);
    }
    const extra = not.filter((id) => got.includes(id));
    if (extra.length) faults.push(`${q}: finds ${extra.join(', ')}`);
  }
  assert.deepEqual(faults, []);
});

test('the two spellings of a word find the same calculators in the same order', () => {
  for (const [a, b] of [['pondasi', 'fondasi'], ['septic', 'septik'], ['plat', 'pelat'], ['hydrant', 'hidran'], ['kapling', 'kavling']]) {
    assert.deepEqual(ids(a), ids(b), `${a} / ${b}`);
  }
});

// The plain rule, as the page frame states it: every word a substring of the texts; 3 a word
// found in the name, 1 elsewhere; best score first, ties in registration order.
function plainSearch(q) {
  const words = norm(q).split(/\s+/).filter(Boolean);
  return CALCS
    .map((c) => ({ c, hay: hayOf(c), name: norm(c.name) }))
    .filter((e) => words.every((w) => e.hay.includes(w)))
    .map((e) => ({ id: e.c.id, score: words.reduce((s, w) => s + (e.name.includes(w) ? 3 : 1), 0) }))
    .sort((a, b) => b.score - a.score)
    .map((e) => e.id);
}

const TYPED = new Set([...SPELLINGS.flat(), ...TRADE_WORDS.flatMap(([typed]) => typed)].map(phrase));
/** Whether some run of the query's words is a typed form of the table. */
function hasEquivalents(q) {
  const ws = phrase(q).split(' ');
  return ws.some((_, i) => ws.some((__, j) => j >= i && TYPED.has(ws.slice(i, j + 1).join(' '))));
}

test('a query whose words have no equivalents finds and orders exactly as the plain rule', () => {
  const nameWords = (c) => norm(c.name).split(/[^\p{L}\p{N}]+/u).filter(Boolean);
  const queries = new Set();
  for (const c of CALCS) {
    const ws = nameWords(c);
    queries.add(ws[0]);
    for (const w of ws) queries.add(w);
    if (ws.length > 1) queries.add(`${ws[0]} ${ws[1]}`);
    queries.add(c.id.split('-')[0]);
  }
  for (const q of ['a', 'an', 'beton volume', 'SNI', 'aisc 360', 'Ø6', 'zzz']) queries.add(q);
  let compared = 0;
  for (const q of queries) {
    if (hasEquivalents(q)) continue;
    assert.deepEqual(ids(q), plainSearch(q), q);
    compared++;
  }
  assert.ok(compared > 200, `queries compared: ${compared}`);
});

test('every line of the table finds something: its written forms stand as whole words in some calculator', () => {
  const hays = CALCS.map(hayOf);
  const stands = (form) => {
    const re = new RegExp(`(?:^|[^\\p{L}\\p{N}])${phrase(form).replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?![\\p{L}\\p{N}])`, 'u');
    return hays.some((h) => re.test(h));
  };
  const dead = [
    ...SPELLINGS.filter((group) => !group.some(stands)).map((g) => g.join(' / ')),
    ...TRADE_WORDS.flatMap(([, written]) => written).filter((w) => !stands(w)),
  ];
  assert.deepEqual(dead, []);
});

test('every typed form stands on one line of the table only', () => {
  const seen = new Map();
  const twice = [];
  const lines = [...SPELLINGS, ...TRADE_WORDS.map(([typed]) => typed)];
  lines.forEach((typed, line) => {
    for (const t of new Set(typed.map(phrase))) {
      if (seen.has(t)) twice.push(t);
      seen.set(t, line);
    }
  });
  assert.deepEqual(twice, []);
});
