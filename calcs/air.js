// Water resources and drainage: rational peak runoff, open channels by Manning, detention ponds,
// pump stations and partly full circular pipes.
import { C, num, sel, R, OK, f, deg, sqrt, pow, ceilTo, solve, PI, needPositive } from '../core/core.js';
import { SV } from '../svg/svg.js';

const { max, sin, acos } = Math;

// ---------------------------------------------------------------- shared formulas and helpers

/** Rainfall intensity (mm/h) after Mononobe; durations below one minute count as one minute. */
const mononobe = (R24, tcH) => (R24 / 24) * pow(24 / max(tcH, 1 / 60), 2 / 3);

/** Time of concentration (minutes) after Kirpich; a flat slope counts as 10⁻⁶. */
const kirpich = (Lm, S) => 0.0195 * pow(Lm, 0.77) * pow(max(S, 1e-6), -0.385);

/** Peak flow (m³/s) of the rational method, the area in hectares. */
const rational = (C, I, Aha) => (0.278 * C * I * Aha) / 100;

/**
 * The bisection root of fn between a and b. Bisection returns an end of the range when fn keeps
 * one sign over it (or is not a number); that end is no answer, so the calculation stops there.
 */
function rootIn(fn, a, b, message) {
  if (!(fn(a) * fn(b) <= 0)) throw new Error(message);
  return solve(fn, a, b);
}

// ---------------------------------------------------------------- calculators

C({
  id: 'rational-runoff',
  cat: 'air',
  name: 'Debit Limpasan (Metode Rasional)',
  std: ['SNI 2415:2016', 'Mononobe & Kirpich'],
  desc: 'Debit puncak limpasan Q = 0,278·C·I·A dengan intensitas hujan Mononobe dan waktu konsentrasi Kirpich.',
  inputs: [
    num('A', 'Luas daerah tangkapan', 'ha', 5,
      'Luas DAS/kawasan yang mengalir ke titik tinjau (1 ha = 10.000 m²). Metode rasional valid untuk A < 300–500 ha.', { min: 0.01 }),
    sel('C', 'Koefisien limpasan C', [
      [0.9, 'Atap & aspal (0,90)'],
      [0.75, 'Kawasan komersial padat (0,75)'],
      [0.6, 'Perumahan padat (0,60)'],
      [0.45, 'Perumahan renggang (0,45)'],
      [0.3, 'Taman / lapangan rumput (0,30)'],
      [0.2, 'Hutan / kebun (0,20)'],
    ], 0.6, 'Fraksi hujan yang menjadi limpasan permukaan.'),
    num('R24', 'Curah hujan harian maksimum rencana R24', 'mm', 120,
      'Hasil analisis frekuensi (Gumbel/Log Pearson III) untuk periode ulang 2–25 tahun.', { min: 1 }),
    num('L', 'Panjang aliran terjauh', 'm', 600, 'Dari titik terjauh ke titik tinjau.', { min: 1 }),
    num('S', 'Kemiringan rata-rata aliran', 'm/m', 0.01, 'Beda tinggi ÷ panjang aliran.', { min: 0.0001 }),
  ],
  calc(v) {
    const tc = kirpich(v.L, v.S);
    const I = mononobe(v.R24, tc / 60);
    const Q = rational(v.C, I, v.A);
    return {
      res: [
        R('Waktu konsentrasi tc', tc, 'menit', false, 1),
        R('Intensitas hujan I', I, 'mm/jam', false, 1),
        R('Debit puncak Q', Q, 'm³/detik', true, 3),
        R('Debit puncak', Q * 1000, 'L/detik', false, 0),
      ],
      steps: [
        `tc = 0,0195·L^0,77·S^−0,385 = ${f(tc, 1)} menit (Kirpich)`,
        `I = R24/24 × (24/tc)^⅔ = ${v.R24}/24 × (24/${f(tc / 60, 3)})^⅔ = ${f(I, 1)} mm/jam`,
        `Q = 0,278·C·I·A = 0,278 × ${v.C} × ${f(I, 1)} × ${f(v.A / 100, 4)} km² = ${f(Q, 3)} m³/s`,
      ],
    };
  },
  svg(v, out) {
    return SV.wrap(320, 190,
      SV.path('M40 160 C 30 60, 140 20, 220 40 S 300 140, 260 170 Z', 'hl2') +
      SV.path('M90 70 Q 160 110 250 165', 'pipe') +
      SV.c(255, 168, 6, 'bar') +
      SV.t(270, 185, 'outlet', 'sm') +
      SV.t(140, 60, `A = ${v.A} ha`, 'lbl') +
      SV.t(130, 120, `Q = ${f(out.res[2].value, 3)} m³/s`, 'sm'));
  },
});

