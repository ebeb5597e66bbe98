// Geotechnics and foundations: Terzaghi bearing capacity, cantilever retaining walls, septic
// tanks, single piles, square pad footings, consolidation settlement and buoyancy of buried boxes.
import {
  C, num, sel, R, OK, f, rad, sqrt, clamp, ceilTo, floorTo, interp, barOpts, barArea, PI, plainOrDash, countUp,
  minSteelRatio, MIN_STEEL_RULE,
} from '../core/core.js';
import { SV } from '../svg/svg.js';

const { min, max, tan, cos, exp, log10 } = Math;

// ---------------------------------------------------------------- shared helpers

/** Terzaghi's bearing-capacity factors for a friction angle in degrees; Nγ after Vesic. */
function terzaghiN(phi) {
  const p = rad(phi);
  const Nq = exp(2 * (3 * PI / 4 - p / 2) * tan(p)) / (2 * cos(rad(45 + phi / 2)) ** 2);
  const Nc = phi < 0.01 ? 5.7 : (Nq - 1) / tan(p);
  const Ng = 2 * (Nq + 1) * tan(p);
  return [Nc, Nq, Ng];
}

/** A footing in a soil section, 320 × 230; `label` and `extra` are fragments drawn last. */
function footSvg(B, Df, label, extra = '') {
  // A footing that could not be sized (no finite width) is drawn without width; its label shows the dash.
  const Bd = Number.isFinite(B) ? B : 0;
  const sc = SV.fit(2.2 * Bd, Df + 1.4 * Bd, 240, 150);
  const b = Bd * sc;
  const df = Df * sc;
  const x = 160 - b / 2;
  return SV.wrap(320, 230,
    SV.r(20, 40, 280, 170, 'soil') +
    SV.l(20, 40, 300, 40, 'thick') +
    SV.r(x, 40 + df - 22, b, 22, 'conc') + // the pad is always 22 px thick, its underside at Df
    SV.r(146, 30, 28, df - 2, 'conc') +
    SV.dim(x, 40 + df + 16, x + b, 40 + df + 16, `B = ${f(B)} m`, 12) +
    SV.dim(x + b + 26, 40 + df, x + b + 26, 40, `Df = ${f(Df)} m`, -10) +
    label + extra);
}

/** demand ≤ limit, where a demand that is not a finite number never passes. */
const within = (x, limit) => Number.isFinite(x) && x <= limit;

// ---------------------------------------------------------------- calculators

/** Shape factors (sc, sγ) of the Terzaghi equation and the bearing area per shape. */
const SHAPES = {
  strip: { sc: 1, sg: 0.5, area: (B) => B },
  square: { sc: 1.3, sg: 0.4, area: (B) => B * B },
  circle: { sc: 1.3, sg: 0.3, area: (B) => (PI * B * B) / 4 },
};

