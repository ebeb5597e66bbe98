// Concrete and reinforcement: volumes and material take-off, bar weights, minimum slab
// thickness, cover and spacing, stirrups, development and lap lengths, slab/footing bar grids,
// mix quantities and welded wire mesh. Registers calculators 1 to 9, all in category `beton`.
import {
  C, num, sel, R, fmt as f, rp, round, sqrt, clamp, ceilTo, countUp, countDown, PI, barOpts, barArea, barKgm, plainOrDash, needPositive,
} from '../core/core.js';
import { SV } from '../svg/svg.js';

// Material per m³ of concrete by grade (SNI 7394:2008): cement kg, sand kg, gravel kg, water L.
const SNI7394 = {
  'K-100': [247, 869, 999, 215],
  'K-125': [276, 828, 1012, 215],
  'K-150': [299, 799, 1017, 215],
  'K-175': [326, 760, 1029, 215],
  'K-200': [352, 731, 1031, 215],
  'K-225': [371, 698, 1047, 215],
  'K-250': [384, 692, 1039, 215],
  'K-275': [406, 684, 1026, 215],
  'K-300': [413, 681, 1021, 215],
  'K-325': [439, 670, 1006, 215],
  'K-350': [448, 667, 1000, 215],
};
const gradeOpts = Object.keys(SNI7394).map((k) => [k, k]);

// Loose bulk densities (kg/m³) that turn the sand and gravel masses into volumes.
const BJ_PASIR = 1400;
const BJ_KERIKIL = 1350;

/**
 * How many marks of a repeated pattern to draw. Marks closer than `pitch` drawing units cannot
 * be told apart, and an unbounded or huge count (a zero spacing, an absurd length) would stall
 * the page, so at most one mark per `pitch` units of the room they share is drawn.
 */
const drawnCount = (n, room, pitch = 1) => Math.min(n, Math.max(1, countUp(Math.abs(room) / pitch)));

/** Sheets are drawn 3 units larger than their cells: closer than 8 units they are only overlap. */
const SHEET_PITCH = 8;