C({
  id: 'open-channel',
  cat: 'air',
  name: 'Saluran Terbuka (Manning)',
  std: ['Manning', 'KP-03 Saluran'],
  desc: 'Kedalaman normal, kecepatan, bilangan Froude, dan kedalaman kritis saluran trapesium/persegi dengan rumus Manning, plus tinggi jagaan.',
  inputs: [
    num('Q', 'Debit rencana', 'm³/detik', 1.2, 'Dari kalkulator limpasan rasional.', { min: 0.001 }),
    num('b', 'Lebar dasar b', 'm', 1, 'Lebar dasar saluran.', { min: 0.1 }),
    num('z', 'Kemiringan talud m (H:V)', '', 1, '0 = persegi; 0,5–1 pasangan batu; 1,5–2 tanah.', { min: 0 }),
    num('S', 'Kemiringan dasar', 'm/m', 0.002, 'Beda tinggi dasar per panjang.', { min: 0.00001 }),
    sel('n', 'Kekasaran Manning n', [
      [0.013, 'Beton (0,013)'],
      [0.017, 'Pasangan batu diplester (0,017)'],
      [0.025, 'Pasangan batu kosong (0,025)'],
      [0.022, 'Tanah bersih lurus (0,022)'],
      [0.03, 'Tanah berumput (0,030)'],
    ], 0.017, 'Koefisien kekasaran dinding saluran.'),
  ],
  calc(v) {
    // without flow or fall there is no normal depth; negative sizes are no channel
    needPositive(this, v, ['Q', 'S']);
    if (!(v.b >= 0 && v.z >= 0)) throw new Error('Lebar dasar dan kemiringan talud tidak boleh negatif');
    if (v.b === 0 && v.z === 0) throw new Error('Lebar dasar dan kemiringan talud tidak boleh keduanya 0');
    const { Q, b, z, S, n } = v;
    const area = (y) => (b + z * y) * y;
    const perim = (y) => b + 2 * y * sqrt(1 + z * z);
    const top = (y) => b + 2 * z * y;
    const manning = (y) => (1 / n) * area(y) * pow(area(y) / perim(y), 2 / 3) * sqrt(S);
    const y = rootIn((d) => manning(d) - Q, 0.0001, 20, 'Debit melebihi kapasitas saluran sedalam 20 m');
    const A = area(y);
    const V = Q / A;
    const Fr = V / sqrt((9.81 * A) / top(y));
    const yc = rootIn((d) => (Q * Q * top(d)) / (9.81 * area(d) ** 3) - 1, 20, 0.0001, 'Kedalaman kritis melebihi 20 m');
    const fb = max(0.3, 0.25 * y);
    const Ht = ceilTo(y + fb, 0.05);
    return {
      res: [
        R('Kedalaman normal y', y, 'm', true, 3),
        R('Luas basah A', A, 'm²', false, 3),
        R('Kecepatan V', V, 'm/detik', true, 2),
        R('Jari-jari hidrolis R', A / perim(y), 'm', false, 3),
        R('Bilangan Froude', Fr, '', false, 2),
        R('Kedalaman kritis yc', yc, 'm', false, 3),
        R('Tinggi jagaan', fb, 'm', false, 2),
        R('Tinggi saluran total', Ht, 'm', true, 2),
        R('Lebar atas', top(Ht), 'm', false, 2),
      ],
      checks: [
        { label: 'Aliran subkritis (Fr < 1)', ...OK(Fr < 1, 'SUBKRITIS', 'SUPERKRITIS') },
        { label: 'Kecepatan 0,6–3 m/detik (tidak mengendap/menggerus)', ...OK(V >= 0.6 && V <= 3) },
      ],
      steps: [
        'Q = (1/n)·A·R^⅔·S^½; A = (b + my)y; P = b + 2y√(1 + m²)',
        `Iterasi → y = ${f(y, 3)} m; V = Q/A = ${f(V, 2)} m/s`,
        `Fr = V/√(gD) = ${f(Fr, 2)}; kritis bila Q²T/(gA³) = 1 → yc = ${f(yc, 3)} m`,
        `Jagaan = maks(0,3; 0,25y) = ${f(fb, 2)} m`,
      ],
    };
  },
  svg(v, out) {
    const Ht = out.res[7].value, y = out.res[0].value;
    const { b, z } = v;
    const sc = SV.fit(b + 2 * z * Ht, Ht, 220, 130);
    const bp = b * sc, Hh = Ht * sc, yy = y * sc;
    const x = 160 - bp / 2, yb = 170;
    return SV.wrap(320, 210,
      SV.p([[20, yb - Hh], [x - z * Hh, yb - Hh], [x, yb], [x + bp, yb], [x + bp + z * Hh, yb - Hh], [300, yb - Hh], [300, yb + 20], [20, yb + 20]], 'soilL') +
      SV.p([[x - z * yy, yb - yy], [x, yb], [x + bp, yb], [x + bp + z * yy, yb - yy]], 'water') +
      SV.dim(x, yb + 14, x + bp, yb + 14, `b = ${b} m`, 12) +
      SV.dim(x + bp + z * Hh + 14, yb, x + bp + z * Hh + 14, yb - yy, `y = ${f(y, 2)}`, -10) +
      SV.t(160, yb - Hh - 8, `H = ${f(Ht, 2)} m`, 'sm'));
  },
});

