// Calculator page: fields, the evaluation cycle, stored inputs, reset, copy and print.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startSuite, openCalc, onCalc as onCalcIn, storedRaw, texts } from './app.js';

let suite;
before(async () => { suite = await startSuite(); });
after(() => suite?.stop());

const onCalc = (id, opts) => onCalcIn(suite, id, opts);

const results = (page) => page.$$eval('#res .ri', (rs) => rs.map((r) => [r.querySelector('dt').textContent, r.querySelector('b').textContent, r.querySelector('i').textContent]));
const mainRow = (page) => page.textContent('#res .ri.main b');

test('the page lays out head, fields, panels and the first cycle', async () => {
  const app = await onCalc('fx-area');
  const { page } = app;
  assert.equal(await page.textContent('.chead h1'), 'Zorvak Luas Uji');
  assert.equal(await page.textContent('.chead .lead'), 'Kalkulator uji dengan aturan tampil.');
  assert.deepEqual(await texts(page, '.chead .chip'), ['UJI 1', 'UJI 2', 'UJI 3', 'UJI 4'], 'all standards on the page');
  assert.deepEqual(await texts(page, '.actions .btn'), ['☆ Favorit', '↺ Reset', '⧉ Salin hasil', '⎙ Cetak']);
  assert.deepEqual(await texts(page, '.ptitle'), ['Parameter input', 'Ilustrasi', 'Hasil', 'Langkah perhitungan']);
  assert.equal(await page.textContent('.illcap'), 'Ilustrasi tidak berskala; label mengikuti nilai yang diisi.');
  assert.match(await page.textContent('.disc'), /^Hasil merupakan estimasi awal/);

  assert.deepEqual(await page.$$eval('.inputs .fld', (fs) => fs.map((f) => f.id)), ['f_mode', 'f_x', 'f_y', 'f_q']);
  const y = await page.$eval('#in_y', (e) => ({
    type: e.type, mode: e.inputMode, value: e.getAttribute('value'), step: e.getAttribute('step'), min: e.getAttribute('min'), max: e.getAttribute('max'),
    label: e.labels[0].textContent, unit: e.labels[0].querySelector('.u').textContent,
  }));
  assert.deepEqual(y, { type: 'text', mode: 'decimal', value: '4', step: '0.5', min: '1', max: '50', label: 'Panjangm', unit: 'm' });
  const x = await page.$eval('#in_x', (e) => [e.getAttribute('step'), e.hasAttribute('min'), e.hasAttribute('max')]);
  assert.deepEqual(x, ['any', false, false]);
  assert.equal(await page.innerHTML('#f_mode .h'), 'Pilih <b>bentuk</b>.', 'help is placed as HTML');
  assert.deepEqual(await page.$$eval('#in_mode option', (os) => os.map((o) => [o.value, o.textContent])), [['a', 'Garis'], ['b', 'Persegi']]);

  // Defaults: mode a, so the area is the length, 4.
  assert.deepEqual(await results(page), [['Luas', '4', 'm²'], ['Kelas', '1', ''], ['Label', 'a<b & "c"', ''], ['Rasio', '0,33', '']]);
  assert.equal(await mainRow(page), '4');
  assert.deepEqual(await page.$$eval('#checks .ck', (cs) => cs.map((c) => [c.className, c.querySelector('dt').textContent, c.querySelector('b').textContent])),
    [['ck ok', 'Luas ≥ 3', '✔ AMAN / OK'], ['ck no', 'Tanpa kata', '✘ TIDAK OK']]);
  assert.equal(await page.innerHTML('#notes'), '<li>Catatan <b>tebal</b></li>');
  assert.deepEqual(await texts(page, '#steps li'), ['Luas = 4', 'Lebar = 2', 'baris  dua\nbaris tiga']);
  assert.ok(await page.$('#ill svg.ill rect.conc'));
  assert.equal(await page.$('.theory'), null, 'no theory panel without theory');
  await app.close();
});

test('numeric fields: decimal comma, thousands dots, limits not applied, text that is not one number turns red', async () => {
  const app = await onCalc('fx-area');
  const { page } = app;
  // Expected area = the length typed (mode a); automatic decimals worked by hand.
  const cases = [
    ['2,5', '2,50', false],
    ['1.234,5', '1.235', false], // thousands dots with a decimal comma: 1234,5 shown without decimals
    ['1.234.567', '1.234.567', false],
    ['1,5,5', '4', true], // two commas: not one number, so the default
    ['7abc', '4', true],
    ['2.5.5', '4', true],
    ['1 000', '4', true],
    [' 1e1', '10', false],
    ['0,5', '0,500', false], // below the field's min: used as typed
    ['120,25', '120,3', false],
    ['-3', '-3', false],
    ['', '4', true], // the default, 4
    ['abc', '4', true],
    ['1e999', '4', true],
    [',', '4', true],
  ];
  for (const [typed, shown, err] of cases) {
    await page.fill('#in_y', typed);
    assert.equal(await mainRow(page), shown, `typed ${JSON.stringify(typed)}`);
    assert.equal(await page.$eval('#in_y', (e) => e.classList.contains('err')), err, `red border for ${JSON.stringify(typed)}`);
  }
  await page.fill('#in_y', '9');
  assert.equal(await page.$eval('#in_y', (e) => e.classList.contains('err')), false, 'a number clears the red border');
  await app.close();
});