C({
  id: 'bearing-capacity',
  cat: 'geo',
  name: 'Daya Dukung Tanah (Terzaghi)',
  std: ['SNI 8460:2017'],
  desc: 'Daya dukung ultimit dan izin fondasi dangkal metode Terzaghi untuk fondasi menerus, bujur sangkar, atau lingkaran.',
  inputs: [
    sel('shape', 'Bentuk fondasi', [['strip', 'Menerus (lajur)'], ['square', 'Bujur sangkar'], ['circle', 'Lingkaran']], 'square',
      'Fondasi menerus di bawah dinding; bujur sangkar untuk telapak kolom.'),
    num('B', 'Lebar fondasi B', 'm', 1.5, 'Lebar telapak/lajur (untuk lingkaran: diameter).', { min: 0.1 }),
    num('Df', 'Kedalaman fondasi Df', 'm', 1.5,
      'Jarak dari muka tanah ke dasar fondasi. Minimal 0,6–1,0 m di bawah tanah lunak/urugan.', { min: 0 }),
    num('c', 'Kohesi tanah c', 'kPa', 10,
      'Lempung lunak 10–25, lempung kaku 50–100, pasir ≈ 0. Dari uji geser langsung/triaksial.', { min: 0 }),
    num('phi', 'Sudut geser dalam φ', '°', 28,
      'Pasir lepas 28–30°, pasir padat 35–40°, lempung jenuh (undrained) ≈ 0°.', { min: 0, max: 45 }),
    num('g', 'Berat isi tanah γ', 'kN/m³', 18,
      'Umumnya 16–20 kN/m³. Gunakan γ′ (≈ γ − 9,81) bila di bawah muka air tanah.', { min: 5 }),
    num('FS', 'Faktor keamanan', '', 3, 'SNI 8460 menyarankan FS = 3 untuk daya dukung fondasi dangkal.', { min: 1 }),
  ],
  calc(v) {
    const [Nc, Nq, Ng] = terzaghiN(v.phi);
    const q = v.g * v.Df;
    const { sc, sg, area } = SHAPES[v.shape];
    const tc = sc * v.c * Nc, tq = q * Nq, tg = sg * v.g * v.B * Ng;
    const qu = tc + tq + tg;
    const qa = qu / v.FS;
    const strip = v.shape === 'strip';
    return {
      res: [
        R('Nc', Nc, '', false, 2),
        R('Nq', Nq, '', false, 2),
        R('Nγ', Ng, '', false, 2),
        R('qu ultimit', qu, 'kPa'),
        R('qa izin', qa, 'kPa', true),
        R('qa izin', qa / 98.1, 'kg/cm²', false, 2),
        R(strip ? 'Beban izin per meter' : 'Beban kolom izin', qa * area(v.B), strip ? 'kN/m' : 'kN', true),
      ],
      notes: ['Nγ memakai pendekatan Vesic 2(Nq+1)tanφ. Untuk keruntuhan geser lokal (tanah lepas/lunak), gunakan c′ = ⅔c dan tan φ′ = ⅔ tan φ.'],
      steps: [
        `Faktor Terzaghi untuk φ = ${v.phi}°: Nc = ${f(Nc, 2)}, Nq = ${f(Nq, 2)}, Nγ = ${f(Ng, 2)}`,
        `q = γ·Df = ${v.g} × ${v.Df} = ${f(q, 1)} kPa`,
        `qu = ${sc}·c·Nc + q·Nq + ${sg}·γ·B·Nγ = ${f(tc, 1)} + ${f(tq, 1)} + ${f(tg, 1)} = ${f(qu, 1)} kPa`,
        `qa = qu / FS = ${f(qu, 1)} / ${v.FS} = ${f(qa, 1)} kPa`,
      ],
    };
  },
  svg(v) {
    return footSvg(v.B, v.Df, SV.t(160, 222, `c = ${v.c} kPa, φ = ${v.phi}°, γ = ${v.g} kN/m³`, 'sm'));
  },
  theory: '<p>Persamaan Terzaghi: <code>qu = c·Nc·sc + q·Nq + ½γ·B·Nγ·sγ</code>. Suku pertama dari kohesi, kedua dari beban tanah di atas dasar fondasi (overburden), ketiga dari berat tanah di bawah fondasi.</p>',
});

