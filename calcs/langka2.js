// The second set of rarer calculators: fault current and energy bills, water hammer and package sewage plants,
// psychrometrics, pipe insulation and fire detectors, urban road capacity and signal timing,
// rainfall frequency and pier scour, auditorium sight lines and thermal comfort.
// Each calculator names its own category; registration appends it to that category's list.
import { C, num, sel, R, OK, f, rp, ceil, sqrt, pow, PI, clamp, interp, rad, deg, countUp, countDown, plainOrDash } from '../core/core.js';
import { SV } from '../svg/svg.js';

/**
 * Moist-air properties from dry-bulb T (°C), relative humidity RH (%) and pressure P (kPa):
 * Magnus saturation pressure and dew point, Stull's wet bulb.
 */
function psy(T, RH, P = 101.325) {
  const pws = 0.61094 * Math.exp((17.625 * T) / (T + 243.04));
  const pw = (RH / 100) * pws;
  const W = (0.622 * pw) / (P - pw);
  const h = 1.006 * T + W * (2501 + 1.86 * T);
  const g = Math.log(pw / 0.61094);
  const Tdp = (243.04 * g) / (17.625 - g);
  const Twb =
    T * Math.atan(0.151977 * sqrt(RH + 8.313659)) +
    Math.atan(T + RH) -
    Math.atan(RH - 1.676331) +
    0.00391838 * pow(RH, 1.5) * Math.atan(0.023101 * RH) -
    4.686035;
  const v = (0.287042 * (T + 273.15) * (1 + 1.6078 * W)) / P;
  return { pws, pw, W, h, Tdp, Twb, v };
}

/**
 * Fanger's PMV and PPD the way the ISO 7730 program computes them: air and radiant temperature
 * (°C), air speed (m/s), humidity (%), activity (met) and clothing (clo).
 */
function pmvCalc(ta, tr, vel, rh, met, clo) {
  const pa = rh * 10 * Math.exp(16.6536 - 4030.183 / (ta + 235));
  const icl = 0.155 * clo;
  const m = met * 58.15;
  const mw = m; // no external work
  const fcl = icl <= 0.078 ? 1 + 1.29 * icl : 1.05 + 0.645 * icl;
  const hcf = 12.1 * sqrt(vel);
  const taa = ta + 273;
  const tra = tr + 273;
  const tcla = taa + (35.5 - ta) / (3.5 * icl + 0.1);
  const p1 = icl * fcl;
  const p2 = 3.96 * p1;
  const p3 = 100 * p1;
  const p4 = p1 * taa;
  const p5 = 308.7 - 0.028 * mw + p2 * (tra / 100) ** 4;
  // Clothing surface temperature by fixed-point iteration, at most 200 rounds.
  let xn = tcla / 100;
  let xf = tcla / 50;
  let hc = hcf;
  for (let n = 0; Math.abs(xn - xf) > 0.00015 && n < 200; n++) {
    xf = (xf + xn) / 2;
    const hcn = 2.38 * Math.abs(100 * xf - taa) ** 0.25;
    hc = Math.max(hcf, hcn);
    xn = (p5 + p4 * hc - p2 * xf ** 4) / (100 + p3 * hc);
  }
  const tcl = 100 * xn - 273;
  const hl1 = 0.00305 * (5733 - 6.99 * mw - pa);
  const hl2 = mw > 58.15 ? 0.42 * (mw - 58.15) : 0;
  const hl3 = 0.000017 * m * (5867 - pa);
  const hl4 = 0.0014 * m * (34 - ta);
  const hl5 = 3.96 * fcl * (xn ** 4 - (tra / 100) ** 4);
  const hl6 = fcl * hc * (tcl - ta);
  const ts = 0.303 * Math.exp(-0.036 * m) + 0.028;
  const pmv = ts * (mw - hl1 - hl2 - hl3 - hl4 - hl5 - hl6);
  const ppd = 100 - 95 * Math.exp(-0.03353 * pmv ** 4 - 0.2179 * pmv ** 2);
  return { pmv, ppd, tcl };
}

/** The first catalogue size at or above x; above the largest, x rounded up. */
const nextSize = (sizes, x) => sizes.find((s) => s >= x) ?? ceil(x);

// ---------------------------------------------------------------- hubung-singkat

const TRAFO_KVA = [100, 160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1600, 2000, 2500];
const ICU_KA = [10, 15, 25, 36, 50, 65, 70, 85, 100, 150];
const MAIN_BREAKER_A = [630, 800, 1000, 1250, 1600, 2000, 2500, 3200, 4000];

C({
  id: 'hubung-singkat',
  cat: 'listrik',
  name: 'Arus Hubung Singkat Trafo & Rating Breaker',
  std: ['IEC 60909 (pendekatan)', 'PUIL 2011'],
  desc: 'Arus nominal dan arus hubung singkat tiga fasa di sisi sekunder trafo distribusi (memperhitungkan impedansi sumber), untuk memilih kapasitas putus (Icu) MCCB/ACB.',
  inputs: [
    sel('S', 'Kapasitas trafo', TRAFO_KVA.map((x) => [x, `${x} kVA`]), 630, 'Trafo distribusi 20 kV/400 V.'),
    num('V', 'Tegangan sekunder', 'V', 400, 'Fasa-fasa.', { min: 100 }),
    num('Z', 'Impedansi trafo Uk', '%', 4, '≤ 630 kVA umumnya 4%; > 630 kVA 5–6% (lihat nameplate).', { min: 1, max: 15 }),
    num('Ssc', 'Daya hubung singkat jaringan 20 kV', 'MVA', 500, 'Dari PLN; bila tidak diketahui 250–500 MVA (500 = konservatif).', { min: 10 }),
    num('Lc', 'Panjang kabel trafo → panel (opsional)', 'm', 0, 'Isi 0 untuk titik di terminal trafo.', { min: 0 }),
    num('Ac', 'Luas penampang kabel per fasa (total paralel)', 'mm²', 240, 'Tembaga; jumlahkan bila kabel paralel.', { min: 1 }),
  ],
  calc(v) {
    const In = (v.S * 1000) / (sqrt(3) * v.V);
    const Zt = ((v.Z / 100) * v.V ** 2) / (v.S * 1000);
    const Zs = v.V ** 2 / (v.Ssc * 1e6);
    const Rc = (0.0225 * v.Lc) / v.Ac; // copper, Ω·mm²/m
    const Xc = 0.08e-3 * v.Lc; // 0,08 mΩ per metre
    const Zc = sqrt(Rc ** 2 + Xc ** 2);
    // Scalar sum of the impedances: conservative.
    const Isc = (1.05 * v.V) / (sqrt(3) * (Zt + Zs + Zc)) / 1000;
    const Iinf = In / (v.Z / 100) / 1000;
    // Above the largest breaker the same 10 % margin still applies.
    const Icu = nextSize(ICU_KA, 1.1 * Isc);
    return {
      res: [
        R('Arus nominal sekunder', In, 'A', false, 0),
        R('Isc sumber tak hingga', Iinf, 'kA', false, 1),
        R('Impedansi trafo', Zt * 1000, 'mΩ', false, 2),
        R('Impedansi sumber', Zs * 1000, 'mΩ', false, 2),
        R('Impedansi kabel', Zc * 1000, 'mΩ', false, 2),
        R('Arus hubung singkat 3 fasa', Isc, 'kA', true, 1),
        R('Kapasitas putus breaker minimum (Icu)', Icu, 'kA', true),
        R('Rating breaker utama', nextSize(MAIN_BREAKER_A, In), 'A'),
      ],
      notes: ['Penjumlahan impedansi secara skalar (konservatif). Untuk koordinasi proteksi gunakan analisis ETAP/EcoDial.'],
      steps: [
        `In = S/(√3·V) = ${f(In, 0)} A`,
        `Zt = Uk × V²/S = ${f(Zt * 1000, 2)} mΩ; Zs = V²/Ssc = ${f(Zs * 1000, 2)} mΩ`,
        `Isc = c·V/(√3·ΣZ), c = 1,05 → ${f(Isc, 1)} kA`,
        `Icu ≥ 1,1 × Isc → ${plainOrDash(Icu)} kA`,
      ],
    };
  },
  svg(v, out) {
    const Isc = out.res[5].value;
    return SV.wrap(
      320,
      160,
      SV.c(60, 80, 22, 'void') +
        SV.c(85, 80, 22, 'void') +
        SV.t(72, 125, `${v.S} kVA`, 'sm') +
        SV.l(107, 80, 230, 80, 'wire') +
        SV.r(230, 55, 60, 50, 'steel') +
        SV.path('M180 60 l-12 18 h12 l-12 18', 'load') +
        SV.t(205, 45, `Isc ${f(Isc, 1)} kA`, 'lblLoad'),
    );
  },
});