C({
  id: 'concrete-volume',
  cat: 'beton',
  name: 'Volume Beton (Pelat, Fondasi & Silinder)',
  std: ['SNI 2847:2019', 'SNI 7394:2008'],
  desc: 'Volume beton pelat, balok, fondasi persegi atau kolom bundar, lengkap dengan faktor sisa, ready mix, sak semen, pasir, dan kerikil.',
  inputs: [
    sel('shape', 'Bentuk elemen', [['box', 'Persegi (pelat / balok / fondasi)'], ['cyl', 'Bundar (kolom / tiang / silinder)']], 'box',
      'Pilih <b>persegi</b> untuk pelat lantai, balok, sloof, poer, atau telapak. Pilih <b>bundar</b> untuk kolom bulat, tiang bor, atau sumuran.'),
    num('L', 'Panjang', 'm', 4, 'Panjang elemen sesuai gambar kerja (as ke as dikurangi lebar elemen yang berpotongan agar tidak dihitung ganda).', { min: 0, show: (v) => v.shape === 'box' }),
    num('W', 'Lebar', 'm', 3, 'Lebar elemen. Untuk balok: lebar penampang (mis. 0,25 m).', { min: 0, show: (v) => v.shape === 'box' }),
    num('T', 'Tebal / tinggi', 'm', 0.12, 'Tebal pelat (umumnya 0,12–0,15 m untuk rumah) atau tinggi balok/fondasi.', { min: 0, show: (v) => v.shape === 'box' }),
    num('D', 'Diameter', 'm', 0.4, 'Diameter kolom bundar atau tiang bor (mis. 0,3–0,8 m).', { min: 0, show: (v) => v.shape === 'cyl' }),
    num('H', 'Tinggi / kedalaman', 'm', 3, 'Tinggi kolom atau kedalaman tiang bor.', { min: 0, show: (v) => v.shape === 'cyl' }),
    num('n', 'Jumlah elemen', 'buah', 1, 'Jumlah elemen identik (mis. 12 kolom dengan ukuran sama).', { min: 1, step: 1 }),
    num('waste', 'Faktor sisa / susut', '%', 5, 'Cadangan untuk tumpahan, bekisting melendut, dan permukaan tidak rata. Umumnya 3–5% untuk ready mix, 5–10% untuk adukan manual.', { min: 0 }),
    sel('grade', 'Mutu beton (untuk material)', gradeOpts, 'K-225',
      'Mutu beton menentukan komposisi semen-pasir-kerikil menurut SNI 7394:2008. K-225 ≈ fc′ 18,7 MPa, umum untuk rumah tinggal.'),
  ],
  calc(v) {
    const box = v.shape === 'box';
    const V1 = box ? v.L * v.W * v.T : (PI * v.D ** 2 / 4) * v.H;
    const net = V1 * v.n;
    const tot = net * (1 + v.waste / 100);
    const [sm, ps, kr, air] = SNI7394[v.grade];
    const bags = tot * sm / 50;
    const sand = tot * ps / BJ_PASIR;
    return {
      res: [
        R('Volume bersih', net, 'm³'),
        R('Volume + sisa', tot, 'm³', true),
        R('Truk ready mix 7 m³', countUp(tot / 7 * 10) / 10, 'rit', false, 1),
        R('Semen (sak 50 kg)', countUp(bags), 'sak'),
        R('Pasir beton', sand, 'm³'),
        R('Kerikil / split', tot * kr / BJ_KERIKIL, 'm³'),
        R('Air', tot * air, 'liter', false, 0),
      ],
      notes: ['Berat isi lepas pasir ±1.400 kg/m³ dan kerikil ±1.350 kg/m³ dipakai untuk mengubah kg menjadi m³.'],
      steps: [
        box
          ? `V₁ = L × W × T = ${f(v.L)} × ${f(v.W)} × ${f(v.T)} = ${f(V1, 4)} m³`
          : `V₁ = π/4 × D² × H = 0,7854 × ${f(v.D)}² × ${f(v.H)} = ${f(V1, 4)} m³`,
        `V bersih = V₁ × n = ${f(V1, 4)} × ${v.n} = ${f(net, 3)} m³`,
        `V total = ${f(net, 3)} × (1 + ${v.waste}%) = ${f(tot, 3)} m³`,
        `Komposisi ${v.grade} (SNI 7394): semen ${sm} kg, pasir ${ps} kg, kerikil ${kr} kg, air ${air} L per m³`,
        `Semen = ${f(tot, 3)} × ${sm} / 50 = ${f(bags, 1)} → ${plainOrDash(countUp(bags))} sak`,
        `Pasir = ${f(tot, 3)} × ${ps} / ${BJ_PASIR} kg/m³ = ${f(sand, 3)} m³`,
      ],
    };
  },
  svg(v) {
    if (v.shape === 'box') {
      const sc = SV.fit(v.L + v.W, 3 * v.T + 0.5 * (v.L + v.W), 230, 150);
      const Lp = v.L * sc;
      const Wp = v.W * sc;
      const Tp = Math.max(2.2 * v.T * sc, 10); // thickness exaggerated so a thin slab still reads
      const cx = 150 - 0.43 * (Lp - Wp);
      const P = SV.iso(cx, 70);
      const [fx, fy] = P(0, Wp, 0);
      const [tx, ty] = P(0, Wp, Tp);
      return SV.wrap(320, 230,
        SV.box3d(cx, 70, Lp, Wp, Tp, 'solid') +
        SV.dim(...P(0, Wp + 12, 0), ...P(Lp, Wp + 12, 0), `L = ${f(v.L)} m`, 12) +
        SV.dim(...P(Lp + 12, 0, 0), ...P(Lp + 12, Wp, 0), `W = ${f(v.W)} m`, -12) +
        SV.dim(fx - 12, fy, tx - 12, ty, `T = ${f(v.T)} m`, -10));
    }
    const sc = SV.fit(2 * v.D, v.H, 120, 170);
    const r = Math.max(v.D * sc, 20);
    const h = v.H * sc;
    const x = 160;
    const y = 30;
    return SV.wrap(320, 240,
      SV.path(`M${x - r} ${y} V${y + h} A${r} ${0.3 * r} 0 0 0 ${x + r} ${y + h} V${y}`, 'solid front') +
      `<ellipse cx="${x}" cy="${y}" rx="${r}" ry="${0.3 * r}" class="solid top"/>` +
      SV.dim(x - r, y + h + 0.3 * r + 14, x + r, y + h + 0.3 * r + 14, `D = ${f(v.D)} m`, 12) +
      SV.dim(x + r + 18, y + h, x + r + 18, y, `H = ${f(v.H)} m`, -10));
  },
  theory: '<p>Volume dihitung dari geometri elemen. Faktor sisa menambahkan cadangan material. Kebutuhan bahan per m³ memakai indeks SNI 7394:2008 (Tata cara perhitungan harga satuan pekerjaan beton).</p>',
});

C({
  id: 'rebar-weight',
  cat: 'beton',
  name: 'Berat Besi Tulangan',
  std: ['SNI 2052:2017', 'ASTM A615'],
  desc: 'Berat besi beton per meter, per batang, dan total tonase untuk diameter Ø6–D40.',
  inputs: [
    sel('d', 'Diameter tulangan', barOpts(), 13,
      'Diameter nominal besi. Ø = polos (BJTP), D = ulir/sirip (BJTS). Rumah umumnya Ø8–Ø10 (begel) dan D10–D16 (utama).'),
    num('len', 'Panjang per batang', 'm', 12, 'Besi beton di pasaran Indonesia umumnya dijual per lonjor 12 m.', { min: 0 }),
    num('n', 'Jumlah batang', 'batang', 50, 'Total jumlah batang dengan diameter dan panjang yang sama.', { min: 0, step: 1 }),
    num('price', 'Harga besi per kg (opsional)', 'Rp/kg', 14000, 'Harga satuan untuk estimasi biaya. Isi 0 bila tidak diperlukan.', { min: 0 }),
  ],
  calc(v) {
    const kgm = barKgm(v.d);
    const wb = kgm * v.len;
    const tot = wb * v.n;
    return {
      res: [
        R('Berat per meter', kgm, 'kg/m', false, 3),
        R('Berat per batang', wb, 'kg'),
        R('Berat total', tot, 'kg', true),
        R('Tonase', tot / 1000, 'ton', false, 3),
        R('Luas penampang', barArea(v.d), 'mm²', false, 1),
        R('Estimasi biaya', v.price > 0 ? rp(tot * v.price) : '–'),
      ],
      notes: ['SNI 2052 mengizinkan toleransi berat ±4–7% tergantung diameter; besi "banci" di pasaran bisa lebih ringan dari nominal.'],
      steps: [
        `Berat/m = D² / 162 = ${v.d}² / 162 = ${f(kgm, 3)} kg/m  (dari 7850 kg/m³ × π/4 × D²)`,
        `Berat/batang = ${f(kgm, 3)} × ${f(v.len)} = ${f(wb, 2)} kg`,
        `Total = ${f(wb, 2)} × ${v.n} = ${f(tot, 1)} kg`,
      ],
    };
  },
  svg(v) {
    const r = clamp(1.6 * v.d, 8, 60);
    let ribs = '';
    for (let x = 52; x < 236; x += 14) ribs += SV.l(x, 110 - r / 2, x + 8, 110 + r / 2, 'ln');
    return SV.wrap(320, 200,
      SV.r(40, 110 - r / 2, 200, r, 'steel', `rx="${r / 2}"`) +
      ribs +
      SV.c(275, 110, r / 2, 'bar') +
      SV.dim(275 - r / 2, 110 + r / 2 + 16, 275 + r / 2, 110 + r / 2 + 16, `D${v.d}`, 12) +
      SV.dim(40, 60, 240, 60, `L = ${f(v.len)} m`, -8));
  },
});