C({
  id: 'retaining-wall',
  cat: 'geo',
  name: 'Stabilitas Dinding Penahan Tanah',
  std: ['SNI 8460:2017', 'Rankine'],
  desc: 'Tekanan tanah aktif Rankine serta pemeriksaan guling, geser, eksentrisitas, dan tekanan tanah dasar dinding kantilever.',
  inputs: [
    num('H', 'Tinggi total dinding H', 'm', 4, 'Dari dasar pelat fondasi sampai puncak dinding.', { min: 0.5 }),
    num('B', 'Lebar pelat dasar B', 'm', 2.6, 'Umumnya 0,5H–0,7H.', { min: 0.3 }),
    num('toe', 'Lebar kaki depan (toe)', 'm', 0.6, 'Bagian pelat dasar di depan dinding (≈ B/3).', { min: 0 }),
    num('ts', 'Tebal dinding (stem)', 'm', 0.3, 'Tebal badan dinding rata-rata (min 0,2 m).', { min: 0.1 }),
    num('tb', 'Tebal pelat dasar', 'm', 0.4, 'Tebal pelat fondasi (≈ 0,1H).', { min: 0.1 }),
    num('g', 'Berat isi tanah timbunan γ', 'kN/m³', 18, 'Berat isi tanah di belakang dinding.', { min: 5 }),
    num('phi', 'Sudut geser tanah φ', '°', 30, 'Tanah timbunan granular disarankan φ ≥ 30°.', { min: 0, max: 45 }),
    num('q', 'Beban tambahan (surcharge)', 'kPa', 10,
      'Beban di atas timbunan: kendaraan ≈ 10–12 kPa, bangunan ringan 10–20 kPa.', { min: 0 }),
    num('mu', 'Koefisien gesek dasar μ', '', 0.5, 'tan(⅔φ) tanah dasar; umumnya 0,4–0,6.', { min: 0.1 }),
    num('qa', 'Daya dukung izin tanah dasar', 'kPa', 150, 'Dari penyelidikan tanah.', { min: 10 }),
  ],
  calc(v) {
    // per metre run; lever arms from the front edge of the toe
    const Ka = tan(rad(45 - v.phi / 2)) ** 2;
    const hs = v.H - v.tb;
    const heel = v.B - v.toe - v.ts;
    const Pa1 = 0.5 * Ka * v.g * v.H ** 2;
    const Pa2 = Ka * v.q * v.H;
    const Pa = Pa1 + Pa2;
    const Mo = (Pa1 * v.H) / 3 + (Pa2 * v.H) / 2;
    const heelArm = v.toe + v.ts + heel / 2;
    const weights = [
      ['Dinding', 24 * v.ts * hs, v.toe + v.ts / 2],
      ['Pelat dasar', 24 * v.B * v.tb, v.B / 2],
      ['Tanah di atas tumit', v.g * heel * hs, heelArm],
      ['Surcharge di tumit', v.q * heel, heelArm],
    ];
    const W = weights.reduce((s, [, w]) => s + w, 0);
    const Mr = weights.reduce((s, [, w, arm]) => s + w * arm, 0);
    const FSo = Mr / Mo;
    const FSs = (v.mu * W) / Pa;
    const e = v.B / 2 - (Mr - Mo) / W; // signed: positive toward the toe
    let qmax, qmin;
    if (e <= v.B / 6) {
      qmax = (W / v.B) * (1 + (6 * e) / v.B);
      qmin = (W / v.B) * (1 - (6 * e) / v.B);
    } else {
      // beyond the edge of the base no pressure block can balance the resultant
      qmax = e >= v.B / 2 ? Infinity : (2 * W) / (3 * (v.B / 2 - e));
      qmin = 0;
    }
    return {
      res: [
        R('Ka', Ka, '', false, 3),
        R('Gaya aktif Pa', Pa, 'kN/m'),
        R('Momen guling Mo', Mo, 'kN·m/m'),
        R('Berat total ΣW', W, 'kN/m'),
        R('Momen penahan Mr', Mr, 'kN·m/m'),
        R('FS guling', FSo, '', true, 2),
        R('FS geser', FSs, '', true, 2),
        R('Eksentrisitas e', e, 'm', false, 3),
        R('q maks', qmax, 'kPa'),
        R('q min', qmin, 'kPa'),
      ],
      checks: [
        { label: 'FS guling ≥ 2,0', ...OK(FSo >= 2) },
        { label: 'FS geser ≥ 1,5', ...OK(FSs >= 1.5) },
        { label: `e ≤ B/6 = ${f(v.B / 6, 3)} m`, ...OK(Math.abs(e) <= v.B / 6) },
        { label: `q maks ≤ qa = ${v.qa} kPa`, ...OK(Number.isFinite(qmax) && qmax <= v.qa) },
      ],
      notes: ['Tekanan pasif di depan kaki diabaikan (konservatif). Sediakan drainase (weep hole + filter) agar tidak ada tekanan air di belakang dinding.'],
      steps: [
        `Ka = tan²(45° − φ/2) = ${f(Ka, 3)}`,
        `Pa = ½Ka·γ·H² + Ka·q·H = ${f(Pa1, 1)} + ${f(Pa2, 1)} = ${f(Pa, 1)} kN/m`,
        `Mo = ${f(Pa1, 1)}×H/3 + ${f(Pa2, 1)}×H/2 = ${f(Mo, 1)} kN·m/m`,
        ...weights.map(([name, w, arm]) => `${name}: W = ${f(w, 1)} kN/m, lengan ${f(arm, 2)} m`),
        `FS guling = Mr/Mo = ${f(Mr, 1)}/${f(Mo, 1)} = ${f(FSo, 2)}`,
        `FS geser = μΣW/Pa = ${v.mu}×${f(W, 1)}/${f(Pa, 1)} = ${f(FSs, 2)}`,
        `e = B/2 − (Mr−Mo)/ΣW = ${f(e, 3)} m`,
      ],
    };
  },
  svg(v) {
    const sc = SV.fit(v.B + 1.4, v.H, 220, 170);
    const x0 = 50, y0 = 20;
    const Hp = v.H * sc, Bp = v.B * sc, toep = v.toe * sc, tsp = v.ts * sc, tbp = v.tb * sc;
    const back = x0 + toep + tsp;
    const base = y0 + Hp - tbp;
    return SV.wrap(320, Hp + 50,
      SV.p([[back, y0], [x0 + Bp + 80, y0], [x0 + Bp + 80, base], [back, base]], 'soilL') +
      SV.r(x0 + toep, y0, tsp, Hp - tbp, 'conc') +
      SV.r(x0, base, Bp, tbp, 'conc') +
      // the hatching walks the ground 10 px at a time: a toe wider than the canvas stops at its edge
      SV.ground(10, min(x0 + toep, 320), base - 10) +
      SV.p([[x0 + Bp + 82, y0], [x0 + Bp + 82, y0 + Hp], [x0 + Bp + 122, y0 + Hp]], 'diagF2') +
      SV.t(x0 + Bp + 110, y0 + Hp - 30, 'Pa', 'lblLoad') +
      SV.dim(x0, y0 + Hp + 14, x0 + Bp, y0 + Hp + 14, `B = ${f(v.B)} m`, 12) +
      SV.dim(x0 - 16, y0 + Hp, x0 - 16, y0, `H = ${f(v.H)} m`, -10));
  },
});