// ---------------------------------------------------------------- biaya-listrik

C({
  id: 'biaya-listrik',
  cat: 'listrik',
  name: 'Biaya Listrik Bulanan & Penghematan',
  std: ['Tarif tenaga listrik PLN'],
  desc: 'Pemakaian kWh dan biaya listrik bulanan suatu peralatan, serta penghematan dan masa balik modal bila diganti peralatan hemat energi (LED, AC inverter).',
  inputs: [
    num('W', 'Daya peralatan lama', 'W', 800, 'Contoh AC 1 PK non-inverter ±800 W rata-rata.', { min: 1 }),
    num('n', 'Jumlah unit', 'unit', 2, 'Jumlah peralatan.', { min: 1, step: 1 }),
    num('h', 'Jam nyala per hari', 'jam', 8, 'Rata-rata pemakaian.', { min: 0, max: 24 }),
    num('d', 'Hari pemakaian per bulan', 'hari', 30, 'Kantor ±22 hari.', { min: 1, max: 31 }),
    num('tarif', 'Tarif listrik', 'Rp/kWh', 1444.7, 'Rumah tangga ≥ 1.300 VA non-subsidi Rp1.444,70/kWh (cek penyesuaian tarif PLN terbaru).', { min: 0 }),
    num('W2', 'Daya peralatan pengganti', 'W', 500, 'Contoh AC inverter rata-rata ±60% dari non-inverter. Isi 0 bila tidak dibandingkan.', { min: 0 }),
    num('cost', 'Biaya penggantian total', 'Rp', 6000000, 'Harga beli + pasang peralatan baru.', { min: 0 }),
  ],
  calc(v) {
    const k1 = (v.W * v.n * v.h * v.d) / 1000;
    const k2 = (v.W2 * v.n * v.h * v.d) / 1000;
    const b1 = k1 * v.tarif;
    const b2 = k2 * v.tarif;
    const saving = b1 - b2;
    const compared = v.W2 !== 0;
    const payback = compared && saving > 0 ? v.cost / saving : '–';
    return {
      res: [
        R('Pemakaian bulanan', k1, 'kWh', false, 1),
        R('Biaya bulanan', rp(b1), '', true),
        R('Biaya per tahun', rp(12 * b1)),
        R('Biaya bulanan setelah diganti', compared ? rp(b2) : '–'),
        R('Penghematan per bulan', compared ? rp(saving) : '–', '', true),
        R('Masa balik modal', payback, 'bulan', false, 1),
      ],
      notes: ['Belum termasuk PPJ (pajak penerangan jalan) 3–10% sesuai daerah dan biaya beban.'],
      steps: [
        `kWh = W × n × jam × hari / 1000 = ${v.W} × ${v.n} × ${v.h} × ${v.d} / 1000 = ${f(k1, 1)} kWh`,
        `Biaya = ${f(k1, 1)} × ${rp(v.tarif)} = ${rp(b1)}`,
        compared
          ? `Hemat = ${rp(b1)} − ${rp(b2)} = ${rp(saving)}/bulan; balik modal = ${rp(v.cost)} / ${rp(saving)} = ${f(v.cost / saving, 1)} bulan`
          : '—',
      ],
    };
  },
  svg(v, out) {
    const a = Math.max(v.W, v.W2, 1);
    const bar = (x, watt, cls) => SV.r(x, 130 - (watt / a) * 100, 60, (watt / a) * 100, cls);
    return SV.wrap(
      320,
      160,
      bar(70, v.W, 'bad') +
        bar(190, v.W2, 'hl2') +
        SV.l(40, 130, 280, 130, 'thick') +
        SV.t(100, 148, 'lama', 'sm') +
        SV.t(220, 148, 'pengganti', 'sm') +
        SV.t(160, 20, `hemat ${out.res[4].value}/bulan`, 'lbl'),
    );
  },
});

// ---------------------------------------------------------------- water-hammer

C({
  id: 'water-hammer',
  cat: 'plambing',
  name: 'Pukulan Air (Water Hammer) — Joukowsky',
  std: ['Joukowsky', 'AWWA M11'],
  desc: 'Cepat rambat gelombang tekanan, lonjakan tekanan akibat penutupan katup cepat atau pompa mati, waktu kritis 2L/a, dan cek terhadap kelas tekanan pipa.',
  inputs: [
    sel(
      'E',
      'Material pipa (E)',
      [
        [3000, 'PVC (E 3 GPa)'],
        [1000, 'HDPE (E ≈ 1 GPa)'],
        [800, 'PPR (E ≈ 0,8 GPa)'],
        [170000, 'Besi ductile (E 170 GPa)'],
        [200000, 'Baja / GIP (E 200 GPa)'],
      ],
      3000,
      'Pipa lebih kaku → gelombang lebih cepat → lonjakan lebih besar.',
    ),
    num('D', 'Diameter dalam', 'mm', 100, 'Diameter dalam pipa.', { min: 10 }),
    num('e', 'Tebal dinding', 'mm', 4.5, 'PVC AW 4″ ±4,5 mm.', { min: 0.5 }),
    num('v', 'Perubahan kecepatan Δv', 'm/detik', 1.5, 'Kecepatan aliran yang berhenti mendadak.', { min: 0 }),
    num('L', 'Panjang pipa', 'm', 300, 'Panjang dari katup ke titik pantul (tangki/reservoir).', { min: 1 }),
    num('tc', 'Waktu penutupan katup', 'detik', 1, 'Katup bola/solenoid < 1 detik; katup gate manual 5–30 detik.', { min: 0.01 }),
    num('Pw', 'Tekanan kerja normal', 'bar', 4, 'Tekanan statis/operasi.', { min: 0 }),
    num('PN', 'Kelas tekanan pipa PN', 'bar', 10, 'PVC AW = PN10; HDPE PN10/PN16.', { min: 1 }),
  ],
  calc(v) {
    const K = 2.2e9; // bulk modulus of water, Pa
    const rho = 1000;
    const a = sqrt(K / rho / (1 + (K * v.D) / (v.E * 1e6 * v.e)));
    const Tc = (2 * v.L) / a;
    const rapid = v.tc <= Tc;
    // A closure faster than one wave round trip takes the full Joukowsky surge.
    const dH = rapid ? (a * v.v) / 9.81 : (2 * v.L * v.v) / (9.81 * v.tc);
    const dP = (dH * 9.81) / 100;
    const Pmax = v.Pw + dP;
    return {
      res: [
        R('Cepat rambat gelombang a', a, 'm/detik', false, 0),
        R('Waktu kritis 2L/a', Tc, 'detik', false, 2),
        R('Jenis penutupan', rapid ? 'Cepat (lonjakan penuh)' : 'Lambat (lonjakan tereduksi)'),
        R('Lonjakan tinggi tekan ΔH', dH, 'm', false, 1),
        R('Lonjakan tekanan ΔP', dP, 'bar', true, 2),
        R('Tekanan maksimum', Pmax, 'bar', true, 2),
        R('Waktu tutup aman (≥ 10 × 2L/a)', 10 * Tc, 'detik', false, 1),
      ],
      checks: [{ label: `Tekanan maks ≤ PN ${v.PN} bar`, ...OK(Number.isFinite(Pmax) && Pmax <= v.PN) }],
      notes: ['Mitigasi: katup tutup lambat, check valve non-slam, tangki udara (surge vessel), atau water hammer arrester di dekat katup solenoid.'],
      steps: [
        `a = √[(K/ρ)/(1 + K·D/(E·e))] = ${f(a, 0)} m/s`,
        `2L/a = ${f(Tc, 2)} s`,
        rapid ? `ΔH = a·Δv/g = ${f(dH, 1)} m (Joukowsky)` : `ΔH = 2L·Δv/(g·tc) = ${f(dH, 1)} m (Michaud)`,
        `ΔP = ρ·g·ΔH = ${f(dP, 2)} bar`,
      ],
    };
  },
  svg(v, out) {
    const wave = [];
    for (let x = 0; x <= 240; x += 4) wave.push([40 + x, 80 - Math.sin(x / 18) * 30 * Math.exp(-x / 200)]);
    return SV.wrap(
      320,
      150,
      SV.r(40, 100, 240, 16, 'water') +
        SV.l(40, 100, 280, 100, 'thick') +
        SV.l(40, 116, 280, 116, 'thick') +
        SV.r(276, 92, 10, 32, 'steel') +
        SV.pl(wave, 'diag2') +
        SV.t(160, 140, `ΔP = ${f(out.res[4].value, 1)} bar`, 'lbl'),
    );
  },
});