test('a thousands dot that could be three decimals marks the field and says how to write it, until the text is clear', async () => {
  const app = await onCalc('fx-area');
  const { page } = app;
  // A screen reader hears the same: the field is invalid, described by its note, then its explanation.
  const state = () => page.$eval('#f_y', (f) => ({
    err: f.querySelector('#in_y').classList.contains('err'),
    note: [...f.querySelectorAll('.fnote')].map((n) => [n.textContent, n.previousElementSibling.id, n.checkVisibility()]),
    aria: [f.querySelector('#in_y').getAttribute('aria-invalid'),
      (f.querySelector('#in_y').getAttribute('aria-describedby') ?? '').split(' ').map((id) => document.getElementById(id)?.textContent)],
  }));
  const marked = (note) => ({ err: true, note: [[note, 'in_y', true]], aria: ['true', [note, 'Panjang bidang.']] });
  const clear = { err: false, note: [], aria: [null, ['Panjang bidang.']] };
  await page.fill('#in_y', '65.000');
  assert.deepEqual(await state(), marked('tulis 65000 atau 65,000'));
  assert.equal(await mainRow(page), '4', 'the default, not 65 nor 65000');
  assert.deepEqual(JSON.parse(await storedRaw(page, 'in.fx-area')).y, 4);
  // Hiding the parameter explanations keeps the note: it is about the text typed.
  await page.click('#helpBtn');
  assert.deepEqual(await state(), marked('tulis 65000 atau 65,000'));
  await page.click('#helpBtn');
  await page.fill('#in_y', '1.500');
  assert.deepEqual(await state(), marked('tulis 1500 atau 1,500'), 'one note, following the text');
  await page.fill('#in_y', '1500');
  assert.deepEqual(await state(), clear);
  assert.equal(await mainRow(page), '1.500');
  await page.fill('#in_y', '65.000');
  await page.fill('#in_y', '65,000');
  assert.deepEqual(await state(), clear);
  assert.equal(await mainRow(page), '65');
  await page.fill('#in_y', '65.000');
  await page.fill('#in_y', 'abc');
  assert.deepEqual(await state(), marked('bukan angka; dihitung dengan nilai bawaan 4'), 'unreadable text says so, not only by colour');
  await page.fill('#in_y', '7');
  assert.deepEqual(await state(), clear);
  await app.close();
});

test('a stored number whose plain text would be ambiguous shows with a decimal comma and reads back unchanged', async () => {
  const app = await onCalc('fx-area', { storage: { 'kx.in.fx-area': JSON.stringify({ mode: 'a', x: 2, y: 1.125, q: 1 }) } });
  const { page } = app;
  assert.equal(await page.inputValue('#in_y'), '1,125');
  assert.equal(await page.$eval('#in_y', (e) => e.classList.contains('err')), false);
  assert.equal(await mainRow(page), '1,13');
  assert.deepEqual(JSON.parse(await storedRaw(page, 'in.fx-area')).y, 1.125);
  await app.close();
});

test('typing a decimal comma key by key updates every keystroke and stores the number', async () => {
  const app = await onCalc('fx-area');
  const { page } = app;
  await page.fill('#in_y', '');
  await page.type('#in_y', '2,5');
  assert.equal(await mainRow(page), '2,50');
  assert.deepEqual(JSON.parse(await storedRaw(page, 'in.fx-area')), { mode: 'a', x: 2, y: 2.5, q: 1 });
  assert.deepEqual(await page.$$eval('#checks .ck b', (bs) => bs.map((b) => b.textContent)), ['✘ TIDAK MEMENUHI', '✔ OK']);
  await app.close();
});

