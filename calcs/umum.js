// General construction: tiles, paint, stairs, roofs, room areas, building cost per m², a unit
// converter for construction quantities, and accessible ramps.
import { C, num, sel, R, OK, f, rp, rad, deg, countUp, round, sqrt, PI, cost, plainOrDash } from '../core/core.js';
import { SV } from '../svg/svg.js';

const { min, max, tan, cos, sin, atan } = Math;

// ---------------------------------------------------------------- shared helpers

/**
 * A rectangle in plan with its two dimensions. `inner` is a fragment, or an operation given the
 * drawn rectangle (x, y, w, h, sc) that returns one.
 */
function planSvg(L, W, inner = '', lblL = `${f(L)} m`, lblW = `${f(W)} m`) {
  const sc = SV.fit(L, W, 230, 150);
  const w = L * sc, h = W * sc;
  const x = (320 - w) / 2, y = 20;
  return SV.wrap(320, h + 60,
    SV.r(x, y, w, h, 'solid top') +
    (typeof inner === 'function' ? inner(x, y, w, h, sc) : inner) +
    SV.dim(x, y + h + 14, x + w, y + h + 14, lblL, 12) +
    SV.dim(x + w + 14, y + h, x + w + 14, y, lblW, -10));
}

// ---------------------------------------------------------------- calculators

C({
  id: 'tile',
  cat: 'umum',
  name: 'Kebutuhan Keramik',
  std: ['Matematika konstruksi'],
  desc: 'Jumlah keramik dan dus untuk lantai atau dinding, memperhitungkan nat, pola pemasangan, dan biaya.',
  inputs: [
    num('L', 'Panjang area', 'm', 4, 'Panjang lantai, atau lebar dinding untuk keramik dinding.', { min: 0 }),
    num('W', 'Lebar area / tinggi dinding', 'm', 3, 'Lebar lantai, atau tinggi pemasangan keramik dinding.', { min: 0 }),
    num('a', 'Ukuran keramik (panjang)', 'cm', 40, 'Ukuran umum: 20×20, 30×30, 40×40, 50×50, 60×60, 60×120 cm.', { min: 1 }),
    num('b', 'Ukuran keramik (lebar)', 'cm', 40, 'Sisi lainnya.', { min: 1 }),
    num('j', 'Lebar nat', 'mm', 3, 'Celah antar keramik: 2–3 mm (granit), 3–5 mm (keramik biasa).', { min: 0 }),
    sel('pat', 'Pola pemasangan', [
      [5, 'Lurus / sejajar (sisa 5%)'],
      [8, 'Selang-seling / bata (sisa 8%)'],
      [12, 'Diagonal 45° (sisa 12%)'],
      [15, 'Herringbone (sisa 15%)'],
    ], 5, 'Pola diagonal dan herringbone menghasilkan lebih banyak potongan terbuang.'),
    num('box', 'Isi per dus', 'buah', 6,
      'Lihat kemasan: 40×40 biasanya 6 buah (0,96 m²/dus), 60×60 isi 4 buah.', { min: 1, step: 1 }),
    num('price', 'Harga per dus', 'Rp', 65000, 'Isi 0 bila tidak perlu.', { min: 0 }),
  ],
  calc(v) {
    const A = v.L * v.W;
    const t = (v.a / 100 + v.j / 1000) * (v.b / 100 + v.j / 1000); // one tile with one joint
    const nNet = A / t;
    const n = countUp(nNet * (1 + v.pat / 100));
    const d = countUp(n / v.box);
    return {
      res: [
        R('Luas area', A, 'm²'),
        R('Luas efektif per keramik', t, 'm²', false, 4),
        R('Keramik bersih', countUp(nNet), 'buah'),
        R('Keramik + sisa', n, 'buah', true),
        R('Jumlah dus', d, 'dus', true),
        R('Luas per dus', (v.box * v.a * v.b) / 1e4, 'm²', false, 2),
        R('Biaya', cost(v.price, d * v.price)),
      ],
      steps: [
        `A = ${f(v.L)} × ${f(v.W)} = ${f(A, 2)} m²`,
        `Luas per keramik termasuk nat = (${v.a / 100} + ${v.j / 1000}) × (${v.b / 100} + ${v.j / 1000}) = ${f(t, 4)} m²`,
        `n = ${f(A, 2)} / ${f(t, 4)} = ${f(nNet, 1)} → + ${v.pat}% = ${plainOrDash(n)} buah`,
        `Dus = ⌈${plainOrDash(n)} / ${v.box}⌉ = ${plainOrDash(d)}`,
      ],
    };
  },
  svg(v) {
    return planSvg(v.L, v.W, (x, y, w, h, sc) => {
      const tw = (v.a / 100) * sc, th = (v.b / 100) * sc;
      if (!(tw > 3 && th > 3)) return ''; // finer than 3 px the grid would only blacken the plan
      let s = '';
      for (let gx = x; gx < x + w; gx += tw) s += SV.l(gx, y, gx, y + h);
      for (let gy = y; gy < y + h; gy += th) s += SV.l(x, gy, x + w, gy);
      return s;
    });
  },
});