// ---------------------------------------------------------------- stp-biofilter

const STP_TANKS = ['awal', 'anaerob', 'aerob', 'akhir'];

C({
  id: 'stp-biofilter',
  cat: 'plambing',
  name: 'IPAL Biofilter Anaerob–Aerob (STP)',
  std: ['Said, BPPT (2005)', 'Permen LHK 68/2016'],
  desc: 'Volume tiap bak IPAL biofilter (pengendap awal, anaerob, aerob, pengendap akhir) dari debit air limbah dan waktu tinggal, plus kebutuhan blower.',
  inputs: [
    num('n', 'Jumlah pengguna', 'orang', 200, 'Penghuni/karyawan yang dilayani.', { min: 1 }),
    num('q', 'Pemakaian air per orang', 'L/hari', 120, 'Rumah 120–150; kantor 50; asrama 120.', { min: 10 }),
    num('f', 'Faktor air limbah', '%', 80, 'Air limbah ≈ 80% air bersih.', { min: 10, max: 100 }),
    num('t1', 'Waktu tinggal pengendap awal', 'jam', 3, '2–4 jam.', { min: 0.5 }),
    num('t2', 'Waktu tinggal biofilter anaerob', 'jam', 8, '6–8 jam.', { min: 1 }),
    num('t3', 'Waktu tinggal biofilter aerob', 'jam', 6, '4–6 jam.', { min: 1 }),
    num('t4', 'Waktu tinggal pengendap akhir', 'jam', 3, '2–4 jam.', { min: 0.5 }),
    num('BOD', 'BOD influen', 'mg/L', 300, 'Limbah domestik campuran 200–300 mg/L.', { min: 10 }),
    num('D', 'Kedalaman air bak', 'm', 2, 'Kedalaman efektif 1,5–3 m.', { min: 0.5 }),
  ],
  calc(v) {
    const Q = (v.n * v.q * v.f) / 100 / 1000;
    const Qh = Q / 24;
    const [V1, V2, V3, V4] = [v.t1, v.t2, v.t3, v.t4].map((t) => Qh * t * 1.1); // 10 % allowance
    const total = V1 + V2 + V3 + V4;
    const load = (Q * v.BOD) / 1000;
    const O2 = load * 0.9 * 1.2; // 90 % removal, 1,2 kg O₂ per kg BOD removed
    // 0,23 kg O₂ per kg air, 1,2 kg/m³ air, 5 % diffuser transfer; per minute.
    const air = O2 / (0.23 * 1.2 * 0.05) / 1440;
    return {
      res: [
        R('Debit air limbah', Q, 'm³/hari', false, 1),
        R('Pengendap awal', V1, 'm³'),
        R('Biofilter anaerob', V2, 'm³'),
        R('Biofilter aerob', V3, 'm³'),
        R('Pengendap akhir', V4, 'm³'),
        R('Volume total (+10%)', total, 'm³', true),
        R(`Luas denah (kedalaman ${v.D} m)`, total / v.D, 'm²', true),
        R('Beban BOD', load, 'kg/hari', false, 1),
        R('Kebutuhan udara blower', air * 1000, 'L/menit', true, 0),
      ],
      notes: [
        'Media biofilter (sarang tawon/bioball) mengisi ±40–60% volume bak anaerob & aerob. Efluen harus memenuhi baku mutu Permen LHK 68/2016 (BOD 30 mg/L).',
      ],
      steps: [
        `Q = ${v.n} × ${v.q} × ${v.f}% = ${f(Q, 1)} m³/hari = ${f(Qh, 3)} m³/jam`,
        'V bak = Q/jam × waktu tinggal × 1,1',
        `O₂ ≈ 1,2 kg/kg BOD tersisih (90%) = ${f(O2, 2)} kg/hari`,
        `Udara = O₂ / (0,23 × 1,2 kg/m³ × efisiensi difuser 5%) = ${f(air * 1000, 0)} L/menit`,
      ],
    };
  },
  svg(v, out) {
    const total = out.res[5].value;
    let x = 20;
    let s = '';
    STP_TANKS.forEach((name, i) => {
      const w = (out.res[1 + i].value / total) * 270;
      s += SV.r(x, 50, w, 90, i === 2 ? 'air' : 'water') + SV.t(x + w / 2, 160, name, 'sm');
      if (i === 1 || i === 2) s += SV.r(x + 6, 70, w - 12, 50, 'void'); // biofilter media
      x += w + 4;
    });
    s += SV.l(10, 60, 22, 60, 'pipe') + SV.l(x - 4, 60, 312, 60, 'pipe');
    return SV.wrap(320, 175, s);
  },
});

// ---------------------------------------------------------------- psikrometrik

C({
  id: 'psikrometrik',
  cat: 'hvac',
  name: 'Sifat Udara Psikrometrik',
  std: ['ASHRAE Fundamentals', 'Stull (2011)'],
  desc: 'Rasio kelembapan, entalpi, titik embun, suhu bola basah, dan volume spesifik udara dari suhu bola kering dan RH, serta beban sensibel/laten perubahan kondisi udara.',
  inputs: [
    num('T', 'Suhu bola kering (kondisi 1)', '°C', 32, 'Udara luar Indonesia siang hari 31–34 °C.', { min: -10, max: 50 }),
    num('RH', 'Kelembapan relatif (kondisi 1)', '%', 70, 'Udara tropis 60–85%.', { min: 5, max: 99 }),
    num('T2', 'Suhu bola kering (kondisi 2)', '°C', 24, 'Kondisi ruang/koil, mis. 24 °C.', { min: -10, max: 50 }),
    num('RH2', 'Kelembapan relatif (kondisi 2)', '%', 55, 'Ruang nyaman 50–60%.', { min: 5, max: 99 }),
    num('Q', 'Debit udara (opsional)', 'm³/jam', 1000, 'Untuk menghitung beban pendinginan dari 1 → 2.', { min: 0 }),
  ],
  calc(v) {
    const a = psy(v.T, v.RH);
    const b = psy(v.T2, v.RH2);
    const m = v.Q / 3600 / a.v; // dry-air mass flow, kg/s
    const qt = m * (a.h - b.h);
    const qs = m * 1.02 * (v.T - v.T2); // moist-air heat capacity 1,02 kJ/(kg·K)
    const ql = qt - qs;
    const condensate = Math.max(m * (a.W - b.W) * 3600, 0);
    return {
      res: [
        R('Rasio kelembapan W₁', a.W * 1000, 'g/kg', false, 2),
        R('Entalpi h₁', a.h, 'kJ/kg', true, 1),
        R('Titik embun₁', a.Tdp, '°C', true, 1),
        R('Bola basah₁', a.Twb, '°C', false, 1),
        R('Volume spesifik₁', a.v, 'm³/kg', false, 3),
        R('W₂ / h₂', `${f(b.W * 1000, 2)} g/kg / ${f(b.h, 1)} kJ/kg`),
        R('Titik embun₂', b.Tdp, '°C', false, 1),
        R('Beban total 1→2', qt, 'kW', true, 2),
        R('Sensibel / laten', `${f(qs, 2)} / ${f(ql, 2)}`, 'kW'),
        R('Rasio panas sensibel SHR', qt > 0 ? qs / qt : '–', '', false, 2),
        R('Air kondensat', condensate, 'kg/jam', false, 2),
      ],
      steps: [
        `pws = 0,61094·exp(17,625T/(T + 243,04)) = ${f(a.pws, 3)} kPa; pw = RH·pws = ${f(a.pw, 3)} kPa`,
        `W = 0,622·pw/(P − pw) = ${f(a.W, 5)} kg/kg`,
        `h = 1,006T + W(2501 + 1,86T) = ${f(a.h, 1)} kJ/kg`,
        `Q total = ṁ(h₁ − h₂), ṁ = ${f(m, 3)} kg/s`,
      ],
    };
  },
  svg(v) {
    const X = (t) => 30 + (t + 5) * 6;
    const Y = (w) => 180 - w * 1000 * 5.5;
    let s = SV.l(30, 180, 300, 180, 'ln') + SV.l(300, 180, 300, 15, 'ln');
    for (const rh of [20, 40, 60, 80, 100]) {
      const pts = [];
      for (let t = -5; t <= 40; t++) {
        const y = Y(psy(t, rh).W);
        if (y > 12) pts.push([X(t), y]);
      }
      s += SV.pl(pts, rh === 100 ? 'thick' : 'dash');
    }
    const a = psy(v.T, v.RH);
    const b = psy(v.T2, v.RH2);
    s +=
      SV.c(X(v.T), Y(a.W), 5, 'bar') +
      SV.c(X(v.T2), Y(b.W), 5, 'hl') +
      SV.arrow(X(v.T), Y(a.W), X(v.T2) + 4, Y(b.W), 'load') +
      SV.t(165, 196, 'suhu bola kering (°C)', 'sm') +
      SV.t(296, 12, 'W', 'sm', 'end') +
      SV.t(X(v.T) + 8, Y(a.W) - 6, '1', 'lbl', 'start') +
      SV.t(X(v.T2) - 8, Y(b.W) - 6, '2', 'lbl', 'end');
    return SV.wrap(320, 200, s);
  },
});

