// The named reports: the single report an earlier version stored opens as the first of them with
// every field and its case order; bad entries are dropped one by one; the date of a new report
// is today's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { migrateReports, validReports, newReport, openReport, dateText } from '../../app/studies/reports.js';
import { when } from '../../app/studies/cases.js';

const TODAY = Date.UTC(2026, 11, 20, 3); // 20 Desember 2026, 10.00 WIB
const fixture = JSON.parse(readFileSync(new URL('./fixtures/storage-report-single.json', import.meta.url), 'utf8'));

test('the report stored by version 1.1.2 opens as the first named report, nothing in it lost', () => {
  const old = JSON.parse(fixture['kx.report']);
  const r = migrateReports(null, old, TODAY);
  assert.equal(r.list.length, 1);
  assert.equal(r.open, r.list[0].id);
  assert.deepEqual(r.list[0], {
    id: 'r1', name: 'Gedung Kantor Dua Lantai', project: 'Gedung Kantor Dua Lantai', address: 'Jl. Merdeka 10, Bandung',
    by: 'Ir. Sari Wulandari', checked: '', approved: '', date: '15 Desember 2026', revision: '', ids: ['lx1a2b3d', 'lx1a2b3c', 'lx1a2b3e'],
  });
  // Once the reports are stored, they are what opens: the old entry is read no more.
  assert.deepEqual(migrateReports(r, { project: 'Lain', ids: [] }, TODAY), r);
});

test('an old report without project or date gets a name and today\'s date; none at all gives one empty report', () => {
  assert.deepEqual(migrateReports(undefined, { ids: ['a1', 'a1', 'no such id!'] }, TODAY).list[0],
    { id: 'r1', name: 'Laporan 1', project: '', address: '', by: '', checked: '', approved: '', date: '20 Desember 2026', revision: '', ids: ['a1'] });
  for (const old of [null, undefined]) {
    const r = migrateReports(null, old, TODAY);
    assert.deepEqual(r.list.map((x) => [x.name, x.date, x.ids]), [['Laporan 1', '20 Desember 2026', []]]);
  }
  // Stored reports that hold no valid report fall back to the old one.
  assert.equal(migrateReports({ list: [{ id: 'X Y' }] }, { project: 'P' }, TODAY).list[0].name, 'P');
});

test('stored reports are read entry by entry', () => {
  const r = validReports({
    open: 'r9',
    list: [
      { id: 'r1', name: 'A', ids: ['c1', 7, 'c1'], project: 'x'.repeat(300), revision: 'B\nC' },
      { id: 'r1', name: 'duplicate' },
      { id: '__proto__', name: 'bad id' },
      'not a report',
      { id: 'r2', name: '   ', date: 5 },
    ],
  });
  assert.deepEqual(r.list.map((x) => [x.id, x.name, x.ids, x.project.length, x.revision, x.date]),
    [['r1', 'A', ['c1'], 200, 'B C', ''], ['r2', 'Laporan', [], 0, '', '']]);
  assert.equal(r.open, 'r1', 'an open id that is not there opens the first');
  assert.equal(openReport({ ...r, open: 'r2' }).name, 'Laporan');
  for (const raw of [null, 5, 'x', [], { list: 'x' }]) assert.deepEqual(validReports(raw), { open: '', list: [] });
});

test('a new report takes an id not in use and today\'s date', () => {
  const list = [{ id: 'r1' }, { id: 'r3' }];
  const r = newReport(list, 'Ruko Blok C', TODAY);
  assert.ok(!['r1', 'r3'].includes(r.id));
  assert.deepEqual([r.name, r.date, r.ids], ['Ruko Blok C', '20 Desember 2026', []]);
  assert.equal(dateText(Date.UTC(2027, 0, 1, 3)), '1 Januari 2027');
});

test('a case time outside the range of dates shows "–"', () => {
  // Dates reach ±8.64e15 ms from 1970 (ECMA-262, 21.4.1.1); beyond, a Date is invalid.
  for (const t of [8.64e15 + 1, -8.64e15 - 1, Number.MAX_VALUE, NaN, Infinity]) assert.equal(when(t), '–', String(t));
  assert.match(when(8.64e15), /275760/);
  assert.match(when(TODAY), /20 Des 2026/);
});