C({
  id: 'detention-pond',
  cat: 'air',
  name: 'Kolam Retensi / Detensi',
  std: ['Rasional termodifikasi', 'Permen PUPR 12/2014'],
  desc: 'Volume tampungan yang diperlukan agar debit keluar tidak melebihi debit sebelum pembangunan, ukuran kolam, lubang pelepas, dan waktu pengosongan.',
  inputs: [
    num('A', 'Luas kawasan', 'ha', 3, 'Luas lahan yang dikembangkan.', { min: 0.01 }),
    num('C0', 'C sebelum pembangunan', '', 0.3, 'Lahan kosong/kebun 0,2–0,35.', { min: 0.05, max: 1 }),
    num('C1', 'C setelah pembangunan', '', 0.7, 'Perumahan/komersial 0,6–0,85.', { min: 0.05, max: 1 }),
    num('R24', 'R24 rencana', 'mm', 120, 'Curah hujan harian maksimum periode ulang rencana.', { min: 1 }),
    num('tc', 'Waktu konsentrasi', 'menit', 20, 'Dari Kirpich atau estimasi.', { min: 1 }),
    num('D', 'Kedalaman efektif kolam', 'm', 1.5, 'Kedalaman tampungan aktif (1–2,5 m).', { min: 0.3 }),
  ],
  calc(v) {
    const { A, tc, D } = v;
    const Qa = rational(v.C0, mononobe(v.R24, tc / 60), A);
    // Storms of one minute up to six hours, a minute apart: a zero or negative tc would otherwise
    // start the count far below and walk through billions of durations.
    let Vmax = 0, tcrit = tc;
    for (let td = max(tc, 1); td <= 360; td++) {
      const Qin = rational(v.C1, mononobe(v.R24, td / 60), A);
      const Vs = Qin * td * 60 - (Qa * (td + tc) * 60) / 2;
      if (Vs > Vmax) {
        Vmax = Vs;
        tcrit = td;
      }
    }
    const Ap = Vmax / D;
    const Ao = Qa / (0.6 * sqrt(2 * 9.81 * D)); // orifice, Cd = 0,6, under the full depth
    const Do = sqrt((4 * Ao) / PI);
    return {
      res: [
        R('Debit izin (pra-pembangunan)', Qa, 'm³/detik', false, 3),
        R('Durasi hujan kritis', tcrit, 'menit', false, 0),
        R('Volume tampungan perlu', Vmax, 'm³', true, 0),
        R('Luas kolam', Ap, 'm²', true, 0),
        R('Sisi kolam bujur sangkar', sqrt(Ap), 'm', false, 1),
        R('Diameter lubang pelepas', Do * 1000, 'mm', true, 0),
        R('Waktu pengosongan (≈ 2V/Q)', (2 * Vmax) / max(Qa, 1e-9) / 3600, 'jam', false, 1),
      ],
      steps: [
        `Q izin = 0,278 × ${v.C0} × I(tc) × A = ${f(Qa, 3)} m³/s`,
        'Untuk durasi td: V = Qin(td)·td − Qizin·(td + tc)/2; dicari maksimum',
        `V maks = ${f(Vmax, 0)} m³ pada td = ${tcrit} menit`,
        `Lubang: Q = Cd·A·√(2gh), Cd = 0,6, h = ${D} m → Ø ${f(Do * 1000, 0)} mm`,
      ],
    };
  },
  svg(v, out) {
    return SV.wrap(320, 170,
      SV.p([[20, 40], [60, 40], [90, 130], [230, 130], [260, 40], [300, 40], [300, 160], [20, 160]], 'soilL') +
      SV.p([[70, 60], [90, 130], [230, 130], [250, 60]], 'water') +
      SV.c(240, 125, 5, 'bar') +
      SV.l(240, 125, 300, 125, 'pipe') +
      SV.dim(270, 130, 270, 60, `${v.D} m`, -10) +
      SV.t(160, 100, `${f(out.res[2].value, 0)} m³`, 'lbl'));
  },
});