C({
  id: 'paint',
  cat: 'umum',
  name: 'Kebutuhan Cat Dinding',
  std: ['Matematika konstruksi'],
  desc: 'Volume cat dan jumlah kaleng dari keliling ruang, tinggi, bukaan, jumlah lapisan, dan daya sebar.',
  inputs: [
    num('P', 'Keliling dinding', 'm', 14, 'Jumlah panjang semua dinding yang dicat (ruang 4×3 m → 14 m).', { min: 0 }),
    num('H', 'Tinggi dinding', 'm', 3, 'Tinggi dari lantai ke plafon.', { min: 0 }),
    num('open', 'Luas bukaan (pintu+jendela)', 'm²', 4, 'Pintu ±1,8 m², jendela ±1–2 m² per unit.', { min: 0 }),
    sel('ceil', 'Termasuk plafon?', [[0, 'Tidak'], [1, 'Ya']], 0, 'Tambahkan luas plafon bila plafon juga dicat.'),
    num('Ac', 'Luas plafon', 'm²', 12, 'Luas lantai ruang.', { min: 0, show: (v) => v.ceil === 1 }),
    num('coat', 'Jumlah lapisan', 'lapis', 2, 'Cat akhir umumnya 2 lapis; warna gelap/kontras 3 lapis.', { min: 1, step: 1 }),
    num('cov', 'Daya sebar', 'm²/liter/lapis', 10,
      'Lihat label: emulsi interior 10–12, eksterior 8–10, cat dasar 8–10.', { min: 1 }),
    sel('can', 'Ukuran kemasan', [[2.5, 'Galon kecil 2,5 L'], [5, 'Galon 5 L'], [20, 'Pail 20 L']], 5,
      'Pilih kemasan yang akan dibeli.'),
    num('price', 'Harga per kemasan', 'Rp', 180000, 'Isi 0 bila tidak perlu.', { min: 0 }),
  ],
  calc(v) {
    const withCeiling = v.ceil === 1;
    const A = max(v.P * v.H - v.open, 0) + (withCeiling ? v.Ac : 0);
    const Lv = ((A * v.coat) / v.cov) * 1.05; // 5 % reserve
    const n = countUp(Lv / v.can);
    return {
      res: [
        R('Luas dicat', A, 'm²'),
        R('Volume cat (+5%)', Lv, 'liter', true),
        R('Jumlah kemasan', n, `@ ${f(v.can)} L`, true),
        R('Cat dasar (1 lapis)', A / 10, 'liter'),
        R('Biaya cat akhir', cost(v.price, n * v.price)),
      ],
      steps: [
        `A = keliling × tinggi − bukaan ${withCeiling ? '+ plafon' : ''} = ${f(A, 2)} m²`,
        `Volume = A × lapis / daya sebar × 1,05 = ${f(A, 2)} × ${v.coat} / ${v.cov} × 1,05 = ${f(Lv, 2)} L`,
        `Kemasan = ⌈${f(Lv, 2)} / ${v.can}⌉ = ${plainOrDash(n)}`,
      ],
    };
  },
  svg(v) {
    return SV.wrap(320, 190,
      SV.r(40, 30, 240, 120, 'hl') +
      SV.r(70, 70, 40, 80, 'void') + SV.r(190, 55, 60, 45, 'glass') +
      SV.t(90, 64, 'pintu', 'sm') + SV.t(220, 50, 'jendela', 'sm') +
      SV.dim(40, 164, 280, 164, `keliling ${f(v.P)} m`, 12) +
      SV.dim(26, 150, 26, 30, `H = ${f(v.H)} m`, -10));
  },
});

