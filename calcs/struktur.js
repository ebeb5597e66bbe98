// Structural planner: one-way slabs, beam checks, preliminary sizes, column bars, beam
// deflection, seismic base shear, wind on walls and the shear/moment diagrams of a beam.
import {
  C, num, sel, R, OK, f, round, sqrt, pow, clamp, ceilTo, floorTo, countUp, interp, solve, barOpts, barArea, barKgm,
  needPositive, minSteelRatio, plainOrDash,
} from '../core/core.js';
import { SV } from '../svg/svg.js';

const { min, max, abs } = Math;

// ---------------------------------------------------------------- shared operations

/**
 * Tension steel (mm²) of a rectangular section for a factored moment Mu (kN·m); NaN when the
 * section is too small for the moment (the square root would be of a negative number).
 */
function asReq(Mu, b, d, fc, fy) {
  const Rn = (Mu * 1e6) / (0.9 * b * d * d);
  const t = 1 - (2 * Rn) / (0.85 * fc);
  if (t < 0) return NaN;
  return ((0.85 * fc) / fy) * (1 - sqrt(t)) * b * d;
}

/** Stress-block factor β₁ for a concrete strength fc (MPa). */
const beta1 = (fc) => clamp(0.85 - (0.05 * (fc - 28)) / 7, 0.65, 0.85);

/** A cover and bars that fill the whole depth leave no lever arm: every check would be meaningless. */
function needDepth(d) {
  if (!(d > 0)) throw new Error('Tinggi efektif d harus lebih dari 0: selimut dan tulangan melebihi tinggi penampang');
}

// More bars than this cannot be told apart in the section drawing; the cap keeps its loops short.
const MAX_BARS_DRAWN = 40;

// ---------------------------------------------------------------- calculators

C({
  id: 'one-way-slab',
  cat: 'struktur',
  name: 'Perencana Pelat Satu Arah',
  std: ['SNI 2847:2019', 'ACI 318-19'],
  desc: 'Momen pelat satu arah sesuai kondisi tumpuan, tulangan perlu, minimum dan jarak maksimum, geser, serta berat tulangan.',
  inputs: [
    num('L', 'Bentang bersih ℓn', 'm', 3.5, 'Bentang arah pendek pelat (antar muka balok).', { min: 0.5 }),
    num('h', 'Tebal pelat', 'mm', 120, 'Gunakan kalkulator Tebal Pelat Minimum untuk acuan.', { min: 80 }),
    sel('sup', 'Koefisien momen', [
      [8, 'Tumpuan sederhana (wℓ²/8)'],
      [11, 'Lapangan bentang ujung menerus (wℓ²/11)'],
      [16, 'Lapangan bentang dalam (wℓ²/16)'],
      [10, 'Tumpuan dalam pertama (wℓ²/10)'],
      [2, 'Kantilever (wℓ²/2)'],
    ], 11, 'Koefisien pendekatan SNI 2847 Ps. 6.5 (bentang ≥ 2, beban merata, L ≤ 3D).'),
    num('sdl', 'Beban mati tambahan', 'kPa', 1.5,
      'Keramik + spesi ≈ 1,1 kPa, plafon + ME ≈ 0,4 kPa. Berat sendiri pelat dihitung otomatis.', { min: 0 }),
    num('ll', 'Beban hidup', 'kPa', 2, 'SNI 1727: rumah 1,92 kPa; kantor 2,4 kPa; ruang pertemuan 4,79 kPa.', { min: 0 }),
    num('fc', 'fc′', 'MPa', 25, 'Mutu beton.', { min: 15 }),
    num('fy', 'fy', 'MPa', 420, 'Mutu baja tulangan.', { min: 240 }),
    sel('d', 'Diameter tulangan', barOpts([8, 10, 12, 13]), 10, 'Tulangan utama pelat.'),
    num('cv', 'Selimut', 'mm', 20, 'Pelat interior 20 mm, eksterior 40 mm.', { min: 15 }),
  ],
  calc(v) {
    needPositive(this, v, ['L', 'h', 'fc', 'fy']);
    const db = v.d;
    const sw = (24 * v.h) / 1000;
    const wu = 1.2 * (sw + v.sdl) + 1.6 * v.ll;
    const Mu = (wu * v.L ** 2) / v.sup;
    const d = v.h - v.cv - db / 2;
    needDepth(d);
    // per metre width; a NaN from asReq (section too thin) carries through everything derived from it
    const Asr = asReq(Mu, 1000, d, v.fc, v.fy);
    const rhoMin = minSteelRatio(v.fy);
    const Amin = rhoMin * 1000 * v.h;
    const As = max(Asr, Amin);
    const smax = min(3 * v.h, 450);
    const s = min(floorTo((1000 * barArea(db)) / As, 10), smax);
    const Aprov = (1000 * barArea(db)) / s;
    const ss = min(floorTo((1000 * barArea(8)) / Amin, 10), min(5 * v.h, 450));
    const Vu = (1.15 * wu * v.L) / 2;
    const phiVc = (0.75 * 0.17 * sqrt(v.fc) * 1000 * d) / 1000;
    const a = (Aprov * v.fy) / (0.85 * v.fc * 1000);
    const phiMn = (0.9 * Aprov * v.fy * (d - a / 2)) / 1e6;
    const steel = ((1000 / s) * barKgm(db) + (1000 / ss) * barKgm(8)) * 1.1; // laps and waste
    return {
      res: [
        R('Beban terfaktor wu', wu, 'kPa'),
        R('Momen Mu', Mu, 'kN·m/m'),
        R('d efektif', d, 'mm', false, 0),
        R('As perlu', Asr, 'mm²/m', false, 0),
        R('As minimum', Amin, 'mm²/m', false, 0),
        // A spacing with no finite value leaves no bar layout to name.
        R('Tulangan utama', Number.isFinite(s) ? `Ø${db} – ${s}` : '\u2013', 'mm', true),
        R('Tulangan bagi/susut', `Ø8 – ${ss}`, 'mm', true),
        R('φMn terpasang', phiMn, 'kN·m/m'),
        R('Berat tulangan ±', steel, 'kg/m²'),
      ],
      checks: [
        { label: 'Mu ≤ φMn', ...OK(Number.isFinite(Mu) && Mu <= phiMn) },
        { label: 'Geser Vu ≤ φVc', ...OK(Vu <= phiVc) },
        // a spacing rounded down to 0 means the bars no longer fit: never a pass
        { label: `Jarak ≤ ${smax} mm`, ...OK(s > 0 && s <= smax) },
      ],
      steps: [
        `wu = 1,2(${f(sw, 2)} + ${v.sdl}) + 1,6×${v.ll} = ${f(wu, 2)} kPa`,
        `Mu = wu·ℓ²/${v.sup} = ${f(Mu, 2)} kN·m/m`,
        `d = ${v.h} − ${v.cv} − ${db}/2 = ${d} mm`,
        `As = 0,85fc′/fy·(1 − √(1 − 2Rn/0,85fc′))·b·d = ${f(Asr, 0)} mm²/m; As min = ${f(rhoMin, 4)}·b·h (fy ${v.fy < 420 ? '<' : '≥'} 420 MPa) = ${f(Amin, 0)}`,
        `s = 1000·Ab/As = ${f((1000 * barArea(db)) / As, 0)} → ${plainOrDash(s)} mm (≤ ${smax})`,
        `Vu = 1,15·wu·ℓ/2 = ${f(Vu, 2)} kN; φVc = 0,75·0,17√fc′·b·d = ${f(phiVc, 1)} kN`,
      ],
    };
  },
  svg(v, out) {
    return SV.wrap(320, 170,
      SV.udl(40, 280, 80, `wu = ${f(out.res[0].value, 2)} kPa`) +
      SV.r(40, 80, 240, 18, 'conc') +
      SV.l(46, 92, 274, 92, 'diag2') +
      SV.r(20, 98, 30, 40, 'conc') +
      SV.r(270, 98, 30, 40, 'conc') +
      SV.dim(50, 152, 270, 152, `ℓn = ${f(v.L)} m`, 12) +
      SV.dim(292, 98, 292, 80, `${v.h}`, -10));
  },
});