// ---------------------------------------------------------------- insulasi-pipa

const INSULATION_MM = [6, 9, 13, 19, 25, 32, 40, 50, 60, 75, 100];

C({
  id: 'insulasi-pipa',
  cat: 'hvac',
  name: 'Tebal Insulasi Pipa Air Dingin (Anti Kondensasi)',
  std: ['ASHRAE Fundamentals', 'BS 5422 (pendekatan)'],
  desc: 'Tebal insulasi minimum agar suhu permukaan pipa air dingin/refrigeran tetap di atas titik embun udara sekitar, beserta perolehan panas per meter pipa.',
  inputs: [
    num('Tf', 'Suhu fluida', '°C', 7, 'Chilled water 6–7 °C; pipa refrigeran suction AC split ±5–10 °C.', { min: -30, max: 30 }),
    num('Ta', 'Suhu udara sekitar', '°C', 32, 'Plafon/shaft tanpa AC ±30–34 °C.', { min: 0, max: 50 }),
    num('RH', 'Kelembapan udara sekitar', '%', 80, 'Daerah tropis lembap 75–90%.', { min: 10, max: 99 }),
    num('D', 'Diameter luar pipa', 'mm', 60.3, '2″ baja = 60,3 mm; pipa tembaga ½″ = 12,7 mm.', { min: 5 }),
    num('k', 'Konduktivitas insulasi', 'W/m·K', 0.035, 'Elastomer/NBR 0,033–0,038; glasswool 0,035–0,040; PU 0,025.', { min: 0.01 }),
    num('h', 'Koefisien permukaan luar', 'W/m²·K', 9, 'Udara tenang 8–10.', { min: 2 }),
    num('m', 'Margin di atas titik embun', '°C', 1, 'Keamanan 0,5–2 °C.', { min: 0 }),
  ],
  calc(v) {
    const Tdp = psy(v.Ta, v.RH).Tdp;
    const r1 = v.D / 2000;
    // Heat gain per metre through the insulation and the outer film; the pipe wall adds nothing.
    const q = (t) => {
      const r2 = r1 + t / 1000;
      return (v.Ta - v.Tf) / (Math.log(r2 / r1) / (2 * PI * v.k) + 1 / (2 * PI * r2 * v.h));
    };
    const Ts = (t) => v.Ta - q(t) / (2 * PI * (r1 + t / 1000) * v.h);
    let t = 0;
    while (t < 150 && Ts(t) < Tdp + v.m) t += 0.5;
    const tUse = nextSize(INSULATION_MM, t);
    return {
      res: [
        R('Titik embun udara', Tdp, '°C', false, 1),
        R('Suhu permukaan tanpa insulasi', Ts(0), '°C', false, 1),
        R('Tebal minimum', t, 'mm', false, 1),
        R('Tebal standar dipakai', tUse, 'mm', true),
        R('Suhu permukaan dengan insulasi', Ts(tUse), '°C', false, 1),
        R('Perolehan panas', q(tUse), 'W/m', true, 1),
        R('Perolehan panas tanpa insulasi', q(0), 'W/m', false, 1),
      ],
      checks: [{ label: 'Suhu permukaan > titik embun (tidak mengembun)', ...OK(Number.isFinite(Ts(tUse)) && Ts(tUse) > Tdp) }],
      notes: ['Insulasi harus kedap uap (vapor barrier) dan sambungannya direkat rapat; celah kecil tetap menimbulkan kondensasi dan tetesan di plafon.'],
      steps: [
        `Titik embun pada ${v.Ta} °C, RH ${v.RH}% = ${f(Tdp, 1)} °C`,
        'q = (Ta − Tf)/[ln(r₂/r₁)/(2πk) + 1/(2πr₂h)]',
        `Ts = Ta − q/(2πr₂h); dicari t terkecil dengan Ts ≥ ${f(Tdp + v.m, 1)} °C → ${f(t, 1)} mm`,
      ],
    };
  },
  svg(v, out) {
    const Tdp = out.res[0].value;
    const tUse = out.res[3].value;
    const Ts = out.res[4].value;
    const R2 = 30 + Math.min(tUse, 60) * 0.8;
    return SV.wrap(
      320,
      190,
      SV.c(120, 95, R2, 'hl') +
        SV.c(120, 95, 30, 'steel') +
        SV.c(120, 95, 26, 'water') +
        SV.dim(150, 95, 120 + R2, 95, `${tUse} mm`, -8) +
        SV.t(240, 80, `Ts ${f(Ts, 1)} °C`, 'lbl') +
        SV.t(240, 100, `embun ${f(Tdp, 1)} °C`, 'sm'),
    );
  },
});

// ---------------------------------------------------------------- detektor-kebakaran

// Above this many detectors the plan shows only the arrangement: the marks would be unreadable,
// and a zero or tiny spacing would never finish drawing.
const PLAN_MAX = 400;

// Heat detectors lose listed spacing with ceiling height in 0.61 m (2 ft) bands, each band up to
// and including its top height; past the last band the table ends (NFPA 72, Table 17.6.3.5.1).
const HEAT_BANDS = [
  [3.05, 1], [3.66, 0.91], [4.27, 0.84], [4.88, 0.77], [5.49, 0.71], [6.10, 0.64],
  [6.71, 0.58], [7.32, 0.52], [7.93, 0.46], [8.54, 0.40], [9.14, 0.34],
];
const HEAT_TOP = HEAT_BANDS[HEAT_BANDS.length - 1];
const heatFactor = (H) => (HEAT_BANDS.find(([top]) => H <= top) ?? HEAT_TOP)[1];