C({
  id: 'stair',
  cat: 'umum',
  name: 'Geometri Tangga',
  std: ['Permen PUPR 14/2017', 'Blondel 2R + T'],
  desc: 'Jumlah anak tangga, tinggi tanjakan (optrede), lebar pijakan (antrede), panjang horizontal, dan sudut tangga lurus.',
  inputs: [
    num('H', 'Tinggi lantai ke lantai', 'mm', 3200,
      'Dari muka lantai bawah ke muka lantai atas (termasuk tebal finishing).', { min: 300 }),
    num('rt', 'Target tinggi tanjakan', 'mm', 175,
      'Nyaman 150–180 mm. Bangunan umum ≤ 180 mm; rumah boleh hingga 200 mm.', { min: 100 }),
    num('step', 'Rumus langkah 2R + T', 'mm', 630, 'Langkah rata-rata manusia 600–650 mm (Blondel).', { min: 550 }),
    num('w', 'Lebar tangga', 'mm', 1000,
      'Rumah ≥ 800 mm; bangunan umum ≥ 1200 mm (dua orang berpapasan).', { min: 500 }),
    sel('land', 'Bordes (tangga U/L)?', [[0, 'Tanpa bordes (lurus)'], [1, 'Dengan bordes di tengah']], 0,
      'Bordes wajib bila jumlah anak tangga > 12–16 pada satu lajur.'),
  ],
  calc(v) {
    // a rise always needs at least one riser: a target above twice the height would round to none
    const n = max(round(v.H / v.rt), 1);
    const r = v.H / n;
    const t = v.step - 2 * r;
    const nt = n - 1;
    const run = nt * t;
    const angle = deg(atan(r / t));
    const landing = v.land === 1;
    const horiz = landing ? countUp(nt / 2) * t : run;
    return {
      res: [
        R('Jumlah tanjakan', n, 'buah', true),
        R('Tinggi tanjakan R', r, 'mm', true, 1),
        R('Lebar pijakan T', t, 'mm', true, 0),
        R('Jumlah pijakan', nt, 'buah'),
        R('Panjang horizontal', horiz, 'mm', false, 0),
        R('Sudut tangga', angle, '°', false, 1),
        R('Bordes (≥ lebar tangga)', landing ? `${plainOrDash(v.w)} × ${plainOrDash(2 * v.w + 100)}` : '\u2013', 'mm'),
      ],
      checks: [
        { label: 'Tanjakan 150–180 mm', ...OK(r >= 150 && r <= 180) },
        { label: 'Pijakan ≥ 280 mm', ...OK(Number.isFinite(t) && t >= 280) },
        { label: 'Sudut 25°–40°', ...OK(angle >= 25 && angle <= 40) },
        { label: 'Tanjakan per lajur ≤ 16', ...OK((landing ? countUp(n / 2) : n) <= 16) },
      ],
      steps: [
        `n = round(H / R target) = round(${v.H} / ${v.rt}) = ${plainOrDash(n)}`,
        `R = ${v.H} / ${plainOrDash(n)} = ${f(r, 1)} mm`,
        `T = (2R + T) − 2R = ${v.step} − ${f(2 * r, 1)} = ${f(t, 0)} mm`,
        `Panjang = (n − 1) × T = ${plainOrDash(nt)} × ${f(t, 0)} = ${f(run, 0)} mm`,
        `Sudut = atan(R/T) = ${f(angle, 1)}°`,
      ],
    };
  },
  svg(v, out) {
    const n = min(out.res[0].value, 24);
    const r = out.res[1].value, t = out.res[2].value;
    const sc = SV.fit(t * (n - 1) + 100, v.H, 250, 170);
    const x0 = 30, y0 = 20 + v.H * sc;
    const pts = [[x0, y0]];
    let x = x0, y = y0;
    for (let i = 0; i < n; i++) {
      y -= r * sc;
      pts.push([x, y]);
      if (i < n - 1) {
        x += t * sc;
        pts.push([x, y]);
      }
    }
    pts.push([x + 30, y], [x + 30, y + 10], [x0 + 20, y0]);
    return SV.wrap(320, y0 + 40,
      SV.p(pts, 'conc') +
      SV.l(x + 30, y, 310, y, 'thick') + SV.ground(10, 310, y0) +
      SV.dim(x0, y0 + 18, x, y0 + 18, `${n - 1} × ${f(t, 0)} mm`, 12) +
      SV.dim(305, y0, 305, y, `H = ${v.H}`, -10) +
      SV.t(x0 + 10, y0 - r * sc - 6, `R=${f(r, 0)}`, 'sm', 'start'));
  },
});