C({
  id: 'beam-checker',
  cat: 'struktur',
  name: 'Pemeriksa Balok Beton Bertulang',
  std: ['SNI 2847:2019', 'ACI 318-19'],
  desc: 'Balok tumpuan sederhana: kombinasi beban, lentur dengan φ berbasis regangan, desain sengkang, dan lendutan dengan Ie efektif.',
  inputs: [
    num('L', 'Bentang', 'm', 5, 'Bentang balok as ke as.', { min: 0.5 }),
    num('b', 'Lebar b', 'mm', 250, 'Lebar balok (≥ 200 mm untuk SRPMK).', { min: 100 }),
    num('h', 'Tinggi h', 'mm', 450, 'Tinggi balok (≈ L/12–L/16).', { min: 150 }),
    num('qD', 'Beban mati merata (tanpa berat sendiri)', 'kN/m', 12,
      'Beban pelat tributari + dinding di atas balok (dinding bata ½ batu 3 m ≈ 7,5 kN/m).', { min: 0 }),
    num('qL', 'Beban hidup merata', 'kN/m', 6, 'Beban hidup × lebar tributari.', { min: 0 }),
    num('fc', 'fc′', 'MPa', 25, 'Mutu beton.', { min: 15 }),
    num('fy', 'fy', 'MPa', 420, 'Mutu tulangan utama.', { min: 240 }),
    num('n', 'Jumlah tulangan tarik', 'batang', 4, 'Tulangan bawah di lapangan.', { min: 1, step: 1 }),
    sel('d', 'Diameter tulangan tarik', barOpts([13, 16, 19, 22, 25]), 16, 'Diameter tulangan utama.'),
    sel('ds', 'Diameter sengkang', barOpts([8, 10, 13]), 10, 'Sengkang 2 kaki.'),
    num('cv', 'Selimut', 'mm', 40, 'Selimut ke sengkang (balok 40 mm).', { min: 20 }),
  ],
  calc(v) {
    needPositive(this, v, ['L', 'b', 'h', 'fc', 'fy', 'n']);
    const { L, b, h, qD, qL, fc, fy, n, ds, cv } = v;
    const db = v.d;
    const sw = (24 * b * h) / 1e6;
    const wu = max(1.2 * (qD + sw) + 1.6 * qL, 1.4 * (qD + sw));
    const Mu = (wu * L ** 2) / 8;
    const d = h - cv - ds - db / 2;
    needDepth(d);
    const As = n * barArea(db);

    const a = (As * fy) / (0.85 * fc * b);
    const c = a / beta1(fc);
    const et = (0.003 * (d - c)) / c;
    const phi = et >= 0.005 ? 0.9 : et <= 0.002 ? 0.65 : 0.65 + (0.25 * (et - 0.002)) / 0.003;
    const phiMn = (phi * As * fy * (d - a / 2)) / 1e6;
    const Asmin = max((0.25 * sqrt(fc)) / fy, 1.4 / fy) * b * d;

    // shear at d from the support, two-leg stirrups of 280 MPa
    const Vc = (0.17 * sqrt(fc) * b * d) / 1000;
    const Vud = wu * (L / 2 - d / 1000);
    const Vs = max(Vud / 0.75 - Vc, 0);
    const Av = 2 * barArea(ds);
    const sreq = Vs > 0 ? (Av * 280 * d) / (Vs * 1000) : 1e9;
    const smax = Vs > (0.33 * sqrt(fc) * b * d) / 1000 ? min(d / 4, 300) : min(d / 2, 600);
    // minimum shear steel Av/s ≥ maks(0,062√fc′; 0,35)·b/fyt wherever Vu > 0,5φVc; beams no
    // deeper than 250 mm are exempt
    const avMinExempt = h <= 250 ? 'h ≤ 250 mm' : Vud <= 0.5 * 0.75 * Vc ? 'Vu ≤ 0,5φVc' : '';
    const sAvMin = avMinExempt ? Infinity : (Av * 280) / (max(0.062 * sqrt(fc), 0.35) * b);
    const s = floorTo(min(sreq, smax, sAvMin), 25);

    // immediate deflection with the effective moment of inertia
    const Ec = 4700 * sqrt(fc);
    const Ig = (b * h ** 3) / 12;
    const fr = 0.62 * sqrt(fc);
    const Mcr = (fr * Ig) / (h / 2) / 1e6;
    const nr = 200000 / Ec;
    const kd = solve((x) => (b * x * x) / 2 - nr * As * (d - x), 0, d);
    const Icr = (b * kd ** 3) / 3 + nr * As * (d - kd) ** 2;
    const q = qD + sw + qL;
    const Ma = (q * L ** 2) / 8;
    const r3 = min((Mcr / Ma) ** 3, 1);
    const Ie = min(r3 * Ig + (1 - r3) * Icr, Ig);
    const defl = (5 * q * (L * 1000) ** 4) / (384 * Ec * Ie);
    const deflLL = (defl * qL) / q;
    const limLL = (L * 1000) / 360;

    return {
      res: [
        R('wu', wu, 'kN/m'),
        R('Mu', Mu, 'kN·m'),
        R('φMn', phiMn, 'kN·m', true),
        R('Rasio Mu/φMn', Mu / phiMn, '', true, 3),
        R('Regangan εt', et, '', false, 4),
        R('φ', phi, '', false, 3),
        R('As terpasang', As, 'mm²', false, 0),
        R('Vu kritis (d dari tumpuan)', Vud, 'kN'),
        R('Sengkang tumpuan', `Ø${ds} – ${s}`, 'mm', true),
        R('Lendutan seketika total', defl, 'mm', false, 1),
        R('Lendutan akibat beban hidup', deflLL, 'mm', false, 1),
      ],
      checks: [
        { label: 'Lentur Mu ≤ φMn', ...OK(Number.isFinite(Mu) && Mu <= phiMn) },
        { label: `As ≥ As min = ${f(Asmin, 0)} mm²`, ...OK(As >= Asmin) },
        { label: 'Terkendali tarik (εt ≥ 0,005)', ...OK(et >= 0.005, 'YA', 'TRANSISI/TEKAN') },
        { label: 'Vs ≤ 0,66√fc′·b·d', ...OK(Vs <= (0.66 * sqrt(fc) * b * d) / 1000, 'OK', 'PERBESAR PENAMPANG') },
        { label: `Lendutan LL ≤ L/360 = ${f(limLL, 1)} mm`, ...OK(Number.isFinite(deflLL) && deflLL <= limLL) },
      ],
      notes: ['Lendutan jangka panjang (rangkak & susut) dapat mencapai 2–3× lendutan seketika beban tetap (λΔ = 2/(1+50ρ′)).'],
      steps: [
        `Berat sendiri = 24 × ${b / 1000} × ${h / 1000} = ${f(sw, 2)} kN/m`,
        `wu = maks(1,2D + 1,6L; 1,4D) = ${f(wu, 2)} kN/m → Mu = ${f(Mu, 2)} kN·m`,
        `d = ${h} − ${cv} − ${ds} − ${db}/2 = ${d} mm; As = ${n}D${db} = ${f(As, 0)} mm²`,
        `a = As·fy/(0,85·fc′·b) = ${f(a, 1)} mm; c = a/β₁ = ${f(c, 1)} mm; εt = 0,003(d−c)/c = ${f(et, 4)} → φ = ${f(phi, 3)}`,
        `φMn = φ·As·fy·(d − a/2) = ${f(phiMn, 2)} kN·m`,
        `Vc = 0,17√fc′·b·d = ${f(Vc, 1)} kN; Vs perlu = Vu/0,75 − Vc = ${f(Vs, 1)} kN`,
        `s = Av·fyt·d/Vs (fyt = 280 MPa) = ${Vs > 0 ? f(sreq, 0) : '∞'} mm; s maks = ${f(smax, 0)} mm; ` +
          (avMinExempt
            ? `Av min tidak disyaratkan (${avMinExempt})`
            : `Av min: s ≤ Av·fyt/(maks(0,062√fc′; 0,35)·b) = ${f(sAvMin, 0)} mm`) +
          ` → ${s} mm`,
        `Ec = 4700√fc′ = ${f(Ec, 0)} MPa; Mcr = ${f(Mcr, 2)} kN·m; Icr = ${f(Icr / 1e6, 1)}×10⁶ mm⁴`,
        `Ie = (Mcr/Ma)³Ig + [1 − (Mcr/Ma)³]Icr = ${f(Ie / 1e6, 1)}×10⁶ mm⁴ → δ = 5wL⁴/(384EcIe) = ${f(defl, 2)} mm`,
      ],
    };
  },
  svg(v) {
    return SV.rcSection(v.b, v.h, v.cv, min(v.n, MAX_BARS_DRAWN), 2, v.d);
  },
});