C({
  id: 'septic-tank',
  cat: 'geo',
  name: 'Ukuran Tangki Septik',
  std: ['SNI 2398:2017'],
  desc: 'Volume dan dimensi tangki septik rumah tangga dari jumlah penghuni, pemakaian air, dan periode pengurasan.',
  inputs: [
    num('n', 'Jumlah penghuni', 'orang', 5,
      'Jumlah pengguna tetap. SNI merekomendasikan minimal perhitungan 5 orang per rumah.', { min: 1, step: 1 }),
    num('q', 'Air limbah per orang', 'L/orang/hari', 100,
      'Hanya black water (kakus): ±25–30 L; gabungan grey + black water: 80–120 L.', { min: 5 }),
    num('td', 'Waktu tinggal cairan', 'hari', 2, 'SNI 2398: 2–3 hari untuk tangki septik konvensional.', { min: 0.5 }),
    num('ls', 'Laju lumpur', 'L/orang/tahun', 40, 'Akumulasi lumpur 30–40 L/orang/tahun.', { min: 10 }),
    num('N', 'Periode pengurasan', 'tahun', 3, 'Interval penyedotan lumpur (2–5 tahun).', { min: 1 }),
    num('D', 'Kedalaman air', 'm', 1.5,
      'Kedalaman cairan efektif 1,2–2,0 m. Tinggi jagaan 0,3 m ditambahkan.', { min: 0.8 }),
  ],
  calc(v) {
    const Vc = (v.n * v.q * v.td) / 1000;
    const Vl = (v.n * v.ls * v.N) / 1000;
    const V = Vc + Vl;
    const A = V / v.D;
    const W = sqrt(A / 2); // plan L : W = 2 : 1
    const Wr = max(ceilTo(W, 0.1), 0.75);
    const Lr = max(ceilTo(A / Wr, 0.1), 1.5); // from the area over the rounded width, not 2·Wr
    return {
      res: [
        R('Volume cairan', Vc, 'm³'),
        R('Volume lumpur', Vl, 'm³'),
        R('Volume efektif total', V, 'm³', true),
        R('Panjang dalam', Lr, 'm', true),
        R('Lebar dalam', Wr, 'm', true),
        R('Tinggi total (+jagaan 0,3 m)', v.D + 0.3, 'm'),
        R('Ruang 1 (⅔ L)', (Lr * 2) / 3, 'm'),
        R('Ruang 2 (⅓ L)', Lr / 3, 'm'),
      ],
      notes: ['Tangki dibagi dua ruang (⅔ dan ⅓) dengan pipa ventilasi Ø50 mm. Efluen harus dialirkan ke bidang/sumur resapan (SNI 8455:2017) atau IPAL.'],
      steps: [
        `V cairan = n × q × td = ${v.n} × ${v.q} × ${v.td} / 1000 = ${f(Vc, 2)} m³`,
        `V lumpur = n × ${v.ls} × ${v.N} / 1000 = ${f(Vl, 2)} m³`,
        `V total = ${f(V, 2)} m³; A = V/D = ${f(A, 2)} m²`,
        `Rasio L : W = 2 : 1 → W = √(A/2) = ${f(W, 2)} m (min 0,75), L = ${f(Lr, 2)} m`,
      ],
    };
  },
  svg(v, out) {
    const Lr = out.res[3].value;
    const sc = SV.fit(Lr, v.D + 0.3, 240, 130);
    const w = Lr * sc, h = (v.D + 0.3) * sc;
    const x = 40, y = 40;
    const fb = 0.3 * sc;
    return SV.wrap(320, h + 90,
      SV.r(x - 10, y - 10, w + 20, h + 20, 'soil') +
      SV.r(x, y, w, h, 'void') +
      SV.r(x, y + fb, w, v.D * sc, 'water') +
      SV.l(x + (2 * w) / 3, y, x + (2 * w) / 3, y + h - 15, 'thick') +
      SV.l(x - 30, y + fb + 6, x, y + fb + 6, 'pipe') +
      SV.l(x + w, y + fb + 14, x + w + 30, y + fb + 14, 'pipe') +
      SV.t(x + w / 3, y + h - 6, 'lumpur', 'sm') +
      SV.dim(x, y + h + 26, x + w, y + h + 26, `L = ${f(Lr)} m`, 12) +
      SV.dim(x + w + 44, y + h, x + w + 44, y + fb, `${f(v.D)} m`, -10));
  },
});