C({
  id: 'roof',
  cat: 'umum',
  name: 'Kemiringan, Luas Atap & Genteng',
  std: ['Matematika konstruksi'],
  desc: 'Luas bidang atap, panjang kaso, panjang bubungan, dan jumlah genteng untuk atap pelana atau limasan.',
  inputs: [
    sel('type', 'Bentuk atap', [['gable', 'Pelana'], ['hip', 'Limasan']], 'gable',
      'Pelana = 2 bidang miring dengan gevel/dinding segitiga. Limasan = 4 bidang miring.'),
    num('L', 'Panjang bangunan', 'm', 10, 'Panjang denah (searah bubungan).', { min: 1 }),
    num('W', 'Lebar bangunan', 'm', 8, 'Lebar denah (bentang kuda-kuda).', { min: 1 }),
    num('a', 'Kemiringan atap', '°', 30,
      'Genteng tanah liat ≥ 30°, genteng metal ≥ 15°, spandek ≥ 5–10°.', { min: 1, max: 75 }),
    num('o', 'Overstek (teritisan)', 'm', 0.8, 'Juluran atap dari dinding, 0,6–1,2 m di iklim tropis.', { min: 0 }),
    num('tpm', 'Kebutuhan genteng per m²', 'buah/m²', 14,
      'Keramik/beton ±10–14, tanah liat ±22–25, metal pasir ±2,5 lembar/m² (cek brosur).', { min: 0.1 }),
    num('waste', 'Faktor sisa', '%', 5, 'Potongan dan pecah: 3–10%.', { min: 0 }),
  ],
  calc(v) {
    const Lp = v.L + 2 * v.o, Wp = v.W + 2 * v.o;
    const c = cos(rad(v.a));
    const area = (Lp * Wp) / c; // every plane of one slope shares the factor 1/cos α
    const rise = (v.W / 2) * tan(rad(v.a)); // from the building width, without overhang
    const kaso = Wp / 2 / c;
    const hip = v.type === 'hip';
    const ridge = hip ? max(Lp - Wp, 0) : Lp;
    // a hip runs from the ridge end to the overhang corner, so it rises over the half-width with overhang
    const hipRise = (Wp / 2) * tan(rad(v.a));
    const jurai = hip ? sqrt(2 * (Wp / 2) ** 2 + hipRise ** 2) : 0;
    const tiles = countUp(area * v.tpm * (1 + v.waste / 100));
    const ridgeTiles = countUp((ridge + 4 * jurai) * 3); // three per metre over the ridge and four hips
    return {
      res: [
        R('Luas denah atap', Lp * Wp, 'm²'),
        R('Luas bidang atap', area, 'm²', true),
        R('Tinggi bubungan', rise, 'm'),
        R('Panjang kaso', kaso, 'm'),
        R('Panjang bubungan', ridge, 'm'),
        R('Panjang jurai (per buah)', hip ? jurai : '\u2013', 'm'),
        R('Jumlah genteng', tiles, 'buah', true),
        R('Nok/bubung (±3 buah/m)', ridgeTiles, 'buah'),
      ],
      steps: [
        `Denah + overstek = ${f(Lp)} × ${f(Wp)} m`,
        `Luas miring = luas denah / cos α = ${f(Lp * Wp, 2)} / ${f(c, 4)} = ${f(area, 2)} m²  (berlaku untuk semua bidang dengan kemiringan sama)`,
        `Tinggi = (W/2)·tan α = ${f(rise, 2)} m; kaso = (Wp/2)/cos α = ${f(kaso, 2)} m`,
        `Genteng = ${f(area, 2)} × ${v.tpm} × (1 + ${v.waste}%) = ${plainOrDash(tiles)}`,
        ...(hip ? [`Jurai = √(2·(Wp/2)² + ((Wp/2)·tan α)²) = ${f(jurai, 2)} m (sampai sudut overstek)`] : []),
      ],
    };
  },
  svg(v) {
    // gable end elevation
    const ta = tan(rad(v.a));
    const sc = SV.fit(v.W + 2 * v.o, (v.W / 2) * ta + 3, 240, 160);
    const Wd = v.W * sc, od = v.o * sc, hd = (v.W / 2) * ta * sc;
    const x = 160 - Wd / 2;
    const ext = od * ta;
    const xr = x + Wd;
    return SV.wrap(320, 220,
      SV.r(x, 130, Wd, 60, 'brick') +
      SV.p([[x - od, 130 + ext], [160, 130 - hd], [xr + od, 130 + ext],
        [xr + od, 138 + ext], [160, 138 - hd], [x - od, 138 + ext]], 'solid') +
      SV.dim(x, 204, xr, 204, `W = ${f(v.W)} m`, 12) +
      SV.path(`M${xr - 40} 130 A40 40 0 0 0 ${xr - 40 * cos(rad(v.a))} ${130 - 40 * sin(rad(v.a))}`, 'dim') +
      SV.t(xr - 58, 124, `${v.a}°`, 'dimt') +
      SV.dim(168, 130, 168, 130 - hd, 'h', -8));
  },
});