C({
  id: 'prelim-sizing',
  cat: 'struktur',
  name: 'Perkiraan Dimensi Balok & Kolom',
  std: ['SNI 2847:2019', 'Aturan praktis'],
  desc: 'Perkiraan awal tinggi dan lebar balok dari bentang, serta ukuran kolom dari beban aksial tributari.',
  inputs: [
    num('L', 'Bentang balok', 'm', 6, 'Bentang terpanjang balok (as ke as).', { min: 1 }),
    sel('sup', 'Kondisi balok', [
      [16, 'Tumpuan sederhana (L/16)'],
      [18.5, 'Satu ujung menerus (L/18,5)'],
      [21, 'Kedua ujung menerus (L/21)'],
      [8, 'Kantilever (L/8)'],
    ], 18.5, 'Tebal minimum SNI 2847 Tabel 9.3.1.1 (fy 420). Praktis lapangan: L/10–L/12 untuk balok induk.'),
    num('At', 'Luas tributari kolom', 'm²', 30,
      'Luas lantai yang dipikul satu kolom = (½ bentang kiri + ½ kanan) × (½ depan + ½ belakang).', { min: 1 }),
    num('nf', 'Jumlah lantai di atas kolom', 'lantai', 3, 'Termasuk atap.', { min: 1, step: 1 }),
    num('w', 'Beban total per m² lantai (terfaktor)', 'kPa', 12, 'Gedung beton umum 10–14 kPa terfaktor (D + L + dinding).', { min: 1 }),
    num('fc', 'fc′', 'MPa', 25, 'Mutu beton kolom.', { min: 15 }),
  ],
  calc(v) {
    needPositive(this, v, ['L', 'At', 'nf', 'w', 'fc']);
    const hmin = (v.L * 1000) / v.sup; // deflection rule
    const hprac = (v.L * 1000) / 12; // field practice
    const h = ceilTo(max(hmin, 0.85 * hprac), 50);
    const b = max(ceilTo(h / 2, 50), 200);
    const Pu = v.At * v.nf * v.w;
    const Ag = (Pu * 1000) / (0.35 * v.fc);
    const s = max(ceilTo(sqrt(Ag), 50), 250);
    return {
      res: [
        R('h minimum (lendutan)', hmin, 'mm', false, 0),
        R('h praktis (L/12)', hprac, 'mm', false, 0),
        R('Balok disarankan b × h', `${plainOrDash(b)} × ${plainOrDash(h)}`, 'mm', true),
        R('Beban aksial kolom Pu', Pu, 'kN'),
        R('Luas kolom perlu Ag', Ag, 'mm²', false, 0),
        R('Kolom disarankan', `${plainOrDash(s)} × ${plainOrDash(s)}`, 'mm', true),
      ],
      notes: ['Ukuran ini hanya perkiraan awal (preliminary design) sebelum analisis struktur & cek gempa. Untuk SRPMK, sisi kolom ≥ 300 mm dan b balok ≥ 250 mm.'],
      steps: [
        `h min = L/${v.sup} = ${f(hmin, 0)} mm; praktis L/12 = ${f(hprac, 0)} mm → h = ${plainOrDash(h)} mm`,
        `b ≈ h/2 = ${plainOrDash(b)} mm (min 200 mm)`,
        `Pu = At × n × w = ${v.At} × ${v.nf} × ${v.w} = ${f(Pu, 0)} kN`,
        `Ag = Pu / (0,35 fc′) = ${f(Ag, 0)} mm² → sisi ${plainOrDash(s)} mm (min 250 mm)`,
      ],
    };
  },
  svg(v, out) {
    const row = (label) => out.res.find((r) => r.label === label).value.split(' × ').map(Number);
    const [b, h] = row('Balok disarankan b × h');
    const [s] = row('Kolom disarankan');
    const sc = 240 / (v.L * 1000 + s);
    const bh = max(h * sc, 8);
    const cw = max(s * sc, 8);
    const Hs = 3500 * sc; // one 3.5 m storey
    const yDim = 30 + bh + Hs + 18;
    return SV.wrap(320, Hs + bh + 70,
      SV.r(40, 30, 240, bh, 'conc') +
      SV.r(40, 30 + bh, cw, Hs, 'conc') +
      SV.r(280 - cw, 30 + bh, cw, Hs, 'conc') +
      SV.ground(20, 300, 30 + bh + Hs) +
      SV.t(160, 24, `balok ${plainOrDash(b)} × ${plainOrDash(h)} mm`, 'sm') +
      SV.t(160, 30 + bh + Hs / 2, `kolom ${plainOrDash(s)} × ${plainOrDash(s)} mm`, 'sm') +
      SV.dim(40 + cw / 2, yDim, 280 - cw / 2, yDim, `L = ${f(v.L)} m`, 12));
  },
});