// Span-to-depth divisors of one-way slabs by support condition.
const SLAB_DIV = { ss: 20, one: 24, both: 28, cant: 10 };

C({
  id: 'slab-thickness',
  cat: 'beton',
  name: 'Tebal Pelat Minimum',
  std: ['SNI 2847:2019', 'ACI 318-19'],
  desc: 'Tebal minimum pelat satu arah (Tabel 7.3.1.1) atau dua arah dengan balok (Ps. 8.3.1.2) tanpa perlu cek lendutan.',
  inputs: [
    sel('type', 'Jenis pelat', [['one', 'Pelat satu arah (ly/lx > 2)'], ['two', 'Pelat dua arah dengan balok (ly/lx ≤ 2)']], 'one',
      'Pelat <b>satu arah</b> menyalurkan beban ke dua tumpuan sejajar. Pelat <b>dua arah</b> ditumpu balok di keempat sisi dan rasio bentang panjang/pendek ≤ 2.'),
    sel('sup', 'Kondisi tumpuan', [
      ['ss', 'Tumpuan sederhana (ℓ/20)'],
      ['one', 'Satu ujung menerus (ℓ/24)'],
      ['both', 'Kedua ujung menerus (ℓ/28)'],
      ['cant', 'Kantilever (ℓ/10)'],
    ], 'one', 'Menerus = pelat bersambung dengan panel di sebelahnya. Kantilever = pelat menggantung (mis. kanopi/balkon).', { show: (v) => v.type === 'one' }),
    num('ln', 'Bentang bersih (ℓn)', 'm', 4, 'Jarak bersih antar muka tumpuan. Untuk pelat dua arah: bentang bersih arah panjang.', { min: 0 }),
    num('beta', 'Rasio bentang β = ly/lx', '', 1.2, 'Bentang bersih panjang dibagi pendek (1,0–2,0).', { min: 1, show: (v) => v.type === 'two' }),
    num('fy', 'Mutu baja fy', 'MPa', 420, 'Tegangan leleh tulangan. BJTS 420 (fy 420 MPa) atau BJTS 280.', { min: 200 }),
  ],
  calc(v) {
    const span = v.ln * 1000;
    const steps = [];
    let h;
    if (v.type === 'one') {
      const div = SLAB_DIV[v.sup];
      const mod = 0.4 + v.fy / 700;
      h = span / div * mod;
      steps.push(`h = ℓ / ${div} × (0,4 + fy/700) = ${f(span, 0)} / ${div} × ${f(mod, 3)} = ${f(h, 1)} mm`);
    } else {
      const k = 0.8 + v.fy / 1400;
      h = Math.max(span * k / (36 + 9 * v.beta), 90);
      steps.push('h = ℓn (0,8 + fy/1400) / (36 + 9β)  (untuk αfm > 2)',
        `h = ${f(span, 0)} × ${f(k, 3)} / (36 + 9×${f(v.beta)}) = ${f(h, 1)} mm ≥ 90 mm`);
    }
    const use = ceilTo(Math.max(h, 100), 10);
    steps.push(`Dibulatkan ke atas kelipatan 10 mm (min. 100 mm praktis) → ${plainOrDash(use)} mm`);
    return {
      res: [
        R('Tebal minimum', h, 'mm', false, 0),
        R('Tebal disarankan', use, 'mm', true),
        R('Rasio ℓ/h', span / use, '', false, 1),
      ],
      notes: ['Bila tebal yang dipakai lebih kecil dari batas ini, lendutan harus dihitung secara eksplisit (SNI 2847 Ps. 24.2).'],
      steps,
    };
  },
  svg(v) {
    const supports = v.type === 'one' && v.sup === 'cant' ? SV.fixed(40, 100, 118) : SV.pin(50, 118) + SV.roller(270, 118);
    return SV.wrap(320, 160,
      SV.r(40, 100, 240, 18, 'conc') +
      supports +
      SV.dim(40, 80, 280, 80, `ℓn = ${f(v.ln)} m`) +
      SV.dim(292, 118, 292, 100, 'h', -10));
  },
});