C({
  id: 'room-area',
  cat: 'umum',
  name: 'Luas & Volume Ruangan',
  std: ['Matematika konstruksi'],
  desc: 'Luas lantai, keliling, luas dinding, luas plafon, dan volume ruang persegi, huruf L, trapesium, atau lingkaran.',
  inputs: [
    sel('shape', 'Bentuk denah', [['rect', 'Persegi panjang'], ['L', 'Huruf L'], ['trap', 'Trapesium'], ['circ', 'Lingkaran']],
      'rect', 'Pilih bentuk denah ruangan.'),
    num('a', 'Panjang a', 'm', 5,
      'Persegi: panjang. L: panjang total. Trapesium: sisi sejajar bawah. Lingkaran: diameter.', { min: 0 }),
    num('b', 'Lebar b', 'm', 4, 'Persegi: lebar. L: lebar total. Trapesium: sisi sejajar atas.',
      { min: 0, show: (v) => v.shape !== 'circ' }),
    num('c', 'Potongan L — panjang', 'm', 2, 'Ukuran bagian yang "dipotong" dari sudut persegi untuk membentuk L.',
      { min: 0, show: (v) => v.shape === 'L' }),
    num('d', 'Potongan L — lebar / tinggi trapesium', 'm', 2, 'Huruf L: lebar potongan. Trapesium: jarak antar sisi sejajar.',
      { min: 0, show: (v) => v.shape === 'L' || v.shape === 'trap' }),
    num('H', 'Tinggi plafon', 'm', 3, 'Tinggi lantai ke plafon.', { min: 0 }),
  ],
  /** Floor area and perimeter of the chosen plan shape. */
  plan(v) {
    switch (v.shape) {
      case 'L': // an L has the perimeter of its bounding rectangle
        return [v.a * v.b - v.c * v.d, 2 * (v.a + v.b)];
      case 'trap': { // isosceles
        const s = sqrt(((v.a - v.b) / 2) ** 2 + v.d ** 2);
        return [((v.a + v.b) / 2) * v.d, v.a + v.b + 2 * s];
      }
      case 'circ':
        return [(PI * v.a ** 2) / 4, PI * v.a];
      default:
        return [v.a * v.b, 2 * (v.a + v.b)];
    }
  },
  calc(v) {
    const [A, P] = this.plan(v);
    return {
      res: [
        R('Luas lantai', A, 'm²', true),
        R('Keliling', P, 'm'),
        R('Luas dinding (kotor)', P * v.H, 'm²'),
        R('Luas plafon', A, 'm²'),
        R('Volume ruang', A * v.H, 'm³', true),
      ],
      steps: [
        `Luas = ${f(A, 3)} m²`,
        `Keliling = ${f(P, 3)} m`,
        `Luas dinding = keliling × tinggi = ${f(P * v.H, 2)} m²`,
        `Volume = luas × tinggi = ${f(A * v.H, 2)} m³`,
      ],
    };
  },
  svg(v) {
    if (v.shape === 'circ') {
      return SV.wrap(320, 210, SV.c(160, 95, 80, 'solid top') + SV.dim(80, 190, 240, 190, `Ø ${f(v.a)} m`, 12));
    }
    if (v.shape === 'rect') return planSvg(v.a, v.b);
    const sc = SV.fit(v.a, max(v.b, v.d), 220, 150);
    const ad = v.a * sc, bd = v.b * sc, dd = v.d * sc;
    const x = 160 - ad / 2, y = 20;
    if (v.shape === 'L') {
      const cd = v.c * sc;
      return SV.wrap(320, bd + 60,
        // the notch is cut from the top right corner
        SV.p([[x, y], [x + ad - cd, y], [x + ad - cd, y + dd], [x + ad, y + dd], [x + ad, y + bd], [x, y + bd]], 'solid top') +
        SV.dim(x, y + bd + 14, x + ad, y + bd + 14, `a = ${f(v.a)}`, 12) +
        SV.dim(x - 14, y + bd, x - 14, y, `b = ${f(v.b)}`, -10) +
        SV.dim(x + ad - cd, y - 8, x + ad, y - 8, 'c'));
    }
    return SV.wrap(320, dd + 60,
      SV.p([[x, y + dd], [x + ad, y + dd], [160 + bd / 2, y], [160 - bd / 2, y]], 'solid top') +
      SV.dim(x, y + dd + 14, x + ad, y + dd + 14, `a = ${f(v.a)}`, 12) +
      SV.dim(x - 14, y + dd, x - 14, y, `d = ${f(v.d)}`, -10));
  },
});