C({
  id: 'column-rebar',
  cat: 'struktur',
  name: 'Ukuran & Jumlah Besi Kolom',
  std: ['SNI 2847:2019', 'ACI 318-19'],
  desc: 'Jumlah dan diameter tulangan kolom bersengkang dari beban aksial dan penampang, dengan cek rasio 1–6% dan jarak begel.',
  inputs: [
    num('Pu', 'Beban aksial terfaktor Pu', 'kN', 1200, 'Hasil analisis struktur atau perkiraan dari tributari.', { min: 1 }),
    num('b', 'Lebar kolom b', 'mm', 350, 'Sisi kolom.', { min: 150 }),
    num('h', 'Tinggi kolom h', 'mm', 350, 'Sisi kolom lainnya.', { min: 150 }),
    num('fc', 'fc′', 'MPa', 25, 'Mutu beton.', { min: 15 }),
    num('fy', 'fy', 'MPa', 420, 'Mutu tulangan.', { min: 240 }),
    sel('d', 'Diameter tulangan', barOpts([13, 16, 19, 22, 25, 29]), 16, 'Diameter tulangan memanjang.'),
    sel('ds', 'Diameter sengkang', barOpts([8, 10, 13]), 10, 'Diameter begel.'),
    num('cv', 'Selimut', 'mm', 40, 'Selimut ke sengkang (kolom 40 mm).', { min: 20 }),
  ],
  calc(v) {
    needPositive(this, v, ['b', 'h', 'fc', 'fy']);
    // Steel only adds strength over the concrete it displaces when fy > 0,85 fc′; below that the
    // required area changes sign or divides by zero.
    if (!(v.fy > 0.85 * v.fc)) throw new Error('fy harus lebih besar dari 0,85·fc′');
    const db = v.d;
    const Ag = v.b * v.h;
    const phi = 0.65;
    const AstReq = ((v.Pu * 1000) / (0.8 * phi) - 0.85 * v.fc * Ag) / (v.fy - 0.85 * v.fc);
    const Ast = max(AstReq, 0.01 * Ag);
    let n = max(countUp(Ast / barArea(db)), 4);
    if (n % 2) n += 1; // bars go in pairs on opposite faces
    const AstP = n * barArea(db);
    const rho = AstP / Ag;
    const phiPn = (0.8 * phi * (0.85 * v.fc * (Ag - AstP) + v.fy * AstP)) / 1000;
    // the crowded face: bars that do not share out evenly over four faces go to one of them
    const perSide = countUp(n / 4) + 1;
    const clear = (v.b - 2 * v.cv - 2 * v.ds - perSide * db) / (perSide - 1);
    const s = floorTo(min(16 * db, 48 * v.ds, min(v.b, v.h)), 10);
    const clearMin = max(40, 1.5 * db);
    return {
      res: [
        R('Ag', Ag, 'mm²', false, 0),
        R('Ast perlu', max(AstReq, 0), 'mm²', false, 0),
        R('Ast minimum (1%)', 0.01 * Ag, 'mm²', false, 0),
        R('Tulangan dipakai', `${plainOrDash(n)} D${db}`, '', true),
        R('Rasio ρ', rho * 100, '%', false, 2),
        R('φPn maks', phiPn, 'kN', true),
        R('Jarak bersih antar tulangan', clear, 'mm', false, 0),
        R('Sengkang maksimum', `Ø${v.ds} – ${s}`, 'mm', true),
      ],
      checks: [
        { label: 'Pu ≤ φPn,maks', ...OK(v.Pu <= phiPn, 'OK', 'PERBESAR PENAMPANG') },
        { label: 'ρ = 1% – 6%', ...OK(rho >= 0.0099 && rho <= 0.06) },
        { label: `Jarak bersih ≥ maks(40; 1,5db) = ${clearMin} mm`, ...OK(clear >= clearMin) },
      ],
      notes: ['Hanya beban aksial (eksentrisitas kecil). Kolom dengan momen signifikan harus dicek dengan diagram interaksi P–M.'],
      steps: [
        'φPn,maks = 0,80·φ·[0,85fc′(Ag − Ast) + fy·Ast], φ = 0,65',
        `Ast perlu = (Pu/(0,8φ) − 0,85fc′·Ag)/(fy − 0,85fc′) = ${f(AstReq, 0)} mm²`,
        `Ast = maks(perlu; 1%Ag) = ${f(Ast, 0)} → ${plainOrDash(n)} D${db} = ${f(AstP, 0)} mm² (ρ = ${f(rho * 100, 2)}%)`,
        `s sengkang ≤ min(16db; 48ds; sisi terkecil) = ${s} mm`,
      ],
    };
  },
  svg(v, out) {
    const n = parseFloat(out.res.find((r) => r.label === 'Tulangan dipakai').value);
    const ps = min(max(2, countUp((n + 4) / 4)), MAX_BARS_DRAWN);
    const side = min(max(0, countUp((n - 2 * ps) / 2)), MAX_BARS_DRAWN);
    return SV.rcSection(v.b, v.h, v.cv, ps, ps, v.d, { side });
  },
});