C({
  id: 'pump-station',
  cat: 'air',
  name: 'Stasiun Pompa Drainase / Air Limbah',
  std: ['Hidrolika pompa'],
  desc: 'Tinggi tekan total, daya poros dan motor, NPSH tersedia untuk cek kavitasi, serta volume sumur pengumpul dari batas start per jam.',
  inputs: [
    num('Q', 'Debit pompa', 'L/detik', 50, 'Debit desain per pompa.', { min: 0.1 }),
    num('Hs', 'Beda tinggi statis', 'm', 8, 'Muka air minimum sumur ke titik buang.', { min: 0 }),
    num('L', 'Panjang pipa tekan', 'm', 150, 'Panjang pipa dari pompa ke outlet.', { min: 0 }),
    num('D', 'Diameter dalam pipa', 'mm', 200, 'Diameter pipa tekan.', { min: 20 }),
    num('C', 'Koefisien Hazen-Williams', '', 130, 'HDPE/PVC 140–150; baja 120–130; besi tuang lama 100.', { min: 60 }),
    num('eta', 'Efisiensi pompa', '', 0.7, 'Pompa submersible 0,6–0,8.', { min: 0.2, max: 0.95 }),
    num('hsuc', 'Tinggi isap (permukaan air di bawah pompa)', 'm', -1, 'Negatif bila pompa terendam (submersible).'),
    num('npshr', 'NPSH diperlukan (pabrik)', 'm', 4, 'Dari kurva pompa.', { min: 0 }),
    num('Z', 'Start maksimum per jam', 'kali', 10, 'Motor ≤ 15 kW: 10–15; besar: 4–6 kali/jam.', { min: 1 }),
  ],
  calc(v) {
    // the NPSH verdict does not depend on these, so it would pass beside an infinite head or power
    needPositive(this, v, ['Q', 'D', 'C', 'eta', 'Z']);
    const Qs = v.Q / 1000, Dm = v.D / 1000;
    const vel = Qs / ((PI * Dm * Dm) / 4);
    const hf = ((10.67 * v.L * pow(Qs, 1.852)) / (pow(v.C, 1.852) * pow(Dm, 4.87))) * 1.2; // +20 % minor losses
    const H = v.Hs + hf + (vel * vel) / 19.62;
    const P = (9.81 * Qs * H) / v.eta;
    // atmospheric head, vapour pressure, suction lift, suction losses
    const npsha = 10.33 - 0.43 - v.hsuc - 0.5;
    // the least volume between starts: a cycle of t = 3600/Z s holds t·Q/4 at the worst inflow, Q/2
    const Vw = (Qs * (3600 / v.Z)) / 4;
    return {
      res: [
        R('Kecepatan pipa', vel, 'm/detik', false, 2),
        R('Kerugian gesek + minor (+20%)', hf, 'm', false, 2),
        R('Head total TDH', H, 'm', true, 2),
        R('Daya poros', P, 'kW', true, 2),
        R('Motor (+15%)', 1.15 * P, 'kW', false, 2),
        R('NPSH tersedia', npsha, 'm', false, 2),
        R('Volume aktif sumur pengumpul', Vw, 'm³', true, 1),
      ],
      checks: [
        { label: 'NPSHa ≥ NPSHr + 0,5 m', ...OK(npsha >= v.npshr + 0.5) },
        { label: 'Kecepatan pipa tekan 0,6–2,5 m/detik', ...OK(vel >= 0.6 && vel <= 2.5) },
      ],
      steps: [
        `hf (Hazen-Williams) × 1,2 = ${f(hf, 2)} m`,
        `TDH = ${v.Hs} + ${f(hf, 2)} + v²/2g = ${f(H, 2)} m`,
        `P = ρgQH/η = ${f(P, 2)} kW`,
        `NPSHa = Patm − Pvap − hs − hf isap ≈ 10,33 − 0,43 − (${v.hsuc}) − 0,5 = ${f(npsha, 2)} m`,
        `V sumur = Q × t / 4, t = 3600/Z = ${f(3600 / v.Z, 0)} detik → ${f(Vw, 1)} m³ (Q dalam m³/s)`,
      ],
    };
  },
  svg(v, out) {
    return SV.wrap(320, 210,
      SV.r(20, 60, 120, 140, 'soil') +
      SV.r(40, 60, 80, 130, 'void') +
      SV.r(42, 120, 76, 68, 'water') +
      SV.r(70, 150, 22, 32, 'steel') +
      SV.pl([[81, 150], [81, 40], [250, 40], [250, 20]], 'pipe') +
      SV.r(240, 20, 70, 30, 'water') +
      SV.dim(300, 120, 300, 30, `Hs ${v.Hs} m`, -10) +
      SV.t(160, 34, `TDH ${f(out.res[2].value, 1)} m`, 'sm'));
  },
});