/** Minimum cover (mm) by exposure, element and bar size. */
function coverFor(exp, el, d) {
  if (exp === 'earth') return 75;
  if (exp === 'weather') return d <= 16 ? 40 : 50;
  if (el === 'slab') return d <= 36 ? 20 : 40;
  return 40;
}

C({
  id: 'concrete-cover',
  cat: 'beton',
  name: 'Selimut Beton & Jarak Tulangan',
  std: ['SNI 2847:2019', 'ACI 318-19'],
  desc: 'Selimut beton minimum menurut kondisi paparan dan jenis elemen, serta jarak bersih minimum dan maksimum tulangan.',
  inputs: [
    sel('exp', 'Kondisi paparan', [
      ['earth', 'Dicor langsung di atas tanah'],
      ['weather', 'Berhubungan dengan tanah / cuaca'],
      ['in', 'Tidak berhubungan dengan cuaca / tanah'],
    ], 'in', 'Contoh: telapak fondasi = dicor di atas tanah; kolom teras/dinding luar = berhubungan dengan cuaca; balok/pelat interior = tidak terpapar.'),
    sel('el', 'Jenis elemen', [['slab', 'Pelat, dinding, pelat rusuk'], ['beam', 'Balok, kolom (tulangan utama, sengkang)']], 'beam',
      'Pelat dan dinding boleh memakai selimut lebih tipis dibanding balok dan kolom.'),
    sel('d', 'Diameter tulangan terbesar', barOpts(), 16, 'Diameter tulangan utama.'),
    num('agg', 'Ukuran agregat maksimum', 'mm', 20, 'Ukuran butir kerikil terbesar (umumnya 20 mm, atau 10–25 mm).', { min: 5 }),
    num('h', 'Tebal pelat (untuk jarak maks.)', 'mm', 120, 'Tebal pelat, dipakai untuk menghitung jarak tulangan maksimum 3h ≤ 450 mm.', { min: 50, show: (v) => v.el === 'slab' }),
  ],
  calc(v) {
    const c = coverFor(v.exp, v.el, v.d);
    const sMin = Math.max(25, v.d, 4 / 3 * v.agg);
    const res = [R('Selimut minimum', c, 'mm', true), R('Jarak bersih minimum', sMin, 'mm', false, 0)];
    const steps = [
      `Tabel 20.6.1.3.1: paparan & elemen → selimut ${c} mm`,
      `s bersih min = maks(25; db=${v.d}; 4/3×${v.agg}=${f(4 / 3 * v.agg, 1)}) = ${f(sMin, 0)} mm`,
    ];
    if (v.el === 'slab') {
      const smax = Math.min(3 * v.h, 450);
      res.push(R('Jarak maks. tulangan pelat', smax, 'mm'));
      steps.push(`s maks = min(3h; 450) = min(${plainOrDash(3 * v.h)}; 450) = ${plainOrDash(smax)} mm`);
    }
    return {
      res,
      notes: ['Selimut nominal di lapangan biasanya ditambah 5–10 mm sebagai toleransi pelaksanaan (beton decking/tahu beton).'],
      steps,
    };
  },
  svg(v, out) {
    const slab = v.el === 'slab';
    return SV.rcSection(slab ? 400 : 300, slab ? 150 : 450, out.res[0].value, 4, 2, v.d);
  },
});