/** Deflection coefficient and load kind of each support-and-load case. */
const DEFL = {
  ssU: { k: 5 / 384, uniform: true },
  ssP: { k: 1 / 48, uniform: false },
  caU: { k: 1 / 8, uniform: true },
  caP: { k: 1 / 3, uniform: false },
  ffU: { k: 1 / 384, uniform: true },
  ffP: { k: 1 / 192, uniform: false },
  prU: { k: 1 / 185, uniform: true },
};
const isCantilever = (c) => c.startsWith('ca');

C({
  id: 'beam-deflection',
  cat: 'struktur',
  name: 'Lendutan Balok & Batas Bentang',
  std: ['SNI 2847:2019', 'SNI 1729:2020'],
  desc: 'Lendutan maksimum balok baja, beton, kayu, atau aluminium untuk tujuh kasus tumpuan dan beban, dibandingkan batas L/240–L/480.',
  inputs: [
    sel('case', 'Kasus tumpuan & beban', [
      ['ssU', 'Sederhana – beban merata'],
      ['ssP', 'Sederhana – beban titik di tengah'],
      ['caU', 'Kantilever – beban merata'],
      ['caP', 'Kantilever – beban titik di ujung'],
      ['ffU', 'Jepit–jepit – beban merata'],
      ['ffP', 'Jepit–jepit – beban titik tengah'],
      ['prU', 'Jepit–sendi – beban merata'],
    ], 'ssU', 'Pilih kondisi tumpuan dan jenis beban.'),
    num('L', 'Bentang', 'm', 6, 'Panjang bentang (kantilever: panjang juluran).', { min: 0.1 }),
    num('w', 'Beban merata (layan)', 'kN/m', 10, 'Beban tanpa faktor.', { min: 0, show: (v) => v.case.endsWith('U') }),
    num('P', 'Beban titik (layan)', 'kN', 20, 'Beban tanpa faktor.', { min: 0, show: (v) => v.case.endsWith('P') }),
    sel('E', 'Material (modulus E)', [
      [200000, 'Baja (200 GPa)'],
      [23500, 'Beton fc′ 25 (23,5 GPa)'],
      [27800, 'Beton fc′ 35 (27,8 GPa)'],
      [70000, 'Aluminium (70 GPa)'],
      [10000, 'Kayu kelas I (10 GPa)'],
      [8000, 'Kayu kelas II (8 GPa)'],
    ], 200000, 'Modulus elastisitas material.'),
    num('I', 'Momen inersia I', 'cm⁴', 13600,
      'Dari tabel profil atau kalkulator properti penampang. WF 350×175 ≈ 13.600 cm⁴. Beton retak: pakai Ie.', { min: 1 }),
    sel('lim', 'Batas lendutan', [[240, 'L/240'], [360, 'L/360'], [480, 'L/480'], [180, 'L/180 (kantilever)']], 240,
      'L/240 lendutan total; L/360 akibat beban hidup; L/480 bila memikul elemen getas.'),
  ],
  calc(v) {
    needPositive(this, v, ['L', 'I']);
    const { k, uniform } = DEFL[v.case];
    const cant = isCantilever(v.case);
    const Lmm = v.L * 1000;
    const EI = v.E * v.I * 1e4; // cm⁴ to mm⁴
    const defl = uniform ? (k * v.w * Lmm ** 4) / EI : (k * v.P * 1000 * Lmm ** 3) / EI;
    // A cantilever is judged on twice its length so that the span ratios 240/360/480 apply
    // (2L/360 = L/180); the L/180 option is that limit already, so it takes L itself.
    const twice = cant && v.lim !== 180;
    const limit = (twice ? 2 * Lmm : Lmm) / v.lim;
    return {
      res: [
        R('Lendutan maksimum', defl, 'mm', true, 2),
        R('Batas izin', limit, 'mm', false, 1),
        R('Rasio L/δ', Lmm / defl, '', false, 0),
        R('Pemanfaatan', (defl / limit) * 100, '%', false, 1),
      ],
      checks: [{ label: twice ? `δ ≤ 2L/${v.lim}` : `δ ≤ L/${v.lim}`, ...OK(Number.isFinite(defl) && defl <= limit) }],
      steps: [
        `EI = ${v.E} × ${v.I}×10⁴ = ${f(EI / 1e12, 3)}×10¹² N·mm²`,
        uniform ? `δ = ${f(k, 5)} × w·L⁴/EI = ${f(defl, 2)} mm` : `δ = ${f(k, 5)} × P·L³/EI = ${f(defl, 2)} mm`,
        `Batas = ${f(limit, 1)} mm` + (twice ? ' (kantilever memakai 2L)' : cant ? ' (kantilever: L/180 = 2L/360)' : ''),
      ],
    };
  },
  svg(v, out) {
    const [defl, limit] = out.res.map((r) => r.value);
    const dd = clamp((defl / limit) * 25, 3, 45);
    const cant = isCantilever(v.case);
    let shape;
    if (cant) {
      shape = SV.fixed(40, 84, 96) + SV.path(`M40 90 Q184 90 280 ${90 + dd}`, 'dash');
    } else if (v.case === 'ffU' || v.case === 'ffP') {
      shape = SV.fixed(40, 84, 96) + SV.fixed(280, 84, 96, false) +
        SV.path(`M40 90 C112 90 112 ${90 + dd} 160 ${90 + dd} S208 90 280 90`, 'dash');
    } else {
      shape = (v.case === 'prU' ? SV.fixed(40, 84, 96) : SV.pin(40, 96)) + SV.roller(280, 96) +
        SV.path(`M40 90 Q160 ${90 + 2 * dd} 280 90`, 'dash');
    }
    const xP = cant ? 280 : 160;
    const load = DEFL[v.case].uniform
      ? SV.udl(40, 280, 84, `w = ${v.w} kN/m`)
      : SV.arrowDown(xP, 40, 82) + SV.t(cant ? 270 : 170, 36, `P = ${v.P} kN`, 'lblLoad', 'start');
    return SV.wrap(320, 190,
      shape +
      SV.r(40, 84, 240, 12, 'steel') +
      load +
      SV.dim(40, 150, 280, 150, `L = ${f(v.L)} m`, 12) +
      SV.t(160, 130, `δ = ${f(defl, 1)} mm`, 'sm'));
  },
});