C({
  id: 'detektor-kebakaran',
  cat: 'hvac',
  name: 'Jumlah Detektor Kebakaran (Asap & Panas)',
  std: ['SNI 03-3985-2000', 'NFPA 72'],
  desc: 'Jumlah dan susunan detektor asap atau panas pada plafon datar dari luas ruang, jarak antar detektor, dan tinggi plafon, ditambah titik panggil manual (MCP).',
  inputs: [
    num('L', 'Panjang ruang', 'm', 24, 'Dimensi ruang/zona.', { min: 1 }),
    num('W', 'Lebar ruang', 'm', 15, 'Dimensi ruang/zona.', { min: 1 }),
    sel(
      'type',
      'Jenis detektor',
      [
        ['smoke', 'Asap (fotoelektrik) — kantor, kamar, koridor'],
        ['heat', 'Panas (fixed/ROR) — dapur, genset, parkir'],
      ],
      'smoke',
      'Detektor panas untuk area berdebu/beruap yang memicu alarm palsu detektor asap.',
    ),
    num('H', 'Tinggi plafon', 'm', 3.5, 'Plafon tinggi mengurangi jarak efektif.', { min: 2 }),
    num('S', 'Jarak antar detektor (plafon datar)', 'm', 9, 'Acuan umum: asap ±9–12 m, panas ±7 m untuk plafon ≤ 3–4 m. Ikuti jarak terdaftar produk & SNI 03-3985.', { min: 2 }),
    num('mcp', 'Jarak tempuh maks ke titik panggil manual', 'm', 30, 'Titik panggil manual di jalur keluar, jarak tempuh ≤ 30 m.', { min: 5 }),
  ],
  calc(v) {
    const red =
      v.type === 'heat' ? heatFactor(v.H) : interp(v.H, [3, 6, 9, 12], [1, 1, 0.9, 0.8]);
    const beyondTable = v.type === 'heat' && v.H > HEAT_TOP[0];
    const Se = v.S * red;
    const nx = countUp(v.L / Se);
    const ny = countUp(v.W / Se);
    const N = nx * ny;
    const calls = Math.max(1, countUp((v.L + v.W) / v.mcp));
    return {
      res: [
        R('Faktor reduksi tinggi plafon', red, '', false, 2),
        R('Jarak efektif', Se, 'm', false, 2),
        R('Susunan', `${plainOrDash(nx)} × ${plainOrDash(ny)}`),
        R('Jumlah detektor', N, 'buah', true),
        R('Jarak aktual', `${f(v.L / nx, 2)} × ${f(v.W / ny, 2)}`, 'm'),
        R('Jarak ke dinding maks', Se / 2, 'm', false, 2),
        R('Titik panggil manual', calls, 'buah', true),
        R('Luas per detektor', (v.L * v.W) / N, 'm²', false, 1),
      ],
      notes: [
        'Nilai jarak bersifat indikatif. Plafon balok dalam, miring, atau sangat tinggi memerlukan penyesuaian sesuai SNI 03-3985-2000 / NFPA 72.',
        ...(beyondTable ? ['Detektor panas di atas 9,1 m di luar tabel NFPA 72: gunakan detektor asap/beam atau kajian khusus.'] : []),
      ],
      steps: [
        `S efektif = ${v.S} × ${f(red, 2)} = ${f(Se, 2)} m`,
        `n = ⌈${v.L}/${f(Se, 2)}⌉ × ⌈${v.W}/${f(Se, 2)}⌉ = ${plainOrDash(nx)} × ${plainOrDash(ny)} = ${plainOrDash(N)}`,
        'Detektor terluar berjarak ≤ ½S dari dinding; ≥ 0,5 m dari diffuser AC.',
      ],
    };
  },
  svg(v, out) {
    const [nx, ny] = out.res[2].value.split(' × ').map(Number);
    const Se = out.res[1].value;
    const sc = SV.fit(v.L, v.W, 230, 140);
    const w = v.L * sc;
    const h = v.W * sc;
    const x = (320 - w) / 2;
    const y = 20;
    let s = SV.r(x, y, w, h, 'solid top');
    // Each side is bounded too: with the other side zero or negative the product stays small.
    if (!(nx * ny <= PLAN_MAX && nx <= PLAN_MAX && ny <= PLAN_MAX)) {
      const n = (c) => (Number.isFinite(c) ? c : f(c));
      s += SV.t(x + w / 2, y + h / 2, `${n(nx)}×${n(ny)} detektor`, 'lbl');
    } else {
      for (let i = 0; i < nx; i++) {
        for (let j = 0; j < ny; j++) {
          const cx = x + (w * (i + 0.5)) / nx;
          const cy = y + (h * (j + 0.5)) / ny;
          s += SV.c(cx, cy, 0.7 * Se * sc, 'dash') + SV.c(cx, cy, 4, 'bar');
        }
      }
    }
    s += SV.dim(x, y + h + 14, x + w, y + h + 14, `${v.L} m`, 12);
    return SV.wrap(320, h + 60, s);
  },
});

// ---------------------------------------------------------------- kapasitas-jalan

const LANES = { 42: 4, 62: 6, 1: 1 };

/** Level of service from the degree of saturation. */
function levelOfService(DS) {
  if (DS < 0.2) return 'A';
  if (DS < 0.45) return 'B';
  if (DS < 0.75) return 'C';
  if (DS < 0.85) return 'D';
  if (DS <= 1) return 'E';
  return 'F';
}

C({
  id: 'kapasitas-jalan',
  cat: 'jalan',
  name: 'Kapasitas Jalan Perkotaan & Derajat Kejenuhan',
  std: ['PKJI 2023', 'MKJI 1997'],
  desc: 'Kapasitas ruas jalan perkotaan dari kapasitas dasar dan faktor penyesuaian (lebar lajur, pemisahan arah, hambatan samping, ukuran kota), lalu derajat kejenuhan dan tingkat pelayanan.',
  inputs: [
    sel(
      'tipe',
      'Tipe jalan',
      [
        ['22', '2/2TT — 2 lajur 2 arah tak terbagi'],
        ['42', '4/2T — 4 lajur 2 arah terbagi'],
        ['62', '6/2T — 6 lajur 2 arah terbagi'],
        ['1', 'Satu arah (per lajur)'],
      ],
      '42',
      'Kapasitas dasar: 2/2TT 2.900 skr/jam (total 2 arah); jalan terbagi/satu arah 1.650 skr/jam per lajur.',
    ),
    num('wl', 'Lebar lajur (terbagi) / lebar jalur total (2/2TT)', 'm', 3.5, 'Terbagi: lebar per lajur 3,0–4,0 m. 2/2TT: lebar jalur total 5–11 m.', { min: 2.5 }),
    sel(
      'pa',
      'Pemisahan arah (khusus 2/2TT)',
      [
        [1, '50–50'],
        [0.97, '55–45'],
        [0.94, '60–40'],
        [0.91, '65–35'],
        [0.88, '70–30'],
      ],
      1,
      'Distribusi arah lalu lintas.',
    ),
    sel(
      'hs',
      'Hambatan samping',
      [
        [1, 'Sangat rendah'],
        [0.97, 'Rendah'],
        [0.93, 'Sedang'],
        [0.88, 'Tinggi'],
        [0.84, 'Sangat tinggi (pasar, PKL)'],
      ],
      0.93,
      'Pejalan kaki, kendaraan parkir/berhenti, keluar-masuk lahan.',
    ),
    sel(
      'uk',
      'Ukuran kota',
      [
        [0.86, '< 0,1 juta jiwa'],
        [0.9, '0,1–0,5 juta'],
        [0.94, '0,5–1,0 juta'],
        [1, '1,0–3,0 juta'],
        [1.04, '> 3,0 juta'],
      ],
      0.94,
      'Jumlah penduduk kota.',
    ),
    num('Q', 'Arus lalu lintas jam puncak', 'skr/jam', 2800, 'Dalam satuan kendaraan ringan (skr/smp): sepeda motor ×0,25; kendaraan berat ×1,2.', { min: 0 }),
  ],
  calc(v) {
    const undivided = v.tipe === '22';
    // The undivided road counts both directions over its whole carriageway width.
    const C0 = undivided ? 2900 : 1650 * LANES[v.tipe];
    const FL = undivided
      ? interp(v.wl, [5, 6, 7, 8, 9, 10, 11], [0.56, 0.87, 1.0, 1.14, 1.25, 1.29, 1.34])
      : interp(v.wl, [3, 3.25, 3.5, 3.75, 4], [0.92, 0.96, 1.0, 1.04, 1.08]);
    const FPA = undivided ? v.pa : 1;
    const cap = C0 * FL * FPA * v.hs * v.uk;
    const DS = v.Q / cap;
    return {
      res: [
        R('Kapasitas dasar C₀', C0, 'skr/jam', false, 0),
        R('FC lebar lajur', FL, '', false, 2),
        R('FC pemisah arah', FPA, '', false, 2),
        R('Kapasitas C', cap, 'skr/jam', true, 0),
        R('Derajat kejenuhan DJ', DS, '', true, 2),
        R('Tingkat pelayanan', levelOfService(DS), '', true),
      ],
      checks: [{ label: 'DJ ≤ 0,85 (kriteria desain)', ...OK(DS <= 0.85) }],
      notes: ['Faktor penyesuaian untuk jalan berkereb. Untuk analisis resmi gunakan tabel lengkap PKJI 2023.'],
      steps: [
        `C = C₀ × FCLJ × FCPA × FCHS × FCUK = ${C0} × ${f(FL, 2)} × ${FPA} × ${v.hs} × ${v.uk} = ${f(cap, 0)} skr/jam`,
        `DJ = Q/C = ${v.Q}/${f(cap, 0)} = ${f(DS, 2)}`,
      ],
    };
  },
  svg(v, out) {
    const nl = v.tipe === '22' || v.tipe === '1' ? 2 : Number(v.tipe[0]);
    let s = SV.r(20, 50, 280, nl * 18, 'steel');
    for (let i = 1; i < nl; i++) {
      s += SV.l(20, 50 + 18 * i, 300, 50 + 18 * i, v.tipe !== '22' && i === nl / 2 ? 'thick' : 'dash');
    }
    s += SV.t(160, 155, `DJ = ${f(out.res[4].value, 2)} — LOS ${out.res[5].value}`, 'lbl');
    return SV.wrap(320, 170, s);
  },
});