C({
  id: 'stirrup-count',
  cat: 'beton',
  name: 'Jumlah & Berat Begel (Sengkang)',
  std: ['SNI 2847:2019'],
  desc: 'Jumlah sengkang dengan zona rapat di tumpuan, panjang potong per buah, berat total, dan kebutuhan lonjor 12 m.',
  inputs: [
    num('L', 'Panjang balok / kolom', 'm', 4, 'Panjang bersih elemen (antar muka tumpuan).', { min: 0 }),
    num('b', 'Lebar penampang b', 'mm', 200, 'Lebar balok/kolom. Rumah 1 lantai umumnya 150–250 mm.', { min: 50 }),
    num('h', 'Tinggi penampang h', 'mm', 300, 'Tinggi balok/sisi kolom lainnya.', { min: 50 }),
    num('c', 'Selimut beton', 'mm', 25, 'Jarak dari muka beton ke sisi luar sengkang (20–40 mm).', { min: 10 }),
    sel('d', 'Diameter sengkang', barOpts([6, 8, 10, 12, 13]), 8, 'Sengkang rumah umumnya Ø8; gedung bertingkat Ø10–D13.'),
    num('s1', 'Jarak di zona tumpuan', 'mm', 100, 'Jarak rapat di ujung elemen, area gaya geser terbesar (≤ d/4 untuk SRPMK).', { min: 25 }),
    num('s2', 'Jarak di zona lapangan', 'mm', 150, 'Jarak di tengah bentang (≤ d/2).', { min: 25 }),
    num('z', 'Panjang zona tumpuan (tiap ujung)', 'm', 1, 'Biasanya ¼ bentang atau 2h dari muka tumpuan.', { min: 0 }),
    num('n', 'Jumlah elemen identik', 'buah', 1, 'Jumlah balok/kolom dengan ukuran yang sama.', { min: 1, step: 1 }),
  ],
  calc(v) {
    const zone = Math.min(v.z, v.L / 2);
    const nEnd = 2 * countUp(zone * 1000 / v.s1);
    const nMid = Math.max(0, countUp((v.L - 2 * zone) * 1000 / v.s2) - 1);
    const nEach = nEnd + nMid + 1;
    const hook = Math.max(6 * v.d, 75);
    const cut = 2 * (v.b - 2 * v.c) + 2 * (v.h - 2 * v.c) + 2 * hook;
    const tot = nEach * v.n;
    const totLen = tot * cut / 1000;
    const kgm = barKgm(v.d);
    const w = totLen * kgm;
    const perBar = countDown(12000 / cut);
    const lonjor = countUp(tot / perBar);
    return {
      res: [
        R('Sengkang per elemen', nEach, 'buah'),
        R('Total sengkang', tot, 'buah', true),
        R('Panjang potong', cut, 'mm', false, 0),
        R('Panjang total', totLen, 'm'),
        R('Berat total', w, 'kg'),
        R('Kebutuhan lonjor 12 m', lonjor, 'lonjor'),
      ],
      steps: [
        `Zona tumpuan: 2 × ⌈${f(zone * 1000, 0)}/${v.s1}⌉ = ${plainOrDash(nEnd)} buah`,
        `Zona lapangan: ⌈${f((v.L - 2 * zone) * 1000, 0)}/${v.s2}⌉ − 1 = ${plainOrDash(nMid)} buah (+1 ujung)`,
        `Kait 135° = maks(6db; 75) = ${hook} mm`,
        `Potong = 2(${v.b}−2×${v.c}) + 2(${v.h}−2×${v.c}) + 2×${hook} = ${f(cut, 0)} mm`,
        `Per lonjor 12 m = ⌊12000/${f(cut, 0)}⌋ = ${perBar} buah → ${plainOrDash(lonjor)} lonjor`,
        `Berat = ${f(totLen, 1)} m × ${f(kgm, 3)} kg/m = ${f(w, 1)} kg`,
      ],
    };
  },
  svg(v) {
    // A zero length has no proportions to show: draw it as one field zone.
    const zp = v.L > 0 ? Math.min(v.z, v.L / 2) / v.L * 260 : 0;
    const run = (a, b, sp) => {
      // Runs reaching past the drawn member (a zone longer than the member) are only counted over it.
      const n = drawnCount(Math.max(1, round((b - a) / (sp / 1000 / v.L * 260))), Math.min(Math.abs(b - a), 260));
      let s = '';
      for (let i = 0; i <= n; i++) {
        const x = a + (b - a) * i / n;
        s += SV.l(x, 75, x, 125, 'stir');
      }
      return s;
    };
    return SV.wrap(320, 170,
      SV.r(30, 70, 260, 60, 'conc') +
      run(34, 30 + zp, v.s1) + run(30 + zp, 290 - zp, v.s2) + run(290 - zp, 286, v.s1) +
      SV.dim(30, 56, 30 + zp, 56, `@${v.s1}`) +
      SV.dim(30 + zp, 56, 290 - zp, 56, `@${v.s2}`) +
      SV.dim(290 - zp, 56, 290, 56, `@${v.s1}`) +
      SV.dim(30, 146, 290, 146, `L = ${f(v.L)} m`, 12));
  },
});

C({
  id: 'rebar-lap',
  cat: 'beton',
  name: 'Panjang Penyaluran & Sambungan Lewatan',
  std: ['SNI 2847:2019 Ps. 25.4', 'ACI 318-19'],
  desc: 'Panjang penyaluran tarik dan tekan, panjang kait standar, serta sambungan lewatan kelas A dan B.',
  inputs: [
    sel('d', 'Diameter tulangan', barOpts([10, 12, 13, 16, 19, 22, 25, 29, 32, 36]), 16, 'Diameter tulangan yang disalurkan atau disambung.'),
    num('fc', 'Kuat tekan beton fc′', 'MPa', 25, 'Mutu beton silinder. K-300 ≈ 25 MPa. Nilai √fc′ dibatasi maks. 8,3 MPa.', { min: 10 }),
    num('fy', 'Kuat leleh baja fy', 'MPa', 420, 'BJTS 420 = 420 MPa; BJTS 280 = 280 MPa.', { min: 200 }),
    sel('top', 'Posisi tulangan', [[1, 'Biasa'], [1.3, 'Tulangan atas (beton di bawahnya > 300 mm)']], 1,
      'Faktor ψt = 1,3 untuk tulangan horizontal yang di bawahnya dicor beton lebih dari 300 mm (efek bleeding).'),
    sel('ep', 'Pelapis epoksi', [[1, 'Tanpa epoksi'], [1.5, 'Epoksi, selimut < 3db'], [1.2, 'Epoksi lainnya']], 1,
      'Tulangan berlapis epoksi lekatannya berkurang sehingga butuh panjang lebih.'),
    sel('lam', 'Jenis beton λ', [[1, 'Beton normal'], [0.75, 'Beton ringan']], 1, 'Beton ringan memiliki faktor λ = 0,75.'),
  ],
  calc(v) {
    const sf = Math.min(sqrt(v.fc), 8.3);
    const psi = Math.min(v.top * v.ep, 1.7);
    const div = v.d <= 19 ? 2.1 : 1.7;
    const ld = Math.max(v.fy * psi / (div * v.lam * sf) * v.d, 300);
    const ldc = Math.max(0.24 * v.fy / (v.lam * sf) * v.d, 0.043 * v.fy * v.d, 200);
    const ldh = Math.max(0.24 * v.ep * v.fy / (v.lam * sf) * v.d, 8 * v.d, 150);
    return {
      res: [
        R('ℓd tarik', ld, 'mm', true, 0),
        R('Lewatan kelas A (1,0 ℓd)', ld, 'mm', false, 0),
        R('Lewatan kelas B (1,3 ℓd)', 1.3 * ld, 'mm', true, 0),
        R('ℓdc tekan', ldc, 'mm', false, 0),
        R('Lewatan tekan', Math.max(0.071 * v.fy * v.d, 300), 'mm', false, 0),
        R('ℓdh kait standar', ldh, 'mm', false, 0),
        R('ℓd dalam × db', ld / v.d, 'db', false, 0),
      ],
      notes: ['Kelas B dipakai bila As terpasang < 2× As perlu, atau > 50% tulangan disambung di lokasi yang sama.'],
      steps: [
        `ψt×ψe = ${f(psi)} (maks 1,7); √fc′ = ${f(sf, 2)} MPa`,
        `Tabel 25.4.2.3 (spasi & selimut ≥ db): ℓd = fy·ψt·ψe / (${div}·λ·√fc′) × db`,
        `ℓd = ${v.fy}×${f(psi)}/(${div}×${v.lam}×${f(sf, 2)}) × ${v.d} = ${f(ld, 0)} mm (≥ 300)`,
        `ℓdc = maks(0,24fy/(λ√fc′)db; 0,043fy·db; 200) = ${f(ldc, 0)} mm`,
        `ℓdh = maks(0,24ψe·fy/(λ√fc′)db; 8db; 150) = ${f(ldh, 0)} mm`,
      ],
    };
  },
  svg(v, out) {
    return SV.wrap(320, 150,
      SV.r(20, 50, 280, 60, 'conc') +
      SV.r(30, 68, 170, 6, 'bar') +
      SV.r(120, 80, 170, 6, 'bar') +
      SV.dim(120, 40, 200, 40, `ℓs = ${f(out.res[2].value, 0)} mm`) +
      SV.t(60, 128, `D${v.d}`, 'sm'));
  },
});