// Site coefficients (SNI 1726:2019) at the tabulated Ss and S1 values; held flat outside them.
const SS_PTS = [0.25, 0.5, 0.75, 1, 1.25, 1.5];
const S1_PTS = [0.1, 0.2, 0.3, 0.4, 0.5, 0.6];
const SITE = {
  SA: { Fa: [0.8, 0.8, 0.8, 0.8, 0.8, 0.8], Fv: [0.8, 0.8, 0.8, 0.8, 0.8, 0.8] },
  SB: { Fa: [0.9, 0.9, 0.9, 0.9, 0.9, 0.9], Fv: [0.8, 0.8, 0.8, 0.8, 0.8, 0.8] },
  SC: { Fa: [1.3, 1.3, 1.2, 1.2, 1.2, 1.2], Fv: [1.5, 1.5, 1.5, 1.5, 1.5, 1.4] },
  SD: { Fa: [1.6, 1.4, 1.2, 1.1, 1.0, 1.0], Fv: [2.4, 2.2, 2.0, 1.9, 1.8, 1.7] },
  SE: { Fa: [2.4, 1.7, 1.3, 1.1, 0.9, 0.8], Fv: [4.2, 3.3, 2.8, 2.4, 2.2, 2.0] },
};

/** The later of the letters that SDS and SD1 give; S1 ≥ 0,75 g raises it to E or F. */
function kds(SDS, SD1, S1, Ie) {
  if (S1 >= 0.75) return Ie === 1.5 ? 'F' : 'E';
  const bySDS = SDS < 0.167 ? 'A' : SDS < 0.33 ? 'B' : SDS < 0.5 ? 'C' : 'D';
  const bySD1 = SD1 < 0.067 ? 'A' : SD1 < 0.133 ? 'B' : SD1 < 0.2 ? 'C' : 'D';
  return bySDS > bySD1 ? bySDS : bySD1;
}

C({
  id: 'seismic',
  cat: 'struktur',
  name: 'Gaya Geser Dasar Seismik',
  std: ['SNI 1726:2019', 'ASCE 7-16'],
  desc: 'Prosedur gaya lateral ekuivalen: koefisien situs, SDS & SD1, perioda fundamental, koefisien respons seismik Cs, gaya geser dasar, dan KDS.',
  inputs: [
    num('Ss', 'Percepatan spektral perioda pendek Ss', 'g', 0.8,
      'Dari peta gempa SNI 1726:2019 / aplikasi RSA (https://rsa.ciptakarya.pu.go.id/2021/). Contoh: Surabaya ±0,6–0,7 g; Jakarta ±0,7–0,8 g.',
      { min: 0 }),
    num('S1', 'Percepatan spektral perioda 1 detik S1', 'g', 0.35, 'Dari peta gempa yang sama.', { min: 0 }),
    sel('site', 'Kelas situs', [
      ['SA', 'SA – batuan keras'],
      ['SB', 'SB – batuan'],
      ['SC', 'SC – tanah keras (N > 50)'],
      ['SD', 'SD – tanah sedang (N 15–50)'],
      ['SE', 'SE – tanah lunak (N < 15)'],
    ], 'SD', 'Ditentukan dari N-SPT rata-rata 30 m teratas.'),
    sel('cat', 'Kategori risiko', [
      [1, 'I/II – rumah, kantor, apartemen (Ie 1,0)'],
      [1.25, 'III – sekolah, gedung pertemuan (Ie 1,25)'],
      [1.5, 'IV – rumah sakit, pemadam (Ie 1,5)'],
    ], 1, 'Menentukan faktor keutamaan gempa Ie.'),
    sel('sys', 'Sistem struktur (R, Ct, x)', [
      ['8|0.0466|0.9', 'SRPMK beton (R = 8)'],
      ['5|0.0466|0.9', 'SRPMM beton (R = 5)'],
      ['3|0.0466|0.9', 'SRPMB beton (R = 3)'],
      ['8|0.0724|0.8', 'SRPMK baja (R = 8)'],
      ['6|0.0488|0.75', 'Dinding geser beton khusus (R = 6)'],
      ['7|0.0488|0.75', 'Sistem ganda + SRPMK (R = 7)'],
    ], '8|0.0466|0.9', 'Koefisien modifikasi respons R dan parameter perioda Ct, x (SNI 1726 Tabel 12 & 18).'),
    num('hn', 'Tinggi struktur hn', 'm', 20, 'Tinggi dari taraf penjepitan sampai atap.', { min: 1 }),
    num('W', 'Berat seismik efektif W', 'kN', 25000,
      'Beban mati total + 25% beban hidup gudang + berat partisi (≈ 8–12 kN/m² × luas total lantai).', { min: 1 }),
  ],
  calc(v) {
    const Fa = interp(v.Ss, SS_PTS, SITE[v.site].Fa);
    const Fv = interp(v.S1, S1_PTS, SITE[v.site].Fv);
    const SDS = (2 / 3) * Fa * v.Ss;
    const SD1 = (2 / 3) * Fv * v.S1;
    const [Rm, Ct, x] = v.sys.split('|').map(Number);
    const Ie = v.cat;
    const Ta = Ct * pow(v.hn, x);
    const Cu = interp(SD1, [0.1, 0.15, 0.2, 0.3, 0.4], [1.7, 1.6, 1.5, 1.4, 1.4]);
    const Cs0 = SDS / (Rm / Ie);
    const CsMax = SD1 / ((Ta * Rm) / Ie);
    const CsMin = max(0.044 * SDS * Ie, 0.01);
    const CsMin2 = v.S1 >= 0.6 ? (0.5 * v.S1) / (Rm / Ie) : 0;
    const Cs = max(min(Cs0, CsMax), CsMin, CsMin2);
    const V = Cs * v.W;
    return {
      res: [
        R('Fa', Fa, '', false, 3),
        R('Fv', Fv, '', false, 3),
        R('SDS', SDS, 'g', false, 3),
        R('SD1', SD1, 'g', false, 3),
        R('Perioda Ta', Ta, 'detik', false, 3),
        R('T maks (Cu·Ta)', Cu * Ta, 'detik', false, 3),
        R('Koefisien Cs', Cs, '', true, 4),
        R('Gaya geser dasar V', V, 'kN', true, 0),
        R('Kategori Desain Seismik', kds(SDS, SD1, v.S1, Ie), '', true),
      ],
      notes: ['KDS D–F mensyaratkan sistem rangka pemikul momen khusus (SRPMK) atau dinding geser khusus. Distribusikan V ke tiap lantai dengan Fx = Cvx·V (k = 1–2).'],
      steps: [
        `Fa (kelas ${v.site}, Ss = ${v.Ss}) = ${f(Fa, 3)}; Fv (S1 = ${v.S1}) = ${f(Fv, 3)}`,
        `SDS = ⅔·Fa·Ss = ${f(SDS, 3)} g; SD1 = ⅔·Fv·S1 = ${f(SD1, 3)} g`,
        `Ta = Ct·hnˣ = ${Ct} × ${v.hn}^${x} = ${f(Ta, 3)} s`,
        `Cs = SDS/(R/Ie) = ${f(Cs0, 4)}; batas atas SD1/(T·R/Ie) = ${f(CsMax, 4)}; batas bawah = ${f(max(CsMin, CsMin2), 4)}`,
        `V = Cs·W = ${f(Cs, 4)} × ${f(v.W, 0)} = ${f(V, 0)} kN`,
      ],
    };
  },
  svg(v, out) {
    const n = clamp(round(v.hn / 3.5), 1, 8);
    const Hs = 150 / n;
    let body = '';
    for (let i = 0; i < n; i++) {
      const y = 175 - (i + 1) * Hs;
      body += SV.r(110, y, 100, Hs, 'void') + SV.arrow(60 - (i + 1) * 4, y + 2, 105, y + 2, 'load');
    }
    const V = out.res.find((r) => r.label === 'Gaya geser dasar V').value;
    return SV.wrap(320, 210,
      body +
      SV.ground(60, 260, 175) +
      SV.arrow(210, 192, 120, 192, 'load') +
      SV.t(220, 196, `V = ${f(V, 0)} kN`, 'lblLoad', 'start') +
      SV.dim(240, 175, 240, 25, `hn = ${v.hn} m`, -10));
  },
});