test('show rules hide fields in the same cycle; hidden values still reach the calculation', async () => {
  const app = await onCalc('fx-area');
  const { page } = app;
  assert.equal(await page.isHidden('#f_x'), true);
  await page.selectOption('#in_mode', 'b');
  assert.equal(await page.isVisible('#f_x'), true);
  assert.equal(await mainRow(page), '8'); // 2 × 4
  await page.fill('#in_x', '3');
  assert.equal(await mainRow(page), '12');
  await page.selectOption('#in_mode', 'a');
  assert.equal(await page.isHidden('#f_x'), true);
  assert.deepEqual(await texts(page, '#steps li'), ['Luas = 4', 'Lebar = 3', 'baris  dua\nbaris tiga']);
  assert.deepEqual(JSON.parse(await storedRaw(page, 'in.fx-area')), { mode: 'a', x: 3, y: 4, q: 1 });
  await app.close();
});

test('a failing calculation shows one error note, no rows, "—" and the drawing placeholder', async () => {
  const app = await onCalc('fx-fail');
  const { page } = app;
  assert.deepEqual(await texts(page, '#notes li'), ['Terjadi kesalahan hitung: pembagian <nol>']);
  assert.equal(await page.$$eval('#res .ri, #checks .ck', (e) => e.length), 0);
  assert.deepEqual(await texts(page, '#steps li'), ['—']);
  assert.equal(await page.textContent('#ill .empty'), 'Ilustrasi tidak tersedia');
  // Still usable: the next edit runs again.
  await page.fill('#in_a', '5');
  assert.deepEqual(await texts(page, '#notes li'), ['Terjadi kesalahan hitung: pembagian <nol>']);
  await app.close();
});

test('a failing drawing keeps the results; no steps shows "—"; a non-finite number shows "–"', async () => {
  const app = await onCalc('fx-plain');
  const { page } = app;
  assert.equal(await page.textContent('#ill .empty'), 'Ilustrasi tidak tersedia');
  assert.deepEqual(await results(page), [['Bagi nol', '–', 'kg'], ['Teks', '12 × 30', '']]);
  assert.deepEqual(await texts(page, '#steps li'), ['—']);
  assert.equal(await page.$$eval('#checks .ck', (e) => e.length), 0);
  // a division by zero at every value: no one field to name
  assert.deepEqual(await texts(page, '#notes li'), ['Bagi nol: tidak terdefinisi (–) untuk isian ini']);
  await app.close();
});

test('theory gets its own panel, placed as HTML', async () => {
  const app = await onCalc('fx-quote');
  const { page } = app;
  assert.deepEqual(await texts(page, '.ptitle'), ['Parameter input', 'Ilustrasi', 'Hasil', 'Langkah perhitungan', 'Penjelasan & dasar teori']);
  assert.equal(await page.innerHTML('.theory'), '<p>Teori <code>k</code></p>');
  await app.close();
});

test('inputs survive leaving the page; reset shows the defaults, also after leaving and reopening', async () => {
  const app = await onCalc('fx-area');
  const { page } = app;
  await page.selectOption('#in_mode', 'b');
  await page.fill('#in_y', '6,5');
  await page.click('.brand');
  await openCalc(page, 'fx-area');
  assert.equal(await page.inputValue('#in_y'), '6.5', 'the stored number in plain text');
  assert.equal(await page.inputValue('#in_mode'), 'b');
  assert.equal(await mainRow(page), '13'); // 2 × 6.5
  // Parts that no edit changes are shown again on every page built anew.
  const unchanged = async () => [await texts(page, '#notes li'), await page.$$eval('#checks .ck', (e) => e.length)];
  assert.deepEqual(await unchanged(), [['Catatan tebal'], 2]);

  await page.click('#resetBtn');
  assert.deepEqual(await unchanged(), [['Catatan tebal'], 2]);
  assert.equal(await page.inputValue('#in_y'), '4');
  assert.equal(await page.inputValue('#in_mode'), 'a');
  assert.deepEqual(JSON.parse(await storedRaw(page, 'in.fx-area')), { mode: 'a', x: 2, y: 4, q: 1 });
  await page.click('.brand');
  await openCalc(page, 'fx-area');
  assert.equal(await page.inputValue('#in_y'), '4');
  assert.equal(await mainRow(page), '4');
  assert.deepEqual(await unchanged(), [['Catatan tebal'], 2]);
  await app.close();
});

test('choices: numbers read as numbers, shared values show the last option, a lost value falls back to the first', async () => {
  const app = await onCalc('fx-area', { storage: { 'kx.in.fx-area': JSON.stringify({ mode: 'gone', q: 2, y: 4, extra: 'ignored' }) } });
  const { page } = app;
  assert.equal(await page.inputValue('#in_mode'), 'a', 'a value no longer offered shows the first option');
  assert.equal(await page.$eval('#in_q', (s) => s.selectedOptions[0].textContent), 'Dua lagi');
  assert.deepEqual(JSON.parse(await storedRaw(page, 'in.fx-area')), { mode: 'a', x: 2, y: 4, q: 2 });
  assert.equal((await results(page))[1][1], '2');
  await app.close();
});