C({
  id: 'pile-capacity',
  cat: 'geo',
  name: 'Daya Dukung Tiang Tunggal',
  std: ['SNI 8460:2017', 'Meyerhof'],
  desc: 'Daya dukung ujung dan selimut tiang dari N-SPT (pasir, Meyerhof) atau kuat geser undrained (lempung, metode α).',
  inputs: [
    sel('soil', 'Jenis tanah dominan', [['sand', 'Pasir (data N-SPT)'], ['clay', 'Lempung (data cu)']], 'sand',
      'Pasir: daya dukung dari N-SPT. Lempung: dari kuat geser tak terdrainase cu.'),
    sel('type', 'Jenis tiang', [['driven', 'Tiang pancang'], ['bored', 'Tiang bor']], 'driven',
      'Tiang pancang memadatkan tanah sekitar sehingga gesekan lebih besar daripada tiang bor.'),
    sel('sec', 'Penampang', [['sq', 'Persegi'], ['ci', 'Bulat']], 'sq', 'Bentuk penampang tiang.'),
    num('D', 'Sisi / diameter tiang', 'm', 0.3, 'Mini pile 0,2–0,3 m; spun pile 0,3–0,6 m; bor 0,4–1,2 m.', { min: 0.1 }),
    num('L', 'Panjang tertanam', 'm', 12, 'Panjang tiang di dalam tanah.', { min: 1 }),
    num('Nb', 'N-SPT di ujung tiang', 'pukulan', 30,
      'Rata-rata N dari 8D di atas sampai 3D di bawah ujung tiang (maks 50).', { min: 0, show: (v) => v.soil === 'sand' }),
    num('Ns', 'N-SPT rata-rata sepanjang tiang', 'pukulan', 15, 'Rata-rata N-SPT sepanjang selimut.',
      { min: 0, show: (v) => v.soil === 'sand' }),
    num('cub', 'cu di ujung tiang', 'kPa', 100, 'Kuat geser undrained di ujung tiang (≈ 6 × N-SPT kPa).',
      { min: 0, show: (v) => v.soil === 'clay' }),
    num('cus', 'cu rata-rata sepanjang tiang', 'kPa', 50, 'Kuat geser undrained rata-rata.',
      { min: 0, show: (v) => v.soil === 'clay' }),
    num('FS', 'Faktor keamanan', '', 2.5, 'SNI 8460: FS 2,5 untuk tiang (dengan uji beban bisa 2,0).', { min: 1 }),
  ],
  calc(v) {
    const square = v.sec === 'sq';
    const Ap = square ? v.D ** 2 : (PI * v.D ** 2) / 4;
    const per = square ? 4 * v.D : PI * v.D;
    const As = per * v.L;
    const driven = v.type === 'driven';
    let Qp, Qs, tipStep, shaftStep;
    if (v.soil === 'sand') {
      // Meyerhof from N-SPT: unit tip resistance capped at 400·N kPa, unit friction at 100 kPa
      const N = min(v.Nb, 50);
      const k = driven ? 1 : 1 / 3;
      Qp = min((40 * N * v.L) / v.D, 400 * N) * k * Ap;
      const m = driven ? 2 : 1;
      const fs = m * v.Ns;
      Qs = min(fs, 100) * As;
      const tail = driven ? '' : '× ⅓ (tiang bor)';
      tipStep = `Qp = 40·N·(L/D)·Ap ≤ 400·N·Ap ${tail} = ${f(Qp, 1)} kN`;
      shaftStep = `fs = ${m}·N̄ = ${f(fs, 1)} kPa (≤ 100) → Qs = fs × As = ${f(Qs, 1)} kN`;
    } else {
      // α method; interp holds the end values outside 25–150 kPa
      const alpha = interp(v.cus, [25, 50, 100, 150], [1, 0.8, 0.5, 0.4]) * (driven ? 1 : 0.7);
      Qp = 9 * v.cub * Ap;
      Qs = alpha * v.cus * As;
      tipStep = `Qp = 9·cu·Ap = 9 × ${v.cub} × ${f(Ap, 4)} = ${f(Qp, 1)} kN`;
      shaftStep = `α = ${f(alpha, 2)} → Qs = α·cu·As = ${f(alpha, 2)} × ${v.cus} × ${f(As, 2)} = ${f(Qs, 1)} kN`;
    }
    const Qu = Qp + Qs;
    const Qa = Qu / v.FS;
    return {
      res: [
        R('Luas ujung Ap', Ap, 'm²', false, 4),
        R('Luas selimut As', As, 'm²'),
        R('Tahanan ujung Qp', Qp, 'kN'),
        R('Tahanan selimut Qs', Qs, 'kN'),
        R('Daya dukung ultimit Qu', Qu, 'kN'),
        R('Daya dukung izin Qa', Qa, 'kN', true),
        R('Qa', Qa / 9.81, 'ton', false, 1),
      ],
      steps: [
        `Ap = ${f(Ap, 4)} m², keliling = ${f(per, 3)} m, As = ${f(As, 2)} m²`,
        tipStep,
        shaftStep,
        `Qa = (Qp + Qs)/FS = ${f(Qu, 1)} / ${v.FS} = ${f(Qa, 1)} kN`,
      ],
    };
  },
  svg(v) {
    const w = clamp(v.D * (170 / v.L) * 3, 10, 40); // the pile is always drawn 170 px long
    const xl = 160 - w / 2, xr = 160 + w / 2;
    let arrows = '';
    for (let y = 40; y < 185; y += 22) {
      arrows += SV.arrow(xl - 22, y + 10, xl - 4, y) + SV.arrow(xr + 22, y + 10, xr + 4, y);
    }
    return SV.wrap(320, 230,
      SV.r(20, 30, 280, 190, 'soil') + SV.l(20, 30, 300, 30, 'thick') +
      SV.r(xl, 20, w, 170, 'conc') +
      arrows +
      SV.arrow(150, 215, 155, 194) + SV.arrow(170, 215, 165, 194) +
      SV.t(240, 110, 'Qs (selimut)', 'sm') + SV.t(220, 212, 'Qp (ujung)', 'sm') +
      SV.dim(70, 190, 70, 30, `L = ${f(v.L)} m`, -10));
  },
});