/** Exposure constants: power-law exponent α and gradient height zg (m). */
const EXPOSURE = { B: { alpha: 7, zg: 365.76 }, C: { alpha: 9.5, zg: 274.32 }, D: { alpha: 11.5, zg: 213.36 } };

/** Leeward wall pressure coefficient for the plan ratio L/B. */
function leewardCp(r) {
  if (r <= 1) return -0.5;
  if (r <= 2) return -0.5 + 0.2 * (r - 1);
  if (r <= 4) return -0.3 + (0.1 * (r - 2)) / 2;
  return -0.2;
}

C({
  id: 'wind-load',
  cat: 'struktur',
  name: 'Beban Angin pada Dinding Gedung',
  std: ['SNI 1727:2020', 'ASCE 7-16'],
  desc: 'Tekanan velositas qz, tekanan rencana dinding angin datang & pergi, serta gaya geser dasar akibat angin (prosedur terarah, bangunan tertutup).',
  inputs: [
    num('V', 'Kecepatan angin dasar V', 'm/s', 32,
      'Indonesia belum memiliki peta resmi; umumnya 25–40 m/s (daerah pantai lebih tinggi). Data BMKG/kajian lokal.', { min: 10 }),
    sel('exp', 'Kategori eksposur', [
      ['B', 'B – perkotaan / pinggiran kota'],
      ['C', 'C – terbuka, rintangan tersebar'],
      ['D', 'D – tepi pantai / air terbuka'],
    ], 'B', 'Kekasaran permukaan di sekitar bangunan.'),
    num('H', 'Tinggi atap rata-rata h', 'm', 20, 'Tinggi bangunan.', { min: 3 }),
    num('B', 'Lebar tegak lurus angin', 'm', 30, 'Lebar bidang yang menerima angin.', { min: 1 }),
    num('L', 'Panjang searah angin', 'm', 20, 'Menentukan Cp dinding angin pergi (L/B).', { min: 1 }),
    num('Kzt', 'Faktor topografi Kzt', '', 1, '1,0 untuk lahan datar; > 1 di puncak bukit/tebing.', { min: 1 }),
  ],
  calc(v) {
    const { alpha, zg } = EXPOSURE[v.exp];
    const Kz = 2.01 * pow(max(v.H, 4.6) / zg, 2 / alpha);
    const Kd = 0.85, G = 0.85;
    const qh = (0.613 * Kz * v.Kzt * Kd * v.V ** 2) / 1000;
    const Cp = leewardCp(v.L / v.B);
    const pw = qh * G * 0.8;
    const pl = qh * G * Cp; // suction
    const net = pw - pl;
    const Vb = net * v.B * v.H; // qh over the whole height: on the safe side
    return {
      res: [
        R('Kz (pada h)', Kz, '', false, 3),
        R('Tekanan velositas qh', qh, 'kPa', false, 3),
        R('Cp angin pergi', Cp, '', false, 2),
        R('Tekanan dinding angin datang', pw, 'kPa', false, 3),
        R('Tekanan dinding angin pergi', pl, 'kPa', false, 3),
        R('Tekanan netto', net, 'kPa', true, 3),
        R('Gaya geser dasar angin', Vb, 'kN', true, 0),
        R('Momen guling dasar', (Vb * v.H) / 2, 'kN·m', false, 0),
      ],
      notes: ['Tekanan internal ±0,18qh saling meniadakan pada perhitungan gaya total. Untuk komponen & kladding gunakan GCp terpisah.'],
      steps: [
        `Kz = 2,01(z/zg)^(2/α) = ${f(Kz, 3)} (α = ${alpha}, zg = ${zg} m)`,
        `qh = 0,613·Kz·Kzt·Kd·V² = 0,613 × ${f(Kz, 3)} × ${v.Kzt} × 0,85 × ${v.V}² = ${f(qh * 1000, 0)} N/m²`,
        `p datang = qh·G·Cp = ${f(qh, 3)} × 0,85 × 0,8 = ${f(pw, 3)} kPa`,
        `p pergi = qh·G·Cp = ${f(qh, 3)} × 0,85 × ${f(Cp, 2)} = ${f(pl, 3)} kPa`,
        `V = (p datang − p pergi) × B × h = ${f(Vb, 0)} kN (konservatif memakai qh di seluruh tinggi)`,
      ],
    };
  },
  svg(v) {
    let arrows = '';
    for (let i = 0; i < 6; i++) {
      const y = 40 + 24 * i;
      const len = i === 0 ? 40 : 25 + 15 * sqrt((6 - i) / 6);
      arrows += SV.arrow(125 - len - 10 + 2 * i, y + 6, 126, y + 6, 'load');
    }
    return SV.wrap(320, 200,
      SV.r(130, 30, 80, 150, 'void') +
      SV.ground(40, 300, 180) +
      arrows +
      SV.arrow(212, 100, 250, 100, 'load') +
      SV.t(255, 104, 'hisap', 'sm', 'start') +
      SV.t(40, 24, `V = ${v.V} m/s`, 'lblLoad', 'start') +
      SV.dim(225, 180, 225, 30, `h = ${v.H} m`, -10));
  },
});