C({
  id: 'partial-pipe-flow',
  cat: 'air',
  name: 'Aliran Pipa Terisi Sebagian',
  std: ['Manning', 'SNI 8153:2015'],
  desc: 'Debit, kecepatan, dan rasio kedalaman d/D pada pipa bulat terisi sebagian, dengan cek kecepatan swa-bersih dan gerusan.',
  inputs: [
    num('D', 'Diameter dalam pipa', 'mm', 300, 'Saluran limbah/drainase bulat.', { min: 50 }),
    num('S', 'Kemiringan', '%', 0.5, 'Kemiringan dasar pipa.', { min: 0.01 }),
    num('n', 'Manning n', '', 0.013, 'Beton 0,013; PVC/HDPE 0,010–0,011.', { min: 0.008 }),
    num('r', 'Rasio kedalaman d/D', '', 0.6, 'Desain air limbah umumnya d/D ≤ 0,6–0,8.', { min: 0.05, max: 1 }),
  ],
  calc(v) {
    // n divides the velocity: at zero it is infinite and would pass the self-cleaning check
    needPositive(this, v, ['n']);
    const Dm = v.D / 1000;
    const th = 2 * acos(1 - 2 * v.r);
    const A = ((Dm * Dm) / 8) * (th - sin(th));
    const P = (Dm * th) / 2;
    const Rh = A / P;
    const slope = sqrt(v.S / 100);
    const V = (1 / v.n) * pow(Rh, 2 / 3) * slope;
    const Q = V * A;
    const Af = (PI * Dm * Dm) / 4;
    const Vf = (1 / v.n) * pow(Dm / 4, 2 / 3) * slope;
    const Qf = Vf * Af;
    return {
      res: [
        R('Sudut basah θ', deg(th), '°', false, 1),
        R('Luas basah', A, 'm²', false, 4),
        R('Jari-jari hidrolis', Rh, 'm', false, 4),
        R('Kecepatan', V, 'm/detik', true, 2),
        R('Debit', Q * 1000, 'L/detik', true, 1),
        R('Debit penuh', Qf * 1000, 'L/detik', false, 1),
        R('Q/Qpenuh', Q / Qf, '', false, 3),
        R('V/Vpenuh', V / Vf, '', false, 3),
      ],
      checks: [
        { label: 'Kecepatan swa-bersih ≥ 0,6 m/detik', ...OK(V >= 0.6) },
        { label: 'Kecepatan ≤ 3 m/detik (gerusan)', ...OK(V <= 3) },
      ],
      steps: [
        `θ = 2 arccos(1 − 2d/D) = ${f(deg(th), 1)}°`,
        `A = D²/8 (θ − sin θ) = ${f(A, 4)} m²; P = Dθ/2 = ${f(P, 4)} m`,
        `V = (1/n)R^⅔S^½ = ${f(V, 2)} m/s; Q = V·A = ${f(Q * 1000, 1)} L/s`,
      ],
    };
  },
  svg(v) {
    const h = 140 * v.r;
    const yw = 100 + 70 - h;
    const dx = sqrt(max(70 * 70 - (yw - 100) ** 2, 0));
    // the arc runs through the bottom of the bore; past half full it is the larger one
    const large = v.r > 0.5 ? 1 : 0;
    return SV.wrap(320, 200,
      SV.c(160, 100, 76, 'conc') +
      SV.c(160, 100, 70, 'void') +
      SV.path(`M${160 - dx} ${yw} A70 70 0 ${large} 0 ${160 + dx} ${yw} Z`, 'water') +
      SV.dim(250, 170, 250, yw, `d/D = ${v.r}`, -10) +
      SV.t(160, 192, `Ø ${v.D} mm`, 'sm'));
  },
});