C({
  id: 'footing-design',
  cat: 'geo',
  name: 'Desain Fondasi Telapak',
  std: ['SNI 2847:2019', 'ACI 318-19'],
  desc: 'Ukuran fondasi telapak bujur sangkar dari beban layan dan daya dukung, dengan cek geser satu arah, geser pons, dan luas tulangan.',
  inputs: [
    num('P', 'Beban layan kolom (D + L)', 'kN', 400,
      'Beban aksial kolom tanpa faktor. Rumah 2 lantai ±150–400 kN per kolom.', { min: 1 }),
    num('Pu', 'Beban terfaktor Pu', 'kN', 540, '≈ 1,2D + 1,6L, atau ≈ 1,35 × beban layan.', { min: 1 }),
    num('qa', 'Daya dukung izin tanah', 'kPa', 150, 'Dari uji sondir/SPT atau kalkulator daya dukung.', { min: 10 }),
    num('Df', 'Kedalaman fondasi', 'm', 1.2, 'Kedalaman dasar telapak dari muka tanah.', { min: 0 }),
    num('c', 'Ukuran kolom', 'mm', 300, 'Sisi kolom persegi.', { min: 100 }),
    num('h', 'Tebal telapak', 'mm', 350, 'Tebal pelat fondasi (min. 150 mm di atas tulangan bawah).', { min: 150 }),
    num('fc', 'Mutu beton fc′', 'MPa', 25, 'K-300 ≈ 25 MPa.', { min: 15 }),
    num('fy', 'Mutu baja fy', 'MPa', 420, 'Tegangan leleh tulangan.', { min: 240 }),
    sel('d', 'Diameter tulangan', barOpts([13, 16, 19, 22]), 16, 'Tulangan bawah dua arah.'),
  ],
  /** Net pressure and footing side; not finite when the soil above the base uses up qa. */
  size(v) {
    const qn = v.qa - 20 * v.Df; // soil and concrete over the base at ≈ 20 kN/m³
    const Bexact = sqrt(v.P / qn);
    return { qn, Bexact, B: ceilTo(Bexact, 0.05) };
  },
  calc(v) {
    const db = v.d;
    const { qn, Bexact, B } = this.size(v);
    const d = v.h - 75 - db;
    const cm = v.c / 1000, dm = d / 1000, Bmm = B * 1000;
    const qu = v.Pu / B ** 2;
    const Vu1 = qu * B * max((B - cm) / 2 - dm, 0);
    const phiVc1 = (0.75 * 0.17 * sqrt(v.fc) * Bmm * d) / 1000;
    const bo = 4 * (v.c + d);
    const Vu2 = qu * (B ** 2 - (cm + dm) ** 2);
    const phiVc2 = (0.75 * 0.33 * sqrt(v.fc) * bo * d) / 1000;
    const Mu = (qu * B * ((B - cm) / 2) ** 2) / 2;
    const Rn = (Mu * 1e6) / (0.9 * Bmm * d ** 2);
    const rho = ((0.85 * v.fc) / v.fy) * (1 - sqrt(max(1 - (2 * Rn) / (0.85 * v.fc), 0)));
    const rmin = minSteelRatio(v.fy);
    const As = max(rho * Bmm * d, rmin * Bmm * v.h);
    const n = countUp(As / barArea(db));
    const s = floorTo((Bmm - 150) / (n - 1), 5); // 75 mm cover each side
    const bars = `${plainOrDash(n)} D${db} @ ${plainOrDash(s)}`;
    return {
      res: [
        R('qa netto', qn, 'kPa'),
        R('Ukuran telapak B × B', `${f(B, 2)} × ${f(B, 2)}`, 'm', true),
        R('Tekanan ultimit qu', qu, 'kPa'),
        R('d efektif', d, 'mm', false, 0),
        R('Vu satu arah', Vu1, 'kN'),
        R('φVc satu arah', phiVc1, 'kN'),
        R('Vu pons', Vu2, 'kN'),
        R('φVc pons', phiVc2, 'kN'),
        R('Mu', Mu, 'kN·m'),
        R('As perlu', As, 'mm²', false, 0),
        R('Tulangan tiap arah', bars, 'mm', true),
      ],
      checks: [
        { label: 'Geser satu arah', ...OK(within(Vu1, phiVc1)) },
        { label: 'Geser pons (dua arah)', ...OK(within(Vu2, phiVc2)) },
        // a spacing of zero or less means the bars do not fit in the width
        { label: 'Jarak tulangan ≤ 450 mm', ...OK(s > 0 && within(s, 450)) },
      ],
      steps: [
        `qn = qa − γ·Df ≈ ${v.qa} − 20×${v.Df} = ${f(qn, 1)} kPa`,
        `B = √(P/qn) = √(${v.P}/${f(qn, 1)}) = ${f(Bexact, 3)} → ${f(B, 2)} m`,
        `qu = Pu/B² = ${f(qu, 1)} kPa; d = ${v.h} − 75 − ${db} = ${d} mm`,
        `Geser 1 arah: Vu = qu·B·((B−c)/2 − d) = ${f(Vu1, 1)} kN; φVc = 0,75·0,17√fc′·B·d = ${f(phiVc1, 1)} kN`,
        `Geser pons: bo = 4(c + d) = ${plainOrDash(bo)} mm; Vu = ${f(Vu2, 1)} kN; φVc = 0,75·0,33√fc′·bo·d = ${f(phiVc2, 1)} kN`,
        `Mu = qu·B·((B−c)/2)²/2 = ${f(Mu, 1)} kN·m; ρ = ${f(rho, 5)}`,
        `As = maks(ρBd; ${f(rmin, 4)}Bh) = ${f(As, 0)} mm² → ${plainOrDash(n)} D${db} (${MIN_STEEL_RULE})`,
      ],
    };
  },
  svg(v, out) {
    return footSvg(this.size(v).B, v.Df, SV.t(160, 222, `${out.res[10].value} (dua arah)`, 'sm'));
  },
});