C({
  id: 'beam-sfd-bmd',
  cat: 'struktur',
  name: 'Balok: Reaksi, Gaya Lintang & Momen (SFD/BMD)',
  std: ['Mekanika teknik'],
  desc: 'Reaksi tumpuan dan diagram gaya lintang & momen lentur balok sederhana atau kantilever akibat beban merata dan dua beban terpusat.',
  inputs: [
    sel('type', 'Jenis balok', [
      ['ss', 'Tumpuan sederhana (sendi–rol)'],
      ['ca', 'Kantilever (jepit kiri)'],
      ['oh', 'Sederhana dengan overstek kanan'],
    ], 'ss', 'Pilih kondisi tumpuan.'),
    num('L', 'Panjang balok total', 'm', 6, 'Panjang total balok.', { min: 0.5 }),
    num('a', 'Panjang overstek', 'm', 1.5, 'Juluran di sebelah kanan tumpuan rol.', { min: 0, show: (v) => v.type === 'oh' }),
    num('w', 'Beban merata w', 'kN/m', 10, 'Beban merata sepanjang balok (termasuk berat sendiri).', { min: 0 }),
    num('P1', 'Beban titik P1', 'kN', 20, 'Isi 0 bila tidak ada.', { min: 0 }),
    num('x1', 'Posisi P1 dari kiri', 'm', 2, 'Jarak dari ujung kiri.', { min: 0 }),
    num('P2', 'Beban titik P2', 'kN', 0, 'Isi 0 bila tidak ada.', { min: 0 }),
    num('x2', 'Posisi P2 dari kiri', 'm', 4, 'Jarak dari ujung kiri.', { min: 0 }),
  ],
  /** Reactions and the shear and moment at 241 stations; moments sagging positive. */
  _solve(v) {
    needPositive(this, v, ['L']);
    const { L, w } = v;
    const loads = [[v.P1, clamp(v.x1, 0, L)], [v.P2, clamp(v.x2, 0, L)]].filter(([P]) => P > 0);
    const W = w * L;
    const sumP = loads.reduce((s, [P]) => s + P, 0);
    const sumPx = loads.reduce((s, [P, p]) => s + P * p, 0);
    const cant = v.type === 'ca';
    let RA, RB, MA, xb;
    if (cant) {
      RA = W + sumP;
      MA = -((W * L) / 2 + sumPx);
      RB = 0;
      xb = L;
    } else {
      xb = v.type === 'oh' ? max(L - v.a, 0.1) : L;
      RB = ((W * L) / 2 + sumPx) / xb;
      RA = W + sumP - RB;
      MA = 0;
    }
    const stations = [];
    for (let i = 0; i <= 240; i++) {
      const x = (L * i) / 240;
      let V = RA - w * x;
      let M = MA + RA * x - (w * x * x) / 2;
      if (!cant && x > xb + 1e-9) {
        V += RB;
        M += RB * (x - xb);
      }
      // a load standing exactly on a station acts from the next station on
      for (const [P, p] of loads) {
        if (x > p + 1e-9) {
          V -= P;
          M -= P * (x - p);
        }
      }
      stations.push({ x, V, M });
    }
    return { RA, RB, MA, xb, stations, loads };
  },
  calc(v) {
    const { RA, RB, MA, xb, stations } = this._solve(v);
    const Ms = stations.map((s) => s.M);
    const Mmax = max(...Ms);
    const Mmin = min(...Ms);
    const Vmax = max(...stations.map((s) => abs(s.V)));
    // A moment that overflows has no largest station: its place shows as undefined.
    const xM = stations.find((s) => s.M === Mmax)?.x ?? NaN;
    const cant = v.type === 'ca';
    return {
      res: [
        R('Reaksi A (kiri)', RA, 'kN', true),
        cant ? R('Momen jepit MA', MA, 'kN·m', true) : R('Reaksi B', RB, 'kN', true),
        R('Momen positif maks', Mmax, 'kN·m', true),
        R('Lokasi M maks', xM, 'm'),
        R('Momen negatif maks', Mmin, 'kN·m'),
        R('Gaya lintang maks |V|', Vmax, 'kN'),
      ],
      steps: cant
        ? [
          `ΣV = 0 → RA = wL + ΣP = ${f(RA, 2)} kN; ΣM = 0 → MA = ${f(MA, 2)} kN·m`,
          'V(x) = RA − wx − ΣP; M(x) = MA + RA·x − wx²/2 − ΣP(x − xP)',
          `M maks = ${f(Mmax, 2)} kN·m di x = ${f(xM, 2)} m (V = 0)`,
        ]
        : [
          `ΣMA = 0 → RB = (wL²/2 + ΣP·x)/${f(xb)} = ${f(RB, 2)} kN`,
          `ΣV = 0 → RA = wL + ΣP − RB = ${f(RA, 2)} kN`,
          `M maks = ${f(Mmax, 2)} kN·m di x = ${f(xM, 2)} m (V = 0)`,
        ],
    };
  },
  svg(v) {
    const { xb, stations, loads } = this._solve(v);
    const X = (x) => 30 + (x * 260) / v.L;
    let s = SV.r(30, 40, 260, 8, 'steel');
    if (v.w > 0) s += SV.udl(30, 290, 40, '', 10) + SV.t(30, 8, `w = ${v.w} kN/m`, 'lblLoad', 'start');
    for (const [P, p] of loads) s += SV.arrowDown(X(p), 4, 38) + SV.t(X(p) + 4, 12, `${P} kN`, 'lblLoad', 'start');
    s += v.type === 'ca' ? SV.fixed(30, 38, 50) : SV.pin(30, 48) + SV.roller(X(xb), 48);

    const Vm = max(max(...stations.map((st) => abs(st.V))), 1e-6);
    const Mm = max(max(...stations.map((st) => abs(st.M))), 1e-6);
    const yV = (V) => 120 - (V / Vm) * 32;
    const yM = (M) => 220 + (M / Mm) * 38; // sagging drawn below the baseline
    s += SV.p([[30, 120], ...stations.map((st) => [X(st.x), yV(st.V)]), [290, 120]], 'diagF') +
      SV.l(30, 120, 290, 120, 'ln') +
      SV.t(290, 82, 'SFD (kN)', 'sm', 'end');
    s += SV.p([[30, 220], ...stations.map((st) => [X(st.x), yM(st.M)]), [290, 220]], 'diagF2') +
      SV.l(30, 220, 290, 220, 'ln') +
      SV.t(26, 176, 'BMD (kN·m) — positif digambar di bawah', 'sm', 'start');
    const top = stations.reduce((best, st) => (st.M > best.M ? st : best));
    s += SV.t(X(top.x), yM(top.M) + 14, f(top.M, 1), 'lbl');
    const V0 = stations[0].V;
    s += SV.t(36, yV(V0) + (V0 >= 0 ? 14 : -4), f(V0, 1), 'sm', 'start');
    return SV.wrap(320, 280, s);
  },
});