/** Shares of the standard work by component (% of the standard cost), with the chart's short names. */
const COST_PARTS = [
  ['Fondasi', 'Fondasi', 7],
  ['Struktur (kolom, balok, pelat)', 'Struktur', 30],
  ['Lantai', 'Lantai', 8],
  ['Dinding', 'Dinding', 9],
  ['Plafon', 'Plafon', 7],
  ['Atap', 'Atap', 9],
  ['Utilitas (listrik & air)', 'Utilitas', 7],
  ['Finishing (cat, kusen, sanitair)', 'Finishing', 23],
];

C({
  id: 'construction-cost',
  cat: 'umum',
  name: 'Biaya Bangun Rumah & Gedung per m²',
  std: ['Permen PUPR 22/2018'],
  desc: 'Biaya pembangunan dari luas lantai × koefisien jumlah lantai × harga satuan per m², ditambah pekerjaan non-standar dan biaya jasa.',
  inputs: [
    num('A', 'Total luas lantai', 'm²', 120, 'Jumlah luas semua lantai (termasuk teras beratap dihitung 50%).', { min: 1 }),
    sel('fl', 'Jumlah lantai', [
      [1, '1 lantai (1,000)'],
      [1.09, '2 lantai (1,090)'],
      [1.12, '3 lantai (1,120)'],
      [1.135, '4 lantai (1,135)'],
      [1.162, '5 lantai (1,162)'],
      [1.197, '6 lantai (1,197)'],
      [1.236, '7 lantai (1,236)'],
      [1.265, '8 lantai (1,265)'],
    ], 1.09, 'Koefisien jumlah lantai Permen PUPR 22/2018 — bangunan bertingkat lebih mahal per m².'),
    num('u', 'Harga satuan per m² (SHST)', 'Rp/m²', 5000000,
      'Rumah sederhana Rp3,5–5 jt; menengah Rp5–7 jt; mewah > Rp8 jt/m². SHST resmi ditetapkan Pemda tiap tahun.', { min: 0 }),
    num('ns', 'Pekerjaan non-standar', '%', 15,
      'Pekerjaan tambahan: AC, lift, pagar, interior khusus, dll. (umum 10–30% dari biaya standar).', { min: 0 }),
    num('con', 'Biaya perencanaan & pengawasan', '%', 7, 'Jasa arsitek, struktur, MEP, dan pengawasan (5–10%).', { min: 0 }),
    num('cad', 'Cadangan / kontingensi', '%', 5, 'Antisipasi kenaikan harga dan perubahan (5–10%).', { min: 0 }),
  ],
  calc(v) {
    const std = v.A * v.fl * v.u;
    const nsv = (std * v.ns) / 100;
    const sub = std + nsv;
    const cadv = (sub * v.cad) / 100;
    const conv = ((sub + cadv) * v.con) / 100; // the fees also cover the contingency
    const tot = sub + cadv + conv;
    return {
      res: [
        R('Biaya pekerjaan standar', rp(std)),
        R('Non-standar', rp(nsv)),
        R('Cadangan', rp(cadv)),
        R('Jasa perencanaan & pengawasan', rp(conv)),
        R('TOTAL BIAYA', rp(tot), '', true),
        R('Biaya rata-rata', rp(tot / v.A), '/m²'),
      ],
      notes: ['Proporsi komponen adalah tipikal rumah tinggal bertingkat; sesuaikan dengan RAB proyek.'],
      steps: [
        `Standar = luas × koef. lantai × harga = ${f(v.A)} × ${v.fl} × ${rp(v.u)} = ${rp(std)}`,
        `Non-standar = ${v.ns}% × standar = ${rp(nsv)}`,
        `Cadangan = ${v.cad}% × (standar + non-standar) = ${rp(cadv)}`,
        `Jasa = ${v.con}% × subtotal = ${rp(conv)}`,
        ...COST_PARTS.map(([name, , share]) => `• ${name} (±${share}%): ${rp((std * share) / 100)}`),
      ],
    };
  },
  svg() {
    let y = 14, body = '';
    for (const [, short, share] of COST_PARTS) {
      body += SV.t(80, y + 11, short, 'sm', 'end') +
        SV.r(88, y, share * 6.5, 14, 'hl2') +
        SV.t(92 + share * 6.5, y + 11, `${share}%`, 'sm', 'start');
      y += 22;
    }
    return SV.wrap(320, y + 6, body);
  },
});