// ---------------------------------------------------------------- webster

const PHASE_CLASSES = ['hl2', 'hl', 'air', 'void'];

C({
  id: 'webster',
  cat: 'jalan',
  name: 'Waktu Siklus Lampu Lalu Lintas (Webster)',
  std: ['Webster (1958)', 'PKJI 2023 — simpang APILL'],
  desc: 'Waktu siklus optimum, pembagian waktu hijau tiap fase, kapasitas, dan derajat kejenuhan simpang bersinyal dari rasio arus kritis.',
  inputs: [
    num('q1', 'Arus kritis fase 1', 'skr/jam', 600, 'Arus terbesar pada fase tersebut (per pendekat).', { min: 0 }),
    num('s1', 'Arus jenuh fase 1', 'skr/jam hijau', 1800, 'Arus jenuh dasar ≈ 600 × lebar efektif pendekat (m).', { min: 100 }),
    num('q2', 'Arus kritis fase 2', 'skr/jam', 450, 'Arus terbesar pada pendekat fase 2.', { min: 0 }),
    num('s2', 'Arus jenuh fase 2', 'skr/jam hijau', 1700, 'Arus jenuh pendekat fase 2 (≈ 600 × lebar efektif).', { min: 100 }),
    num('q3', 'Arus kritis fase 3', 'skr/jam', 300, 'Isi 0 bila simpang 2 fase.', { min: 0 }),
    num('s3', 'Arus jenuh fase 3', 'skr/jam hijau', 1500, 'Arus jenuh pendekat fase 3.', { min: 100 }),
    num('q4', 'Arus kritis fase 4', 'skr/jam', 0, 'Isi 0 bila tidak ada.', { min: 0 }),
    num('s4', 'Arus jenuh fase 4', 'skr/jam hijau', 1500, 'Arus jenuh pendekat fase 4.', { min: 100 }),
    num('lt', 'Waktu hilang per fase', 'detik', 4, 'Antar-hijau (kuning + semua merah) dikurangi perpanjangan, ±4–5 detik per fase.', { min: 1 }),
  ],
  calc(v) {
    // Phases without flow are skipped and the numbering closes up.
    const phases = [1, 2, 3, 4]
      .map((i) => ({ q: v[`q${i}`], s: v[`s${i}`] }))
      .filter((p) => p.q > 0)
      .map((p) => ({ ...p, Y: p.q / p.s }));
    const k = phases.length;
    const SY = phases.reduce((sum, p) => sum + p.Y, 0);
    const L = k * v.lt;
    const C0 = SY < 0.95 ? clamp((1.5 * L + 5) / (1 - SY), 30, 150) : 150;
    const greens = phases.map((p, i) => {
      const g = ((C0 - L) * p.Y) / SY;
      const DJ = p.q / ((p.s * g) / C0);
      return R(`Hijau fase ${i + 1} (DJ)`, `${f(g, 0)} s (DJ ${f(DJ, 2)})`, '', i === 0);
    });
    return {
      res: [
        R('Jumlah fase', k),
        R('ΣY (rasio arus kritis)', SY, '', false, 3),
        R('Waktu hilang total L', L, 'detik'),
        R('Waktu siklus optimum', C0, 'detik', true, 0),
        ...greens,
      ],
      checks: [
        { label: 'ΣY < 0,85 (simpang tidak lewat jenuh)', ...OK(Number.isFinite(SY) && SY < 0.85) },
        { label: 'Siklus 40–130 detik', ...OK(C0 >= 40 && C0 <= 130) },
      ],
      steps: [
        `Y = q/S: ${phases.map((p) => f(p.Y, 3)).join(' + ')} = ${f(SY, 3)}`,
        `C₀ = (1,5L + 5)/(1 − ΣY) = (1,5×${plainOrDash(L)} + 5)/(1 − ${f(SY, 3)}) = ${f(C0, 1)} s`,
        'gᵢ = (C₀ − L)·Yᵢ/ΣY',
      ],
    };
  },
  svg(v, out) {
    const C0 = out.res[3].value;
    // Green times as displayed: the whole seconds leading each phase row.
    const greens = out.res.slice(4).map((r) => Number(r.value.split(' ')[0].replace(/\./g, '')));
    const k = greens.length;
    const lost = ((C0 - greens.reduce((a, b) => a + b, 0)) / k / C0) * 280;
    let x = 20;
    let s = '';
    greens.forEach((g, i) => {
      const w = (g / C0) * 280;
      s += SV.r(x, 60, w, 30, PHASE_CLASSES[i]) + SV.t(x + w / 2, 80, `F${i + 1}`, 'sm');
      x += w;
      s += SV.r(x, 60, lost, 30, 'bad');
      x += lost;
    });
    return SV.wrap(320, 140, s + SV.t(160, 120, `siklus ${f(C0, 0)} detik`, 'lbl'));
  },
});

// ---------------------------------------------------------------- gumbel

// Reduced mean Yn and reduced standard deviation Sn by record length (years).
const GUMBEL = {
  10: [0.4952, 0.9496],
  15: [0.5128, 1.0206],
  20: [0.5236, 1.0628],
  25: [0.5309, 1.0914],
  30: [0.5362, 1.1124],
  40: [0.5436, 1.1413],
  50: [0.5485, 1.1607],
  100: [0.56, 1.2065],
};
const RETURN_PERIODS = [2, 5, 10, 25, 50, 100];

/** Reduced variate of a return period t (years). */
const gumbelYt = (t) => -Math.log(-Math.log(1 - 1 / t));

C({
  id: 'gumbel',
  cat: 'air',
  name: 'Analisis Frekuensi Hujan (Gumbel)',
  std: ['SNI 2415:2016', 'Gumbel'],
  desc: 'Curah hujan rencana untuk periode ulang 2–100 tahun dari rata-rata dan simpangan baku data hujan harian maksimum tahunan, metode distribusi Gumbel.',
  inputs: [
    num('x', 'Rata-rata hujan harian maks tahunan', 'mm', 95, 'Rata-rata dari data stasiun (minimal 10 tahun).', { min: 1 }),
    num('s', 'Simpangan baku', 'mm', 25, 'Standar deviasi data yang sama.', { min: 0.1 }),
    sel('n', 'Panjang data', Object.keys(GUMBEL).map((n) => [Number(n), `${n} tahun`]), 20, 'Menentukan Yn dan Sn (tabel Gumbel).'),
    sel(
      'T',
      'Periode ulang ditinjau',
      RETURN_PERIODS.map((t) => [t, `${t} tahun`]),
      10,
      'Drainase kota 2–10 tahun; gorong-gorong 10–25; bendung/spillway ≥ 50–100.',
    ),
  ],
  /** Design rainfall (mm) for a return period t, with its reduced variate and frequency factor. */
  _rain(v, t) {
    const [Yn, Sn] = GUMBEL[v.n];
    const Yt = gumbelYt(t);
    const K = (Yt - Yn) / Sn;
    return { Yn, Sn, Yt, K, X: v.x + K * v.s };
  },
  calc(v) {
    const { Yn, Sn, Yt, K, X } = this._rain(v, v.T);
    return {
      res: [
        R(`Hujan rencana R${v.T}`, X, 'mm', true, 1),
        R('Yn / Sn', `${Yn} / ${Sn}`),
        R('Yt', Yt, '', false, 4),
        R('K', K, '', false, 3),
        ...RETURN_PERIODS.map((t) => R(`R${t}`, this._rain(v, t).X, 'mm', false, 1)),
      ],
      notes: ['Lakukan uji kecocokan distribusi (Chi-kuadrat, Smirnov-Kolmogorov) dan bandingkan dengan Log-Pearson III sebelum memilih hasil.'],
      steps: [
        `Yt = −ln[−ln(1 − 1/T)] = ${f(Yt, 4)}`,
        `K = (Yt − Yn)/Sn = (${f(Yt, 4)} − ${Yn})/${Sn} = ${f(K, 3)}`,
        `R_T = x̄ + K·s = ${v.x} + ${f(K, 3)} × ${v.s} = ${f(X, 1)} mm`,
      ],
    };
  },
  svg(v) {
    const Xp = (t) => 40 + (Math.log(t) / Math.log(100)) * 250;
    const mx = 1.1 * this._rain(v, 100).X;
    const Yp = (r) => 170 - (r / mx) * 150;
    const pts = RETURN_PERIODS.map((t) => [Xp(t), Yp(this._rain(v, t).X)]);
    let s = SV.l(40, 170, 300, 170, 'ln') + SV.l(40, 170, 40, 15, 'ln') + SV.pl(pts, 'diag');
    RETURN_PERIODS.forEach((t, i) => {
      s += SV.c(pts[i][0], pts[i][1], 4, 'bar') + SV.t(pts[i][0], 186, `${t}`, 'sm');
    });
    s += SV.t(170, 198, 'periode ulang (tahun, skala log)', 'sm');
    return SV.wrap(320, 200, s);
  },
});