const CLIP = { permissions: ['clipboard-read', 'clipboard-write'] };
// A clock that moves only when told to.
const FAKE_CLOCK = { beforeLoad: (page) => page.clock.install({ time: new Date('2030-01-01T00:00:00Z') }) };
const stopClock = (page) => page.clock.pauseAt(new Date('2030-01-02T00:00:00Z'));
const readClip = (page) => page.evaluate(() => navigator.clipboard.readText());

async function waitText(page, sel, want) {
  for (let i = 0; i < 100; i++) {
    if ((await page.textContent(sel)) === want) return;
    await new Promise((r) => setTimeout(r, 20));
  }
  assert.equal(await page.textContent(sel), want);
}

test('copy: shown inputs, rows and verdicts in the plain-text layout', async () => {
  const app = await onCalc('fx-area', CLIP);
  const { page } = app;
  await page.click('#copyBtn');
  await waitText(page, '#copyBtn', '✔ Tersalin');
  assert.equal(await readClip(page), [
    'Zorvak Luas Uji', '', 'INPUT:',
    '  Bentuk: Garis ', '  Panjang: 4 m', '  Kelas: Satu ',
    '', 'HASIL:',
    '  Luas: 4 m²', '  Kelas: 1 ', '  Label: a<b & "c" ', '  Rasio: 0,33 ',
    '  Luas ≥ 3: OK AMAN / OK', '  Tanpa kata: TIDAK OK TIDAK OK',
  ].join('\n'));

  // Width shown now; a shared option value copies the first option's text.
  await page.selectOption('#in_mode', 'b');
  await page.fill('#in_y', '2,5');
  await page.selectOption('#in_q', { label: 'Dua lagi' });
  await page.click('#copyBtn');
  for (let i = 0; i < 50 && !(await readClip(page)).includes('Persegi'); i++) await new Promise((r) => setTimeout(r, 20));
  assert.equal(await readClip(page), [
    'Zorvak Luas Uji', '', 'INPUT:',
    '  Bentuk: Persegi ', '  Lebar: 2 m', '  Panjang: 2,50 m', '  Kelas: Dua ',
    '', 'HASIL:',
    '  Luas: 5 m²', '  Kelas: 2 ', '  Label: a<b & "c" ', '  Rasio: 0,33 ',
    '  Luas ≥ 3: OK AMAN / OK', '  Tanpa kata: TIDAK OK TIDAK OK',
  ].join('\n'));
  await app.close();
});

test('copy feedback: the label returns 1.5 s after the first of two quick copies', async () => {
  const app = await onCalc('fx-area', { ...CLIP, ...FAKE_CLOCK });
  const { page } = app;
  await stopClock(page);
  await page.click('#copyBtn');
  await waitText(page, '#copyBtn', '✔ Tersalin');
  await page.clock.runFor(1000);
  await page.click('#copyBtn');
  await waitText(page, '#copyBtn', '✔ Tersalin');
  await page.clock.runFor(499);
  assert.equal(await page.textContent('#copyBtn'), '✔ Tersalin');
  await page.clock.runFor(1);
  assert.equal(await page.textContent('#copyBtn'), '⧉ Salin hasil');
  await app.close();
});

test('copy feedback after leaving the page touches nothing', async () => {
  const app = await onCalc('fx-area', { ...CLIP, ...FAKE_CLOCK });
  const { page } = app;
  await page.click('#copyBtn');
  await waitText(page, '#copyBtn', '✔ Tersalin');
  await page.click('.brand');
  await page.clock.runFor(2000);
  assert.ok(await page.$('.hero'));
  await app.close();
});

test('a failed or missing clipboard shows "Gagal menyalin" until the page is built again', async () => {
  const variants = {
    rejects: () => { navigator.clipboard.writeText = () => Promise.reject(new Error('ditolak')); },
    missing: () => { Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined }); },
  };
  for (const [name, init] of Object.entries(variants)) {
    const app = await onCalc('fx-area', { init, ...FAKE_CLOCK });
    const { page } = app;
    await stopClock(page);
    await page.click('#copyBtn');
    await waitText(page, '#copyBtn', 'Gagal menyalin');
    await page.clock.runFor(3000);
    assert.equal(await page.textContent('#copyBtn'), 'Gagal menyalin', name);
    await page.click('#resetBtn');
    assert.equal(await page.textContent('#copyBtn'), '⧉ Salin hasil', name);
    await app.close();
  }
});

test('print opens the print dialog', async () => {
  const app = await onCalc('fx-area', { init: () => { window.__printed = 0; window.print = () => { window.__printed++; }; } });
  await app.page.click('#printBtn');
  assert.equal(await app.page.evaluate(() => window.__printed), 1);
  await app.close();
});