/** Units per quantity: letter, quantity name, and [factor to the base unit as written, unit text]. */
const UNITS = [
  ['s', 'Tegangan', [['1', 'MPa (N/mm²)'], ['0.0980665', 'kg/cm²'], ['0.001', 'kPa (kN/m²)'], ['0.00980665', 't/m²'],
    ['0.00689476', 'psi'], ['6.89476', 'ksi']]],
  ['F', 'Gaya', [['1', 'kN'], ['0.00980665', 'kgf'], ['9.80665', 'tonf'], ['0.001', 'N'], ['4.44822', 'kip'],
    ['0.00444822', 'lbf']]],
  ['M', 'Momen', [['1', 'kN·m'], ['9.80665', 't·m'], ['0.0000980665', 'kg·cm'], ['1.35582', 'kip·ft']]],
  ['w', 'Beban garis', [['1', 'kN/m'], ['0.00980665', 'kg/m'], ['9.80665', 't/m'], ['14.5939', 'kip/ft']]],
  ['g', 'Berat isi', [['1', 'kN/m³'], ['0.00980665', 'kg/m³'], ['9.80665', 't/m³'], ['0.157087', 'pcf (lb/ft³)']]],
  ['L', 'Panjang', [['1', 'm'], ['0.001', 'mm'], ['0.01', 'cm'], ['0.0254', 'inci'], ['0.3048', 'kaki (ft)']]],
  ['A', 'Luas', [['1', 'm²'], ['10000', 'hektare'], ['0.092903', 'ft²'], ['14', 'ru (Jawa, ±14 m²)']]],
  ['V', 'Volume', [['1', 'm³'], ['0.001', 'liter'], ['0.764555', 'yd³'], ['0.0283168', 'ft³'], ['0.00378541', 'US galon']]],
  ['m', 'Massa', [['1', 'kg'], ['1000', 'ton'], ['0.453592', 'lb']]],
  ['Q', 'Debit', [['1', 'm³/s'], ['0.001', 'L/s'], ['0.0000166667', 'L/menit'], ['0.000277778', 'm³/jam'],
    ['0.0000630902', 'gpm (US)']]],
];

const SEP = ' — ';

C({
  id: 'unit-converter',
  cat: 'umum',
  name: 'Konverter Satuan Konstruksi',
  std: ['SI / Teknis'],
  desc: 'Konversi satuan tegangan, gaya, momen, beban garis, berat isi, panjang, luas, volume, massa, dan debit — termasuk kgf dan tonf.',
  inputs: [
    num('x', 'Nilai', '', 25, 'Masukkan angka yang akan dikonversi.'),
    sel('u', 'Satuan asal',
      UNITS.flatMap(([letter, qty, units]) => units.map(([fac, unit]) => [`${letter}|${fac}`, `${qty}${SEP}${unit}`])),
      's|1', 'Pilih besaran dan satuan asal. Hasil ditampilkan dalam semua satuan sejenis.'),
  ],
  calc(v) {
    const [letter, fac] = v.u.split('|');
    const base = v.x * Number(fac);
    // every unit of the same quantity, read from this definition's own option list
    const res = this.inputs.find((i) => i.id === 'u').options
      .filter(([key]) => key.split('|')[0] === letter)
      .map(([key, text]) => R(text.slice(text.indexOf(SEP) + SEP.length), base / Number(key.split('|')[1]), '', key === v.u));
    return {
      res,
      steps: [
        // six significant digits, exponent form from 10⁶ up and below 10⁻⁶
        `Nilai dasar = ${f(v.x)} × ${fac} = ${Number.isFinite(base) ? base.toPrecision(6) : '\u2013'} (satuan dasar)`,
        'Setiap satuan = nilai dasar ÷ faktor satuan tersebut',
        'g = 9,80665 m/s² (1 kgf = 9,80665 N)',
      ],
    };
  },
  svg(v) {
    return SV.wrap(320, 120,
      SV.r(30, 40, 100, 40, 'hl2') + SV.r(190, 40, 100, 40, 'hl') +
      SV.arrow(135, 60, 185, 60, 'diag') +
      SV.t(80, 65, f(v.x), 'lbl') + SV.t(240, 65, '?', 'lbl'));
  },
});