// ---------------------------------------------------------------- gerusan-pilar

C({
  id: 'gerusan-pilar',
  cat: 'air',
  name: 'Gerusan Lokal Pilar Jembatan',
  std: ['FHWA HEC-18 (CSU)', 'SNI 2833:2016'],
  desc: 'Kedalaman gerusan lokal di sekitar pilar jembatan akibat aliran banjir dengan persamaan CSU (HEC-18), termasuk faktor bentuk, sudut serang, dan kondisi dasar.',
  inputs: [
    num('a', 'Lebar pilar', 'm', 1.2, 'Lebar pilar tegak lurus aliran.', { min: 0.1 }),
    num('Lp', 'Panjang pilar (searah aliran)', 'm', 6, 'Untuk faktor sudut serang.', { min: 0.1 }),
    num('y', 'Kedalaman aliran di hulu pilar', 'm', 3, 'Saat banjir rencana.', { min: 0.1 }),
    num('V', 'Kecepatan aliran di hulu pilar', 'm/detik', 2, 'Kecepatan rata-rata saat banjir rencana.', { min: 0.05 }),
    sel(
      'K1',
      'Bentuk ujung pilar (K1)',
      [
        [1.1, 'Persegi (1,1)'],
        [1, 'Bulat / silinder (1,0)'],
        [0.9, 'Runcing (0,9)'],
        [1, 'Kelompok silinder (1,0)'],
      ],
      1,
      'Untuk sudut serang > 5°, K1 = 1,0.',
    ),
    num('th', 'Sudut serang aliran θ', '°', 0, 'Sudut antara arah aliran dan sumbu pilar.', { min: 0, max: 90 }),
    sel(
      'K3',
      'Kondisi dasar sungai (K3)',
      [
        [1.1, 'Air jernih / dasar rata / bukit pasir kecil (1,1)'],
        [1.2, 'Bukit pasir sedang (1,1–1,2)'],
        [1.3, 'Bukit pasir besar (1,3)'],
      ],
      1.1,
      'Faktor bentuk dasar sungai.',
    ),
  ],
  calc(v) {
    const Fr = v.V / sqrt(9.81 * v.y);
    const K1 = v.th > 5 ? 1 : v.K1; // a skewed flow no longer sees the nose shape
    const th = rad(v.th);
    const K2 = pow(Math.cos(th) + Math.min(v.Lp / v.a, 12) * Math.sin(th), 0.65);
    const lim = Fr <= 0.8 ? 2.4 * v.a : 3.0 * v.a;
    // HEC-18 bounds the scour only for a round nose aligned with the flow; a square or sharp nose,
    // or any nose at more than 5°, takes the full CSU value. Both options of value 1 are round.
    const capped = v.K1 === 1 && v.th <= 5;
    const ysCsu = 2.0 * v.y * K1 * K2 * v.K3 * pow(v.a / v.y, 0.65) * pow(Fr, 0.43);
    const ys = capped ? Math.min(ysCsu, lim) : ysCsu;
    return {
      res: [
        R('Bilangan Froude', Fr, '', false, 3),
        R('K1 × K2 × K3', `${f(K1, 2)} × ${f(K2, 3)} × ${v.K3}`),
        R('Kedalaman gerusan ys', ys, 'm', true, 2),
        R('Batas atas', lim, 'm', false, 2),
        R('Lebar lubang gerusan (≈ 2ys tiap sisi)', 2 * ys, 'm', false, 2),
        R('Elevasi dasar pondasi disarankan di bawah gerusan', ys + 1, 'm', true, 2),
      ],
      notes: [
        'Gerusan total = gerusan umum (degradasi + kontraksi) + gerusan lokal. Puncak pondasi tiang/sumuran harus di bawah gerusan total + margin; pasang proteksi riprap bila perlu.',
      ],
      steps: [
        `Fr = V/√(gy) = ${f(Fr, 3)}`,
        `K2 = (cos θ + L/a·sin θ)^0,65 = ${f(K2, 3)}`,
        capped
          ? `ys = 2,0·y·K1·K2·K3·(a/y)^0,65·Fr^0,43 = ${f(ys, 2)} m (≤ ${f(lim, 2)} m)`
          : `ys = 2,0·y·K1·K2·K3·(a/y)^0,65·Fr^0,43 = ${f(ys, 2)} m (tanpa batas atas: batas hanya untuk ujung bulat searah aliran, θ ≤ 5°)`,
      ],
    };
  },
  svg(v, out) {
    const ys = out.res[2].value;
    const ap = 25 * v.a; // 25 px per metre
    const yd = 25 * v.y * 0.8;
    const bed = 30 + yd;
    const left = 160 - ap / 2;
    const right = 160 + ap / 2;
    return SV.wrap(
      320,
      210,
      SV.r(20, 30, 280, yd, 'water') +
        SV.r(left, 10, ap, yd + 70, 'conc') +
        SV.r(20, bed, 280, 100, 'soilL') +
        SV.path(`M${left - 50 * ys} ${bed} L${left} ${bed + 25 * ys} L${right} ${bed + 25 * ys} L${right + 50 * ys} ${bed}`, 'diag2') +
        SV.dim(right + 12, bed, right + 12, bed + 25 * ys, `ys ${f(ys, 2)} m`, -10) +
        SV.arrow(30, 45, 90, 45, 'diag'),
    );
  },
});

// ---------------------------------------------------------------- garis-pandang

// Rows beyond this are no auditorium; the row loop and its drawing must stay bounded.
const MAX_ROWS = 1000;

