// The named reports, one a project: each its title block (project, location, prepared, checked
// and approved by, date, revision) and the ids of its cases in order, kept under "kx.reports"
// with the one that is open. The single report of earlier versions ("kx.report") opens as the
// first of them, every field of it kept; that entry itself is left as it was.
import { store, isPlainObject } from '../state/store.js';
import { KEYS } from '../state/keys.js';
import { MAX_CASES, cleanName, validReport } from './cases.js';

export const MAX_REPORTS = 50;
const FIELD_MAX = 200;
const REPORT_ID = /^[a-z0-9]{1,40}$/;
const CASE_ID = /^[a-z0-9]{1,40}$/;

/** The title-block fields a report keeps, with their labels, in the order the editor shows them. */
export const FIELDS = [
  ['project', 'Proyek'], ['address', 'Lokasi'], ['by', 'Disusun oleh'], ['checked', 'Diperiksa oleh'],
  ['approved', 'Disetujui oleh'], ['date', 'Tanggal'], ['revision', 'Revisi'],
];

const fieldText = (s) => (typeof s === 'string' ? s.replace(/[\u0000-\u001f\u007f]+/g, ' ').slice(0, FIELD_MAX) : '');

/** Today as the title block writes a date: "15 Desember 2026". */
export const dateText = (time) => new Date(time).toLocaleDateString('id-ID', { day: 'numeric', month: 'long', year: 'numeric' });

/** The report `raw` stands for, or null when it cannot be one. */
export function validNamedReport(raw) {
  if (!isPlainObject(raw) || typeof raw.id !== 'string' || !REPORT_ID.test(raw.id)) return null;
  const ids = Array.isArray(raw.ids) ? [...new Set(raw.ids.filter((x) => typeof x === 'string' && CASE_ID.test(x)))].slice(0, MAX_CASES) : [];
  const r = { id: raw.id, name: cleanName(raw.name) || 'Laporan' };
  for (const [k] of FIELDS) r[k] = fieldText(raw[k]);
  r.ids = ids;
  return r;
}

/** The stored reports { open, list }: each valid report once, the open one among them (or none). */
export function validReports(raw) {
  const list = [];
  const seen = new Set();
  for (const x of Array.isArray(raw?.list) ? raw.list : []) {
    const r = validNamedReport(x);
    if (!r || seen.has(r.id)) continue;
    seen.add(r.id);
    list.push(r);
    if (list.length >= MAX_REPORTS) break;
  }
  const open = list.some((r) => r.id === raw?.open) ? raw.open : list[0]?.id ?? '';
  return { open, list };
}

/** A fresh report id, unlike any of `taken`. */
export function reportId(taken) {
  for (let n = taken.size + 1; ; n++) if (!taken.has(`r${n}`)) return `r${n}`;
}

/** A new empty report named `name`, dated `today` (ms), with an id unlike those of `list`. */
export function newReport(list, name, today) {
  return validNamedReport({ id: reportId(new Set(list.map((r) => r.id))), name, date: dateText(today) });
}

/**
 * The reports as stored now: "kx.reports" when there is one, else the earlier single report
 * (`old`, as "kx.report" held it) as the first and only one, named after its project, dated
 * `today` when it had no date; with neither, one new report.
 */
export function migrateReports(stored, old, today) {
  if (stored !== undefined && stored !== null) {
    const r = validReports(stored);
    if (r.list.length) return r;
  }
  if (old === undefined || old === null) {
    const first = newReport([], 'Laporan 1', today);
    return { open: first.id, list: [first] };
  }
  const o = validReport(old);
  const first = validNamedReport({ ...o, id: 'r1', name: o.project.trim() || 'Laporan 1', date: o.date || dateText(today) });
  return { open: first.id, list: [first] };
}

export const loadReports = (today = Date.now()) => migrateReports(store.get(KEYS.reports, null), store.get(KEYS.report, null), today);
/** Stores the reports after an action that says how it went: true when storage took them. */
export const saveReports = (r) => store.attempt(KEYS.reports, r);
/** Stores the title block as it is typed: kept by the page and written again when a write failed. */
export const keepReports = (r) => store.set(KEYS.reports, r);

/** The open report of `reports`. */
export const openReport = (reports) => reports.list.find((r) => r.id === reports.open) ?? reports.list[0];