/** Limits by reference: max slope %, max run per segment mm, min clear width mm, min landing mm. */
const RAMP = {
  id_in: { slope: 100 * tan(rad(7)), run: 9000, width: 950, landing: 1600 },
  id_out: { slope: 100 * tan(rad(6)), run: 9000, width: 950, landing: 1600 },
  ada: { slope: 100 / 12, run: 760 * 12, width: 915, landing: 1525 },
};

C({
  id: 'ramp',
  cat: 'umum',
  name: 'Kemiringan & Ram Aksesibel',
  std: ['Permen PUPR 14/2017', 'ADA 2010'],
  desc: 'Konversi kemiringan (persen, derajat, rasio) dan perancangan ram kursi roda: panjang, jumlah bordes, dan lebar minimum.',
  inputs: [
    num('rise', 'Beda tinggi yang diatasi', 'mm', 600, 'Selisih tinggi lantai yang dihubungkan ram.', { min: 1 }),
    sel('std', 'Acuan', [
      ['id_in', 'Indonesia — dalam bangunan (maks 7°)'],
      ['id_out', 'Indonesia — luar bangunan (maks 6°)'],
      ['ada', 'ADA 2010 (maks 1:12)'],
    ], 'id_in', 'Pedoman aksesibilitas Indonesia (Permen PU 30/2006, diteruskan Permen PUPR 14/2017): kemiringan ≤ 7° di dalam dan ≤ 6° di luar bangunan, panjang mendatar satu lajur ≤ 9 m.'),
    num('slope', 'Kemiringan rencana', '%', 8,
      'Semakin landai semakin nyaman. 1:12 = 8,33% = 4,76°. Isi lebih kecil dari batas.', { min: 0.5 }),
  ],
  calc(v) {
    // a flat or falling ramp never reaches the other floor: its length would be infinite or negative
    if (!(v.slope > 0)) throw new Error('kemiringan rencana harus lebih besar dari 0');
    const lim = RAMP[v.std];
    const s = min(v.slope, lim.slope);
    const run = v.rise / (s / 100);
    // ADA limits the rise of one run to 760 mm; the Indonesian rules limit its length
    const segments = v.std === 'ada' ? countUp(v.rise / 760) : countUp(run / lim.run);
    const landings = max(segments - 1, 0);
    const total = (run + landings * lim.landing) / 1000;
    return {
      res: [
        R('Kemiringan dipakai', s, '%', false, 2),
        R('Sudut', deg(atan(s / 100)), '°', false, 2),
        R('Rasio', `1 : ${f(100 / s, 1)}`),
        R('Panjang mendatar ram', run / 1000, 'm', true),
        R('Jumlah segmen', segments, 'lajur'),
        R('Bordes antara', landings, 'buah'),
        R('Panjang total + bordes', total, 'm', true),
        R('Lebar bersih minimum', lim.width, 'mm'),
        R('Panjang bordes minimum', lim.landing, 'mm'),
      ],
      checks: [{ label: `Kemiringan ≤ ${f(lim.slope, 2)}%`, ...OK(v.slope <= lim.slope + 1e-9, 'OK', 'dibatasi ke maks.') }],
      notes: ['Sediakan pegangan rambat (handrail) di kedua sisi pada ketinggian 650–800 mm dengan perpanjangan 300 mm di ujung, serta tepi pengaman (kanstin) 100 mm.'],
      steps: [
        `Batas: ${f(lim.slope, 2)}% (${f(deg(atan(lim.slope / 100)), 1)}°)`,
        `Panjang = beda tinggi / kemiringan = ${v.rise} / ${f(s / 100, 4)} = ${f(run, 0)} mm`,
        `Segmen = ${plainOrDash(segments)}, bordes ${plainOrDash(landings)} × ${lim.landing} mm`,
      ],
    };
  },
  svg(v, out) {
    const theta = atan(out.res[0].value / 100);
    const hd = max(240 * tan(theta), 6);
    return SV.wrap(320, 185,
      SV.p([[40, 140], [280, 140], [280, 140 - hd]], 'conc') + SV.r(280, 140 - hd, 40, hd, 'conc') +
      SV.ground(20, 300, 140) +
      SV.dim(40, 158, 280, 158, `${f(out.res[3].value)} m`, 12) +
      SV.dim(295, 140, 295, 140 - hd, `${v.rise}`, -10) +
      SV.t(120, 128, `${f(out.res[1].value, 1)}°`, 'dimt') +
      SV.person(156, 140 - 96 * tan(theta) - 4, 0.9));
  },
});
