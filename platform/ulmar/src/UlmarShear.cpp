// Shear and torsion links of the concrete library after EN 1992-1-1, 6.2 and 6.3 (recommended
// values: CRd,c = 0.18 / gamma_c, k1 = 0.15, nu1 = 0.6 (1 - fck / 250), 1 <= cot theta <= 2.5,
// alpha_cw = 1; the strut strength fcd = 0.85 fck / gamma_c as in the bending design).
#include <ulmar.h>

#include <algorithm>
#include <cmath>

static_assert(sizeof(ULMARdefSchubIn) == 240, "shear input block");
static_assert(sizeof(ULMARdefSchubOut) == 116, "shear output block");

extern "C" int SchubCalc(const ULMARdefSchubIn* in, ULMARdefSchubOut* out)
{
  if (!in || !out)
    return ULMAR_SCHUB_UNZULAESSIG;
  *out = ULMARdefSchubOut{};
  auto E = [&](int k) -> float& { return out->e[k - 1]; };
  auto fail = [&](int st) {
    out->iStatus = st;
    return st;
  };
  double bw = 0.0, h = 0.0, b = 0.0;
  if (in->iForm == 1 || in->iForm == 11) {
    bw = b = in->w[0];
    h = in->w[1];
  } else if (in->iForm == 2) {
    bw = in->w[2];
    b = std::max(in->w[0], in->w[2]);
    h = in->w[1] + in->w[3] + in->w[4];
  } else {
    return fail(ULMAR_SCHUB_UNZULAESSIG);
  }
  const double fck = in->fck, fywk = in->fywk;
  const double gc = in->gamma_c > 0.0f ? in->gamma_c : 1.5;
  const double gs = in->gamma_s > 0.0f ? in->gamma_s : 1.15;
  const bool neg = in->M < 0.0f;
  const double d = h - (neg ? in->d2 : in->d1);
  const double Asl = neg ? in->Asl2 : in->Asl1;
  if (!(bw > 0.0) || !(d > 0.0) || d > h || !(fck > 0.0) || !(fywk > 0.0))
    return fail(ULMAR_SCHUB_UNZULAESSIG);
  const double z = in->z > 0.0f && in->z < d ? in->z : 0.9 * d;  // cm
  const double fcd = 0.85 * fck / gc, fywd = fywk / gs;
  const double A = in->iForm == 2 ? in->w[0] * in->w[1] + in->w[2] * (in->w[3] + in->w[4]) : b * h;
  const double VEd = std::fabs(in->V), TEd = std::fabs(in->T);

  // 6.2.2: members without links; sigma_cp compression positive, at most 0.2 fcd
  const double k = std::min(2.0, 1.0 + std::sqrt(200.0 / (d * 10.0)));
  const double rho = std::min(0.02, std::max(0.0, Asl) / (bw * d));
  const double scp = std::min(0.2 * fcd, -in->N * 10.0 / A);
  const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
  const double v = std::max(0.18 / gc * k * std::cbrt(100.0 * rho * fck), vmin) + 0.15 * scp;
  const double VRdc = std::max(0.0, v * bw * d * 0.1);  // N/mm² x cm² x 0.1 = kN

  // 6.2.3: links at angle alpha and struts at theta
  const double al = std::max(45.0, std::min(90.0, in->alpha > 0.0f ? double(in->alpha) : 90.0)) *
                    3.14159265358979323846 / 180.0;
  const double cota = std::fabs(std::cos(al)) < 1e-12 ? 0.0 : std::cos(al) / std::sin(al);
  const double nu1 = 0.6 * (1.0 - fck / 250.0);
  auto vrdmax = [&](double c) { return bw * z * nu1 * fcd * (c + cota) / (1.0 + c * c) * 0.1; };
  // 6.3.2: torsion on the thin-walled closed section of a rectangle
  const double u = 2.0 * (b + h);
  const double tef = std::max(A / u, 2.0 * std::min(in->d1, in->d2));
  const double Ak = std::max(0.0, (b - tef) * (h - tef));
  const double uk = 2.0 * ((b - tef) + (h - tef));
  auto trdmax = [&](double c) {
    const double th = std::atan(1.0 / c);
    return 2.0 * nu1 * fcd * Ak * tef * std::sin(th) * std::cos(th) * 0.1 / 100.0;  // kNm
  };
  auto use = [&](double c) {
    double r = vrdmax(c) > 0.0 ? VEd / vrdmax(c) : 1e9;
    if (TEd > 0.01)
      r += trdmax(c) > 0.0 ? TEd / trdmax(c) : 1e9;
    return r;
  };
  int status = ULMAR_SCHUB_OHNE_BUEGEL;
  double cot = 2.5;
  if (VEd > VRdc || TEd > 0.01) {
    status = ULMAR_SCHUB_MIT_BUEGEL;
    if (use(2.5) > 1.0) {
      // the flattest strut that the concrete still carries; use() grows with cot theta
      double lo = 1.0, hi = 2.5;
      if (use(1.0) > 1.0) {
        status = ULMAR_SCHUB_DRUCKSTREBE;
        hi = lo;
      }
      for (int it = 0; it < 60 && hi - lo > 1e-9; ++it) {
        const double mid = 0.5 * (lo + hi);
        if (use(mid) > 1.0)
          hi = mid;
        else
          lo = mid;
      }
      cot = lo;
    }
  }
  double asw = 0.0, aslT = 0.0;
  if (status != ULMAR_SCHUB_OHNE_BUEGEL) {
    if (VEd > VRdc)
      asw = VEd / (z * fywd * 0.1 * (cot + cota) * std::sin(al)) * 100.0;  // cm²/m
    if (TEd > 0.01 && Ak > 0.0) {
      // both legs of a closed link; the longitudinal bars along the perimeter uk
      asw += 2.0 * TEd * 100.0 / (2.0 * Ak * fywd * 0.1 * cot) * 100.0;
      aslT = TEd * 100.0 * uk * cot / (2.0 * Ak * fywd * 0.1);
    }
  }
  const double aswMin = 0.08 * std::sqrt(fck) / fywk * bw * std::sin(al) * 100.0;
  E(1) = static_cast<float>(VEd);
  E(2) = static_cast<float>(VRdc);
  E(3) = static_cast<float>(vrdmax(cot));
  E(4) = static_cast<float>(asw);
  E(5) = static_cast<float>(aswMin);
  E(10) = static_cast<float>(0.75 * d * (1.0 + cota));
  E(11) = static_cast<float>(std::min(0.75 * d, 60.0));
  E(12) = static_cast<float>(cot);
  E(13) = static_cast<float>(z);
  E(14) = static_cast<float>(rho);
  E(15) = static_cast<float>(aslT);
  E(16) = static_cast<float>(nu1 * fcd);
  E(17) = static_cast<float>(std::atan(1.0 / cot) * 180.0 / 3.14159265358979323846);
  E(23) = static_cast<float>(scp);
  if (in->iNorm == 1)
    E(20) = static_cast<float>(asw);  // the link area where DIN 1045 reads it
  out->iCode2 = 0;
  return fail(status);
}