C({
  id: 'rebar-grid',
  cat: 'beton',
  name: 'Kebutuhan Besi Plat Lantai & Fondasi',
  std: ['SNI 2847:2019'],
  desc: 'Jumlah batang dua arah untuk pelat/telapak dari ukuran, selimut, dan jarak tulangan, termasuk lonjor 12 m dan kg/m².',
  inputs: [
    num('Lx', 'Panjang pelat arah X', 'm', 4, 'Dimensi pelat/telapak arah X.', { min: 0 }),
    num('Ly', 'Panjang pelat arah Y', 'm', 3, 'Dimensi pelat/telapak arah Y.', { min: 0 }),
    num('c', 'Selimut beton tepi', 'mm', 25, 'Jarak ujung tulangan ke tepi beton.', { min: 0 }),
    sel('d', 'Diameter tulangan', barOpts([8, 10, 12, 13, 16, 19]), 10, 'Pelat rumah umumnya Ø8–Ø10, telapak D13–D16.'),
    num('s', 'Jarak tulangan', 'mm', 150, 'Jarak as ke as tulangan (umum 100–200 mm; maks. 3h ≤ 450 mm).', { min: 50 }),
    sel('layers', 'Jumlah lapis', [[1, '1 lapis (bawah saja)'], [2, '2 lapis (atas & bawah)']], 1,
      'Pelat ≥ 12 cm atau telapak besar sering memakai tulangan rangkap.'),
    num('hook', 'Bengkokan ujung per sisi', 'mm', 100, 'Tambahan panjang tiap ujung untuk kait/bengkokan (0 bila lurus).', { min: 0 }),
  ],
  calc(v) {
    needPositive(this, v, ['s']);
    const nX = countDown((v.Ly * 1000 - 2 * v.c) / v.s) + 1;
    const nY = countDown((v.Lx * 1000 - 2 * v.c) / v.s) + 1;
    const lenX = (v.Lx * 1000 - 2 * v.c + 2 * v.hook) / 1000;
    const lenY = (v.Ly * 1000 - 2 * v.c + 2 * v.hook) / 1000;
    const lap = 40 * v.d / 1000;
    // Stock bars are 12 m: every full 12 m of a longer bar needs one lap splice.
    const piece = (len) => (len <= 12 ? len : len + countDown(len / 12) * lap);
    const totLen = v.layers * (nX * piece(lenX) + nY * piece(lenY));
    const kgm = barKgm(v.d);
    const kg = totLen * kgm;
    const lonjor = countUp(totLen / 12 * 1.03);
    return {
      res: [
        R('Batang arah X', nX * v.layers, 'batang'),
        R('Batang arah Y', nY * v.layers, 'batang'),
        R('Panjang total', totLen, 'm'),
        R('Berat total', kg, 'kg', true),
        R('Kebutuhan lonjor 12 m', lonjor, 'lonjor', true),
        R('Rasio berat', kg / (v.Lx * v.Ly), 'kg/m²'),
      ],
      steps: [
        `n_X = ⌊(${plainOrDash(v.Ly * 1000)} − 2×${v.c}) / ${v.s}⌋ + 1 = ${plainOrDash(nX)}  (batang sejajar X, panjang ${f(lenX)} m)`,
        `n_Y = ⌊(${plainOrDash(v.Lx * 1000)} − 2×${v.c}) / ${v.s}⌋ + 1 = ${plainOrDash(nY)}  (panjang ${f(lenY)} m)`,
        `Batang > 12 m ditambah lewatan 40db = ${f(lap * 1000, 0)} mm per sambungan`,
        `Panjang total × ${v.layers} lapis = ${f(totLen, 1)} m`,
        `Berat = ${f(totLen, 1)} × ${f(kgm, 3)} = ${f(kg, 1)} kg; lonjor + 3% sisa potong = ${plainOrDash(lonjor)}`,
      ],
    };
  },
  svg(v) {
    const sc = SV.fit(v.Lx, v.Ly, 230, 150);
    const w = v.Lx * sc;
    const h = v.Ly * sc;
    const x0 = (320 - w) / 2;
    const y0 = 20;
    const sp = Math.max(v.s / 1000 * sc, 5);
    let bars = '';
    for (let x = x0 + 4; x < x0 + w - 2; x += sp) bars += SV.l(x, y0 + 4, x, y0 + h - 4, 'stir');
    for (let y = y0 + 4; y < y0 + h - 2; y += sp) bars += SV.l(x0 + 4, y, x0 + w - 4, y, 'stir');
    return SV.wrap(320, h + 60,
      SV.r(x0, y0, w, h, 'conc') +
      bars +
      SV.dim(x0, y0 + h + 14, x0 + w, y0 + h + 14, `Lx = ${f(v.Lx)} m`, 12) +
      SV.dim(x0 + w + 14, y0 + h, x0 + w + 14, y0, `Ly = ${f(v.Ly)} m`, -10) +
      SV.t(x0 + w / 2, y0 + h / 2, `Ø${v.d}-${v.s}`, 'lbl'));
  },
});