C({
  id: 'garis-pandang',
  cat: 'arsitek',
  name: 'Garis Pandang Auditorium (C-value)',
  std: ['Neufert', 'Time-Saver Standards'],
  desc: 'Profil kemiringan lantai tempat duduk auditorium, ruang kuliah, atau masjid bertingkat agar setiap baris melihat titik fokus di atas kepala baris depan (nilai C).',
  inputs: [
    num('n', 'Jumlah baris', 'baris', 15, 'Jumlah baris kursi.', { min: 2, max: 60, step: 1 }),
    num('T', 'Jarak antar baris', 'm', 0.95, 'Kursi auditorium 0,90–1,05 m; ruang kuliah 0,85–0,90 m.', { min: 0.6 }),
    num('D1', 'Jarak baris pertama ke titik fokus', 'm', 4, 'Jarak horizontal mata penonton baris 1 ke titik fokus (tepi panggung/layar).', { min: 1 }),
    num('E1', 'Tinggi mata baris 1 di atas titik fokus', 'm', 0.15, 'Tinggi mata duduk ±1,12 m dari lantai dikurangi tinggi titik fokus. Bisa negatif bila panggung lebih tinggi.'),
    num('C', 'Nilai C', 'mm', 90, 'Jarak garis pandang di atas mata baris depan: 120 mm = sangat baik; 90 = baik; 60 = cukup (kursi selang-seling).', { min: 20 }),
    num('eye', 'Tinggi mata duduk dari lantai', 'm', 1.12, 'Rata-rata 1,10–1,15 m.', { min: 0.9 }),
  ],
  /** Eye positions (D, E) of every row, measured from the focal point. */
  _rows(v) {
    if (!(v.n <= MAX_ROWS)) throw new Error(`Jumlah baris maksimum ${MAX_ROWS}`);
    const rows = [];
    let D = v.D1;
    let E = v.E1;
    // Each eye sits C above the sight line over the eye of the row in front.
    for (let i = 0; i < v.n; i++) {
      rows.push({ D, E });
      E = ((E + v.C / 1000) * (D + v.T)) / D;
      D += v.T;
    }
    // One row has no riser to check.
    if (rows.length < 2) throw new Error('Jumlah baris minimal 2');
    return rows;
  },
  calc(v) {
    const rows = this._rows(v);
    const last = rows[rows.length - 1];
    const depth = last.D - v.D1;
    const rise = last.E - v.E1;
    const risers = rows.slice(1).map((r, i) => r.E - rows[i].E);
    const maxR = Math.max(...risers);
    const ang = deg(Math.atan(rise / depth));
    const every = Math.max(1, countDown(v.n / 6));
    const rowLines = rows
      .filter((r, i) => i % every === 0 || i === rows.length - 1)
      .map((r) => `Baris di D = ${f(r.D, 2)} m: tinggi mata ${f(r.E, 3)} m, lantai ${f(r.E - v.eye, 3)} m`);
    return {
      res: [
        R('Kedalaman area duduk', depth, 'm', false, 2),
        R('Beda tinggi lantai baris terakhir', rise, 'm', true, 2),
        R('Kenaikan per baris (maks)', maxR * 1000, 'mm', true, 0),
        R('Kenaikan per baris (baris 2)', risers[0] * 1000, 'mm', false, 0),
        R('Kemiringan rata-rata', ang, '°', false, 1),
        R('Lantai baris terakhir di atas titik fokus', last.E - v.eye, 'm', false, 2),
      ],
      checks: [
        // An infinite rise reads as a slope of ±90°: no slope to judge.
        { label: 'Kemiringan rata-rata ≤ 35°', ...OK(Number.isFinite(rise) && ang <= 35) },
        { label: 'Kenaikan baris ≤ 200 mm tanpa anak tangga tambahan di lorong', ...OK(Number.isFinite(maxR * 1000) && maxR <= 0.2, 'OK', 'BUAT ANAK TANGGA LORONG') },
      ],
      notes: ['Lorong dengan kemiringan > 1:8 harus dibuat bertangga dengan pijakan rata. Sediakan area kursi roda di baris yang datar dekat pintu keluar.'],
      steps: ['E(n+1) = (E(n) + C) × (D(n) + T) / D(n)', ...rowLines],
    };
  },
  svg(v) {
    const rows = this._rows(v);
    const last = rows[rows.length - 1];
    const sc = Math.min(250 / last.D, 140 / Math.max(last.E + 0.5, 1));
    const X = (d) => 40 + d * sc;
    const Y = (e) => 170 - (e + 0.3) * sc;
    const floorY = (r) => Y(r.E - v.eye);
    let s = SV.c(X(0), Y(0), 4, 'bar') + SV.t(X(0), Y(0) + 16, 'fokus', 'sm');
    const steps = [[X(rows[0].D) - 8, floorY(rows[0])]];
    for (const r of rows) steps.push([X(r.D) - 8, floorY(r)], [X(r.D) + v.T * sc - 8, floorY(r)]);
    s += SV.pl(steps, 'thick');
    const every = Math.max(1, countDown(v.n / 8));
    rows.forEach((r, i) => {
      if (i % every !== 0 && i !== rows.length - 1) return;
      s += SV.l(X(0), Y(0), X(r.D), Y(r.E), 'ray') + SV.c(X(r.D), Y(r.E), 2.5, 'lamp');
    });
    return SV.wrap(320, 200, s);
  },
});

// ---------------------------------------------------------------- pmv-ppd

/** Seven-point thermal sensation from PMV. */
function sensation(pmv) {
  if (pmv < -2.5) return 'Dingin';
  if (pmv < -1.5) return 'Sejuk';
  if (pmv < -0.5) return 'Agak sejuk';
  if (pmv <= 0.5) return 'Netral (nyaman)';
  if (pmv <= 1.5) return 'Agak hangat';
  if (pmv <= 2.5) return 'Hangat';
  return 'Panas';
}

/** Comfort category by the size of PMV. */
function comfortCategory(pmv) {
  const a = Math.abs(pmv);
  if (a <= 0.2) return 'A';
  if (a <= 0.5) return 'B';
  if (a <= 0.7) return 'C';
  return 'di luar kategori';
}

// The sensation scale from cold to hot.
const PMV_COLOURS = ['#4f81bd', '#7fb2cf', '#bfe0f0', '#9fd39f', '#f6d58e', '#f2a65e', '#c0504d'];
const PMV_LABELS = ['-3', '-2', '-1', '0', '+1', '+2', '+3'];

C({
  id: 'pmv-ppd',
  cat: 'arsitek',
  name: 'Kenyamanan Termal (PMV & PPD)',
  std: ['ISO 7730:2005', 'SNI 03-6572-2001', 'ASHRAE 55'],
  desc: 'Indeks kenyamanan termal PMV dan persentase orang tidak puas (PPD) metode Fanger dari suhu udara, suhu radiasi, kecepatan angin, kelembapan, aktivitas, dan pakaian.',
  inputs: [
    num('ta', 'Suhu udara', '°C', 26, 'SNI 03-6572: zona nyaman optimal 22,8–25,8 °C suhu efektif.', { min: 10, max: 40 }),
    num('tr', 'Suhu radiasi rata-rata', '°C', 27, 'Ruang dengan dinding/atap panas: 1–4 °C di atas suhu udara.', { min: 10, max: 50 }),
    num('va', 'Kecepatan udara', 'm/detik', 0.2, 'Ruang AC 0,1–0,2; kipas angin 0,5–1,0 m/s.', { min: 0, max: 2 }),
    num('rh', 'Kelembapan relatif', '%', 60, 'Ruang AC 50–60%; tanpa AC 70–80%.', { min: 5, max: 100 }),
    sel(
      'met',
      'Aktivitas (met)',
      [
        [1, 'Duduk santai (1,0 met)'],
        [1.2, 'Kerja kantor duduk (1,2 met)'],
        [1.6, 'Berdiri, aktivitas ringan (1,6 met)'],
        [2, 'Berjalan / aktivitas sedang (2,0 met)'],
      ],
      1.2,
      'Laju metabolisme.',
    ),
    sel(
      'clo',
      'Pakaian (clo)',
      [
        [0.36, 'Kaos & celana pendek (0,36)'],
        [0.5, 'Kemeja lengan pendek & celana panjang (0,5)'],
        [0.61, 'Kemeja lengan panjang & celana (0,61)'],
        [1, 'Setelan jas (1,0)'],
      ],
      0.5,
      'Insulasi pakaian.',
    ),
  ],
  calc(v) {
    const { pmv, ppd, tcl } = pmvCalc(v.ta, v.tr, v.va, v.rh, v.met, v.clo);
    return {
      res: [
        R('PMV', pmv, '', true, 2),
        R('PPD (tidak puas)', ppd, '%', true, 1),
        R('Sensasi termal', sensation(pmv), '', true),
        R('Kategori ISO 7730', comfortCategory(pmv)),
        R('Suhu operatif ≈', (v.ta + v.tr) / 2, '°C', false, 1),
        R('Suhu permukaan pakaian', tcl, '°C', false, 1),
      ],
      checks: [{ label: '−0,5 ≤ PMV ≤ +0,5 (PPD ≤ 10%)', ...OK(Math.abs(pmv) <= 0.5) }],
      notes: ['Untuk bangunan berventilasi alami di iklim tropis, model adaptif (ASHRAE 55 / EN 16798) sering lebih sesuai — orang terbiasa dengan suhu lebih tinggi.'],
      steps: [
        'PMV = [0,303·e^(−0,036M) + 0,028] × (M − W − kehilangan panas: difusi, keringat, respirasi laten & sensibel, radiasi, konveksi)',
        `Iterasi suhu pakaian → tcl = ${f(tcl, 2)} °C`,
        `PMV = ${f(pmv, 3)}; PPD = 100 − 95·e^(−0,03353PMV⁴ − 0,2179PMV²) = ${f(ppd, 1)}%`,
      ],
    };
  },
  svg(v, out) {
    const p = clamp(out.res[0].value, -3, 3);
    const x = 160 + (p / 3) * 130;
    let s = '';
    PMV_COLOURS.forEach((fill, i) => {
      s += `<rect x="${30 + 37.1 * i}" y="70" width="37.1" height="26" fill="${fill}" opacity="0.85"/>`;
    });
    PMV_LABELS.forEach((label, i) => {
      s += SV.t(30 + 43.3 * i, 112, label, 'sm');
    });
    s +=
      SV.p([[x, 66], [x - 8, 52], [x + 8, 52]], 'bar') +
      SV.t(x, 44, `PMV ${f(p, 2)}`, 'lbl') +
      SV.t(160, 140, `PPD ${f(out.res[1].value, 0)}% — ${out.res[2].value}`, 'sm');
    return SV.wrap(320, 160, s);
  },
});