C({
  id: 'settlement',
  cat: 'geo',
  name: 'Penurunan Konsolidasi',
  std: ['SNI 8460:2017', 'Terzaghi'],
  desc: 'Penurunan konsolidasi primer lapisan lempung (NC atau OC) dan waktu penurunannya.',
  inputs: [
    num('H', 'Tebal lapisan lempung', 'm', 4, 'Tebal lapisan yang terkonsolidasi.', { min: 0.1 }),
    num('e0', 'Angka pori awal e₀', '', 1.1, 'Lempung lunak 1,0–2,0; lempung kaku 0,5–0,9.', { min: 0.1 }),
    num('Cc', 'Indeks kompresi Cc', '', 0.35, 'Dari uji oedometer, atau ≈ 0,009(LL − 10) (Skempton).', { min: 0 }),
    num('Cs', 'Indeks pengembangan Cs', '', 0.05, '≈ Cc/5 s.d. Cc/10.', { min: 0 }),
    num('s0', 'Tegangan efektif awal σ′₀ (tengah lapisan)', 'kPa', 60, 'γ′ × kedalaman tengah lapisan.', { min: 1 }),
    num('sp', 'Tegangan prakonsolidasi σ′p', 'kPa', 60,
      'Isi sama dengan σ′₀ untuk lempung terkonsolidasi normal (NC).', { min: 1 }),
    num('ds', 'Tambahan tegangan Δσ', 'kPa', 40,
      'Tambahan tegangan di tengah lapisan akibat beban (metode 2:1 atau Boussinesq).', { min: 0 }),
    num('cv', 'Koefisien konsolidasi cv', 'm²/tahun', 2, 'Lempung umumnya 0,5–10 m²/tahun.', { min: 0.01 }),
    sel('drain', 'Kondisi drainase', [[2, 'Dua arah (atas & bawah)'], [1, 'Satu arah']], 2,
      'Dua arah bila di atas dan bawah lempung terdapat lapisan pasir.'),
  ],
  calc(v) {
    const s1 = v.s0 + v.ds;
    const k = v.H / (1 + v.e0);
    let Sc, formula;
    if (v.sp <= 1.0001 * v.s0) {
      Sc = v.Cc * k * log10(s1 / v.s0);
      formula = 'NC: Sc = Cc·H/(1+e₀)·log(σ′₁/σ′₀)';
    } else if (s1 <= v.sp) {
      Sc = v.Cs * k * log10(s1 / v.s0);
      formula = 'OC (σ′₁ ≤ σ′p): Sc = Cs·H/(1+e₀)·log(σ′₁/σ′₀)';
    } else {
      Sc = v.Cs * k * log10(v.sp / v.s0) + v.Cc * k * log10(s1 / v.sp);
      formula = 'OC (σ′₁ > σ′p): Sc = Cs·H/(1+e₀)·log(σ′p/σ′₀) + Cc·H/(1+e₀)·log(σ′₁/σ′p)';
    }
    const Hdr = v.H / v.drain;
    const t50 = (0.197 * Hdr ** 2) / v.cv;
    const t90 = (0.848 * Hdr ** 2) / v.cv;
    return {
      res: [
        R('Penurunan konsolidasi Sc', Sc * 1000, 'mm', true, 0),
        R('σ′₁ akhir', s1, 'kPa'),
        R('Panjang drainase Hdr', Hdr, 'm'),
        R('Waktu U = 50%', t50, 'tahun'),
        R('Waktu U = 90%', t90, 'tahun', true),
      ],
      notes: ['Penurunan izin bangunan umumnya ≤ 25 mm (fondasi telapak) dan ≤ 50 mm (rakit), dengan beda penurunan ≤ L/300.'],
      steps: [
        formula,
        `Sc = ${f(Sc * 1000, 1)} mm`,
        't = Tv·Hdr²/cv; Tv₅₀ = 0,197, Tv₉₀ = 0,848',
        `t₉₀ = 0,848 × ${f(Hdr)}² / ${v.cv} = ${f(t90, 2)} tahun`,
      ],
    };
  },
  svg(v) {
    return SV.wrap(320, 210,
      SV.r(20, 40, 280, 40, 'soil') +
      SV.r(20, 80, 280, 80, 'concbg') + SV.r(20, 80, 280, 80, 'void') +
      SV.t(160, 125, `Lempung, H = ${f(v.H)} m`, 'lbl') +
      SV.r(20, 160, 280, 30, 'soil') +
      SV.r(110, 22, 100, 18, 'conc') +
      SV.arrowDown(160, 2, 20) +
      SV.t(225, 14, `Δσ = ${v.ds} kPa`, 'lblLoad', 'start') +
      SV.l(20, 40, 300, 40, 'thick') +
      SV.t(30, 75, '↑ drainase', 'sm', 'start') +
      (v.drain === 2 ? SV.t(30, 176, '↓ drainase', 'sm', 'start') : ''));
  },
});