C({
  id: 'concrete-mix-ratio',
  cat: 'beton',
  name: 'Kebutuhan Semen, Pasir & Kerikil per m³',
  std: ['SNI 7394:2008', 'Permen PUPR 8/2023'],
  desc: 'Kebutuhan material beton mutu K-100 s.d. K-350 menurut SNI 7394, atau campuran volume nominal seperti 1:2:3.',
  inputs: [
    sel('mode', 'Metode', [['sni', 'Indeks SNI 7394 (berdasarkan mutu)'], ['vol', 'Perbandingan volume (1:2:3 dst.)']], 'sni',
      'SNI 7394 memberi komposisi berat yang terkalibrasi. Perbandingan volume adalah cara lapangan (ember/gerobak).'),
    sel('grade', 'Mutu beton', gradeOpts, 'K-225',
      'K-175 untuk lantai kerja/praktis, K-225–K-250 untuk struktur rumah, ≥ K-300 untuk gedung.', { show: (v) => v.mode === 'sni' }),
    num('a', 'Rasio semen', 'bagian', 1, 'Bagian semen dalam campuran.', { min: 0.1, show: (v) => v.mode === 'vol' }),
    num('b', 'Rasio pasir', 'bagian', 2, 'Bagian pasir. 1:2:3 ≈ K-175; 1:1,5:2,5 ≈ K-225.', { min: 0, show: (v) => v.mode === 'vol' }),
    num('c', 'Rasio kerikil', 'bagian', 3, 'Bagian kerikil/split.', { min: 0, show: (v) => v.mode === 'vol' }),
    num('V', 'Volume beton', 'm³', 1, 'Volume beton padat yang akan dicor.', { min: 0 }),
    num('sak', 'Berat per sak semen', 'kg', 50, 'Sak semen di Indonesia 40 kg atau 50 kg.', { min: 1 }),
  ],
  calc(v) {
    let sm, ps, kr, air;
    const steps = [];
    if (v.mode === 'sni') {
      [sm, ps, kr, air] = SNI7394[v.grade];
      steps.push(`Indeks ${v.grade} per m³: semen ${sm} kg, pasir ${ps} kg, kerikil ${kr} kg, air ${air} L`);
    } else {
      const sum = v.a + v.b + v.c;
      const dry = 1.54; // dry loose volume per m³ of placed concrete: the voids get filled
      sm = dry * v.a / sum * 1440;
      ps = dry * v.b / sum * BJ_PASIR;
      kr = dry * v.c / sum * BJ_KERIKIL;
      air = 0.5 * sm;
      steps.push('Volume kering = 1,54 × volume basah (mengisi rongga)',
        `Semen = 1,54 × ${v.a}/${f(sum)} × 1440 kg/m³ = ${f(sm, 0)} kg`,
        `Pasir = 1,54 × ${v.b}/${f(sum)} = ${f(dry * v.b / sum, 3)} m³`,
        'Air ≈ 0,5 × berat semen (f.a.s 0,5)');
    }
    const cement = sm * v.V;
    const bags = cement / v.sak;
    steps.push(`Untuk ${f(v.V)} m³: semen ${f(cement, 0)} kg ÷ ${v.sak} = ${f(bags, 2)} → ${plainOrDash(countUp(bags))} sak`);
    return {
      res: [
        R('Semen', cement, 'kg'),
        R('Semen', countUp(bags), `sak ${v.sak} kg`, true),
        R('Pasir', ps * v.V / BJ_PASIR, 'm³', true),
        R('Kerikil', kr * v.V / BJ_KERIKIL, 'm³', true),
        R('Air', air * v.V, 'liter', false, 0),
      ],
      notes: v.mode === 'sni'
        ? ['Tenaga kerja per m³ (SNI 7394): 1,65 pekerja, 0,275 tukang batu, 0,028 kepala tukang, 0,083 mandor (untuk K-225).']
        : [],
      steps,
    };
  },
  svg(v, out) {
    const vols = [out.res[0].value / 1440, out.res[2].value, out.res[3].value];
    const max = Math.max(...vols, 0.01);
    const names = ['Semen', 'Pasir', 'Kerikil'];
    const cls = ['steel', 'soilL', 'stone'];
    let s = '';
    vols.forEach((x, i) => {
      const hb = x / max * 120;
      const X = 50 + 85 * i;
      s += SV.r(X, 150 - hb, 55, hb, cls[i]) +
        SV.t(X + 27, 168, names[i], 'lbl') +
        SV.t(X + 27, 145 - hb, `${f(x, 2)} m³`, 'sm');
    });
    return SV.wrap(320, 180, s + SV.l(30, 150, 300, 150, 'thick'));
  },
});

/**
 * Sheets needed along one side. Each joint gains only (sheet − overlap); when the overlap eats the
 * whole sheet no number of sheets covers a side longer than one sheet, so the count is unbounded.
 */
function sheetsAlong(side, sheet, o) {
  if (sheet > o) return countUp((side - o) / (sheet - o));
  return side <= sheet ? 1 : Infinity;
}

C({
  id: 'wire-mesh',
  cat: 'beton',
  name: 'Kebutuhan Wiremesh',
  std: ['SNI 2847:2019'],
  desc: 'Jumlah lembar wiremesh M4–M12 dengan overlap, berat per lembar, berat total, dan kawat bendrat.',
  inputs: [
    num('L', 'Panjang area', 'm', 10, 'Panjang lantai/pelat yang akan dipasang wiremesh.', { min: 0 }),
    num('W', 'Lebar area', 'm', 6, 'Lebar lantai/pelat.', { min: 0 }),
    sel('m', 'Tipe wiremesh', [4, 5, 6, 7, 8, 9, 10, 12].map((d) => [d, `M${d} (Ø${d} mm @150)`]), 8,
      'Angka M = diameter kawat (mm), jarak 150×150 mm. M6–M8 umum untuk lantai kerja/rabat, M8–M10 untuk pelat lantai.'),
    sel('sheet', 'Ukuran lembar', [['2.1x5.4', 'Lembaran 2,1 × 5,4 m'], ['2.1x6', 'Lembaran 2,1 × 6,0 m']], '2.1x5.4',
      'Ukuran standar pabrik. Roll tersedia untuk M4–M6.'),
    num('ov', 'Overlap sambungan', 'mm', 300, 'Lewatan antar lembar, minimal 1 kotak + 50 mm (≈ 200–300 mm).', { min: 0 }),
  ],
  calc(v) {
    const [sw, sl] = v.sheet.split('x').map(Number);
    const o = v.ov / 1000;
    const nW = sheetsAlong(v.W, sw, o);
    const nL = sheetsAlong(v.L, sl, o);
    const n = Math.max(nW, 1) * Math.max(nL, 1);
    const kgm = barKgm(v.m);
    const kgm2 = 2 * kgm / 0.15; // wires both ways at 150 mm
    const kgSheet = kgm2 * sw * sl;
    return {
      res: [
        R('Jumlah lembar', n, 'lembar', true),
        R('Susunan', `${plainOrDash(nL)} × ${plainOrDash(nW)}`, 'lembar'),
        R('Berat per m²', kgm2, 'kg/m²'),
        R('Berat per lembar', kgSheet, 'kg'),
        R('Berat total', n * kgSheet, 'kg'),
        R('Kawat bendrat (±0,015 kg/m²)', v.L * v.W * 0.015, 'kg'),
      ],
      steps: [
        `Lembar efektif = (${sw} − ${f(o)}) × (${sl} − ${f(o)}) m`,
        `Arah lebar: ⌈(${f(v.W)} − ${f(o)})/(${sw} − ${f(o)})⌉ = ${plainOrDash(nW)}`,
        `Arah panjang: ⌈(${f(v.L)} − ${f(o)})/(${sl} − ${f(o)})⌉ = ${plainOrDash(nL)}`,
        `Berat/m² = 2 arah × ${f(kgm, 3)} kg/m ÷ 0,15 m = ${f(kgm2, 2)} kg/m²`,
      ],
    };
  },
  svg(v, out) {
    const [nL, nW] = out.res[1].value.split(' × ').map(Number);
    const sc = SV.fit(v.L, v.W, 240, 140);
    const w = v.L * sc;
    const h = v.W * sc;
    const x0 = (320 - w) / 2;
    const cols = drawnCount(nL, w, SHEET_PITCH);
    const rows = drawnCount(nW, h, SHEET_PITCH);
    let sheets = '';
    for (let i = 0; i < cols; i++) {
      for (let j = 0; j < rows; j++) sheets += SV.r(x0 + i * w / cols, 20 + j * h / rows, w / cols + 3, h / rows + 3, 'hl2');
    }
    return SV.wrap(320, h + 60,
      SV.r(x0, 20, w, h, 'void') +
      sheets +
      SV.dim(x0, h + 34, x0 + w, h + 34, `${f(v.L)} m`, 12) +
      SV.dim(x0 + w + 14, 20 + h, x0 + w + 14, 20, `${f(v.W)} m`, -10));
  },
});