C({
  id: 'basement-uplift',
  cat: 'geo',
  name: 'Gaya Angkat Basemen / Tangki (Flotasi)',
  std: ['SNI 8460:2017'],
  desc: 'Pemeriksaan basemen, GWT, atau tangki terpendam terhadap gaya angkat air tanah dan kebutuhan pemberat.',
  inputs: [
    num('L', 'Panjang struktur', 'm', 10, 'Dimensi luar struktur terpendam.', { min: 0.5 }),
    num('W', 'Lebar struktur', 'm', 8, 'Dimensi luar.', { min: 0.5 }),
    num('hw', 'Tinggi muka air di atas dasar', 'm', 3,
      'Kedalaman dasar struktur di bawah muka air tanah tertinggi (musim hujan).', { min: 0 }),
    num('G', 'Berat sendiri struktur', 'kN', 3000,
      'Berat pelat, dinding, kolom (beton 24 kN/m³). Isi tangki diabaikan (kondisi kosong).', { min: 0 }),
    num('S', 'Beban tanah urug di atas', 'kN', 0, 'Berat tanah di atas pelat atap (bila terpendam).', { min: 0 }),
    num('FS', 'Faktor keamanan terhadap angkat', '', 1.1, 'Umumnya 1,1–1,25 (tanpa gesekan dinding).', { min: 1 }),
  ],
  calc(v) {
    const U = 9.81 * v.L * v.W * v.hw;
    const W = v.G + v.S;
    const FSa = W / U;
    const ballast = max(0, v.FS * U - W);
    return {
      res: [
        R('Gaya angkat U', U, 'kN'),
        R('Berat penahan', W, 'kN'),
        R('FS terhadap angkat', FSa, '', true, 2),
        R('Tambahan pemberat perlu', ballast, 'kN', true),
        R('≈ tebal beton tambahan', ballast / (24 * v.L * v.W), 'm', false, 3),
      ],
      checks: [{ label: `FS ≥ ${v.FS}`, ...OK(FSa >= v.FS) }],
      steps: [
        `U = γw × A × hw = 9,81 × ${v.L} × ${v.W} × ${v.hw} = ${f(U, 0)} kN`,
        `FS = ΣW / U = ${f(W, 0)} / ${f(U, 0)} = ${f(FSa, 2)}`,
        `Pemberat = FS·U − ΣW = ${f(ballast, 0)} kN`,
      ],
    };
  },
  svg(v) {
    let uplift = '';
    for (const x of [110, 135, 160, 185, 210]) uplift += SV.arrow(x, 196, x, 174);
    return SV.wrap(320, 210,
      SV.r(20, 30, 280, 170, 'soil') +
      SV.r(20, 70, 280, 130, 'water') +
      SV.r(90, 50, 140, 120, 'conc') + SV.r(102, 62, 116, 96, 'void') +
      uplift +
      SV.t(160, 192, 'U', 'lblLoad') +
      SV.arrowDown(160, 70, 100) + SV.t(176, 92, 'W', 'lbl', 'start') +
      SV.dim(250, 170, 250, 70, `hw = ${f(v.hw)} m`, -10) +
      SV.t(40, 66, '▽ MAT', 'sm', 'start'));
  },
});
